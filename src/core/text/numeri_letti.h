#pragma once
// Numbers read from files, bounded before they are converted. A value of a damaged file may be
// anything a double holds (1E+300, inf, nan): converting such a value to int, or to float beyond
// a Single's range, is undefined, so the bounds are checked on the double first.
#include "core/text/seqtext.h"

#include <optional>

namespace vm::fmt {

// `x` truncated toward zero when it is finite and lies within [minimo, massimo]; nullopt
// otherwise. A caller that rounds does so before (intero_entro(std::nearbyint(x), ...)).
std::optional<int> intero_entro(double x, int minimo, int massimo);

// The next number of `r` as a Single, as seq::Writer::single writes it; seq::DamagedFile when it
// is not finite or lies beyond a Single's range.
float leggi_single(seq::Reader& r);

} // namespace vm::fmt
