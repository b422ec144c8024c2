// Series labels, duplicate matches and the series filter.
#include "core/companion/serie.h"

#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {
// quota(1) is the home odds of the first bookmaker; the tests use it to tell apart copies of the
// same match.
RigaQuote riga_serie(const QString& s, const QString& a, const QString& b, const QString& quota = {}) {
    RigaQuote r;
    r.testi[0] = s;
    r.testi[1] = a;
    r.testi[2] = b;
    r.quota(1) = quota;
    return r;
}
// Home team and odds are joined in one text, so the list shows which copy was kept: "x1,5" is the
// first one and "x2" would be the third.
QStringList casa(const QList<RigaQuote>& righe) {
    QStringList l;
    for (const auto& r : righe) l << r.testi[1] + r.quota(1);
    return l;
}
} // namespace

TEST(Serie, Labels) {
    const struct {
        const char* nome;
        const char* etichetta;
    } coppe[] = {{"COPPA ITALIA", "C.Italia"}, {"Coppa Uefa", "C.Uefa"}, {"uefa champions league", "Champ.L."},
                 {"UEFA INTERTOTO", "Intertoto"}, {"Amichevoli ed Europei", "Amich."}, {"Supercoppa Europea", "Supercop"},
                 {"", ""}};
    for (const auto& c : coppe) EXPECT_EQ(abbrevia_serie(c.nome), c.etichetta) << c.nome;
    EXPECT_EQ(etichetta_campionato("UK1"), "UK P.L.");
    EXPECT_EQ(etichetta_campionato("UK4"), "UK 3");
    EXPECT_EQ(etichetta_campionato("A"), "A");
    EXPECT_EQ(etichetta_campionato("FR1"), "FR1");
}

// A match three times (a day loaded three times) stays once, its first copy with its odds.
TEST(Serie, EveryLaterCopyGoes) {
    QList<RigaQuote> r{riga_serie("A", "x", "y", "1,5"), riga_serie("A", "z", "w"), riga_serie("A", "x", "y", "2"),
                       riga_serie("A", "x", "y"), riga_serie("B", "x", "y"), riga_serie("A", "X", "y")};
    // The list is changed in place and the number of rows removed is returned. Rows 3 and 4 repeat
    // row 1 with other odds or none, so six rows become four. The row of series B stays, and so
    // does "X", because case counts.
    EXPECT_EQ(togli_doppioni(r), 2);
    EXPECT_EQ(casa(r), QStringList({"x1,5", "z", "x", "X"}));
}

TEST(Serie, FilterFollowsTheFirstRowOfEachSeries) {
    QList<RigaQuote> r{riga_serie("A", "1", ""), riga_serie("B", "2", ""), riga_serie("A", "3", ""),
                       riga_serie("C", "4", "")};
    r[1].nascosta = true;
    const QList<SerieFiltro> f = trova_serie(r);
    EXPECT_EQ(f, (QList<SerieFiltro>{{"A", true}, {"B", false}, {"C", true}}));
    // Series C is not in the filter given, so its row keeps the state it had. B was hidden and is
    // shown again.
    applica_filtro(r, {{"A", false}, {"B", true}});
    EXPECT_TRUE(r[0].nascosta);
    EXPECT_FALSE(r[1].nascosta);
    EXPECT_TRUE(r[2].nascosta);
    EXPECT_FALSE(r[3].nascosta);
}
