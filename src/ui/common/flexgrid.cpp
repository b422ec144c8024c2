#include "ui/common/flexgrid.h"

#include "core/text/formats.h"
#include "ui/common/carattere.h"
#include "ui/common/cella_inizio_visibile.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <memory>
#include <vector>

namespace vm::ui {

namespace {
constexpr int defaultRowTwips = 240;
constexpr int defaultColTwips = 960;
constexpr int cellRoles[] = {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole,
                             Qt::TextAlignmentRole};

// The style keeps each header section's picture under the identity of the palette it is painted
// with, and a section with colours of its own gets a freshly recoloured palette, a new identity, at
// every paint: the cache would take a new picture at every paint of a coloured heading and never
// meet it again. Equal palettes are handed over as one, so a picture painted once is found again.
QPalette palette_condivisa(const QPalette& p) {
    static std::vector<QPalette> viste;  // painting happens on the interface thread only
    for (const QPalette& v : viste)
        if (v == p) return v;
    constexpr std::size_t massimo = 64;  // the colours of the headings of the windows open at once
    if (viste.size() >= massimo) viste.erase(viste.begin());
    viste.push_back(p);
    return p;
}

class Intestazione : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* opt, int logical) const override {
        QHeaderView::initStyleOptionForIndex(opt, logical);
        opt->palette = palette_condivisa(opt->palette);
    }
};

// The column header holds the heading row and, below it, the room of the other fixed rows (drawn
// by the frozen view laid over it): it paints its sections the heading row's height only.
class HeadingRow : public Intestazione {
public:
    HeadingRow(QWidget* parent, const int& height) : Intestazione(Qt::Horizontal, parent), height_(height) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int logical) const override {
        QRect r = rect;
        if (height_ > 0 && height_ < r.height()) r.setHeight(height_);
        Intestazione::paintSection(p, r, logical);
    }

private:
    const int& height_;
};
} // namespace

QColor FlexGrid::bgr(unsigned bgrColour) { return QColor::fromRgb(QRgb(fmt::bgrToRgb(bgrColour))); }

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    headingHeight_ = fmt::twips(defaultRowTwips);
    setHorizontalHeader(new HeadingRow(this, headingHeight_));
    setVerticalHeader(new Intestazione(Qt::Vertical, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow column cuts its text, as it always did
    setItemDelegate(new CellaInizioVisibile(this));
    setFont(carattere("MS Sans Serif", 8.25));
    setCornerButtonEnabled(false);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setMinimumSectionSize(1);
        h->setSectionsClickable(true);
        h->setHighlightSections(false);
    }
    horizontalHeader()->setDefaultSectionSize(fmt::twips(defaultColTwips));
    horizontalHeader()->setFixedHeight(headingHeight_);
    verticalHeader()->setDefaultSectionSize(fmt::twips(defaultRowTwips));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(fmt::twips(defaultColTwips));
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighLight(false);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this,
            [this](int i) { trackHeader(Qt::Horizontal, i); });
    connect(verticalHeader(), &QHeaderView::sectionPressed, this,
            [this](int i) { trackHeader(Qt::Vertical, i); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::Click);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::Click);
    setRowCount(1);
    setColumnCount(1);
    fillHeaders();
}

int FlexGrid::Rows() const { return rowCount() + headRows(); }
int FlexGrid::Cols() const { return columnCount() + headCols(); }

void FlexGrid::setRows(int rows) {
    rows = std::max(rows, headRows());
    setRowCount(rows - headRows());
    fillHeaders();
    setFrozenRows();
    row_ = std::min(row_, std::max(0, rows - 1));
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, headCols());
    setColumnCount(cols - headCols());
    fillHeaders();
    col_ = std::min(col_, std::max(0, cols - 1));
}

void FlexGrid::setFixedRows(int n) { remap(std::clamp(n, 0, Rows()), fixedCols_); }
void FlexGrid::setFixedCols(int n) { remap(fixedRows_, std::clamp(n, 0, Cols())); }

// Changing the fixed counts moves the heading row or column in or out of the table's headers: the
// cells and column widths are carried over.
void FlexGrid::remap(int fixedRows, int fixedCols) {
    const int rows = Rows(), cols = Cols();
    std::vector<std::vector<QVariant>> saved;
    std::vector<int> widths;
    for (int c = 0; c < cols; ++c) widths.push_back(ColWidth(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::vector<QVariant> roles;
            for (int role : cellRoles) roles.push_back(cellData(r, c, role));
            saved.push_back(std::move(roles));
        }
    clear();
    corner_ = QTableWidgetItem();
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    horizontalHeader()->setVisible(headRows() > 0);
    verticalHeader()->setVisible(headCols() > 0);
    setRowCount(rows - headRows());
    setColumnCount(cols - headCols());
    fillHeaders();
    for (int c = 0; c < cols; ++c) setColWidth(c, widths[size_t(c)]);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const auto& roles = saved[size_t(r * cols + c)];
            for (size_t i = 0; i < roles.size(); ++i)
                if (roles[i].isValid()) setCellData(r, c, cellRoles[i], roles[i]);
        }
    setFrozenRows();
}

void FlexGrid::setFrozenRows() {
    const int k = frozenRows();
    if (k > 0 && !frozen_) {
        frozen_ = new QTableView(this);
        frozen_->setModel(model());
        frozen_->setVerticalHeader(new Intestazione(Qt::Vertical, frozen_));
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->setSelectionMode(QAbstractItemView::NoSelection);
        frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        frozen_->setWordWrap(false);
        frozen_->setTextElideMode(Qt::ElideNone);
        frozen_->setItemDelegate(new CellaInizioVisibile(frozen_));
        frozen_->setFrameShape(QFrame::NoFrame);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setHorizontalScrollMode(horizontalScrollMode());
        frozen_->horizontalHeader()->hide();
        frozen_->horizontalHeader()->setMinimumSectionSize(0);
        frozen_->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
        QHeaderView* v = frozen_->verticalHeader();
        v->setMinimumSectionSize(1);
        v->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        v->setSectionResizeMode(QHeaderView::Fixed);
        v->setDefaultAlignment(verticalHeader()->defaultAlignment());
        v->setHighlightSections(false);
        v->setSectionsClickable(true);
        connect(v, &QHeaderView::sectionPressed, this, [this](int i) { trackHeader(Qt::Vertical, i); });
        connect(v, &QHeaderView::sectionClicked, this, &FlexGrid::Click);
        connect(horizontalHeader(), &QHeaderView::sectionResized, frozen_, [this](int c, int, int w) {
            frozen_->setColumnHidden(c, w == 0);
            if (w > 0) frozen_->setColumnWidth(c, w);
        });
        // It never scrolls down: its first rows are the fixed ones.
        connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_, [this](int valore) {
            if (valore != 0) frozen_->verticalScrollBar()->setValue(0);
        });
        frozen_->viewport()->installEventFilter(this);
    }
    if (frozen_) {
        // The rows that become fixed take their heights along; the table keeps them hidden, so
        // that no data row can scroll under them.
        for (int r = 0; r < std::min(rowCount(), std::max(k, hiddenRows_) + 1); ++r) {
            if (r < k && !isRowHidden(r)) frozen_->setRowHeight(r, rowHeight(r));
            setRowHidden(r, r < k);
        }
        hiddenRows_ = k;
    }
    horizontalHeader()->setFixedHeight(headingHeight_ + frozenHeight());
    updateGeometries();  // the data start under the heading's new height
}

int FlexGrid::frozenHeight() const {
    int h = 0;
    for (int r = 0; frozen_ && r < std::min(frozenRows(), rowCount()); ++r) h += frozen_->rowHeight(r);
    return h;
}

void FlexGrid::placeFrozen() {
    if (!frozen_) return;
    const int k = frozenRows();
    frozen_->setVisible(k > 0 && !horizontalHeader()->isHidden());
    if (k == 0) return;
    for (int c = 0; c < columnCount(); ++c) {
        frozen_->setColumnHidden(c, isColumnHidden(c) || columnWidth(c) == 0);
        if (!frozen_->isColumnHidden(c)) frozen_->setColumnWidth(c, columnWidth(c));
    }
    QHeaderView* v = verticalHeader();
    frozen_->verticalHeader()->setVisible(!v->isHidden());
    frozen_->verticalHeader()->setFixedWidth(v->width());
    const int left = v->isHidden() ? 0 : v->width();
    frozen_->setGeometry(frameWidth(), frameWidth() + headingHeight_, left + viewport()->width(), frozenHeight());
    frozen_->raise();
}

void FlexGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    righe_intere();
    placeFrozen();
}

void FlexGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    righe_intere();
}

void FlexGrid::righe_intere() {
    bool spostata = false;
    const auto allinea = [&](QScrollBar* barra, QHeaderView* intestazione, QAbstractItemView::ScrollMode modo) {
        if (modo != QAbstractItemView::ScrollPerItem || barra->maximum() <= 0 || barra->value() != barra->maximum()) return;
        const int prima = intestazione->offset();
        intestazione->setOffsetToSectionPosition(barra->value());
        spostata = spostata || intestazione->offset() != prima;
    };
    allinea(verticalScrollBar(), verticalHeader(), verticalScrollMode());
    allinea(horizontalScrollBar(), horizontalHeader(), horizontalScrollMode());
    if (spostata) viewport()->update();
    // The frozen rows follow the columns by the same offset, not by a scroll value of their own.
    if (frozen_ && frozen_->horizontalHeader()->offset() != horizontalHeader()->offset()) {
        frozen_->horizontalHeader()->setOffset(horizontalHeader()->offset());
        frozen_->viewport()->update();
    }
}

// Presses on the frozen rows are presses on fixed cells; the wheel scrolls the grid.
bool FlexGrid::eventFilter(QObject* o, QEvent* e) {
    if (!frozen_ || o != frozen_->viewport()) return QTableWidget::eventFilter(o, e);
    const auto at = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        const int r = frozen_->rowAt(p.y()), c = frozen_->columnAt(p.x());
        if (r < 0 || c < 0) return false;
        mouseRow_ = r + headRows();
        mouseCol_ = c + headCols();
        return true;
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        at(m);
        emit MouseDown(m->button());
        return true;
    }
    case QEvent::MouseMove: at(static_cast<QMouseEvent*>(e)); return true;
    case QEvent::MouseButtonRelease: emit Click(); return true;
    case QEvent::MouseButtonDblClick: emit DblClick(); return true;
    case QEvent::Wheel: QCoreApplication::sendEvent(viewport(), e); return true;
    default: return QTableWidget::eventFilter(o, e);
    }
}

// Without an item of their own the table's headers would number their sections.
void FlexGrid::fillHeaders() {
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int r = 0; r < rowCount(); ++r)
        if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

bool FlexGrid::inRange(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }

QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    if (!inRange(row, col)) return nullptr;
    const bool headRow = row == 0 && headRows(), headCol = col == 0 && headCols();
    if (headRow && headCol) return const_cast<QTableWidgetItem*>(&corner_);
    if (headRow) return horizontalHeaderItem(col - headCols());
    if (headCol) return verticalHeaderItem(row - headRows());
    return item(row - headRows(), col - headCols());
}

QTableWidgetItem* FlexGrid::makeCell(int row, int col) {
    if (!inRange(row, col)) return nullptr;
    if (QTableWidgetItem* it = cell(row, col)) return it;
    auto* it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setTextAlignment(colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    if (isFixed(row, col)) it->setBackground(palette().color(QPalette::Button));
    setItem(row - headRows(), col - headCols(), it);
    return it;
}

void FlexGrid::setCellData(int row, int col, int role, const QVariant& v) {
    if (QTableWidgetItem* it = makeCell(row, col)) it->setData(role, v);
}

QVariant FlexGrid::cellData(int row, int col, int role) const {
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->data(role) : QVariant();
}

QString FlexGrid::TextMatrix(int row, int col) const { return cellData(row, col, Qt::DisplayRole).toString(); }
void FlexGrid::setTextMatrix(int row, int col, const QString& text) { setCellData(row, col, Qt::DisplayRole, text); }

void FlexGrid::setRow(int row) {
    if (row < 0 || row >= Rows()) return;
    row_ = row;
    showCurrent();
}

void FlexGrid::setCol(int col) {
    if (col < 0 || col >= Cols()) return;
    col_ = col;
    showCurrent();
}

// A grid not shown yet opens at its first rows and columns whatever its current cell: the table
// would otherwise scroll to that cell when it is first shown.
void FlexGrid::showCurrent() {
    if (isFixed(row_, col_)) return;
    const bool scroll = hasAutoScroll();
    if (!isVisible()) setAutoScroll(false);
    setCurrentCell(row_ - headRows(), col_ - headCols());
    setAutoScroll(scroll);
}

QColor FlexGrid::cellBackColor(int row, int col) const {
    const QVariant v = cellData(row, col, Qt::BackgroundRole);
    if (v.isValid()) return v.value<QBrush>().color();
    return isFixed(row, col) ? palette().color(QPalette::Button) : QColor(Qt::white);
}
void FlexGrid::setCellBackColor(int row, int col, const QColor& c) { setCellData(row, col, Qt::BackgroundRole, QBrush(c)); }

QColor FlexGrid::cellForeColor(int row, int col) const {
    const QVariant v = cellData(row, col, Qt::ForegroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor(Qt::black);
}
void FlexGrid::setCellForeColor(int row, int col, const QColor& c) { setCellData(row, col, Qt::ForegroundRole, QBrush(c)); }

bool FlexGrid::cellFontBold(int row, int col) const {
    const QVariant v = cellData(row, col, Qt::FontRole);
    return v.isValid() && v.value<QFont>().bold();
}
void FlexGrid::setCellFontBold(int row, int col, bool bold) {
    const QVariant v = cellData(row, col, Qt::FontRole);
    QFont f = v.isValid() ? v.value<QFont>() : font();
    f.setBold(bold);
    setCellData(row, col, Qt::FontRole, f);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    if (col == 0 && headCols()) return fmt::twips_di(verticalHeader()->width());
    return fmt::twips_di(columnWidth(col - headCols()));
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    if (col == 0 && headCols()) verticalHeader()->setFixedWidth(fmt::twips(twips));
    else setColumnWidth(col - headCols(), fmt::twips(twips));
}

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    if (row == 0 && headRows()) return fmt::twips_di(headingHeight_);
    if (frozen_ && row < fixedRows_) return fmt::twips_di(frozen_->rowHeight(row - headRows()));
    return fmt::twips_di(rowHeight(row - headRows()));
}

void FlexGrid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= Rows()) return;
    if (row == 0 && headRows()) {
        headingHeight_ = fmt::twips(twips);
    } else {
        QTableWidget::setRowHeight(row - headRows(), fmt::twips(twips));
        if (frozen_ && row < fixedRows_) frozen_->setRowHeight(row - headRows(), fmt::twips(twips));
        else return;
    }
    setFrozenRows();
}

void FlexGrid::setColAlignment(int col, Qt::Alignment a) {
    colAlignment_.insert(col, a);
    for (int r = 0; r < Rows(); ++r)
        if (!(r == 0 && headRows()) && cell(r, col)) setCellData(r, col, Qt::TextAlignmentRole, int(a));
}

void FlexGrid::AddItem(const QString& tabbedCells, int index) {
    if (index < 0 || index > Rows()) index = Rows();
    index = std::max(index, headRows());
    insertRow(index - headRows());
    fillHeaders();
    if (index < fixedRows_) setFrozenRows();
    const QStringList cells = tabbedCells.split('\t');
    for (int c = 0; c < std::min<int>(int(cells.size()), Cols()); ++c) setTextMatrix(index, c, cells[c]);
}

void FlexGrid::RemoveItem(int index) {
    if (index < headRows() || index >= Rows()) return;
    removeRow(index - headRows());
    if (index < fixedRows_) setFrozenRows();
}

void FlexGrid::Clear() {
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (QTableWidgetItem* it = cell(r, c)) it->setText(QString());
}

void FlexGrid::setHighLight(bool on) {
    setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
}

bool FlexGrid::track(const QPoint& pos) {
    const int r = rowAt(pos.y()), c = columnAt(pos.x());
    if (r < 0 || c < 0) return false;
    mouseRow_ = r + headRows();
    mouseCol_ = c + headCols();
    return true;
}

void FlexGrid::trackHeader(Qt::Orientation o, int logical) {
    mouseRow_ = o == Qt::Horizontal ? 0 : logical + headRows();
    mouseCol_ = o == Qt::Horizontal ? logical + headCols() : 0;
    emit MouseDown(Qt::LeftButton);
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    if (track(e->position().toPoint()) && !isFixed(mouseRow_, mouseCol_)) {
        row_ = mouseRow_;
        col_ = mouseCol_;
    }
    QTableWidget::mousePressEvent(e);
    emit MouseDown(e->button());
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
    track(e->position().toPoint());
    QTableWidget::mouseMoveEvent(e);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableWidget::mouseReleaseEvent(e);
    emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    emit DblClick();
}

} // namespace vm::ui
