/*
 * Keeps one season database in use: reads and saves match days, adds empty ones and works out the
 * standings. The base session is given the path, the required table, the error texts and the
 * opening steps through the overrides here. dopo_lettura fills squadre_ and giornate_, and the
 * later methods work from these two counts. Operations on match days and standings test aperta()
 * first, run inside sul_database with the text for a failure, and wrap their writes in scrivendo
 * as well.
 */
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

fs::path Sessione::percorso(const fs::path& cartella, const QString& nome) const {
    if (!nome_archivio_valido(nome)) throw ErroreArchivio(QStringLiteral("Nome di archivio non valido"), nome);
    return percorso_archivio(cartella, nome);
}
QStringList Sessione::tabelle() const { return {QStringLiteral("calendario")}; }
QString Sessione::manca_tabella() const { return QStringLiteral("calendario is missing"); }
QString Sessione::testo_apertura() const { return QStringLiteral("Impossibile aprire il campionato"); }

void Sessione::dopo_lettura(db::Database& db) {
    sul_database(testo_apertura(), [&] {
        // The text " 18 " gives 18, "45" is held to 30, and "-2" or a word gives 0.
        squadre_ = std::clamp(squadre_desc().trimmed().toInt(), 0, 30);
        giornate_ = db.scalar("SELECT count(*) FROM \"calendario\"").toInt();
        return 0;
    });
}

// Each step has its own try, so that failing to add the date columns does not keep squadre from
// being rebuilt, and neither failure stops the write that called for them.
void Sessione::dovuto_all_apertura(db::Database& db) {
    try {
        aggiungi_colonne_date(db);
    } catch (const std::exception&) {
        // Without date columns the dates read empty and are not saved.
    }
    try {
        ricostruisci_squadre(db, squadre_);
    } catch (const std::exception&) {
        // The standings rebuild the table when they are computed.
    }
}

// Drops the counts of the last season, which also brings partite() to 0.
void Sessione::dimentica() { squadre_ = giornate_ = 0; }

void Sessione::compatta_file(const fs::path& cartella, const QString& nome) { compatta_archivio(cartella, nome); }

int Sessione::squadre() const { return squadre_; }
int Sessione::giornate() const { return giornate_; }
int Sessione::partite() const { return std::min(squadre_ / 2, massimo_partite_giornata); }
QString Sessione::sigla() const { return sigla_nazione(serie()); }

std::optional<GiornataTesti> Sessione::giornata(int numero) {
    if (!aperta()) return std::nullopt;
    return sul_database(QStringLiteral("Impossibile trovare la"), [&] { return carica_giornata(db(), numero, squadre_); });
}

EsitoSalvataggio Sessione::salva_giornata(int numero, GiornataTesti& g) {
    if (!aperta()) return {EsitoSalvataggio::GiornataMancante, {}};
    // Filled from within the lambdas, whose bool only tells scrivendo whether the save went
    // through; a refusal thus reaches the caller as a result, not as an exception.
    EsitoSalvataggio esito;
    sul_database(QStringLiteral("Impossibile salvare la giornata"), [&] {
        // A save refused writes nothing, not even what the opening owes.
        return scrivendo([&] {
            // The qualified name is needed: plain salva_giornata would find this member function
            // instead.
            esito = vm::campionato::salva_giornata(db(), numero, squadre_, g, sigla());
            return esito.tipo == EsitoSalvataggio::Salvata;
        });
    });
    return esito;
}

void Sessione::aggiungi_giornate(int ultima) {
    // The row count doubles as the highest number stored, so the rows must run from 1 without
    // gaps. With 34 rows, `ultima` 38 adds 35 to 38, and 34 or less adds nothing.
    if (!aperta() || ultima <= giornate_) return;
    sul_database(QStringLiteral("Impossibile salvare la giornata"), [&] {
        return scrivendo([&] {
            db::Transaction t(db());
            for (int d = giornate_ + 1; d <= ultima; ++d) db().exec("INSERT INTO \"calendario\" (\"c1\") VALUES (?)", {QString::number(d)});
            t.commit();
            return true;
        });
    });
    // Raised only once the rows are in: an exception above leaves the old count, and a later call
    // starts from the same number.
    giornate_ = ultima;
}

QList<RigaClassifica> Sessione::classifica() {
    if (!aperta()) return {};
    QList<RigaClassifica> righe;
    sul_database(QStringLiteral("Impossibile calcolare la classifica"), [&] {
        // Standings as stored are only read: no write, nothing of what the opening owes either.
        righe = classifica_ordinata(db(), squadre_);
        if (classifica_scritta(db(), righe)) return true;
        return scrivendo([&] {
            // Replaces the list computed before the write, so that the caller gets the standings
            // as they stand after it.
            righe = aggiorna_classifica(db(), squadre_);
            return true;
        });
    });
    return righe;
}

bool Sessione::compatta() {
    if (!aperta()) return false;
    try {
        SessioneArchivio::compatta();
    } catch (const ErroreArchivio&) {
        if (!aperta()) throw;  // not opened again
        return false;          // the archive is left as it was
    }
    return true;
}

} // namespace vm::campionato
