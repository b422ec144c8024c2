// The development window's viewer: opening on the integral, filtered or reduced bets, the group
// buttons and their marker, paging, the bookmaker lines and closing back to the working layout.
#include "core/filters/tabelle_and_link.h"
#include "core/text/formats.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/development/form_scomp.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <bit>

namespace finestre = vm::ui::shell::finestre;
namespace sv = vm::sviluppo;

using vm::fmt::twips;
using vm::ui::Registry;
using vm::ui::sviluppo::form_scomp;
using vm::ui::sviluppo::PartitaScomposizione;

namespace {

// Fixture for the viewer tests. `apri` has to run first: it sets `w`, the development window that
// the paging and reading helpers use without a null check, so each test asserts its result before
// going on. The tests mostly drive the window by clicks on its own buttons and read the outcome
// back from its labels and buttons.
class VistaSviluppo : public ProgrammaDiProva {
protected:
    // The window is unloaded before the filter tables are reset, so it is not left open over
    // tables being cleared. The base teardown comes last.
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // N matches at odds 1,50, codes 1..N, ticked groups as given.
    form_scomp* apri(int n, std::initializer_list<int> spuntati, const char* lingua = "italiano") {
        // `lingua` has an effect only when no main window exists yet; otherwise the running
        // program is used as it is.
        if (!vm::ui::shell::principale() && !entra_nel_programma(dir, lingua)) return nullptr;
        w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
        if (!w) return nullptr;
        std::vector<PartitaScomposizione> v;
        // For i = 1 this gives code 1, the strings "301" and "1" and the name "Squadra1-Ospite1",
        // which the label checks below look for.
        for (int i = 1; i <= n; ++i)
            v.push_back({i, QString::number(300 + i), QString::number(i), QString("Squadra%1-Ospite%1").arg(i), "Serie A", "1,50", 3,
                         "arch.mdb", 1});
        w->carica_quote();
        w->carica_partite_sviluppo(v);
        // Groups start at two matches, so the group of k sits at index k - 2: the pairs at 0, the
        // group of 13 at 11.
        for (int k : spuntati) QTest::mouseClick(w->Check1[size_t(k - 2)], Qt::LeftButton);
        return w;
    }
    // Pixels turned back into twips, so that marker positions can be compared with plain twip
    // numbers.
    int top(const QWidget* c) const { return vm::fmt::twips_di(c->y()); }
    QString numero() const { return w->lblnscomm->text(); }
    void avanti(int volte = 1) {
        for (int i = 0; i < volte; ++i) QTest::mouseClick(w->Cmdavantivideo, Qt::LeftButton);
    }
    // One flag per group button, in the order of the check boxes: index 0 is the pairs, index 11
    // the group of 13.
    std::vector<bool> abilitati() const {
        std::vector<bool> a;
        for (QPushButton* b : w->cmdtipovis) a.push_back(b->isEnabled());
        return a;
    }

    void guarda(const char* lingua, bool con_bookmaker);

    form_scomp* w = nullptr;
};

} // namespace

TEST_F(VistaSviluppo, IntegralViewPagesInsideEachGroupAndClosesBackToTheWorkingLayout) {
    // Five matches give C(5,2) = 10 pairs and C(5,3) = 10 triples, 20 bets in all; the totals and
    // the numbering checked below follow from this.
    ASSERT_NE(apri(5, {2, 3}), nullptr);
    // Matches 1 and 2 came true: the first pair wins.
    w->imposta_verificata(1, true);
    w->imposta_verificata(2, true);
    // Taken before the viewer opens, because opening resizes the window and closing has to bring
    // back exactly this size.
    const QSize lavoro = w->size();
    ASSERT_TRUE(w->cmdsviluppo[0]->isVisible());
    ASSERT_TRUE(w->cmdsviluppo[0]->isEnabled());
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);

    EXPECT_TRUE(w->pctvisualizzazione->isVisible());
    EXPECT_EQ(w->size(), QSize(twips(10970), twips(5520)));
    EXPECT_EQ(w->pctvisualizzazione->pos(), QPoint(0, 0));
    for (QWidget* p : std::initializer_list<QWidget*>{w->Frame2, w->contenitore_righe, w->frame3})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    EXPECT_EQ(top(w->Shape6), 360);
    EXPECT_EQ(abilitati(), (std::vector<bool>{true, true, false, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(numero(), "1");
    EXPECT_TRUE(w->Cmdavantivideo->isEnabled());
    EXPECT_FALSE(w->cmdindietrovideo->isEnabled());
    EXPECT_EQ(w->lbltotsc->text(), "20");
    EXPECT_EQ(w->lbltotimp->text(), "20,00 €");
    EXPECT_EQ(w->lblpartiteA[1]->text(), "Squadra1-Ospite1");
    // The odds of the pair's two matches multiplied: 1,50 x 1,50 = 2,25.
    EXPECT_EQ(w->lblquotatot->text(), "2,25");
    // A pair fills slots 1 and 2; a slot without a match shows dots.
    EXPECT_EQ(w->lblpartiteA[3]->text(), ". . . . . .");
    const QColor rosso(0xff, 0, 0);
    EXPECT_EQ(w->lblvalore->palette().color(QPalette::Window), rosso);
    // The second pair holds a match other than 1 and 2, not marked as come true, so the red goes
    // and the label returns to the background it shares with the bet number.
    avanti();
    EXPECT_NE(w->lblvalore->palette().color(QPalette::Window), rosso);
    EXPECT_EQ(w->lblvalore->palette().color(QPalette::Window), w->lblnscomm->palette().color(QPalette::Window));

    // "Terni": numbered on after the ten pairs; "Avanti" stops at the group's last bet.
    QTest::mouseClick(w->cmdtipovis[1], Qt::LeftButton);
    // This makes 750 twips, 390 below the marker's place at the pairs.
    EXPECT_EQ(top(w->Shape6), 810 + 150 - 210);
    EXPECT_EQ(numero(), "11");
    // Eight steps from 11 reach 19, one short of the last triple (10 pairs + 10 triples = 20), so
    // forward is still on here and goes off one step later.
    avanti(8);
    EXPECT_EQ(numero(), "19");
    EXPECT_TRUE(w->Cmdavantivideo->isEnabled());
    avanti();
    EXPECT_EQ(numero(), "20");
    EXPECT_FALSE(w->Cmdavantivideo->isEnabled());
    EXPECT_TRUE(w->cmdindietrovideo->isEnabled());
    EXPECT_EQ(w->lblpartiteA[3]->text(), "Squadra5-Ospite5");  // the last triple: matches 3, 4, 5
    QTest::mouseClick(w->cmdindietrovideo, Qt::LeftButton);
    EXPECT_EQ(numero(), "19");
    EXPECT_TRUE(w->Cmdavantivideo->isEnabled());
    // The group chosen again starts from its first bet.
    QTest::mouseClick(w->cmdtipovis[1], Qt::LeftButton);
    EXPECT_EQ(numero(), "11");
    EXPECT_FALSE(w->cmdindietrovideo->isEnabled());

    QTest::mouseClick(w->cmdescivis, Qt::LeftButton);
    EXPECT_TRUE(w->pctvisualizzazione->isHidden());
    EXPECT_EQ(w->size(), lavoro);
    for (QWidget* p : std::initializer_list<QWidget*>{w->Frame2, w->contenitore_righe, w->frame3})
        EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
}

TEST_F(VistaSviluppo, AGroupOfOneBetKeepsBothPageButtonsOffAndTheMarkerGoesToTheLastButton) {
    // C(13,13) = 1: the only bet is both the first and the last of its group, so there is nowhere
    // to page in either direction.
    ASSERT_NE(apri(13, {13}), nullptr);
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    EXPECT_EQ(top(w->Shape6), 4605);
    EXPECT_EQ(numero(), "1");
    EXPECT_FALSE(w->Cmdavantivideo->isEnabled());
    EXPECT_FALSE(w->cmdindietrovideo->isEnabled());
    EXPECT_NE(w->lblpartiteA[13]->text(), ". . . . . .");
}

TEST_F(VistaSviluppo, FilteredViewOpensOnTheFirstGroupWithPassingBetsAndReducedEnablesOneButton) {
    // Four matches give 6 pairs and 4 triples. With no filter and no reduction set yet, the
    // filtered and reduced buttons are off.
    ASSERT_NE(apri(4, {2, 3}), nullptr);
    EXPECT_FALSE(w->cmdsviluppo[1]->isEnabled());
    EXPECT_FALSE(w->cmdsviluppo[2]->isEnabled());
    // Only triples holding match 1 pass: the pairs are ticked but have none.
    w->imposta_filtro([](const sv::Sviluppo& s, sv::Gruppi contati) -> std::optional<sv::Filtrate> {
        // Match 1 is bit 1 of the mask, hence 2u, and the bit count lets only triples through.
        // Three of the four pass: 1-2-3, 1-2-4 and 1-3-4.
        return sv::filtra(s, contati, [](std::uint32_t p) { return (p & 2u) != 0 && std::popcount(p) == 3; });
    });
    ASSERT_TRUE(w->cmdsviluppo[1]->isEnabled());
    QTest::mouseClick(w->cmdsviluppo[1], Qt::LeftButton);
    EXPECT_TRUE(w->pctvisualizzazione->isVisible());
    EXPECT_EQ(w->gruppo_vista(), 3);
    EXPECT_EQ(abilitati(), (std::vector<bool>{false, true, false, false, false, false, false, false, false, false, false, false}));
    // Only passing bets are numbered: the first triple is 1 here, although in the integral view
    // six pairs would come before it.
    EXPECT_EQ(numero(), "1");
    EXPECT_EQ(w->lbltotsc->text(), "3");
    avanti(2);
    EXPECT_EQ(numero(), "3");
    EXPECT_FALSE(w->Cmdavantivideo->isEnabled());
    QTest::mouseClick(w->cmdescivis, Qt::LeftButton);

    // A fixed reduction: group 3, keeping bets 2 and 4 of its four triples. While it is in force
    // the integral and filtered buttons stay visible but are off.
    w->imposta_riduzione([](const sv::Sviluppo&, const sv::InVigore&) -> std::optional<sv::Ridotte> {
        return sv::Ridotte{3, {2, 4}};
    });
    ASSERT_TRUE(w->cmdsviluppo[2]->isEnabled());
    for (QPushButton* b : w->cmdsviluppo) EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(w->cmdsviluppo[0]->isEnabled());
    EXPECT_FALSE(w->cmdsviluppo[1]->isEnabled());
    QTest::mouseClick(w->cmdsviluppo[2], Qt::LeftButton);
    const std::vector<bool> ridotti = abilitati();
    EXPECT_EQ(std::count(ridotti.begin(), ridotti.end(), true), 1);
    EXPECT_TRUE(w->cmdtipovis[1]->isEnabled());
    EXPECT_EQ(numero(), "1");
    EXPECT_EQ(w->lbltotsc->text(), "2");
    EXPECT_EQ(w->lbltotimp->text(), "2,00 €");
    // Reduced bet 4 is the triple of matches 2, 3 and 4.
    avanti();
    // The number shown is the place among the reduced bets, 2, not the bet's position 4 among the
    // triples.
    EXPECT_EQ(numero(), "2");
    EXPECT_EQ(w->lblpartiteA[1]->text(), "Squadra2-Ospite2");
    EXPECT_FALSE(w->Cmdavantivideo->isEnabled());
}

TEST_F(VistaSviluppo, PositionsPast32767AreShownAndPaged) {
    // C(18,9) = 48620 bets, more than a signed 16-bit number can count.
    ASSERT_NE(apri(18, {9}), nullptr);
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    // Goes straight to the bet instead of clicking forward 39999 times.
    w->visualizza(40000, 9, 40000);
    EXPECT_EQ(numero(), "40000");
    avanti();
    EXPECT_EQ(numero(), "40001");
    EXPECT_EQ(w->posizione_vista(), 40001u);
    EXPECT_TRUE(w->Cmdavantivideo->isEnabled());
    EXPECT_NE(w->lblpartiteA[9]->text(), ". . . . . .");
    EXPECT_EQ(w->lblpartiteA[10]->text(), ". . . . . .");
    // The last bet of the group, the highest number this development can show.
    w->visualizza(48620, 9, 48620);
    EXPECT_EQ(numero(), "48620");
}

TEST_F(VistaSviluppo, BookmakerLinesFollowTheEconomicAdvantageDevelopment) {
    ASSERT_NE(apri(4, {4}), nullptr);
    // The viewer is opened before the function is set. No click comes between setting it and the
    // checks, so setting it must redraw the open view by itself.
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    EXPECT_TRUE(w->lblqorv->isHidden());
    w->imposta_vantaggio_vista([this](int, std::uint32_t) -> std::optional<sv::VantaggioScheda> {
        return sv::vantaggio_scheda(w->partite(), 4, 1, "Snai", 7.5);
    });
    EXPECT_TRUE(w->lblqorv->isVisible());
    EXPECT_EQ(w->lblqorv->text(), "Snai");
    EXPECT_EQ(w->lblqorv2->text(), "5%");
    EXPECT_EQ(w->lblvalore->text(), "7,50 €");
    EXPECT_EQ(w->lblcodv[1]->text(), " . . . ");  // no bookmaker odds were entered
    EXPECT_EQ(w->lblPal[1]->text(), "301");
    // An empty function takes the bookmaker lines away again, and the slot goes back to showing
    // the match code.
    w->imposta_vantaggio_vista({});
    EXPECT_TRUE(w->lblqorv->isHidden());
    EXPECT_EQ(w->lblcodv[1]->text(), "1");
}

// The view of a 13-match bet, with or without the bookmaker lines, pictured (VM_GRAB_DIR) and measured:
// every caption fits its control.
void VistaSviluppo::guarda(const char* lingua, bool con_bookmaker) {
    // The view opens on the pairs, the first ticked group; the later click on index 11 moves it to
    // the single bet of 13 matches, which fills all 13 slots.
    ASSERT_NE(apri(13, {2, 13}, lingua), nullptr);
    if (con_bookmaker)
        w->imposta_vantaggio_vista([this](int, std::uint32_t) -> std::optional<sv::VantaggioScheda> {
            // The seven-figure amount puts the width of its label to the test.
            return sv::vantaggio_scheda(w->partite(), 13, 1, "Match Point", 1234567.89);
        });
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdtipovis[11], Qt::LeftButton);
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    // A picture is saved only when the variable names a folder; the language in the file name
    // keeps the two runs apart.
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_vista_" + lingua + ".png");
    // Hidden and empty labels are passed over, since they have no text on show that could be cut.
    for (QLabel* l : w->pctvisualizzazione->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        }
    // Eight pixels are kept beyond the width of the text, so a caption that only just fits counts
    // as too long.
    for (QPushButton* b : w->cmdtipovis)
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->objectName().toStdString();
}

// The two runs cover both languages and both layouts, but not each combination: Italian goes
// without the bookmaker lines, English with them.
TEST_F(VistaSviluppo, LooksRightInItalian) { guarda("italiano", false); }

TEST_F(VistaSviluppo, LooksRightInEnglish) { guarda("inglese", true); }
