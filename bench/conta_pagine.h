/*
 * Sits between a printer and another back end, forwarding each call unchanged and returning the
 * inner result, while a public count grows with each page begun.
 */
#pragma once
// A benchmark's printer back end that counts the pages it passes on.
#include "printing/backend.h"

#include <memory>

// The PDF back end, its pages counted.
class ContaPagine : public vm::print::Backend {
public:
    // Takes ownership of b, which must not be null, as the calls go straight to it.
    explicit ContaPagine(std::unique_ptr<vm::print::Backend> b) : b_(std::move(b)) {}
    int pagine = 0;
    QSizeF printableCells(vm::print::Orientation o) const override { return b_->printableCells(o); }
    vm::print::PrintError beginPage(vm::print::Orientation o) override {
        // Counted before forwarding, so a page whose start fails counts too.
        ++pagine;
        return b_->beginPage(o);
    }
    void endPage() override { b_->endPage(); }
    vm::print::PrintError endDocument() override { return b_->endDocument(); }
    void text(float x, float y, const QString& t, const vm::print::FontSpec& f) override { b_->text(x, y, t, f); }
    void line(float x1, float y1, float x2, float y2, int w, const QColor& c) override { b_->line(x1, y1, x2, y2, w, c); }
    void box(float x1, float y1, float x2, float y2, int w, const QColor& c, vm::print::FillStyle f) override {
        b_->box(x1, y1, x2, y2, w, c, f);
    }

private:
    std::unique_ptr<vm::print::Backend> b_;
};
