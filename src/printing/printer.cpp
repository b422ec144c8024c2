/*
 * Keeps a position in character cells and turns each output call into back-end calls, opening
 * pages only when something is drawn. Drawing goes through ensurePage(), which begins a page if
 * none is open and answers false once a failure is held. The position moves in either case, so
 * code that reads it back follows the same layout after a failure.
 */
#include "printing/printer.h"
#include "core/translation/traduci.h"
#include "printing/destination.h"

namespace vm::print {

Printer::Printer() : Printer(newBackend()) {}

Printer::Printer(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

Printer::~Printer() {
    // The result is dropped here; a caller that needs it must call endDoc() itself.
    if (documentOpen_) endDoc();
}

float Printer::scaleWidth() const {
    // With a portrait page open, setOrientation(Landscape) changes this answer only after
    // newPage().
    return float(backend_->printableCells(pageOpen_ ? pageOrientation_ : orientation_).width());
}

float Printer::scaleHeight() const {
    return float(backend_->printableCells(pageOpen_ ? pageOrientation_ : orientation_).height());
}

void Printer::fail(PrintError error) {
    if (error_ == PrintError::None) {
        error_ = error;
        // The name is taken together with the first error, so the message describes that failure
        // and not a later one.
        detail_ = backend_->destinationName();
    }
}

bool Printer::ensurePage() {
    if (failed()) return false;
    if (pageOpen_) return true;
    const PrintError e = backend_->beginPage(orientation_);
    if (e != PrintError::None) {
        fail(e);
        return false;
    }
    // Set on success only: if the very first page fails, documentOpen_ stays false and endDoc()
    // has nothing to close.
    pageOpen_ = true;
    documentOpen_ = true;
    pageOrientation_ = orientation_;
    return true;
}

void Printer::print(const QString& text) {
    // ensurePage() is tested first, so an empty text draws nothing but still begins the page;
    // print(QString()) is then a plain line feed.
    if (ensurePage() && !text.isEmpty()) backend_->text(x_, y_, text, font_);
    x_ = 0.0f;
    y_ += textHeight(text);
}

void Printer::printSameLine(const QString& text) {
    if (ensurePage() && !text.isEmpty()) backend_->text(x_, y_, text, font_);
    x_ += textWidth(text);
}

void Printer::line(float x1, float y1, float x2, float y2, const QColor& colour) {
    if (ensurePage()) backend_->line(x1, y1, x2, y2, drawWidth_, colour);
    x_ = x2;
    y_ = y2;
}

void Printer::box(float x1, float y1, float x2, float y2, const QColor& colour) {
    if (ensurePage()) backend_->box(x1, y1, x2, y2, drawWidth_, colour, fillStyle_);
    x_ = x2;
    y_ = y2;
}

void Printer::picture(float x1, float y1, float x2, float y2, const QPicture& picture) {
    if (ensurePage()) backend_->picture(x1, y1, x2, y2, picture);
    x_ = x2;
    y_ = y2;
}

void Printer::newPage() {
    // A page break on a page with no output yet still gives that (blank) page.
    if (ensurePage()) {
        backend_->endPage();
        pageOpen_ = false;
    }
    x_ = 0.0f;
    y_ = 0.0f;
}

bool Printer::endDoc() {
    if (documentOpen_ && !failed()) {
        // After newPage() no page is open, so a trailing page break adds no blank sheet.
        if (pageOpen_) backend_->endPage();
        const PrintError e = backend_->endDocument();
        if (e != PrintError::None) fail(e);
    }
    // Cleared after a failure too, so the destructor does not end the document a second time.
    pageOpen_ = false;
    documentOpen_ = false;
    x_ = 0.0f;
    y_ = 0.0f;
    return !failed();
}

QString Printer::errorMessage() const { return messaggio_errore(error_, detail_); }

QString messaggio_errore(PrintError error, const QString& destinazione) {
    switch (error) {
    case PrintError::None:
        return {};
    case PrintError::NoPrinter:
        return vm::lingua::traduci("Nessuna stampante installata.");
    case PrintError::CannotOpenFile:
        return vm::lingua::traduci("Impossibile creare il file") + QLatin1Char(' ') + destinazione;
    case PrintError::Refused:
        return vm::lingua::traduci("La stampante non ha accettato il documento.");
    }
    return {};
}

} // namespace vm::print
