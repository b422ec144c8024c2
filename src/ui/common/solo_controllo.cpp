#include "ui/common/solo_controllo.h"

#include <QCoreApplication>
#include <QEvent>

namespace vm::ui {

SoloControllo::SoloControllo(QWidget* controllo) : controllo_(controllo) {
    QCoreApplication::instance()->installEventFilter(this);
}

SoloControllo::~SoloControllo() { QCoreApplication::instance()->removeEventFilter(this); }

bool SoloControllo::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::Shortcut:
        return true;  // no menu command or accelerator meanwhile
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        // The event reaches the window first and is passed on to the widget under it: only the
        // widget's own copy is judged.
        if (!oggetto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(oggetto);
        return !(controllo_ && (w == controllo_ || controllo_->isAncestorOf(w)));
    }
    default:
        return false;
    }
}

} // namespace vm::ui
