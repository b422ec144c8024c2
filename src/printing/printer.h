#pragma once
// The printer that printouts draw on. Positions are in character cells (x in columns of 1/12 inch,
// y in rows of 1/6 inch) from the top-left corner of the printable area, single precision.
//
// Movement rules:
//  - print(t) puts t's top-left corner at the current position, then x = 0 and y moves down by one
//    line of the current font; printSameLine(t) leaves y and moves x right by t's width;
//  - line() and box() leave the current position at their second corner;
//  - newPage() ends the page and puts the position at (0, 0);
//  - the page begins with the first output (text, line or box), in the orientation set at that
//    moment: an orientation set while a page is under way applies from the next page.
//
// Failures: the first failure (no printer, the output file cannot be created, the printer refuses
// the document) is kept in error(); from then on every output is skipped, and the printout runs to
// its end as usual. The caller shows errorMessage() once, after endDoc().
#include "printing/backend.h"
#include <QString>
#include <memory>

namespace vm::print {

// A failure as a message for the user, in the interface language; empty for None. `destinazione`
// names the file that could not be created.
QString messaggio_errore(PrintError error, const QString& destinazione);

class Printer {
public:
    // The destination chosen by the current factory (see destination.h): the system's default printer.
    Printer();
    explicit Printer(std::unique_ptr<Backend> backend);
    // Ends a document left open, so that nothing begun is lost.
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Settings.
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    Orientation orientation() const { return orientation_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFont(const FontSpec& font) { font_ = font; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(float points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }
    const FontSpec& font() const { return font_; }

    // Current position.
    float currentX() const { return x_; }
    float currentY() const { return y_; }
    void setCurrentX(float x) { x_ = x; }
    void setCurrentY(float y) { y_ = y; }

    // Printable area in columns and rows: of the page under way, or else of the next page.
    float scaleWidth() const;
    float scaleHeight() const;

    // Measurement in the current font: width in columns, height in rows.
    float textWidth(const QString& text) const { return textWidthCells(font_, text); }
    float textHeight(const QString& text) const { return textHeightCells(font_, text); }

    // Output.
    void print(const QString& text);
    void printSameLine(const QString& text);
    void line(float x1, float y1, float x2, float y2, const QColor& colour = Qt::black);
    void box(float x1, float y1, float x2, float y2, const QColor& colour = Qt::black);
    // A drawing scaled into the box (see Backend::picture); the position moves to the box's second
    // corner.
    void picture(float x1, float y1, float x2, float y2, const QPicture& picture);
    void newPage();
    // Ends the document and sends it to the printer. False when the printout failed at any step.
    bool endDoc();

    // Failure state: the first failure, kept until the printer is destroyed.
    PrintError error() const { return error_; }
    bool failed() const { return error_ != PrintError::None; }
    // The failure as a message for the user, in the interface language; empty when none.
    QString errorMessage() const;

private:
    bool ensurePage();
    void fail(PrintError error);

    std::unique_ptr<Backend> backend_;
    Orientation orientation_ = Orientation::Portrait;
    Orientation pageOrientation_ = Orientation::Portrait;
    int drawWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::Transparent;
    FontSpec font_;
    float x_ = 0.0f;
    float y_ = 0.0f;
    bool pageOpen_ = false;
    bool documentOpen_ = false;
    PrintError error_ = PrintError::None;
    QString detail_;
};

} // namespace vm::print
