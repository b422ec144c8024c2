#include "printing/centraincolonna.h"
#include "printing/recording.h"
#include <gtest/gtest.h>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

struct Case {
    const char* testo;
    float size, offset, sinistra, destra, y;
    float expectedX;  // Courier: a character is size / 10 columns wide
};

class Centraincolonna : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(Centraincolonna, CentresBetweenTheEdgesAndEndsTheLine) {
    const Case c = GetParam();
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    printer.setFontBold(true);
    printer.setFontSize(c.size);
    printer.setCurrentX(50);

    centraincolonna(printer, c.testo, c.offset, c.sinistra, c.destra, c.y);

    const auto texts = rec->of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.testo);
    EXPECT_NEAR(texts[0].x1, c.expectedX, 0.01f);
    EXPECT_EQ(texts[0].y1, c.y);
    EXPECT_EQ(printer.currentX(), 0.0f);
    EXPECT_FLOAT_EQ(printer.currentY(), c.y + printer.textHeight("A"));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Centraincolonna,
    ::testing::Values(Case{"Pt", 12, 0, 20, 24, 5.5f, 22 - 1.2f},               // 2 chars of 1.2 columns
                      Case{"V", 10, 0, 28, 32, 7.75f, 30 - 0.5f},
                      Case{"Partite", 12, 3, 24, 40, 0.25f, 3 + 32 - 4.2f},      // offset shifts the column
                      Case{"Borussia Monchengladbach", 10, 0, 0, 20, 9, 10 - 12}, // wider than the cell: overflows
                      Case{"00", 10, 0, 0, 4, 1, 1}));                           // only "0" itself is blank

TEST(CentraincolonnaZero, AZeroPrintsNothingButStillEndsTheLine) {
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    centraincolonna(printer, "0", 0, 20, 24, 4);
    EXPECT_TRUE(rec->of(Kind::Text).empty());
    EXPECT_EQ(printer.currentX(), 0.0f);
    EXPECT_FLOAT_EQ(printer.currentY(), 4 + printer.textHeight("A"));
}

TEST(CentraincolonnaZero, AFailingPrinterIsSkippedQuietly) {
    auto rec = std::make_shared<Recording>();
    rec->failWith = PrintError::Refused;
    Printer printer(std::make_unique<RecordingBackend>(rec));
    centraincolonna(printer, "Casa", 0, 48, 60, 2);
    EXPECT_TRUE(rec->ops.empty());
    EXPECT_FLOAT_EQ(printer.currentY(), 2 + printer.textHeight("A"));
    EXPECT_EQ(printer.error(), PrintError::Refused);
}

// testo_in_colonna: Courier at 10 points is one column a character; the column 10..20 leaves
// 9.5 columns between its margins.
namespace {

struct CasoColonna {
    const char* testo;
    float centro;
    float x;           // expected left edge; below 0: centred on `centro`
    float dimensione;  // expected size; 0: a fitted size under a fifth off
    const char* faccia;
};

class TestoInColonna : public ::testing::TestWithParam<CasoColonna> {};

} // namespace

TEST_P(TestoInColonna, StaysBetweenTheRulesOnTheRowsBaseline) {
    const CasoColonna c = GetParam();
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    printer.setFontSize(10);
    printer.setFontBold(true);
    const FontSpec prima = printer.font();
    testo_in_colonna(printer, c.testo, c.centro, 10, 20, 4);

    const auto texts = rec->of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const RecordedOp& t = texts[0];
    EXPECT_EQ(t.text, c.testo);
    if (c.x >= 0) {
        EXPECT_NEAR(t.x1, c.x, 0.01f);
    } else {
        EXPECT_NEAR(t.x1 + textWidthCells(t.font, t.text) / 2, c.centro, 0.01f);
    }
    if (c.dimensione > 0) {
        EXPECT_FLOAT_EQ(t.font.size, c.dimensione);
    } else {
        EXPECT_LT(t.font.size, 8.0f);
        EXPECT_GT(textWidthCells(t.font, t.text), 8.5f);  // about the largest quarter point that fits
    }
    EXPECT_EQ(t.font.name, c.faccia);
    EXPECT_TRUE(t.font.bold);
    EXPECT_GE(t.x1, 10 + margine_regola);
    EXPECT_LE(t.x1 + textWidthCells(t.font, t.text), 20 - margine_regola + 0.001f);
    EXPECT_NEAR(t.y1 + ascentCells(t.font), 4 + ascentCells(prima), 0.001f);
    // The printer as it was, the line ended in its font.
    EXPECT_EQ(printer.font(), prima);
    EXPECT_EQ(printer.currentX(), 0.0f);
    EXPECT_FLOAT_EQ(printer.currentY(), 4 + printer.textHeight("A"));
}

INSTANTIATE_TEST_SUITE_P(
    Colonne, TestoInColonna,
    ::testing::Values(CasoColonna{"Roma", 15, 13, 10, "Courier New"},            // fits where centred
                      CasoColonna{"Roma", 11, 10.25f, 10, "Courier New"},        // would touch the left rule
                      CasoColonna{"Lazio-Romax", 15, 10.325f, 8.5f, "Courier New"},  // 11 columns: 8.5 points
                      CasoColonna{"Fc Internazionale Milano", 15, -1, 0, "Liberation Sans Narrow"}));
