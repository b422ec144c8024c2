#include "core/archives/championship/compattazione.h"

#include "core/archives/championship/archivio.h"
#include "core/db/database.h"

namespace fs = std::filesystem;

namespace vm::campionato {

void compatta_archivio(const fs::path& cartella, const QString& nome) {
    const fs::path file = percorso_archivio(cartella, nome);
    const fs::path tmp = cartella / nome_db_compattazione;
    std::error_code ec;
    fs::remove(tmp, ec);
    try {
        {
            auto db = db::Database::open(file);
            db.exec("VACUUM INTO ?", {QString::fromStdString(tmp.string())});
        }
        {
            // The copy must be a whole database before it takes the archive's place.
            auto copia = db::Database::open(tmp, true);
            if (copia.scalar("PRAGMA integrity_check").toString() != QLatin1String("ok") ||
                !copia.hasTable("calendario"))
                throw db::Error("integrity check failed");
        }
        fs::rename(tmp, file);  // replaces the archive in one step
    } catch (const std::exception& e) {
        fs::remove(tmp, ec);
        throw ErroreArchivio(QStringLiteral("Impossibile compattare il campionato"), QString::fromStdString(e.what()));
    }
}

} // namespace vm::campionato
