#pragma once
// The stabilisation of a development's bets in force: their products collected in bet order,
// the one stabilisation engine run over them, and on success the stakes written into the bets
// with the unit stake moved to the entry the run ended on. Every development window calls this.
#include "core/development/insiemi.h"
#include "core/development/stabilizzazione.h"
#include "core/development/sviluppo.h"

#include <QStringList>

namespace vm::sviluppo {

// `puntate`: the unit-stake list; `indice`: the entry now chosen; `indice_iniziale`: the entry
// before the first attempt (-1: `indice`). Tax and bonus are the development's. A failure
// changes nothing.
Stabilizzazione stabilizza_sviluppo(Sviluppo& sviluppo, const InVigore& insieme, const QStringList& puntate, int indice,
                                    int indice_iniziale, ModoStabilizzazione modo, const PassoStabilizzazione& passo = {});

} // namespace vm::sviluppo
