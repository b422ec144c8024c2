#pragma once
// How a cell of the probability grid shows a match: the team names cut for the grid, a
// percentage in the Italian one-decimal form (0 or nothing: an empty cell), the goals as whole
// numbers, and the colours of a percentage cell. Every fill of the grid goes through here, after
// a search and after any later redraw of the system table.
//
// Colours are 0xRRGGBB.
#include <QString>
#include <optional>

namespace vm::analisi {

// The two thresholds of the ordinary event columns (soglie_percentuale): blue from the lower,
// red from the upper.
struct SogliePercentuale {
    double inferiore = 75;
    double superiore = 90;
};

inline constexpr unsigned colore_nero = 0x000000;
inline constexpr unsigned colore_rosso = 0xFF0000;
inline constexpr unsigned colore_blu = 0x0000FF;
inline constexpr unsigned colore_bianco = 0xFFFFFF;

struct AspettoCella {
    QString testo;
    unsigned colore_testo = colore_nero;
    unsigned sfondo = colore_bianco;
};

// The grid's form of a team name: longer than 15 characters, its first 14 and ".".
QString testo_squadra(const QString& nome);
// "###,##0.0" ("1.234,5"); the empty text for 0 or no value.
QString testo_percentuale(std::optional<double> percentuale);
// A goal count as plain digits; empty when there is no result.
QString testo_gol(std::optional<int> gol);

// The background of an event column's group (columns 2..64 for codes 3..65; 65 and beyond take
// the exact-score group's).
unsigned sfondo_gruppo(int colonna);

// A percentage cell of grid column `colonna` (event code colonna + 1): its text, then the text
// colour from the percentage (double chance 80/90, handicap result 40/45, any other column the
// two thresholds; no value is below all), then the group background; an event with odds entered
// (`con_quota`) shows white on red instead.
AspettoCella cella_percentuale(int colonna, std::optional<double> percentuale, bool con_quota = false,
                               const SogliePercentuale& soglie = {});

} // namespace vm::analisi
