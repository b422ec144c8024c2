#pragma once
// The cell drawing of the program's grids: a text wider than its cell is drawn whole in a smaller
// size or the narrow face (testo_intero.h), its tool tip then the whole text; one wider even so is
// drawn on two lines where its row holds them (FlexGrid::autoSizeRow makes it hold them),
// else, centred or right-aligned, from the cell's left edge, so that the start of a long name
// stays readable instead of both of its ends being cut. Word-wrapped cells are drawn as they are.
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

namespace vm::ui {

class CellaInizioVisibile : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opzione,
                   const QModelIndex& indice) override;
    // The height a cell `larga` pixels wide needs to draw its text on two lines; 0 when it needs
    // no second line (it fits one in some face, or two lines do not help).
    int altezza_due_righe(const QStyleOptionViewItem& opzione, const QModelIndex& indice, int larga) const;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override;

private:
    // The width of a cell's text in the cell's own font. A grid shows the same texts over and over
    // (a team, a bookmaker, an odds): each is measured once while the cells' font stays the same.
    int larghezza(const QStyleOptionViewItem& opzione) const;
    mutable QFont carattere_misure_;
    mutable QHash<QString, int> misure_;
};

} // namespace vm::ui
