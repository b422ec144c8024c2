#pragma once
// drawtc.mdb of the archives folder: the known team names (table squadre, which only grows)
// and the saved betting slips (table schedine, read by the saved-systems window).
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vm::db { class Database; }

namespace vm::campionato {

inline constexpr const char* nome_drawtc = "drawtc.mdb";

// Makes an empty drawtc.mdb (the build lays it out with the program).
void crea_drawtc(const std::filesystem::path& file);

// The first known name that begins with `inizio` (compared without regard to case, every
// character literally), in the order the names were added; empty when none.
QString completa_squadra(db::Database& drawtc, const QString& inizio);

// Adds each trimmed, non-empty name that the table lacks (compared without regard to case).
void aggiungi_nomi_squadre(db::Database& drawtc, const QStringList& nomi);

} // namespace vm::campionato
