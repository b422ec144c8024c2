/*
 * Tests paragraph formatting on a QTextEdit reached through a wrapper that speaks in character
 * positions and twips. Justifying changes left-aligned paragraphs only and puts the cursor back at
 * the start; setting tabs covers the lines touched by a range and reports where it ended. At 15
 * twips to the pixel, stops are stored in pixels and read back in twips.
 */
#include "ui/common/richtextbox.h"

#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::shell;

namespace {
QList<Qt::Alignment> allineamenti(const QTextEdit& e) {
    QList<Qt::Alignment> out;
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
        out << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
    return out;
}
} // namespace

TEST(RichTextBox, JustifiesTheLeftAlignedNotesAndLeavesNoSelection) {
    QTextEdit notes;
    notes.setHtml("<p align=center>Titolo</p><p>Prima nota lunga</p><p align=right>firma</p><p>Ultima</p>");
    QTextCursor c(notes.document());
    // Selects the whole text, so the check below proves that the selection is cleared.
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    notes.setTextCursor(c);
    ui::RichTextBox box(&notes);
    clsRichTextJustify().Justify(box, 0, notes.toPlainText().size());
    EXPECT_EQ(allineamenti(notes), (QList<Qt::Alignment>{Qt::AlignHCenter, Qt::AlignJustify, Qt::AlignRight, Qt::AlignJustify}));
    EXPECT_FALSE(notes.textCursor().hasSelection());
    EXPECT_EQ(notes.textCursor().position(), 0);
}

TEST(RichTextBox, SettabsSetsStopsInTwips) {
    QTextEdit box;
    box.setPlainText("a\tb\nc\td\ne");
    ui::RichTextBox rich(&box);
    int end = 0;
    clsRichTextJustify().Settabs(rich, {0, 720, 1440, 5000}, 2000, 0, end);
    // Position 4 is the start of the second line, after "a", tab, "b" and the line break.
    EXPECT_EQ(end, 4);
    const QList<QTextOption::Tab> tabs = box.document()->begin().blockFormat().tabPositions();
    // Two of four stops remain: 0 is dropped, and so is 5000, beyond the 2000 passed with them.
    // 720 / 15 = 48 and 1440 / 15 = 96.
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 48.0);
    EXPECT_DOUBLE_EQ(tabs[1].position, 96.0);
    EXPECT_EQ(box.document()->begin().next().blockFormat().tabPositions().size(), 2);  // within 0..4
    EXPECT_TRUE(box.document()->lastBlock().blockFormat().tabPositions().isEmpty());
    PARAFORMAT2 pf;
    rich.exSetSel(0, 0);
    rich.getParaFormat(pf);
    EXPECT_EQ(pf.cTabCount, 2);
    EXPECT_EQ(pf.rgxTabs[1], 1440);
}
