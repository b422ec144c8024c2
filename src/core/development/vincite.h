#pragma once
// The summary of the bets in force of a development: how many, the lowest and highest win of one
// bet, the total to pay, the total possible win (every bet winning) and the yields, for the
// integral, the filtered and the reduced development.
#include "core/betting/denaro.h"
#include "core/development/insiemi.h"
#include "core/development/sviluppo.h"
#include <QString>
#include <cstdint>
#include <optional>

namespace vm::sviluppo {

struct Riepilogo {
    std::uint64_t scommesse = 0;
    double vincita_minima = 0, vincita_massima = 0;  // vincita_minima, vincita_massima
    double totale_da_pagare = 0;
    double vincita_totale = 0;                       // total possible win
    std::optional<double> resa_minima, resa_massima, resa_totale;  // none without a total to pay
};

// The captions of the summary panel: money in "###,##0.00", empty where there is nothing to show.
struct TestiRiepilogo {
    QString scommesse, vincita_minima, vincita_massima, totale_da_pagare;
    QString resa_minima, resa_massima, vincita_totale, resa_totale;
};
TestiRiepilogo testi_riepilogo(const Riepilogo& r);
// The summary of the bets added to `conto`.
Riepilogo riepilogo(const scommessa::ContoScommesse& conto);

// The integral bets of the developed groups among `contati` (the ticked and enabled boxes).
Riepilogo vincita_max_min(const Sviluppo& sviluppo, Gruppi contati);
// The filtered bets of the groups among `contati`.
Riepilogo vincita_max_min_filtrate(const Sviluppo& sviluppo, Gruppi contati, const Filtrate& filtrate);
// The reduced bets (their group's box is not looked at).
Riepilogo vincita_max_min_ridotte(const Sviluppo& sviluppo, const Ridotte& ridotte);

// The summary of the bets in force, whichever set they are.
Riepilogo vincita_max_min(const Sviluppo& sviluppo, const InVigore& insieme);

// Per match row 1..N (item 0 unused): the bets in force that hold the match.
std::vector<std::int64_t> conta_partite(const Sviluppo& sviluppo, Gruppi contati);
std::vector<std::int64_t> conta_partite(const Sviluppo& sviluppo, Gruppi contati, const Filtrate& filtrate);
std::vector<std::int64_t> conta_partite(const Sviluppo& sviluppo, const Ridotte& ridotte);
std::vector<std::int64_t> conta_partite(const Sviluppo& sviluppo, const InVigore& insieme);
// The percentage figure of each match (item i for row i, "###,##0.0"): its count over the bets
// in force; empty when there is no bet in force or the count exceeds the total.
std::vector<QString> calcolo_percentuale(const std::vector<std::int64_t>& conta, std::uint64_t totale);

} // namespace vm::sviluppo
