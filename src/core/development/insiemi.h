#pragma once
// The sets of bets that a development can have in force besides the integral one: the bets that
// pass the AND/LINK filter, and the bets a reduction keeps. Both list bet numbers (1-based, in
// enumeration order) of the groups of a Sviluppo.
#include "core/development/sviluppo.h"
#include <array>
#include <functional>
#include <span>
#include <cstdint>
#include <vector>

namespace vm::sviluppo {

// The filtered development: per group size, the numbers of the bets that passed, and how many of
// them hold each match.
struct Filtrate {
    Gruppi valutati;  // the group sizes the filter ran over
    std::array<std::vector<std::uint32_t>, gruppo_massimo + 1> numeri{};
    std::array<Presenze, gruppo_massimo + 1> presenze{};

    std::uint32_t conteggio(int k) const { return static_cast<std::uint32_t>(numeri.at(k).size()); }
    std::uint64_t totale(Gruppi gruppi) const;
};

// The reduced development: the bets of one group size that a reduction keeps, ascending.
struct Ridotte {
    int k = 0;
    std::vector<std::uint32_t> numeri;
};

// The bets in force of a development, the one set every figure, share and stabilisation reads:
// the reduced bets while a reduction is applied, else the filtered bets while the filter kept
// some of the counted groups, else the integral bets of the counted groups (the ticked and
// enabled boxes). The pointers are borrowed and may be null; `contati` always holds.
enum class TipoInsieme { integrale, filtrato, ridotto };
struct InVigore {
    Gruppi contati;
    const Filtrate* filtrate = nullptr;
    const Ridotte* ridotte = nullptr;

    TipoInsieme tipo() const;
};
// Calls `fai(k, j)` for every bet in force (group size, bet number), groups ascending, bets in
// enumeration order; groups not developed have no bets.
void per_ogni_scommessa(const Sviluppo& sviluppo, const InVigore& insieme,
                        const std::function<void(int k, std::uint32_t numero)>& fai);
// How many bets are in force.
std::uint64_t totale(const Sviluppo& sviluppo, const InVigore& insieme);

// How many of the listed bets of group k hold each match.
Presenze presenze_di(const Sviluppo& sviluppo, int k, const std::vector<std::uint32_t>& numeri);

// A filter that judges the bets of a group at once: esiti[j] = 1 when the bet whose match rows
// are insiemi[j] (bit i for row i) passes, else 0.
using GiudizioGruppo =
    std::function<void(std::span<const std::uint32_t> insiemi, std::span<std::uint8_t> esiti)>;
// The same judge bet by bet.
using GiudizioScommessa = std::function<bool(std::uint32_t partite)>;

// Runs a filter over the developed groups among `gruppi`.
Filtrate filtra(const Sviluppo& sviluppo, Gruppi gruppi, const GiudizioGruppo& giudizio);
Filtrate filtra(const Sviluppo& sviluppo, Gruppi gruppi, const GiudizioScommessa& passa);

// The reduced bets that pass a filter, in the same order.
Ridotte filtra_ridotte(const Sviluppo& sviluppo, const Ridotte& ridotte, const GiudizioScommessa& passa);

} // namespace vm::sviluppo
