#pragma once
// drawtc.mdb of the archives folder: the known team names (table squadre, which only grows)
// and the saved betting slips (table schedine, read by the saved-systems window).
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>

namespace vm::db { class Database; }

namespace vm::campionato {

inline constexpr const char* nome_drawtc = "drawtc.mdb";

// Makes an empty drawtc.mdb (the build lays it out with the program).
void crea_drawtc(const std::filesystem::path& file);

// The first known name that begins with `inizio` (compared without regard to case, every
// character literally), in the order the names were added; empty when none.
QString completa_squadra(db::Database& drawtc, const QString& inizio);

// Every known name, in the order they were added.
QStringList nomi_squadre(db::Database& drawtc);

// Adds each trimmed, non-empty name that the table lacks (compared without regard to case).
void aggiungi_nomi_squadre(db::Database& drawtc, const QStringList& nomi);

// The known team names of drawtc.mdb, open for the archive window's entry grid. Failures are
// not errors here: the names only help typing, and the match day is saved without them.
class NomiSquadre {
public:
    NomiSquadre();
    ~NomiSquadre();
    NomiSquadre(const NomiSquadre&) = delete;
    NomiSquadre& operator=(const NomiSquadre&) = delete;
    // false when the file is missing or not readable: no names are proposed or added then.
    bool apri(const std::filesystem::path& file);
    void chiudi();
    bool aperta() const { return db_ != nullptr; }
    // completa_squadra; empty while closed or when the file cannot be read.
    QString completa(const QString& inizio);
    // aggiungi_nomi_squadre; false when the names could not be added (or closed).
    bool aggiungi(const QStringList& nomi);
private:
    std::unique_ptr<db::Database> db_;
};

} // namespace vm::campionato
