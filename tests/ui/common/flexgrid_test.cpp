#include "ui/common/flexgrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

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
