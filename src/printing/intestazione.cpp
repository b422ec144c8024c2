/*
 * Sets up the page, draws the framed title and leaves font and position ready for the body. The
 * order matters: orientation is set before the first mark, and each line height is measured while
 * its own font size is current.
 */
#include "printing/intestazione.h"
#include "core/translation/traduci.h"

namespace vm::print {

namespace {
constexpr float kFrameWidth = 90.0f;
} // namespace

void intestazione_pagina(Printer& printer, bool verticale, TitoloIntestazione titolo) {
    QString title = vm::lingua::traduci("Velmora Zentar");
    // Added after translation, so the lookup key is the title without the year.
    if (titolo == TitoloIntestazione::ConAnno) title += QStringLiteral(" 2012");

    printer.setOrientation(verticale ? Orientation::Portrait : Orientation::Landscape);
    printer.setDrawWidth(verticale ? 5 : 2);
    printer.setFillStyle(FillStyle::Transparent);
    printer.setFontUnderline(false);
    printer.setFontItalic(false);
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(10);
    printer.setFontBold(true);

    // Begins the page, if it is not yet under way, in the orientation just chosen.
    printer.line(0, 0, 0, 0, Qt::black);

    const float h10 = printer.textHeight(QStringLiteral("A"));
    // Left edge of the centred frame: a printable width of 96 columns gives 48 - 45 = 3.
    const float base = printer.scaleWidth() / 2.0f - kFrameWidth / 2.0f;
    printer.box(base, h10 - 0.5f, base + kFrameWidth, h10 + 5.25f, Qt::black);
    printer.box(base + 1.0f, h10 - 0.25f, base + 31.5f, h10 + 5.0f, Qt::black);
    printer.box(base + 32.5f, h10 - 0.25f, base + 89.0f, h10 + 5.0f, Qt::black);

    printer.setCurrentY(h10);
    printer.setFontSize(12);
    const float h12 = printer.textHeight(QStringLiteral("A"));
    printer.setCurrentX(base + 16.0f - printer.textWidth(title) / 2.0f + 0.5f);
    printer.print(title);

    printer.setFontSize(14);
    const float h14 = printer.textHeight(QStringLiteral("A"));
    printer.setCurrentX(0.0f);
    // h10 and h12 were kept from the earlier sizes, since textHeight now answers for 14 points.
    printer.setCurrentY(8.0f * h10 + 2.0f * h12 + 2.0f * h14 - 4.0f);
}

} // namespace vm::print
