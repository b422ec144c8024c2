#pragma once
// The AND/LINK filter over the integral bets of a football system (the betting windows): a bet's
// hit on a panel row is its event code on that match equal to the panel's code; the rest is the
// one judge of valutatore.h.
#include "core/betting/integrali.h"
#include "core/filters/tabelle_and_link.h"
#include "core/filters/valutatore.h"

#include <functional>

namespace vm::filtri {

// Called every 1,000 bets and at the end: bets judged so far of the total.
using AvanzamentoFiltro = std::function<void(std::size_t fatti, std::size_t totale)>;

// Every bet's event codes as the batch judge reads them: bet k's code on match m at
// [(k - 1) x n + m - 1].
std::vector<std::uint8_t> codici_scommesse(const scommessa::Integrali& integrali);
// The positions (1-based, ascending) of the bets of `integrali` that pass `giudice`, judged in
// batches; `avanzamento` hears the bets judged so far.
std::vector<std::uint32_t> passanti_integrali(const ValutatoreAndLink& giudice, const scommessa::Integrali& integrali,
                                              const std::function<void(std::size_t fatti)>& avanzamento = {});

// The bets of `integrali` that pass the filter `t`, in their order, renumbered 1..K (matches in
// play as they were).
scommessa::Integrali filtra_integrali(const TabelleAndLink& t, const scommessa::Integrali& integrali,
                                      const AvanzamentoFiltro& avanzamento = {});

} // namespace vm::filtri
