#pragma once
// Counting procedures shared by the development and betting windows.
#include <cstdint>

namespace vm::matematica {

// n! in double precision; 1 for 0, 0 for a negative n; infinity past 170 (never a wrapped value).
double fattoriale(int n);

// Number of combinations of k out of n, computed exactly. Throws std::domain_error when the
// count is undefined (k > n, or a negative n or k) and std::overflow_error when it does not
// fit the result type.
std::int32_t combinazioni(int n, int k);
std::int64_t combinazioni64(int n, int k);

} // namespace vm::matematica
