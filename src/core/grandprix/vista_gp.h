#pragma once
// The grand-prix development on screen: the card of one bet for the viewer of the development
// window, on the football card (core/development/vista.h). The card's columns hold, per event of
// the bet in row order: the grand prix (palinsesto), the event code (codice), the driver
// (partita), his team (tipologia), the event (evento, its Italian key translated) and the odds
// text as the row holds it (quota). Stake, product and win follow the money rules: net stake x
// product x (1 + bonus), the tax never earning.
#include "core/development/vista.h"
#include "core/grandprix/sviluppo_gp.h"

#include <cstdint>

namespace vm::gp {

// The card of bet `numero` of group k, shown with the running number `progressivo`. Throws
// std::out_of_range when the bet does not exist.
vm::sviluppo::SchedaScommessa scheda_scommessa_gp(const SviluppoGp& sviluppo, int k, std::uint32_t numero,
                                                  std::uint32_t progressivo);

} // namespace vm::gp
