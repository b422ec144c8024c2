#pragma once
// The printed page's unit: character cells of 120 x 240 twips (1/12 inch wide, 1/6 inch high).
namespace vm::print {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kCellWidthTwips = 120.0;
constexpr double kCellHeightTwips = 240.0;
constexpr double cellsToInchesX(double x) { return x * kCellWidthTwips / kTwipsPerInch; }
constexpr double cellsToInchesY(double y) { return y * kCellHeightTwips / kTwipsPerInch; }
} // namespace vm::print
