#pragma once
// What a printer back end does: pages, texts, lines and boxes, all in character cells measured from
// the top-left corner of the printable area (see celle.h). The Printer front end keeps the settings
// and the current position and decides when pages begin; a back end only puts marks on paper.
#include "printing/font.h"
#include <QColor>
#include <QPicture>
#include <QSizeF>
#include <QString>

namespace vm::print {

enum class Orientation { Portrait = 1, Landscape = 2 };

// Transparent: a box is an outline only. Solid: a box is filled with its colour.
enum class FillStyle { Solid = 0, Transparent = 1 };

enum class PrintError {
    None,
    NoPrinter,       // no printer is installed
    CannotOpenFile,  // the output file cannot be created
    Refused,         // the printer (or its driver) did not accept the document
};

class Backend {
public:
    virtual ~Backend() = default;

    // Size of the printable area of a page with this orientation, in columns and rows.
    virtual QSizeF printableCells(Orientation orientation) const = 0;
    // Where the output goes, for messages: a file name or a printer name.
    virtual QString destinationName() const { return {}; }
    // False when there is nothing to print on (no printer is installed): every page would fail
    // with NoPrinter.
    virtual bool available() const { return true; }

    // Begins a page (the first one also begins the document).
    virtual PrintError beginPage(Orientation orientation) = 0;
    virtual void endPage() = 0;
    // Ends the document and sends it; called only when at least one page was begun.
    virtual PrintError endDocument() = 0;

    // The text's top-left corner at (x, y).
    virtual void text(float x, float y, const QString& text, const FontSpec& font) = 0;
    // penWidth in device pixels at a nominal 600 dpi.
    virtual void line(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour) = 0;
    virtual void box(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour,
                     FillStyle fill) = 0;
    // A drawing recorded as painter commands (a window laid out for paper: its texts stay text),
    // scaled to fit the box (x1, y1)-(x2, y2) with its proportions kept, at the box's top-left
    // corner. A back end that cannot draw it leaves it out.
    virtual void picture(float x1, float y1, float x2, float y2, const QPicture& picture) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)picture;
    }
};

} // namespace vm::print
