/*
 * Creates, searches and extends a small database of known team names. The free functions let
 * database errors through as exceptions; NomiSquadre keeps the database open, calls them and turns
 * those exceptions into false or an empty text.
 */
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/archivio.h"

#include "core/db/database.h"

namespace vm::campionato {

void crea_drawtc(const std::filesystem::path& file) {
    auto db = db::Database::create(file);
    db::Transaction t(db);
    db.createTable("squadre", {{"squadre", "TEXT", true}});
    db.createIndex("squadre", "squadre", {"squadre"});
    db.createTable("schedine", {{"data", "DATE"}});
    db.createIndex("schedine", "data", {"data"});
    t.commit();
}

QString completa_squadra(db::Database& drawtc, const QString& inizio) {
    // Every name starts with the empty text, so without this test an empty box would be completed
    // with the table's first name.
    if (inizio.isEmpty()) return {};
    for (const auto& r : drawtc.select("SELECT \"squadre\" FROM \"squadre\" ORDER BY rowid")) {
        const QString nome = r.value(0).toString();
        if (nome.startsWith(inizio, Qt::CaseInsensitive)) return nome;
    }
    return {};
}

QStringList nomi_squadre(db::Database& drawtc) {
    QStringList out;
    for (const auto& r : drawtc.select("SELECT \"squadre\" FROM \"squadre\" ORDER BY rowid")) out << r.value(0).toString();
    return out;
}

void aggiungi_nomi_squadre(db::Database& drawtc, const QStringList& nomi) {
    db::Transaction t(drawtc);
    for (const auto& n : nomi) {
        const QString nome = nome_archiviabile(n.trimmed());
        if (nome.isEmpty()) continue;
        // Sees the rows inserted earlier in this loop, so "Roma" and "ROMA" in one list add a
        // single row.
        if (!drawtc.scalar("SELECT 1 FROM \"squadre\" WHERE \"squadre\" = ? COLLATE NOCASE", {nome}).isValid())
            drawtc.exec("INSERT INTO \"squadre\" (\"squadre\") VALUES (?)", {nome});
    }
    t.commit();
}

NomiSquadre::NomiSquadre() = default;
// Defined here because unique_ptr needs the complete Database type to delete it, and the header
// only declares that type.
NomiSquadre::~NomiSquadre() = default;

bool NomiSquadre::apri(const std::filesystem::path& file) {
    // Closing first means that a failed open leaves no database behind, not the previous one.
    chiudi();
    try {
        db_ = std::make_unique<db::Database>(db::Database::open(file));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void NomiSquadre::chiudi() { db_.reset(); }

QString NomiSquadre::completa(const QString& inizio) {
    if (!db_) return {};
    try {
        return completa_squadra(*db_, inizio);
    } catch (const std::exception&) {
        return {};
    }
}

bool NomiSquadre::aggiungi(const QStringList& nomi) {
    if (!db_) return false;
    try {
        aggiungi_nomi_squadre(*db_, nomi);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vm::campionato
