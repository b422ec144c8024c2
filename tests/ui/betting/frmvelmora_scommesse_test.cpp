// The football betting window on a real search of the sample archives: picking events with the
// entry panel, the limits, the summary panel, the integral bets and the yield stabilisation.
#include "core/analysis/archivi_prova.h"
#include "core/analysis/scelta.h"
#include "core/betting/selezioni.h"
#include "core/filters/tabelle_and_link.h"
#include "support/ui/programma.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "core/betting/sistema_calcio.h"
#include "core/text/formats.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/betting/frmapri.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
namespace sc = vm::scommessa;

using vm::ui::Registry;
using vm::ui::scommessa::frmvelmora;
using vm::ui::shell::MDIForm1;

namespace {

class SceltePartite : public FinestraScommesseDiProva {
protected:
    // The window after a search over `serie` sample series by match day.
    frmvelmora* cerca(int serie = 3, const char* lingua = "italiano") { return w = cerca_finestra_scommesse(dir, serie, lingua); }
    sc::Selezioni selezioni() { return sc::Selezioni(w->tabella_tmp.database()); }
    // Picks written straight into the table (the window refreshed after), for the set-ups.
    void scegli(int ordine, std::initializer_list<int> codici, const QString& quota = "1,10") {
        for (int c : codici) ASSERT_EQ(selezioni().conferma(ordine, c, quota, "------", ""), sc::EsitoConferma::scritta);
    }
    void aggiorna() {
        w->popola_griglia_tot(false);
        w->aggiorna_prospetto();
    }
    int riga_di(int ordine) const {
        for (int r = 2; r < w->MSFlexGrid1->Rows(); ++r)
            if (w->ordine_riga(r) == ordine) return r;
        return -1;
    }
    // A press on the event cell of match `ordine`, code `codice`, as the user makes it.
    void clic(int ordine, int codice) {
        const int r = riga_di(ordine), c = codice - 1;
        ASSERT_GE(r, 2);
        w->HScroll1->setValue(std::max(0, c - 2));
        const QRect cella = w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(r - 1, c - 1));
        QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cella.center());
    }
    void scrivi(QComboBox* c, const QString& testo) {
        c->lineEdit()->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), testo);
    }
    // Two series searched; three picks on match 1, one on match 2, unit stake 2,00, the three
    // integral bets stabilised.
    void sistema_stabilizzato() {
        ASSERT_NE(cerca(2), nullptr);
        scegli(1, {3}, "3,00");
        scegli(1, {4}, "4,00");
        scegli(1, {5}, "8,00");
        scegli(2, {6}, "2,00");
        aggiorna();
        w->cmbScomm->setCurrentIndex(1);  // 2,00
        w->cmbScomm_Click();
        QTest::mouseClick(w->Command12, Qt::LeftButton);
        ASSERT_TRUE(w->Command13->isEnabled());
        QTest::mouseClick(w->Command13, Qt::LeftButton);
        ASSERT_TRUE(w->stabilizzata());
    }
    QString ultimo() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }
    static QString tag(const QWidget* l) { return l->property("Tag").toString(); }

};

TEST_F(SceltePartite, ANewPickIsRefusedPastEachLimitWithItsText) {
    ASSERT_NE(cerca(), nullptr);
    const int partite = w->MSFlexGrid1->Rows() - 2;
    ASSERT_GE(partite, 21);
    const QString L1 = "Impossibile inserire scommesse a sviluppo multiplo con più di 13 partite.";
    const QString L2 = "E' possibile selezionare massimo 20 partite.";
    const QString L3 = "Per un sistema sono ammesse massimo 13 partite contemporaneamente.";
    const QString L4 = "Sono ammessi massimo 10 eventi per partita.";

    // 13 matches, one of them with two events: a 14th match is refused.
    for (int o = 1; o <= 13; ++o) scegli(o, {3});
    scegli(1, {4});
    aggiorna();
    clic(14, 3);
    EXPECT_EQ(ultimo(), L3);
    EXPECT_FALSE(w->picquote->isVisible());
    // Ten events on a match: an eleventh is refused.
    scegli(1, {5, 6, 7, 8, 9, 10, 11, 12});
    aggiorna();
    clic(1, 13);
    EXPECT_EQ(ultimo(), L4);

    // 20 matches of one event each: a new match, then a further event, are refused.
    selezioni().cancella_tutte();
    for (int o = 1; o <= 20; ++o) scegli(o, {3});
    aggiorna();
    EXPECT_EQ(w->lblpartsel->text(), "20");
    clic(21, 3);
    EXPECT_EQ(ultimo(), L2);
    clic(2, 4);
    EXPECT_EQ(ultimo(), L1);
    const int messaggi = int(risposte.ricevuti.size());
    EXPECT_EQ(messaggi, 4);
    for (const auto& m : risposte.ricevuti) EXPECT_EQ(m.titolo, "Velmora Zentar 2012");
    EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Information);  // L3
    EXPECT_EQ(risposte.ricevuti[2].icona, QMessageBox::NoIcon);       // L2

    // A picked cell skips every limit and opens its entry with what it holds.
    selezioni().conferma(2, 3, "1,85", "0012", "77");
    aggiorna();
    clic(2, 3);
    EXPECT_EQ(int(risposte.ricevuti.size()), messaggi);
    ASSERT_TRUE(w->picquote->isVisible());
    EXPECT_EQ(w->modo_picquote(), "modifica");
    EXPECT_EQ(w->cmbquota->currentText(), "1,85");
    EXPECT_EQ(w->cmbevento->currentText(), "0012");
    EXPECT_EQ(w->txtPalinsesto->text(), "77");
    EXPECT_FALSE(w->MSFlexGrid1->isEnabled());
    EXPECT_FALSE(w->Command11->isEnabled());
    QTest::mouseClick(w->Command7, Qt::LeftButton);  // "Annulla" in "modifica" withdraws it
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_FALSE(selezioni().partita(2)->scelto(3));
    EXPECT_EQ(w->eventi_selezionati[2], 0);
    EXPECT_EQ(w->lblpartsel->text(), "19");
    EXPECT_TRUE(w->MSFlexGrid1->isEnabled());
}

TEST_F(SceltePartite, TheEntryPanelConfirmsNormalisedValuesAndAsksBeforeTakingACode) {
    ASSERT_NE(cerca(2), nullptr);
    // Match 1 holds code 0012 on schedule 5.
    ASSERT_EQ(selezioni().conferma(1, 3, "2,00", "0012", "5"), sc::EsitoConferma::scritta);
    aggiorna();

    // A new pick on match 2: odds typed "1.5", code "12", schedule 5; Enter moves on and confirms.
    clic(2, 4);
    ASSERT_TRUE(w->picquote->isVisible());
    EXPECT_EQ(w->modo_picquote(), "impostazione");
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(riga_di(2), 3), vm::ui::FlexGrid::bgr(0xFF));
    w->txtPalinsesto->setText("5");
    scrivi(w->cmbevento, "12");
    QTest::keyClick(w->cmbevento, Qt::Key_Return);
    EXPECT_EQ(w->cmbevento->currentText(), "0012");
    // Q2 answered No: the panel stays, nothing is written, match 1 keeps its code.
    risposte.risposta = QMessageBox::No;
    scrivi(w->cmbquota, "1.5");
    QTest::keyClick(w->cmbquota, Qt::Key_Return);
    EXPECT_EQ(w->cmbquota->currentText(), "1,50");
    ASSERT_FALSE(risposte.ricevuti.isEmpty());
    EXPECT_TRUE(ultimo().startsWith("Il codice evento specificato è stato già assegnato alla partita "));
    EXPECT_TRUE(ultimo().endsWith(".\nVuoi sostituirlo?"));
    EXPECT_TRUE(w->picquote->isVisible());
    EXPECT_FALSE(selezioni().partita(2)->scelto(4));
    EXPECT_EQ(selezioni().partita(1)->codice_partita, "0012");

    // M1 comes before the code is taken: odds not in the list, Yes to Q2, nothing changes.
    risposte.risposta = QMessageBox::Yes;
    scrivi(w->cmbquota, "25,03");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->cmbquota->currentText(), "------");
    EXPECT_EQ(ultimo(), "Selezionare un valore valido per la quota o cliccare su Annulla.");
    EXPECT_TRUE(w->picquote->isVisible());
    EXPECT_EQ(selezioni().partita(1)->codice_partita, "0012");

    // Yes to Q2 with valid odds: written, match 1 gives up its code.
    scrivi(w->cmbquota, "300");
    QTest::keyClick(w->cmbquota, Qt::Key_Return);
    EXPECT_FALSE(w->picquote->isVisible());
    const auto p2 = *selezioni().partita(2);
    EXPECT_EQ(p2.quota(4), "200,00");
    EXPECT_EQ(p2.codice_partita, "0012");
    EXPECT_EQ(p2.palinsesto, "5");
    EXPECT_EQ(selezioni().partita(1)->codice_partita, "...");
    EXPECT_EQ(w->eventi_selezionati[2], 1);
    EXPECT_EQ(w->lblpartsel->text(), "2");
    EXPECT_EQ(w->lblscomgen->text(), "1");
    // The details grid shows each row's own match.
    for (int r = 2; r < w->MSFlexGrid1->Rows(); ++r) {
        const auto p = *selezioni().partita(w->ordine_riga(r));
        EXPECT_EQ(w->MSFlexGrid3->TextMatrix(r, 0), p.codice_partita) << r;
    }
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(riga_di(2), 3), vm::ui::FlexGrid::bgr(0xFF));

    // Q1 with a filter set: No changes nothing, the filter included; Yes resets it first.
    vm::filtri::tabelle_and_link().num_and_link[0] = 1;
    const auto prima = selezioni().partite();
    clic(3, 5);
    scrivi(w->cmbquota, "2");
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(ultimo().startsWith("Attenzione! La modifica, conferma o aggiunta di eventi"));
    EXPECT_TRUE(ultimo().endsWith("\nConfermi Modifica?"));
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_EQ(vm::filtri::tabelle_and_link().num_and_link[0], 1);
    EXPECT_EQ(selezioni().partite().size(), prima.size());
    EXPECT_FALSE(selezioni().partita(3)->scelto(5));
    EXPECT_NE(w->MSFlexGrid1->cellBackColor(riga_di(3), 4), vm::ui::FlexGrid::bgr(0xFF));
    risposte.risposta = QMessageBox::Yes;
    clic(3, 5);
    scrivi(w->cmbquota, "2");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(vm::filtri::tabelle_and_link().num_and_link[0], 0);
    EXPECT_EQ(selezioni().partita(3)->quota(5), "2,00");
}

// In English the question before the AND/LINK panels go reads English to its last line.
TEST_F(SceltePartite, TheQuestionBeforeThePanelsGoIsEnglishWhole) {
    ASSERT_NE(cerca(2, "inglese"), nullptr);
    ASSERT_TRUE(utente::mostra(w));
    vm::filtri::tabelle_and_link().num_and_link[0] = 1;
    const int r = riga_di(1);
    w->HScroll1->setValue(0);
    ASSERT_TRUE(utente::clicca_in(w->MSFlexGrid1->viewport(),
                                  w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(r - 1, 1)).center()));
    ASSERT_TRUE(w->picquote->isVisible());
    ASSERT_TRUE(utente::scrivi("2"));
    risposte.risposta = QMessageBox::No;
    ASSERT_TRUE(utente::clicca(w->Command4));
    EXPECT_EQ(ultimo(), "Warning! Changing, confirming or adding events deletes the And/Link panels that are set.\n"
                        "Confirm the change?");
    EXPECT_EQ(vm::filtri::tabelle_and_link().num_and_link[0], 1);
}

// The panel worked from the keyboard alone, as the user does once the cell is clicked: what is
// typed replaces "------", leaving a box makes its value a list entry, Enter goes from the
// schedule number to the code, to the odds, and confirms; Enter on a focused button presses it.
TEST_F(SceltePartite, TheEntryPanelTakesTheKeyboard) {
    ASSERT_NE(cerca(2), nullptr);
    ASSERT_TRUE(utente::mostra(w));
    const auto cella = [this](int ordine, int codice) {
        const int r = riga_di(ordine), c = codice - 1;
        w->HScroll1->setValue(std::max(0, c - 2));
        return w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(r - 1, c - 1)).center();
    };

    // Typed odds replace "------"; leaving the box by Tab makes 1.5 the entry 1,50.
    ASSERT_TRUE(utente::clicca_in(w->MSFlexGrid1->viewport(), cella(1, 3)));
    ASSERT_TRUE(w->picquote->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->cmbquota);
    ASSERT_TRUE(utente::scrivi("1.5"));
    EXPECT_EQ(w->cmbquota->currentText(), "1.5");
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    EXPECT_EQ(w->cmbquota->currentText(), "1,50");
    ASSERT_EQ(QApplication::focusWidget(), w->Command4);
    // Enter on the focused "Conferma".
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_EQ(selezioni().partita(1)->quota(3), "1,50");

    // Schedule number, Enter, code, Enter, odds, Enter: all three stored as typed.
    ASSERT_TRUE(utente::clicca_in(w->MSFlexGrid1->viewport(), cella(2, 4)));
    ASSERT_TRUE(utente::clicca(w->txtPalinsesto));
    ASSERT_TRUE(utente::scrivi("7"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    ASSERT_EQ(QApplication::focusWidget(), w->cmbevento);
    ASSERT_TRUE(utente::scrivi("12"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    EXPECT_EQ(w->cmbevento->currentText(), "0012");
    ASSERT_EQ(QApplication::focusWidget(), w->cmbquota);
    ASSERT_TRUE(utente::scrivi("1.85"));
    ASSERT_TRUE(utente::premi(Qt::Key_Enter));
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << ultimo().toStdString();
    const auto p2 = *selezioni().partita(2);
    EXPECT_EQ(p2.quota(4), "1,85");
    EXPECT_EQ(p2.codice_partita, "0012");
    EXPECT_EQ(p2.palinsesto, "7");
}

TEST_F(SceltePartite, ThePickPastTwentyThousandBetsAloneIsWithdrawnAndCancellaSelezioniClearsAll) {
    ASSERT_NE(cerca(), nullptr);
    for (int o = 1; o <= 4; ++o) scegli(o, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    scegli(5, {3});
    ASSERT_EQ(selezioni().conferma(6, 3, "2,00", "0044", "9"), sc::EsitoConferma::scritta);
    selezioni().togli(6, 3);
    aggiorna();
    clic(5, 4);  // 10 x 10 x 10 x 10 x 2: exactly 20,000
    scrivi(w->cmbquota, "2");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->lblscomgen->text(), "20000");
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    clic(5, 5);  // a third event: 30,000
    scrivi(w->cmbquota, "2");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(ultimo(), "E' possibile generare un massimo di 20.000 scommesse integrali.\n"
                        "Eliminare quindi uno o più eventi della scommessa.");
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_FALSE(selezioni().partita(5)->scelto(5));
    EXPECT_TRUE(selezioni().partita(5)->scelto(4));  // the others stay
    EXPECT_EQ(w->lblscomgen->text(), "20000");
    EXPECT_NE(w->MSFlexGrid1->cellBackColor(riga_di(5), 4), vm::ui::FlexGrid::bgr(0xFF));

    // "Integrali" makes all 20,000.
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(w->scommesse().size(), 20000);
    EXPECT_EQ(w->scommesse().front().codice, "0303030303");
    EXPECT_EQ(w->testi_progresso().back(), "Elaborazione Scommesse (Gruppo 5 di 5)");

    QTest::mouseClick(w->Command11, Qt::LeftButton);
    for (const auto& p : selezioni().partite()) EXPECT_EQ(p.eventi(), 0);
    EXPECT_EQ(selezioni().partita(6)->codice_partita, "0044");  // codes stay
    for (QLabel* l : {w->lblpartsel, w->lbleventisel, w->lblscomgen, w->lblvinmax, w->lbltotoalescomm[0]})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_TRUE(w->scommesse().isEmpty());
    EXPECT_FALSE(w->Command12->isEnabled());
    EXPECT_FALSE(w->Command11->isEnabled());
    for (int c = 2; c <= 64; ++c) EXPECT_NE(w->MSFlexGrid1->cellBackColor(riga_di(1), c), vm::ui::FlexGrid::bgr(0xFF));
}

TEST_F(SceltePartite, IntegraliFillsThePanelAndWarnsOnceAboveTheMaximumPayableWin) {
    ASSERT_NE(cerca(2), nullptr);
    // One match, ten events at 3,00; stake 2,00, tax 5, bonus 10.
    scegli(1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "3,00");
    aggiorna();
    w->cmbScomm->setCurrentIndex(1);
    w->cmbtassap->setCurrentIndex(5);
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("10,00"));
    w->cmbbonus_Click();
    EXPECT_EQ(w->prospetto_corrente().stato, sc::StatoProspetto::piu_da_generare);
    EXPECT_TRUE(w->Command12->isEnabled());
    EXPECT_EQ(w->Shape9->property("colore").toUInt(), 0xFFu);
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(w->testi_progresso(), (QStringList{"Elaborazione Scommesse", "Elaborazione Scommesse (Gruppo 1 di 1)"}));
    EXPECT_EQ(w->lblscomgen->text(), "10");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "21,00");
    EXPECT_EQ(tag(w->lbltotoalescomm[0]), "20,00");
    EXPECT_EQ(w->lblvinmax->text(), "6,60");
    EXPECT_EQ(w->lblvinmin->text(), "6,60");
    EXPECT_EQ(tag(w->lblvinmax), "6,6");
    EXPECT_EQ(w->lblresamax->text(), "-68,57%");
    EXPECT_EQ(w->Shape9->property("colore").toUInt(), 0xFF8080u);
    EXPECT_TRUE(w->Command13->isEnabled());
    const auto& p = w->prospetto_corrente().pulsanti;
    EXPECT_TRUE(p.video_tabulato);
    EXPECT_TRUE(p.controllo_vincita);
    EXPECT_TRUE(p.salva_scommessa);
    EXPECT_TRUE(w->Command9->isEnabled());
    EXPECT_FALSE(w->Cmdscomposizione->isEnabled());
    EXPECT_TRUE(w->Command14->isEnabled());  // the win check of the bets in force
    EXPECT_TRUE(w->cmdvideo->isEnabled());
    EXPECT_TRUE(w->cmdtabulato->isEnabled());  // current bets print
    EXPECT_TRUE(w->Command8->isEnabled());  // several bets, a match with several events
    // With current bets a new unit stake keeps the tax in the total.
    w->cmbScomm->setCurrentIndex(0);
    w->cmbScomm_Click();
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "10,50");
    EXPECT_EQ(w->lblvinmax->text(), "3,30");

    // Two matches at 10,00 each, stake 10, bonus 10: largest win 1.100,00.
    selezioni().cancella_tutte();
    scegli(1, {3, 4}, "10,00");
    scegli(2, {3}, "10,00");
    aggiorna();
    w->cmbScomm->setCurrentIndex(9);
    w->cmbtassap->setCurrentIndex(0);
    w->cmbScomm_Click();
    w->cmbvinmax->setCurrentIndex(1);  // 2.000,00: no question
    w->cmbvinmax->activated(1);
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(w->lblvinmax->text(), "1.100,00");
    w->cmbvinmax->setCurrentIndex(0);  // 1.000,00: asked, titled with the program's name alone
    w->cmbvinmax->activated(0);
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].titolo, "Velmora Zentar");
    EXPECT_EQ(ultimo(), "Una o più scommesse generate superano l'importo massimo di vincita pagabile per scommessa.\n"
                        "Ridurre quindi l'importo unitario, gli eventi della scommessa o aumentare la vincita massima.\n"
                        "Vuoi continuare lo stesso?");
    EXPECT_TRUE(w->generazione_annullata);
    EXPECT_TRUE(w->scommesse().isEmpty());
    EXPECT_TRUE(w->lblvinmax->text().isEmpty());
    EXPECT_TRUE(w->Command12->isEnabled());
    EXPECT_EQ(w->Shape9->property("colore").toUInt(), 0xFFu);
    // Yes once: not asked again until a pick is confirmed.
    risposte.risposta = QMessageBox::Yes;
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(w->scommesse().size(), 2);
    EXPECT_EQ(w->scommesse()[1].quote_testo, " 10,00 10,00");
}

TEST_F(SceltePartite, StabilisationStepsAndItsUndoRestoringThePanelExactly) {
    ASSERT_NE(cerca(2), nullptr);
    scegli(1, {3}, "3,00");
    scegli(1, {4}, "4,00");
    scegli(1, {5}, "8,00");
    aggiorna();
    w->cmbScomm->setCurrentIndex(1);  // 2,00
    w->cmbScomm_Click();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    const std::array<QLabel*, 5> etichette{w->lblvinmin, w->lblvinmax, w->lblresamax, w->lblresamin, w->lbltotoalescomm[0]};
    QStringList prima;
    for (QLabel* l : etichette) prima << l->text() << tag(l);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "6,00");

    struct Caso {
        int modo;
        QStringList passi;
        QList<float> importi;
        const char *totale, *vinmax, *vinmin, *resamax, *resamin;
        int messaggi;
    };
    const Caso casi[] = {
        {0, {"Stabilizzazione Resa - Passo  1", "Stabilizzazione Resa - Passo  2", "Stabilizzazione Resa - Passo  3",
             "Stabilizzazione Resa - Passo  4"},
         {0.0f, 3.35f, 2.5f, 1.25f}, "7,10", "10,05", "10,00", "41,55%", "40,85%", 0},
        {1, {"Stabilizzazione Resa (Importo Scommessa a Multipli di 3) - Passo  1",
             "Stabilizzazione Resa (Importo Scommessa a Multipli di 3) - Passo  2",
             "Stabilizzazione Resa (Importo Scommessa a Multipli di 3) - Passo  3",
             "Stabilizzazione Resa (Importo Scommessa a Multipli di 3) - Passo  4",
             "Stabilizzazione Resa (Importo Scommessa a Multipli di 3) - Passo  5"},
         {0.0f, 3.0f, 3.0f, 3.0f}, "9,00", "24,00", "9,00", "166,67%", "0,00%", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo);
        risposte.ricevuti.clear();
        w->cmbstabilizza->setCurrentIndex(c.modo);
        ASSERT_TRUE(w->Command13->isEnabled());
        QTest::mouseClick(w->Command13, Qt::LeftButton);
        EXPECT_EQ(w->testi_progresso(), c.passi);
        EXPECT_EQ(w->importi_stabilizzati(), c.importi);
        EXPECT_TRUE(w->stabilizzata());
        EXPECT_EQ(w->lbltotoalescomm[0]->text(), c.totale);
        EXPECT_EQ(w->lblvinmax->text(), c.vinmax);
        EXPECT_EQ(w->lblvinmin->text(), c.vinmin);
        EXPECT_EQ(w->lblresamax->text(), c.resamax);
        EXPECT_EQ(w->lblresamin->text(), c.resamin);
        EXPECT_EQ(w->Label7->text(), "Scommesse ad Importo Variabile");
        EXPECT_TRUE(w->Command18->isVisible());
        EXPECT_FALSE(w->Command13->isVisible());
        EXPECT_FALSE(w->cmbScomm->isVisible());
        EXPECT_FALSE(w->cmbstabilizza->isVisible());
        EXPECT_FALSE(w->pic_bigprogress->isVisible());
        ASSERT_EQ(int(risposte.ricevuti.size()), c.messaggi);
        if (c.messaggi) {
            EXPECT_EQ(ultimo(), "La stabilizzazione per multipli di 3 ha generato una o più scommesse con resa negativa!");
        }

        QTest::mouseClick(w->Command18, Qt::LeftButton);
        QStringList dopo;
        for (QLabel* l : etichette) dopo << l->text() << tag(l);
        EXPECT_EQ(dopo, prima);
        EXPECT_EQ(w->cmbScomm->currentIndex(), 1);
        EXPECT_EQ(w->importi_stabilizzati(), QList<float>{0.0f});
        EXPECT_FALSE(w->stabilizzata());
        EXPECT_TRUE(w->Command13->isVisible());
        EXPECT_TRUE(w->Command13->isEnabled());
        EXPECT_FALSE(w->Command18->isVisible());
        EXPECT_EQ(w->Label7->text(), "Importo Unitario Scommessa");
        EXPECT_TRUE(w->lblvalorescommessainiziale->text().isEmpty());
    }

    // Products 2 and 4 at 1,00: the unit stake is raised to 2,00; the undo gives 1,00 back.
    selezioni().cancella_tutte();
    scegli(1, {3}, "2,00");
    scegli(1, {4}, "4,00");
    aggiorna();
    w->cmbScomm->setCurrentIndex(0);
    w->cmbScomm_Click();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    const QString totale = w->lbltotoalescomm[0]->text();
    const QString vinmax = w->lblvinmax->text();
    w->cmbstabilizza->setCurrentIndex(0);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    EXPECT_EQ(w->importi_stabilizzati(), (QList<float>{0.0f, 3.0f, 1.5f}));
    EXPECT_EQ(w->cmbScomm->currentText(), "2,00");
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    EXPECT_EQ(w->cmbScomm->currentIndex(), 0);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), totale);

    // A system with no useful return fails at once: message 1, no stakes, the button off.
    selezioni().cancella_tutte();
    scegli(1, {3}, "1,10");
    scegli(1, {4}, "1,10");
    aggiorna();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    risposte.ricevuti.clear();
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(ultimo(), "Impossibile Stabilizzare la resa, una o più scommesse non possono generare una RESA UTILE!");
    EXPECT_EQ(w->importi_stabilizzati(), QList<float>{0.0f});
    EXPECT_TRUE(w->Command13->isVisible());
    EXPECT_FALSE(w->Command13->isEnabled());
    EXPECT_FALSE(w->pic_bigprogress->isVisible());
    EXPECT_TRUE(w->MSFlexGrid1->isEnabled());

    // A pick confirmed while stabilised drops the stakes.
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    selezioni().cancella_tutte();
    scegli(1, {3}, "3,00");
    scegli(1, {4}, "4,00");
    aggiorna();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->stabilizzata());
    const QList<float> stakes = w->importi_stabilizzati();
    ASSERT_EQ(stakes.size(), 3);
    // No to the filter's question keeps the stabilisation whole.
    vm::filtri::tabelle_and_link().num_and_link[0] = 1;
    risposte.risposta = QMessageBox::No;
    clic(1, 5);
    scrivi(w->cmbquota, "8");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(w->stabilizzata());
    EXPECT_EQ(w->importi_stabilizzati(), stakes);
    EXPECT_FALSE(selezioni().partita(1)->scelto(5));
    risposte.risposta = QMessageBox::Yes;
    clic(1, 5);
    scrivi(w->cmbquota, "8");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(vm::filtri::tabelle_and_link().num_and_link[0], 0);
    EXPECT_FALSE(w->stabilizzata());
    EXPECT_EQ(w->importi_stabilizzati(), QList<float>{0.0f});
    EXPECT_FALSE(w->Command18->isVisible());
    EXPECT_TRUE(w->Command13->isVisible());
}

// The window with a pick being entered, saved as a picture when VM_GRAB_DIR names a folder.
TEST_F(SceltePartite, LooksRightInEnglish) {
    ASSERT_NE(cerca(2, "inglese"), nullptr);
    scegli(1, {3, 4}, "1,85");
    scegli(2, {5}, "2,10");
    aggiorna();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(w->lbleventisel->text(), "3");
    clic(3, 6);
    ASSERT_TRUE(w->picquote->isVisible());
    EXPECT_EQ(w->Command4->text(), "Confirm");
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/frmvelmora_inglese.png");
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    w->cmbstabilizza->setCurrentIndex(1);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    if (!cartella.isEmpty()) w->grab().save(cartella + "/frmvelmora_inglese_stab.png");
    EXPECT_TRUE(w->testi_progresso().value(0).startsWith("Yield Stabilisation (Stake in Multiples of 3) - Step  1"));
}

TEST_F(SceltePartite, LooksRightInItalian) {
    ASSERT_NE(cerca(2), nullptr);
    scegli(1, {3, 4}, "1,85");
    scegli(2, {5}, "2,10");
    aggiorna();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    clic(3, 6);
    ASSERT_TRUE(w->picquote->isVisible());
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/frmvelmora_italiano.png");
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    if (!cartella.isEmpty()) w->grab().save(cartella + "/frmvelmora_italiano_stab.png");
}

// The whole path: Gestione Scommesse > Calcio, a sample series by match day, "CALCOLO", then
// events picked in the real window, "Integrali" and the figures.
TEST_F(SceltePartite, FromTheMenuToTheIntegralBets) {
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    m->voce("mnusccalcio")->trigger();
    auto* scelta = Registry::instance().find<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(utente::attendi([&] { return scelta->isVisible(); }, QStringLiteral("scelta->isVisible()"), 5000));
    QTest::mouseClick(scelta->Option1[0], Qt::LeftButton);
    QTest::mouseClick(scelta->cmdconferma_camp, Qt::LeftButton);
    w = Registry::instance().find<frmvelmora>(finestre::frmvelmora::id);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::attendi([&] { return w->isVisible(); }, QStringLiteral("w->isVisible()"), 5000));
    ASSERT_GT(w->MSFlexGrid1->Rows(), 3);
    EXPECT_FALSE(w->MSFlexGrid1->TextMatrix(2, 0).isEmpty());
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << ultimo().toStdString();

    clic(w->ordine_riga(2), 3);
    scrivi(w->cmbquota, "2");
    QTest::keyClick(w->cmbquota, Qt::Key_Return);
    clic(w->ordine_riga(2), 5);
    scrivi(w->cmbquota, "3");
    QTest::keyClick(w->cmbquota, Qt::Key_Return);
    clic(w->ordine_riga(3), 4);
    scrivi(w->cmbquota, "1,5");
    QTest::keyClick(w->cmbquota, Qt::Key_Return);
    EXPECT_EQ(w->lblpartsel->text(), "2");
    EXPECT_EQ(w->lbleventisel->text(), "3");
    EXPECT_EQ(w->lblscomgen->text(), "2");
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "2,00");
    EXPECT_EQ(w->lblvinmax->text(), "4,50");
    EXPECT_EQ(w->lblvinmin->text(), "3,00");
    EXPECT_EQ(w->lblresamax->text(), "125,00%");
    EXPECT_EQ(w->lblresamin->text(), "50,00%");
    ASSERT_EQ(w->scommesse().size(), 2);
    EXPECT_EQ(w->scommesse()[0].codice, "0304");
    EXPECT_EQ(w->scommesse()[1].codice, "0504");
}

} // namespace

namespace {

// A maximum payable win that cannot be kept is reported; the choice holds for this run.
TEST_F(SceltePartite, AMaximumWinThatCannotBeKeptIsReported) {
    ASSERT_NE(cerca(1), nullptr);
    QFile::remove(file("archivi/maxsc.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("archivi/maxsc.dat"));  // a folder where the file goes
    w->cmbvinmax->setCurrentIndex(24);
    w->cmbvinmax->activated(24);
    // Said once the disk has answered.
    ASSERT_TRUE(utente::attendi([&] { return !risposte.ricevuti.isEmpty(); }, "the failure's message"));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(ultimo().startsWith("Impossibile salvare la vincita massima pagabile nel file:\n"));
    EXPECT_EQ(w->lblvincitamassima->text(), "25000");
    EXPECT_EQ(w->indice_vincita_massima, 24);
}

// A press on a team opens that match's standings and no entry panel.
TEST_F(SceltePartite, ATeamCellShowsTheStandingsOfItsMatch) {
    ASSERT_NE(cerca(1), nullptr);
    const QRect cella = w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(2 - 1, 0));
    QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cella.center());
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << ultimo().toStdString();
    EXPECT_TRUE(vm::ui::form_caricata(finestre::frmcampionati::id));
    Registry::instance().unload(finestre::frmcampionati::id);
    Registry::instance().unload(finestre::frmCasaFuoricasa::id);
}

// "Salva Scommessa" after a generation: the system written through the saved-systems window
// reads back with the same choice, picks, bets and panel texts.
TEST_F(SceltePartite, SalvaScommessaWritesTheSystemThatReadsBack) {
    frmvelmora::registra_sistema_calcio();  // other tests may have replaced the kind's procedures
    ASSERT_NE(cerca(2), nullptr);
    EXPECT_FALSE(w->Command9->isEnabled());
    scegli(1, {3, 4}, "1,50");
    scegli(2, {5}, "2,00");
    scegli(3, {3, 6, 7}, "1,80");
    aggiorna();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    ASSERT_EQ(w->scommesse().size(), 6);
    ASSERT_TRUE(w->Command9->isEnabled());

    QTest::mouseClick(w->Command9, Qt::LeftButton);
    auto* a = Registry::instance().find<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(a, nullptr);
    a->txtsistema->clear();
    QTest::keyClicks(a->txtsistema, "prova1");
    QTest::mouseClick(a->Command4, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] {
        smaltisci();
        return !vm::ui::form_caricata(finestre::frmapri::id);
    }));
    EXPECT_EQ(vm::ui::shell::principale()->Tag, "prova1");

    const auto s = sc::carica_sistema_calcio(dir.filePath("sistemi/prova1nus.dat").toStdString());
    EXPECT_EQ(s.partite_in_gioco, 3);
    EXPECT_EQ(s.eventi_scelti, 6);
    int spuntati = 0;
    for (const auto& c : s.campionati) spuntati += c.spuntato;
    EXPECT_EQ(spuntati, 2);
    EXPECT_TRUE(s.analisi_per_giornata);
    // The picks by order number, as the table holds them.
    ASSERT_EQ(s.righe.size(), w->MSFlexGrid1->Rows() - 2);
    const auto quota = [&](int ordine, int codice) { return s.righe[ordine - 1].quote[std::size_t(sc::campo_quota(codice) - 87)]; };
    EXPECT_EQ(s.righe[0].ordine, 1);
    EXPECT_EQ(quota(1, 3), QString("1,50"));
    EXPECT_EQ(quota(1, 4), QString("1,50"));
    EXPECT_EQ(quota(1, 5), std::nullopt);
    EXPECT_EQ(quota(2, 5), QString("2,00"));
    EXPECT_EQ(quota(3, 7), QString("1,80"));
    EXPECT_EQ(s.celle.size(), 6);
    // The bets as generated, and the panel's texts.
    ASSERT_TRUE(s.generazione.has_value());
    const auto& g = *s.generazione;
    ASSERT_EQ(g.scommesse.size(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(g.scommesse[k].codice, w->scommesse()[k].codice);
        EXPECT_FLOAT_EQ(g.scommesse[k].quota, w->scommesse()[k].quota_totale);  // written as a Single text
        EXPECT_EQ(g.scommesse[k].quote_testo, w->scommesse()[k].quote_testo);
    }
    EXPECT_EQ(g.ordine, (QList<int>{1, 2, 3}));
    EXPECT_EQ(g.max_eventi_partita, 3);
    EXPECT_FALSE(g.multipli_di_3.has_value());
    EXPECT_EQ(g.vincita_minima, w->lblvinmin->text());
    EXPECT_EQ(s.testo_scommesse, "6");
    EXPECT_TRUE(s.pulsanti[6]);  // Command9
    EXPECT_TRUE(s.link.isEmpty());
}

// A saved system reopened: the search runs again and the picks, the bets and the panel's
// figures come back, the stabilised stakes included; a damaged file changes nothing.
TEST_F(SceltePartite, AReopenedSystemHasThePicksBetsAndFiguresItWasSavedWith) {
    frmvelmora::registra_sistema_calcio();
    ASSERT_NO_FATAL_FAILURE(sistema_stabilizzato());
    {  // a filter of one Link with one panel over the two matches
        sc::SistemaCalcio f;
        sc::PannelloSalvato p;
        p.eventi = {3, 6};
        p.ammessi.fill(500);
        p.consecutivi.fill(500);
        p.ammessi[1] = 1;
        f.link = {sc::LinkSalvato{1, 1, {p}}};
        f.tlink.fill(100);
        f.tlink[1] = 1;
        sc::applica_filtro(f, vm::filtri::tabelle_and_link());
    }
    // The filter run as "Applica Filtro" runs it (1 of match 1 never with 6 of match 2), then
    // the kept bets stabilised again.
    w->controllo_filtro(false);
    ASSERT_EQ(w->scommesse().size(), 2);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->stabilizzata());
    const auto filtro = vm::filtri::tabelle_and_link();
    const auto prima = w->sistema_in_memoria();
    ASSERT_EQ(prima.link.size(), 1);
    const auto importi = w->importi_stabilizzati();
    const auto scommesse = w->scommesse();
    const auto figure = w->prospetto_corrente().figure;
    const QString totale = w->lbltotoalescomm[0]->text();
    const QString vinmax = w->lblvinmax->text();
    EXPECT_TRUE(prima.generazione->filtro_applicato);
    const auto file = std::filesystem::path(dir.filePath("sistemi/prova2nus.dat").toStdString());
    ASSERT_TRUE(w->scrivi_dati(file));
    EXPECT_TRUE(sc::carica_sistema_calcio(file).generazione->filtro_applicato);

    // A damaged copy: reported, the window in memory untouched.
    QFile::copy(dir.filePath("sistemi/prova2nus.dat"), dir.filePath("sistemi/rottonus.dat"));
    {
        QFile f(dir.filePath("sistemi/rottonus.dat"));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("oltre\r\n");
    }
    const auto n = risposte.ricevuti.size();
    vm::ui::scommessa::apertura(sc::sistema_calcio)("rotto");
    ASSERT_EQ(risposte.ricevuti.size(), n + 1);
    EXPECT_TRUE(risposte.ricevuti.back().testo.contains("rottonus.dat"));
    EXPECT_EQ(Registry::instance().find<frmvelmora>(finestre::frmvelmora::id), w);
    EXPECT_EQ(w->scommesse().size(), scommesse.size());

    w->cmdesci_Click();
    smaltisci();
    w = nullptr;
    vm::filtri::azzera_filtri();
    vm::ui::scommessa::apertura(sc::sistema_calcio)("prova2");
    w = Registry::instance().find<frmvelmora>(finestre::frmvelmora::id);
    ASSERT_NE(w, nullptr);
    // The statistics view laid out at the end, the chooser behind it hidden.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lbltitolo->text(), "Previsioni Statistiche");
    EXPECT_EQ(w->Picture1->x(), vm::fmt::twips(105 + 1965 - 25));
    if (QWidget* scelta = Registry::instance().find(finestre::Form_scelta_camp::id)) {
        EXPECT_FALSE(scelta->isVisible());
    }
    EXPECT_EQ(w->lblpartsel->text(), "2");
    EXPECT_EQ(w->lbleventisel->text(), "4");
    ASSERT_EQ(w->scommesse().size(), scommesse.size());
    for (qsizetype k = 0; k < scommesse.size(); ++k) {
        EXPECT_EQ(w->scommesse()[k].codice, scommesse[k].codice);
        EXPECT_EQ(w->scommesse()[k].quota_totale, scommesse[k].quota_totale);
    }
    EXPECT_TRUE(w->stabilizzata());
    ASSERT_EQ(w->importi_stabilizzati().size(), importi.size());
    for (qsizetype k = 1; k < importi.size(); ++k) EXPECT_FLOAT_EQ(w->importi_stabilizzati()[k], importi[k]);
    const auto& f = w->prospetto_corrente().figure;
    EXPECT_EQ(f.scommesse, figure.scommesse);
    EXPECT_DOUBLE_EQ(f.totale_da_pagare, figure.totale_da_pagare);
    EXPECT_EQ(f.vincita_massima, figure.vincita_massima);
    EXPECT_EQ(f.resa_minima, figure.resa_minima);
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Filtrate N. ");
    EXPECT_EQ(tag(w->cmdtabulato), "filtrate");
    EXPECT_EQ(w->lblvinmax->text(), vinmax);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), totale);
    // Saved again, the reopened system writes the same record.
    auto dopo = w->sistema_in_memoria();
    EXPECT_EQ(dopo.righe, prima.righe);
    EXPECT_EQ(dopo.campionati, prima.campionati);
    EXPECT_EQ(dopo.celle, prima.celle);
    EXPECT_EQ(dopo.link, prima.link);
    EXPECT_EQ(vm::filtri::tabelle_and_link(), filtro);
}

// A saved match the new search no longer finds: Yes opens the system without it, No closes
// the betting window.
TEST_F(SceltePartite, AMatchNoLongerInTheArchivesIsAskedAbout) {
    frmvelmora::registra_sistema_calcio();
    ASSERT_NE(cerca(2), nullptr);
    scegli(1, {3, 4}, "1,50");
    scegli(2, {5}, "2,00");
    aggiorna();
    auto s = w->sistema_in_memoria();
    ASSERT_EQ(s.celle.size(), 3);
    s.celle[2].partita = "Nessuna-Squadra";
    ASSERT_TRUE(sc::salva_sistema_calcio(s, dir.filePath("sistemi/mancanus.dat").toStdString()));
    w->cmdesci_Click();
    smaltisci();

    risposte.risposta = QMessageBox::Yes;
    vm::ui::scommessa::apertura(sc::sistema_calcio)("manca");
    w = Registry::instance().find<frmvelmora>(finestre::frmvelmora::id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ultimo().contains("Nessuna-Squadra"));
    EXPECT_EQ(w->lblpartsel->text(), "1");
    EXPECT_EQ(w->lbleventisel->text(), "2");

    risposte.risposta = QMessageBox::No;
    vm::ui::scommessa::apertura(sc::sistema_calcio)("manca");
    smaltisci();
    w = nullptr;
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
}

// The archives changed so that the saved order numbers point at other matches: codes, schedule
// numbers and odds follow the team names of the saved cells; with the same matches in the same
// places a code on a match without picks comes back too. The reopening's progress band goes.
TEST_F(SceltePartite, ChangedArchivesPutThePicksBackOnTheirOwnMatches) {
    frmvelmora::registra_sistema_calcio();
    ASSERT_NE(cerca(2), nullptr);
    ASSERT_EQ(selezioni().conferma(1, 3, "1,50", "0111", "11"), sc::EsitoConferma::scritta);
    ASSERT_EQ(selezioni().conferma(2, 5, "2,00", "0222", "22"), sc::EsitoConferma::scritta);
    ASSERT_EQ(selezioni().conferma(3, 4, "1,70", "0333", "33"), sc::EsitoConferma::scritta);
    selezioni().togli(3, 4);  // its code stays
    aggiorna();
    auto s = w->sistema_in_memoria();
    ASSERT_EQ(s.celle.size(), 2);
    ASSERT_GE(s.righe.size(), 3);
    ASSERT_TRUE(sc::salva_sistema_calcio(s, dir.filePath("sistemi/ugualenus.dat").toStdString()));
    // As the file of a search whose first two matches came in the other order.
    std::swap(s.righe[0].quote, s.righe[1].quote);
    std::swap(s.righe[0].codice, s.righe[1].codice);
    std::swap(s.righe[0].palinsesto, s.righe[1].palinsesto);
    ASSERT_TRUE(sc::salva_sistema_calcio(s, dir.filePath("sistemi/spostatanus.dat").toStdString()));
    w->cmdesci_Click();
    smaltisci();

    const auto campi = [this](int ordine) {
        const auto r = w->tabella_tmp.database().select(
            QStringLiteral("SELECT [172], [177], [%1], [%2] FROM tmp WHERE [171] = ?").arg(sc::campo_quota(3)).arg(sc::campo_quota(5)),
            {ordine});
        return r.isEmpty() ? QStringList{} : QStringList{r[0].value(0).toString(), r[0].value(1).toString(), r[0].value(2).toString(), r[0].value(3).toString()};
    };
    struct Caso { const char* nome; QStringList terza; };
    for (const Caso& caso : {Caso{"uguale", {"0333", "33", "", ""}}, Caso{"spostata", {"", "", "", ""}}}) {
        vm::ui::scommessa::apertura(sc::sistema_calcio)(caso.nome);
        w = Registry::instance().find<frmvelmora>(finestre::frmvelmora::id);
        ASSERT_NE(w, nullptr) << caso.nome;
        EXPECT_EQ(campi(1), (QStringList{"0111", "11", "1,50", ""})) << caso.nome;
        EXPECT_EQ(campi(2), (QStringList{"0222", "22", "", "2,00"})) << caso.nome;
        EXPECT_EQ(campi(3), caso.terza) << caso.nome;
        EXPECT_EQ(w->lblpartsel->text(), "2");
        EXPECT_FALSE(w->pic_bigprogress->isVisible());
        auto* scelta = Registry::instance().find<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
        ASSERT_NE(scelta, nullptr);
        EXPECT_FALSE(scelta->pic_bigprogress->isVisible());
        EXPECT_FALSE(scelta->Picture6->isHidden());
        // the search run by the reopening names the creation of the table last on the big panel
        EXPECT_EQ(scelta->lblmsgprogress[0]->text(), "Creazione Database Scommesse");
        w->cmdesci_Click();
        smaltisci();
    }
    w = nullptr;
}

// Yes to a vanished match: its saved bets go, so stakes saved for them never land on the bets
// generated from the picks that are left.
TEST_F(SceltePartite, AVanishedMatchTakesItsSavedBetsAndStakesAlong) {
    frmvelmora::registra_sistema_calcio();
    ASSERT_NO_FATAL_FAILURE(sistema_stabilizzato());
    ASSERT_EQ(w->scommesse().size(), 3);
    auto s = w->sistema_in_memoria();
    ASSERT_TRUE(s.generazione && s.generazione->multipli_di_3);
    const QString seconda = s.generazione->nome[1];
    for (auto& c : s.celle)
        if (c.partita == seconda) c.partita = "Nessuna-Squadra";
    s.generazione->nome[1] = "Nessuna-Squadra";
    ASSERT_TRUE(sc::salva_sistema_calcio(s, dir.filePath("sistemi/svanitanus.dat").toStdString()));
    w->cmdesci_Click();
    smaltisci();

    risposte.risposta = QMessageBox::Yes;
    vm::ui::scommessa::apertura(sc::sistema_calcio)("svanita");
    w = Registry::instance().find<frmvelmora>(finestre::frmvelmora::id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ultimo().contains("Nessuna-Squadra"));
    EXPECT_EQ(w->lblpartsel->text(), "1");
    ASSERT_EQ(w->scommesse().size(), 3);  // as many as were saved, but on one match only
    EXPECT_EQ(w->scommesse()[0].codice.size(), 2);
    EXPECT_FALSE(w->stabilizzata());
}

} // namespace
