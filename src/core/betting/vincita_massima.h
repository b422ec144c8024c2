#pragma once
// The maximum payable win per bet, one choice shared by the football and the grand-prix betting
// windows and kept from one run to the next in `maxsc.dat` (archives folder): one line holding
// the list position 0..99 of the chosen entry, 1.000,00 to 100.000,00 in steps of 1.000,00.
#include <QString>
#include <QStringList>

#include <filesystem>

namespace vm::scommessa {

inline constexpr const char* nome_file_vincita_massima = "maxsc.dat";
inline constexpr int voci_vincita_massima = 100;
// The position the windows start from: 10.000,00. A stored 0 (1.000,00) comes back as it too.
inline constexpr int indice_vincita_massima_iniziale = 9;

// "1.000,00", "2.000,00" ... "100.000,00".
QStringList lista_vincita_massima();
// The whole amount of a position: 0 -> 1000, 24 -> 25000.
int vincita_massima_da_indice(int indice);

// The stored position. A missing file is written with the starting position; a position of 0,
// one outside 0..99 and a file that cannot be read give the starting position too.
int leggi_indice_vincita_massima(const std::filesystem::path& file);
// Replaces the file with `indice` (written beside it and renamed into place). False on failure
// or for a position outside 0..99, with the old file left as it was.
bool scrivi_indice_vincita_massima(const std::filesystem::path& file, int indice);

} // namespace vm::scommessa
