#pragma once
// The sets of bets that a development can have in force besides the integral one: the bets that
// pass the AND/LINK filter, and the bets a reduction keeps. Both list bet numbers (1-based, in
// enumeration order) of the groups of a Sviluppo.
#include "core/development/sviluppo.h"
#include <array>
#include <bit>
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

// How many of the listed bets of group k hold each match.
Presenze presenze_di(const Sviluppo& sviluppo, int k, const std::vector<std::uint32_t>& numeri);

// Runs a filter over the developed groups among `gruppi`: `passa(partite)` judges a bet by the
// bit set of its match rows (bit i for row i).
template <class Passa>
Filtrate filtra(const Sviluppo& sviluppo, Gruppi gruppi, Passa&& passa) {
    Filtrate f;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!gruppi.test(k) || !sviluppo.sviluppato(k)) continue;
        f.valutati.set(k);
        const auto& scommesse = sviluppo.gruppo(k).scommesse;
        auto& numeri = f.numeri[k];
        auto& presenze = f.presenze[k];
        for (std::uint32_t j = 0; j < scommesse.size(); ++j) {
            const std::uint32_t partite = scommesse[j].partite();
            if (!passa(partite)) continue;
            numeri.push_back(j + 1);
            for (std::uint32_t b = partite; b; b &= b - 1) ++presenze[std::countr_zero(b)];
        }
    }
    return f;
}

// The reduced bets that pass a filter, in the same order.
template <class Passa>
Ridotte filtra_ridotte(const Sviluppo& sviluppo, const Ridotte& ridotte, Passa&& passa) {
    Ridotte r{ridotte.k, {}};
    for (std::uint32_t numero : ridotte.numeri)
        if (passa(sviluppo.scommessa(ridotte.k, numero).partite())) r.numeri.push_back(numero);
    return r;
}

} // namespace vm::sviluppo
