#include "ui/common/tasto_esc.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace vm::ui {

void esc_preme(QWidget* finestra, std::initializer_list<QAbstractButton*> pulsanti) {
    esc_preme(finestra, pulsanti, {});
}

void esc_preme(QWidget* finestra, std::initializer_list<QAbstractButton*> pulsanti, std::function<bool()> aperto) {
    QList<QPointer<QAbstractButton>> via;
    for (QAbstractButton* b : pulsanti) via.append(b);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), finestra);
    esc->setObjectName(QStringLiteral("vm_esc"));
    // The focus inside the window, not inside another window or a child window of its workspace.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, finestra, [via, aperto = std::move(aperto)] {
        if (aperto && !aperto()) return;
        for (const QPointer<QAbstractButton>& b : via)
            if (b && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    });
}

} // namespace vm::ui
