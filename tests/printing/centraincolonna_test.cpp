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
