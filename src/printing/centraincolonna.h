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

} // namespace vm::print
