#pragma once
// Reductions of a development: out of the bets of group size g, a subset that keeps a minimum
// guarantee: whenever at least r of the N matches come out as predicted, at least one kept bet
// of g matches wins. Five (g, r, N) have a fixed covering table; g = r keeps every bet; every
// other entry is covered greedily (visiting the bets of group g from both ends towards the
// middle, each kept when it covers an r-set of matches that no earlier kept bet covered).
//
// The choice depends only on N, g and r and the match rows, never on money: applying the same
// entry again to the same rows keeps the same bets. Bet numbers are 1-based positions in the
// group's enumeration order, 32 bits.
#include "core/development/insiemi.h"
#include "core/development/sviluppo.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vm::sviluppo {

inline constexpr int gruppo_minimo_riduzione = 3;

// One entry of the reduction list: kept bets of g matches, guaranteed with r right.
struct VoceRiduzione {
    int g = 0;
    int r = 0;
    bool operator==(const VoceRiduzione&) const = default;
};

// The entries that N matches and the ticked group sizes allow, in the list's order: r from
// min(N, 13) down to 3 (from 13 when N is not 3..13), and for each ticked r every ticked g from
// r down to 3. The position of an entry in this list (after the separator) is what a saved
// development keeps, so the order never changes.
std::vector<VoceRiduzione> lista_riduzioni(int n, Gruppi spuntati);

// The text of an entry: " 1 [g ] <con> r <risultati> <su> N" (the three words translated by the
// caller, the numbers plain).
QString testo_riduzione(VoceRiduzione v, int n, const QString& con, const QString& risultati, const QString& su);

// A fixed covering table: its rows as sets of match rows (bit i for row i), in the table's order.
struct TabellaRiduzione {
    int g = 0, r = 0, n = 0;
    std::vector<std::uint32_t> righe;
};
const std::vector<TabellaRiduzione>& tabelle_riduzione();
// The table of (g, r, N), or null when that entry has none.
const TabellaRiduzione* tabella_riduzione(VoceRiduzione v, int n);

// The entry is one the list can hold for N matches: 3 <= g <= r <= min(N, 13).
bool riduzione_valida(VoceRiduzione v, int n);

// The kept sets of g matches out of rows 1..N, in enumeration order (bit i for row i).
// Throws std::invalid_argument when the entry is not valid for N.
std::vector<std::uint32_t> insiemi_ridotti(VoceRiduzione v, int n);

// The kept bets of the development: group g's bet numbers, ascending. Throws
// std::invalid_argument when the entry is not valid for the development's N, std::logic_error
// when group g is not developed.
Ridotte riduci(const Sviluppo& sviluppo, VoceRiduzione v);

} // namespace vm::sviluppo
