#pragma once
// The event percentages of one analysed match (event codes 3..65), from the counters of its two
// teams (contatori.h) and from the goal table of the championship: the played matches that the
// counter walks of the search went through.
//
// Every match starts from zero: a team without a record, a group whose divisor is 0 or a counter
// that cannot count gives 0 for its frequencies, never a value left by another match. Sums and
// products are formed in 32-bit integers or floating point; nothing wraps.
#include "core/analysis/contatori.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vm::analisi {

// The frequencies of one team for one match, each a percentage 0..100 (single precision).
struct FrequenzeSquadra {
    std::array<float, 3> esito_finale{};       // won, drew, lost (the team's own point of view)
    std::array<float, 3> esito_primo_tempo{};  // ahead, level, behind at half time
    std::array<float, 3> esito_handicap{};     // ahead, level, behind after the handicap
    std::array<float, 10> parziale_finale{};   // [1..9]: 1/1, 1/X, 1/2, X/1, X/X, X/2, 2/1, 2/X, 2/2
    std::array<float, 5> somma_gol{};          // 0/1G, 2G, 2/3G, 3G+, 4G+
    std::array<float, 2> pari_dispari{};       // even, odd
    std::array<float, 27> risultati_esatti{};  // [1..26]: 1-0 .. 4-4, other
};

// The frequencies of a team from its record on the side it plays in the match (1 home, 2 away);
// all 0 when there is no record. The full-time and handicap groups take the side's own counters
// (home cl8..cl10 and cl66, cl71, cl69; away cl13..cl15 and cl68, cl70, cl67); the exact scores
// are computed only when `risultati_esatti` asks for them (the search by match day). 4G+ counts
// every match of four goals or more (cl35 + cl36).
FrequenzeSquadra frequenze_squadra(const RecordSquadra* record, int lato, bool risultati_esatti);

// One played match of the goal table: names as the archive holds them, full-time goals.
struct GolPartita {
    QString casa, fuori;
    int gol_casa = 0, gol_fuori = 0;
};
using TabellaGol = QList<GolPartita>;

// NumeroEventoRisEsatti: 1..25 for the scores 1-0, 2-0, 2-1, 3-0, 3-1, 3-2, 4-0, 4-1, 4-2, 4-3,
// 0-1, 0-2, 1-2, 0-3, 1-3, 2-3, 0-4, 1-4, 2-4, 3-4, 0-0, 1-1, 2-2, 3-3, 4-4; 26 for any other.
// The event code is 39 + the number.
int NumeroEventoRisEsatti(int gol_casa, int gol_fuori);

// The percentages of a match by event code: element c for c = 3..65 (elements 0..2 unused);
// nullopt where nothing is computed (the table stores Null there).
using PercentualiPartita = std::array<std::optional<float>, 66>;

struct DatiPartita {
    QString casa, fuori;                     // names as the archive holds them
    FrequenzeSquadra frequenze_casa, frequenze_fuori;
    bool primo_tempo_disponibile = false;    // any walk met a half-time result: codes 6..8, 31..39
    bool per_data = false;                   // the search by date: exact scores from the goal table
    bool partita_in_esame = false;           // by date only: each group raised to a total of 100
};

// The write sequence: 3..5 from the full-time frequencies (home win with the away team's losses);
// when all three are 0 nothing else is computed; then handicap 9..11, even/odd 27..28, half time
// 6..8 and 31..39 (a pair whose two frequencies are 0 stays empty), double chance 12..14 as sums,
// goal sums 21..26 (25 = 21 + 23), the goal-table codes 15..20, 29, 30 (24 = 30), exact scores
// 40..65 (by match day the two teams' mean, by date from the goal table), and the single-match
// adjustment.
PercentualiPartita percentuali_partita(const DatiPartita& dati, const TabellaGol& tabella_gol);

// The goal-table codes alone (15..20, 24, 29, 30 and, by date, 40..65) into `p`: the home team's
// home matches and the away team's away matches of the table, names compared exactly. A team
// without such matches leaves 15..20 empty and counts 0 in the under share.
void percentuali_tabella_gol(PercentualiPartita& p, const QString& casa, const QString& fuori,
                             const TabellaGol& tabella_gol, bool risultati_esatti);

// The single-match adjustment: for each group (3..5, 9..11, 6..8, 12..14, 15..18, 21..26) whose
// present values total less than 100, its highest member (the first on ties) is raised by the
// shortfall; empty members stay empty.
void adegua_partita_singola(PercentualiPartita& p);

// A value rounded to one decimal, half away from zero, as the grid's "###,##0.0" shows it.
double arrotonda_decimo(double valore);

} // namespace vm::analisi
