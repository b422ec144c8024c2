#pragma once
// Justification and tab stops of a rich text box, driven through the box's paragraph-format
// interface: select a character range, ask for advanced typography, read and write the paragraph
// format of the selection. Any rich text box (a Qt one in the windows, a fake in the tests) offers
// these through RichEditControl.
#include <QList>
#include <array>
#include <utility>

namespace vm::shell {

// Paragraph alignments and format fields, with the values of the rich-edit interface.
inline constexpr int PFA_LEFT = 1;
inline constexpr int PFA_RIGHT = 2;
inline constexpr int PFA_CENTER = 3;
inline constexpr int PFA_JUSTIFY = 4;
inline constexpr unsigned PFM_ALIGNMENT = 0x8;
inline constexpr unsigned PFM_TABSTOPS = 0x10;
inline constexpr int TO_ADVANCEDTYPOGRAPHY = 1;
inline constexpr int MAX_TAB_STOPS = 32;

// The paragraph format of a selection: which fields apply, the alignment, and the tab stops
// (positions in twips, the first `cTabCount` meaningful).
struct PARAFORMAT2 {
    unsigned dwMask = 0;
    int wAlignment = 0;
    int cTabCount = 0;
    std::array<int, MAX_TAB_STOPS> rgxTabs{};
};

class RichEditControl {
public:
    virtual ~RichEditControl() = default;
    // Selects the characters from `first` to `last` (an empty selection when they are equal).
    virtual void exSetSel(int first, int last) = 0;
    // Asks for the typography options; the reply is the options now in force.
    virtual int setTypographyOptions(int options, int mask) = 0;
    // The format of the first paragraph of the selection.
    virtual void getParaFormat(PARAFORMAT2& pf) = 0;
    // Applies the fields named by pf.dwMask to every paragraph of the selection.
    virtual void setParaFormat(const PARAFORMAT2& pf) = 0;
    // The character ranges (first, last) of the paragraphs that the range from `first` to `last`
    // touches, in order.
    virtual QList<std::pair<int, int>> paragraphs(int first, int last) = 0;
};

// No state: one instance serves any number of calls.
class clsRichTextJustify {
public:
    // Justifies the left-aligned paragraphs between start and end when the box supports advanced
    // typography; centred, right-aligned and justified paragraphs keep their alignment. The
    // selection ends empty at 0.
    void Justify(RichEditControl& box, int start, int end) const;

    // Sets the tab stops of the paragraphs from start to end + 4 to the positions of `tabs` from
    // index 1 on (index 0 is not read) that do not exceed `maximum`; a position above it keeps the
    // stop read at that place. `end` comes back increased by 4. The selection ends empty at 0.
    void Settabs(RichEditControl& box, const QList<int>& tabs, int maximum, int start, int& end) const;
};

} // namespace vm::shell
