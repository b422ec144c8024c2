/*
 * Draws cell-based operations on a QPrinter through one QPainter that stays active from the first
 * page to the end of the document. Coordinates pass through toDevice(), from cells to inches to
 * printer dots. beginPage() must succeed before anything is drawn, because it starts the painter;
 * endDocument() ends it, and a later beginPage() then starts a new document.
 */
#include "printing/qtbackend.h"
#include "printing/celle.h"
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinterInfo>
#include <algorithm>

namespace vm::print {

namespace {
QPageLayout::Orientation qtOrientation(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}
} // namespace

std::unique_ptr<QtBackend> QtBackend::defaultPrinter() {
    std::unique_ptr<QtBackend> backend(new QtBackend);
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The system may have printers but no default one; the first in the list then serves.
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        info = QPrinterInfo::availablePrinters().constFirst();
    if (info.isNull()) {
        // Nothing to print on: keep a page model so that measurements still answer.
        backend->available_ = false;
        backend->printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        backend->printer_->setOutputFormat(QPrinter::PdfFormat);
        backend->printer_->setPageSize(QPageSize(QPageSize::A4));
        return backend;
    }
    backend->printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Without full-page mode the painter's origin is the corner of the printable area, which is
    // where cell (0, 0) belongs.
    backend->printer_->setFullPage(false);
    return backend;
}

std::unique_ptr<QtBackend> QtBackend::pdfFile(const QString& fileName) {
    std::unique_ptr<QtBackend> backend(new QtBackend);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setResolution(600);
    printer->setFullPage(false);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    backend->printer_ = std::move(printer);
    return backend;
}

QtBackend::~QtBackend() {
    // Reached with an active painter when a document was begun but not ended, for example after a
    // later page was refused.
    if (painter_.isActive()) painter_.end();
}

QSizeF QtBackend::printableCells(Orientation orientation) const {
    // The orientation is changed on a copy of the layout, so measuring for the next page does not
    // disturb the page under way.
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(qtOrientation(orientation));
    const QRectF area = layout.paintRect(QPageLayout::Inch);
    // Inches become cells at 12 columns and 6 rows to the inch: a width of 7.77 inches gives 93.24
    // columns.
    return {area.width() * kTwipsPerInch / kCellWidthTwips, area.height() * kTwipsPerInch / kCellHeightTwips};
}

QString QtBackend::destinationName() const {
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : printer_->printerName();
}

PrintError QtBackend::beginPage(Orientation orientation) {
    if (!available_) return PrintError::NoPrinter;
    // Must come before begin() or newPage(): QPrinter applies a new orientation to the page
    // started next, not to the current one.
    printer_->setPageOrientation(qtOrientation(orientation));
    if (!started_) {
        // QPainter::begin() opens the first page by itself; calling newPage() as well would leave
        // a blank sheet in front.
        if (!painter_.begin(printer_.get()))
            return printer_->outputFormat() == QPrinter::PdfFormat ? PrintError::CannotOpenFile : PrintError::Refused;
        started_ = true;
        return PrintError::None;
    }
    return printer_->newPage() ? PrintError::None : PrintError::Refused;
}

PrintError QtBackend::endDocument() {
    // Reset ahead of both returns, so the next beginPage() starts the painter again whatever the
    // outcome here.
    started_ = false;
    if (!painter_.isActive()) return PrintError::Refused;
    return painter_.end() ? PrintError::None : PrintError::Refused;
}

QPointF QtBackend::toDevice(float x, float y) const {
    const double dpi = printer_->resolution();
    return {cellsToInchesX(x) * dpi, cellsToInchesY(y) * dpi};
}

void QtBackend::setPen(int penWidth, const QColor& colour) {
    // Pen widths count dots at 600 dpi: width 4 is 4 dots there and 8 dots at 1200 dpi, the same
    // thickness on paper.
    const double width = penWidth * printer_->resolution() / 600.0;
    painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void QtBackend::text(float x, float y, const QString& text, const FontSpec& font) {
    painter_.setFont(qtFont(font));
    // line() and box() leave their colour and width on the painter, so text sets its own pen.
    painter_.setPen(QPen(Qt::black));
    // drawText() places the baseline, while y is the top of the text; the font's ascent makes up
    // the difference.
    painter_.drawText(toDevice(x, y + ascentCells(font)), text);
}

void QtBackend::line(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour) {
    // A line of no length marks nothing (it serves to begin the page); a round cap would leave a dot.
    if (x1 == x2 && y1 == y2) return;
    setPen(penWidth, colour);
    painter_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void QtBackend::box(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour, FillStyle fill) {
    setPen(penWidth, colour);
    painter_.setBrush(fill == FillStyle::Solid ? QBrush(colour) : QBrush(Qt::NoBrush));
    // Normalized because the two corners may come in any order, and a negative width or height is
    // not a proper rectangle.
    painter_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

void QtBackend::picture(float x1, float y1, float x2, float y2, const QPicture& picture) {
    const QRect sorgente = picture.boundingRect();
    // An empty drawing would make the scale below divide by zero.
    if (sorgente.isEmpty()) return;
    const QRectF box = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    // One scale for both directions: the drawing keeps its proportions. Playing a picture already
    // scales it from its own resolution to the printer's, which the scale given here takes out.
    const double scala = std::min(box.width() / sorgente.width(), box.height() / sorgente.height());
    // For a 100 x 100 drawing in a 600 x 300 box, scala is min(6, 3) = 3. With the picture at 96
    // dpi and the printer at 600, dpi_x is 6.25: the painter gets 3 / 6.25 = 0.48, and playback
    // multiplies by 6.25, back to 3.
    const double dpi_x = double(printer_->logicalDpiX()) / picture.logicalDpiX();
    const double dpi_y = double(printer_->logicalDpiY()) / picture.logicalDpiY();
    // Keeps the scaling to this drawing; later calls pass device coordinates that must not be
    // transformed.
    painter_.save();
    painter_.translate(box.topLeft());
    painter_.scale(scala / dpi_x, scala / dpi_y);
    painter_.translate(-sorgente.topLeft());
    painter_.drawPicture(0, 0, picture);
    painter_.restore();
}

} // namespace vm::print
