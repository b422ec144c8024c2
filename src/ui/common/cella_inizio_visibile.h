#pragma once
// The cell drawing of the program's grids: a text wider than its cell is drawn whole in a smaller
// size or the narrow face (testo_intero.h), its tool tip then the whole text; one wider even so,
// centred or right-aligned, is drawn from the cell's left edge, so that the start of a long name
// stays readable instead of both of its ends being cut. Word-wrapped cells are drawn as they are.
#include <QStyledItemDelegate>

namespace vm::ui {

class CellaInizioVisibile : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opzione,
                   const QModelIndex& indice) override;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override;
};

} // namespace vm::ui
