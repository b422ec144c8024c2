// "Tabulato" of the football betting window on a real search of the sample archives: the print
// options panel and its range, the printouts of the bets in force (recorded), a failing printer.
#include "core/betting/denaro.h"
#include "core/betting/selezioni.h"
#include "core/filters/tabelle_and_link.h"
#include "printing/recording.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace sc = vm::scommessa;
using vm::print::RecordedOp;
using vm::ui::scommessa::frmvelmora;

namespace {

// Each test starts with cerca(), because the other helpers work on the window it leaves in w. The
// usual path is picks by scegli(), bets by genera(), then cmdtabulato, with the result read from
// the recorded printout or from the messages in risposte.
class Tabulato : public FinestraScommesseDiProva {
protected:
    frmvelmora* cerca(const char* lingua = "italiano") { return w = cerca_finestra_scommesse(dir, 2, lingua); }
    // Writes the picks straight into the window's own table, one conferma per code, without
    // touching the widgets. The window therefore has to be refreshed afterwards. A failed ASSERT
    // leaves just this helper, not the test that called it.
    void scegli(int ordine, std::initializer_list<int> codici, const QString& quota = "2,00") {
        sc::Selezioni s(w->tabella_tmp.database());
        for (int c : codici) ASSERT_EQ(s.conferma(ordine, c, quota, "------", ""), sc::EsitoConferma::scritta);
    }
    // The picks in the window, their bets generated as "Integrali" makes them.
    void genera() {
        // The grid and the summary are refreshed from the table first, since the picks were
        // written behind the window's back. That refresh also settles whether Command12 is
        // enabled, so the button is looked at after it.
        w->popola_griglia_tot(false);
        w->aggiorna_prospetto();
        if (w->Command12->isEnabled()) QTest::mouseClick(w->Command12, Qt::LeftButton);
    }
    // Types as a user would: the old text is selected so that the keys replace it, then the focus
    // moves away. The bounds are checked when a box is left, so without the change of focus the
    // typed number would stand uncorrected.
    void lascia(QLineEdit* t, const QString& testo) {
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, testo);
        w->Option1[1]->setFocus();  // the box is left
        QApplication::processEvents();
    }
    int messaggi() const { return int(risposte.ricevuti.size()); }
    void pannello_in(const char* lingua, const char* riepilogo_sviluppo);

    // Lives as long as one test, so each test begins with an empty recording. A test that prints
    // twice has to clear it in between, or findText would still find the texts of the first
    // printout.
    vm::print::RecordingScope stampa;
};

} // namespace

TEST_F(Tabulato, ThePanelOpensOnTheRangeWhoseBoundsAreKeptAndPrintsTheChoice) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3, 4, 5, 6, 7});
    scegli(2, {3, 4, 5, 6, 7});
    genera();
    // Five picks on each of two matches combine into 5 x 5 = 25 bets, and that number becomes the
    // proposed upper bound.
    ASSERT_EQ(w->scommesse().size(), 25);
    ASSERT_TRUE(w->cmdtabulato->isEnabled());
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    ASSERT_TRUE(w->pic_stampa->isVisible());
    EXPECT_EQ(w->txtdalla->text(), "1");
    EXPECT_EQ(w->txtalla->text(), "25");
    EXPECT_TRUE(w->Option1[1]->isChecked());

    // 30 is above the 25 bets and goes back to 25; below, 0 is under the first bet and goes back
    // to 1.
    lascia(w->txtalla, "30");
    EXPECT_EQ(w->txtalla->text(), "25");
    lascia(w->txtdalla, "0");
    EXPECT_EQ(w->txtdalla->text(), "1");
    lascia(w->txtdalla, "2,5");
    EXPECT_EQ(w->txtdalla->text(), "2,5");  // within the bounds: as typed

    // Option 0 prints the summary alone, which needs no range, so both boxes are switched off.
    // Another option brings them back.
    w->Option1[0]->click();
    EXPECT_FALSE(w->txtdalla->isEnabled());
    EXPECT_FALSE(w->txtalla->isEnabled());
    w->Option1[2]->click();
    EXPECT_TRUE(w->txtdalla->isEnabled());

    // A last bet before the first: the message, nothing printed, the panel stays.
    lascia(w->txtdalla, "7");
    // 7 and 3 both lie within 1..25, so leaving the boxes corrects neither. Their order is judged
    // when cmdstampa is pressed.
    lascia(w->txtalla, "3");
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    ASSERT_EQ(messaggi(), 1);
    EXPECT_EQ(risposte.ricevuti.back().testo, "L'intervallo specificato per la stampa dello sviluppo non è corretto.");
    // An empty recording shows that the range is checked before a print job is begun.
    EXPECT_TRUE(stampa.recording().ops.empty());
    EXPECT_TRUE(w->pic_stampa->isVisible());

    // The same range with the summary alone prints the summary; the panel closes on option 1.
    w->Option1[0]->click();
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    // Still the one message from before: the reversed 7..3 is not looked at when the development
    // is not printed.
    EXPECT_EQ(messaggi(), 1);
    EXPECT_TRUE(stampa.recording().ended());
    EXPECT_NE(stampa.recording().findText("Riepilogo Scommesse"), nullptr);
    EXPECT_NE(stampa.recording().findText("Scommesse Generate"), nullptr);
    EXPECT_EQ(stampa.recording().findText("Sviluppo Scommesse"), nullptr);
    EXPECT_FALSE(w->pic_stampa->isVisible());
    // Printing puts the panel back to its default choice, and with it the range boxes, so the next
    // opening does not inherit the summary alone.
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_TRUE(w->txtdalla->isEnabled());

    // Summary and development of 3..6 in one job: the development from its own page.
    stampa.recording().clear();
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    lascia(w->txtdalla, "3");
    lascia(w->txtalla, "6");
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    const auto& r = stampa.recording();
    // One end of document for both parts, so the summary and the development went out as a single
    // job.
    EXPECT_EQ(r.of(RecordedOp::Kind::DocumentEnd).size(), 1u);
    const auto* sviluppo = r.findText("Sviluppo Scommesse");
    ASSERT_NE(sviluppo, nullptr);
    EXPECT_EQ(sviluppo->page, 2);
    int scommesse = 0;
    for (const auto& t : r.of(RecordedOp::Kind::Text))
        if (t.text.startsWith("Scommessa N. ")) ++scommesse;
    // Both ends of the range are printed: bets 3, 4, 5 and 6, so 6 - 3 + 1 = 4 headings.
    EXPECT_EQ(scommesse, 4);
    EXPECT_NE(r.findText("Scommessa N. 3   -   Importo € 1,00"), nullptr);
    EXPECT_EQ(r.findText("Scommessa N. 7   -   Importo € 1,00"), nullptr);
}

TEST_F(Tabulato, OneBetPrintsItsSummaryAndItselfAtOnceWithTheMoneyModulesWin) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3}, "3,00");
    scegli(2, {4}, "1,00");
    // One pick on each match gives a single bet, 1 x 1, which is already in force after the
    // refresh. Command12 is not needed here.
    w->popola_griglia_tot(false);
    w->aggiorna_prospetto();
    ASSERT_EQ(w->scommesse().size(), 1);
    // Setting the index from code does not emit QComboBox::activated, so the handler is called by
    // hand. The same holds for the bonus below.
    w->cmbScomm->setCurrentIndex(1);  // 2,00
    w->cmbScomm_Click();
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("10,00"));
    w->cmbbonus_Click();
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    EXPECT_FALSE(w->pic_stampa->isVisible());
    const auto& r = stampa.recording();
    EXPECT_EQ(r.pages(), 1);
    EXPECT_NE(r.findText("Riepilogo Scommessa"), nullptr);
    EXPECT_NE(r.findText("10,00%"), nullptr);
    // Stake 2,00 at total odds 3,00 x 1,00 = 3,00 gives 6,00, and the 10% bonus raises it to 6,60.
    EXPECT_NE(r.findText("Vincita € 6,60"), nullptr);
    EXPECT_NE(r.findText("Quota Tot. 3,00"), nullptr);
    EXPECT_NE(r.findText("Scommessa N. 1   -   Importo € 2,00"), nullptr);
    // The range is filled in as 1..1 although the panel was never shown.
    EXPECT_EQ(w->txtdalla->text(), "1");
    EXPECT_EQ(w->txtalla->text(), "1");
}

TEST_F(Tabulato, AStabilisedSystemPrintsEachBetAtItsOwnStakeAndWin) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3}, "3,00");
    scegli(1, {4}, "4,00");
    scegli(1, {5}, "8,00");
    scegli(2, {6}, "2,00");
    w->popola_griglia_tot(false);
    w->aggiorna_prospetto();
    w->cmbScomm->setCurrentIndex(1);  // 2,00
    w->cmbScomm_Click();
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("20,00"));
    w->cmbbonus_Click();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    // Command12 makes the three bets (3 x 1 picks, total odds 6, 8 and 16) and has to come before
    // Command13, which spreads the stakes over them.
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->stabilizzata());
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    w->Option1[2]->click();
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    const auto& r = stampa.recording();
    ASSERT_EQ(w->scommesse().size(), 3);
    for (int i = 1; i <= 3; ++i) {
        // The stakes count from 1, with slot 0 not belonging to a bet, while scommesse() counts
        // from 0. Bet 1 is therefore stake [1] and bet [0].
        const double puntata = double(w->importi_stabilizzati()[i]);
        const double q = double(w->scommesse()[i - 1].quota_totale);
        EXPECT_NE(r.findText(QStringLiteral("Scommessa N. %1   -   Importo € %2").arg(i).arg(sc::testo_importo(puntata))), nullptr) << i;
        // The expected win is worked out from the stake and odds the window holds, with the 20%
        // bonus chosen above, so the test does not depend on how the stakes were split.
        EXPECT_NE(r.findText("Vincita € " + sc::testo_importo(sc::vincita_scommessa(puntata, q, 20))), nullptr) << i;
    }
}

TEST_F(Tabulato, AnAppliedFilterPrintsScommesseFiltrateAndItsPanels) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3, 4});
    scegli(2, {3, 4});
    scegli(3, {3});
    genera();
    // One Link of 5 panels that every bet passes (no row tested); panel 1 lists 0, 2 and 3.
    auto& t = vm::filtri::tabelle_and_link();
    // The tables are reached through a reference and are not part of the window, so they are
    // emptied before this test writes its own filter into them.
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 1;
    t.num_and_link[1] = 5;
    t.link_da_a[1] = {0, 5};
    t.and_partite[0][1] = 1;
    for (int c : {0, 2, 3}) t.and_ammessi[1][1][std::size_t(c)] = std::int16_t(c);
    // Slot 1 gets 20 where the allowed counts hold their own index. That keeps 1 out of the
    // printed list, which reads 0,2,3 below.
    t.and_ammessi[1][1][1] = 20;
    for (int k = 1; k <= 5; ++k) t.and_eventi[1][std::size_t(k)][1] = 3;
    w->controllo_filtro(false);
    // The 2 x 2 x 1 = 4 bets all pass, so the count alone would not show that a filter ran;
    // filtro_applicato() does.
    ASSERT_EQ(w->scommesse().size(), 4);
    ASSERT_TRUE(w->filtro_applicato());

    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    w->Option1[0]->click();
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    const auto& r = stampa.recording();
    // The page count is asserted first: the panels get a page of their own after the summary.
    ASSERT_EQ(r.pages(), 2);
    EXPECT_EQ(r.findText("Scommesse Filtrate")->page, 1);
    EXPECT_EQ(r.findText("--------------- Quadri And/Link ---------------")->page, 2);
    EXPECT_NE(r.findText("AND N. 1  Ammessi: 0,2,3"), nullptr);
    EXPECT_NE(r.findText("AND N. 5"), nullptr);
    EXPECT_NE(r.findText("R.F.(90°)"), nullptr);  // the event of code 3 in the panels' cells

    // "Integrali" again: the bets are generated ones, printed without panels.
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    // Generating the bets anew drops the filter from the window, although the filter tables were
    // not emptied.
    EXPECT_FALSE(w->filtro_applicato());
    stampa.recording().clear();
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    w->Option1[0]->click();
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    EXPECT_NE(r.findText("Scommesse Generate"), nullptr);
    EXPECT_EQ(r.findText("--------------- Quadri And/Link ---------------"), nullptr);
}

TEST_F(Tabulato, AFailingPrinterIsReportedOnceAndThePanelCloses) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3, 4});
    scegli(2, {3});
    genera();
    // Set before the print starts. The 2 x 1 = 2 bets matter too: with a single bet the panel
    // would not open and cmdtabulato would print at once.
    stampa.recording().failWith = vm::print::PrintError::Refused;
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);  // summary and development
    // The default choice prints two parts, yet the failure must give one message, not one for each
    // part.
    ASSERT_EQ(messaggi(), 1);
    EXPECT_EQ(risposte.ricevuti.back().testo, "La stampante non ha accettato il documento.");
    EXPECT_FALSE(w->pic_stampa->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->cmdtabulato->isEnabled());
}

TEST_F(Tabulato, MoreThanThirteenSingleEventMatchesTurnTabulatoOff) {
    ASSERT_NE(cerca(), nullptr);
    // Two of the grid's rows are headings, so the rows less 2 are the matches found; the test
    // needs 14 of them.
    ASSERT_GE(w->MSFlexGrid1->Rows() - 2, 14);
    // One pick per match keeps the product at a single bet, so what turns the button off below is
    // the number of matches and not the number of bets.
    for (int o = 1; o <= 13; ++o) scegli(o, {3});
    w->popola_griglia_tot(false);
    w->aggiorna_prospetto();
    EXPECT_TRUE(w->cmdtabulato->isEnabled());
    scegli(14, {3});
    w->aggiorna_prospetto();
    EXPECT_FALSE(w->cmdtabulato->isEnabled());
}

TEST_F(Tabulato, TheMatchRangeBoxesOfTheProbabilityPrintoutTakeDigitsOnly) {
    ASSERT_NE(cerca(), nullptr);
    for (QLineEdit* t : {w->txtdallapart, w->txtallapart}) {
        t->clear();
        t->setFocus();
        // The letter is dropped and the digits around it stay, giving "12". Backspace must still
        // get through the same key filter.
        QTest::keyClicks(t, "1a2");
        EXPECT_EQ(t->text(), "12");
        QTest::keyClick(t, Qt::Key_Backspace);
        EXPECT_EQ(t->text(), "1");
    }
}

// A number typed into a range box after a click into it replaces the proposed one ("3" typed into
// "25" is 3, not 253): the print panel's bets and the probability printout's matches.
TEST_F(Tabulato, ANumberTypedAfterAClickReplacesTheProposedRange) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3, 4, 5, 6, 7});
    scegli(2, {3, 4, 5, 6, 7});
    genera();
    // utente clicks and types as a real user, so the main window has to be on screen before the
    // first click.
    ASSERT_TRUE(utente::mostra(vm::ui::shell::principale()));
    ASSERT_TRUE(utente::clicca(w->cmdtabulato));
    ASSERT_EQ(w->txtalla->text(), "25");
    // The upper box goes first, so the range passes through 1..3 to 2..3 and is never reversed
    // along the way.
    for (auto [casella, scritto] : {std::pair{w->txtalla, "3"}, std::pair{w->txtdalla, "2"}}) {
        SCOPED_TRACE(scritto);
        ASSERT_TRUE(utente::clicca(casella));
        ASSERT_EQ(utente::fuoco(), casella);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(scritto)));
        EXPECT_EQ(casella->text(), scritto);
    }
    ASSERT_TRUE(utente::clicca(w->cmdannullastampa));
    ASSERT_TRUE(utente::clicca(w->Command10));
    ASSERT_TRUE(w->pic_st_pr->isVisible());
    const QString partite = w->txtallapart->text();
    // The test types 2 as the last match below, which must not exceed the number of matches
    // proposed.
    ASSERT_GE(partite.toInt(), 2);
    for (auto [casella, scritto] : {std::pair{w->txtallapart, "2"}, std::pair{w->txtdallapart, "1"}}) {
        SCOPED_TRACE(scritto);
        ASSERT_TRUE(utente::clicca(casella));
        ASSERT_EQ(utente::fuoco(), casella);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(scritto)));
        EXPECT_EQ(casella->text(), scritto);
    }
    ASSERT_TRUE(utente::clicca(w->cmdannulla_st_pr));
}

// The panel on screen, saved as a picture to look at; every option's caption fits.
void Tabulato::pannello_in(const char* lingua, const char* riepilogo_sviluppo) {
    ASSERT_NE(cerca(lingua), nullptr);
    scegli(1, {3, 4});
    scegli(2, {3});
    genera();
    QTest::mouseClick(w->cmdtabulato, Qt::LeftButton);
    ASSERT_TRUE(w->pic_stampa->isVisible());
    // The language is part of the file name, so one run does not overwrite the other's picture.
    w->grab().save(QDir::temp().filePath(QStringLiteral("tabulato_%1.png").arg(lingua)));
    // A translated caption wider than its button would be cut off on screen; the size hint is the
    // width the text asks for.
    for (QRadioButton* o : w->Option1) EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
    EXPECT_EQ(w->Option1[1]->text(), riepilogo_sviluppo);
    QTest::mouseClick(w->cmdannullastampa, Qt::LeftButton);
    EXPECT_FALSE(w->pic_stampa->isVisible());
}

TEST_F(Tabulato, ThePanelInItalian) { pannello_in("italiano", "Riepilogo + Sviluppo"); }
TEST_F(Tabulato, ThePanelInEnglish) { pannello_in("inglese", "Summary + Development"); }
