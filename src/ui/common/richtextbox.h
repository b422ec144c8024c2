#pragma once
// A QTextEdit seen through the paragraph-format interface that clsRichTextJustify drives:
// character positions of the document, alignments and tab stops (in twips) per paragraph.
#include "core/shell/clsRichTextJustify.h"

class QTextEdit;

namespace vm::ui {

class RichTextBox : public vm::shell::RichEditControl {
public:
    explicit RichTextBox(QTextEdit* edit) : edit_(edit) {}

    // (first, last) as the rich-edit selection takes it: last -1 means the end of the text;
    // positions beyond the text are clamped.
    void exSetSel(int first, int last) override;
    // A QTextEdit always lays justified text out: advanced typography is granted.
    int setTypographyOptions(int options, int mask) override;
    void getParaFormat(vm::shell::PARAFORMAT2& pf) override;
    void setParaFormat(const vm::shell::PARAFORMAT2& pf) override;
    QList<std::pair<int, int>> paragraphs(int first, int last) override;

private:
    int limita(int pos) const;
    QTextEdit* edit_;
};

} // namespace vm::ui
