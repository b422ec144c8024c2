/*
 * Picks how a grid cell's text is drawn while the style option is filled in, so the normal
 * painting then uses the changed font, text or alignment. The attempts run in order: the cell's
 * own font, a narrower one on one line, two lines, then left alignment. The row-height and
 * tool-tip queries start instead from the base class's option, so they measure the text as it was
 * before any of these changes.
 */
#include "ui/common/cella_inizio_visibile.h"

#include "ui/common/testo_intero.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace vm::ui {

namespace {

// The room the style leaves for a cell's text: the cell less its margins on both sides.
int spazio(const QStyleOptionViewItem& o) {
    const QStyle* stile = o.widget ? o.widget->style() : QApplication::style();
    // The extra pixel matches the text margin Qt's common style adds to the focus frame's when it
    // draws item text.
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
    return o.rect.width() - 2 * margine;
}

bool a_capo(const QStyleOptionViewItem& o) { return o.features & QStyleOptionViewItem::WrapText; }

// The room the style leaves above and below a cell's text.
int margine_verticale(const QStyleOptionViewItem& o) {
    const QStyle* stile = o.widget ? o.widget->style() : QApplication::style();
    return stile->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, o.widget);
}

} // namespace

void CellaInizioVisibile::initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opzione, indice);
    if (opzione->text.isEmpty() || a_capo(*opzione)) return;
    const int larga = spazio(*opzione);
    // Measured before the font is replaced, so the cache only ever sees the cell's own font.
    if (larghezza(*opzione) <= larga) return;
    const QFont proprio = opzione->font;
    opzione->font = carattere_intero(proprio, opzione->text, larga);
    opzione->fontMetrics = QFontMetrics(opzione->font);
    if (opzione->fontMetrics.horizontalAdvance(opzione->text) <= larga) return;
    // Starts again from the cell's own font, not the reduced one. The two lines are taken only if
    // the row is already tall enough.
    if (const auto due = su_due_righe(proprio, opzione->text, larga);
        due && due->altezza() <= opzione->rect.height() - 2 * margine_verticale(*opzione)) {
        opzione->text = due->prima + QChar::LineSeparator + due->seconda;
        opzione->font = due->carattere;
        opzione->fontMetrics = QFontMetrics(due->carattere);
        return;
    }
    // The font from carattere_intero stays in place here; only the horizontal alignment changes.
    opzione->displayAlignment = (opzione->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}

int CellaInizioVisibile::larghezza(const QStyleOptionViewItem& o) const {
    constexpr qsizetype massimo = 4096;  // texts kept; a grid of many different ones starts again
    // The key is the text alone, so widths measured in another font must go before any lookup.
    if (o.font != carattere_misure_ || misure_.size() >= massimo) {
        misure_.clear();
        carattere_misure_ = o.font;
    }
    if (const auto i = misure_.constFind(o.text); i != misure_.cend()) return *i;
    return *misure_.insert(o.text, o.fontMetrics.horizontalAdvance(o.text));
}

int CellaInizioVisibile::altezza_due_righe(const QStyleOptionViewItem& opzione, const QModelIndex& indice, int larga) const {
    QStyleOptionViewItem o = opzione;
    // The base version is called on purpose: this class's own could already have shrunk the font
    // or split the text.
    QStyledItemDelegate::initStyleOption(&o, indice);
    if (o.text.isEmpty() || a_capo(o)) return 0;
    // spazio reads the width from the rectangle, so the width asked about replaces the one given.
    o.rect.setWidth(larga);
    const auto due = su_due_righe(o.font, o.text, spazio(o));
    return due ? due->altezza() + 2 * margine_verticale(o) : 0;
}

bool CellaInizioVisibile::helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opzione,
                                    const QModelIndex& indice) {
    // A tip supplied by the model takes precedence over the whole text.
    if (evento->type() == QEvent::ToolTip && !indice.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem o = opzione;
        QStyledItemDelegate::initStyleOption(&o, indice);
        // a text drawn otherwise than in its cell's font shows whole in its tip
        if (!o.text.isEmpty() && !a_capo(o) && o.fontMetrics.horizontalAdvance(o.text) > spazio(o)) {
            QToolTip::showText(evento->globalPos(), o.text, vista);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(evento, vista, opzione, indice);
}

} // namespace vm::ui
