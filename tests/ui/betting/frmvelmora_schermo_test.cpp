// The betting window as the screen shows it after a search of the sample seasons: the probability
// grid and the details beside it scroll together by whole rows to the very end (wheel, keys,
// scroll bar), the entry panel opens inside the data in view, and the summary's figure boxes
// show their whole values at the largest the system allows.
#include "core/betting/selezioni.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/cifra.h"
#include "ui/common/flexgrid.h"

#include <algorithm>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace sc = vm::scommessa;
using vm::ui::FlexGrid;
using vm::ui::scommessa::frmvelmora;

namespace {

class SchermoScommesse : public ProgrammaDiProva {
protected:
    void TearDown() override {
        if (w) w->cmdesci_Click();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // The window after a search over two sample series (more matches than the grid shows), on screen.
    frmvelmora* cerca(const char* lingua = "italiano") {
        w = cerca_finestra_scommesse(dir, 2, lingua);
        if (!w || !utente::mostra(vm::ui::shell::principale())) return nullptr;
        w->activateWindow();
        QCoreApplication::processEvents();
        return w;
    }
    // A widget's rectangle in the window's coordinates.
    QRect in_finestra(const QWidget* c, QRect r) const { return QRect(c->mapTo(w, r.topLeft()), r.size()); }
    QRect in_finestra(const QWidget* c) const { return in_finestra(c, c->rect()); }
    // The data rows of a grid in view: the first and the last whole one, as table rows; -1 for a
    // row cut by an edge.
    static std::pair<int, int> righe_in_vista(const FlexGrid* g) {
        const int prima = g->rowAt(0);
        int ultima = prima;
        while (ultima + 1 < g->rowCount() && g->rowViewportPosition(ultima + 1) + g->rowHeight(ultima + 1) <= g->viewport()->height())
            ++ultima;
        return {g->rowViewportPosition(prima) == 0 ? prima : -1, ultima};
    }
    // Both grids show the same whole rows, the first right under the heading rows, the last whole
    // above the strip of the event scroll bar.
    void in_passo(const char* come) {
        SCOPED_TRACE(come);
        QCoreApplication::processEvents();
        FlexGrid* g1 = w->MSFlexGrid1;
        FlexGrid* g3 = w->MSFlexGrid3;
        const auto [prima1, ultima1] = righe_in_vista(g1);
        const auto [prima3, ultima3] = righe_in_vista(g3);
        EXPECT_GE(prima1, 0) << "a data row is cut under the heading rows";
        EXPECT_EQ(prima1, prima3) << "the details are out of step";
        EXPECT_EQ(g1->verticalScrollBar()->value(), g3->verticalScrollBar()->value());
        // The team names and the series of one match on one line.
        EXPECT_EQ(in_finestra(g1->viewport()).top(), in_finestra(g3->viewport()).top());
        const int striscia = in_finestra(w->Frame2[1]).top();
        EXPECT_LE(in_finestra(g1->viewport(), QRect(0, g1->rowViewportPosition(ultima1), 1, g1->rowHeight(ultima1))).bottom(), striscia);
        // At the end, the last match whole in view.
        if (g1->verticalScrollBar()->value() == g1->verticalScrollBar()->maximum()) {
            EXPECT_EQ(ultima1, g1->rowCount() - 1);
            EXPECT_EQ(ultima3, g3->rowCount() - 1);
        }
    }
    void in_cima() {
        w->MSFlexGrid1->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
    }

    QPointer<frmvelmora> w;  // guarded: a test whose window closed leaves it null, not dangling
};

TEST_F(SchermoScommesse, BothGridsScrollTogetherByWholeRowsToTheEnd) {
    ASSERT_NE(cerca(), nullptr);
    FlexGrid* g1 = w->MSFlexGrid1;
    ASSERT_GT(g1->Rows(), 20);
    QScrollBar* barra = g1->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    in_passo("at the top");

    // The wheel, a notch at a time over the grid, then over the details.
    for (int i = 0; i < 40 && barra->value() < barra->maximum(); ++i) {
        ASSERT_TRUE(utente::rotella(g1->viewport(), QPoint(40, 40), 1));
        in_passo("the wheel over the grid");
    }
    EXPECT_EQ(barra->value(), barra->maximum());
    in_cima();
    for (int i = 0; i < 40 && barra->value() < barra->maximum(); ++i) {
        ASSERT_TRUE(utente::rotella(w->MSFlexGrid3->viewport(), QPoint(20, 20), 1));
        in_passo("the wheel over the details");
    }
    EXPECT_EQ(barra->value(), barra->maximum());
    ASSERT_TRUE(utente::rotella(w->MSFlexGrid3->viewport(), QPoint(20, 20), 3));  // past the end
    in_passo("the wheel past the end");
    EXPECT_EQ(barra->value(), barra->maximum());

    // The keys: a page down at a time, then a row at a time.
    in_cima();
    g1->setFocus();
    for (int i = 0; i < 20 && barra->value() < barra->maximum(); ++i) {
        ASSERT_TRUE(utente::premi(Qt::Key_PageDown));
        in_passo("page down");
    }
    EXPECT_EQ(barra->value(), barra->maximum());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(utente::premi(Qt::Key_Down));
    in_passo("down at the end");
    ASSERT_TRUE(utente::premi(Qt::Key_PageUp));
    in_passo("page up");

    // The scroll bar: presses on its lower part, then its arrow at the foot.
    in_cima();
    for (int i = 0; i < 20 && barra->value() < barra->maximum(); ++i) {
        ASSERT_TRUE(utente::clicca_in(barra, QPoint(barra->width() / 2, barra->height() * 3 / 4)));
        in_passo("a page on the bar");
    }
    EXPECT_EQ(barra->value(), barra->maximum());
    ASSERT_TRUE(utente::clicca_in(barra, QPoint(barra->width() / 2, barra->height() - 3)));
    in_passo("the bar's arrow at the end");
}

// The entry panel opened on an event cell stands inside the data in view, clear of the heading
// rows and their event buttons and of the team columns, wherever the cell is.
TEST_F(SchermoScommesse, TheEntryPanelOpensInsideTheDataInView) {
    ASSERT_NE(cerca(), nullptr);
    FlexGrid* g = w->MSFlexGrid1;
    const QRect dati = in_finestra(g->viewport()).intersected(QRect(QPoint(0, 0), QPoint(w->width(), in_finestra(w->Frame2[1]).top() - 1)));
    const int squadre = in_finestra(g->viewport(), QRect(g->columnViewportPosition(0) + g->columnWidth(0), 0, 1, 1)).left();
    for (int scorrimento : {0, 1}) {
        if (scorrimento) g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const auto [prima, ultima] = righe_in_vista(g);
        for (int riga : {prima, prima + 4, prima + 5, ultima}) {
            for (int colonna : {1, 4, 8}) {
                SCOPED_TRACE(QStringLiteral("table row %1, column %2, scrolled %3").arg(riga).arg(colonna).arg(scorrimento).toStdString());
                const QRect cella = g->visualRect(g->model()->index(riga, colonna));
                ASSERT_TRUE(utente::clicca_in(g->viewport(), cella.center()));
                ASSERT_TRUE(w->picquote->isVisible());
                const QRect pannello = in_finestra(w->picquote);
                EXPECT_TRUE(dati.contains(pannello)) << "panel at " << pannello.x() << "," << pannello.y();
                EXPECT_GE(pannello.left(), squadre);
                for (QPushButton* b : w->cmdprob) {
                    if (b && b->isVisible()) {
                        EXPECT_FALSE(in_finestra(b).intersects(pannello)) << b->objectName().toStdString();
                    }
                }
                ASSERT_TRUE(utente::clicca(w->Command7));  // Annulla
                ASSERT_FALSE(w->picquote->isVisible());
            }
        }
    }
}

// Sixteen matches, one event each at the top odds (the most whose odds product the bets' single
// precision holds): every figure of the summary is drawn readable and uncut in its box (smaller
// when it must be, never below the smallest size; past that in a shorter form of its value), the
// yield of 621.246,53 % too.
TEST_F(SchermoScommesse, EveryFigureBoxShowsItsWholeValueAtTheExtremes) {
    ASSERT_NE(cerca(), nullptr);
    const auto intera = [&](QLabel* l) {
        auto* c = qobject_cast<vm::ui::EtichettaCifra*>(l);
        if (!c) return ::testing::AssertionFailure() << l->objectName().toStdString() << " is no figure box";
        const int larga = QFontMetrics(c->carattere_disegno()).horizontalAdvance(c->testo_disegno());
        if (larga > c->spazio_testo().width())
            return ::testing::AssertionFailure() << l->objectName().toStdString() << " cuts \"" << c->testo_disegno().toStdString() << "\"";
        if (c->carattere_disegno().pointSizeF() < std::min(c->font().pointSizeF(), vm::ui::carattere_minimo))
            return ::testing::AssertionFailure() << l->objectName().toStdString() << " drawn at " << c->carattere_disegno().pointSizeF();
        if (c->testo_disegno() != c->text() && !vm::ui::forme_brevi_cifra(c->text()).contains(c->testo_disegno()))
            return ::testing::AssertionFailure() << l->objectName().toStdString() << " shows \"" << c->testo_disegno().toStdString() << "\"";
        return ::testing::AssertionSuccess();
    };
    sc::Selezioni sel(w->tabella_tmp.database());
    for (int o = 1; o <= 16; ++o) ASSERT_EQ(sel.conferma(o, 3, "200,00", "------", ""), sc::EsitoConferma::scritta);
    w->popola_griglia_tot(false);
    w->aggiorna_prospetto();
    const QList<QLabel*> cifre{w->lblpartsel, w->lbleventisel, w->lblscomgen, w->lbltotoalescomm[0],
                               w->lblvinmax, w->lblvinmin, w->lblresamax, w->lblresamin};
    EXPECT_EQ(w->lblpartsel->text(), "16");
    EXPECT_FALSE(w->lblresamax->text().isEmpty());
    EXPECT_GT(w->lblresamax->text().size(), 40) << w->lblresamax->text().toStdString();  // 200 to the 16th power, in per cent
    for (QLabel* l : cifre) EXPECT_TRUE(intera(l)) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
    EXPECT_TRUE(static_cast<vm::ui::EtichettaCifra*>(w->lblresamax)->ridotta());
    // The figure, and a small one drawn at the box's own size.
    w->lblresamax->setText(QStringLiteral("621.246,53%"));
    EXPECT_TRUE(intera(w->lblresamax));
    w->lblresamin->setText(QStringLiteral("5,24%"));
    EXPECT_FALSE(static_cast<vm::ui::EtichettaCifra*>(w->lblresamin)->ridotta());
}

} // namespace
