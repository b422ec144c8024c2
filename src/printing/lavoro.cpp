/*
 * Joins several printouts into one document by giving each a forwarding back end over a shared
 * state. A page begun through one of them sets either pagine or fallito in that state, and fine()
 * reads both to decide whether the destination is told to end its document. The forwarders answer
 * endDocument() themselves, so that call reaches the destination from fine() alone, run directly
 * or by the destructor.
 */
#include "printing/lavoro.h"

namespace vm::print {

struct Lavoro::Stato {
    std::unique_ptr<Backend> destinazione;
    bool pagine = false;
    bool fallito = false;
    bool finito = false;
};

namespace {

// Forwards to the job's destination; the document stays open for the next printout.
class DocumentoDelLavoro : public Backend {
public:
    explicit DocumentoDelLavoro(std::shared_ptr<Lavoro::Stato> s) : s_(std::move(s)) {}
    QSizeF printableCells(Orientation o) const override { return s_->destinazione->printableCells(o); }
    QString destinationName() const override { return s_->destinazione->destinationName(); }
    bool available() const override { return s_->destinazione->available(); }
    PrintError beginPage(Orientation o) override {
        // The forwarder shares ownership of the state, so a page can still be asked for after the
        // job has ended; the destination must not see it.
        if (s_->finito) return PrintError::Refused;
        const PrintError e = s_->destinazione->beginPage(o);
        (e == PrintError::None ? s_->pagine : s_->fallito) = true;
        return e;
    }
    void endPage() override { s_->destinazione->endPage(); }
    PrintError endDocument() override { return PrintError::None; }
    void text(float x, float y, const QString& t, const FontSpec& f) override { s_->destinazione->text(x, y, t, f); }
    void line(float x1, float y1, float x2, float y2, int w, const QColor& c) override {
        s_->destinazione->line(x1, y1, x2, y2, w, c);
    }
    void box(float x1, float y1, float x2, float y2, int w, const QColor& c, FillStyle f) override {
        s_->destinazione->box(x1, y1, x2, y2, w, c, f);
    }
    void picture(float x1, float y1, float x2, float y2, const QPicture& p) override {
        s_->destinazione->picture(x1, y1, x2, y2, p);
    }

private:
    std::shared_ptr<Lavoro::Stato> s_;
};

} // namespace

Lavoro::Lavoro(std::unique_ptr<Backend> destinazione) : stato_(std::make_shared<Stato>()) {
    stato_->destinazione = std::move(destinazione);
}

Lavoro::~Lavoro() { fine(); }

std::unique_ptr<Backend> Lavoro::documento() { return std::make_unique<DocumentoDelLavoro>(stato_); }

bool Lavoro::fallito() const { return stato_->fallito; }

PrintError Lavoro::fine() {
    if (stato_->finito) return PrintError::None;
    // Set before sending, so the destructor's call does not send again after an explicit fine(),
    // even one that failed.
    stato_->finito = true;
    // With a page printed and a later one refused, nothing is sent and None comes back; that
    // failure shows in fallito() instead.
    return stato_->pagine && !stato_->fallito ? stato_->destinazione->endDocument() : PrintError::None;
}

QString Lavoro::destinazione() const { return stato_->destinazione->destinationName(); }

} // namespace vm::print
