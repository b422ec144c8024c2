#pragma once
// A back end that records every operation instead of printing, for tests and previews.
// Its page model is A4 with margins of 1/4 inch (the PDF back end's): the printable area is
// 7.77 x 11.19 inches, 93.24 columns by 67.14 rows in portrait. Measurements are those of every back
// end (font.h): the installed font's metrics at a nominal 600 dpi.
#include "printing/backend.h"
#include "printing/destination.h"
#include <QString>
#include <memory>
#include <vector>

namespace vm::print {

struct RecordedOp {
    enum class Kind { PageStart, Text, Line, Box, PageEnd, DocumentEnd, Picture };
    Kind kind = Kind::Text;
    int page = 0;                                   // 1-based page the operation belongs to
    Orientation orientation = Orientation::Portrait;  // PageStart: the page's orientation
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;           // Text: top-left corner in x1, y1
    QString text;
    QSize pictureSize;                              // Picture: the drawing's own size
    FontSpec font;
    int penWidth = 0;
    QColor colour;
    FillStyle fill = FillStyle::Transparent;
};

struct Recording {
    std::vector<RecordedOp> ops;
    // When set, beginning a page fails with this error (to try a printout's failure path);
    // NoPrinter also makes the back end report that there is nothing to print on (available()).
    PrintError failWith = PrintError::None;

    std::vector<RecordedOp> of(RecordedOp::Kind kind) const;
    // The first text operation with exactly this text, or nullptr.
    const RecordedOp* findText(const QString& text) const;
    int pages() const;
    bool ended() const;  // the document was ended and sent
    void clear() { ops.clear(); }
};

class RecordingBackend : public Backend {
public:
    static constexpr double kPrintableWidthInches = 8.27 - 0.5;
    static constexpr double kPrintableHeightInches = 11.69 - 0.5;

    explicit RecordingBackend(std::shared_ptr<Recording> recording = std::make_shared<Recording>());
    const std::shared_ptr<Recording>& recording() const { return recording_; }

    QSizeF printableCells(Orientation orientation) const override;
    QString destinationName() const override { return QStringLiteral("recording"); }
    bool available() const override { return recording_->failWith != PrintError::NoPrinter; }
    PrintError beginPage(Orientation orientation) override;
    void endPage() override;
    PrintError endDocument() override;
    void text(float x, float y, const QString& text, const FontSpec& font) override;
    void line(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour) override;
    void box(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour,
             FillStyle fill) override;
    void picture(float x1, float y1, float x2, float y2, const QPicture& picture) override;

private:
    RecordedOp& add(RecordedOp::Kind kind);
    RecordedOp& shape(RecordedOp::Kind kind, float x1, float y1, float x2, float y2, int penWidth,
                      const QColor& colour);

    std::shared_ptr<Recording> recording_;
    int page_ = 0;
};

// While it lives, every default-constructed Printer records into recording() (which collects the
// documents of all of them, one after the other); the previous destination comes back afterwards.
class RecordingScope {
public:
    RecordingScope();
    ~RecordingScope();
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;
    Recording& recording() { return *recording_; }

private:
    std::shared_ptr<Recording> recording_;
    BackendFactory previous_;
};

} // namespace vm::print
