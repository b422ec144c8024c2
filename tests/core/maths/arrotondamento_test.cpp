#include "core/maths/arrotondamento.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <stdexcept>

using vm::matematica::decimo_esatto;

TEST(DecimoEsatto, MetaLontanoDaZeroSuiConteggi) {
    struct Caso {
        std::int64_t numeratore, denominatore;
        double atteso;
    };
    const Caso casi[] = {
        {325, 4, 81.3},            // 81,25: an exact half goes up (the double path gives 81,2)
        {75, 4, 18.8},             // 18,75
        {-325, 4, -81.3},          // away from zero on the negative side too
        {325, -4, -81.3},
        {8125, 1000, 8.1},         // 8,125: below the half of the first decimal
        {81249, 1000, 81.2},       // just under a half
        {81251, 1000, 81.3},       // just over a half
        {200, 3, 66.7},            // 66,666...
        {100, 3, 33.3},
        {0, 7, 0.0},
        {100, 1, 100.0},
        {1000, 10, 100.0},
        {1, 20, 0.1},              // 0,05
        {1, 21, 0.0},              // 0,0476...
        {2'000'000'000'001, 20'000'000'000, 100.0},  // large counts: 100,00000000005
        {1'999'999'999'999, 20'000'000'000, 100.0},  // 99,99999999995 rounds to 100,0
        {1'998'999'999'999, 20'000'000'000, 99.9},   // 99,94999999995: just under a half
    };
    for (const auto& c : casi)
        EXPECT_EQ(decimo_esatto(c.numeratore, c.denominatore), c.atteso) << c.numeratore << "/" << c.denominatore;
}

TEST(DecimoEsatto, DivisoreNulloOValoreTroppoGrande) {
    EXPECT_THROW(decimo_esatto(1, 0), std::domain_error);
    EXPECT_THROW(decimo_esatto(std::numeric_limits<std::int64_t>::max(), 3), std::overflow_error);
    EXPECT_THROW(decimo_esatto(1, std::numeric_limits<std::int64_t>::min()), std::overflow_error);
}
