/*
 * Gives cup archives their own tables and name rule on top of the shared steps for creating,
 * deleting and compacting archive files. It also clears incomplete matches out of an archive and
 * offers the seasons and competitions to choose from. The functions keep no state between calls:
 * those that work on an archive take the folder, and a connection opened here lasts for one call.
 */
#include "core/archives/cups/archivio.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/compattazione.h"
#include "core/archives/creazione.h"
#include "core/db/database.h"

namespace fs = std::filesystem;

namespace vm::coppa {

namespace {

void crea_tabelle(db::Database& db) {
    db.exec(QStringLiteral(
        "CREATE TABLE \"archivio\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"data\" DATE, "
        "\"squadraA\" TEXT COLLATE NOCASE, \"squadraB\" TEXT COLLATE NOCASE, \"risA1\" TEXT, \"risB1\" TEXT, "
        "\"risA\" TEXT, \"risB\" TEXT, \"risAs\" TEXT, \"risBs\" TEXT, \"risAr\" TEXT, \"risBr\" TEXT, "
        "\"fase\" TEXT, \"gruppo\" TEXT, \"analizza\" INTEGER)"));
    // One match per date and ordered pair of teams. The index takes over NOCASE from the team
    // columns, so "Roma" and "ROMA" on one date clash, while the same teams swapped round do not.
    db.exec(QStringLiteral(
        "CREATE UNIQUE INDEX \"datapart\" ON \"archivio\" (\"data\", \"squadraA\", \"squadraB\")"));
    db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
    db.createTable("archivio2", {{"squadra", "TEXT", true}});
    db.exec(QStringLiteral("CREATE INDEX \"idxsquadra\" ON \"archivio2\" (\"squadra\")"));
}

} // namespace

bool nome_valido(const QString& nome) { return analisi::nome_coppa_valido(nome); }

QString nome_coppa(int numero) { return QStringLiteral("cl%1.mdb").arg(numero, 4, 10, QChar('0')); }

std::optional<QString> primo_nome_libero(const fs::path& cartella) {
    return archivi::primo_nome_libero(cartella, QStringLiteral("cl"), massimo_archivi_coppa);
}

fs::path percorso_coppa(const fs::path& cartella, const QString& nome) {
    return archivi::percorso_valido(cartella, nome, file_coppa);
}

QString crea_archivio_coppa(const fs::path& cartella, const QString& serie, const QString& stagione,
                            const QString& nome) {
    return archivi::crea_archivio(cartella, file_coppa, serie, nome, [&](db::Database& db) {
        crea_tabelle(db);
        // Runs in the same transaction as the tables, so an archive is never put in place without
        // its desc row. squadre is given no value here.
        db.exec("INSERT INTO \"desc\" (\"serie\", \"stagione\") VALUES (?, ?)", {serie, stagione});
    });
}

void elimina_coppa(const fs::path& cartella, const QString& nome) { archivi::elimina_archivio(cartella, nome, file_coppa); }

void compatta_coppa(const fs::path& cartella, const QString& nome) {
    const QString testo = QStringLiteral("Impossibile compattare la competizione");
    if (!nome_valido(nome)) throw ErroreArchivio(testo, nome);
    archivi::compatta(cartella / nome.toStdString(), QStringLiteral("archivio"), testo);
}

// Deletes the matches lacking a date or a team and returns how many went; 0 means that nothing had
// to be removed.
int controllo_integrita(const fs::path& cartella, const QString& nome) {
    const QString testo = QStringLiteral("Impossibile controllare la competizione");
    if (!nome_valido(nome)) throw ErroreArchivio(testo, nome);
    try {
        auto db = db::Database::open(cartella / nome.toStdString());
        // Takes the lock before the DELETE, so that no other connection can write between the
        // deletion and the commit.
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        try {
            // NULL is tested separately because trim(NULL) = '' yields NULL, not true, and such a
            // row would stay.
            db.exec(QStringLiteral(
                "DELETE FROM \"archivio\" WHERE \"data\" IS NULL OR trim(\"data\") = '' OR \"squadraA\" IS NULL "
                "OR trim(\"squadraA\") = '' OR \"squadraB\" IS NULL OR trim(\"squadraB\") = ''"));
            const int tolte = db.changes();
            db.exec(QStringLiteral("COMMIT"));
            return tolte;
        } catch (...) {
            // A failing ROLLBACK is ignored so that the error that led here is the one rethrown.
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
    // The lower bound on the end year keeps at least one season in the list, which the clamp below
    // needs for a valid range.
    for (int y = 1990; y <= std::max(anno, 1990); ++y) s.stagioni << QStringLiteral("%1/%2").arg(y).arg(y + 1);
    // Up to June the current season is the one begun the year before: March 2024 gives 2023, index
    // 33, "2023/2024"; September 2024 gives index 34, "2024/2025". A date before July 1990 falls
    // back to index 0.
    const int inizio = oggi.month() <= 6 ? anno - 1 : anno;
    s.proposta = std::clamp(inizio - 1990, 0, int(s.stagioni.size()) - 1);
    return s;
}

QStringList competizioni_offerte() {
    return {QStringLiteral("Coppa Uefa"), QStringLiteral("Uefa Champions League"), QStringLiteral("Altro")};
}

} // namespace vm::coppa
