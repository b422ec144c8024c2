/*
 * Reads and writes the flag that marks a cup match as chosen for analysis. Loading takes the rows
 * into memory, derives the flags from the match dates and writes them back by rowid; the later
 * write and the removal find their row through one shared date-and-teams condition. Each of the
 * three operations opens its own connection and changes rows inside a transaction, so leaving
 * before the commit drops the changes.
 */
#include "core/analysis/partite_coppa.h"

#include "core/analysis/valori.h"
#include "core/db/database.h"
#include "core/text/formats.h"

#include <optional>

namespace vm::analisi {

namespace {

namespace fs = std::filesystem;

// A goal text is a result unless it is Null or blank.
bool risultato(const QVariant& v) { return v.isValid() && !v.toString().trimmed().isEmpty(); }

// The row of a match, by its date (stored ISO, perhaps with a time) and teams.
const QString dove_partita = QStringLiteral("substr(\"data\", 1, 10) = ? AND \"squadraA\" = ? AND \"squadraB\" = ?");

// The values follow the three placeholders of dove_partita: date, first team, second team. A
// change to one needs the same change in the other.
QVariantList chiave(const QDate& data, const QString& a, const QString& b) { return {fmt::isoDate(data), a, b}; }

} // namespace

QList<PartitaArchivioCoppa> carica_partite_coppa(const fs::path& archivio, bool primo) {
    auto db = db::Database::open(archivio);
    const QList<db::Row> righe =
        db.select(QStringLiteral("SELECT rowid, \"data\", \"squadraA\", \"squadraB\", \"risA\", \"analizza\" "
                                 "FROM \"archivio\" ORDER BY rowid"));
    QList<PartitaArchivioCoppa> partite;
    QList<qlonglong> id;
    std::optional<QDate> d;  // the date of the first unplayed match
    for (const auto& r : righe) {
        PartitaArchivioCoppa p;
        p.numero = int(partite.size()) + 1;
        p.data = data_campo(r[1]);
        p.squadra_a = testo_campo(r[2]);
        p.squadra_b = testo_campo(r[3]);
        p.giocata = risultato(r[4]);
        p.analizza = r[5].isValid() && r[5].toLongLong() != 0;
        // An undated first unplayed match still fills d, with an invalid date that later matches
        // do not replace, so no unplayed match is flagged then.
        if (!p.giocata && !d) d = p.data;
        partite << p;
        // id runs parallel to partite, so the update below reaches the very row that was read,
        // even when two rows share date and teams.
        id << r[0].toLongLong();
    }

    db::Transaction t(db);
    auto aggiorna = db.prepare(QStringLiteral("UPDATE \"archivio\" SET \"analizza\" = ? WHERE rowid = ?"));
    // If the first unplayed match falls on a Saturday, the unplayed matches of that Saturday and
    // its Sunday are flagged and those of the Monday are cleared.
    for (qsizetype i = 0; i < partite.size(); ++i) {
        auto& p = partite[i];
        if (p.giocata) {
            // Skipping here leaves the stored flag and the one read into p as they were.
            if (!primo) continue;
            p.analizza = false;
        } else {
            // An undated match is never chosen by date.
            p.analizza = d && d->isValid() && p.data.isValid() && (p.data == *d || p.data == d->addDays(1));
        }
        aggiorna.run({p.analizza, id[i]});
    }
    t.commit();
    return partite;
}

int scrivi_analizza(const fs::path& archivio, const QList<PartitaArchivioCoppa>& partite) {
    auto db = db::Database::open(archivio);
    db::Transaction t(db);
    auto aggiorna = db.prepare(QStringLiteral("UPDATE \"archivio\" SET \"analizza\" = ? WHERE ") + dove_partita);
    int spuntate = 0;
    for (const auto& p : partite) {
        if (!p.data.isValid()) continue;
        // The flag is bound first because SET stands before the WHERE placeholders.
        aggiorna.run(QVariantList{p.analizza} + chiave(p.data, p.squadra_a, p.squadra_b));
        // A flagged match counts once, however many rows its update touched.
        if (p.analizza && db.changes() > 0) ++spuntate;
    }
    t.commit();
    return spuntate;
}

EsitoRimozione rimuovi_partita_coppa(const fs::path& cartella_archivi, const PartitaScelta& partita) {
    const fs::path archivio = percorso_coppa(cartella_archivi, partita.file);
    if (archivio.empty()) return EsitoRimozione::illeggibile;
    std::error_code ec;
    // With the error code argument a failed check throws nothing and reads as a missing archive.
    if (!fs::exists(archivio, ec)) return EsitoRimozione::illeggibile;
    try {
        auto db = db::Database::open(archivio);
        const QDate data = partita.giorno();
        if (!data.isValid()) return EsitoRimozione::non_trovata;
        db::Transaction t(db);
        db.exec(QStringLiteral("UPDATE \"archivio\" SET \"analizza\" = 0 WHERE ") + dove_partita,
                chiave(data, partita.squadra_a, partita.squadra_b));
        if (db.changes() == 0) return EsitoRimozione::non_trovata;
        // The log first: when it cannot be written the flag is rolled back with the transaction.
        if (!aggiungi_cancel(cartella_archivi / nome_cancel, partita.data, partita.squadra_a, partita.squadra_b))
            return EsitoRimozione::non_registrata;
        t.commit();
        return EsitoRimozione::rimossa;
    } catch (const db::Error&) {
        return EsitoRimozione::illeggibile;
    }
}

} // namespace vm::analisi
