#pragma once
// The one-match mathematical advantage: for every match the best odds of each sign among the
// visible bookmakers, the share of a stake on each sign that makes every result return the same,
// and the advantage (that return less the stake, in percent: a sure profit when positive); the
// advantage table built from them, its orders, and the variant that stakes the two most likely
// signs for a chosen profit and loses on the third.
//
// These are figures of implied probability, not money: share_s = 100 (1/q_s) / sum(1/q),
// advantage = 100 / sum(1/q) - 100.
#include "core/companion/gruppo_quote.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vm::compagno {

// The sixteen fields of a row of the advantage table, by number:
//   0 series, 1 home, 2 away;
//   3 / 7 / 11 bookmaker of sign 1 / X / 2, 4 / 8 / 12 its code, 5 / 9 / 13 the best odds,
//   6 / 10 / 14 the stake share in percent (in the variant: the stake);
//   field 15 the advantage in percent (in the variant: the loss in percent if the third sign wins).
inline constexpr int campi_vantaggio = 16;
inline constexpr int campo_vantaggio = 15;
// Field of sign s (0 = 1, 1 = X, 2 = 2): bookmaker 3 + 4s, code 4 + 4s, odds 5 + 4s, share 6 + 4s.
constexpr int campo_quota(int segno) { return 5 + 4 * segno; }
constexpr int campo_percentuale(int segno) { return 6 + 4 * segno; }

struct RigaVantaggio {
    // The cells as the table shows them: texts and codes as written in the odds grid, the best
    // odds in their plain form with a comma ("2,2"), every share with one decimal ("46,0",
    // "28,1") and the advantage with two ("1,14", "-4,00"); empty for nothing.
    std::array<QString, campi_vantaggio> campi;
    // The numbers behind the number cells (5, 6, 9, 10, 13, 14, 15), as shown (shares to one
    // decimal, the advantage to two); 0 for an empty cell.
    std::array<float, campi_vantaggio> valori{};
    // The shares unrounded: the stakes of a total come from these, so that every sign returns
    // the same amount.
    std::array<float, 3> percentuali{};
    // Variant only: the sign (0, 1, 2) left to lose, whose odds cell is marked.
    int terzo_segno = -1;
};

// Shares (percent, sum 100) and advantage of a match from its best odds. With `con_x` false the
// draw is out: its odds are not read and its share is 0. nullopt unless every sign in play has
// odds above 0. Shares are computed in extended precision and kept single; the advantage is
// p1 * q1 - 100 on the singles.
struct QuotePercentuali {
    std::array<float, 3> p{};
    float vantaggio = 0;
};
std::optional<QuotePercentuali> percentuali_vantaggio(float q1, float qx, float q2, bool con_x);

// The table of a group: one row per match that has odds above 0 for every sign in play, in the
// group's order. A bookmaker counts for a column when `visibile[c]` (the odds grid's column c is
// wider than 0): the strictly highest odds win, so of equal odds the leftmost bookmaker is named.
// `nomi` are the bookmakers' names as the odds grid heads them.
using ColonneVisibili = std::array<bool, colonne_quote>;
QList<RigaVantaggio> tabella_vantaggio(const QList<RigaQuote>& righe, const std::array<QString, numero_bookmaker>& nomi,
                                       const ColonneVisibili& visibile, bool escludi_x);

// The stakes of signs 1, X, 2 for a total per match: share * totale / 100, from the unrounded
// shares.
std::array<double, 3> puntate(const RigaVantaggio& riga, double totale);

// Orders the rows by field `campo` (0..15); equal keys keep their order. Texts compare without
// case, numbers and codes by value (a code that is not a number after those that are, as text);
// an empty cell comes first in ascending order.
void ordina_vantaggio(QList<RigaVantaggio>& righe, int campo, bool ascendente);

// The alternating direction of the column buttons: the first click on a column sorts ascending,
// each further click on it reverses its order, whatever the other columns did.
class DirezioniOrdine {
public:
    // The direction of this click on column `colonna` (0..14): true ascending.
    bool clic(int colonna);

private:
    std::array<int, 15> ultima_{};   // 0 never sorted, 1 ascending, -1 descending
};

// The variant on the two most likely signs, total stake `totale` per match, profit `utile` %:
// the sign with the highest odds (the table of the third sign below) gets what is left of the
// total, the other two s = totale * ((100 + utile) / q) / 100 each, so that either returns
// totale * (100 + utile) / 100. Fields 6, 10, 14 become the stakes ("###0.00"), field 15 the loss
// in percent of the total if the third sign wins, 100 - 100 * s3 * q3 / totale; its cell shows
// the loss negated ("-51,00"; a negative loss shows as a gain "80,00").
// Third sign: 1 when q1 > qX and q1 > q2; X when q1 <= qX and qX > q2; otherwise 2.
// Only rows with three odds above 0 and three stakes above 0 are listed, by ascending loss.
// Always computed from the table, never from a previous variant.
QList<RigaVantaggio> variante(const QList<RigaVantaggio>& tabella, double totale, double utile);

} // namespace vm::compagno
