// The main window's pair and triple developments: the calculation view they leave, the capital and
// recovery-odds dialogs (answered here as the user would), the fixed percentages and the printout.
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "core/companion/calcolo.h"
#include "core/companion/gruppo_quote.h"
#include "core/companion/sviluppo_partite.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "printing/recording.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/Form_Quote_Qorv.h"
#include "ui/companion/dialoghi_recupero.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>
#include <deque>

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::compagno::Form_capitale;
using vm::ui::compagno::Form_QR;
using vm::ui::compagno::Form_Quote_Qorv;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;
namespace print = vm::print;

namespace {

// Answers the modal dialogs in turn, each with its action; records their names.
class Dialoghi : public QObject {
public:
    // Polls every 5 ms, because a modal dialog holds the click that opens it until it is closed
    // and the test cannot act from outside. Actions are therefore queued before that click, in the
    // order the dialogs come up.
    Dialoghi() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // each dialog once, whatever address a later one takes
            if (!w || w->property("risposto").toBool()) return;
            // Marked before the action runs: the timer keeps ticking while the dialog is still
            // open, and an unmarked one would use up the next dialog's action.
            w->setProperty("risposto", true);
            // Recorded even when no action is left, so the list holds the unexpected dialogs too.
            visti << w->objectName();
            if (azioni.empty()) {
                // a dialog nobody expected: closed, so the test fails instead of waiting
                ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
                if (auto* dialogo = qobject_cast<QDialog*>(w)) dialogo->reject();
                return;
            }
            // Taken off the queue before it is called: if the action itself leads to another
            // dialog, the tick that finds it must get the following action, not this one again.
            auto a = std::move(azioni.front());
            azioni.pop_front();
            a(w);
        });
        timer_.start();
    }
    // Queues the answer to the capital dialog. The argument is in thousands, from 1 to 200, and
    // the list starts at " 1000", so 1 picks index 0 and 10 picks index 9.
    void capitale(int migliaia) {
        azioni.push_back([migliaia](QWidget* w) {
            auto* d = qobject_cast<Form_capitale*>(w);
            ASSERT_NE(d, nullptr) << w->objectName().toStdString();
            // the search's band is gone, not left under the dialog
            EXPECT_FALSE(Registry::instance().loaded(finestre::form_progress::id));
            EXPECT_EQ(d->Combo1->count(), 200);
            d->Combo1->setCurrentIndex(migliaia - 1);
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
    }
    // Queues the answer to the recovery-odds dialog. The entry is written with a dot but otherwise
    // exactly as listed, leading space and zeros included: " 1.2" finds " 1,2", while " 1.20"
    // would find nothing. With invio the answer is confirmed by Enter from the list instead of by
    // the button.
    void quota(const char* voce, bool tutte = false, bool invio = false) {
        // The capture keeps the pointer and not the text, which is read only when the dialog
        // appears: callers pass string literals, which last that long.
        azioni.push_back([=](QWidget* w) {
            auto* d = qobject_cast<Form_QR*>(w);
            ASSERT_NE(d, nullptr) << w->objectName().toStdString();
            EXPECT_EQ(d->Combo1->count(), 401);
            // the list shows the odds with a decimal comma
            const int i = d->Combo1->findText(QString::fromLatin1(voce).replace(u'.', u','));
            EXPECT_GE(i, 0) << voce;
            d->Combo1->setCurrentIndex(i);
            d->Check1->setChecked(tutte);
            if (invio) QTest::keyClick(d->Combo1, Qt::Key_Return);
            else QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
    }
    // Answers still to give, first in first out. Tests also push their own here, for dialogs that
    // capitale() and quota() do not cover.
    std::deque<std::function<void(QWidget*)>> azioni;
    QStringList visti;

private:
    // A member, so the polling ends with the object and cannot reach a dialog of a later test.
    QTimer timer_;
};

// Each test works on a program folder of its own and opens the window through apri(). The tests
// share the order in which a development asks its questions: the capital first, then the recovery
// odds.
class FormQorv1Sviluppi : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
        // The fixed percentages are kept outside the window, so they are cleared here rather than
        // left to the window's closing: a value set by one test would change the amounts of the
        // next.
        cq::stato_calcolo().azzera_percentuali_fisse();
    }
    void TearDown() override {
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    // Four matches, odds 1 and 2 at bookmakers 1 and 2 (X when asked), the others hidden.
    form_qorv1* apri(bool escludi_x, bool con_x = false) {
        auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        // One row for each match: odds 1 and 2 at the first bookmaker, then odds 1 and 2 at the
        // second.
        const char* quote[4][4] = {{"1,65", "2,40", "1,65", "2,40"},
                                   {"1,55", "2,60", "1,60", "2,60"},
                                   {"3,15", "1,45", "3,20", "1,45"},
                                   {"3,35", "1,45", "3,35", "1,45"}};
        cq::GruppoQuote g;
        g.escludi_x = escludi_x;
        for (int i = 0; i < 4; ++i) {
            cq::RigaQuote r;
            r.testi[0] = "Serie A";
            r.testi[1] = QStringLiteral("Casa%1").arg(i + 1);
            r.testi[2] = QStringLiteral("Ospite%1").arg(i + 1);
            // Bookmaker b, counted from 0, has its odds 1, X and 2 at 4*b+1, 4*b+2 and 4*b+3: here
            // 1 and 3 for the first, 5 and 7 for the second. Places 2 and 6, the draw, stay empty
            // unless con_x is set.
            r.quota(1) = quote[i][0];
            r.quota(3) = quote[i][1];
            r.quota(5) = quote[i][2];
            r.quota(7) = quote[i][3];
            if (con_x) {
                r.quota(2) = "3,10";
                r.quota(6) = "3,00";
            }
            g.righe << r;
        }
        for (int b = 2; b < 10; ++b) g.bookmaker[b].visibile = 0;
        w->mostra_gruppo(g);
        return w;
    }
    // Gives the whole column, header and totals row included. Callers cut it with mid(): mid(1, 4)
    // is the four results of a pair without the draw.
    static QStringList colonna(FlexGrid* g, int c) {
        QStringList t;
        for (int r = 0; r < g->Rows(); ++r) t << g->TextMatrix(r, c);
        return t;
    }
    static void clicca(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // "Elabora 2 partite" with capital 1.000 and the recovery odds given.
    static void sviluppa_coppie(form_qorv1* w, Dialoghi& d, const char* quota) {
        d.capitale(1);
        d.quota(quota);
        clicca(w->CmdSistemi2);
    }
};

} // namespace

TEST_F(FormQorv1Sviluppi, PairWithoutTheDrawEndsInTheRecoveryOfTheChosenCapital) {
    form_qorv1* w = apri(true);
    Dialoghi d;
    sviluppa_coppie(w, d, " 1.2");
    EXPECT_EQ(d.visti, QStringList({"Form_capitale", "Form_QR"}));
    ASSERT_TRUE(w->MSFlexGrid3->isVisible());
    // Header, the four results 1 1, 1 2, 2 1 and 2 2, and the totals.
    EXPECT_EQ(w->MSFlexGrid3->Rows(), 6);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), "Coppia");
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 9), "%F.");
    // Of the six possible pairs this one has the lowest inverse odds. The best odds give 1/3,20 +
    // 1/1,45 = 1,002 for Casa3 and 1/3,35 + 1/1,45 = 0,988 for Casa4, a product of about 0,990;
    // the first two matches are both above 1,009.
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "Casa3 - Ospite3 ------- Casa4 - Ospite4\n\n");
    // Products of the best odds: 3,20 x 3,35 = 10,72 and 1,45 x 1,45 = 2,10. The two middle rows
    // also carry the recovery odds: 3,20 x 1,45 x 1,2 = 5,57 and 1,45 x 3,35 x 1,2 = 5,83.
    EXPECT_EQ(colonna(w->MSFlexGrid3, 2).mid(1, 4), QStringList({"10,72", "5,57", "5,83", "2,1"}));
    // Four profit percentages, then the effective capital in the totals row. The fourth fits the
    // stake listed in the next test: 480,6 at 2,1 returns 1009,26, which is 1,25 % over 996,8. The
    // labels below repeat the lowest and the highest of the four.
    EXPECT_EQ(colonna(w->MSFlexGrid3, 8).mid(1, 5), QStringList({"5,36", "19,36", "19,72", "1,25", "996,8"}));
    // An "n" stands beside each row the recovery odds were applied to, here 1 2 and 2 1.
    EXPECT_EQ(colonna(w->MSFlexGrid4, 0), QStringList({"Q.R.", "", "n", "n", "", ""}));
    EXPECT_EQ(w->lblPercUtMin->text(), "% Utile Min: 1,25");
    EXPECT_EQ(w->lblPercUtMax->text(), "% Utile Max: 19,72");
    EXPECT_EQ(w->lblSommaCapitale->text(), "Capitale effettivo:    996,80");
    const QColor giallo = QColor::fromRgb(255, 254, 202);
    for (int c = 6; c <= 8; ++c) EXPECT_EQ(w->MSFlexGrid3->cellForeColor(5, c), giallo) << c;
    EXPECT_TRUE(w->Command13->isEnabled());
    EXPECT_FALSE(w->Check2->isVisible());
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    // the window hidden and shown again (as "Elabora 1 partita" does) keeps the view whole
    w->hide();
    w->show();
    EXPECT_TRUE(w->RichTextBox1->isVisible());
    EXPECT_TRUE(w->lblPercUtMin->isVisible());
    // "&ESCI" leaves the view whole
    clicca(w->Command1);
    EXPECT_FALSE(w->MSFlexGrid3->isVisible());
    EXPECT_FALSE(w->RichTextBox1->isVisible());
    EXPECT_FALSE(w->lblPercUtMin->isVisible());
    EXPECT_TRUE(w->Check2->isVisible());
}

TEST_F(FormQorv1Sviluppi, SameCapitalAfterOddsOneKeepsTheStakes) {
    form_qorv1* w = apri(true);
    Dialoghi d;
    sviluppa_coppie(w, d, " 1.00");
    const QStringList importi = colonna(w->MSFlexGrid3, 3);
    // The stakes add up to 996,8, the effective capital of the test above: somewhat less than the
    // 1000 chosen.
    EXPECT_EQ(importi.mid(1, 4), QStringList({"97,9", "213,6", "204,7", "480,6"}));
    d.capitale(1);
    d.quota(" 1.00", false, true);   // Enter confirms too
    clicca(w->Command13);
    EXPECT_EQ(d.visti.size(), 4);
    EXPECT_EQ(colonna(w->MSFlexGrid3, 3), importi);
    // Recovery odds of 1,00 multiply by one, so no row is marked.
    EXPECT_EQ(colonna(w->MSFlexGrid4, 0), QStringList({"Q.R.", "", "", "", "", ""}));
    // Enter with the box ticked applies it like the button
    d.capitale(1);
    d.quota(" 1.2", true, true);
    clicca(w->Command13);
    // With the box ticked the odds go to all four results, where the same 1,2 unticked marked only
    // two. The totals row stays unmarked.
    EXPECT_EQ(colonna(w->MSFlexGrid4, 0), QStringList({"Q.R.", "n", "n", "n", "n", ""}));
}

TEST_F(FormQorv1Sviluppi, EveryKindFillsItsRows) {
    // The row count is the number of results plus header and totals: 2 x 2 + 2 = 6, 3 x 3 + 2 =
    // 11, 2 x 2 x 2 + 2 = 10 and 3 x 3 x 3 + 2 = 29.
    const struct {
        bool escludi_x;
        int partite;
        int righe;
        const char* testa;
    } casi[] = {{true, 2, 6, "Coppia"}, {false, 2, 11, "Coppia"}, {true, 3, 10, "Tripla"}, {false, 3, 29, "Tripla"}};
    for (const auto& c : casi) {
        // When the draw counts its odds must be filled in as well, or the search ends in a message
        // and no grid is filled, as the next test shows.
        form_qorv1* w = apri(c.escludi_x, !c.escludi_x);
        Dialoghi d;
        d.capitale(10);
        d.quota(" 1.00");
        clicca(c.partite == 2 ? w->CmdSistemi2 : w->cmdsistemi);
        EXPECT_EQ(w->MSFlexGrid3->Rows(), c.righe) << c.righe;
        EXPECT_EQ(w->MSFlexGrid4->Rows(), c.righe) << c.righe;
        EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), c.testa);
        // The last result sits just above the totals row.
        EXPECT_EQ(w->MSFlexGrid3->TextMatrix(c.righe - 2, 0), c.partite == 2 ? "2 2" : "2 2 2");
        if (c.partite == 3) {
            EXPECT_EQ(w->RichTextBox1->toPlainText().count(" ------- "), 2);
        }
        // Every text reads on its cell: light on the dark blue rows, dark on the light ones.
        for (int r = 0; r < w->MSFlexGrid3->Rows(); ++r)
            for (int k = 0; k < w->MSFlexGrid3->Cols(); ++k)
                if (!w->MSFlexGrid3->TextMatrix(r, k).isEmpty()) {
                    const int fondo = w->MSFlexGrid3->cellBackColor(r, k).lightness();
                    const int testo = w->MSFlexGrid3->cellForeColor(r, k).lightness();
                    // Lightness runs from 0 to 255. The absolute difference accepts light text on
                    // dark and dark on light alike.
                    EXPECT_GT(std::abs(fondo - testo), 100) << c.righe << " row " << r << " col " << k;
                }
        // The next case needs a new window: get() would otherwise hand back this one, with its
        // development still on view.
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

TEST_F(FormQorv1Sviluppi, DrawWithoutItsOddsIsAMessageAndTheViewStays) {
    // The draw counts here but none of its odds are given, so no match can be covered. The message
    // comes before either dialog.
    form_qorv1* w = apri(false);
    Dialoghi d;
    clicca(w->CmdSistemi2);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_FALSE(w->MSFlexGrid3->isVisible());
    EXPECT_TRUE(d.visti.isEmpty());
    // a development shown, then a search that finds nothing: the shown one stays as it was
    Registry::instance().unload(finestre::form_qorv1::id);
    w = apri(true);
    sviluppa_coppie(w, d, " 1.2");
    const QStringList prima = colonna(w->MSFlexGrid3, 8);
    cq::GruppoQuote g = w->gruppo();
    for (cq::RigaQuote& r : g.righe) {
        // Places 3 and 7 are the odds 2 of the only two visible bookmakers. Without them no match
        // can be covered on every result, so the search for a triple finds nothing.
        r.quota(3).clear();
        r.quota(7).clear();
    }
    w->mostra_gruppo(g);
    clicca(w->cmdsistemi);
    // The list was not cleared: one message is from the first half of the test, one from this
    // search.
    EXPECT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(colonna(w->MSFlexGrid3, 8), prima);
    EXPECT_EQ(w->lblPercUtMax->text(), "% Utile Max: 19,72");
}

TEST_F(FormQorv1Sviluppi, FixedPercentagesRecalculateOrClose) {
    form_qorv1* w = apri(true);
    Dialoghi d;
    sviluppa_coppie(w, d, " 1.00");
    // "Chiudi": nothing more is asked, the percentages stay
    d.azioni.push_back([](QWidget* x) {
        auto* f = qobject_cast<Form_Quote_Qorv*>(x);
        ASSERT_NE(f, nullptr);
        // Only the bookmakers on view in the group can take a percentage; the third is hidden, so
        // its list is disabled.
        EXPECT_TRUE(f->cmbQuoteQorv[0]->isEnabled());
        EXPECT_TRUE(f->cmbQuoteQorv[1]->isEnabled());
        EXPECT_FALSE(f->cmbQuoteQorv[2]->isEnabled());
        f->cmbQuoteQorv[1]->setCurrentIndex(5);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    });
    clicca(w->Command15);
    EXPECT_EQ(d.visti.size(), 3);
    // The choice made before closing is dropped, not stored.
    EXPECT_EQ(cq::stato_calcolo().perc_fissa_bookmaker[1], 0);
    // "Ricalcola": both dialogs again, the fixed amounts in every row
    d.azioni.push_back([](QWidget* x) {
        auto* f = qobject_cast<Form_Quote_Qorv*>(x);
        ASSERT_NE(f, nullptr);
        f->cmbQuoteQorv[1]->setCurrentIndex(2);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    d.capitale(1);
    d.quota(" 1.00");
    clicca(w->Command15);
    // The first three names belong to the development and to the dialog closed above.
    EXPECT_EQ(d.visti.mid(3), QStringList({"Form_Quote_Qorv", "Form_capitale", "Form_QR"}));
    EXPECT_EQ(cq::stato_calcolo().perc_fissa_bookmaker[1], 2);
    // The first two rows rest on Casa3 at 3,20, odds that only the second bookmaker gives, so its
    // 2 % stands there and the others keep 0.
    EXPECT_EQ(colonna(w->MSFlexGrid3, 9).mid(1, 4), QStringList({"2", "2", "0", "0"}));
    // The stakes of those two rows, 97,9 and 213,6, make 311,5, and 2 % of that is 6,23. The
    // amount is the same in each row because it is due whichever result comes.
    EXPECT_EQ(colonna(w->MSFlexGrid3, 6).mid(1, 4), QStringList({"6,23", "6,23", "6,23", "6,23"}));
}

TEST_F(FormQorv1Sviluppi, PrintsTheViewWithTheMarkedRows) {
    form_qorv1* w = apri(true);
    Dialoghi d;
    sviluppa_coppie(w, d, " 1.2");
    {
        // Printing goes to the recording while this object lives. The inner block ends it before
        // the failing one below is set up.
        print::RecordingScope registrazione;
        clicca(w->Command14);
        const print::Recording& r = registrazione.recording();
        EXPECT_TRUE(r.ended());
        EXPECT_EQ(r.pages(), 1);
        EXPECT_NE(r.findText("Casa3 - Ospite3 ------- Casa4 - Ospite4"), nullptr);
        EXPECT_NE(r.findText("1 2*"), nullptr);
        EXPECT_NE(r.findText("2 1*"), nullptr);
        EXPECT_NE(r.findText("1 1"), nullptr);
        // The asterisk is the printed form of the "n" in the grid, so the unmarked row must come
        // out without it.
        EXPECT_EQ(r.findText("1 1*"), nullptr);
        EXPECT_NE(r.findText("Coppia"), nullptr);
        EXPECT_EQ(r.findText("996,8"), nullptr) << "the totals row is not printed";
        // five table lines: four rules between them, the outline, nine column rules
        EXPECT_EQ(r.of(print::RecordedOp::Kind::Line).size(), 4u + 9u);
        EXPECT_EQ(r.of(print::RecordedOp::Kind::Box).size(), 1u);
        EXPECT_TRUE(risposte.ricevuti.isEmpty());
    }
    print::RecordingScope guasta;
    // Set before the click, so the print meets the refusal: one critical message, and the job is
    // never ended.
    guasta.recording().failWith = print::PrintError::Refused;
    clicca(w->Command14);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Si è verificato un errore durante la stampa.");
    EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Critical);
    EXPECT_FALSE(guasta.recording().ended());
}

TEST_F(FormQorv1Sviluppi, CapitalDialogsListsAndValues) {
    // The conversion takes the leading space of the list and either decimal sign. Exact comparison
    // holds because the result must be the same float as the literal.
    EXPECT_EQ(Form_capitale::valore(" 200000"), 200000.0f);
    EXPECT_EQ(Form_QR::valore(" 1.00"), 1.0f);
    EXPECT_EQ(Form_QR::valore(" 1.1"), 1.1f);
    EXPECT_EQ(Form_QR::valore(" 5.00"), 5.0f);
    EXPECT_EQ(Form_QR::valore(" 1,00"), 1.0f);
    EXPECT_EQ(Form_QR::valore(" 1,1"), 1.1f);
    EXPECT_EQ(Form_QR::valore(" 4,99"), 4.99f);
    Form_QR q;
    // A decimal comma, as every other figure of the program.
    EXPECT_EQ(q.Combo1->itemText(0), " 1,00");
    // Entry i stands for 1 + i/100. Trailing zeros are dropped, as in " 1,1" and " 2", except at
    // the two ends, " 1,00" and " 5,00"; text looked up in the list must follow this.
    EXPECT_EQ(q.Combo1->itemText(9), " 1,09");
    EXPECT_EQ(q.Combo1->itemText(10), " 1,1");
    EXPECT_EQ(q.Combo1->itemText(100), " 2");
    EXPECT_EQ(q.Combo1->itemText(400), " 5,00");
    for (int i = 0; i < q.Combo1->count(); ++i) EXPECT_FALSE(q.Combo1->itemText(i).contains(u'.')) << i;
    Form_capitale c;
    EXPECT_EQ(c.Combo1->itemText(0), " 1000");
    EXPECT_EQ(c.Combo1->itemText(199), " 200000");
}

TEST_F(FormQorv1Sviluppi, LooksRightInItalianAndEnglish) {
    for (const char* lingua : {"italiano", "inglese"}) {
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv1* w = apri(false, true);
        // Pictures of the windows are saved only when this variable names a folder; the checks run
        // either way.
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        Dialoghi d;
        d.azioni.push_back([&](QWidget* x) {
            if (!cartella.isEmpty()) x->grab().save(cartella + QStringLiteral("/Form_capitale_%1.png").arg(lingua));
            auto* c = qobject_cast<Form_capitale*>(x);
            ASSERT_NE(c, nullptr);
            QTest::mouseClick(c->Command1, Qt::LeftButton);
        });
        d.azioni.push_back([&](QWidget* x) {
            if (!cartella.isEmpty()) x->grab().save(cartella + QStringLiteral("/Form_QR_%1.png").arg(lingua));
            auto* q = qobject_cast<Form_QR*>(x);
            ASSERT_NE(q, nullptr);
            // Entry 20 is 1,2.
            q->Combo1->setCurrentIndex(20);
            QTest::mouseClick(q->Command1, Qt::LeftButton);
        });
        d.azioni.push_back([&](QWidget* x) {
            if (!cartella.isEmpty()) x->grab().save(cartella + QStringLiteral("/Form_Quote_Qorv_%1.png").arg(lingua));
            auto* f = qobject_cast<Form_Quote_Qorv*>(x);
            ASSERT_NE(f, nullptr);
            // its own row, not the capitals of another window's "CHIUDI"
            EXPECT_EQ(f->Command2->text(), QString(lingua) == "inglese" ? "Close" : "Chiudi");
            QTest::mouseClick(f->Command2, Qt::LeftButton);
        });
        clicca(w->CmdSistemi2);
        if (!cartella.isEmpty()) w->grab().save(cartella + QStringLiteral("/form_qorv1_calcolo_%1.png").arg(lingua));
        clicca(w->Command15);
        // Capital and recovery odds from the development, then the percentages dialog, which is
        // closed and so asks nothing more.
        EXPECT_EQ(d.visti.size(), 3);
        if (QString(lingua) == "inglese") {
            EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), "Pair");
            EXPECT_TRUE(w->lblPercUtMin->text().startsWith("% Profit Min:"));
        }
        Registry::instance().unload(finestre::form_qorv1::id);
        smaltisci();
    }
}

// A bookmaker renamed after the development keeps its place: its fixed percentage still applies.
TEST_F(FormQorv1Sviluppi, RenamedBookmakerKeepsItsFixedPercentage) {
    form_qorv1* w = apri(true);
    Dialoghi d;
    sviluppa_coppie(w, d, " 1.00");
    cq::ElencoBookmaker e = cq::carica_elenco(vm::programma::stato().cartella_programma).elenco;
    e[1].nome = "Nuovo nome";
    // Fatal on failure, since the rest of the test means nothing unless the new name was stored.
    ASSERT_EQ(cq::applica_elenco(vm::programma::stato().cartella_programma, e, true).tipo, cq::EsitoElenco::Salvato);
    d.azioni.push_back([](QWidget* x) {
        auto* f = qobject_cast<Form_Quote_Qorv*>(x);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->lblQorv[1]->text(), "Nuovo nome");
        EXPECT_TRUE(f->cmbQuoteQorv[1]->isEnabled());
        f->cmbQuoteQorv[1]->setCurrentIndex(2);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    d.capitale(1);
    d.quota(" 1.00");
    clicca(w->Command15);
    // The same column as in the test of the fixed percentages, although the development was made
    // under the old name.
    EXPECT_EQ(colonna(w->MSFlexGrid3, 9).mid(1, 4), QStringList({"2", "2", "0", "0"}));
}

namespace {

// The calculation view's buttons in both languages: every caption whole, the long ones on two
// lines ("Salva calcolo quote Bookmakers").
class FormQorv1SviluppiInLingua : public FormQorv1Sviluppi, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        // The language belongs to the program's state, which outlives the test: left in English,
        // it would change the texts later tests expect.
        vm::programma::stato().lingua = "italiano";
        FormQorv1Sviluppi::TearDown();
    }
};

TEST_P(FormQorv1SviluppiInLingua, TheCalculationButtonsShowTheirWholeCaptions) {
    // Set before the window is created, so that its captions are made in this language.
    vm::programma::stato().lingua = GetParam();
    form_qorv1* w = apri(true);
    // The list's own buttons first ("Aggiungi Campionato o Competizione").
    EXPECT_EQ(controlli_tagliati(w->Frame2).join(' ').toStdString(), "");
    // The frame of buttons under the lists at the window's designed size ("Campionati").
    EXPECT_EQ(controlli_tagliati(w->cmdcarica->parentWidget()).join(' ').toStdString(), "");
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/qorv_%2.png").arg(cartella, GetParam()));
    Dialoghi d;
    sviluppa_coppie(w, d, " 1.2");
    // These buttons appear only with a development on view, so their captions are measured after
    // it and not with the others above.
    ASSERT_TRUE(w->Command16->isVisible());
    EXPECT_EQ(controlli_tagliati(w->Frame7).join(' ').toStdString(), "");
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/qorv_calcolo_%2.png").arg(cartella, GetParam()));
}

// One test for each language, so a failure in one does not stop the other.
INSTANTIATE_TEST_SUITE_P(Lingue, FormQorv1SviluppiInLingua, ::testing::Values("italiano", "inglese"));

} // namespace
