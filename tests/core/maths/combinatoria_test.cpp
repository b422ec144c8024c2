/*
 * Checks factorials in double and binomial coefficients in 32 and 64 bits, both on known values
 * and at the edges, where results become infinite or exceptions are thrown.
 */
#include "core/maths/combinatoria.h"

#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>

using namespace vm;
using namespace vm::matematica;

TEST(Procedure, Fattoriale) {
    EXPECT_EQ(vm::matematica::fattoriale(0), 1.0);
    EXPECT_EQ(vm::matematica::fattoriale(1), 1.0);
    EXPECT_EQ(vm::matematica::fattoriale(5), 120.0);
    EXPECT_EQ(vm::matematica::fattoriale(20), 2432902008176640000.0);
    // A negative argument gives 0 rather than an exception, unlike the binomials below.
    EXPECT_EQ(vm::matematica::fattoriale(-3), 0.0);
    // 170! is the last factorial a double can hold; 171! becomes infinity.
    EXPECT_TRUE(std::isfinite(vm::matematica::fattoriale(170)));
    EXPECT_TRUE(std::isinf(vm::matematica::fattoriale(171)));
    EXPECT_TRUE(std::isinf(vm::matematica::fattoriale(32767)));  // no deep recursion, no wrap
}

TEST(Procedure, Combinazioni) {
    struct Caso { int n, k; std::int64_t atteso; };
    const Caso casi[] = {{13, 13, 1}, {5, 2, 10}, {20, 10, 184756}, {20, 0, 1}, {0, 0, 1},
                         {13, 2, 78}, {34, 17, 2333606220LL}};
    for (const auto& c : casi) {
        EXPECT_EQ(vm::matematica::combinazioni64(c.n, c.k), c.atteso) << c.n << " " << c.k;
        // C(34, 17) does not fit in 32 bits, so the narrow version is skipped here and expected to
        // throw further down.
        if (c.atteso <= INT32_MAX) {
            EXPECT_EQ(vm::matematica::combinazioni(c.n, c.k), c.atteso) << c.n << " " << c.k;
        }
    }
    // The development windows' counts agree with the factorial formula.
    for (int n = 2; n <= 20; ++n)
        for (int k = 2; k <= std::min(13, n); ++k)
            EXPECT_EQ(vm::matematica::combinazioni(n, k), std::lround(vm::matematica::fattoriale(n) / (vm::matematica::fattoriale(k) * vm::matematica::fattoriale(n - k))));

    // Choosing more than there are, or a negative n or k, is a domain error, not 0.
    EXPECT_THROW(vm::matematica::combinazioni(3, 5), std::domain_error);
    EXPECT_THROW(vm::matematica::combinazioni(-1, 0), std::domain_error);
    EXPECT_THROW(vm::matematica::combinazioni(5, -1), std::domain_error);
    EXPECT_THROW(vm::matematica::combinazioni(34, 17), std::overflow_error);  // 2,333,606,220 > 2^31 - 1
    // C(66, 33) still fits below 2^63 - 1, about 9,22 x 10^18; C(68, 34) does not.
    EXPECT_EQ(vm::matematica::combinazioni64(66, 33), 7219428434016265740LL);
    EXPECT_THROW(vm::matematica::combinazioni64(68, 34), std::overflow_error);
}
