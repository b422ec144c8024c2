/*
 * Checks paragraph justification and tab stops against a fake rich text box that keeps its
 * paragraphs in memory. The fake reads and writes formats through its current selection, so the
 * code under test must select a range before each format call. The recorded selections and
 * counters then show which range was taken first, that no format call is made when the typography
 * request is refused, and that the selection ends at 0,0.
 */
#include "core/shell/clsRichTextJustify.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vm;
using namespace vm::shell;

namespace {
// A rich text box of paragraphs, recording the selections it is given.
struct FakeBox : RichEditControl {
    struct Para {
        int first, last;
        int align = vm::shell::PFA_LEFT;
        std::vector<int> tabs;
    };
    std::vector<Para> paras;
    int tipografia = 1;  // reply to the typography request
    std::pair<int, int> sel{0, 0};
    std::vector<std::pair<int, int>> selections;
    int gets = 0, sets = 0;

    // Each paragraph takes ten positions, both ends included: the first is 0 to 9, the second 10
    // to 19, so the ranges in the tests follow by arithmetic.
    explicit FakeBox(std::vector<int> aligns) {
        int pos = 0;
        for (int a : aligns) {
            paras.push_back({pos, pos + 9, a, {}});
            pos += 10;
        }
    }
    void exSetSel(int f, int l) override {
        sel = {f, l};
        selections.push_back(sel);
    }
    int setTypographyOptions(int, int) override { return tipografia; }
    // A selection whose end lies before its start counts as a caret at the start, so it still
    // touches the paragraph holding that position.
    bool tocca(const Para& p) const { return p.last >= sel.first && p.first <= std::max(sel.first, sel.second); }
    // Only the first touched paragraph answers, and the slots beyond its own tab count keep
    // whatever pf held.
    void getParaFormat(vm::shell::PARAFORMAT2& pf) override {
        ++gets;
        for (const Para& p : paras)
            if (tocca(p)) {
                pf.wAlignment = p.align;
                pf.cTabCount = int(p.tabs.size());
                for (size_t i = 0; i < p.tabs.size(); ++i) pf.rgxTabs[i] = p.tabs[i];
                return;
            }
    }
    void setParaFormat(const vm::shell::PARAFORMAT2& pf) override {
        ++sets;
        for (Para& p : paras)
            if (tocca(p)) {
                // The mask decides what is written, so setting tabs leaves the alignment alone,
                // and the reverse.
                if (pf.dwMask & vm::shell::PFM_ALIGNMENT) p.align = pf.wAlignment;
                if (pf.dwMask & vm::shell::PFM_TABSTOPS) p.tabs.assign(pf.rgxTabs.begin(), pf.rgxTabs.begin() + pf.cTabCount);
            }
    }
    QList<std::pair<int, int>> paragraphs(int first, int last) override {
        QList<std::pair<int, int>> out;
        for (const Para& p : paras)
            if (p.last >= first && p.first <= last) out.append({p.first, p.last});
        return out;
    }
    std::vector<int> aligns() const {
        std::vector<int> a;
        for (const Para& p : paras) a.push_back(p.align);
        return a;
    }
};
} // namespace

TEST(RichTextJustify, JustifiesOnlyLeftAlignedParagraphsOfTheRange) {
    FakeBox box({vm::shell::PFA_LEFT, vm::shell::PFA_CENTER, vm::shell::PFA_LEFT, vm::shell::PFA_RIGHT, vm::shell::PFA_JUSTIFY, vm::shell::PFA_LEFT});
    vm::shell::clsRichTextJustify().Justify(box, 0, 49);  // the last paragraph lies outside
    EXPECT_EQ(box.aligns(), (std::vector<int>{vm::shell::PFA_JUSTIFY, vm::shell::PFA_CENTER, vm::shell::PFA_JUSTIFY, vm::shell::PFA_RIGHT, vm::shell::PFA_JUSTIFY, vm::shell::PFA_LEFT}));
    EXPECT_EQ(box.selections.front(), std::make_pair(0, 49));
    EXPECT_EQ(box.sel, std::make_pair(0, 0));
}

TEST(RichTextJustify, BoxWithoutAdvancedTypographyKeepsItsAlignment) {
    for (int reply : {0, 2}) {
        FakeBox box({vm::shell::PFA_LEFT, vm::shell::PFA_LEFT});
        box.tipografia = reply;
        vm::shell::clsRichTextJustify().Justify(box, 0, 19);
        EXPECT_EQ(box.aligns(), (std::vector<int>{vm::shell::PFA_LEFT, vm::shell::PFA_LEFT}));
        // Unchanged alignments alone could hide a write of the same value; zero format calls rule
        // that out.
        EXPECT_EQ(box.gets + box.sets, 0);
        EXPECT_EQ(box.sel, std::make_pair(0, 0));
    }
}

TEST(RichTextJustify, SettabsTakesPositionsWithinTheMaximumOverTheWidenedRange) {
    FakeBox box({vm::shell::PFA_LEFT, vm::shell::PFA_LEFT, vm::shell::PFA_LEFT});
    box.paras[2].tabs = {100};
    int end = 6;
    // The end comes back four higher, 6 becoming 10. Position 10 opens the second paragraph, which
    // therefore gets the stops too, while the third starts at 20.
    vm::shell::clsRichTextJustify().Settabs(box, {0, 720, 1440, 5000}, 2000, 3, end);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(box.selections.front(), std::make_pair(3, 10));
    EXPECT_EQ(box.paras[0].tabs, (std::vector<int>{720, 1440}));
    EXPECT_EQ(box.paras[1].tabs, (std::vector<int>{720, 1440}));
    EXPECT_EQ(box.paras[2].tabs, (std::vector<int>{100}));  // outside the range
    EXPECT_EQ(box.sel, std::make_pair(0, 0));
}

TEST(RichTextJustify, SettabsEdgeCases) {
    {  // start 0 and end -4: the selection is empty at 0
        FakeBox box({vm::shell::PFA_LEFT});
        int end = -4;
        vm::shell::clsRichTextJustify().Settabs(box, {0, 720}, 2000, 0, end);
        EXPECT_EQ(end, 0);
        EXPECT_EQ(box.selections.front(), std::make_pair(0, 0));
    }
    {  // every position above the maximum: the stops read stay
        FakeBox box({vm::shell::PFA_LEFT});
        box.paras[0].tabs = {300, 600};
        int end = 5;
        vm::shell::clsRichTextJustify().Settabs(box, {0, 3000, 4000}, 2000, 0, end);
        EXPECT_EQ(box.paras[0].tabs, (std::vector<int>{300, 600}));
    }
    {  // a position above the maximum in the middle keeps the stop read at its place
        FakeBox box({vm::shell::PFA_LEFT});
        box.paras[0].tabs = {300, 600};
        int end = 5;
        vm::shell::clsRichTextJustify().Settabs(box, {0, 720, 9999, 1440}, 2000, 0, end);
        // The leading 0 takes no slot: 720 goes in the first, 9999 exceeds 2000 and leaves the 600
        // read there in the second, and 1440 goes in the third.
        EXPECT_EQ(box.paras[0].tabs, (std::vector<int>{720, 600, 1440}));
    }
    {  // more positions than the format holds: the first 32 are taken
        FakeBox box({vm::shell::PFA_LEFT});
        QList<int> tabs{0};
        for (int i = 1; i <= 40; ++i) tabs.append(i * 10);
        int end = 5;
        vm::shell::clsRichTextJustify().Settabs(box, tabs, 2000, 0, end);
        ASSERT_EQ(box.paras[0].tabs.size(), size_t(vm::shell::MAX_TAB_STOPS));
        // The last slot holds 32 * 10, since the leading 0 is not counted among the 32.
        EXPECT_EQ(box.paras[0].tabs.back(), 320);
    }
}
