#pragma once
// Rounding of values that come from whole counts.
#include <cstdint>

namespace vm::matematica {

// numeratore / denominatore rounded to one decimal, half away from zero, worked on the integers:
// a share such as 325/4 = 81,25 is an exact half and goes up, where the same value formed in
// double lands on 81,2499... and goes down. Throws std::domain_error for a zero denominator and
// std::overflow_error when ten times the numerator does not fit.
double decimo_esatto(std::int64_t numeratore, std::int64_t denominatore);

} // namespace vm::matematica
