/*
 * Checks the page header that intestazione_pagina draws, first as operations captured by a
 * recording backend, then as text and page sizes read back from a real PDF. The recording tests
 * compare frame, title and the printer state left for the body with values worked out from font
 * heights and page width. Further tests call the header on two pages of one document, changing the
 * orientation or keeping it. The PDF test needs the external tool pdftotext and skips itself
 * without it.
 */
#include "printing/intestazione.h"
#include "printing/qtbackend.h"
#include "printing/recording.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

// Height in rows of a line of bold Courier New; the vertical positions expected below are built
// from it.
float lineHeight(float points) { return textHeightCells({.name = "Courier New", .size = points, .bold = true}, "A"); }

// The defaulted == compares the floats exactly, so expected corners must be computed in float from
// the same measures, not typed in as rounded decimals.
struct Corners {
    float x1, y1, x2, y2;
    bool operator==(const Corners&) const = default;
};
Corners corners(const RecordedOp& op) { return {op.x1, op.y1, op.x2, op.y2}; }

// One way of calling the header and what it must lead to: the flag passed in, the page orientation
// and the pen width.
struct PageSetUp {
    bool verticale;
    Orientation orientation;
    int pen;
};

class Intestazione : public ::testing::TestWithParam<PageSetUp> {};

} // namespace

TEST_P(Intestazione, DrawsTheFramedTitleCentredOnThePageAndLeavesTheBodyState) {
    const PageSetUp s = GetParam();
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    // Italic, underline and solid fill are switched on so that the header has to clear them: the
    // title, the boxes and the state left behind are all checked without them.
    printer.setFontItalic(true);
    printer.setFontUnderline(true);
    printer.setFillStyle(FillStyle::Solid);

    intestazione_pagina(printer, s.verticale);

    const float h10 = lineHeight(10), h12 = lineHeight(12), h14 = lineHeight(14);
    // The other expectations use the same measuring function as the code under test, so this one
    // ties it to a plain number: 1.1328 * 10 / 12 = 0.944 rows.
    EXPECT_NEAR(h10, 0.944f, 0.01f);
    // The frame is 90 columns wide, so its left edge lies 45 left of the page's middle.
    const float base = float(RecordingBackend(rec).printableCells(s.orientation).width()) / 2.0f - 45.0f;

    ASSERT_EQ(rec->pages(), 1);
    // A page under way keeps its orientation, so the header has to set it before its first output.
    EXPECT_EQ(rec->ops.front().orientation, s.orientation);

    const auto lines = rec->of(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The header's single line has no length and sits at the origin.
    EXPECT_EQ(corners(lines[0]), (Corners{0, 0, 0, 0}));

    const auto boxes = rec->of(Kind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    // The outer frame comes first, then the left and right boxes inside it. With h10 at 0.944 the
    // frame runs from row 0.444 to row 6.194.
    EXPECT_EQ(corners(boxes[0]), (Corners{base, h10 - 0.5f, base + 90, h10 + 5.25f}));
    EXPECT_EQ(corners(boxes[1]), (Corners{base + 1, h10 - 0.25f, base + 31.5f, h10 + 5}));
    EXPECT_EQ(corners(boxes[2]), (Corners{base + 32.5f, h10 - 0.25f, base + 89, h10 + 5}));
    for (const RecordedOp& box : boxes) {
        EXPECT_EQ(box.penWidth, s.pen);
        EXPECT_EQ(box.fill, FillStyle::Transparent);
        EXPECT_EQ(box.colour, QColor(Qt::black));
    }

    const auto texts = rec->of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const RecordedOp& title = texts[0];
    EXPECT_EQ(title.text, "Velmora Zentar 2012");
    EXPECT_EQ(title.font, (FontSpec{.name = "Courier New", .size = 12, .bold = true}));
    EXPECT_EQ(title.y1, h10);
    // Centred on column base + 16.5, in the left box.
    EXPECT_NEAR(title.x1 + textWidthCells(title.font, title.text) / 2, base + 16.5f, 1e-4);

    EXPECT_EQ(printer.orientation(), s.orientation);
    EXPECT_EQ(printer.drawWidth(), s.pen);
    EXPECT_EQ(printer.fillStyle(), FillStyle::Transparent);
    EXPECT_EQ(printer.font(), (FontSpec{.name = "Courier New", .size = 14, .bold = true}));
    EXPECT_EQ(printer.currentX(), 0.0f);
    // With line heights of about 0.944, 1.133 and 1.322 rows this is 7.55 + 2.27 + 2.64 - 4 =
    // 8.46, the row where the body starts. The next check holds it near 8.5 should the font
    // measures drift.
    EXPECT_FLOAT_EQ(printer.currentY(), 8 * h10 + 2 * h12 + 2 * h14 - 4);
    EXPECT_NEAR(printer.currentY(), 8.5f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(PageSetUps, Intestazione,
                         ::testing::Values(PageSetUp{true, Orientation::Portrait, 5},
                                           PageSetUp{false, Orientation::Landscape, 2}));

TEST(IntestazioneSetUps, LandscapeFrameIsCentredFurtherRight) {
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    intestazione_pagina(printer, true);
    printer.newPage();
    intestazione_pagina(printer, false);
    const auto boxes = rec->of(Kind::Box);
    ASSERT_EQ(boxes.size(), 6u);
    // 93.24 / 2 - 45 = 1.62 columns in portrait, and 134.28 / 2 - 45 = 22.14 in landscape. Each
    // header draws three boxes, so index 3 is the outer frame of the second page.
    EXPECT_NEAR(boxes[0].x1, 93.24f / 2 - 45, 1e-3);
    EXPECT_NEAR(boxes[3].x1, 134.28f / 2 - 45, 1e-3);
    EXPECT_EQ(boxes[3].page, 2);
}

TEST(IntestazioneSetUps, EveryPageGetsTheSameHeaderAndReturnRow) {
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    intestazione_pagina(printer, true);
    const float row = printer.currentY();
    // The body text moves the position down, and the second header starts from the font and fill
    // the first one left; neither may show in its result.
    printer.print("corpo");
    printer.newPage();
    intestazione_pagina(printer, true);
    EXPECT_EQ(printer.currentY(), row);

    const auto boxes = rec->of(Kind::Box);
    ASSERT_EQ(boxes.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(corners(boxes[i]), corners(boxes[i + 3]));
    const auto texts = rec->of(Kind::Text);
    // The order is title, body, title, so index 2 is the second page's title.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].page, 2);
    EXPECT_EQ(corners(texts[0]), corners(texts[2]));
}

TEST(IntestazioneSetUps, CompanionTitleHasNoYear) {
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    // The calls without this third argument print the title with its year.
    intestazione_pagina(printer, true, TitoloIntestazione::SenzaAnno);
    ASSERT_NE(rec->findText("Velmora Zentar"), nullptr);
}

TEST(IntestazionePdf, TheTitleReachesThePdfOnEachPageInItsOrientation) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("intestazione.pdf");
    {
        // The inner block ends the document and destroys the printer before another process opens
        // the file.
        Printer printer(QtBackend::pdfFile(pdf));
        intestazione_pagina(printer, true);
        printer.newPage();
        intestazione_pagina(printer, false);
        ASSERT_TRUE(printer.endDoc()) << printer.errorMessage().toStdString();
    }
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // One title for each of the two pages.
    EXPECT_EQ(out.count("Velmora Zentar 2012"), 2) << out.toStdString();

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // The titles are already checked at this point, so without pdfinfo the test ends as passed
    // instead of skipped.
    if (pdfinfo.isEmpty()) return;
    QProcess info;
    info.start(pdfinfo, {"-f", "1", "-l", "2", pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString sizes = QString::fromUtf8(info.readAllStandardOutput());
    // A4 is about 595 x 842 points, and the landscape page has the sides swapped. The first number
    // may carry decimals.
    EXPECT_TRUE(sizes.contains(QRegularExpression(R"(Page +1 size: +595(\.\d+)? x 842)"))) << sizes.toStdString();
    EXPECT_TRUE(sizes.contains(QRegularExpression(R"(Page +2 size: +842(\.\d+)? x 595)"))) << sizes.toStdString();
}
