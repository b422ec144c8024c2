#include "core/archives/championship/sessione.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/compattazione.h"
#include "core/db/database.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace vm::campionato {

Sessione::Sessione() = default;
Sessione::~Sessione() = default;

void Sessione::apri(const fs::path& cartella, const QString& nome) {
    chiudi();
    if (!nome_archivio_valido(nome)) throw ErroreArchivio(QStringLiteral("Nome di archivio non valido"), nome);
    const QString impossibile = QStringLiteral("Impossibile aprire il campionato");
    auto db = std::make_unique<db::Database>();
    sul_database(impossibile, [&] {
        *db = db::Database::open(percorso_archivio(cartella, nome));
        if (!db->hasTable("calendario")) throw db::Error("calendario is missing");
        return 0;
    });
    try {
        aggiungi_colonne_date(*db);
    } catch (const std::exception&) {
        // Without date columns the dates read empty.
    }
    sul_database(impossibile, [&] {
        if (db->hasTable("desc")) {
            const auto righe = db->select("SELECT \"serie\", \"stagione\", \"squadre\" FROM \"desc\" LIMIT 1");
            if (!righe.isEmpty()) {
                serie_ = righe[0].value(0).toString();
                stagione_ = righe[0].value(1).toString();
                squadre_ = std::clamp(righe[0].value(2).toString().trimmed().toInt(), 0, 30);
            }
        }
        giornate_ = db->scalar("SELECT count(*) FROM \"calendario\"").toInt();
        return 0;
    });
    try {
        ricostruisci_squadre(*db, squadre_);
    } catch (const std::exception&) {
        // The standings rebuild the table when they are computed.
    }
    db_ = std::move(db);
    cartella_ = cartella;
    file_ = nome;
}

void Sessione::chiudi() {
    db_.reset();
    cartella_.clear();
    file_.clear();
    serie_.clear();
    stagione_.clear();
    squadre_ = giornate_ = 0;
}

bool Sessione::aperta() const { return db_ != nullptr; }
QString Sessione::file() const { return file_; }
fs::path Sessione::cartella() const { return cartella_; }
int Sessione::squadre() const { return squadre_; }
int Sessione::giornate() const { return giornate_; }
int Sessione::partite() const { return std::min(squadre_ / 2, massimo_partite_giornata); }
QString Sessione::serie() const { return serie_; }
QString Sessione::stagione() const { return stagione_; }
QString Sessione::sigla() const { return sigla_nazione(serie_); }

std::optional<GiornataTesti> Sessione::giornata(int numero) {
    if (!db_) return std::nullopt;
    return sul_database(QStringLiteral("Impossibile trovare la"), [&] { return carica_giornata(*db_, numero, squadre_); });
}

EsitoSalvataggio Sessione::salva_giornata(int numero, GiornataTesti& g) {
    if (!db_) return {EsitoSalvataggio::GiornataMancante, {}};
    return vm::campionato::salva_giornata(*db_, numero, squadre_, g, sigla());
}

QList<RigaClassifica> Sessione::classifica() {
    if (!db_) return {};
    return sul_database(QStringLiteral("Impossibile calcolare la classifica"), [&] { return aggiorna_classifica(*db_, squadre_); });
}

bool Sessione::compatta() {
    if (!db_) return false;
    const fs::path cartella = cartella_;
    const QString nome = file_;
    chiudi();
    bool compattato = true;
    try {
        compatta_archivio(cartella, nome);
    } catch (const std::exception&) {
        compattato = false;  // the archive is left as it was
    }
    apri(cartella, nome);
    return compattato;
}

} // namespace vm::campionato
