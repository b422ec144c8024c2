#pragma once
// Importing a season of real grand-prix results (CSV: round, date, grand_prix, circuit, driver,
// team, grid, arrival; file name F1_<yyyy>.csv) into a grand-prix archive, through the same
// creation and row saving the grand-prix archive window uses.
#include "core/archives/grandprix/sessione.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <filesystem>

namespace vm::gp {

// The competition ("Formula 1") and season ("2024") of a file name such as F1_2024.csv; throws
// ErroreArchivio for any other name.
struct StagioneGp { QString serie, stagione; };
StagioneGp stagione_gp_da_nome(const QString& nome_file);

// The rows of the CSV text as the window stores them: gpn the round, the date, the circuit,
// driver and team, pos_p the grid and pos_a the arrival in the codes of the edit boxes ("N" not
// classified). Throws ErroreArchivio naming the line when the text is not the layout. `righe`,
// when given, receives the line of each row.
QList<RigaGp> leggi_csv_gp(const QByteArray& testo, QList<int>* righe = nullptr);

// Creates the archive of one CSV file in `cartella` and saves every row; with `sostituisci` an
// archive of the same competition and season is deleted first (without, such a season is an
// error). Names are folded as the window folds them. Returns the archive's file name.
QString importa_gp(const std::filesystem::path& cartella, const std::filesystem::path& csv, bool sostituisci);

} // namespace vm::gp
