#pragma once
// Prints a text centred between two column edges of the page.
#include "printing/printer.h"

namespace vm::print {

// On row y, centres `testo` (in the printer's current font and pen) on the column
// offset + sinistra + (destra - sinistra) / 2, then ends the line (x = 0, y one line down).
// A text that is exactly "0" prints as nothing (the betting window's rule) unless `zero` is
// true (the development summary prints its counts as they stand); the line still ends.
// Single-precision arithmetic.
void centraincolonna(Printer& printer, const QString& testo, float offset, float sinistra, float destra, float y,
                     bool zero = false);

// The clearance a text keeps from a column's rule, in columns.
inline constexpr float margine_regola = 0.25f;

// Prints `testo` on row y inside the column ruled at `regola_sx` and `regola_dx`, never across a
// rule: centred on `centro` when it fits there, moved towards the column's inside when it would
// touch a rule, and when the column is narrower than the text, printed a size smaller or, for a
// text that would shrink by more than a fifth, in the narrow face of the sans family (smaller
// still when needed), its baseline kept. The printer's font comes back unchanged and the line ends
// as if the text had been printed in it. "0" as centraincolonna.
void testo_in_colonna(Printer& printer, const QString& testo, float centro, float regola_sx, float regola_dx, float y,
                      bool zero = false);

} // namespace vm::print
