#pragma once
// The cell drawing of the program's grids: a centred or right-aligned text wider than its cell
// is drawn from the cell's left edge, so that the start of a long name stays readable instead of
// both of its ends being cut. Word-wrapped cells are drawn as they are.
#include <QStyledItemDelegate>

namespace vm::ui {

class CellaInizioVisibile : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override;
};

} // namespace vm::ui
