#pragma once
// The development "a vantaggio economico": every bet in force takes the bookmaker whose odds for
// the bet's matches multiply to the highest product, raised by a multiple-bet bonus when the
// bookmaker is one of the bonus bookmakers and the bet holds 4 or more matches.
//
// The odds of bookmaker j (1..10) for match m (its first-load place) are
// PartiteSviluppo::quote_bookmaker[m][j], 0 for none. A bet's product multiplies its matches in
// ascending row order, each partial product in single precision; a bookmaker missing one of them
// gives 0. Bookmakers are tried 1..10 and one takes the bet only when its product is strictly
// greater than the product already kept, as kept (rounded to 2 decimals): so among equal
// two-decimal products the lowest number keeps the bet, while 3,454 kept as 3,45 gives way to a
// later 3,454. A bet that no bookmaker quotes whole keeps product 0 and bookmaker 0 ("00").
//
// Money: the chosen product already holds the bookmaker's bonus, so the window's bonus is not
// added to these bets (denaro.h with b = 0); the stake and its tax stay as they were.
#include "core/development/insiemi.h"
#include "core/development/record_partita.h"
#include "core/development/sviluppo.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vm::sviluppo {

// The multiple-bet bonus in percent by the number of matches of the bet (none below 4).
inline constexpr std::array<int, gruppo_massimo + 1> bonus_multipla = {0, 0, 0, 0, 5, 5, 10, 15, 21, 27, 34, 40, 47, 55};

// Whether a bookmaker earns the bonus: its name upper-cased (no trimming) is one of "SNAI",
// "MATCH POINT", "STRIKE", "TOTOSÌ", "TOTOSI".
bool bookmaker_con_bonus(const QString& nome);
// The bonus in percent of a bet of k matches taken by that bookmaker; 0 for none.
int bonus_bookmaker(const QString& nome, int k);
// The bonus as the viewer shows it ("55%"); empty when there is none.
QString testo_bonus(const QString& nome, int k);

// nome_bookmaker: item j (1..10) the name of bookmaker j, item 0 unused.
using NomiBookmaker = std::array<QString, numero_bookmaker + 1>;
// The names of qorv.dat in the program folder, through the companion's reader: written with
// "Bookmaker 1".."Bookmaker 10" (shown) when missing; an unnamed or unreadable line gives that
// default name, which earns no bonus.
NomiBookmaker nome_bookmaker(const QString& cartella_programma);

// Why the development is refused, in the order checked.
enum class RifiutoVantaggio {
    nessuno,
    troppe_scommesse,   // more than 20,000 bets in force
    nessuna_scommessa,  // no bet in force
    quote_mancanti,     // a match with odds from fewer than 2 bookmakers
};
inline constexpr std::uint64_t scommesse_massime_vantaggio = 20000;
// How many bookmakers quote match m (first-load place 1..N).
int quote_presenti(const PartiteSviluppo& partite, int m);
RifiutoVantaggio controlla_vantaggio(std::uint64_t scommesse, const PartiteSviluppo& partite, int n);
// The refusal's message in the interface language (each line translated on its own); empty
// for nessuno.
QString messaggio_vantaggio(RifiutoVantaggio r);

// The choice for one bet.
struct SceltaBookmaker {
    int bookmaker = 0;   // 1..10; 0 when no bookmaker quotes every match
    float prodotto = 0;  // the chosen product, bonus included, rounded to 2 decimals
};
// The per-bet routine. `partite`: the first-load places of the bet's matches in ascending row
// order; `con_bonus`: item j true when bookmaker j earns the bonus.
SceltaBookmaker scegli_bookmaker(std::span<const int> partite, const PartiteSviluppo& quote,
                                 const std::array<bool, numero_bookmaker + 1>& con_bonus);

// The bookmakers' odds and event codes of every match moved to the row where the match stands
// now (the inverse of ordine_partite), so that a reorder of the rows keeps each match with its own
// data: item r (rows 1..N, item 0 unused), per bookmaker 1..10 (item 0 unused); 0 where none.
struct QuoteRighe {
    std::vector<std::array<float, numero_bookmaker + 1>> quote, codici;
};
QuoteRighe quote_righe(const PartiteSviluppo& partite);

struct EsitoVantaggio {
    std::uint64_t scommesse = 0;
    // Lowest and highest win of one bet (stake x chosen product), from the first bet taken.
    double vincita_minima = 0, vincita_massima = 0;
};
// Gives every bet in force (the reduced set under a reduction, else the filtered, else the
// integral bets of the counted groups) its choice, written into the development; the other bets
// keep their products. Match rows are mapped back to first-load places through
// quote.ordine_partite.
EsitoVantaggio applica_vantaggio(Sviluppo& sviluppo, const InVigore& insieme, const PartiteSviluppo& quote,
                                 const NomiBookmaker& nomi);

} // namespace vm::sviluppo
