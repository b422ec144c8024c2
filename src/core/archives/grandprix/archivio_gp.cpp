#include "core/archives/grandprix/archivio_gp.h"

#include "core/db/database.h"

namespace fs = std::filesystem;

namespace vm::gp {

const QStringList& campi_archivio() {
    static const QStringList c{"ID", "gpn", "data", "circuito", "pilota", "team", "pos_p", "pos_a", "analizzare"};
    return c;
}

void crea_archivio_gp(const fs::path& cartella, const QString& nome, const QString& serie, const QString& stagione,
                      const QString& squadre) {
    const fs::path file = cartella / nome.toStdString();
    bool creato = false;  // an existing file is never taken over nor removed
    try {
        auto db = db::Database::create(file);
        creato = true;
        db::Transaction t(db);
        db.exec(R"(CREATE TABLE "archivio" ("ID" INTEGER PRIMARY KEY, "gpn" TEXT, "data" DATE, "circuito" TEXT,
                   "pilota" TEXT, "team" TEXT, "pos_p" TEXT, "pos_a" TEXT, "analizzare" BOOLEAN NOT NULL DEFAULT 0))");
        db.createIndex("archivio", "gp1", {"data", "pilota"}, true);
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec(R"(CREATE TABLE "archivio2" ("ID" INTEGER PRIMARY KEY, "piloti" TEXT, "granpremi" TEXT, "scuderie" TEXT))");
        db.createIndex("archivio2", "piloti", {"piloti"}, true);
        db.createIndex("archivio2", "granpremi", {"granpremi"}, true);
        db.createIndex("archivio2", "scuderie", {"scuderie"}, true);
        db.exec(R"(INSERT INTO "desc" ("serie", "stagione", "squadre") VALUES (?, ?, ?))",
                {serie, stagione, squadre.isEmpty() ? QString() : QStringLiteral("moto")});
        t.commit();
    } catch (...) {
        std::error_code ec;
        if (creato) fs::remove(file, ec);
        throw;
    }
}

} // namespace vm::gp
