#include "ui/common/flexgrid.h"

#include "core/text/formats.h"
#include "ui/common/barra_leggibile.h"
#include "ui/common/carattere.h"
#include "ui/common/cella_inizio_visibile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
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
        if (v == p && v.currentColorGroup() == p.currentColorGroup()) return v;  // == leaves the group out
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
// by the frozen view laid over it): it paints its sections the heading row's height only. The row
// header does the same with the heading column and the room of the other fixed columns.
class HeadingBand : public Intestazione {
public:
    HeadingBand(Qt::Orientation o, QWidget* parent, const int& extent) : Intestazione(o, parent), extent_(extent) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int logical) const override {
        QRect r = rect;
        if (orientation() == Qt::Horizontal && extent_ > 0 && extent_ < r.height()) r.setHeight(extent_);
        if (orientation() == Qt::Vertical && extent_ > 0 && extent_ < r.width()) r.setWidth(extent_);
        Intestazione::paintSection(p, r, logical);
    }

private:
    const int& extent_;
};
// A window's activation and the focus change nothing a grid draws, but the current cell's frame,
// when its palette looks the same active and inactive; the views would draw their whole areas again.
bool aspetto_fisso(const QWidget* w) { return w->palette().isEqual(QPalette::Active, QPalette::Inactive); }
bool attivazione(const QEvent* e) { return e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate; }

// Runs `f` with the updates of `aree` held back, those held already left as they are.
template <class F> void senza_ridisegno(const QList<QWidget*>& aree, F&& f) {
    QList<QWidget*> tenute;
    for (QWidget* w : aree)
        if (w->updatesEnabled()) {
            w->setAttribute(Qt::WA_UpdatesDisabled, true);
            tenute << w;
        }
    f();
    for (QWidget* w : tenute) w->setAttribute(Qt::WA_UpdatesDisabled, false);
}

// A view over part of the grid's cells: after anything that lays it out or scrolls it again (rows
// added or removed, a resize), it takes the grid's offsets back.
class VistaFissa : public QTableView {
public:
    VistaFissa(QWidget* parent, std::function<void()> segui) : QTableView(parent), segui_(std::move(segui)) {}

protected:
    void updateGeometries() override {
        QTableView::updateGeometries();
        segui_();
    }
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        segui_();
    }

private:
    std::function<void()> segui_;
};
} // namespace

QColor FlexGrid::bgr(unsigned bgrColour) { return QColor::fromRgb(QRgb(fmt::bgrToRgb(bgrColour))); }

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    headingHeight_ = fmt::twips(defaultRowTwips);
    headingWidth_ = fmt::twips(defaultColTwips);
    setHorizontalHeader(new HeadingBand(Qt::Horizontal, this, headingHeight_));
    setVerticalHeader(new HeadingBand(Qt::Vertical, this, headingWidth_));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow column cuts its text, as it always did
    setItemDelegate(new CellaInizioVisibile(this));
    setFont(carattere("MS Sans Serif", 8.25));
    setCornerButtonEnabled(false);
    // The table's corner button would paint an empty section where cell (0, 0) stands.
    cornerButton_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (cornerButton_) cornerButton_->installEventFilter(this);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setMinimumSectionSize(1);
        h->setSectionsClickable(true);
        h->setHighlightSections(false);
    }
    horizontalHeader()->setDefaultSectionSize(fmt::twips(defaultColTwips));
    horizontalHeader()->setFixedHeight(headingHeight_);
    verticalHeader()->setDefaultSectionSize(fmt::twips(defaultRowTwips));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(headingWidth_);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighLight(false);
    barra_leggibile(verticalScrollBar());
    barra_leggibile(horizontalScrollBar());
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

// The frozen views call back into the grid when they are laid out, as they are while the widget
// underneath closes its children: they go first.
FlexGrid::~FlexGrid() {
    delete std::exchange(frozen_, nullptr);
    delete std::exchange(frozenCols_, nullptr);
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
    if (frozenCols_) setFrozenCols();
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
    setFrozenCols();
}

// A view of the grid's own cells that shows some of them in place over the grid: it never scrolls
// by itself (the grid moves it by the offsets of its own headers), takes no focus and no selection,
// and hands its mouse presses to the grid (eventFilter). It shows its heading cells along `o` (the
// heading column beside frozen rows, the heading row over frozen columns) and follows the grid's
// sizes across.
QTableView* FlexGrid::fixedView(Qt::Orientation o) {
    auto* v = new VistaFissa(this, [this] { followOffsets(); });
    v->setModel(model());
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setItemDelegate(new CellaInizioVisibile(v));
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(horizontalScrollMode());
    v->setVerticalScrollMode(verticalScrollMode());
    for (QScrollBar* barra : {v->horizontalScrollBar(), v->verticalScrollBar()})
        connect(barra, &QScrollBar::valueChanged, v, [barra](int valore) {
            if (valore != 0) barra->setValue(0);
        });
    v->viewport()->installEventFilter(this);

    const bool lungo_le_righe = o == Qt::Vertical;
    auto* mia = new Intestazione(o, v);
    if (lungo_le_righe) v->setVerticalHeader(mia);
    else v->setHorizontalHeader(mia);
    QHeaderView* nascosta = lungo_le_righe ? v->horizontalHeader() : v->verticalHeader();
    QHeaderView* come = lungo_le_righe ? verticalHeader() : horizontalHeader();
    QHeaderView* di_traverso = lungo_le_righe ? horizontalHeader() : verticalHeader();
    nascosta->hide();
    nascosta->setMinimumSectionSize(0);
    nascosta->setDefaultSectionSize(di_traverso->defaultSectionSize());
    mia->setMinimumSectionSize(1);
    mia->setDefaultSectionSize(come->defaultSectionSize());
    mia->setSectionResizeMode(QHeaderView::Fixed);
    mia->setDefaultAlignment(come->defaultAlignment());
    mia->setHighlightSections(false);
    mia->setSectionsClickable(true);
    connect(mia, &QHeaderView::sectionPressed, this, [this, o](int i) { trackHeader(o, i); });
    connect(mia, &QHeaderView::sectionClicked, this, &FlexGrid::Click);
    connect(di_traverso, &QHeaderView::sectionResized, v, [v, lungo_le_righe](int i, int, int misura) {
        if (lungo_le_righe) {
            v->setColumnHidden(i, misura == 0);
            if (misura > 0) v->setColumnWidth(i, misura);
        } else {
            v->setRowHidden(i, misura == 0);
            if (misura > 0) v->setRowHeight(i, misura);
        }
    });
    return v;
}

void FlexGrid::setFrozenRows() {
    const int k = frozenRows();
    if (k > 0 && !frozen_) frozen_ = fixedView(Qt::Vertical);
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

void FlexGrid::setFrozenCols() {
    const int k = frozenCols();
    if (k > 0 && !frozenCols_) {
        frozenCols_ = fixedView(Qt::Horizontal);
        for (int r = 0; r < rowCount(); ++r)
            if (rowHeight(r) != verticalHeader()->defaultSectionSize()) frozenCols_->setRowHeight(r, rowHeight(r));
    }
    if (frozenCols_) {
        // The columns that become fixed take their widths along; the table keeps them hidden, so
        // that no data column can scroll under them. Hidden, they keep their width for the day they
        // scroll again.
        for (int c = 0; c < std::min(columnCount(), std::max(k, hiddenCols_)); ++c) {
            if (c < k && !isColumnHidden(c)) frozenCols_->setColumnWidth(c, columnWidth(c));
            setColumnHidden(c, c < k);
        }
        for (int c = 0; c < columnCount(); ++c) frozenCols_->setColumnHidden(c, c >= k);
        hiddenCols_ = k;
        frozenCols_->setVisible(k > 0);
    }
    verticalHeader()->setFixedWidth(headingWidth_ + frozenWidth());
    updateGeometries();  // the data start right of the fixed columns
}

int FlexGrid::frozenWidth() const {
    int w = 0;
    for (int c = 0; frozenCols_ && c < std::min(frozenCols(), columnCount()); ++c)
        if (!frozenCols_->isColumnHidden(c)) w += frozenCols_->columnWidth(c);
    return w;
}

void FlexGrid::placeFrozenCols() {
    if (!frozenCols_ || frozenCols() == 0) return;
    // Over the room the row header keeps right of the heading column, from the top of the heading
    // row down to the bottom of the data.
    const int top = viewport()->y() - frameWidth();
    frozenCols_->horizontalHeader()->setVisible(!horizontalHeader()->isHidden());
    frozenCols_->horizontalHeader()->setFixedHeight(top);
    frozenCols_->setGeometry(frameWidth() + headingWidth_, frameWidth(), frozenWidth(), top + viewport()->height());
    frozenCols_->raise();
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
    placeFrozenCols();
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
    followOffsets();
}

// The frozen rows follow the columns by the same offset, not by a scroll value of their own; the
// frozen columns follow the rows.
void FlexGrid::followOffsets() {
    if (frozen_ && frozen_->horizontalHeader()->offset() != horizontalHeader()->offset()) {
        frozen_->horizontalHeader()->setOffset(horizontalHeader()->offset());
        frozen_->viewport()->update();
    }
    if (frozenCols_ && frozenCols_->verticalHeader()->offset() != verticalHeader()->offset()) {
        frozenCols_->verticalHeader()->setOffset(verticalHeader()->offset());
        frozenCols_->viewport()->update();
    }
}

// Presses on the frozen rows and columns are presses on fixed cells; a data cell of a fixed column
// becomes the current cell, as it was before its column was fixed. The wheel scrolls the grid.
bool FlexGrid::eventFilter(QObject* o, QEvent* e) {
    if (o == cornerButton_ && e->type() == QEvent::Paint) {
        paintCorner();
        return true;
    }
    QTableView* vista = nullptr;
    for (QTableView* v : {frozen_, frozenCols_})
        if (v && o == v->viewport()) vista = v;
    if (!vista) return QTableWidget::eventFilter(o, e);
    const auto at = [this, vista](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        const int r = vista->rowAt(p.y()), c = vista->columnAt(p.x());
        if (r < 0 || c < 0) return false;
        mouseRow_ = r + headRows();
        mouseCol_ = c + headCols();
        return true;
    };
    const auto corrente = [&](QMouseEvent* m) {
        if (at(m) && mouseRow_ >= fixedRows_) {
            row_ = mouseRow_;
            col_ = mouseCol_;
        }
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        corrente(m);
        emit MouseDown(m->button());
        return true;
    }
    case QEvent::MouseMove: at(static_cast<QMouseEvent*>(e)); return true;
    case QEvent::MouseButtonRelease: emit Click(); return true;
    case QEvent::MouseButtonDblClick:
        corrente(static_cast<QMouseEvent*>(e));  // as the table takes a double click on a cell it was not pressed on
        emit DblClick();
        return true;
    case QEvent::Wheel: QCoreApplication::sendEvent(viewport(), e); return true;
    default: return QTableWidget::eventFilter(o, e);
    }
}

// Cell (0, 0) as a heading section of the heading row's height and the heading column's width;
// the rest of the corner, under the frozen rows and columns, as an empty section. A heading that
// goes on in the next column with the same text is shown once, there.
void FlexGrid::paintCorner() {
    QPainter p(cornerButton_);
    QStyleOptionHeader opt;
    opt.initFrom(cornerButton_);
    opt.palette = palette();  // the button is disabled, the heading is not
    opt.state = QStyle::State_Enabled;
    opt.position = QStyleOptionHeader::OnlyOneSection;
    style()->drawControl(QStyle::CE_Header, &opt, &p, cornerButton_);
    opt.rect = QRect(0, 0, std::min(headingWidth_, opt.rect.width()), std::min(headingHeight_, opt.rect.height()));
    if (const QBrush sfondo = corner_.background(); sfondo.style() != Qt::NoBrush) {
        opt.palette.setBrush(QPalette::Button, sfondo);
        opt.palette.setBrush(QPalette::Window, sfondo);
    }
    if (const QBrush testo = corner_.foreground(); testo.style() != Qt::NoBrush) opt.palette.setBrush(QPalette::ButtonText, testo);
    opt.palette = palette_condivisa(opt.palette);
    if (corner_.text() != TextMatrix(0, 1)) opt.text = corner_.text();
    opt.textAlignment = Qt::AlignCenter;
    style()->drawControl(QStyle::CE_Header, &opt, &p, cornerButton_);
}

// Without an item of their own the table's headers would number their sections.
void FlexGrid::fillHeaders() {
    // The headers are told once of the items made, not once per item (each telling goes over
    // every section of the header: rows made by the hundred cost their square).
    int colonne[2] = {-1, -1}, righe[2] = {-1, -1};
    const auto segna = [](int (&da_a)[2], int i) {
        if (da_a[0] < 0) da_a[0] = i;
        da_a[1] = i;
    };
    {
        const QSignalBlocker muto(model());
        for (int c = 0; c < columnCount(); ++c)
            if (!horizontalHeaderItem(c)) {
                setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
                segna(colonne, c);
            }
        for (int r = 0; r < rowCount(); ++r)
            if (!verticalHeaderItem(r)) {
                auto* it = new QTableWidgetItem(QString());
                if (colAlignment_.contains(0)) it->setTextAlignment(colAlignment_.value(0));
                setVerticalHeaderItem(r, it);
                segna(righe, r);
            }
    }
    if (colonne[0] >= 0) emit model()->headerDataChanged(Qt::Horizontal, colonne[0], colonne[1]);
    if (righe[0] >= 0) emit model()->headerDataChanged(Qt::Vertical, righe[0], righe[1]);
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

QTableWidgetItem* FlexGrid::newCell(int col) const {
    auto* it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setTextAlignment(colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    return it;
}

void FlexGrid::setCellTextColors(int row, int col, const QString& text, const QBrush& fore, const QBrush& back) {
    setCellText(row, col, text, &fore, back);
}

void FlexGrid::setCellTextBack(int row, int col, const QString& text, const QBrush& back) { setCellText(row, col, text, nullptr, back); }

void FlexGrid::setCellText(int row, int col, const QString& text, const QBrush* fore, const QBrush& back) {
    if (!inRange(row, col)) return;
    QTableWidgetItem* it = cell(row, col);
    const bool nuova = !it;
    // A new cell is filled before the table holds it: the table hears of it once.
    if (nuova) it = newCell(col);
    it->setText(text);
    if (fore) it->setForeground(*fore);
    it->setBackground(back);
    if (nuova) setItem(row - headRows(), col - headCols(), it);
}

void FlexGrid::setCellData(int row, int col, int role, const QVariant& v) {
    if (!inRange(row, col)) return;
    if (QTableWidgetItem* it = cell(row, col)) return it->setData(role, v);
    // A new cell is filled before the table holds it: the table hears of it once.
    QTableWidgetItem* it = newCell(col);
    if (isFixed(row, col)) it->setBackground(palette().color(QPalette::Button));
    it->setData(role, v);
    setItem(row - headRows(), col - headCols(), it);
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
    if (col == 0 && headCols()) return fmt::twips_di(headingWidth_);
    if (col - headCols() < hiddenCols_) return fmt::twips_di(frozenCols_->columnWidth(col - headCols()));
    return fmt::twips_di(columnWidth(col - headCols()));
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    if (col == 0 && headCols()) {
        headingWidth_ = fmt::twips(twips);
    } else {
        setColumnWidth(col - headCols(), fmt::twips(twips));  // a hidden column keeps it for later
        if (!frozenCols_) return;
        frozenCols_->setColumnWidth(col - headCols(), fmt::twips(twips));
    }
    verticalHeader()->setFixedWidth(headingWidth_ + frozenWidth());
    verticalHeader()->viewport()->update();
}

void FlexGrid::autoSizeRow(int row) {
    if (row < headRows() || row >= Rows()) return;
    const int riga = row - headRows();
    QStyleOptionViewItem o;
    initViewItemOption(&o);
    int alta = rowHeight(riga);
    const int linea = showGrid() ? 1 : 0;  // the grid line a cell's rectangle leaves out
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        const QModelIndex i = model()->index(riga, c);
        if (const auto* d = dynamic_cast<const CellaInizioVisibile*>(itemDelegateForIndex(i)))
            if (const int due = d->altezza_due_righe(o, i, columnWidth(c) - linea)) alta = std::max(alta, due + linea);
    }
    if (alta != rowHeight(riga)) setRowHeight(row, fmt::twips_di(alta));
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
    const bool cella = track(e->position().toPoint()) && !isFixed(mouseRow_, mouseCol_);
    if (cella) {
        row_ = mouseRow_;
        col_ = mouseCol_;
    }
    QTableWidget::mousePressEvent(e);
    // The table would bring a partly shown cell into view only a moment after the click, under
    // whatever the click's handlers have laid over it by then: it comes into view now.
    if (cella && hasAutoScroll()) scrollTo(model()->index(mouseRow_ - headRows(), mouseCol_ - headCols()));
    emit MouseDown(e->button());
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
    track(e->position().toPoint());
    QTableWidget::mouseMoveEvent(e);
}

template <class Evento> void FlexGrid::cambio_fuoco(Evento&& evento) {
    if (!aspetto_fisso(this) || !updatesEnabled() || !viewport()->updatesEnabled()) return evento();
    const QModelIndex prima = currentIndex();
    senza_ridisegno({this, viewport()}, evento);
    // the frame, which a style may draw otherwise with the focus, and the current cell's frame
    update(QRegion(rect()).subtracted(contentsRect()));
    for (const QModelIndex& i : {prima, currentIndex()})
        if (i.isValid()) viewport()->update(visualRect(i));
}

bool FlexGrid::event(QEvent* e) {
    if (!attivazione(e) || !aspetto_fisso(this)) return QTableWidget::event(e);
    // every view of the grid hears it: the table, its headers, the frozen views and theirs
    QList<QWidget*> aree{viewport()};
    for (QAbstractItemView* v : findChildren<QAbstractItemView*>()) aree << v->viewport();
    bool fatto = false;
    senza_ridisegno(aree, [&] { fatto = QTableWidget::event(e); });
    return fatto;
}

void FlexGrid::focusInEvent(QFocusEvent* e) {
    cambio_fuoco([&] { QTableWidget::focusInEvent(e); });
}

void FlexGrid::focusOutEvent(QFocusEvent* e) {
    cambio_fuoco([&] { QTableWidget::focusOutEvent(e); });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableWidget::mouseReleaseEvent(e);
    emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    emit DblClick();
}

void FlexGrid::setCellsText(int row, int col, int rows, int cols, const std::function<QString(int, int)>& text,
                            const std::function<QBrush(int, int)>& back) {
    const int r0 = std::max(row, fixedRows_), c0 = std::max(col, fixedCols_);
    const int r1 = std::min(row + rows, Rows()), c1 = std::min(col + cols, Cols());
    if (r0 >= r1 || c0 >= c1) return;
    bool cambiate = false;
    // per column, a new cell as newCell() makes it, copied for each new cell of the column
    std::vector<std::unique_ptr<QTableWidgetItem>> nuove(std::size_t(c1 - c0));
    {
        const QSignalBlocker muto(model());
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c) {
                const QString t = text(r, c);
                const QBrush b = back ? back(r, c) : QBrush();
                QTableWidgetItem* prima = item(r - headRows(), c - headCols());
                if (prima && prima->text() == t && (!back || prima->background() == b)) continue;
                // A cell changed is made afresh, its other looks copied: an item changed in place
                // looks for its own index, over every cell when rows were added or removed before it.
                std::unique_ptr<QTableWidgetItem>& nuova = nuove[std::size_t(c - c0)];
                if (!prima && !nuova) {
                    nuova.reset(newCell(c));
                    if (back) nuova->setBackground(b);
                }
                QTableWidgetItem* it = (prima ? prima : nuova.get())->clone();
                it->setText(t);
                if (back) it->setBackground(b);
                setItem(r - headRows(), c - headCols(), it);
                cambiate = true;
            }
    }
    if (cambiate)
        emit model()->dataChanged(model()->index(r0 - headRows(), c0 - headCols()),
                                  model()->index(r1 - 1 - headRows(), c1 - 1 - headCols()));
}

} // namespace vm::ui
