/*
 * Filters the application's key presses and turns a plain Enter on the focused push or tool button
 * into a click; other events pass on.
 */
#include "ui/common/invio_pulsante.h"

#include "ui/common/filtro_applicazione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace vm::ui {

namespace {

class InvioSulPulsante : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // The keypad's Enter carries KeypadModifier, so that one is ignored; Ctrl+Enter still
        // passes on.
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (!b || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) return false;
        if (b != QApplication::focusWidget() || !b->isEnabled() || !b->isVisible()) return false;
        // Taken here, so that a dialog's own Enter (its default button) does not press a second one.
        if (!k->isAutoRepeat()) b->click();
        // Repeats of a held key are swallowed too, without a click: holding Enter presses once.
        return true;
    }
};

} // namespace

void invio_preme_pulsanti() { filtro_dell_applicazione<InvioSulPulsante>(); }

} // namespace vm::ui
