#pragma once
// A grand-prix season is one database file f1####.mdb in the archives folder, with the tables
// archivio (ID, gpn, data, circuito, pilota, team, pos_p, pos_a, analizzare: one row per driver
// and race, unique on data and pilota), desc (serie, stagione, squadre: "moto" marks a motorcycle
// season) and archivio2 (the name lists piloti, granpremi, scuderie, each name at most once).
// Dates are stored as ISO text, Booleans as 0 and 1.
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vm::gp {

// The fields of archivio in their stored order.
const QStringList& campi_archivio();

// Creates the database `nome` in `cartella` (the file must not exist) with its three tables and
// indexes and the desc row: serie and stagione as given, squadre "moto" when `squadre` is not
// empty (a single blank too) and empty otherwise. Throws std::runtime_error when the file cannot
// be made; a half-made file is removed. The list files are the caller's to rebuild.
void crea_archivio_gp(const std::filesystem::path& cartella, const QString& nome, const QString& serie,
                      const QString& stagione, const QString& squadre);

} // namespace vm::gp
