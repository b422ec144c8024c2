// The advantage table window, reached from the main window's "Elabora 1 partita": the table best
// first, the stakes of the clicked match, the sorts, the draw left out, the variant and back, the
// exit, the printout.
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "core/companion/gruppo_quote.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "printing/recording.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
using vm::ui::compagno::form_qorv2;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;
namespace print = vm::print;

namespace {

// A match with bookmaker 1's odds (empty for none).
cq::RigaQuote partita(const QString& casa, const QString& q1, const QString& qx, const QString& q2) {
    // Every argument is text with a decimal comma, as the group holds it, so an empty string
    // stands for a missing quote. The home name also builds the away name ("Uno" gives "Uno B"),
    // which lets a test recognise a whole row from one word. The fixed "7" in quota(0) comes back
    // in column 4 of the table.
    cq::RigaQuote r;
    r.testi[0] = QStringLiteral("A");
    r.testi[1] = casa;
    r.testi[2] = casa + QStringLiteral(" B");
    r.quota(0) = QStringLiteral("7");
    r.quota(1) = q1;
    r.quota(2) = qx;
    r.quota(3) = q2;
    return r;
}

// Drives the table window the way a user does: the main window is shown with a group, its button
// opens the table, and the tests then read the grids and labels. principale is set only by
// elabora(), so a test must call that first.
class FormQorv2 : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        // These tests take the main window straight from the registry and never go through
        // avvia_compagno, which makes this folder on a normal start, so it is made here before the
        // interface is prepared.
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
    }
    void TearDown() override {
        // The table goes before the main window it was opened from. Both are unloaded here as well
        // as in some tests, because a failed ASSERT leaves a test early.
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        // The language is state shared by the whole process: without this reset, a test that stops
        // during its English pass would leave the following tests in English. The translations are
        // cleared after the language is changed, so that none of the old language stays in use.
        vm::programma::stato().lingua = "italiano";
        vm::lingua::azzera_traduzioni();
        ProgrammaDiProva::TearDown();
    }
    // The group shown in the main window, then "Elabora 1 partita".
    form_qorv2* elabora(const cq::GruppoQuote& g) {
        // The window must be exposed before the click, and the group must be loaded before the
        // button is expected to be enabled. The checks are EXPECTs because an ASSERT can't be used
        // in a function that returns a value; a failed opening therefore returns null, and each
        // caller has to ASSERT on the result.
        principale = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        principale->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(principale));
        principale->mostra_gruppo(g);
        EXPECT_TRUE(principale->cmdconferma1->isEnabled());
        QTest::mouseClick(principale->cmdconferma1, Qt::LeftButton);
        // Looked up with find rather than get, so that the window tested is the one opened by the
        // button and not one made by this call.
        auto* f = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        }
        return f;
    }
    static cq::GruppoQuote gruppo_base() {
        // The matches are deliberately not in order of advantage, and "Senza" lacks the odds of
        // sign 1. The advantage is 100 / (1/q1 + 1/qx + 1/q2) - 100: for "Tre", 1/2.40 + 1/4.00 +
        // 1/6.00 = 0.8333, which gives 20.00; "Uno" gives 1.14, "Due" -4.59 and "Quattro" -7.35.
        cq::GruppoQuote g;
        g.righe << partita("Uno", "2,20", "3,60", "3,90") << partita("Due", "2,10", "3,40", "3,60")
                << partita("Tre", "2,40", "4,00", "6,00") << partita("Senza", "", "3,40", "3,60")
                << partita("Quattro", "1,80", "3,50", "4,20");
        return g;
    }
    static QString colonna(FlexGrid* g, int c) {
        // Grid rows 0 and 1 are headings, so the matches start at row 2. Empty cells still add
        // their separator: two empty cells give a single space, not an empty string.
        QStringList t;
        for (int r = 2; r < g->Rows(); ++r) t << g->TextMatrix(r, c);
        return t.join(' ');
    }
    static void clicca_cella(FlexGrid* g, int riga, int colonna) {
        // Grid rows count one more than the model's rows, hence riga - 1. The scroll comes before
        // visualRect is read, because the click lands on viewport coordinates and would miss a
        // cell that is out of view.
        const QModelIndex i = g->model()->index(riga - 1, colonna);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    static void scegli(QComboBox* c, const QString& voce) {
        // Changing the index from code does not emit activated, which Qt keeps for a user's
        // choice, so it is emitted by hand. A text that is not in the list gives index -1 and
        // leaves the list with nothing selected.
        c->setCurrentIndex(c->findText(voce));
        emit c->activated(c->currentIndex());
    }
    form_qorv1* principale = nullptr;
};

} // namespace

namespace {
// The text-fit check of the window: the grids lie side by side under their sort buttons and the
// advantage column's heading lies under the "Vant." button, by design.
std::string tagliati(form_qorv2* f) {
    // The names in sopra are the controls allowed to overlap; the one heading cell under the
    // "Vant." button is then taken out of the results. What remains is joined into one string, so
    // an empty result means that every text fits, and a failure prints the names of the culprits.
    QStringList sopra{"MSFlexGrid1", "MSFlexGrid2", "Cmdvantaggio"};
    for (const QPushButton* p : f->cmdord) sopra << p->objectName();
    QStringList t = controlli_tagliati(f, sopra);
    t.removeAll(QStringLiteral("MSFlexGrid2[0,0]"));
    return t.join(' ').toStdString();
}
} // namespace

TEST_F(FormQorv2, ElaboraShowsTheTableBestFirstWithTheStakesOfTheFirstMatch) {
    form_qorv2* f = elabora(gruppo_base());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(principale->isVisible());
    // Two heading rows plus the four matches with complete odds.
    EXPECT_EQ(f->MSFlexGrid1->Rows(), 6);   // the match without sign-1 odds is left out
    EXPECT_EQ(colonna(f->MSFlexGrid2, 0), "20,00 1,14 -4,59 -7,35");
    EXPECT_EQ(colonna(f->MSFlexGrid1, 1), "Tre Uno Due Quattro");
    // Row 3 is the second match, "Uno". Its inverse odds add up to 0.9887, so the share of sign 1
    // is (1/2.20) / 0.9887 = 46.0 % and that of the draw (1/3.60) / 0.9887 = 28.1 %.
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(3, 5), "2,2");
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(3, 6), "46,0");
    // each share with one decimal, each advantage with two, whole or not
    for (int c : {6, 10, 14})
        EXPECT_TRUE(QRegularExpression("^(-?[0-9]+,[0-9] ?)+$").match(colonna(f->MSFlexGrid1, c)).hasMatch()) << c;
    EXPECT_TRUE(QRegularExpression("^(-?[0-9]+,[0-9]{2} ?)+$").match(colonna(f->MSFlexGrid2, 0)).hasMatch());
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(3, 10), "28,1");
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(3, 3), "Bookmaker 1");
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(3, 4), "7");
    // No row has been clicked yet, so the stakes are those of the first match, "Tre", on the
    // initial amount of 15: its shares are 50, 30 and 20 %, and half of 15 is 7.50. The same
    // shares split 10000 into 5000, 3000 and 2000.
    EXPECT_EQ(f->lblimp[0]->text(), "7,50");
    EXPECT_EQ(f->lblpartita[0]->text(), " Tre");
    scegli(f->Combo3, "10000");
    EXPECT_EQ(f->lblimp[0]->text(), "5.000,00");
    EXPECT_EQ(f->lblimp[1]->text(), "3.000,00");
    EXPECT_EQ(f->lblimp[2]->text(), "2.000,00");
}

// The amount lists offer every amount from their first by their step, the chosen one shown: 15 to
// 10000 by 5 (the stake, the variant's total), 1 to 30 (the variant's profit, 5 at first); an
// amount picked with the keys sets the stakes.
TEST_F(FormQorv2, TheAmountListsOfferEveryAmountAndTheOnePickedSetsTheStakes) {
    form_qorv2* f = elabora(gruppo_base());
    ASSERT_NE(f, nullptr);
    const struct {
        QComboBox* lista;
        int da, a, passo;
        const char* scelta;
    } casi[] = {{f->Combo3, 15, 10000, 5, "15"}, {f->Combo1, 15, 10000, 5, "15"}, {f->Combo2, 1, 30, 1, "5"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lista->objectName().toStdString());
        QStringList attese, voci;
        for (int v = c.da; v <= c.a; v += c.passo) attese << QString::number(v);
        for (int i = 0; i < c.lista->count(); ++i) voci << c.lista->itemText(i);
        EXPECT_EQ(voci, attese);
        EXPECT_EQ(c.lista->currentText(), c.scelta);
        // The position of "20" tells the two kinds of list apart: second in a list from 15 by 5,
        // twentieth in a list from 1 by 1.
        EXPECT_EQ(c.lista->findText("20"), c.passo == 5 ? 1 : 19);
    }
    ASSERT_TRUE(utente::mostra(f));
    f->Combo3->setFocus();
    ASSERT_TRUE(utente::premi(Qt::Key_End));
    EXPECT_EQ(f->Combo3->currentText(), "10000");
    EXPECT_EQ(f->lblimp[0]->text(), "5.000,00");
    // One step up from 10000 is 9995, half of which goes on the first sign of "Tre": 4997.50. The
    // stakes must follow the key itself, with no click or confirmation.
    ASSERT_TRUE(utente::premi(Qt::Key_Up));
    EXPECT_EQ(f->lblimp[0]->text(), "4.997,50");
}

// The table opens centred on the screen, where the main window stands, not in a corner; scrolled
// with the wheel, its matches pass under the sort buttons and a click on the first one in view
// picks that match.
TEST_F(FormQorv2, OpensCentredAndScrollsItsMatchesUnderTheSortButtons) {
    cq::GruppoQuote g;
    // All the matches have the same odds, so only the name tells one from another. The number is
    // padded to two digits and the name has no spaces, which lets the first word of the joined
    // column be taken as the first match further down.
    for (int i = 0; i < 40; ++i) g.righe << partita(QStringLiteral("Squadra%1").arg(i, 2, 10, QLatin1Char('0')), "2,20", "3,60", "3,90");
    form_qorv2* f = elabora(g);
    ASSERT_NE(f, nullptr);
    const QRect schermo = f->screen()->availableGeometry();
    // The distance is the sum of the horizontal and vertical offsets between the two centres; 10
    // pixels are allowed for the window frame and rounding.
    EXPECT_LE((f->frameGeometry().center() - schermo.center()).manhattanLength(), 10)
        << f->frameGeometry().x() << ',' << f->frameGeometry().y();
    ASSERT_TRUE(utente::mostra(f));
    FlexGrid* griglia = f->MSFlexGrid1;
    ASSERT_TRUE(utente::rotella(griglia->viewport(), QPoint(50, 50), 3));
    // Without a real scroll the checks below would hold on the first match and prove nothing.
    ASSERT_GT(griglia->verticalScrollBar()->value(), 0);
    const int in_vista = griglia->rowAt(0);  // the table's row: grid row in_vista + 1
    const QRect cella = griglia->visualRect(griglia->model()->index(in_vista, 1));
    // Mapped to the window's coordinates, the ones the sort buttons' geometry is compared in.
    const QPoint cima = griglia->viewport()->mapTo(f, cella.topLeft());
    for (int c : {1, 5})
        EXPECT_GE(cima.y(), f->cmdord[c]->geometry().bottom()) << c;
    ASSERT_TRUE(utente::clicca_in(griglia, griglia->viewport()->mapTo(griglia, cella.center())));
    EXPECT_EQ(f->lblpartita[0]->text(), QStringLiteral(" ") + griglia->TextMatrix(in_vista + 1, 1));
    EXPECT_NE(griglia->TextMatrix(in_vista + 1, 1), colonna(griglia, 1).section(' ', 0, 0));  // not the first match
}

// After a sort a click gives the stakes of the match shown in the row; each column alternates.
TEST_F(FormQorv2, SortsMoveWholeRowsAndTheStakesFollowTheRowClicked) {
    cq::GruppoQuote g = gruppo_base();
    g.righe[0].testi[2] = QStringLiteral("Ventiduecaratteri_ospite");   // 24 characters
    form_qorv2* f = elabora(g);
    ASSERT_NE(f, nullptr);
    // The first click on a column sorts it ascending, and each column keeps its own direction: the
    // sort by odds in between does not reset the one by name, so the second click on the name
    // column gives descending order.
    QTest::mouseClick(f->cmdord[1], Qt::LeftButton);
    EXPECT_EQ(colonna(f->MSFlexGrid1, 1), "Due Quattro Tre Uno");
    QTest::mouseClick(f->cmdord[5], Qt::LeftButton);
    EXPECT_EQ(colonna(f->MSFlexGrid1, 5), "1,8 2,1 2,2 2,4");
    QTest::mouseClick(f->cmdord[1], Qt::LeftButton);
    EXPECT_EQ(colonna(f->MSFlexGrid1, 1), "Uno Tre Quattro Due");
    scegli(f->Combo3, "100");
    // Row 2 is the first match shown, "Uno" after the last sort, although "Tre" led the table when
    // it opened. On 100 its first stake is 45.97, from the unrounded share and not from the 46.0
    // in the grid.
    clicca_cella(f->MSFlexGrid1, 2, 1);
    EXPECT_EQ(f->lblpartita[0]->text(), " Uno");
    // The label shows a space and then the first 15 characters of the name.
    EXPECT_EQ(f->lblpartita[1]->text(), " Ventiduecaratte");
    EXPECT_EQ(f->lblimp[0]->text(), "45,97");
    clicca_cella(f->MSFlexGrid1, 3, 1);
    EXPECT_EQ(f->lblpartita[0]->text(), " Tre");
    EXPECT_EQ(f->lblimp[2]->text(), "20,00");
    // "Vant." puts the best first however often it is clicked
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(f->Cmdvantaggio, Qt::LeftButton);
        EXPECT_EQ(colonna(f->MSFlexGrid2, 0), "20,00 1,14 -4,59 -7,35");
    }
}

TEST_F(FormQorv2, WithoutTheDrawTheXBlockAndTheVariantAreOff) {
    cq::GruppoQuote g;
    g.escludi_x = true;
    // With the draw excluded, an empty X no longer drops a match, but a missing sign 2 still does,
    // so "Tre" is left out. Only two inverses are added: 1/2.10 + 1/2.05 = 0.9640 gives 3.73, and
    // twice 1/1.90 gives -5.00.
    g.righe << partita("Uno", "2,10", "", "2,05") << partita("Due", "1,90", "", "1,90") << partita("Tre", "2,10", "", "");
    form_qorv2* f = elabora(g);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(colonna(f->MSFlexGrid2, 0), "3,73 -5,00");
    EXPECT_EQ(colonna(f->MSFlexGrid1, 6), "49,4 50,0");
    EXPECT_EQ(colonna(f->MSFlexGrid1, 10), " ");
    // The draw's four columns are narrowed to nothing rather than removed, so the columns of sign
    // 2 keep their numbers from 11 on.
    for (int c = 7; c <= 10; ++c) {
        EXPECT_EQ(f->MSFlexGrid1->ColWidth(c), 0);
        EXPECT_FALSE(f->cmdord[c]->isVisible());
    }
    EXPECT_TRUE(f->cmdord[11]->isVisible());
    EXPECT_FALSE(f->lblimp[1]->isVisible());
    EXPECT_FALSE(f->Label6[1]->isVisible());
    EXPECT_FALSE(f->Label6[5]->isVisible());
    EXPECT_FALSE(f->Command3->isEnabled());
}

TEST_F(FormQorv2, VariantAndBackInEitherLanguage) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        // Set before elabora() creates the windows, which take their captions in the current
        // language. Both windows are unloaded at the end of each pass for the same reason.
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv2* f = elabora(gruppo_base());
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->cmdord[1], Qt::LeftButton);   // ascending in the table...
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        EXPECT_TRUE(f->variante_attiva());
        EXPECT_TRUE(f->Frame1->isVisible());
        EXPECT_FALSE(f->Frame2->isVisible());
        // The first two stakes are each set to return 105 on a total of 100, and the third sign
        // gets what is left. For "Tre", 105 / 2.40 = 43.75 and 105 / 4.00 = 26.25 leave 30.00,
        // which at 6.00 returns 180, a gain of 80.00. For "Uno" the remaining 23.11 at 3.90
        // returns 90.11, a loss of 9.89.
        scegli(f->Combo1, "100");
        // at 5 % every match keeps a stake on its third sign, smallest loss first
        EXPECT_EQ(colonna(f->MSFlexGrid2, 0), "80,00 -9,89 -31,18 -51,00");
        EXPECT_EQ(colonna(f->MSFlexGrid1, 6), "43,75 47,73 50,00 58,33");
        EXPECT_EQ(f->MSFlexGrid1->cellBackColor(2, 13), FlexGrid::bgr(0x000000FF));
        EXPECT_EQ(f->MSFlexGrid1->cellBackColor(2, 5), FlexGrid::bgr(0x0000FF00));
        QTest::mouseClick(f->cmdord[1], Qt::LeftButton);   // ...so descending in the variant
        EXPECT_EQ(colonna(f->MSFlexGrid1, 1), "Uno Tre Quattro Due");
        QTest::mouseClick(f->Cmdvantaggio, Qt::LeftButton);
        EXPECT_EQ(colonna(f->MSFlexGrid2, 0), "80,00 -9,89 -31,18 -51,00");
        if (QString(lingua) == "inglese") {
            EXPECT_EQ(f->Command3->text(), "Previous Page");
        }
        EXPECT_EQ(tagliati(f), "");
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        // Pictures of the window are saved only when VM_GRAB_DIR is set; no check depends on them.
        if (!cartella.isEmpty()) f->grab().save(cartella + QStringLiteral("/form_qorv2_variante_%1.png").arg(lingua));
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        EXPECT_FALSE(f->variante_attiva());
        // Leaving the variant brings back the plain advantages, again best first.
        EXPECT_EQ(colonna(f->MSFlexGrid2, 0), "20,00 1,14 -4,59 -7,35");
        if (QString(lingua) == "inglese") {
            EXPECT_EQ(f->Command3->text(), "Variant (%) Profit 1st/2nd Sign");
        }
        // the table's headings, group captions and sort buttons whole
        EXPECT_EQ(tagliati(f), "");
        if (!cartella.isEmpty()) {
            f->grab().save(cartella + QStringLiteral("/form_qorv2_%1.png").arg(lingua));
            f->Command2_Click();
            f->grab().save(cartella + QStringLiteral("/form_qorv2_stampa_%1.png").arg(lingua));
            f->Command4_Click();
        }
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

TEST_F(FormQorv2, EsciAndTheCloseBoxShowTheMainWindowAsItWas) {
    for (bool esci : {true, false}) {
        form_qorv2* f = elabora(gruppo_base());
        ASSERT_NE(f, nullptr);
        // A copy, taken before the table closes, so that the comparison below can show a change in
        // the main window's group.
        const cq::GruppoQuote prima = principale->gruppo();
        if (esci)
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        else
            f->close();
        EXPECT_TRUE(principale->isVisible());
        EXPECT_EQ(principale->gruppo().righe, prima.righe);
        // The window may be unloaded only after control returns to the event loop, so the test
        // waits for it. Otherwise the second pass could find the old window instead of a new one.
        ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::form_qorv2::id); }, QStringLiteral("!Registry::instance().loaded(finestre::form_qorv2::id)"), 5000));
    }
}

// Pages 2 to 3 of 100 matches to a PDF; a failed printout is one message, the window comes
// back and the next printout starts at its own from-page.
TEST_F(FormQorv2, PrintsAPageRangeAndSurvivesAFailure) {
    cq::GruppoQuote g;
    for (int i = 0; i < 100; ++i)
        g.righe << partita(QStringLiteral("Casa%1").arg(i, 3, 10, QLatin1Char('0')), "2,10", "3,40", "3,60");
    form_qorv2* f = elabora(g);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_TRUE(f->Framestampa->isVisible());
    // The last page is offered as the end of the range: 100 matches take three pages. While the
    // print panel is open, the exit button is disabled.
    EXPECT_EQ(f->txtpag[1]->text(), "3");
    EXPECT_FALSE(f->Command1->isEnabled());
    {
        // The simulated failure lasts only for this block; the next scope starts with a recording
        // that has no error set.
        print::RecordingScope guasta;
        guasta.recording().failWith = print::PrintError::Refused;
        f->txtpag[0]->setText("2");
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        EXPECT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(f->MSFlexGrid1->isVisible());
        EXPECT_TRUE(f->Command1->isEnabled());
        EXPECT_FALSE(f->Framestampa->isVisible());
        // A failed printout must also release the window it had blocked, or the clicks that follow
        // would have no effect.
        EXPECT_EQ(vm::ui::finestra_bloccata(), nullptr);
    }
    print::RecordingScope registrazione;
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    f->txtpag[0]->setText("2");
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    const print::Recording& rec = registrazione.recording();
    // From page 2 to the proposed last page, 3, makes two pages, and each keeps its number in the
    // whole table instead of starting again from 1.
    EXPECT_EQ(rec.pages(), 2);
    EXPECT_NE(rec.findText("Pagina n. 2"), nullptr);
    EXPECT_NE(rec.findText("Pagina n. 3"), nullptr);

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The recorded printouts have already been checked by now, so a machine without the tool skips
    // only the reading of the PDF.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    print::RecordingScope senza_stampante;
    // With no printer the printout goes to a PDF file, whose path is asked through the dialog
    // replaced below.
    senza_stampante.recording().failWith = print::PrintError::NoPrinter;
    const QString pdf = QDir(dir.path()).filePath("vantaggio.pdf");
    vm::ui::imposta_dialogo_file_pdf([&](QWidget*, const QString&, const QString&) { return pdf; });
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    // The replacement holds a reference to the local pdf, so it must be removed before the test
    // ends.
    vm::ui::imposta_dialogo_file_pdf({});
    QProcess testo;
    testo.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString out = QString::fromUtf8(testo.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Vantaggio Matematico")) << out.toStdString();
    EXPECT_TRUE(out.contains("Pagina n. 3")) << out.toStdString();
    // The -layout option keeps the cells of a row on one line, so the home and away names of the
    // last match can be looked for side by side. Finding them shows that the table was printed to
    // its end.
    EXPECT_TRUE(QRegularExpression("Casa099\\s+Casa099 B").match(out).hasMatch()) << out.toStdString();
}
