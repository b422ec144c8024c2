#include "core/archives/recupero.h"

#include "core/db/database.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vm::archivi {

namespace {

constexpr const char* suffisso_journal = "-journal";

bool scrivibile(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

// Whether the archive reads as the list rebuild reads it: read-only, schema included.
bool leggibile(const fs::path& file) {
    try {
        auto db = db::Database::open(file, /*readOnly=*/true);
        db.limitaTempo(std::chrono::seconds(5));
        db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

EsitoRecupero recupera_archivi(const fs::path& cartella) {
    EsitoRecupero esito;
    const QDir dir(QString::fromStdString(cartella.string()));
    std::error_code ec;

    // Scratch copies first: they are never archives, and their journals must not be played back.
    for (const QString& nome : dir.entryList({QStringLiteral("dbtmp*.mdb"), QStringLiteral("dbtmp*.mdb-journal")},
                                             QDir::Files | QDir::Hidden, QDir::Name)) {
        if (fs::remove(cartella / nome.toStdString(), ec)) esito.scarti << nome;
    }

    const QString filtro = QStringLiteral("*.mdb") + QLatin1String(suffisso_journal);
    for (const QString& journal : dir.entryList({filtro}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString nome = journal.chopped(int(qstrlen(suffisso_journal)));
        const fs::path file = cartella / nome.toStdString();
        if (!fs::exists(file, ec)) {
            fs::remove(cartella / journal.toStdString(), ec);
            continue;
        }
        if (scrivibile(cartella) && scrivibile(file)) {
            try {
                // Opening for writing reads the schema, which makes the engine roll the journal back.
                auto db = db::Database::open(file);
                db.limitaTempo(std::chrono::seconds(5));
                db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
                // A journal still there was never live (its save stopped before touching the
                // archive). Removed while this connection holds the write lock, so that no other
                // writer can be using it; the next save would have overwritten it.
                const fs::path resto = cartella / journal.toStdString();
                if (fs::exists(resto, ec)) {
                    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
                    fs::remove(resto, ec);
                    db.exec(QStringLiteral("COMMIT"));
                }
            } catch (const std::exception&) {
                // judged below, by reading it as the lists do
            }
        }
        // A journal left that was never live (nothing of the save reached the archive) is harmless.
        if (leggibile(file)) esito.recuperati << nome;
        else esito.non_recuperati << nome;
    }
    return esito;
}

} // namespace vm::archivi
