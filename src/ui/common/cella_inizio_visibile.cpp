#include "ui/common/cella_inizio_visibile.h"

#include <QApplication>
#include <QStyle>

namespace vm::ui {

void CellaInizioVisibile::initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opzione, indice);
    if (opzione->text.isEmpty() || (opzione->features & QStyleOptionViewItem::WrapText) ||
        (opzione->displayAlignment & Qt::AlignLeft))
        return;
    const QStyle* stile = opzione->widget ? opzione->widget->style() : QApplication::style();
    // the room the style leaves for the text: the cell less its margins on both sides
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opzione->widget) + 1;
    if (opzione->fontMetrics.horizontalAdvance(opzione->text) > opzione->rect.width() - 2 * margine)
        opzione->displayAlignment = (opzione->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}

} // namespace vm::ui
