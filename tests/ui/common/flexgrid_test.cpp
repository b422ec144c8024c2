#include "ui/common/flexgrid.h"

#include "core/text/formats.h"
#include "support/ui/pollice.h"
#include "support/ui/utente.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <malloc.h>
#include <tuple>

using vm::ui::FlexGrid;

TEST(FlexGrid, RowsAndColsCountTheFixedHeadings) {
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    g.setCols(4);
    g.setRows(3);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.columnCount(), 3);
    g.setTextMatrix(0, 2, "Squadre");  // heading row: the table's own header
    g.setTextMatrix(2, 0, "riga 2");   // heading column
    g.setTextMatrix(0, 0, "angolo");
    g.setTextMatrix(2, 3, "1-0");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Squadre");
    EXPECT_EQ(g.verticalHeaderItem(1)->text(), "riga 2");
    EXPECT_EQ(g.item(1, 2)->text(), "1-0");
    EXPECT_EQ(g.TextMatrix(0, 0), "angolo");
    EXPECT_EQ(g.TextMatrix(2, 3), "1-0");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_EQ(g.horizontalHeaderItem(0)->text(), "");  // no section numbers
    g.setRows(1);  // heading row only
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(g.TextMatrix(0, 2), "Squadre");
    // Out of range: ignored, read as empty.
    g.setTextMatrix(5, 1, "x");
    EXPECT_EQ(g.TextMatrix(5, 1), "");
    EXPECT_EQ(g.TextMatrix(-1, 0), "");
}

TEST(FlexGrid, ChangingFixedCountsKeepsCellsAndWidths) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    g.setCellBackColor(1, 2, Qt::red);
    g.setColWidth(2, 1800);
    g.setFixedCols(0);
    EXPECT_FALSE(g.verticalHeader()->isVisible() && g.isVisible());
    EXPECT_EQ(g.columnCount(), 3);
    g.setFixedRows(0);
    EXPECT_EQ(g.rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.TextMatrix(r, c), QString("%1,%2").arg(r).arg(c));
    EXPECT_EQ(g.item(0, 1)->text(), "0,1");
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(Qt::red));
    EXPECT_EQ(g.ColWidth(2), 1800);
    g.setFixedRows(1);
    EXPECT_EQ(g.horizontalHeaderItem(2)->text(), "0,2");
}

TEST(FlexGrid, CurrentCellPropertiesColoursAndSizes) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(3);
    g.setRow(2);
    g.setCol(1);
    g.setText("x");
    g.setCellBackColor(FlexGrid::bgr(0x000000FF));  // BGR red
    g.setCellForeColor(Qt::blue);
    g.setCellFontBold(true);
    EXPECT_EQ(g.TextMatrix(2, 1), "x");
    EXPECT_EQ(g.cellBackColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(g.CellForeColor(), QColor(Qt::blue));
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_EQ(g.cellBackColor(2, 2), QColor(Qt::white));
    EXPECT_NE(g.cellBackColor(0, 1), QColor(Qt::white));  // fixed cells in the button colour
    g.setColWidth(1, 1800);
    g.setColWidth(0, 300);
    g.setRowHeight(2, 480);
    EXPECT_EQ(g.columnWidth(0), 120);
    EXPECT_EQ(g.ColWidth(1), 1800);
    EXPECT_EQ(g.verticalHeader()->width(), 20);
    EXPECT_EQ(g.RowHeight(2), 480);
}

// Text and colours written at once leave every cell as writing them one by one does: new and
// existing cells, headings, fixed rows, a column's alignment, a bold font kept; out of range nothing.
TEST(FlexGrid, TextAndColoursAtOnceAsOneByOne) {
    FlexGrid uno, insieme;
    for (FlexGrid* g : {&uno, &insieme}) {
        g->setCols(4);
        g->setRows(5);
        g->setFixedRows(2);
        g->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        g->setCellFontBold(3, 1, true);
        g->setTextMatrix(4, 3, "prima");
    }
    for (int r = -1; r <= 5; ++r)
        for (int c = -1; c <= 4; ++c) {
            const QString testo = QStringLiteral("%1,%2").arg(r).arg(c);
            const QColor davanti = QColor::fromRgb(QRgb(0x102030u * uint(r + 2))), dietro = QColor::fromRgb(QRgb(0x030201u * uint(c + 2)));
            uno.setTextMatrix(r, c, testo);
            uno.setCellForeColor(r, c, davanti);
            uno.setCellBackColor(r, c, dietro);
            insieme.setCellTextColors(r, c, testo, davanti, dietro);
        }
    ASSERT_EQ(insieme.Rows(), 5);
    ASSERT_EQ(insieme.Cols(), 4);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(insieme.TextMatrix(r, c), uno.TextMatrix(r, c)) << r << "," << c;
            EXPECT_EQ(insieme.cellForeColor(r, c), uno.cellForeColor(r, c)) << r << "," << c;
            EXPECT_EQ(insieme.cellBackColor(r, c), uno.cellBackColor(r, c)) << r << "," << c;
            EXPECT_EQ(insieme.cellFontBold(r, c), uno.cellFontBold(r, c)) << r << "," << c;
            if (r >= 1 && c >= 1) {
                const auto allineamento = [r, c](const FlexGrid& g) {
                    return g.item(r - 1, c - 1) ? g.item(r - 1, c - 1)->textAlignment() : -1;
                };
                EXPECT_EQ(allineamento(insieme), allineamento(uno)) << r << "," << c;
            }
        }
    EXPECT_TRUE(insieme.cellFontBold(3, 1));
    EXPECT_EQ(insieme.TextMatrix(4, 3), "4,3");
}

// A block written at once gives the cells that one by one gives, its fixed cells left alone and
// the other looks of its cells kept, after rows removed before it too; the table hears of it once,
// and a cell that holds its values already is left as it is.
TEST(FlexGrid, ABlockOfCellsAtOnceAsOneByOne) {
    FlexGrid uno, blocco;
    for (FlexGrid* g : {&uno, &blocco}) {
        g->setCols(5);
        g->setRows(9);
        g->setFixedRows(2);
        g->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 5; ++c) g->setTextMatrix(r, c, QStringLiteral("v%1,%2").arg(r).arg(c));
        g->setCellForeColor(6, 3, Qt::red);
        g->setCellFontBold(7, 2, true);
        g->RemoveItem(3);  // the cells after it have moved up a row
    }
    const auto testo = [](int r, int c) { return QStringLiteral("n%1,%2").arg(r).arg(c); };
    const auto sfondo = [](int r, int c) { return QBrush(QColor::fromRgb(QRgb(0x030201u * uint(r + c)))); };
    for (int r = 2; r < 8; ++r)
        for (int c = 1; c < 5; ++c) uno.setCellTextBack(r, c, testo(r, c), sfondo(r, c));
    blocco.setCellTextBack(4, 3, testo(4, 3), sfondo(4, 3));
    const QTableWidgetItem* gia = blocco.item(3, 2);
    QSignalSpy avvisi(blocco.model(), &QAbstractItemModel::dataChanged);
    blocco.setCellsText(-1, 1, 12, 9, testo, sfondo);
    EXPECT_EQ(avvisi.count(), 1);
    EXPECT_EQ(blocco.item(3, 2), gia) << "a cell holding its text and background is left as it is";
    ASSERT_EQ(blocco.Rows(), 8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(blocco.TextMatrix(r, c), uno.TextMatrix(r, c)) << r << "," << c;
            EXPECT_EQ(blocco.cellBackColor(r, c), uno.cellBackColor(r, c)) << r << "," << c;
            EXPECT_EQ(blocco.cellForeColor(r, c), uno.cellForeColor(r, c)) << r << "," << c;
            EXPECT_EQ(blocco.cellFontBold(r, c), uno.cellFontBold(r, c)) << r << "," << c;
            if (r >= 1 && c >= 1) {
                const auto allineamento = [r, c](const FlexGrid& g) { return g.item(r - 1, c - 1)->textAlignment(); };
                EXPECT_EQ(allineamento(blocco), allineamento(uno)) << r << "," << c;
            }
        }
    EXPECT_EQ(blocco.TextMatrix(1, 2), "v1,2") << "a fixed row stays";
    EXPECT_EQ(blocco.cellForeColor(5, 3), QColor(Qt::red));
    EXPECT_TRUE(blocco.cellFontBold(6, 2));
    // nothing to change: nothing told
    avvisi.clear();
    blocco.setCellsText(2, 1, 6, 4, testo, sfondo);
    EXPECT_EQ(avvisi.count(), 0);
}

TEST(FlexGrid, AddRemoveAndClearRows) {
    FlexGrid g;
    g.setFixedCols(0);
    g.setCols(3);
    g.setRows(1);
    g.AddItem("a\tb\tc");
    g.AddItem("d\te");
    g.AddItem("z", 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "z");
    EXPECT_EQ(g.TextMatrix(2, 2), "c");
    EXPECT_EQ(g.TextMatrix(3, 1), "e");
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(1, 0), "a");
    g.RemoveItem(0);  // the heading row stays
    EXPECT_EQ(g.Rows(), 3);
    g.setTextMatrix(0, 0, "h");
    g.setCellBackColor(1, 0, Qt::green);
    g.Clear();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.cellBackColor(1, 0), QColor(Qt::green));
}

TEST(FlexGrid, AClickMovesTheCurrentCellAndTellsTheMouseCell) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(4);
    g.resize(400, 200);
    g.show();
    QSignalSpy clicks(&g, &FlexGrid::Click);
    g.setTextMatrix(2, 2, "v");
    const QRect r = g.visualItemRect(g.item(1, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g.MouseRow(), 2);
    EXPECT_EQ(g.MouseCol(), 2);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(clicks.count(), 1);
}

// A grid showing its first rows reads so on its scroll bar: the thumb at the top of the track,
// darker than it; at the end, at the bottom. Both kinds of grid: one heading row and no heading
// column, and two fixed rows beside two fixed columns.
TEST(FlexGrid, TheScrollBarsThumbReadsWhereTheRowsShown) {
    for (const int fisse : {1, 2}) {
        SCOPED_TRACE(fisse);
        FlexGrid g;
        g.setFixedRows(fisse);
        g.setFixedCols(fisse == 1 ? 0 : 2);
        g.setCols(4);
        g.setRows(12);
        const int alto = vm::fmt::twips(240);
        g.resize(400, g.horizontalHeader()->height() + 2 * g.frameWidth() + 8 * alto + alto / 2);
        ASSERT_TRUE(utente::mostra(&g));
        QScrollBar* b = g.verticalScrollBar();
        ASSERT_TRUE(b->isVisible());
        ASSERT_EQ(b->value(), 0);
        const int freccia = b->width();
        auto [primo, ultimo] = pollice_visibile(b);
        EXPECT_LE(primo, freccia + 2);
        EXPECT_GT(primo, -1);
        EXPECT_LT(ultimo, b->height() - freccia - 4);
        g.scrollToBottom();
        QCoreApplication::processEvents();
        std::tie(primo, ultimo) = pollice_visibile(b);
        EXPECT_GT(primo, freccia + 4);
        EXPECT_GE(ultimo, b->height() - freccia - 3);
    }
}

// The last row a grid shows only in part, pressed: it is whole in view when the grid tells of the
// click (a window lays its own controls over the cell then), and stays where it is afterwards.
TEST(FlexGrid, APartlyShownRowPressedIsWholeInViewWhenTheClickIsTold) {
    for (const int fisse : {1, 2}) {
        SCOPED_TRACE(fisse);
        FlexGrid g;
        g.setFixedRows(fisse);
        g.setFixedCols(fisse - 1);
        g.setCols(4);
        g.setRows(14);
        const int alto = vm::fmt::twips(240);
        g.resize(400, g.horizontalHeader()->height() + 2 * g.frameWidth() + 5 * alto + alto / 2);
        ASSERT_TRUE(utente::mostra(&g));
        int parziale = -1;
        for (int r = 0; r < g.rowCount() && parziale < 0; ++r) {
            const QRect v = g.visualRect(g.model()->index(r, 1));
            if (!g.isRowHidden(r) && v.top() < g.viewport()->height() && v.bottom() >= g.viewport()->height()) parziale = r;
        }
        ASSERT_GE(parziale, 0);
        const QModelIndex cella = g.model()->index(parziale, 1);
        bool intera = false;
        int valore = -1;
        QObject::connect(&g, &FlexGrid::Click, &g, [&] {
            intera = g.viewport()->rect().contains(g.visualRect(cella));
            valore = g.verticalScrollBar()->value();
        });
        const QRect v = g.visualRect(cella);
        ASSERT_TRUE(utente::clicca_in(g.viewport(), QPoint(v.center().x(), v.top() + 3)));
        EXPECT_TRUE(intera);
        EXPECT_EQ(g.Row(), parziale + 1);
        // The table's own bringing into view, a moment later, finds nothing left to do.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        EXPECT_EQ(g.verticalScrollBar()->value(), valore);
    }
}

// A grid with two fixed rows (a heading row and a row of column names over the data): the wheel
// scrolls the data only. A click where the screen shows the second fixed row lands on that row,
// and the first data row in view starts under it.
TEST(FlexGrid, TheWheelScrollsTheDataUnderBothFixedRows) {
    FlexGrid g;
    g.setCols(4);
    g.setRows(40);
    g.setFixedRows(2);
    g.setTextMatrix(0, 1, "Partite");
    g.setTextMatrix(1, 1, "Squadra A");
    g.setTextMatrix(1, 0, "N.");
    for (int r = 2; r < 40; ++r) g.setTextMatrix(r, 1, QString("partita %1").arg(r));
    g.resize(300, 200);
    ASSERT_TRUE(utente::mostra(&g));
    EXPECT_EQ(g.RowHeight(0), 240);
    EXPECT_EQ(g.RowHeight(1), 240);
    const int alto = vm::fmt::twips(240);
    const QRect colonna1 = g.visualRect(g.model()->index(0, 0));
    const int x = g.viewport()->mapTo(&g, colonna1.center()).x();
    const int y_titoli = g.frameWidth() + alto + alto / 2;  // the middle of the second fixed row
    // The top of the first data row in view, in the grid's coordinates.
    const auto cima_prima_riga = [&] {
        const int r = g.rowAt(0);
        return g.viewport()->mapTo(&g, QPoint(0, g.rowViewportPosition(r))).y();
    };

    EXPECT_GE(cima_prima_riga(), g.frameWidth() + 2 * alto);
    ASSERT_TRUE(utente::rotella(g.viewport(), QPoint(20, 20), 2));
    QCoreApplication::processEvents();
    ASSERT_GT(g.verticalScrollBar()->value(), 0);
    EXPECT_GT(g.rowAt(0) + 1, 2);  // the first data rows went up
    EXPECT_GE(cima_prima_riga(), g.frameWidth() + 2 * alto);

    // Where the second fixed row stood it still stands.
    QSignalSpy premuti(&g, &FlexGrid::MouseDown);
    ASSERT_TRUE(utente::clicca_in(&g, QPoint(x, y_titoli)));
    EXPECT_EQ(premuti.count(), 1);
    EXPECT_EQ(g.MouseRow(), 1);
    EXPECT_EQ(g.MouseCol(), 1);
    EXPECT_EQ(g.TextMatrix(g.MouseRow(), g.MouseCol()), "Squadra A");
    const int riga_corrente = g.Row();
    ASSERT_TRUE(utente::clicca_in(&g, QPoint(5, y_titoli)));  // its heading cell
    EXPECT_EQ(g.MouseRow(), 1);
    EXPECT_EQ(g.MouseCol(), 0);
    EXPECT_EQ(g.Row(), riga_corrente);  // a fixed cell never becomes the current one

    // Under it, the first data row in view.
    ASSERT_TRUE(utente::clicca_in(&g, QPoint(x, g.frameWidth() + 2 * alto + alto / 2)));
    EXPECT_EQ(g.MouseRow(), g.rowAt(0) + 1);
    EXPECT_EQ(g.Row(), g.rowAt(0) + 1);
    // The wheel over the fixed rows scrolls the data too.
    const int prima = g.verticalScrollBar()->value();
    ASSERT_TRUE(utente::rotella(&g, QPoint(x, y_titoli), 1));
    EXPECT_GT(g.verticalScrollBar()->value(), prima);

    // A taller second fixed row pushes the data down with it.
    g.setRowHeight(1, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.RowHeight(1), 480);
    EXPECT_GE(cima_prima_riga(), g.frameWidth() + 3 * alto);
    ASSERT_TRUE(utente::clicca_in(&g, QPoint(x, g.frameWidth() + 2 * alto + alto / 2)));
    EXPECT_EQ(g.MouseRow(), 1);
}

// A grid set up before it is shown opens at its first rows and columns, whatever its current cell.
TEST(FlexGrid, AGridOpensAtItsStartWhateverItsCurrentCell) {
    FlexGrid g;
    g.setCols(14);
    g.setRows(60);
    for (int c = 1; c < 14; ++c) g.setColWidth(c, 1200);
    g.setRow(59);
    g.setCol(13);
    g.resize(300, 200);
    ASSERT_TRUE(utente::mostra(&g));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);
    EXPECT_EQ(g.Row(), 59);
    EXPECT_EQ(g.Col(), 13);
}

// Headings with colours of their own repainted again and again take no more memory: the style's
// pictures of them are painted once and found again.
TEST(FlexGrid, ColouredHeadingsRepaintedHoldTheHeapFlat) {
    FlexGrid g;
    g.setCols(12);
    g.setRows(12);
    for (int c = 0; c < g.Cols(); ++c) {
        g.setCellBackColor(0, c, QColor(0, 128, 255));
        g.setCellForeColor(0, c, Qt::white);
    }
    for (int r = 1; r < g.Rows(); ++r) g.setCellBackColor(r, 0, QColor(255, 192, 128));
    g.resize(900, 400);
    auto heap = [] {
        const struct mallinfo2 mi = ::mallinfo2();
        return qint64(mi.uordblks + mi.hblkhd);
    };
    for (int i = 0; i < 10; ++i) g.grab();
    const qint64 prima = heap();
    for (int i = 0; i < 300; ++i) g.grab();
    // Each repaint drew some 24 coloured sections: a picture kept per paint would take megabytes.
    EXPECT_LT(heap() - prima, 256 * 1024);
}

// Fixed columns after the heading column: the data columns scroll beside them, never under them.
// Where the screen shows a fixed cell, after scrolling either way, a click lands on that cell, and a
// data cell of a fixed column becomes the current cell.
TEST(FlexGrid, FixedColumnsStayBesideTheHeadingWhileTheDataScroll) {
    FlexGrid g;
    g.setCols(12);
    g.setRows(40);
    g.setFixedCols(3);
    const int larghezze[] = {600, 1200, 1500};  // whole pixels
    for (int c = 0; c < 12; ++c) g.setColWidth(c, c < 3 ? larghezze[c] : 800);
    g.setTextMatrix(0, 0, "N.");
    g.setTextMatrix(0, 1, "Data");
    g.setTextMatrix(0, 2, "Squadra A");
    for (int r = 1; r < 40; ++r)
        for (int c = 0; c < 12; ++c) g.setTextMatrix(r, c, QString("%1/%2").arg(r).arg(c));
    g.resize(400, 200);
    ASSERT_TRUE(utente::mostra(&g));
    EXPECT_EQ(g.ColWidth(0), 600);
    EXPECT_EQ(g.ColWidth(2), 1500);
    const int px = vm::fmt::twips(15);
    const int fine_fisse = g.frameWidth() + vm::fmt::twips(3300);
    EXPECT_EQ(g.viewport()->x(), fine_fisse);  // the data start right of the fixed columns
    const int alto = vm::fmt::twips(240);
    const int x_squadra = g.frameWidth() + vm::fmt::twips(1800 + 750);
    const int y_titoli = g.frameWidth() + alto / 2;

    QSignalSpy premuti(&g, &FlexGrid::MouseDown), clic(&g, &FlexGrid::Click), doppi(&g, &FlexGrid::DblClick);
    for (int passo = 0; passo < 2; ++passo) {
        SCOPED_TRACE(passo);
        if (passo == 1) {  // scrolled down by the wheel and sideways by the bar, a row added and taken away
            ASSERT_TRUE(utente::rotella(g.viewport(), QPoint(20, 20), 3));
            g.horizontalScrollBar()->setValue(4);
            g.AddItem("40");
            g.scrollToBottom();
            g.RemoveItem(40);
            QCoreApplication::processEvents();
            ASSERT_GT(g.verticalScrollBar()->value(), 0);
            ASSERT_GT(g.columnAt(0) + 1, 3 + 3);  // the first data columns went left
        }
        // The first data column in view starts where the fixed ones end.
        EXPECT_EQ(g.viewport()->mapTo(&g, QPoint(g.columnViewportPosition(g.columnAt(0)), 0)).x(), fine_fisse);
        const int prima_riga = g.rowAt(0) + 1;
        const int y = g.viewport()->mapTo(&g, QPoint(0, g.rowViewportPosition(prima_riga - 1) + alto / 2)).y();
        ASSERT_TRUE(utente::clicca_in(&g, QPoint(x_squadra, y)));
        EXPECT_EQ(g.MouseRow(), prima_riga);
        EXPECT_EQ(g.MouseCol(), 2);
        EXPECT_EQ(g.Row(), prima_riga);
        EXPECT_EQ(g.Col(), 2);
        EXPECT_EQ(g.Text().toStdString(), QString("%1/2").arg(prima_riga).toStdString());
        // Beside it, the first data column in view, on the same row.
        ASSERT_TRUE(utente::clicca_in(&g, QPoint(fine_fisse + 5 * px, y)));
        EXPECT_EQ(g.MouseRow(), prima_riga);
        EXPECT_EQ(g.MouseCol(), g.columnAt(0) + 1);
        // The heading of a fixed column stays at the top and is no current cell.
        ASSERT_TRUE(utente::clicca_in(&g, QPoint(x_squadra, y_titoli)));
        EXPECT_EQ(g.MouseRow(), 0);
        EXPECT_EQ(g.MouseCol(), 2);
        EXPECT_EQ(g.TextMatrix(0, g.MouseCol()), "Squadra A");
        EXPECT_EQ(g.Row(), prima_riga);
        ASSERT_TRUE(utente::doppio_clic_in(&g, QPoint(x_squadra, y)));
        if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
            g.grab().save(QString("%1/colonne_fisse_%2.png").arg(cartella).arg(passo));
    }
    EXPECT_GE(premuti.count(), 2 * 3);
    EXPECT_GE(clic.count(), 2 * 3);
    EXPECT_EQ(doppi.count(), 2);

    // Set back to the heading column alone, the columns scroll again with their widths.
    g.setFixedCols(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.ColWidth(2), 1500);
    EXPECT_EQ(g.viewport()->x(), g.frameWidth() + vm::fmt::twips(600));
    EXPECT_EQ(g.TextMatrix(5, 2), "5/2");
}

// A grid drawn once is not drawn whole again when its window is activated by the window system
// after its first paint, nor when the focus comes to it or goes: only its current cell's frame
// changes (the palette looks the same active and inactive). A window manager activates a new
// window after showing it: the table appeared to be drawn twice.
TEST(FlexGrid, ActivationAndFocusDrawOnlyTheCurrentCellAgain) {
    QWidget finestra;
    auto* g = new FlexGrid(&finestra);
    g->setCols(8);
    g->setRows(40);
    for (int r = 1; r < 40; ++r)
        for (int c = 1; c < 8; ++c) g->setTextMatrix(r, c, QString::number(r * c));
    g->setRow(2);
    g->setCol(1);
    g->setGeometry(0, 0, 400, 300);
    finestra.resize(400, 340);
    ASSERT_TRUE(finestra.palette().isEqual(QPalette::Active, QPalette::Inactive));
    ASSERT_TRUE(utente::mostra(&finestra));
    QWidget altra;
    altra.resize(100, 100);
    struct Pitture : QObject {
        QWidget* area = nullptr;
        QList<QRect> rettangoli;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == area && e->type() == QEvent::Paint) rettangoli << static_cast<QPaintEvent*>(e)->rect();
            return false;
        }
    } pitture;
    pitture.area = g->viewport();
    g->viewport()->installEventFilter(&pitture);
    const QRect cella = g->visualRect(g->currentIndex());
    ASSERT_FALSE(cella.isEmpty());
    const auto solo_la_cella = [&] {
        for (const QRect& r : pitture.rettangoli)
            if (!cella.contains(r)) return false;
        return true;
    };
    // the grid's window deactivated and activated again, the focus away and back
    ASSERT_TRUE(utente::mostra(&altra));
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    g->setFocus();
    QCoreApplication::processEvents();
    g->clearFocus();
    QCoreApplication::processEvents();
    g->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(solo_la_cella()) << pitture.rettangoli.size() << " paints, the first " << pitture.rettangoli.value(0).width() << "x"
                                 << pitture.rettangoli.value(0).height();
    // a change of the cells is drawn as ever
    pitture.rettangoli.clear();
    g->setTextMatrix(10, 3, QStringLiteral("nuovo"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(pitture.rettangoli.isEmpty());
}
