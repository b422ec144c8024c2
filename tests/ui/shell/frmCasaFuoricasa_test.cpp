/*
 * Checks the window that lists a team's home and away matches in two grids: its layout, the
 * colouring of results, its closing and the drawing of long names. Matches go in through
 * aggiungi(), which picks the grid by side, and svuota() takes both back to their heading row. The
 * window lives in the registry, so each test loads it through apri() and has it unloaded before
 * the next one, which would otherwise find its rows.
 */
#include "ui/shell/frmCasaFuoricasa.h"
#include "ui/shell/finestre.h"

#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/testo_intero.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QApplication>
#include <gtest/gtest.h>

namespace finestre = vm::ui::shell::finestre;

using namespace vm::ui;
using namespace vm::ui::shell;
using namespace vm::shell;

namespace {
frmCasaFuoricasa* apri() { return Registry::instance().get<frmCasaFuoricasa>(finestre::frmCasaFuoricasa::id); }
void scaricaTutto() {
    // Deletions already posted with deleteLater are delivered first, since no event loop runs
    // between tests; unload then meets the registry's settled state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Registry::instance().unload(finestre::frmCasaFuoricasa::id);
}
} // namespace

TEST(FrmCasaFuoricasa, LaysOutHeadingsAndWidths) {
    frmCasaFuoricasa* w = apri();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "STATISTICHE SQUADRE C./F.C.");
    EXPECT_EQ(w->size(), QSize(244, 488));
    EXPECT_EQ(w->findChild<QLabel*>("SkinLabel1")->text(), "RISULTATI SQUADRA IN CASA");
    EXPECT_EQ(w->findChild<QLabel*>("SkinLabel2")->text(), "RISULTATI SQUADRA FUORI CASA");
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->geometry(), QRect(88, 440, 73, 25));
    for (FlexGrid* g : {w->MSFlexGrid1, w->MSFlexGrid2}) {
        EXPECT_EQ(g->Cols(), 4);
        EXPECT_EQ(g->Rows(), 1);
        const char* headings[] = {"Data", "Squadre", "1°T", "R.Fin."};
        const int widths[] = {53, 106, 23, 37};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(g->TextMatrix(0, c), QString::fromUtf8(headings[c]));
            EXPECT_EQ(g->columnWidth(c), widths[c]);
        }
    }
    EXPECT_EQ(w->MSFlexGrid1->geometry(), QRect(0, 24, 244, 185));
    EXPECT_EQ(w->MSFlexGrid2->geometry(), QRect(0, 240, 244, 193));
    scaricaTutto();
}

TEST(FrmCasaFuoricasa, FillsEachSideWithItsColoursAndEmptiesToTheHeading) {
    frmCasaFuoricasa* w = apri();
    // Won by the home side: behind 0-1 at half time, 3-1 at the end. The next one is its opposite,
    // 2-0 and then 2-3, with a null date that must give an empty cell.
    const Partita vinta{QDate(2011, 10, 2), "Inter", "Napoli", 0, 1, 3, 1};
    const Partita persa{QDate(), "Genoa", "Napoli", 2, 0, 2, 3};
    w->aggiungi(Lato::Casa, vinta);
    w->aggiungi(Lato::Fuori, vinta);
    w->aggiungi(Lato::Fuori, persa);
    FlexGrid* casa = w->MSFlexGrid1;
    FlexGrid* fuori = w->MSFlexGrid2;
    ASSERT_EQ(casa->Rows(), 2);
    ASSERT_EQ(fuori->Rows(), 3);
    EXPECT_EQ(casa->TextMatrix(1, 0), "02/10/11");
    EXPECT_EQ(casa->TextMatrix(1, 1), "Inter-Napoli");
    EXPECT_EQ(casa->TextMatrix(1, 2), "0-1");
    EXPECT_EQ(casa->TextMatrix(1, 3), "3-1");
    const QColor verde(0, 255, 0), rosso(255, 131, 121);
    EXPECT_EQ(casa->cellBackColor(1, 0), QColor(254, 255, 236));
    EXPECT_EQ(casa->cellBackColor(1, 1), QColor(232, 255, 236));
    // The colour is judged from the grid's side: 0-1 is red at home and green away, 3-1 green at
    // home and red away. Half time and final are coloured separately.
    EXPECT_EQ(casa->cellBackColor(1, 2), rosso);
    EXPECT_EQ(casa->cellBackColor(1, 3), verde);
    EXPECT_EQ(fuori->cellBackColor(1, 2), verde);
    EXPECT_EQ(fuori->cellBackColor(1, 3), rosso);
    EXPECT_EQ(fuori->TextMatrix(2, 0), "");
    EXPECT_EQ(fuori->cellBackColor(2, 2), rosso);
    EXPECT_EQ(fuori->cellBackColor(2, 3), verde);

    w->svuota();
    EXPECT_EQ(casa->Rows(), 1);
    EXPECT_EQ(fuori->Rows(), 1);
    EXPECT_EQ(fuori->TextMatrix(0, 1), "Squadre");
    w->aggiungi(Lato::Casa, persa);  // a new fill starts below the heading
    EXPECT_EQ(casa->TextMatrix(1, 1), "Genoa-Napoli");
    EXPECT_EQ(casa->cellBackColor(1, 3), rosso);
    scaricaTutto();
}

TEST(FrmCasaFuoricasa, CloseButtonClosesTheStandingsWindowToo) {
    auto& reg = Registry::instance();
    // A plain widget is declared under this id only where the test program has none, so the button
    // has a second window to close either way.
    if (!reg.declared(finestre::frmcampionati::id)) reg.declare("frmcampionati", &QWidget::staticMetaObject, [] { return new QWidget; });
    ASSERT_NE(reg.get(finestre::frmcampionati::id), nullptr);
    frmCasaFuoricasa* w = apri();
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Closing may leave the deletion posted; it is delivered here, before the registry is asked
    // what is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form_caricata(finestre::frmcampionati::id));
    EXPECT_FALSE(form_caricata(finestre::frmCasaFuoricasa::id));
    reg.unload(finestre::frmCasaFuoricasa::id);  // not loaded: nothing happens
    EXPECT_FALSE(form_caricata(finestre::frmCasaFuoricasa::id));
}

// A match too long for its column even in the narrow face is drawn whole on two lines, its row
// made tall enough and its tip the whole name; a match that fits keeps its row's height and no tip.
TEST(FrmCasaFuoricasa, AMatchTooLongForItsColumnIsDrawnWholeOnTwoLines) {
    frmCasaFuoricasa* w = apri();
    w->aggiungi(Lato::Casa, Partita{QDate(2011, 10, 2), "Mantova 1911 Ssd", "Frosinone Calcio", 0, 1, 3, 1});
    w->aggiungi(Lato::Casa, Partita{QDate(2011, 10, 9), "Inter", "Napoli", 0, 1, 3, 1});
    w->show();
    FlexGrid* g = w->MSFlexGrid1;
    const QString nome = "Mantova 1911 Ssd-Frosinone Calcio";
    ASSERT_EQ(g->TextMatrix(1, 1), nome);
    // The heading is not a row of the model: model row 0 is grid row 1, while columns count alike
    // in both.
    const QRect cella = g->visualRect(g->model()->index(0, 1));
    // Room left for the text: Qt's item views keep the style's focus margin plus one pixel on each
    // side, so a margin of 2 takes 6 pixels off the cell's width.
    const int larga = cella.width() - 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    // no face holds it on one line: two lines, each whole in the face drawn, within the cell
    EXPECT_GT(QFontMetrics(carattere_intero(g->font(), nome, larga)).horizontalAdvance(nome), larga);
    const auto due = su_due_righe(g->font(), nome, larga);
    ASSERT_TRUE(due.has_value());
    // The break falls after the hyphen, which stays on the first line, so the two pieces joined
    // give the whole name again.
    EXPECT_EQ(due->prima, "Mantova 1911 Ssd-");
    EXPECT_EQ(due->seconda, "Frosinone Calcio");
    EXPECT_GE(cella.height(), due->altezza());
    EXPECT_EQ(g->RowHeight(2), 240) << "a match that fits keeps the row's height";
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(cartella + "/frmCasaFuoricasa_due_righe.png");
    // the tip where the pointer rests
    const auto suggerimento = [g](int riga) {
        // hideText() may hide the tip only after a short delay, so its going is awaited; otherwise
        // the previous row's tip could be read as this one's. If it stays, the text returned
        // matches neither expectation and the test fails.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) return QStringLiteral("(the last tip stays)");
        const QPoint p = g->visualRect(g->model()->index(riga, 1)).center();
        QHelpEvent e(QEvent::ToolTip, p, g->viewport()->mapToGlobal(p));
        QApplication::sendEvent(g->viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The lambda takes model rows: 0 is the long match, 1 is Inter-Napoli, which fits.
    EXPECT_EQ(suggerimento(0), nome);
    EXPECT_EQ(suggerimento(1), "");
    // A tip left showing would outlive this window and reach the next test.
    QToolTip::hideText();
    scaricaTutto();
}
