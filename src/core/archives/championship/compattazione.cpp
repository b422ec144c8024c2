#include "core/archives/championship/compattazione.h"

#include "core/archives/championship/archivio.h"
#include "core/db/database.h"
#include "core/files/file_sicuri.h"

#include <QTemporaryFile>

namespace fs = std::filesystem;

namespace vm::campionato {

namespace {

// An empty file of a name no other compaction holds: made with O_EXCL, so that two compactions
// never write into one scratch file. The copy goes into it (the engine accepts an empty target).
fs::path nuovo_scratch(const fs::path& cartella) {
    QTemporaryFile f(QString::fromStdString((cartella / prefisso_db_compattazione).string()) +
                     QStringLiteral("XXXXXX.mdb"));
    f.setAutoRemove(false);
    if (!f.open()) throw db::Error(("cannot create a scratch file: " + f.errorString()).toStdString());
    return fs::path(f.fileName().toStdString());
}

void rimuovi_scratch(const fs::path& tmp) {
    std::error_code ec;
    fs::remove(tmp, ec);
    fs::remove(fs::path(tmp.string() + "-journal"), ec);
}

} // namespace

void compatta_file(const fs::path& file, const QString& tabella) {
    const fs::path cartella = file.parent_path();
    rimuovi_scratch(cartella / nome_db_compattazione);
    fs::path tmp;
    try {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) throw db::Error("file not found (" + file.string() + ")");
        tmp = nuovo_scratch(cartella);
        {
            auto db = db::Database::open(file);
            db.exec("VACUUM INTO ?", {QString::fromStdString(tmp.string())});
        }
        {
            // The copy must be a whole database before it takes the archive's place.
            auto copia = db::Database::open(tmp, true);
            if (copia.scalar("PRAGMA integrity_check").toString() != QLatin1String("ok") || !copia.hasTable(tabella))
                throw db::Error("integrity check failed");
        }
        fs::permissions(tmp, fs::status(file).permissions(), ec);  // the scratch file was made private
        // Synced, renamed over the archive in one step, folder synced. Only a failed folder sync
        // after the rename returns false: the compacted archive is in place and whole then.
        if (!file::rinomina_sicura(tmp, file) && fs::exists(tmp, ec)) throw db::Error("cannot rename the compacted copy");
    } catch (...) {
        if (!tmp.empty()) rimuovi_scratch(tmp);
        throw;
    }
}

void compatta_archivio(const fs::path& cartella, const QString& nome) {
    const fs::path file = percorso_archivio(cartella, nome);
    try {
        compatta_file(file, QStringLiteral("calendario"));
    } catch (const std::exception& e) {
        throw ErroreArchivio(QStringLiteral("Impossibile compattare il campionato"), QString::fromStdString(e.what()));
    }
}

} // namespace vm::campionato
