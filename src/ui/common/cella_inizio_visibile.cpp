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
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
    return o.rect.width() - 2 * margine;
}

bool a_capo(const QStyleOptionViewItem& o) { return o.features & QStyleOptionViewItem::WrapText; }

} // namespace

void CellaInizioVisibile::initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opzione, indice);
    if (opzione->text.isEmpty() || a_capo(*opzione)) return;
    const int larga = spazio(*opzione);
    if (opzione->fontMetrics.horizontalAdvance(opzione->text) <= larga) return;
    opzione->font = carattere_intero(opzione->font, opzione->text, larga);
    opzione->fontMetrics = QFontMetrics(opzione->font);
    if (opzione->fontMetrics.horizontalAdvance(opzione->text) > larga)
        opzione->displayAlignment = (opzione->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}

bool CellaInizioVisibile::helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opzione,
                                    const QModelIndex& indice) {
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
