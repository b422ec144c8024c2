#pragma once
// The AND/LINK filter applied to a development: every bet of the ticked groups, or every reduced
// bet, judged as the set of its match rows.
#include "core/development/insiemi.h"
#include "core/filters/tabelle_and_link.h"
#include "core/filters/valutatore.h"

#include <optional>

namespace vm::sviluppo {

// The bets of the developed groups among `spuntati` that pass, with their occurrences.
Filtrate controllo_filtro(const Sviluppo& sviluppo, Gruppi spuntati, const filtri::ValutatoreAndLink& filtro);
// The AND/LINK tables as they stand over the developed groups among `gruppi`; none when the
// tables hold no Link (nothing filters).
std::optional<Filtrate> filtro_tabelle(const Sviluppo& sviluppo, Gruppi gruppi, const filtri::TabelleAndLink& tabelle);
// The reduced bets that pass, in the same order; the development's own filtered bets are not touched.
Ridotte controllo_filtro_ridotte(const Sviluppo& sviluppo, const Ridotte& ridotte,
                                 const filtri::ValutatoreAndLink& filtro);

} // namespace vm::sviluppo
