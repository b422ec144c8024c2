#include "ui/common/attesa.h"

#include "core/translation/traduci.h"
#include "ui/common/cornice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSinglePointEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vm::ui {

namespace {

constexpr int intervalloMinimo = 10;  // ms

// What a user does to a window: a click, a key, the wheel, a shortcut, a drop.
bool input_utente(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Where the user acted, on the screen; none for keys.
std::optional<QPointF> punto_globale(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return static_cast<const QSinglePointEvent*>(e)->globalPosition();
    case QEvent::ContextMenu:
        return QPointF(static_cast<const QContextMenuEvent*>(e)->globalPos());
    default:
        return std::nullopt;
    }
}

// The program's window drawn in a window of the window system.
QWidget* finestra_di(const QWindow* w) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w) return t;
    return nullptr;
}

// The window a widget belongs to as the user sees it: the frame of the main window's workspace it
// sits in, or its top-level window.
QWidget* cornice_di(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p)) return p;
        if (p->isWindow()) return p;
    }
    return w;
}

bool in_casella_di_chiusura(QMdiSubWindow* s, QPointF globale) {
    return casella_di_chiusura(s).contains(s->mapFromGlobal(globale).toPoint());
}

// The widget an object serving shortcuts belongs to: a menu command's first widget, or the widget
// among its parents.
QWidget* widget_di(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o))
        for (QObject* x : a->associatedObjects())
            if (x->isWidgetType()) return static_cast<QWidget*>(x);
    for (QObject* p = o->parent(); p; p = p->parent())
        if (p->isWidgetType()) return static_cast<QWidget*>(p);
    return nullptr;
}

// A window's "Esci", in either language. One the step disabled counts too: a window frozen for
// the step still shows it as it was; it is pressed afterwards only if enabled again.
bool pulsante_esci(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return false;
    const QString t = QString(b->text()).remove(QLatin1Char('&'));
    const QString esci = QStringLiteral("Esci");
    return t == esci || t == QString(vm::lingua::traduci(esci)).remove(QLatin1Char('&'));
}

// A close request remembered during a step: the window to close, or the "Esci" to press.
struct Richiesta {
    QPointer<QWidget> finestra;
    QPointer<QAbstractButton> esci;
};

// The stop button of the running step, if it has one.
QPointer<QWidget>& arresto() {
    static QPointer<QWidget> pulsante;
    return pulsante;
}

// The application-wide filter behind every step: installed while one runs, it drops the user's
// input aimed at the windows shown before the step began and remembers the close requests among it.
class Scartatore : public QObject {
public:
    int passi = 0;  // steps running, nested
    int pompe = 0;  // DoEvents running

    void inizia() {
        if (passi++ == 0 && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    }

    void finisci() {
        if (--passi > 0) return;
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
        nuove_.clear();
        if (!richieste_.empty() && !inviate_ && QCoreApplication::instance()) {
            inviate_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { esegui_richieste(); }, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* destinatario, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            // A window shown during the step is a new one: it takes input.
            if (destinatario->isWidgetType()) {
                auto* w = static_cast<QWidget*>(destinatario);
                if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) nuove_.emplace_back(w);
            }
            return false;
        }
        if (e->type() == QEvent::Close) return e->spontaneous() && chiusura(destinatario);
        if (!input_utente(e)) return false;
        QWidget* bersaglio = nullptr;
        QWidget* finestra = nullptr;
        if (destinatario->isWindowType()) {
            finestra = finestra_di(static_cast<QWindow*>(destinatario));
            if (finestra) bersaglio = bersaglio_in(finestra, e);
        } else if (destinatario->isWidgetType()) {
            bersaglio = static_cast<QWidget*>(destinatario);
        } else if (e->type() == QEvent::Shortcut) {
            // A menu command's or another object's shortcut: judged by the widget it belongs to.
            bersaglio = widget_di(destinatario);
            if (!bersaglio) return true;
        } else {
            return false;
        }
        if (bersaglio && !finestra) finestra = bersaglio->window();
        if (!finestra || nuova(finestra)) return false;
        if (per_arresto(bersaglio, e, destinatario->isWindowType())) return false;
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Shortcut) richiesta_di_chiusura(bersaglio, e);
        return true;
    }

private:
    bool nuova(QWidget* w) const {
        return std::any_of(nuove_.begin(), nuove_.end(), [w](const QPointer<QWidget>& n) { return n == w; });
    }

    // The widget the window system's event will reach: the one under the pointer, or the focus.
    static QWidget* bersaglio_in(QWidget* finestra, const QEvent* e) {
        if (const auto g = punto_globale(e)) {
            QWidget* sotto = finestra->childAt(finestra->mapFromGlobal(*g).toPoint());
            return sotto ? sotto : finestra;
        }
        QWidget* fuoco = QApplication::focusWidget();
        return fuoco && fuoco->window() == finestra ? fuoco : finestra;
    }

    // The stop button's own input passes; so do a key's or button's release in its window, which
    // the window hands on to the widget that took the press (judged again there).
    static bool per_arresto(QWidget* bersaglio, const QEvent* e, bool dalla_finestra) {
        QWidget* p = arresto();
        if (!p) return false;
        if (bersaglio == p || p->isAncestorOf(bersaglio)) return true;
        const bool rilascio = e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease;
        return dalla_finestra && rilascio && p->window() == bersaglio->window();
    }

    // The window system's close of a window shown before the step: remembered.
    bool chiusura(QObject* destinatario) {
        QWidget* w = destinatario->isWindowType() ? finestra_di(static_cast<QWindow*>(destinatario))
                                                  : destinatario->isWidgetType() ? static_cast<QWidget*>(destinatario)->window() : nullptr;
        if (!w || nuova(w)) return false;
        ricorda({w, nullptr});
        return true;
    }

    void richiesta_di_chiusura(QWidget* bersaglio, const QEvent* e) {
        QWidget* cornice = cornice_di(bersaglio);
        if (nuova(cornice)) return;
        if (pulsante_esci(bersaglio)) {
            ricorda({nullptr, static_cast<QAbstractButton*>(bersaglio)});
            return;
        }
        auto* s = qobject_cast<QMdiSubWindow*>(bersaglio);
        const auto g = punto_globale(e);
        if (s && g && in_casella_di_chiusura(s, *g)) ricorda({s, nullptr});
    }

    void ricorda(Richiesta r) {
        const bool gia = std::any_of(richieste_.begin(), richieste_.end(), [&r](const Richiesta& x) {
            return x.finestra == r.finestra && x.esci == r.esci;
        });
        if (!gia) richieste_.push_back(std::move(r));
    }

    // Back in an event loop: the windows asked to close are closed, each as its own command would.
    // Inside another step (or its events) they wait for its end.
    void esegui_richieste() {
        inviate_ = false;
        if (passi > 0 || pompe > 0) return;
        for (const Richiesta& r : std::exchange(richieste_, {})) {
            if (r.esci) {
                if (r.esci->isVisible() && r.esci->isEnabled()) r.esci->click();
            } else if (r.finestra) {
                r.finestra->close();
            }
        }
    }

    std::vector<QPointer<QWidget>> nuove_;
    std::vector<Richiesta> richieste_;
    bool inviate_ = false;
};

// Never destroyed: it may be asked for after the application object is gone.
Scartatore& scartatore() {
    static Scartatore* s = new Scartatore;
    return *s;
}

} // namespace

bool passo_in_corso() { return scartatore().passi > 0; }

CursoreAttesa::CursoreAttesa() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    scartatore().inizia();
}

CursoreAttesa::~CursoreAttesa() {
    Scartatore& s = scartatore();
    // What the user did in the step's last stretch still waits in the queue: dropped now, before the
    // windows take input again.
    if (s.passi == 1 && QCoreApplication::instance()) {
        ++s.pompe;
        QCoreApplication::processEvents();
        --s.pompe;
    }
    s.finisci();
    QApplication::restoreOverrideCursor();
}

PulsanteArresto::PulsanteArresto(QWidget* pulsante) : precedente_(arresto()) { arresto() = pulsante; }
PulsanteArresto::~PulsanteArresto() { arresto() = precedente_; }

void DoEventsOra() {
    // The user's input runs through the step's filter, which drops it: no handler of it runs in the
    // middle of the work, and a box opened meanwhile by a timer can still be answered.
    Scartatore& s = scartatore();
    s.inizia();
    ++s.pompe;
    QCoreApplication::processEvents();
    --s.pompe;
    s.finisci();
}

void DoEvents() {
    static QElapsedTimer ultimo;
    if (ultimo.isValid() && ultimo.elapsed() < intervalloMinimo) return;
    DoEventsOra();
    ultimo.start();
}

} // namespace vm::ui
