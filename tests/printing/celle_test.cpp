/*
 * Pins the scale between print cells and inches on both axes.
 */
#include "printing/celle.h"
#include <gtest/gtest.h>

TEST(Celle, TwelveColumnsAndSixRowsMakeAnInch) {
    EXPECT_DOUBLE_EQ(vm::print::cellsToInchesX(12), 1.0);
    EXPECT_DOUBLE_EQ(vm::print::cellsToInchesY(6), 1.0);
}
