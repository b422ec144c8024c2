// The grand-prix development window's viewer: numbering on through the ticked group sizes,
// paging inside a size, the filtered view on the first size with filtered bets, the one win of a
// bet (net stake x product x (1 + bonus)), stabilised stakes, won bets in red, both languages.
#include "core/betting/denaro.h"
#include "core/filters/tabelle_and_link.h"
#include "core/translation/traduci.h"
#include "support/ui/didascalie.h"
#include "support/ui/sviluppo_gp_prova.h"
#include "ui/development/pannello_vista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace finestre = vm::ui::shell::finestre;
namespace sv = vm::sviluppo;

using vm::ui::Registry;
using vm::ui::gp::form_f1L;

namespace {

class VistaGp : public SviluppoGpDiProva {
protected:
    // n rows, only the sizes in `spuntati` left ticked.
    form_f1L* apri(std::vector<vm::gp::RigaEventoGp> righe, std::initializer_list<int> spuntati, const char* lingua = "italiano") {
        if (!SviluppoGpDiProva::apri(std::move(righe), lingua)) return nullptr;
        spunta(spuntati);
        return w;
    }
    vm::ui::sviluppo::PannelloVista& v() const { return *w->pctvisualizzazione; }
    QString numero() const { return v().lblnscomm->text(); }
    void avanti(int volte = 1) {
        for (int i = 0; i < volte; ++i) QTest::mouseClick(v().Cmdavantivideo, Qt::LeftButton);
    }
    // The cell of column c ("GP", "Cod.", "Piloti", "Team", "Evento", "Quote") of card row r.
    QString cella(int c, int r) const { return v().celle[size_t(c)][size_t(r)]->text(); }
    void guarda(const char* lingua);
};

} // namespace

TEST_F(VistaGp, IntegralViewNumbersOnThroughTheTickedSizesAndPagesInsideOne) {
    auto righe = righe_gp_prova(5);
    righe[0].verificato = righe[1].verificato = true;  // drivers 1 and 2 came true: the first pair wins
    ASSERT_NE(apri(righe, {2, 3}), nullptr);
    const QSize lavoro = w->size();
    ASSERT_TRUE(w->cmdsviluppo[0]->isEnabled());
    EXPECT_FALSE(w->cmdsviluppo[1]->isEnabled());  // no filter: no filtered view
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);

    ASSERT_TRUE(v().isVisible());
    EXPECT_EQ(numero(), "1");
    EXPECT_EQ(v().lbltotsc->text(), "20");
    const std::vector<bool> abilitati = {true, true, false, false, false, false, false, false, false, false, false, false};
    for (int g = 0; g < 12; ++g) EXPECT_EQ(v().cmdtipovis[size_t(g)]->isEnabled(), abilitati[size_t(g)]) << g;
    // Bet 1 of two events: drivers 1 and 2, each with his grand prix, code, team, event and odds.
    EXPECT_EQ(cella(0, 1), "Circuito 1");
    EXPECT_EQ(cella(1, 1), "0001");
    EXPECT_EQ(cella(2, 2), "Pilota 2");
    EXPECT_EQ(cella(3, 2), "Team 2");
    EXPECT_EQ(cella(4, 1), "Vincente GP");
    EXPECT_EQ(cella(5, 2), "  3,00");
    for (int c = 0; c < 6; ++c) EXPECT_EQ(cella(c, 3), ". . . . . .");
    EXPECT_EQ(v().lblvalore->palette().color(QPalette::Window), QColor(0xff, 0, 0));
    avanti();
    EXPECT_EQ(numero(), "2");  // drivers 1 and 3: not won, the normal background again
    EXPECT_NE(v().lblvalore->palette().color(QPalette::Window), QColor(0xff, 0, 0));
    EXPECT_TRUE(v().cmdindietrovideo->isEnabled());

    // "Terni": the first bet of three events is number 11; "Avanti" reaches 20 and stops there.
    QTest::mouseClick(v().cmdtipovis[1], Qt::LeftButton);
    EXPECT_EQ(numero(), "11");
    EXPECT_EQ(cella(2, 3), "Pilota 3");
    EXPECT_EQ(cella(2, 4), ". . . . . .");
    EXPECT_FALSE(v().cmdindietrovideo->isEnabled());
    avanti(9);
    EXPECT_EQ(numero(), "20");
    EXPECT_EQ(cella(2, 1), "Pilota 3");  // the last triple: drivers 3, 4, 5
    EXPECT_FALSE(v().Cmdavantivideo->isEnabled());
    avanti();
    EXPECT_EQ(numero(), "20");  // paging never leaves the size
    QTest::mouseClick(v().cmdindietrovideo, Qt::LeftButton);
    EXPECT_EQ(numero(), "19");
    EXPECT_TRUE(v().Cmdavantivideo->isEnabled());

    QTest::mouseClick(v().cmdescivis, Qt::LeftButton);
    EXPECT_FALSE(v().isVisible());
    EXPECT_EQ(w->size(), lavoro);
    for (const char* nome : {"Frame1", "Frame2", "frame3", "Frame5"})
        EXPECT_TRUE(w->findChild<QWidget*>(nome)->isVisible()) << nome;
}

TEST_F(VistaGp, TheWinIsNetStakeTimesProductTimesBonusStabilisedToo) {
    // Odds 1,50 and 2,00: the first pair's product is 3,00.
    ASSERT_NE(apri(righe_gp_prova(5, {1.5, 2.0, 2.0, 2.0, 2.0}), {2, 3}), nullptr);
    soldi("2,00", "5", 10);
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    EXPECT_EQ(v().lblquotatot->text(), "3,00");
    EXPECT_EQ(v().lblnimporto->text(), "2,10 €");  // the stake as the bet costs it
    EXPECT_EQ(v().lblvalore->text(), "6,60 €");    // the tax never earns
    // The total to pay of the 20 bets: 20 x 2 x 1,05.
    EXPECT_EQ(v().lbltotimp->text(), "42,00 €");
}

TEST_F(VistaGp, AStabilisedBetWinsItsOwnNetStakeTimesProductTimesBonus) {
    // Odds 1,00, 2,00 and 4,00, pairs only: products 2, 4 and 8; with tax 5 the stabilisation
    // sets the net stakes 4,45, 2,25 and 1,15.
    ASSERT_NE(apri(righe_gp_prova(3, {1.0, 2.0, 4.0}), {2}), nullptr);
    soldi("1,00", "5", 10);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->Command18->isVisible());
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    ASSERT_TRUE(v().isVisible());
    const char* importi[] = {"4,45", "2,25", "1,15"};
    const char* vincite[] = {"9,79", "9,90", "10,12"};  // 4,45 x 2 x 1,1; 2,25 x 4 x 1,1; 1,15 x 8 x 1,1
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(v().lblnimporto->text(), QString(importi[b]) + " €") << b;  // the net stake once stabilised
        EXPECT_EQ(v().lblvalore->text(), QString(vincite[b]) + " €") << b;
        avanti();
    }
}

TEST_F(VistaGp, FilteredViewOpensOnTheFirstSizeWithFilteredBetsAndNumbersThemOnly) {
    ASSERT_NE(apri(righe_gp_prova(5), {2, 3, 4}), nullptr);
    // Without driver 5, with driver 1 and two or three of drivers 2..4: no pair, the triples
    // {1,2,3}, {1,2,4} and {1,3,4}, the quadruple {1,2,3,4}.
    filtro_gp_prova({{{5}, {0}}, {{1}, {1}}, {{2, 3, 4}, {2, 3}}});
    w->controllo_filtro();
    ASSERT_TRUE(w->cmdsviluppo[1]->isEnabled());
    QTest::mouseClick(w->cmdsviluppo[1], Qt::LeftButton);
    ASSERT_TRUE(v().isVisible());
    EXPECT_EQ(v().cmdescivis->property("Tag").toString(), "f");
    EXPECT_EQ(v().gruppo(), 3);
    EXPECT_EQ(numero(), "1");
    EXPECT_EQ(v().lbltotsc->text(), "4");
    EXPECT_FALSE(v().cmdtipovis[0]->isEnabled());
    EXPECT_TRUE(v().cmdtipovis[1]->isEnabled());
    EXPECT_TRUE(v().cmdtipovis[2]->isEnabled());
    EXPECT_EQ(cella(2, 3), "Pilota 3");
    avanti();
    EXPECT_EQ(numero(), "2");
    EXPECT_EQ(cella(2, 3), "Pilota 4");  // the second filtered triple is {1, 2, 4}
    avanti();
    EXPECT_EQ(numero(), "3");
    EXPECT_EQ(cella(2, 2), "Pilota 3");
    EXPECT_FALSE(v().Cmdavantivideo->isEnabled());
    QTest::mouseClick(v().cmdtipovis[2], Qt::LeftButton);
    EXPECT_EQ(numero(), "4");  // the one filtered quadruple: both page buttons off
    EXPECT_EQ(cella(2, 4), "Pilota 4");
    EXPECT_FALSE(v().Cmdavantivideo->isEnabled());
    EXPECT_FALSE(v().cmdindietrovideo->isEnabled());

    // A filter that kept nothing (no bet holds three drivers of two) leaves the filtered view closed.
    QTest::mouseClick(v().cmdescivis, Qt::LeftButton);
    filtro_gp_prova({{{1, 2}, {3}}});
    w->controllo_filtro();
    EXPECT_FALSE(w->cmdsviluppo[1]->isEnabled());
    w->cmdsviluppo_Click(1);
    EXPECT_FALSE(v().isVisible());
}

void VistaGp::guarda(const char* lingua) {
    // A grand prix whose name is wider than its narrow "GP" columns.
    auto righe = righe_gp_prova(13, std::vector<double>(13, 2.0));
    righe[0].gran_premio = QStringLiteral("Spa-Francorchamps");
    ASSERT_NE(apri(righe, {2, 13}, lingua), nullptr);
    EXPECT_EQ(controlli_tagliati(w->findChild<QFrame*>(QStringLiteral("Frame1"))).join(' ').toStdString(), "");
    EXPECT_TRUE(w->lblserie[1]->text().startsWith(QStringLiteral("Spa-Franc"))) << w->lblserie[1]->text().toStdString();
    EXPECT_TRUE(w->lblserie[1]->text().endsWith(u'.')) << w->lblserie[1]->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(cartella + "/form_f1L_" + lingua + ".png");
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    QTest::mouseClick(v().cmdtipovis[11], Qt::LeftButton);
    EXPECT_TRUE(cella(0, 1).endsWith(u'.')) << cella(0, 1).toStdString();
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_f1L_vista_" + lingua + ".png");
    for (QLabel* l : v().findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        }
    for (QPushButton* b : v().cmdtipovis)
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->objectName().toStdString();
}

TEST_F(VistaGp, LooksRightInItalian) { guarda("italiano"); }

TEST_F(VistaGp, LooksRightInEnglish) {
    guarda("inglese");
    EXPECT_EQ(v().Label15[2]->text(), "Drivers");
    EXPECT_EQ(cella(4, 1), vm::lingua::traduci("Vincente GP"));
    EXPECT_NE(cella(4, 1), "Vincente GP");
}

TEST_F(VistaGp, ABetThatWinsNothingSaysSoAndNeverKeepsThePreviousWin) {
    // Driver 1 has no odds: pairs {1,2} and {1,3} win nothing, {2,3} wins 2 x 3.
    ASSERT_NE(apri(righe_gp_prova(3, {0.0, 2.0, 3.0}), {2}), nullptr);
    QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
    ASSERT_TRUE(v().isVisible());
    EXPECT_EQ(v().lblvalore->text(), sv::niente);
    avanti(2);
    EXPECT_EQ(v().lblvalore->text(), "6,00 €");
    QTest::mouseClick(v().cmdindietrovideo, Qt::LeftButton);
    EXPECT_EQ(numero(), "2");
    EXPECT_EQ(v().lblvalore->text(), sv::niente);
    EXPECT_EQ(v().lblquotatot->text(), sv::niente);
}
