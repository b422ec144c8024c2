#include "core/archives/cups/archivio.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/championship/compattazione.h"
#include "core/db/database.h"
#include "core/files/file_sicuri.h"

#include <QUuid>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vm::coppa {

namespace {

void crea_tabelle(db::Database& db) {
    db.exec(QStringLiteral(
        "CREATE TABLE \"archivio\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"data\" DATE, "
        "\"squadraA\" TEXT COLLATE NOCASE, \"squadraB\" TEXT COLLATE NOCASE, \"risA1\" TEXT, \"risB1\" TEXT, "
        "\"risA\" TEXT, \"risB\" TEXT, \"risAs\" TEXT, \"risBs\" TEXT, \"risAr\" TEXT, \"risBr\" TEXT, "
        "\"fase\" TEXT, \"gruppo\" TEXT, \"analizza\" INTEGER)"));
    db.exec(QStringLiteral(
        "CREATE UNIQUE INDEX \"datapart\" ON \"archivio\" (\"data\", \"squadraA\", \"squadraB\")"));
    db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
    db.createTable("archivio2", {{"squadra", "TEXT", true}});
    db.exec(QStringLiteral("CREATE INDEX \"idxsquadra\" ON \"archivio2\" (\"squadra\")"));
}

void rimuovi(const fs::path& f) {
    std::error_code ec;
    fs::remove(f, ec);
    fs::remove(fs::path(f.string() + "-journal"), ec);
}

} // namespace

bool nome_valido(const QString& nome) { return analisi::nome_coppa_valido(nome); }

QString nome_coppa(int numero) { return QStringLiteral("cl%1.mdb").arg(numero, 4, 10, QChar('0')); }

std::optional<QString> primo_nome_libero(const fs::path& cartella) {
    std::error_code ec;
    for (int i = 1; i <= massimo_archivi_coppa; ++i) {
        const QString nome = nome_coppa(i);
        if (!fs::exists(cartella / nome.toStdString(), ec)) return nome;
    }
    return std::nullopt;
}

fs::path percorso_coppa(const fs::path& cartella, const QString& nome) {
    if (!nome_valido(nome)) throw ErroreArchivio(QStringLiteral("Nome di archivio non valido"), nome);
    return cartella / nome.toStdString();
}

bool nome_competizione_valido(const QString& serie) {
    return !serie.trimmed().isEmpty() && !serie.contains(QChar('"'));
}

QString crea_archivio_coppa(const fs::path& cartella, const QString& serie, const QString& stagione,
                            const QString& nome) {
    if (!nome_competizione_valido(serie)) throw ErroreArchivio(QString::fromUtf8(testo_nome_non_valido));
    QString scelto = nome;
    if (scelto.isEmpty()) {
        const auto libero = primo_nome_libero(cartella);
        if (!libero) throw ErroreArchivio(QString::fromUtf8(testo_limite_archivi));
        scelto = *libero;
    }
    const fs::path file = percorso_coppa(cartella, scelto);
    // A scratch name the cup list never reads (it lists cl*.mdb).
    const fs::path tmp =
        cartella / ("nuova_coppa_" + QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".tmp");
    try {
        {
            auto db = db::Database::create(tmp);
            db::Transaction t(db);
            crea_tabelle(db);
            db.exec("INSERT INTO \"desc\" (\"serie\", \"stagione\") VALUES (?, ?)", {serie, stagione});
            t.commit();
        }
        // link() never replaces: an archive made meanwhile under the same name is kept.
        if (::link(tmp.c_str(), file.c_str()) != 0)
            throw db::Error("cannot put the archive in place (" + file.string() + ")");
        rimuovi(tmp);
        file::sincronizza_cartella(cartella);
    } catch (const std::exception& e) {
        rimuovi(tmp);
        throw ErroreArchivio(QStringLiteral("Impossibile creare la competizione"), QString::fromStdString(e.what()));
    }
    return scelto;
}

void elimina_coppa(const fs::path& cartella, const QString& nome) {
    const QString testo = QStringLiteral("Impossibile eliminare la competizione");
    if (!nome_valido(nome)) throw ErroreArchivio(testo, nome);
    std::error_code ec;
    if (!fs::remove(cartella / nome.toStdString(), ec) || ec)
        throw ErroreArchivio(testo, ec ? QString::fromStdString(ec.message()) : nome);
}

void compatta_coppa(const fs::path& cartella, const QString& nome) {
    const QString testo = QStringLiteral("Impossibile compattare la competizione");
    if (!nome_valido(nome)) throw ErroreArchivio(testo, nome);
    try {
        campionato::compatta_file(cartella / nome.toStdString(), QStringLiteral("archivio"));
    } catch (const std::exception& e) {
        throw ErroreArchivio(testo, QString::fromStdString(e.what()));
    }
}

int controllo_integrita(const fs::path& cartella, const QString& nome) {
    const QString testo = QStringLiteral("Impossibile controllare la competizione");
    if (!nome_valido(nome)) throw ErroreArchivio(testo, nome);
    try {
        auto db = db::Database::open(cartella / nome.toStdString());
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        try {
            db.exec(QStringLiteral(
                "DELETE FROM \"archivio\" WHERE \"data\" IS NULL OR trim(\"data\") = '' OR \"squadraA\" IS NULL "
                "OR trim(\"squadraA\") = '' OR \"squadraB\" IS NULL OR trim(\"squadraB\") = ''"));
            const int tolte = db.changes();
            db.exec(QStringLiteral("COMMIT"));
            return tolte;
        } catch (...) {
            try { db.exec(QStringLiteral("ROLLBACK")); } catch (...) {}
            throw;
        }
    } catch (const std::exception& e) {
        throw ErroreArchivio(testo, QString::fromStdString(e.what()));
    }
}

StagioniOfferte stagioni_offerte(const QDate& oggi) {
    StagioniOfferte s;
    const int anno = oggi.year();
    for (int y = 1990; y <= std::max(anno, 1990); ++y) s.stagioni << QStringLiteral("%1/%2").arg(y).arg(y + 1);
    const int inizio = oggi.month() <= 6 ? anno - 1 : anno;
    s.proposta = std::clamp(inizio - 1990, 0, int(s.stagioni.size()) - 1);
    return s;
}

QStringList competizioni_offerte() {
    return {QStringLiteral("Coppa Uefa"), QStringLiteral("Uefa Champions League"), QStringLiteral("Altro")};
}

} // namespace vm::coppa
