// The betting window's "Filtro And/Link" end to end: a system picked on a real search, the filter
// tables as a saved system leaves them, the editor opened and applied, the bets kept and the
// summary for them.
#include "core/betting/eventi.h"
#include "core/betting/selezioni.h"
#include "core/filters/tabelle_and_link.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/finestre.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace sc = vm::scommessa;
namespace fl = vm::filtri;
namespace finestre = vm::ui::shell::finestre;
using vm::ui::filtri::form_ANDLINK;
using vm::ui::scommessa::frmvelmora;

namespace {

class FiltroScommesse : public ProgrammaDiProva {
protected:
    void TearDown() override {
        fl::azzera_filtri();
        vm::ui::Registry::instance().unload(finestre::form_ANDLINK2::id);
        if (w) w->cmdesci_Click();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // Four matches picked on events 3 and 4 (16 bets), at odds `quota`.
    void sistema_di_quattro(const char* quota = "1,10") {
        w = cerca_finestra_scommesse(dir, 2);
        ASSERT_NE(w, nullptr);
        for (int o = 1; o <= 4; ++o)
            for (int c : {3, 4})
                ASSERT_EQ(sc::Selezioni(w->tabella_tmp.database()).conferma(o, c, quota, "------", ""), sc::EsitoConferma::scritta);
        w->popola_griglia_tot(false);
        w->aggiorna_prospetto();
    }
    static fl::TabelleAndLink& T() { return fl::tabelle_and_link(); }
    // Panel A of Link L on `righe` (code 3), Ammessi codes as given, as a saved system stores it.
    static void pannello(int L, int A, std::initializer_list<int> righe, std::initializer_list<std::pair<int, int>> ammessi) {
        for (int m : righe) T().and_eventi[L][A][m] = 3;
        for (int m = 1; m <= 4; ++m)
            if (T().and_eventi[L][A][m] == 500) T().and_eventi[L][A][m] = 0;
        T().and_partite[L][A] = std::int16_t(righe.size());
        for (auto [c, codice] : ammessi) {
            T().and_ammessi[L][A][c] = std::int16_t(codice);
            if (codice == c) T().and_usa_ammessi[L][A] = -1;
        }
        T().num_and_link[L] = std::int16_t(A);
        T().link_da_a[L] = {std::int16_t(A), std::int16_t(A)};
        T().num_and_link[0] = std::int16_t(std::max<int>(T().num_and_link[0], L));
    }
    // "Filtro And/Link", then the editor's "Applica Filtro".
    void applica() {
        ASSERT_TRUE(w->Command8->isEnabled());
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        auto* e = vm::ui::Registry::instance().find<form_ANDLINK>(finestre::form_ANDLINK2::id);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(e->cmbtipo[0]->count(), 3);  // no event, then the two picked
        EXPECT_EQ(e->lblpartite[8]->text(), ". . . . . .");
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        EXPECT_FALSE(vm::ui::form_caricata(finestre::form_ANDLINK2::id));
        EXPECT_TRUE(w->isVisible());
    }
    // Bet codes kept, as "0303...".
    QStringList codici() const {
        QStringList l;
        for (const auto& s : w->scommesse()) l << s.codice;
        return l;
    }

    QPointer<frmvelmora> w;  // guarded: a test whose window closed leaves it null, not dangling
};

} // namespace

// One Link 1..1, T-Link 1, a panel on matches 1, 2 and 4 admitting one hit and marking two as
// excluded (30): the bets with exactly one hit among them are kept, 6 of 16.
TEST_F(FiltroScommesse, KeepsTheBetsThatPassAndShowsThemAsFiltered) {
    sistema_di_quattro();
    ASSERT_EQ(w->scommesse().size(), 0);
    pannello(1, 1, {1, 2, 4}, {{1, 1}, {2, 30}});
    T().and_partite[0][1] = 1;
    applica();
    EXPECT_EQ(w->scommesse().size(), 6);
    EXPECT_EQ(w->lblscomgen->text(), "6");
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Filtrate N. ");
    EXPECT_EQ(w->cmdtabulato->property("Tag").toString(), "filtrate");
    EXPECT_TRUE(w->Command13->isEnabled());
    for (const QString& c : codici()) {
        int colpite = 0;
        for (int m : {1, 2, 4}) colpite += c.mid(2 * (m - 1), 2) == "03";
        EXPECT_EQ(colpite, 1) << c.toStdString();
    }
    EXPECT_EQ(w->testi_progresso(), QStringList{"Applicazione Filtro"});

    // The viewer pages the kept bets: the last one is the sixth, its lines its events.
    QTest::mouseClick(w->cmdvideo, Qt::LeftButton);
    ASSERT_TRUE(w->pic_video->isVisible());
    EXPECT_EQ(w->pic_video->findChild<QLabel*>("lbltotsc")->text(), "6");
    w->txtvai->setText("99");
    QTest::keyClick(w->txtvai, Qt::Key_Return);
    EXPECT_EQ(w->pic_video->findChild<QLabel*>("lblnscomm")->text(), "6");
    int su_3 = 0;
    for (int r = 0; r < 4; ++r) su_3 += w->pic_video->findChild<QLabel*>(QStringLiteral("lblevento_%1").arg(r))->text() == sc::evento_valore(3);
    EXPECT_EQ(su_3, codici().back().count("03"));
    QTest::mouseClick(w->Command15, Qt::LeftButton);
}

// 15 bets kept at unit stake 2,00 with tax 10: 30,00 before tax, 33,00 to pay.
TEST_F(FiltroScommesse, TheSummaryCountsTheKeptBetsOnly) {
    sistema_di_quattro();
    w->cmbScomm->setCurrentIndex(1);
    w->cmbtassap->setCurrentIndex(w->cmbtassap->findText("10"));
    w->cmbtassap_Click();
    pannello(1, 1, {1, 2, 3, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    T().and_partite[0][1] = 1;
    applica();
    EXPECT_EQ(w->lblscomgen->text(), "15");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "33,00");
    EXPECT_EQ(w->lbltotoalescomm[0]->property("Tag").toString(), "30,00");
    EXPECT_FALSE(codici().contains("03030303"));
}

// Three Links and no T-Link mark: only the bets that satisfy all three pass.
TEST_F(FiltroScommesse, WithoutATLinkMarkEveryLinkMustHold) {
    sistema_di_quattro();
    for (int L = 1; L <= 3; ++L) pannello(L, 1, {L}, {{1, 1}});
    applica();
    EXPECT_EQ(T().and_partite[0][3], 3);
    EXPECT_EQ(codici(), (QStringList{"03030303", "03030304"}));
    // "Integrali" brings every bet back under its own heading.
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(w->scommesse().size(), 16);
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Generate   N.");
}

// A filter no bet passes (a Link of one panel that must hold twice, all Links required) leaves
// no bet and an empty summary.
TEST_F(FiltroScommesse, NoBetKeptEmptiesTheSummary) {
    sistema_di_quattro();
    pannello(1, 1, {1}, {{1, 1}});
    T().link_da_a[1] = {2, 2};
    applica();
    EXPECT_TRUE(w->scommesse().isEmpty());
    EXPECT_EQ(w->lblscomgen->text(), "");
    EXPECT_EQ(w->lblvinmax->text(), "");
    EXPECT_FALSE(w->Command13->isEnabled());
}

// A generation stopped at the maximum payable win warning opens no editor and keeps the window.
TEST_F(FiltroScommesse, AGenerationStoppedAtTheWarningOpensNoEditor) {
    sistema_di_quattro("90,00");
    pannello(1, 1, {1}, {{1, 1}});
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command8, Qt::LeftButton);
    ASSERT_FALSE(risposte.ricevuti.isEmpty());
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_ANDLINK2::id));
    ASSERT_TRUE(w && w->isVisible()) << "the window closed";
    EXPECT_FALSE(w->generazione_annullata);
    EXPECT_TRUE(w->scommesse().isEmpty());
    EXPECT_TRUE(w->MSFlexGrid1->isEnabled());
}
