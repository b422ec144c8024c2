#include "core/text/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>


using namespace vm::fmt;

TEST(Formats, PatternsGiveItalianNumbersRoundedHalfAwayFromZero)
{
    const struct { double x; const char* pattern; const char* text; } cases[] = {
        {1234.56, "###,##0.00", "1.234,56"},
        {1234567.891, "###,##0.00", "1.234.567,89"},
        {0, "###,##0.00", "0,00"},
        {0.005, "###,##0.00", "0,01"},
        {-0.005, "###,##0.00", "-0,01"},
        {2.675, "###,##0.00", "2,68"},       // decimal value, not its binary neighbour
        {1.005, "0.00", "1,01"},
        {-1234.5, "###,##0.00", "-1.234,50"},
        {-0.001, "###,##0.00", "0,00"},       // no "-0,00"
        {999.995, "###,##0.00", "1.000,00"},
        {24000, "###,##0.00", "24.000,00"},
        {123, "###,#0.00", "123,00"},
        {1234, "###,#0.00", "1.234,00"},
        {5.25, "##0.00", "5,25"},
        {1234.25, "##0.00", "1234,25"},
        {2.25, "###,##0.0", "2,3"},
        {-2.25, "###,##0.0", "-2,3"},
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1234567, "#,##0", "1.234.567"},
        {0.5, "#,##0", "1"},
        {3.14159, "0.00", "3,14"},
        {1.5, "0.##", "1,5"},
        {0.125, "Percent", "12,50%"},
        {1234.5, "Standard", "1.234,50"},
        {1e15, "###,##0.00", "1.000.000.000.000.000,00"},
        {0.0000123, "0.000000", "0,000012"},
        {12.5, "L. ###,##0", "L. 13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.x, c.pattern), c.text) << c.x << " " << c.pattern;
    EXPECT_EQ(money(1234.565), "1.234,57");
}

// The pattern-free form gives the pattern's text exactly: values of every size and sign, halves at
// the rounding digit, carries into a new integer digit, tiny values and the largest doubles.
TEST(Formats, GroupedDecimalsGiveThePatternsText)
{
    std::vector<double> valori = {0, -0.0, 0.05, -0.05, 0.04999, 0.15, 0.25, 2.675, 9.95, 99.95, 999.95, 999.995,
                                  999999.95, 1e15, 1e15 + 0.5, 123456789012345.6, 1e-7, -1e-7, 5e-324, 1.7976931348623157e308,
                                  -1.7976931348623157e308, 0.5, 1.5, -2.5, 100, 1000, 12345.678, 0.9999999999999999};
    std::mt19937_64 caso(20261219);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int esponente = -9; esponente <= 18; ++esponente)
        for (int i = 0; i < 40; ++i) valori.push_back(mantissa(caso) * std::pow(10.0, esponente));
    for (int centesimi = 0; centesimi <= 20000; centesimi += 7) valori.push_back(centesimi / 100.0 + 0.005);
    for (int decimali = 0; decimali <= 4; ++decimali) {
        const QString pattern = decimali ? "###,##0." + QString(decimali, '0') : QString("###,##0");
        for (double x : valori) EXPECT_EQ(groupedDecimals(x, decimali), format(x, pattern)) << x << " " << decimali;
    }
    EXPECT_EQ(groupedDecimals(1234.56, 1), "1.234,6");
    EXPECT_EQ(groupedDecimals(-999.96, 1), "-1.000,0");
    EXPECT_EQ(groupedDecimals(std::nan(""), 1), format(std::nan(""), "###,##0.0"));
}

TEST(Formats, SingleAndDoubleTextsUseSevenAndFifteenDigits)
{
    const struct { float x; const char* text; } singles[] = {
        {6.6f, "6,6"},
        {2.1f, "2,1"},
        {1.0f, "1"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-3.75f, "-3,75"},
        {1.1f * 1.1f * 1.1f, "1,331"},
        {1.7f * 2.3f, "3,91"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {67108864.0f, "6,710886E+07"},
        {12345678.0f, "1,234568E+07"},
        {0.0001f, "0,0001"},
        {0.00001f, "1E-05"},
        {0.000123f, "0,000123"}, {0.0000123f, "1,23E-05"},
        {1.0f / 3.0f, "0,3333333"},
        {100.5f, "100,5"},
    };
    for (const auto& c : singles)
        EXPECT_EQ(singleText(c.x), c.text) << c.x;

    const struct { double x; const char* text; } doubles[] = {
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {6.6, "6,6"},
        {double(6.6f), "6,59999990463257"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-2.5, "-2,5"},
        {0.00001, "1E-05"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(doubleText(c.x), c.text) << c.x;
}

TEST(Formats, RoundIsHalfToEven)
{
    const struct { double x; int digits; double r; } cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4}, {2.4, 0, 2}, {2.6, 0, 3},
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.2345, 3, 1.234}, {-7.77, 1, -7.8}, {0, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.x, c.digits), c.r) << c.x << " " << c.digits;
}

TEST(Formats, ValReadsTheLeadingNumber)
{
    const struct { const char* text; double v; } cases[] = {
        {"12", 12}, {"  2.5abc", 2.5}, {"-3.25", -3.25}, {"+4", 4}, {".5", 0.5}, {"1 000", 1000},
        {"abc", 0}, {"", 0}, {"3,5", 3}, {"1.2.3", 1.2}, {"1e3", 1000}, {"2E", 2}, {"-", 0},
        {"7-3", 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(val(c.text), c.v) << c.text;
}

TEST(Formats, ItalianNumbersParseOrReportJunk)
{
    const struct { const char* text; bool ok; double v; } cases[] = {
        {"1.234,56", true, 1234.56}, {"3,5", true, 3.5}, {"-2,25", true, -2.25}, {"24.000,00", true, 24000},
        {"1.234.567", true, 1234567}, {"  12  ", true, 12}, {",5", true, 0.5}, {"7,", true, 7},
        {"abc", false, 0}, {"", false, 0}, {"1,2,3", false, 0}, {"12.34", false, 0}, {"3.5", false, 0},
        {"1,5x", false, 0}, {"-", false, 0}, {",", false, 0}, {"1 000", false, 0},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(parseItalian(c.text, &ok), c.v) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    EXPECT_EQ(oddsTyped("1.85"), "1,85");
}

TEST(Formats, DatesShowAndParseDayFirst)
{
    EXPECT_EQ(date(QDate(2012, 3, 4)), "04/03/2012");
    EXPECT_EQ(shortYearDate(QDate(2012, 3, 4)), "04/03/12");
    EXPECT_EQ(date(QDate()), "");
    EXPECT_EQ(isoDate(QDate(2012, 3, 4)), "2012-03-04");
    EXPECT_EQ(fromIso("2012-03-04"), QDate(2012, 3, 4));

    const struct { const char* text; QDate d; } cases[] = {
        {"04/03/2012", QDate(2012, 3, 4)}, {"4/3/2012", QDate(2012, 3, 4)}, {" 29/02/2012 ", QDate(2012, 2, 29)},
        {"04/03/12", QDate(2012, 3, 4)}, {"01/01/29", QDate(2029, 1, 1)}, {"01/01/30", QDate(1930, 1, 1)},
        {"31/12/99", QDate(1999, 12, 31)}, {"4-3-2012", QDate(2012, 3, 4)},
        {"29/02/2011", QDate()}, {"31/04/2012", QDate()}, {"00/01/2012", QDate()}, {"13/13/2012", QDate()},
        {"abc", QDate()}, {"", QDate()}, {"04/03", QDate()}, {"04/03/2012x", QDate()}, {"4/3-2012", QDate()},
        {"04/03/012", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDate(c.text), c.d) << c.text;
    EXPECT_EQ(bgrToRgb(0x000000FF), 0xFF0000u);
}

// Twips to pixels rounds down on both sides of zero, so that positions 15 twips apart are always
// one pixel apart; pixels to twips is exact.
TEST(Formats, TwipsRoundDownToPixelsOnBothSidesOfZero) {
    const std::pair<int, int> casi[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 2}, {-1, -1}, {-15, -1}, {-16, -2}, {-30, -2}};
    for (const auto& [t, p] : casi) EXPECT_EQ(vm::fmt::twips(t), p) << t;
    for (int p : {-3, 0, 7}) EXPECT_EQ(vm::fmt::twips(vm::fmt::twips_di(p)), p);
}
