#pragma once
// Back end on QPrinter: the system's default printer or a PDF file.
#include "printing/backend.h"
#include <QPainter>
#include <QPrinter>
#include <memory>

namespace vm::print {

class QtBackend : public Backend {
public:
    // The system's default printer, with its own paper and margins.
    static std::unique_ptr<QtBackend> defaultPrinter();
    // A PDF file: A4 paper with margins of 1/4 inch, 600 dpi.
    static std::unique_ptr<QtBackend> pdfFile(const QString& fileName);

    ~QtBackend() override;

    QSizeF printableCells(Orientation orientation) const override;
    QString destinationName() const override;
    bool available() const override { return available_; }
    PrintError beginPage(Orientation orientation) override;
    void endPage() override {}
    PrintError endDocument() override;
    void text(float x, float y, const QString& text, const FontSpec& font) override;
    void line(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour) override;
    void box(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour,
             FillStyle fill) override;
    void picture(float x1, float y1, float x2, float y2, const QPicture& picture) override;

private:
    QtBackend() = default;
    QPointF toDevice(float x, float y) const;
    void setPen(int penWidth, const QColor& colour);

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool available_ = true;  // false when no printer is installed
    bool started_ = false;
};

} // namespace vm::print
