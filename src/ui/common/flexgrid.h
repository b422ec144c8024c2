#pragma once
// A read-only grid addressed the way the program's grids always were: by grid row and column,
// counting the fixed heading rows and columns. Rows/Cols include the fixed ones; row 0 is the
// heading row when FixedRows >= 1 and column 0 the heading column when FixedCols >= 1 (they stay in
// place while the rest scrolls). Further fixed rows (FixedRows 2 and more) stay in place under the
// heading row as well: no data row ever scrolls under them. On a grid with one heading row, further
// fixed columns (FixedCols 2 and more) stay in place beside the heading column in the same way; a
// click on one of their data cells makes it the current cell, as a click on any data cell does.
// Sizes are in twips (15 twips = 1
// pixel). Colours are QColors; the program's BGR constants go through FlexGrid::bgr().
//
// Defaults: Rows 2, Cols 2, FixedRows 1, FixedCols 1; rows 240 twips high, columns 960 wide; font
// "MS Sans Serif" 8.25 (its stand-in), texts cut by a narrow column rather than elided; white
// cells, fixed cells in the button colour; no highlight of the current cell (the cell colours stay
// visible). Row/Col name the current cell that the Cell... properties and Text address; a click
// moves it to the clicked cell. Setting them on a grid not shown yet does not scroll it. A row
// or column out of range is ignored (reads give empty values). It scrolls by whole rows and
// columns, to the very end too: the first row and column in view are always whole, so that two
// grids side by side given the same scroll value show the same rows.
//
// It is a QTableWidget, but use the grid coordinates of this class, not the table's own indexes.
#include <QBrush>
#include <QColor>
#include <QHash>
#include <QTableWidget>
#include <functional>

class QAbstractButton;
class QTableView;

namespace vm::ui {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    static QColor bgr(unsigned bgrColour);

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    QColor CellBackColor() const { return cellBackColor(row_, col_); }
    void setCellBackColor(const QColor& c) { setCellBackColor(row_, col_, c); }
    QColor CellForeColor() const { return cellForeColor(row_, col_); }
    void setCellForeColor(const QColor& c) { setCellForeColor(row_, col_, c); }
    bool CellFontBold() const { return cellFontBold(row_, col_); }
    void setCellFontBold(bool bold) { setCellFontBold(row_, col_, bold); }

    // The same, for any cell.
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& c);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& c);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // Text and both colours of a cell at once (a cell made for it is made whole, then placed). The
    // colours as brushes: a caller that keeps one brush per colour spares the cells a copy each.
    void setCellTextColors(int row, int col, const QString& text, const QBrush& fore, const QBrush& back);
    // The same with the text's colour left as it is.
    void setCellTextBack(int row, int col, const QString& text, const QBrush& back);

    // Widths and heights in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // (This hides the table's own setRowHeight, which counts in pixels and table rows.)
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // Makes a row of cells (not the heading) as tall as its texts need to be drawn whole, a name
    // on two lines included (cella_inizio_visibile.h); never lower than it is.
    void autoSizeRow(int row);
    // Alignment of the cells of a column, those written later included (default: left, centred
    // vertically).
    void setColAlignment(int col, Qt::Alignment a);

    // Adds a row at `index` (at the end when -1) with the cells of a tab-separated text.
    void AddItem(const QString& tabbedCells, int index = -1);
    void RemoveItem(int index);
    // Empties the text of every cell, fixed ones included; rows, columns and colours stay.
    void Clear();

    // The cell under the mouse at the last press or movement over the grid.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // Whether the current cell is highlighted as selected.
    void setHighLight(bool on);

signals:
    // After a mouse press on a cell (MouseRow/MouseCol and, for a non-fixed cell, Row/Col set).
    void MouseDown(Qt::MouseButton button);
    void Click();
    void DblClick();

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool inRange(int row, int col) const;
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    int headRows() const { return fixedRows_ > 0 ? 1 : 0; }
    int headCols() const { return fixedCols_ > 0 ? 1 : 0; }
    QTableWidgetItem* cell(int row, int col) const;
    QTableWidgetItem* newCell(int col) const;
    void setCellText(int row, int col, const QString& text, const QBrush* fore, const QBrush& back);
    void setCellData(int row, int col, int role, const QVariant& v);
    QVariant cellData(int row, int col, int role) const;
    void fillHeaders();
    void remap(int fixedRows, int fixedCols);
    bool track(const QPoint& viewportPos);
    void trackHeader(Qt::Orientation o, int logical);
    void showCurrent();
    // The focus come or gone: the table would draw its whole area again, where only the current
    // cell's frame changes when the palette looks the same with and without the focus.
    template <class Evento> void cambio_fuoco(Evento&& evento);
    // At the end of its range the table would align the last row (column) with the far edge, a
    // part of the first one left under the heading: the grid keeps whole rows and columns.
    void righe_intere();
    void followOffsets();
    // The fixed rows after the heading row: table rows 0 .. frozenRows() - 1, hidden in the table
    // and shown by frozen_, a view of the same cells laid over the lower part of the heading.
    int frozenRows() const { return fixedRows_ > 1 ? fixedRows_ - 1 : 0; }
    void setFrozenRows();
    void placeFrozen();
    int frozenHeight() const;
    // The fixed columns after the heading column, likewise: table columns 0 .. frozenCols() - 1,
    // hidden in the table and shown by frozenCols_ over the right part of the row header.
    int frozenCols() const { return fixedCols_ > 1 && fixedRows_ <= 1 ? fixedCols_ - 1 : 0; }
    void setFrozenCols();
    void placeFrozenCols();
    int frozenWidth() const;
    QTableView* fixedView(Qt::Orientation o);
    void paintCorner();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int mouseRow_ = 0;
    int mouseCol_ = 0;
    QTableView* frozen_ = nullptr;
    int headingHeight_ = 0;  // pixels of row 0; the column header also holds the frozen rows
    int hiddenRows_ = 0;
    QTableView* frozenCols_ = nullptr;
    int headingWidth_ = 0;  // pixels of column 0; the row header also holds the frozen columns
    int hiddenCols_ = 0;
    QTableWidgetItem corner_;  // cell (0, 0) when both a heading row and column exist
    QAbstractButton* cornerButton_ = nullptr;
    QHash<int, Qt::Alignment> colAlignment_;

public:
    // Many cells at once: each cell of rows row .. row + rows - 1 and columns col .. col + cols - 1
    // that is not fixed takes text(r, c) and, when `back` is given, back(r, c) as its background
    // (its other looks stay). The table hears of the block once, not once per cell; a cell that
    // holds them already is left as it is.
    void setCellsText(int row, int col, int rows, int cols, const std::function<QString(int, int)>& text,
                      const std::function<QBrush(int, int)>& back = {});
};

} // namespace vm::ui
