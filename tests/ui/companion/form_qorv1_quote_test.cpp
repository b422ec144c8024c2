// The odds view of the companion's main window: first start, the cell editors, the sorts, the
// exclude-X switch, the autosave, the bookmaker panel in both modes, the row buttons, the
// insertion panel and the printout of the odds list.
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "core/companion/calcolo.h"
#include "core/companion/gruppo_quote.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "printing/recording.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;
namespace print = vm::print;

namespace {

// A row with its series and two teams only; the odds and the hidden flag keep the defaults of
// RigaQuote until a test sets them.
cq::RigaQuote riga(const QString& serie, const QString& casa, const QString& ospite) {
    cq::RigaQuote r;
    r.testi[0] = serie;
    r.testi[1] = casa;
    r.testi[2] = ospite;
    return r;
}

// Fixture for the main window alone. The sistemi folder is made before the interface is prepared,
// as the autosave tests look for their file there, and the window is unloaded after each test so
// the next starts from a new one.
class FormQorv1Quote : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
    }
    void TearDown() override {
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    form_qorv1* apri() {
        auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        vm::file::attendi_scritture();  // a missing list is written with the defaults, queued
        return w;
    }
    // A click on a grid cell, as the user makes it.
    static void clicca_cella(FlexGrid* g, int riga, int colonna) {
        // Grid rows are numbered one ahead of the model's: grid row 2, the first match, is model
        // row 1. The cell is scrolled into view before its rectangle is taken, or the click could
        // fall outside the viewport.
        const QModelIndex i = g->model()->index(riga - 1, colonna);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    static void clicca(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

} // namespace

TEST_F(FormQorv1Quote, FirstStartWritesTheDefaultListAndShowsItsNames) {
    form_qorv1* w = apri();
    QByteArray atteso;
    // Ten lines, each with a quoted name, a flag of 1 for shown and a CRLF ending, compared byte
    // for byte with the file.
    for (int i = 1; i <= 10; ++i) atteso += "\"Bookmaker " + QByteArray::number(i) + "\",1\r\n";
    EXPECT_EQ(leggi("qorv.dat"), atteso);
    EXPECT_TRUE(QFile::exists(file("lang")));
    // Each bookmaker owns four columns: code, 1, X and 2. Bookmaker b has its name over column 4 *
    // b and its X in 4 * b + 2, so for b = 2 these are columns 8 and 10.
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 4 * b), QStringLiteral("Bookmaker %1").arg(b + 1));
        // a name whole, or cut to its first letters where the grid's edge cuts its group
        const QString nome = QStringLiteral("Bookmaker %1").arg(b + 1), visto = w->lblNomeBook[b]->text();
        // A cut name ends with a dot: the text without its last character must begin the full
        // name, and the tooltip must give the name whole.
        EXPECT_TRUE(visto == nome || (visto.endsWith(u'.') && nome.startsWith(visto.chopped(1)) && w->lblNomeBook[b]->toolTip() == nome))
            << visto.toStdString();
        EXPECT_EQ(w->MSFlexGrid1->ColWidth(4 * b + 2), 660);
    }
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 0), "Cod.");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 2), "X");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 1), "Squadra A");
    // One tick a minute; with a save on every fifth tick, the autosave comes every five minutes.
    EXPECT_EQ(w->Timer1->interval(), 60000);
    EXPECT_TRUE(w->Timer1->isActive());
}

// Follows the cell editors through the conversions they make and the moves between cells. Two rows
// are needed, because Down has to have a row to go to; the first has no teams, so a name can be
// typed there later.
TEST_F(FormQorv1Quote, EditorsTakeOddsAndNamesAndMoveAcrossTheGrids) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.righe << riga("A", "", "") << riga("A", "x", "y");
    w->mostra_gruppo(g);
    clicca_cella(w->MSFlexGrid1, 2, 1);
    ASSERT_TRUE(w->txttemp->isVisible());
    QTest::keyClicks(w->txttemp, "1.85");
    // Read before any key leaves the cell: the typed text goes to the grid at once, with the dot
    // already turned into a comma.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,85");
    QTest::keyClick(w->txttemp, Qt::Key_Right);
    EXPECT_EQ(w->MSFlexGrid1->Col(), 2);
    // American odds become decimal ones, checked once the cell has been left. +150 gives 1 +
    // 150/100 = 2,50 and -200 gives 1 + 100/200 = 1,50.
    QTest::keyClicks(w->txttemp, "+150");
    QTest::keyClick(w->txttemp, Qt::Key_Tab);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 2), "2,50");
    QTest::keyClicks(w->txttemp, "-200");
    QTest::keyClick(w->txttemp, Qt::Key_Down);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 3), "1,50");
    EXPECT_EQ(w->MSFlexGrid1->Row(), 3);
    // a code stays as typed
    clicca_cella(w->MSFlexGrid1, 2, 4);
    QTest::keyClicks(w->txttemp, "1234");
    QTest::keyClick(w->txttemp, Qt::Key_Right);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 4), "1234");
    // Left from the first odds column crosses to the away team; names start with capitals
    clicca_cella(w->MSFlexGrid1, 2, 0);
    QTest::keyClick(w->txttemp, Qt::Key_Left);
    ASSERT_TRUE(w->txtpart->isVisible());
    EXPECT_EQ(w->MSFlexGrid2->Col(), 2);
    // The leading space is dropped and each word gets a capital while the editor is still open.
    QTest::keyClicks(w->txtpart, " aaa bbb");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 2), "Aaa Bbb");
    // Tab from the away team, the last column of the match grid, crosses back to the code column
    // of the odds grid on the same row.
    QTest::keyClick(w->txtpart, Qt::Key_Tab);
    EXPECT_TRUE(w->txttemp->isVisible());
    EXPECT_EQ(w->MSFlexGrid1->Col(), 0);
}

// What is typed into a cell replaces the odds it holds, whether the cell was entered by a click or
// by Tab.
TEST_F(FormQorv1Quote, TypedOddsReplaceTheCellsOwnHoweverEntered) {
    form_qorv1* w = apri();
    ASSERT_TRUE(utente::mostra(w));
    cq::GruppoQuote g;
    g.righe << riga("A", "", "") << riga("A", "x", "y");
    w->mostra_gruppo(g);
    // Clicks a cell of the first match, which is model row 1 and grid row 2, and tells whether the
    // click could be made.
    auto cella = [w](int colonna) {
        const QModelIndex i = w->MSFlexGrid1->model()->index(1, colonna);
        w->MSFlexGrid1->scrollTo(i);
        return utente::clicca_in(w->MSFlexGrid1->viewport(), w->MSFlexGrid1->visualRect(i).center());
    };
    ASSERT_TRUE(cella(1));
    ASSERT_TRUE(utente::scrivi("1.85"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    ASSERT_TRUE(utente::scrivi("3"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    // Odds are brought to two decimals when the cell is left, so 3 is read back as 3,00.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,85");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 2), "3,00");
    // Both again, now that they hold odds.
    ASSERT_TRUE(cella(1));
    ASSERT_TRUE(utente::scrivi("2"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    ASSERT_TRUE(utente::scrivi("4"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "2,00");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 2), "4,00");
}

// Shift+Tab walks the cells back as Tab walks them forward, across to the match grid, and what is
// typed lands in the cell reached: the focus never leaves the cell editors for a heading button.
TEST_F(FormQorv1Quote, ShiftTabGoesBackACellAndNeverOutToAHeadingButton) {
    form_qorv1* w = apri();
    ASSERT_TRUE(utente::mostra(w));
    cq::GruppoQuote g;
    g.righe << riga("A", "", "") << riga("A", "x", "y");
    w->mostra_gruppo(g);
    // The walk starts on the X of the first bookmaker, model row 1, so that going back passes the
    // 1 and the code before it crosses to the other grid.
    const QModelIndex i = w->MSFlexGrid1->model()->index(1, 2);
    w->MSFlexGrid1->scrollTo(i);
    ASSERT_TRUE(utente::clicca_in(w->MSFlexGrid1->viewport(), w->MSFlexGrid1->visualRect(i).center()));
    // One step back: the editor and cell that Shift+Tab must reach, what is typed there and what
    // the cell must then show.
    struct Passo {
        QLineEdit* editor;
        FlexGrid* griglia;
        int colonna;
        const char* scritto;
        const char* atteso;
    };
    const Passo passi[] = {
        {w->txttemp, w->MSFlexGrid1, 1, "2", "2"},        // X back to 1
        {w->txttemp, w->MSFlexGrid1, 0, "77", "77"},      // 1 back to the code
        {w->txtpart, w->MSFlexGrid2, 2, "zeta", "Zeta"},  // the code back to the away team
        {w->txtpart, w->MSFlexGrid2, 1, "kappa", "Kappa"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.scritto);
        ASSERT_TRUE(utente::premi(Qt::Key_Backtab, Qt::ShiftModifier));
        // The focus is asserted before typing, as the keys would otherwise go to whatever control
        // had taken it. The cell is read with its editor still open, which is why the odds show 2
        // and not yet 2,00.
        ASSERT_EQ(utente::fuoco(), p.editor);
        EXPECT_EQ(p.griglia->Row(), 2);
        EXPECT_EQ(p.griglia->Col(), p.colonna);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(p.scritto)));
        EXPECT_EQ(p.griglia->TextMatrix(2, p.colonna), p.atteso);
    }
}

// The switch comes with the group, and the grid must then treat column 2 as closed: its heading is
// blank, a click opens no editor, and the arrows pass from column 1 to 3 and back.
TEST_F(FormQorv1Quote, WithTheDrawExcludedXCellsAreSkippedAndClosed) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.escludi_x = true;
    g.righe << riga("A", "x", "y");
    w->mostra_gruppo(g);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 2), "");
    clicca_cella(w->MSFlexGrid1, 2, 2);
    EXPECT_FALSE(w->txttemp->isVisible());
    clicca_cella(w->MSFlexGrid1, 2, 1);
    QTest::keyClick(w->txttemp, Qt::Key_Right);
    EXPECT_EQ(w->MSFlexGrid1->Col(), 3);
    QTest::keyClick(w->txttemp, Qt::Key_Left);
    EXPECT_EQ(w->MSFlexGrid1->Col(), 1);
}

TEST_F(FormQorv1Quote, TheSwitchAsksBeforeEmptyingTheGrids) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.righe << riga("A", "x", "y");
    g.righe[0].quota(1) = "1,50";
    w->mostra_gruppo(g);
    // The prepared answer is No: the box must go back to unticked and the odds must stay. The
    // question is counted in ricevuti.
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Check2, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].titolo, "Velmora Zentar");
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,50");
    // With Yes the switch takes effect and both grids are left with their two heading rows only.
    risposte.risposta = QMessageBox::Yes;
    QTest::mouseClick(w->Check2, Qt::LeftButton);
    EXPECT_TRUE(w->escludi_x());
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
    // with no data row it does not ask
    QTest::mouseClick(w->Check2, Qt::LeftButton);
    // Still the two questions asked before, one answered No and one Yes; the third click added
    // none, since no match was left to lose.
    EXPECT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_FALSE(w->escludi_x());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 2), "X");
}

// The rows hold different series, names and codes, so that each button gives an order of its own.
// The one pair of odds, 2,00 on beta, shows that the odds grid moves along with the match grid.
TEST_F(FormQorv1Quote, SortButtonsMoveWholeRowsAndAlternate) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.righe << riga("B", "beta", "b") << riga("C", "999999", "c") << riga("A", "alfa", "a");
    g.righe[0].quota(4) = "30";
    g.righe[1].quota(4) = "";
    g.righe[2].quota(4) = "7";
    g.righe[0].quota(1) = "2,00";
    w->mostra_gruppo(g);
    // Home teams compare as text, digits before letters: 999999, alfa, beta. The odds of beta must
    // follow it to row 4.
    clicca(w->cmdord[1]);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "999999");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, 1), "alfa");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(4, 1), "beta");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(4, 1), "2,00");
    clicca(w->cmdord[0]);   // another button keeps its own direction
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0), "A");
    // Second click on the same button, so the order turns round, although another button was used
    // in between.
    clicca(w->cmdord[1]);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "beta");
    // Sorts by the code of the second bookmaker, column 4. Codes compare as numbers, 7 before 30,
    // where text would put 30 first; the row with no code goes last.
    clicca(w->cmdord2[1]);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0), "A");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, 0), "B");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(4, 0), "C");
    EXPECT_EQ(w->gruppo().righe.size(), 3);
}

TEST_F(FormQorv1Quote, AutosaveEveryFifthTickOnlyBetweenOperationsAndNeverEmpty) {
    form_qorv1* w = apri();
    const QString autosave = file("sistemi/~autosave.qorv");
    // The timer's method is called directly, so no time has to pass. Six ticks go beyond the
    // fifth, the one that would save, and with no match in the grid nothing may be written.
    for (int i = 0; i < 6; ++i) w->Timer1_Timer();
    EXPECT_FALSE(QFile::exists(autosave)) << "an empty group is not saved";
    cq::GruppoQuote g;
    g.righe << riga("A", "x", "y");
    w->mostra_gruppo(g);
    clicca_cella(w->MSFlexGrid1, 2, 1);
    QTest::keyClicks(w->txttemp, "1,5");
    // One tick is enough here: the save that fell due while the group was empty is still due, and
    // is made as soon as there is a match.
    w->Timer1_Timer();
    ASSERT_TRUE(QFile::exists(autosave));
    // The autosave takes the cell as it stands, 1,5 and not 1,50, and leaves the editor open where
    // it was, so the user's typing is not disturbed.
    EXPECT_EQ(cq::leggi_gruppo(leggi("sistemi/~autosave.qorv")).righe[0].quota(1), "1,5");
    EXPECT_TRUE(w->txttemp->isVisible());
    EXPECT_EQ(w->MSFlexGrid1->Col(), 1);
    QFile::remove(autosave);
    // After a save the count starts again: four ticks write nothing and the fifth writes.
    for (int i = 0; i < 4; ++i) w->Timer1_Timer();
    EXPECT_FALSE(QFile::exists(autosave));
    w->Timer1_Timer();
    EXPECT_TRUE(QFile::exists(autosave));
    // a real timer, shortened
    QFile::remove(autosave);
    // At 5 milliseconds a tick, the fifth comes after about 25; the five seconds are only the
    // limit of the wait.
    w->Timer1->setInterval(5);
    ASSERT_TRUE(utente::attendi([&] { return QFile::exists(autosave); }, QStringLiteral("QFile::exists(autosave)"), 5000));
}

TEST_F(FormQorv1Quote, ANameGivenTwiceIsRefusedWithTheListUnchanged) {
    form_qorv1* w = apri();
    const QByteArray prima = leggi("qorv.dat");
    clicca(w->cmdrinomina);
    ASSERT_TRUE(w->Frame_book->isVisible());
    EXPECT_FALSE(w->Command1->isEnabled());
    // Names are compared without regard to case, so Alfa and ALFA clash. The message gives the
    // name as the first of the two boxes has it, and the panel stays open for the user to change
    // it.
    w->txtbook[1]->setText("Alfa");
    w->txtbook[6]->setText("ALFA");
    clicca(w->cmdconferma);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Alfa è presente più volte"));
    EXPECT_EQ(leggi("qorv.dat"), prima);
    EXPECT_TRUE(w->Frame_book->isVisible());
    // a quote is refused too
    w->txtbook[6]->setText("Be\"ta");
    clicca(w->cmdconferma);
    EXPECT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(leggi("qorv.dat"), prima);
    // hiding two of the three shown: the odds grid takes the match grid's height
    w->txtbook[6]->setText("Beta");
    // Boxes 2 to 9 are unticked, which leaves the first two bookmakers shown.
    for (int b = 2; b < 10; ++b) w->Check1[b]->setChecked(false);
    clicca(w->cmdconferma);
    EXPECT_FALSE(w->Frame_book->isVisible());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Bookmaker 1\",1\r\n\"Alfa\",1\r\n\"Bookmaker 3\",0\r\n"));
    // Column 8 is the first of the third bookmaker, 4 * 2, now hidden by a width of 0; its sort
    // button goes with it.
    EXPECT_EQ(w->MSFlexGrid1->ColWidth(8), 0);
    EXPECT_EQ(w->MSFlexGrid1->height(), w->MSFlexGrid2->height());
    // Two bookmakers of four columns each, and one entry more: 9.
    EXPECT_EQ(w->mappe().colonne_visibili.size(), 9);
    EXPECT_FALSE(w->cmdord2[2]->isVisible());
}

TEST_F(FormQorv1Quote, TheMainProgramsListOpens) {
    // In this form of the list the flags are between quotes too. The second entry has an empty
    // name and a flag of 0, to try both at once.
    QByteArray k = "\"Alfa\",\"1\"\r\n\"\",\"0\"\r\n";
    for (int i = 3; i <= 10; ++i) k += "\"B" + QByteArray::number(i) + "\",\"1\"\r\n";
    QFile f(file("qorv.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(k);
    // Closed before the window opens, so that the window finds the whole list on disk and does not
    // write the default one.
    f.close();
    form_qorv1* w = apri();
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 0), "Alfa");
    // An empty name is replaced by the default for its place, and the flag of 0 still hides the
    // columns, from 4 on.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 4), "Bookmaker 2");
    EXPECT_EQ(w->MSFlexGrid1->ColWidth(4), 0);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

TEST_F(FormQorv1Quote, PercentagesPanelKeepsAShortFileAndRoundsDown) {
    form_qorv1* w = apri();
    QByteArray otto;
    // Only eight lines, each with its own number as percentage, so that a value read into the
    // wrong box would show.
    for (int i = 1; i <= 8; ++i) otto += "\"Bookmaker " + QByteArray::number(i) + "\"," + QByteArray::number(i) + "\r\n";
    QFile f(file("qorv%.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(otto);
    f.close();
    w->Command12_Click();
    ASSERT_TRUE(w->Frame_book->isVisible());
    // The short file brings one message, yet the eight values are kept and the boxes beyond them
    // are filled with 0.
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(w->TxtPercQorv[7]->text(), "8");
    EXPECT_EQ(w->TxtPercQorv[8]->text(), "0");
    // The same panel edits names and percentages. In this mode the names are read only and the
    // ticks disabled, and Frame7 stays disabled until the panel closes.
    EXPECT_TRUE(w->txtbook[0]->isReadOnly());
    EXPECT_FALSE(w->Check1[0]->isEnabled());
    EXPECT_FALSE(w->Frame7->isEnabled());
    // Rounding goes down, not towards zero: 7,5 is written as 7 and -0,5 as -1. The third box,
    // left alone, keeps its 3.
    w->TxtPercQorv[0]->setText("7,5");
    w->TxtPercQorv[1]->setText("-,5");   // the box holds three characters
    clicca(w->cmdconferma);
    EXPECT_FALSE(w->Frame_book->isVisible());
    EXPECT_TRUE(w->Frame7->isEnabled());
    EXPECT_TRUE(leggi("qorv%.dat").startsWith("\"Bookmaker 1\",7\r\n\"Bookmaker 2\",-1\r\n\"Bookmaker 3\",3\r\n"))
        << leggi("qorv%.dat").toStdString();
    // The file is completed when written: the tenth bookmaker, absent before, now has its line.
    EXPECT_TRUE(leggi("qorv%.dat").endsWith("\"Bookmaker 10\",0\r\n"));
}

TEST_F(FormQorv1Quote, RowButtons) {
    form_qorv1* w = apri();
    // A new row opens its series cell for typing, and both grids grow together.
    clicca(w->cmdnuova);
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 3);
    EXPECT_TRUE(w->txtpart->isVisible());
    EXPECT_EQ(w->MSFlexGrid2->Col(), 0);
    clicca(w->cmdnuova);
    clicca(w->cmdnuova);
    // Three new rows stand at 2, 3 and 4. The middle one is named so that the test can tell that
    // the row clicked was the one removed, and not the first or the last.
    w->MSFlexGrid2->setTextMatrix(3, 1, "Seconda");
    clicca_cella(w->MSFlexGrid2, 3, 1);
    clicca(w->cmdelimna);
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 4);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 4);
    EXPECT_FALSE(w->gruppo().righe[0].testi[1] == "Seconda" || w->gruppo().righe[1].testi[1] == "Seconda");
    // Set by hand to show that emptying the grids also zeroes the fixed percentages, which live in
    // the shared calculation state and not in the window.
    cq::stato_calcolo().perc_fissa_bookmaker[2] = 5;
    clicca(w->cmdeliminatutto);
    EXPECT_EQ(cq::stato_calcolo().perc_fissa_bookmaker[2], 0);
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
    // Only the entry for the headings is left.
    EXPECT_EQ(w->mappe().righe_visibili.size(), 1);
}

TEST_F(FormQorv1Quote, InsertionPanelFindsTheMatchAsTheGridStands) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.righe << riga("A", "Beta", "Gamma") << riga("A", "Alfa", "Delta");
    // Column 5 is the 1 of the second bookmaker, 4 * 1 + 1, the one chosen below. The match is the
    // second row, so the lookup must go past the first.
    g.righe[1].quota(5) = "2,20";
    w->mostra_gruppo(g);
    // Kept to check that the window has its own height again after the panel closes.
    const int altezza = w->height();
    clicca(w->Command7);
    ASSERT_TRUE(w->Frame_ins->isVisible());
    EXPECT_FALSE(w->MSFlexGrid1->isVisible());
    EXPECT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(w->optBook[1]->text(), "Bookmaker 2");
    QTest::mouseClick(w->optBook[1], Qt::LeftButton);
    EXPECT_FALSE(w->Frame8->isVisible());
    // Two letters are enough to find Alfa. The completed part, fa, is left selected, so that
    // further typing replaces it. The away team and the odds of the chosen bookmaker come from the
    // same row.
    QTest::keyClicks(w->txtnew[1], "al");
    EXPECT_EQ(w->txtnew[1]->text(), "Alfa");
    EXPECT_EQ(w->txtnew[1]->selectedText(), "fa");
    EXPECT_EQ(w->txtnew[2]->text(), "Delta");
    EXPECT_EQ(w->txtnew[4]->text(), "2,20");
    w->txtnew[4]->clear();
    // Each box filters what is typed. The odds 185 reach the grid as 1,85; in 3x.1 the letter is
    // dropped and the dot becomes a comma; the code takes digits only, so 1,2 becomes 12.
    QTest::keyClicks(w->txtnew[4], "185");
    QTest::keyClicks(w->txtnew[5], "3x.1");
    EXPECT_EQ(w->txtnew[5]->text(), "3,1");
    QTest::keyClicks(w->txtnew[3], "1,2");
    EXPECT_EQ(w->txtnew[3]->text(), "12");
    // Return in the last box inserts the values into the row found, grid row 3, under the second
    // bookmaker: code in column 4, odds from column 5. The txtnew1 boxes then show what was
    // inserted, while txtnew is emptied for the next match.
    QTest::keyClick(w->txtnew[6], Qt::Key_Return);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(3, 5), "1,85");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(3, 4), "12");
    EXPECT_EQ(w->txtnew1[4]->text(), "1,85");
    EXPECT_TRUE(w->txtnew[1]->text().isEmpty());
    // looked up again: the odds just inserted
    QTest::keyClicks(w->txtnew[1], "a");
    // The lookup reads the grid as it is now: 1,85 and not the 2,20 the group was loaded with.
    EXPECT_EQ(w->txtnew[4]->text(), "1,85");
    clicca(w->Command8);
    EXPECT_FALSE(w->Frame_ins->isVisible());
    EXPECT_TRUE(w->MSFlexGrid1->isVisible());
    EXPECT_EQ(w->height(), altezza);
}

namespace {
// Counts the bands printed, by the heading Partite that each has on every page it takes.
int bande(const print::Recording& r) {
    int n = 0;
    for (const auto& op : r.of(print::RecordedOp::Kind::Text)) n += op.text == "Partite";
    return n;
}
} // namespace

TEST_F(FormQorv1Quote, PrintsBandsOfThreeBookmakersFortyMatchesAPage) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    // Names of 17 characters with a two-digit number: Squadra00ABCDEFGH cut to 14 is
    // Squadra00ABCDE. With 41 matches at 40 a page, the last one needs a second page.
    for (int i = 0; i < 41; ++i) g.righe << riga("Serie A", QStringLiteral("Squadra%1ABCDEFGH").arg(i, 2, 10, QLatin1Char('0')), "B");
    // A hidden match must stay out of the printout, by its name and in the count of rows.
    g.righe << riga("Nascosta", "x", "y");
    g.righe.last().nascosta = true;
    g.righe[0].quota(1) = "1,85";
    // Four bookmakers are left, three to a band, which makes two bands; times two pages, four
    // pages.
    for (int b = 4; b < 10; ++b) g.bookmaker[b].visibile = 0;
    w->mostra_gruppo(g);
    // The recording takes the place of the printer while this object lives, so it must be there
    // before the click and until the last check.
    print::RecordingScope registrazione;
    clicca(w->Command4);
    const print::Recording& r = registrazione.recording();
    EXPECT_TRUE(r.ended());
    EXPECT_EQ(r.pages(), 4);   // two bands of two pages
    EXPECT_EQ(bande(r), 4);
    EXPECT_NE(r.findText("Velmora Zentar - Quote Bookmakers"), nullptr);
    EXPECT_NE(r.findText("Pagina n. 1"), nullptr);
    EXPECT_NE(r.findText("Pagina n. 4"), nullptr);
    EXPECT_NE(r.findText("Squadra00ABCDE"), nullptr) << "cut to 14 characters";
    EXPECT_EQ(r.findText("Squadra00ABCDEF"), nullptr);
    EXPECT_NE(r.findText("1,85"), nullptr);
    EXPECT_EQ(r.findText("Nascosta"), nullptr);
    EXPECT_EQ(r.findText("Bookmaker 5"), nullptr);
    EXPECT_NE(r.findText("Bookmaker 4"), nullptr);
    EXPECT_TRUE(w->MSFlexGrid1->isVisible());
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

TEST_F(FormQorv1Quote, SevenBookmakersPrintThreeBands) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.righe << riga("A", "x", "y");
    // Seven bookmakers at three to a band need three bands of 3, 3 and 1, and the single match
    // keeps each to one page.
    for (int b = 7; b < 10; ++b) g.bookmaker[b].visibile = 0;
    w->mostra_gruppo(g);
    print::RecordingScope registrazione;
    clicca(w->Command4);
    EXPECT_EQ(registrazione.recording().pages(), 3);
}

TEST_F(FormQorv1Quote, APrinterFailureIsOneMessageAndTheGridsComeBack) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    g.righe << riga("A", "x", "y");
    w->mostra_gruppo(g);
    print::RecordingScope registrazione;
    // The print is refused on purpose. What was hidden or locked for printing must be put back on
    // this path too: grids visible, no window locked, updates enabled.
    registrazione.recording().failWith = print::PrintError::Refused;
    clicca(w->Command4);
    EXPECT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(w->MSFlexGrid1->isVisible());
    EXPECT_TRUE(w->MSFlexGrid2->isVisible());
    EXPECT_EQ(vm::ui::finestra_bloccata(), nullptr);
    EXPECT_TRUE(w->updatesEnabled());
}

TEST_F(FormQorv1Quote, LooksRightInItalianAndEnglish) {
    for (const char* lingua : {"italiano", "inglese"}) {
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv1* w = apri();
        cq::GruppoQuote g;
        g.righe << riga("Serie A", "Alfa", "Beta") << riga("UK P.L.", "Gamma", "Delta");
        g.righe[0].quota(1) = "1,85";
        w->mostra_gruppo(g);
        // The odds grid with its bookmakers' names over their columns, at the start and scrolled
        // half a group on: every name and heading whole or cut to its first letters. The grids
        // lie side by side under their sort buttons.
        QStringList sopra{"MSFlexGrid1", "MSFlexGrid2"};
        // The pattern takes in both sets of sort buttons, cmdord and cmdord2, as both names begin
        // alike.
        for (const QPushButton* p : w->findChildren<QPushButton*>(QRegularExpression("^cmdord")))
            sopra << p->objectName();
        // The names are joined into one string, so that a failure prints which controls are cut.
        EXPECT_EQ(controlli_tagliati(w, sopra).join(' ').toStdString(), "");
        QScrollBar* barra = w->MSFlexGrid1->horizontalScrollBar();
        // Two columns are half of a bookmaker's four, so the first name has only part of its
        // columns to stand over.
        barra->setValue(barra->value() + 2);
        EXPECT_EQ(controlli_tagliati(w, sopra).join(' ').toStdString(), "");
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) w->grab().save(cartella + QStringLiteral("/form_qorv1_scorsa_%1.png").arg(lingua));
        barra->setValue(0);
        // Each panel is opened, pictured and closed before the next, so that every image shows one
        // panel. Without a folder these steps are left out.
        if (!cartella.isEmpty()) {
            w->grab().save(cartella + QStringLiteral("/form_qorv1_%1.png").arg(lingua));
            w->cmdrinomina_Click();
            w->grab().save(cartella + QStringLiteral("/form_qorv1_book_%1.png").arg(lingua));
            w->Command3_Click();
            w->cmdcarica_Click();
            w->grab().save(cartella + QStringLiteral("/form_qorv1_cmp_%1.png").arg(lingua));
            w->Command11_Click();
            w->Command7_Click();
            w->optBook_Click(0);
            w->grab().save(cartella + QStringLiteral("/form_qorv1_ins_%1.png").arg(lingua));
            w->Command8_Click();
        }
        if (QString(lingua) == "inglese") {
            EXPECT_EQ(w->Command4->text(), "&Print");
        }
        // Unloaded inside the loop, so that apri builds the window again with the texts of the
        // next language.
        Registry::instance().unload(finestre::form_qorv1::id);
        smaltisci();
    }
}

// A tick that comes while a sort rewrites the grids (the progress lets events run) writes
// nothing; the next one after it writes the sorted group whole.
TEST_F(FormQorv1Quote, AutosaveWaitsForTheSortToEnd) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    // The names count down from 299, so the sort has to move the rows; with three digits the order
    // as text is also the order of the numbers.
    for (int i = 0; i < 300; ++i) g.righe << riga("A", QStringLiteral("Squadra %1").arg(299 - i, 3, 10, QLatin1Char('0')), "y");
    w->mostra_gruppo(g);
    // Four ticks already counted: the next one is the fifth, which saves.
    w->contatore_timer = 4;
    // With an interval of 0 the timer fires whenever events are processed, so a sort that lets
    // events run is sure to meet a tick.
    w->Timer1->setInterval(0);
    clicca(w->cmdord[1]);
    const QString autosave = file("sistemi/~autosave.qorv");
    // The click returns when the sort has ended, and no events have been run since. A file found
    // here could only come from a tick during the sort.
    EXPECT_FALSE(QFile::exists(autosave)) << "written in the middle of the sort";
    ASSERT_TRUE(utente::attendi([&] { return QFile::exists(autosave); }, QStringLiteral("QFile::exists(autosave)"), 5000));
    // Stopped before the file is read, so that no further tick writes it again during the
    // comparison.
    w->Timer1->stop();
    EXPECT_EQ(cq::leggi_gruppo(leggi("sistemi/~autosave.qorv")).righe, w->gruppo().righe);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "Squadra 000");
}

// With no printer the list goes to the PDF file the user names, its headings in the interface
// language.
TEST_F(FormQorv1Quote, PrintsToAPdfInEitherLanguage) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* lingua : {"italiano", "inglese"}) {
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv1* w = apri();
        cq::GruppoQuote g;
        g.righe << riga("Serie A", "Alfa", "Beta");
        g.righe[0].quota(1) = "1,85";
        w->mostra_gruppo(g);
        // NoPrinter is the failure that turns the print to a PDF, unlike Refused, which ends in a
        // message.
        print::RecordingScope senza_stampante;
        senza_stampante.recording().failWith = print::PrintError::NoPrinter;
        const QString pdf = file(QStringLiteral("quote_%1.pdf").arg(lingua));
        // Stands in for the file dialog, which would wait for a user. The function refers to the
        // local pdf, so it is taken away again right after the click, before pdf goes out of
        // scope.
        vm::ui::imposta_dialogo_file_pdf([&](QWidget*, const QString&, const QString&) { return pdf; });
        clicca(w->Command4);
        vm::ui::imposta_dialogo_file_pdf({});
        QProcess testo;
        // The final dash sends the text to standard output, and -layout keeps the cells of a row
        // on one line, which the pattern with the teams and the odds relies on.
        testo.start(pdftotext, {"-layout", pdf, "-"});
        ASSERT_TRUE(testo.waitForFinished(30000));
        const QString out = QString::fromUtf8(testo.readAllStandardOutput());
        const bool inglese = QString(lingua) == "inglese";
        EXPECT_TRUE(out.contains(inglese ? "Velmora Zentar - Bookmakers Odds" : "Velmora Zentar - Quote Bookmakers"))
            << out.toStdString();
        EXPECT_TRUE(out.contains(inglese ? "Page n. 1" : "Pagina n. 1")) << out.toStdString();
        EXPECT_TRUE(out.contains(inglese ? "Team A" : "Squadra A")) << out.toStdString();
        EXPECT_TRUE(QRegularExpression("Alfa\\s+Beta\\s+1,85").match(out).hasMatch()) << out.toStdString();
        Registry::instance().unload(finestre::form_qorv1::id);
        smaltisci();
    }
}

// Opening a group: its bookmakers become the list of both programs, a name given twice included;
// the fixed percentages are zeroed; with the draw excluded no X cell is filled.
TEST_F(FormQorv1Quote, AGroupShownWritesItsBookmakers) {
    // The window is taken from the registry but not shown: showing a group and writing its list
    // must work without that.
    form_qorv1* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
    // A value other than 0, to show that opening the group clears it.
    cq::stato_calcolo().perc_fissa_bookmaker[0] = 4;
    cq::GruppoQuote g;
    g.escludi_x = true;
    g.righe << riga("A", "x", "y");
    g.righe[0].quota(2) = "3,10";
    // Names differing only in case, which the bookmaker panel refuses, are accepted when they come
    // with a group.
    g.bookmaker[1] = {"Alfa", 1};
    g.bookmaker[6] = {"ALFA", 0};
    w->mostra_gruppo(g);
    // written off the interface thread; its outcome said once it has run
    vm::file::attendi_scritture();
    // The outcome of the write is delivered as an event. Without this the empty list of messages
    // would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_TRUE(leggi("qorv.dat").contains("\"Alfa\",1\r\n"));
    EXPECT_TRUE(leggi("qorv.dat").contains("\"ALFA\",0\r\n"));
    // Column 24 is the first of the seventh bookmaker, 4 * 6, hidden by its flag of 0. The 3,10 of
    // the first bookmaker's X is not shown, as the draw is excluded.
    EXPECT_EQ(w->MSFlexGrid1->ColWidth(24), 0);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 2), "");
    EXPECT_EQ(cq::stato_calcolo().perc_fissa_bookmaker[0], 0);
}

// A group put in the window is what its grids and boxes hold then, read back: whatever they held
// before (more rows, the same, rows removed), with the draw left out and with hidden rows; its odds
// cells in their bookmakers' colours. Opened, it counts as saved until a cell changes.
TEST_F(FormQorv1Quote, AGroupShownIsWhatTheGridsHoldAndOpenedCountsSaved) {
    form_qorv1* w = apri();
    // Builds a group whose texts depend on row and column, so that a cell left over or misplaced
    // shows. Row 7 has 1,7 in column 5, and 11 as code in column 4.
    const auto gruppo = [](int righe, const QString& seme, bool escludi_x) {
        cq::GruppoQuote g;
        g.escludi_x = escludi_x;
        for (int i = 0; i < righe; ++i) {
            cq::RigaQuote r = riga(seme, seme + QString::number(i), QStringLiteral("ospite %1").arg(i));
            for (int c = 0; c < cq::colonne_quote; ++c)
                r.quota(c) = cq::colonna_codice(c) ? QString::number(i + c) : QStringLiteral("%1,%2").arg(c % 4).arg(i % 100);
            g.righe << r;
        }
        g.bookmaker[3] = {QStringLiteral("Gamma"), 0};
        return g;
    };
    // Rows 1 and 4 are hidden and one bookmaker has a flag of 2, which must be read back as 1.
    cq::GruppoQuote nascoste = gruppo(6, "n", false);
    nascoste.righe[1].nascosta = nascoste.righe[4].nascosta = true;
    nascoste.bookmaker[2] = {QStringLiteral("Beta"), 2};
    const struct {
        const char* nome;
        cq::GruppoQuote g;
        bool togli_riga;  // a row removed from the grids before
    } casi[] = {
        {"into empty grids", gruppo(40, "a", false), false},
        {"the same again", gruppo(40, "a", false), false},
        {"other texts after a row removed", gruppo(40, "b", false), true},
        {"fewer rows, the draw left out", gruppo(12, "c", true), false},
        {"hidden rows, a flag of 2", nascoste, false},
    };
    // The cases share one window and their order matters: each group goes into the grids as the
    // previous case left them.
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        // The row is taken from both grids, which keeps them the same length but shorter than the
        // group about to be shown.
        if (k.togli_riga) {
            w->MSFlexGrid1->RemoveItem(5);
            w->MSFlexGrid2->RemoveItem(5);
        }
        // What must be read back is the group given, with two changes: with the draw excluded
        // every X, columns 2, 6, 10 and so on, is empty, and any flag other than 0 becomes 1.
        cq::GruppoQuote atteso = k.g;
        for (cq::RigaQuote& r : atteso.righe)
            for (int c = 2; k.g.escludi_x && c < cq::colonne_quote; c += 4) r.quota(c).clear();
        for (cq::Bookmaker& b : atteso.bookmaker) b.visibile = b.visibile != 0;
        EXPECT_EQ(w->mostra_gruppo(k.g), atteso);
        EXPECT_EQ(w->gruppo(), atteso);
        ASSERT_EQ(w->MSFlexGrid1->Rows(), k.g.righe.size() + cq::righe_intestazione);
        for (int r = cq::righe_intestazione; r < w->MSFlexGrid1->Rows(); ++r)
            for (int c = 0; c < cq::colonne_quote; ++c) {
                // A colour of 0 means the column has none of its own, and the cell is then
                // expected in the common one.
                const unsigned colore = cq::colore_cella_quote(c);
                ASSERT_EQ(w->MSFlexGrid1->cellBackColor(r, c), FlexGrid::bgr(colore ? colore : 0x00CAFEFFu)) << r << "," << c;
            }
        // One entry for the headings and one for each row not hidden: in the last case 1 + 4 = 5.
        EXPECT_EQ(w->mappe().righe_visibili.size(), 1 + std::count_if(k.g.righe.cbegin(), k.g.righe.cend(), [](const cq::RigaQuote& r) {
                                                        return !r.nascosta;
                                                    }));

        // Putting the old text back makes the group count as saved again, so it is the contents
        // that are compared; a mark set at the first change would still be there.
        w->apri_gruppo(QStringLiteral("aperto"), k.g, false);
        EXPECT_FALSE(vm::ui::lavoro_da_perdere(w));
        const QString prima = w->MSFlexGrid1->TextMatrix(2, 1);
        w->MSFlexGrid1->setTextMatrix(2, 1, QStringLiteral("9,99"));
        EXPECT_TRUE(vm::ui::lavoro_da_perdere(w));
        w->MSFlexGrid1->setTextMatrix(2, 1, prima);
        EXPECT_FALSE(vm::ui::lavoro_da_perdere(w));
    }
    // The lists queued by the groups shown are written out before the fixture is taken down.
    vm::file::attendi_scritture();
}

// The series filter hides the rows of unticked series in both grids; a sort keeps them hidden; a
// new row empties the list, which is then built again from the grid.
TEST_F(FormQorv1Quote, SeriesFilterHidesRowsInBothGrids) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    // Rows 2 and 4 are of series A and row 3 of series B, so the list has two entries for three
    // matches.
    g.righe << riga("A", "c", "y") << riga("B", "b", "y") << riga("A", "a", "y");
    w->mostra_gruppo(g);
    clicca(w->cmdcarica);
    ASSERT_TRUE(w->Frame_campionati->isVisible());
    ASSERT_EQ(w->ListView1->count(), 2);
    EXPECT_EQ(w->ListView1->item(0)->text(), "A");
    // Command9 leaves the series unticked, so that ticking the second entry shows B alone.
    clicca(w->Command9);
    w->ListView1->item(1)->setCheckState(Qt::Checked);
    clicca(w->cmdconferma_cmp);
    EXPECT_FALSE(w->Frame_campionati->isVisible());
    // A hidden row stays in the grid with a height of 0, at the same place in both grids. The
    // visible rows are the headings, 0, and grid row 3.
    EXPECT_EQ(w->MSFlexGrid1->RowHeight(2), 0);
    EXPECT_EQ(w->MSFlexGrid2->RowHeight(4), 0);
    EXPECT_EQ(w->MSFlexGrid2->RowHeight(3), 345);
    EXPECT_EQ(w->mappe().righe_visibili, QList<int>({0, 3}));
    // Sorted by home team the rows are a, b, c. The hidden state travels with its row: a, hidden
    // at row 4 before, is hidden at row 2 now.
    clicca(w->cmdord[1]);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "a");
    EXPECT_EQ(w->MSFlexGrid2->RowHeight(2), 0);
    EXPECT_EQ(w->MSFlexGrid2->RowHeight(3), 345);
    clicca(w->cmdnuova);
    EXPECT_TRUE(w->lista_campionati.isEmpty());
    clicca(w->cmdcarica);
    // Built again from the grid, the list has A, B and a third entry that comes from the new row.
    ASSERT_EQ(w->ListView1->count(), 3);
    EXPECT_EQ(w->ListView1->item(0)->checkState(), Qt::Unchecked);
    clicca(w->Command11);
    EXPECT_FALSE(w->Frame_campionati->isVisible());
}
