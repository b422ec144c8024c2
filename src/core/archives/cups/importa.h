#pragma once
// Importing a season of real cup results (CSV: date, stage, group, home, away, ht_home, ht_away,
// ft_home, ft_away, et_home, et_away, pen_home, pen_away; file name CL_<yyyy-yyyy>.csv) into a
// cup archive, through the same creation and match saving the cup archive window uses.
#include "core/archives/cups/sessione.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <filesystem>

namespace vm::coppa {

// The competition and season ("2024/2025") of a file name such as CL_2024-2025.csv; throws
// ErroreArchivio for any other name.
struct StagioneCoppa { QString serie, stagione; };
StagioneCoppa stagione_coppa_da_nome(const QString& nome_file);

// The phase stored for a stage of the source ("League, Matchday 3" -> "Lega", "Finals,
// Quarterfinals" -> "Quarti"); a stage it does not know is kept as it stands.
QString fase_da_stadio(const QString& stadio);

// The matches of the CSV text as the window stores them: date, teams, half-time, full-time,
// extra-time and penalty goals, phase and group (empty values Null). Throws ErroreArchivio
// naming the line when the text is not the layout. `righe`, when given, receives the line of
// each match.
QList<PartitaCoppa> leggi_csv_coppa(const QByteArray& testo, QList<int>* righe = nullptr);

// Creates the archive of one CSV file in `cartella` and saves every match; with `sostituisci`
// an archive of the same competition and season is deleted first (without, such a season is an
// error). Team names are folded as the window folds them. Returns the archive's file name.
QString importa_coppa(const std::filesystem::path& cartella, const std::filesystem::path& csv, bool sostituisci);

} // namespace vm::coppa
