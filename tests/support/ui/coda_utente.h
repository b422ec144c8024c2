#pragma once
// Input a user gives while the program is busy. It waits in the queue, as the window system's
// does, and the program meets it only when it lets events run: during a step, if the step lets
// input in, or afterwards. A click lands where the screen shows the control (found with
// QApplication::widgetAt), so a covered, hidden or disabled control is refused, not clicked.
#include <QApplication>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QWidget>

namespace coda_utente {

// A click at `punto` of `w` (its own coordinates), queued; false, nothing queued, when the screen
// shows another widget there or `w` takes no input.
inline bool clic_a(QWidget* w, QPoint punto) {
    const QPoint schermo = w->mapToGlobal(punto);
    if (QApplication::widgetAt(schermo) != w || !w->isEnabled()) return false;
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        auto* e = new QMouseEvent(t, QPointF(punto), QPointF(schermo), Qt::LeftButton,
                                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(e);
        QCoreApplication::postEvent(w, e);
    }
    return true;
}

// A click at the centre of a control, queued.
inline bool clic(QWidget* controllo) { return clic_a(controllo, controllo->rect().center()); }

} // namespace coda_utente
