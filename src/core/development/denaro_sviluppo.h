#pragma once
// The money rules as the development applies them, gathered here so that every figure of the
// development (per-group extremes, win ranges, totals to pay, yields) goes through one place.
#include <cmath>

namespace vm::sviluppo::denaro {

// The odds product of a bet as money reads it: the single-precision product rounded to two
// decimals, an exact half to the even neighbour. A float times 100 is exact in a double, so the
// half test below sees the product's true binary value.
inline double quota_arrotondata(float prodotto) {
    return std::nearbyint(static_cast<double>(prodotto) * 100.0) / 100.0;
}

// What one bet of net stake s costs under a stake tax of t percent; the tax never earns.
inline double costo(double s, double tassa) { return s * (1.0 + tassa / 100.0); }

// What one bet of net stake s and odds product q wins under a bonus of b percent.
inline double vincita(double s, double q, double bonus) { return s * q * (1.0 + bonus / 100.0); }

// The yield of a win w on a total to pay P, in percent.
inline double resa(double w, double totale) { return (w - totale) * 100.0 / totale; }

// The stake text written into a freshly developed bet: the unit stake with its tax, in single
// precision.
inline float importo_tassato(double unitario, double tassa) {
    return static_cast<float>(unitario * tassa / 100.0 + unitario);
}

} // namespace vm::sviluppo::denaro
