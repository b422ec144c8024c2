#include "core/shell/clsRichTextJustify.h"

#include <algorithm>

namespace vm::shell {

void clsRichTextJustify::Justify(RichEditControl& box, int start, int end) const {
    box.exSetSel(start, end);
    if (box.setTypographyOptions(TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY) == TO_ADVANCEDTYPOGRAPHY) {
        // One paragraph at a time, so that a centred or right-aligned paragraph inside the range
        // is never justified along with its left-aligned neighbours.
        for (const auto& [first, last] : box.paragraphs(start, end)) {
            box.exSetSel(first, last);
            PARAFORMAT2 pf;
            box.getParaFormat(pf);
            if (pf.wAlignment == PFA_LEFT) {
                pf.dwMask = PFM_ALIGNMENT;
                pf.wAlignment = PFA_JUSTIFY;
                box.setParaFormat(pf);
            }
        }
    }
    box.exSetSel(0, 0);
}

void clsRichTextJustify::Settabs(RichEditControl& box, const QList<int>& tabs, int maximum, int start,
                                 int& end) const {
    end += 4;
    box.exSetSel(start, end);
    PARAFORMAT2 pf;
    box.getParaFormat(pf);
    // The format holds 32 stops: positions past the 32nd are not taken.
    const int n = std::min<int>(int(tabs.size()) - 1, MAX_TAB_STOPS);
    for (int i = 0; i < n; ++i) {
        if (tabs[i + 1] <= maximum) {
            pf.rgxTabs[size_t(i)] = tabs[i + 1];
            pf.cTabCount = i + 1;
        }
    }
    pf.dwMask = PFM_TABSTOPS;
    box.setParaFormat(pf);
    box.exSetSel(0, 0);
}

} // namespace vm::shell
