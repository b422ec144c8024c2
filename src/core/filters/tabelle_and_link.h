#pragma once
// The AND/LINK filter: up to 20 Links of up to 50 AND panels each, over match rows 1..20.
// One set of tables for the whole program: the editors write them, the bet filters read them,
// the saved systems store them, `azzera_filtri` resets them.
#include <array>
#include <cstdint>

namespace vm::filtri {

constexpr int max_link = 20;     // Links 1..20 (index 0: the whole filter / the T-Link)
constexpr int max_pannelli = 50; // AND panels 1..50
constexpr int max_righe = 20;    // match rows 1..20, counts and runs 0..20

// Codes of a count or run cell (`and_ammessi`, `and_consecutivi`): the count c itself admits c;
// (c + 1) x 10 and `codice_libero` do not.
constexpr std::int16_t codice_libero = 500;
// Code of a T-Link cell (`and_partite`(0, s)) for a number s of holding Links not admitted.
constexpr std::int16_t tlink_non_ammesso = 100;
// A match row is in a panel when its `and_eventi` code is neither 0 nor this.
constexpr std::int16_t riga_fuori = 500;

struct TabelleAndLink {
    template <std::size_t N> using Vettore = std::array<std::int16_t, N>;
    template <std::size_t R, std::size_t C> using Matrice = std::array<Vettore<C>, R>;
    template <std::size_t L, std::size_t A, std::size_t M> using Cubo = std::array<Matrice<A, M>, L>;

    // (0): number of Links; (L): number of AND panels of Link L, 0 when the Link does not exist.
    Vettore<max_link + 1> num_and_link{};
    // (L, 0) least, (L, 1) most holding panels with which Link L holds.
    Matrice<max_link + 1, 2> link_da_a{};
    // (L, A), L >= 1: matches of panel A; row 0 is the T-Link: (0, s) = s admits a bet with
    // exactly s holding Links, 100 does not.
    Matrice<max_link + 1, max_pannelli + 1> and_partite{};
    // (L, A, m): event code required on match row m; 0 or 500: the row is not in the panel.
    Cubo<max_link + 1, max_pannelli + 1, max_righe + 1> and_eventi{};
    // Working copy of a panel's Ammessi codes for the editors.
    Cubo<max_link + 1, max_pannelli + 1, max_righe + 1> and_valori{};
    // (L, A, c): code of the count c of hits in the Ammessi row.
    Cubo<max_link + 1, max_pannelli + 1, max_righe + 1> and_ammessi{};
    // (L, A, c): code of the longest run c in the Consecutivi row.
    Cubo<max_link + 1, max_pannelli + 1, max_righe + 1> and_consecutivi{};
    // (L, A): -1 when the row has at least one admitted count (code c), else 0.
    Matrice<max_link + 1, max_pannelli + 1> and_usa_ammessi{};
    Matrice<max_link + 1, max_pannelli + 1> and_usa_consecutivi{};
    // (L): panel being edited and panel shown for Link L in the editors (1..50).
    Vettore<max_link + 1> and_corrente{};
    Vettore<max_link + 1> and_aperti{};

    bool operator==(const TabelleAndLink&) const = default;
};

// The program's one filter.
TabelleAndLink& tabelle_and_link();

// Resets the tables to "no filter": no Link, every panel cell free (500) for counts, runs and
// match rows 0..13 (match rows 14..20 empty), every T-Link number not admitted (100), the first
// panel current and shown for every Link, every range 0.
void azzera_filtri(TabelleAndLink& t);
inline void azzera_filtri() { azzera_filtri(tabelle_and_link()); }

// Before a filter is applied: when no number of holding Links from 0 to the number of Links is
// admitted, admits that number itself (every Link must hold).
void completa_tlink(TabelleAndLink& t);

} // namespace vm::filtri
