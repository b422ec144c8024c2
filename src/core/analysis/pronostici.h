#pragma once
// The predictions of the probability table: which matches take part (eligibility), the events
// predicted for a match from its percentages, the order of the predictions table and the 24
// multiple selections of three matches drawn from it.
//
// Percentages are whole numbers: the table shows them with one decimal and a comma, and a rule
// compares the whole part of what it shows (74,9 counts as 74).
#include "core/analysis/scelta.h"

#include <QString>

#include <array>
#include <filesystem>
#include <random>
#include <vector>

namespace vm::analisi {

// The minimum sign percentage of the two searches.
inline constexpr int minimo_alta = 70;
inline constexpr int minimo_media = 62;
// A championship takes part once this match day is its first one without results.
inline constexpr int giornata_minima_pronostici = 10;
// Fewer predicted matches than this draw no multiple selections.
inline constexpr int partite_minime_multiple = 8;
inline constexpr int numero_multiple = 24;

// The whole part of a percentage cell as the table shows it: its leading number ("74,9" 74,
// blank 0).
int percentuale_cella(const QString& cella);

// One of the 15 cup and friendly competitions that always take part (exact, case included).
bool competizione_esente(const QString& etichetta);

// ind_ult_giorn for the predictions: the first match day without results of the current season
// (the latest season of the championship in `scelta`, its list.dat line) of the championship of
// a series label; 0 for a label that is no championship's, a season not in list.dat, an archive
// that cannot be read or a season whose every match day has results.
int prima_giornata_aperta(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                          const QString& etichetta);

// Whether the matches of a series label take part: an exempt competition, or a championship whose
// first open match day is 10 or later.
bool serie_idonea(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta, const QString& etichetta);

// The percentages of one match, whole parts, by event code (3..65); other indices unused.
using PercentualiIntere = std::array<int, 66>;

// The predictions of columns 3..12 of the predictions table (sign, double chance, home scores,
// away scores, under/over, even/odd, GG/NG, goal sum, half time/full time, exact results); an
// event without a prediction is the empty text.
using EventiPrevisti = std::array<QString, 10>;
EventiPrevisti prevedi(const PercentualiIntere& p, int minimo);

// Whether a match is predicted at all: its 1, X or 2 reaches the minimum.
bool partita_prevista(const PercentualiIntere& p, int minimo);

// One row of the predictions table.
struct Pronostico {
    QString data;   // dd/mm/yyyy, empty when no look-up found it
    QString serie;  // series label or competition short name
    QString partita;
    EventiPrevisti eventi;
};

// The table's order: by date (an unknown date first), then by label, as text with case; equal
// keys keep their order.
void ordina_pronostici(std::vector<Pronostico>& righe);

// One multiple selection: three different rows of the table (0-based) and its kind.
struct Multipla {
    std::array<int, 3> righe{};
    bool segno = true;  // "segno": every match on its sign; otherwise "mista"
};

// The 24 multiple selections over a table of n rows (n at least 8): no two share the same set of
// rows, exactly 12 are "segno" and 12 "mista", in random order. Fewer than 8 rows give none.
std::vector<Multipla> estrai_multiple(int n, std::mt19937& generatore);

// The event a match is bet on in a multiple selection: its sign for "segno"; for "mista" one of
// its sign, under/over and GG/NG predictions that it has, each equally likely.
QString evento_multipla(const Pronostico& riga, bool segno, std::mt19937& generatore);

} // namespace vm::analisi
