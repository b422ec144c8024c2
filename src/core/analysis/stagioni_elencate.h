#pragma once
// The seasons whose matches a search lists (the first of the chooser's range) for the ticked
// championships, each once, in the chooser's order: their latest season ("2025/2026", "2026"),
// or for the previous one each year one less ("2024/2025", "2025").
#include "core/analysis/scelta.h"

#include <QStringList>

namespace vm::analisi {

QStringList stagioni_elencate(const SceltaAnalisi& scelta);

} // namespace vm::analisi
