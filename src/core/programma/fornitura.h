#pragma once
// What the shipped data looked like the last time it was brought whole into a program folder, so
// that a start compares it instead of reopening every shipped file: the file fornitura_vista.txt
// of the folder, a line per file (completa_cartella says which files and values).
#include <QString>

namespace vm::programma {

inline constexpr const char* nome_fornitura_vista = "fornitura_vista.txt";
// The largest such file read: a line of about 150 bytes per shipped file.
inline constexpr qint64 limite_fornitura_vista = 1024 * 1024;

// A file as the state above names it: its size, modification and change times (ns) and file
// number, or only whether it is there (`solo_presenza`); "-" when it is not there.
QString stato_file(const QString& file, bool solo_presenza = false);

// Whether the file of `cartella` states `stato` (a file that is missing, damaged or past its
// bound does not).
bool fornitura_vista(const QString& cartella, const QString& stato);

// Writes `stato` as the file of `cartella` (beside and renamed into place); false when that failed.
bool segna_fornitura(const QString& cartella, const QString& stato);

} // namespace vm::programma
