/*
 * Rebuilds an archive file in place after checking it, and tells whether a rebuild would free
 * anything. Every failure of the rebuild leaves as an ErroreArchivio.
 */
#include "core/archives/compattazione.h"

#include "core/archives/championship/archivio.h"
#include "core/db/database.h"

namespace vm::archivi {

void compatta(const std::filesystem::path& file, const QString& tabella, const QString& testo) {
    try {
        auto db = db::Database::open(file);
        if (db.scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok") || !db.hasTable(tabella))
            throw db::Error("integrity check failed (" + file.string() + ")");
        // Run outside a transaction, since SQLite refuses VACUUM within one.
        db.exec(QStringLiteral("VACUUM"));
    } catch (const db::Occupato& e) {
        // Stands before the general handler, which would otherwise report a locked archive with
        // `testo`.
        throw campionato::ErroreArchivio(QString::fromLatin1(testo_archivio_in_uso), QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        throw campionato::ErroreArchivio(testo, QString::fromUtf8(e.what()));
    }
}

bool spazio_da_rendere(const std::filesystem::path& file) {
    try {
        auto db = db::Database::open(file, true);
        return db.scalar(QStringLiteral("PRAGMA freelist_count")).toLongLong() > 0;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace vm::archivi
