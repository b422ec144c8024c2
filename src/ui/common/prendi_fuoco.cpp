#include "ui/common/prendi_fuoco.h"

#include <QApplication>
#include <QWidget>

namespace vm::ui {

namespace {

bool prende(const QWidget* c) { return c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus); }

} // namespace

void prendi_fuoco(QWidget* finestra) {
    if (!finestra || !finestra->isVisible()) return;
    QWidget* dove = finestra->focusWidget();
    if (!dove || !prende(dove)) {
        dove = nullptr;
        for (QWidget* c = finestra->nextInFocusChain(); c && c != finestra; c = c->nextInFocusChain())
            if (finestra->isAncestorOf(c) && prende(c)) {
                dove = c;
                break;
            }
    }
    if (!dove) return;
    // A box open over the program keeps the focus until it closes.
    if (QWidget* box = QApplication::activeModalWidget(); box && box != finestra->window()) return;
    finestra->window()->activateWindow();
    const QWidget* f = QApplication::focusWidget();
    // A focus left on a control hidden or disabled is no focus.
    if (!f || !f->isVisible() || !f->isEnabled() || (f != finestra && !finestra->isAncestorOf(f)))
        dove->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vm::ui
