// The grand-prix betting window's printouts: the probability table of a range of the grid's rows and
// "Tabulato" (one bet at once as one job, more through the options panel); Italian and
// English.
#include "support/ui/didascalie.h"
#include "support/ui/scommessa_gp_prova.h"
#include "printing/recording.h"
#include "support/ui/utente.h"

#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::gp::Form_f1g;

namespace {

class StampaF1g : public ScommessaGpDiProva {};

std::size_t volte(const vm::print::Recording& r, const QString& testo) {
    std::size_t n = 0;
    for (const auto& t : r.of(vm::print::RecordedOp::Kind::Text)) n += t.text == testo;
    return n;
}

} // namespace

TEST_F(StampaF1g, ProbabilityTableHoldsItsRangeToTheGridAndGivesTheWindowBack) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = std::string(lingua) == "inglese";
        Form_f1g* g = di_nuovo(lingua);
        ASSERT_NE(g, nullptr);
        const int n = int(g->righe().size());
        ASSERT_GE(n, 3);
        ASSERT_TRUE(g->Command10->isEnabled());
        const QSize prima = g->size();
        QMdiSubWindow* cornice = vm::ui::shell::cornice(g);
        ASSERT_NE(cornice, nullptr);
        const QString titolo = cornice->windowTitle();
        QTest::mouseClick(g->Command10, Qt::LeftButton);
        ASSERT_TRUE(g->pic_st_pr->isVisible());
        // The frame over the panel bears the panel's name, whole.
        EXPECT_EQ(cornice->windowTitle(), inglese ? "Print Probabilities" : "Stampa Probabilità");
        EXPECT_FALSE(titolo_tagliato(cornice)) << cornice->width();
        EXPECT_FALSE(g->pic_f1->isVisible());
        EXPECT_EQ(g->txtdallapart->text(), "1");
        EXPECT_EQ(g->txtallapart->text(), QString::number(n));
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty())
            g->grab().save(d + (inglese ? "/gp_stampa_pr_en.png" : "/gp_stampa_pr_it.png"));

        // Letters are not taken; a first row after the last: the message, nothing printed.
        vm::print::RecordingScope scopo;
        g->txtdallapart->clear();
        QTest::keyClicks(g->txtdallapart, "5a");
        g->txtallapart->setText("3");
        EXPECT_EQ(g->txtdallapart->text(), "5");
        risposte.ricevuti.clear();
        QTest::mouseClick(g->cmd_stampa_pr, Qt::LeftButton);
        EXPECT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(scopo.recording().ops.empty());
        EXPECT_TRUE(g->pic_st_pr->isVisible());
        // An empty box: the message too.
        g->txtdallapart->clear();
        QTest::mouseClick(g->cmd_stampa_pr, Qt::LeftButton);
        EXPECT_EQ(risposte.ricevuti.size(), 2);
        EXPECT_TRUE(scopo.recording().ops.empty());

        // 1..50 is held to n: every row of the grid printed once, the window back at its size.
        g->txtdallapart->setText("1");
        g->txtallapart->setText("50");
        QTest::mouseClick(g->cmd_stampa_pr, Qt::LeftButton);
        EXPECT_EQ(g->txtallapart->text(), QString::number(n));
        EXPECT_TRUE(scopo.recording().ended());
        EXPECT_EQ(volte(scopo.recording(), inglese ? "Page n. 1" : "Pagina n. 1"), 1u);
        for (int i = 1; i <= n; ++i) {
            const auto& r = g->tabella()[std::size_t(g->righe()[std::size_t(i - 1)])];
            EXPECT_GE(volte(scopo.recording(), r.pilota), 1u) << i;
        }
        EXPECT_FALSE(g->pic_st_pr->isVisible());
        EXPECT_TRUE(g->pic_f1->isVisible());
        EXPECT_EQ(g->size(), prima);
        EXPECT_EQ(cornice->windowTitle(), titolo);
    }
}

// A number typed into a range box after a click into it replaces the proposed one: the
// probability table's drivers and Tabulato's bets.
TEST_F(StampaF1g, ANumberTypedAfterAClickReplacesTheProposedRange) {
    Form_f1g* g = di_nuovo("italiano");
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(utente::mostra(vm::ui::shell::principale()));
    ASSERT_TRUE(utente::clicca(g->Command10));
    ASSERT_TRUE(g->pic_st_pr->isVisible());
    ASSERT_GE(g->txtallapart->text().toInt(), 3);
    const auto scrivi_in = [](QLineEdit* casella, const char* scritto) {
        SCOPED_TRACE(scritto);
        ASSERT_TRUE(utente::clicca(casella));
        ASSERT_EQ(utente::fuoco(), casella);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(scritto)));
        EXPECT_EQ(casella->text(), scritto);
    };
    scrivi_in(g->txtallapart, "2");
    scrivi_in(g->txtdallapart, "2");
    ASSERT_TRUE(utente::clicca(g->cmdannulla_st_pr));

    punta(g, riga_di(g, "Pilota 1"), 5, "4", "0001");
    punta(g, riga_di(g, "Pilota 1"), 7, "3", "0001");
    QTest::mouseClick(g->Command12, Qt::LeftButton);
    ASSERT_TRUE(g->scommesse());
    ASSERT_EQ(g->scommesse()->scommesse(), 2u);
    // The window is wider than the test's screen: its right side, where Tabulato is, in view.
    QWidget* cornice = g->parentWidget();
    cornice->move(cornice->parentWidget()->width() - cornice->width(), cornice->y());
    ASSERT_TRUE(utente::clicca(g->cmdtabulato));
    ASSERT_TRUE(g->pic_stampa->isVisible());
    ASSERT_EQ(g->txtalla->text(), "2");
    scrivi_in(g->txtalla, "1");
    scrivi_in(g->txtdalla, "1");
    ASSERT_TRUE(utente::clicca(g->cmdannullastampa));
}

TEST_F(StampaF1g, TabulatoPrintsOneBetAtOnceAndOpensItsPanelForMore) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = std::string(lingua) == "inglese";
        Form_f1g* g = di_nuovo(lingua);
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->cmdtabulato->isEnabled());
        punta(g, riga_di(g, "Pilota 1"), 5, "4", "0001");
        QTest::mouseClick(g->Command12, Qt::LeftButton);
        ASSERT_TRUE(g->scommesse());
        ASSERT_EQ(g->scommesse()->scommesse(), 1u);
        ASSERT_TRUE(g->cmdtabulato->isEnabled());

        // One bet: one document, its summary then the bet, no panel.
        {
            vm::print::RecordingScope scopo;
            QTest::mouseClick(g->cmdtabulato, Qt::LeftButton);
            EXPECT_FALSE(g->pic_stampa->isVisible());
            const auto& ops = scopo.recording().ops;
            std::size_t documenti = 0;
            int riepilogo = -1, bet = -1;
            for (std::size_t i = 0; i < ops.size(); ++i) {
                documenti += ops[i].kind == vm::print::RecordedOp::Kind::DocumentEnd;
                if (ops[i].text == (inglese ? "Bet Summary" : "Riepilogo Scommessa")) riepilogo = int(i);
                if (ops[i].text == (inglese ? "Bet Development" : "Sviluppo Scommessa")) bet = int(i);
            }
            EXPECT_EQ(documenti, 1u);
            EXPECT_GE(riepilogo, 0);
            EXPECT_GT(bet, riepilogo);
            EXPECT_EQ(volte(scopo.recording(), "Class."), 1u);  // the bet's line, no driver block
            EXPECT_EQ(g->txtdalla->text(), "1");
            EXPECT_EQ(g->txtalla->text(), "1");
        }

        // Two bets: the panel with 1..2; an empty box and a range past the bets are refused.
        punta(g, riga_di(g, "Pilota 1"), 7, "3", "0001");
        QTest::mouseClick(g->Command12, Qt::LeftButton);
        const auto bets = g->scommesse()->scommesse();
        ASSERT_EQ(bets, 2u);
        vm::print::RecordingScope scopo;
        QTest::mouseClick(g->cmdtabulato, Qt::LeftButton);
        ASSERT_TRUE(g->pic_stampa->isVisible());
        EXPECT_EQ(g->txtdalla->text(), "1");
        EXPECT_EQ(g->txtalla->text(), QString::number(bets));
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty())
            g->grab().save(d + (inglese ? "/gp_tabulato_en.png" : "/gp_tabulato_it.png"));
        risposte.ricevuti.clear();
        g->txtalla->clear();
        QTest::mouseClick(g->cmdstampa, Qt::LeftButton);
        g->txtdalla->setText(QString::number(bets + 1));
        g->txtalla->setText(QString::number(bets + 5));
        QTest::mouseClick(g->cmdstampa, Qt::LeftButton);
        EXPECT_EQ(risposte.ricevuti.size(), 2);
        EXPECT_TRUE(scopo.recording().ops.empty());
        g->txtdalla->setText("1");
        g->txtalla->setText("99");
        QTest::mouseClick(g->cmdstampa, Qt::LeftButton);
        EXPECT_FALSE(g->pic_stampa->isVisible());
        EXPECT_TRUE(scopo.recording().ended());
        // The summary and both bets, one printout, "Scommesse Generate" (no filter applied).
        EXPECT_EQ(volte(scopo.recording(), "Vincente GP"), 2u);  // the block's row and bet 2's line
        EXPECT_EQ(volte(scopo.recording(), inglese ? "Generated Bets" : "Scommesse Generate"), 1u);
        EXPECT_EQ(volte(scopo.recording(), inglese ? "Bets Development" : "Sviluppo Scommesse"), 1u);
    }
}
