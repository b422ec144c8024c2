#pragma once
// The ten picks of the statistical pyramid from the records of the system table: picks 1-3 the
// three best home wins, 4 the best away win, then, each leaving out the matches already picked
// (same home and away names), 5 the best "GG", 6 the best "Over", 7 and 8 the two best
// "Under", 9 the next best "GG" and 10 the best "NG". Each list is ordered by its percentage
// alone, highest first, no value last, equal values in match order.
#include "core/analysis/piramide_scelte.h"
#include "core/analysis/tabella_probabilita.h"

#include <QStringList>
#include <optional>

namespace vm::analisi {

// What the pyramid says before it starts on n matches.
enum class AvvisoPiramide {
    troppo_poche,     // below 18: refused
    consiglia_cento,  // 18..99: asks whether to go on
    nessuno,          // 100 or more
};
AvvisoPiramide avviso_piramide(qsizetype partite);

// The picks from `righe` (any order); the series of a pick is the first 13 characters of
// serie_partita at its order number. None when picks 5, 6, 7, 9 or 10 meet 19 duplicates in a
// row, or pick 8 runs out of its list (the same pair of names standing in several rows).
std::optional<SceltePiramide> scelte_piramide(const QList<RigaSistema>& righe, const QStringList& serie_partita);

} // namespace vm::analisi
