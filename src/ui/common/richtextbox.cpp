/*
 * Carries out rich-edit style selection and paragraph formatting on the document of a QTextEdit.
 * Reading and writing a format act on the widget's current selection, so exSetSel has to come
 * before them, while paragraphs takes its own range and leaves the selection alone. The object's
 * one piece of state is the widget pointer.
 */
#include "ui/common/richtextbox.h"

#include "core/text/formats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace vm::ui {

namespace {
int allineamento(Qt::Alignment a) {
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify) return vm::shell::PFA_JUSTIFY;
    if (a & Qt::AlignHCenter) return vm::shell::PFA_CENTER;
    if (a & (Qt::AlignRight | Qt::AlignTrailing)) return vm::shell::PFA_RIGHT;
    return vm::shell::PFA_LEFT;
}

Qt::Alignment allineamentoQt(int pfa) {
    switch (pfa) {
    case vm::shell::PFA_RIGHT: return Qt::AlignRight;
    case vm::shell::PFA_CENTER: return Qt::AlignHCenter;
    case vm::shell::PFA_JUSTIFY: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}
} // namespace

int RichTextBox::limita(int pos) const {
    // The count includes the closing paragraph separator: "abc" counts 4, so its last position is
    // 3, and an empty document gives 0.
    const int fine = edit_->document()->characterCount() - 1;
    return pos < 0 ? fine : std::min(pos, fine);
}

void RichTextBox::exSetSel(int first, int last) {
    QTextCursor c(edit_->document());
    // A negative start becomes 0 while a negative end becomes the end of the text, so (0, -1)
    // selects everything.
    c.setPosition(std::max(0, std::min(first, limita(-1))));
    c.setPosition(limita(last), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}

int RichTextBox::setTypographyOptions(int options, int mask) { return options & mask; }

void RichTextBox::getParaFormat(vm::shell::PARAFORMAT2& pf) {
    const QTextCursor c = edit_->textCursor();
    // Only the paragraph where the selection starts is read, even when it spans several.
    const QTextBlockFormat f = edit_->document()->findBlock(c.selectionStart()).blockFormat();
    pf.dwMask = vm::shell::PFM_ALIGNMENT | vm::shell::PFM_TABSTOPS;
    pf.wAlignment = allineamento(f.alignment());
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    pf.cTabCount = std::min<int>(int(tabs.size()), vm::shell::MAX_TAB_STOPS);
    for (int i = 0; i < pf.cTabCount; ++i) pf.rgxTabs[size_t(i)] = int(std::lround(tabs[i].position * fmt::twips_per_pixel));
}

void RichTextBox::setParaFormat(const vm::shell::PARAFORMAT2& pf) {
    QTextBlockFormat f;
    if (pf.dwMask & vm::shell::PFM_ALIGNMENT) f.setAlignment(allineamentoQt(pf.wAlignment));
    if (pf.dwMask & vm::shell::PFM_TABSTOPS) {
        QList<QTextOption::Tab> tabs;
        for (int i = 0; i < std::clamp(pf.cTabCount, 0, vm::shell::MAX_TAB_STOPS); ++i)
            tabs.append(QTextOption::Tab(pf.rgxTabs[size_t(i)] / double(fmt::twips_per_pixel), QTextOption::LeftTab));
        f.setTabPositions(tabs);
    }
    QTextCursor c = edit_->textCursor();
    // Merging changes just the properties set in f, so what dwMask leaves out stays as it was in
    // each selected paragraph.
    c.mergeBlockFormat(f);
}

QList<std::pair<int, int>> RichTextBox::paragraphs(int first, int last) {
    QList<std::pair<int, int>> out;
    const QTextDocument* doc = edit_->document();
    const QTextBlock fine = doc->findBlock(limita(last));
    for (QTextBlock b = doc->findBlock(std::max(0, std::min(first, limita(-1)))); b.isValid(); b = b.next()) {
        // The length counts the separator, so "ab" and "cd" on two lines give (0, 2) and (3, 5).
        out.append({b.position(), b.position() + b.length() - 1});
        if (b == fine) break;
    }
    return out;
}

} // namespace vm::ui
