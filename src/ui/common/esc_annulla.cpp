/*
 * Turns Esc into a button click through a shortcut owned by the window.
 */
#include "ui/common/esc_annulla.h"

#include <QAbstractButton>
#include <QShortcut>

namespace vm::ui {

void esc_annulla(QWidget* finestra, QAbstractButton* annulla) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), finestra);
    // The default context would also fire with focus outside `finestra`, elsewhere in its
    // top-level window.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, annulla, &QAbstractButton::click);
}

} // namespace vm::ui
