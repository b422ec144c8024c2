/*
 * Pins down how Printer behaves for the code that lays out printouts: how text, lines and boxes
 * move the current position, when a page begins and which orientation it takes, how fonts are
 * measured in cells, and what happens when output fails. Most tests print into a Recording through
 * a RecordingBackend and then read the captured operations. Failures surface through endDoc() and
 * error(), while the drawing calls carry on quietly. The last test covers the backend a Printer
 * gets when none is passed.
 */
#include "printing/printer.h"
#include "printing/qtbackend.h"
#include "printing/recording.h"
#include <QFontInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

// The order of the members matters: printer's initializer uses rec, so rec has to be declared
// first. Test and backend share the recording.
struct RecordingPrinter : ::testing::Test {
    std::shared_ptr<Recording> rec = std::make_shared<Recording>();
    Printer printer{std::make_unique<RecordingBackend>(rec)};
};

} // namespace

TEST(PrinterFont, WindowsNamesMapToMetricCompatibleFamilies) {
    // QFontInfo tells the family really in use, not the one asked for, so these checks need the
    // Liberation and DejaVu fonts installed.
    EXPECT_EQ(QFontInfo(qtFont({.name = "Courier New"})).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(qtFont({.name = "Arial"})).family(), "Liberation Sans");
    EXPECT_EQ(installedFamily("DejaVu Sans"), "DejaVu Sans");
}

TEST(PrinterFont, CourierCellsFollowThePointSize) {
    // One Courier character at 10 points is one column (6 points wide); a line is 1.1328 em high.
    const FontSpec ten{.name = "Courier New", .size = 10, .bold = true};
    EXPECT_NEAR(textWidthCells(ten, "A"), 1.0f, 1e-3);
    EXPECT_NEAR(textWidthCells(ten, "Velmora Zentar 2012"), 19.0f, 0.01);
    // At 12 points a character is 1.2 columns wide, so five make 6. No font name is given: the
    // default has Courier's width.
    EXPECT_NEAR(textWidthCells({.size = 12}, "ABCDE"), 6.0f, 1e-3);
    // A row is 12 points high, hence the division by 12: 1.1328 * 10 / 12 = 0.944 rows.
    EXPECT_NEAR(textHeightCells(ten, "A"), 1.1328f * 10 / 12, 0.01);
    EXPECT_NEAR(textHeightCells({.size = 14}, "A"), 1.1328f * 14 / 12, 0.01);
    EXPECT_NEAR(textHeightCells(ten, "two\nlines"), 2 * textHeightCells(ten, "A"), 1e-4);
    EXPECT_EQ(textWidthCells(ten, ""), 0.0f);
}

TEST_F(RecordingPrinter, PrintPutsTheTopLeftAtThePositionThenMovesDownOneLine) {
    printer.setFontSize(12);
    printer.setCurrentX(5.5f);
    printer.setCurrentY(2.0f);
    // print() ends the line: x goes back to 0 and not to the starting 5.5, and y grows by one line
    // of the current font.
    printer.print("Classifica");
    EXPECT_EQ(printer.currentX(), 0.0f);
    EXPECT_FLOAT_EQ(printer.currentY(), 2.0f + printer.textHeight("A"));

    const auto texts = rec->of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x1, 5.5f);
    EXPECT_EQ(texts[0].y1, 2.0f);
    EXPECT_EQ(texts[0].font.size, 12.0f);
    EXPECT_EQ(texts[0].font.name, "Courier New");
}

TEST_F(RecordingPrinter, SameLinePrintMovesRightByTheTextWidth) {
    printer.setCurrentX(3.0f);
    printer.setCurrentY(4.0f);
    printer.printSameLine("Pt");
    printer.printSameLine("Gol");
    // In a fixed-pitch font the widths of "Pt" and "Gol" add up to that of "PtGol".
    EXPECT_FLOAT_EQ(printer.currentX(), 3.0f + printer.textWidth("PtGol"));
    EXPECT_EQ(printer.currentY(), 4.0f);
    const auto texts = rec->of(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[1].x1, 3.0f + printer.textWidth("Pt"));
}

TEST_F(RecordingPrinter, EmptyPrintMovesWithoutMarking) {
    printer.print("");
    // An empty text still moves down by a full line, so print("") serves as a blank line.
    EXPECT_FLOAT_EQ(printer.currentY(), printer.textHeight("A"));
    EXPECT_TRUE(rec->of(Kind::Text).empty());
    EXPECT_EQ(rec->pages(), 1);  // still output: the page has begun
}

TEST_F(RecordingPrinter, LinesAndBoxesLeaveThePositionAtTheirSecondCorner) {
    printer.setDrawWidth(4);
    printer.line(1, 2, 30.5f, 2);
    EXPECT_EQ(printer.currentX(), 30.5f);
    EXPECT_EQ(printer.currentY(), 2.0f);
    printer.setDrawWidth(5);
    // The second corner lies left of the first. The corners are recorded as given, not sorted, and
    // the position follows the second one, here x = 3.
    printer.box(10, 1, 3, 7.25f, Qt::red);
    EXPECT_EQ(printer.currentX(), 3.0f);
    EXPECT_EQ(printer.currentY(), 7.25f);

    const auto lines = rec->of(Kind::Line);
    const auto boxes = rec->of(Kind::Box);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(lines[0].penWidth, 4);
    EXPECT_EQ(boxes[0].penWidth, 5);
    EXPECT_EQ(boxes[0].colour, QColor(Qt::red));
    EXPECT_EQ(boxes[0].fill, FillStyle::Transparent);
    EXPECT_EQ((std::array{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}), (std::array{10.f, 1.f, 3.f, 7.25f}));
}

TEST_F(RecordingPrinter, PageBeginsOnTheFirstOutputAndOrientationAppliesFromTheNextPage) {
    printer.setOrientation(Orientation::Landscape);
    printer.setFontSize(14);
    EXPECT_TRUE(rec->ops.empty());  // settings alone begin nothing
    // With no page begun yet, the width already answers for the new setting.
    const float landscapeWidth = printer.scaleWidth();

    // Even a line without length is output: it begins the page and so fixes it as landscape.
    printer.line(0, 0, 0, 0);
    printer.setOrientation(Orientation::Portrait);
    EXPECT_EQ(printer.scaleWidth(), landscapeWidth);  // the page under way keeps its orientation
    printer.print("uno");
    printer.newPage();
    EXPECT_EQ(printer.currentX(), 0.0f);
    EXPECT_EQ(printer.currentY(), 0.0f);
    // newPage() has taken up the waiting portrait setting, so the width drops from 134.28 to 93.24
    // columns.
    EXPECT_LT(printer.scaleWidth(), landscapeWidth);
    printer.print("due");
    ASSERT_TRUE(printer.endDoc());

    const auto starts = rec->of(Kind::PageStart);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].orientation, Orientation::Landscape);
    EXPECT_EQ(starts[1].orientation, Orientation::Portrait);
    EXPECT_EQ(rec->findText("uno")->page, 1);
    EXPECT_EQ(rec->findText("due")->page, 2);
    // endDoc() closes the last page too, so ends and starts are equal in number.
    EXPECT_EQ(rec->of(Kind::PageEnd).size(), 2u);
    EXPECT_TRUE(rec->ended());
}

TEST_F(RecordingPrinter, PrintableAreaIsA4WithQuarterInchMargins) {
    // A4 is 8.27 x 11.69 inches; less a quarter inch on each side, 7.77 x 11.19 remain, at 12
    // columns and 6 rows to the inch.
    EXPECT_NEAR(printer.scaleWidth(), 7.77 * 12, 1e-3);
    EXPECT_NEAR(printer.scaleHeight(), 11.19 * 6, 1e-3);
    printer.setOrientation(Orientation::Landscape);
    EXPECT_NEAR(printer.scaleWidth(), 11.19 * 12, 1e-3);
}

TEST_F(RecordingPrinter, NewPageOnAnEmptyPageGivesABlankPageAndEndDocWithoutOutputSendsNothing) {
    // Ending a document that never began counts as success, and the same printer can still be used
    // afterwards.
    EXPECT_TRUE(printer.endDoc());
    EXPECT_TRUE(rec->ops.empty());
    // newPage() without earlier output counts the untouched page as the first, so "x" lands on
    // page 2.
    printer.newPage();
    printer.print("x");
    printer.endDoc();
    EXPECT_EQ(rec->pages(), 2);
    EXPECT_EQ(rec->findText("x")->page, 2);
}

TEST(PrinterFailure, AFailingPrinterSkipsEveryOutputAndReportsOnce) {
    auto rec = std::make_shared<Recording>();
    // The failure is set before the printer exists, yet no error shows until the first output is
    // tried.
    rec->failWith = PrintError::NoPrinter;
    Printer printer(std::make_unique<RecordingBackend>(rec));
    EXPECT_TRUE(printer.errorMessage().isEmpty());
    printer.print("a");
    printer.box(0, 0, 5, 5);
    EXPECT_EQ(printer.currentX(), 5.0f);  // the positions still move as the printout expects
    printer.newPage();
    // The drawing calls return nothing, so a caller learns of the failure here or from error().
    EXPECT_FALSE(printer.endDoc());
    EXPECT_TRUE(rec->ops.empty());
    EXPECT_EQ(printer.error(), PrintError::NoPrinter);
    EXPECT_EQ(printer.errorMessage(), "Nessuna stampante installata.");
}

TEST(PrinterFailure, DestroyingAPrinterEndsTheOpenDocument) {
    auto rec = std::make_shared<Recording>();
    {
        // endDoc() is left out on purpose: the destructor has to end the document. The recording
        // outlives the printer because rec shares it.
        Printer printer(std::make_unique<RecordingBackend>(rec));
        printer.print("a");
    }
    EXPECT_TRUE(rec->ended());
}

TEST(PrinterFailure, PdfThatCannotBeCreatedNamesTheFile) {
    QTemporaryDir dir;
    // The subfolder is never created, so the file cannot be opened.
    const QString path = dir.filePath("missing-folder/out.pdf");
    Printer printer(QtBackend::pdfFile(path));
    printer.print("a");
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(printer.error(), PrintError::CannotOpenFile);
    EXPECT_TRUE(printer.errorMessage().contains(path));
}

TEST(PrinterFailure, NoInstalledPrinterIsReported) {
    // The case can only be met on a machine without printers, so elsewhere the test is skipped.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    Printer printer(QtBackend::defaultPrinter());
    // Layout code measures before it prints, so the width must be usable even with no printer
    // behind it; A4 portrait would give 93.24.
    EXPECT_GT(printer.scaleWidth(), 80.0f);  // measurements still answer
    printer.print("a");
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(printer.error(), PrintError::NoPrinter);
}

TEST(PrinterDestination, RecordingScopeCapturesDefaultPrintersAndRestores) {
    {
        // The scope must be open before the Printer is built, since the printer is given no
        // backend and takes the one in force.
        RecordingScope scope;
        Printer printer;
        printer.print("via factory");
        printer.endDoc();
        EXPECT_NE(scope.recording().findText("via factory"), nullptr);
    }
    // Once the scope has closed, new backends no longer record. The temporary backend lives until
    // the end of this statement, long enough for the cast.
    EXPECT_EQ(dynamic_cast<RecordingBackend*>(newBackend().get()), nullptr);
}
