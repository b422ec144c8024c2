#include "ui/common/attesa.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

namespace vm::ui {

namespace {

constexpr int intervalloMinimo = 10;  // ms

// What a user does to a window: a click (a frame's close box too), a key, the wheel, a shortcut.
// The window system's own close request of a top-level window (Alt+F4) is user input to the
// event loop, which keeps it queued meanwhile.
bool input_utente(const QObject* destinatario, const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return destinatario->isWidgetType() || destinatario->isWindowType();
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// The stop button of the running step, if it has one.
QPointer<QWidget>& arresto() {
    static QPointer<QWidget> pulsante;
    return pulsante;
}

// Input for the stop button passes, and the window's own dispatch of it (the window's events,
// which reach the button next); everything else is held.
bool per_arresto(QObject* destinatario) {
    QWidget* p = arresto();
    if (!p) return false;
    if (destinatario->isWindowType()) return p->window()->windowHandle() == destinatario;
    return destinatario == static_cast<QObject*>(p);
}

// The application-wide filter behind InputTrattenuto: installed by the outermost guard, it keeps
// a copy of every input event and swallows the original.
class Trattenitore : public QObject {
public:
    int guardie = 0;

    void rilascia() {
        // Posted again, in order, to whoever still exists.
        auto tenuti = std::exchange(tenuti_, {});
        for (auto& [destinatario, evento] : tenuti)
            if (destinatario) QCoreApplication::postEvent(destinatario, evento.release());
    }

protected:
    bool eventFilter(QObject* destinatario, QEvent* e) override {
        if (!input_utente(destinatario, e) || per_arresto(destinatario)) return false;
        tenuti_.emplace_back(destinatario, std::unique_ptr<QEvent>(e->clone()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> tenuti_;
};

// Never destroyed: it may be asked for after the application object is gone.
Trattenitore& trattenitore() {
    static Trattenitore* t = new Trattenitore;
    return *t;
}

} // namespace

InputTrattenuto::InputTrattenuto() {
    Trattenitore& t = trattenitore();
    if (t.guardie++ == 0 && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(&t);
}

InputTrattenuto::~InputTrattenuto() {
    Trattenitore& t = trattenitore();
    if (--t.guardie > 0) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&t);
    t.rilascia();
}

PulsanteArresto::PulsanteArresto(QWidget* pulsante) : precedente_(arresto()) { arresto() = pulsante; }
PulsanteArresto::~PulsanteArresto() { arresto() = precedente_; }

void DoEventsOra() {
    InputTrattenuto trattenuto;
    // With a stop button the window system's input is let out of its queue, for the filter to
    // pass that button's click alone and hold the rest.
    QCoreApplication::processEvents(arresto() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void DoEvents() {
    static QElapsedTimer ultimo;
    if (ultimo.isValid() && ultimo.elapsed() < intervalloMinimo) return;
    DoEventsOra();
    ultimo.start();
}

CursoreAttesa::CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursoreAttesa::~CursoreAttesa() { QApplication::restoreOverrideCursor(); }

} // namespace vm::ui
