/*
 * Appends one RecordedOp per back-end call to a Recording held by shared pointer, which the query
 * methods then search. RecordingScope swaps in a factory whose back ends all write to the same
 * Recording, and puts the former factory back when it ends. Page numbers belong to each back end,
 * so operations from different documents can carry the same number.
 */
#include "printing/recording.h"
#include "printing/celle.h"
#include <algorithm>

namespace vm::print {

std::vector<RecordedOp> Recording::of(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> result;
    // Returns copies in recorded order, so the result stays valid while recording goes on.
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                 [kind](const RecordedOp& op) { return op.kind == kind; });
    return result;
}

const RecordedOp* Recording::findText(const QString& text) const {
    const auto it = std::find_if(ops.begin(), ops.end(), [&](const RecordedOp& op) {
        return op.kind == RecordedOp::Kind::Text && op.text == text;
    });
    // Points into ops: recording another operation or calling clear() can invalidate it.
    return it == ops.end() ? nullptr : &*it;
}

int Recording::pages() const { return int(of(RecordedOp::Kind::PageStart).size()); }

// Looks at the last operation only, so a further document begun in the same recording makes this
// false until it ends too.
bool Recording::ended() const { return !ops.empty() && ops.back().kind == RecordedOp::Kind::DocumentEnd; }

RecordingBackend::RecordingBackend(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}

QSizeF RecordingBackend::printableCells(Orientation orientation) const {
    QSizeF inches(kPrintableWidthInches, kPrintableHeightInches);
    // Landscape swaps the sides: 11.19 x 7.77 inches, or 134.28 columns by 46.62 rows.
    if (orientation == Orientation::Landscape) inches.transpose();
    return {inches.width() * kTwipsPerInch / kCellWidthTwips, inches.height() * kTwipsPerInch / kCellHeightTwips};
}

RecordedOp& RecordingBackend::add(RecordedOp::Kind kind) {
    // The reference holds only until the next add(), since the vector may move its elements as it
    // grows.
    RecordedOp& op = recording_->ops.emplace_back();
    op.kind = kind;
    op.page = page_;
    return op;
}

PrintError RecordingBackend::beginPage(Orientation orientation) {
    // Tested before anything changes: a failed page leaves no PageStart and does not use up a
    // number.
    if (recording_->failWith != PrintError::None) return recording_->failWith;
    ++page_;
    add(RecordedOp::Kind::PageStart).orientation = orientation;
    return PrintError::None;
}

void RecordingBackend::endPage() { add(RecordedOp::Kind::PageEnd); }

PrintError RecordingBackend::endDocument() {
    add(RecordedOp::Kind::DocumentEnd);
    // Reset after the operation is added, so DocumentEnd carries the last page's number and the
    // next document starts again at 1.
    page_ = 0;
    return PrintError::None;
}

void RecordingBackend::text(float x, float y, const QString& text, const FontSpec& font) {
    RecordedOp& op = add(RecordedOp::Kind::Text);
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.font = font;
}

RecordedOp& RecordingBackend::shape(RecordedOp::Kind kind, float x1, float y1, float x2, float y2, int penWidth,
                                    const QColor& colour) {
    RecordedOp& op = add(kind);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.penWidth = penWidth;
    op.colour = colour;
    return op;
}

void RecordingBackend::line(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour) {
    shape(RecordedOp::Kind::Line, x1, y1, x2, y2, penWidth, colour);
}

void RecordingBackend::box(float x1, float y1, float x2, float y2, int penWidth, const QColor& colour,
                           FillStyle fill) {
    shape(RecordedOp::Kind::Box, x1, y1, x2, y2, penWidth, colour).fill = fill;
}

RecordingScope::RecordingScope() : recording_(std::make_shared<Recording>()) {
    // The factory shares ownership of the recording, so a back end that outlives the scope still
    // has somewhere to write.
    previous_ = setBackendFactory([rec = recording_] { return std::make_unique<RecordingBackend>(rec); });
}

// Each scope restores what it found, so nested scopes must end in reverse order of creation.
RecordingScope::~RecordingScope() { setBackendFactory(std::move(previous_)); }

void RecordingBackend::picture(float x1, float y1, float x2, float y2, const QPicture& picture) {
    RecordedOp& op = add(RecordedOp::Kind::Picture);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    // Only the drawing's size is kept, not its contents.
    op.pictureSize = picture.boundingRect().size();
}

} // namespace vm::print
