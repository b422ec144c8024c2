#include "ui/common/attesa.h"

#include "ui/common/cornice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSinglePointEvent>
#include <QThread>
#include <QTimerEvent>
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

// A window's "Esci" (or "Chiudi"): the button every window that closes by a button names
// `cmdesci`. One the step disabled counts too: a window frozen for the step still shows it as it
// was; it is pressed afterwards only if enabled again.
bool pulsante_esci(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) && w->objectName() == QLatin1String("cmdesci");
}

// A close request remembered during a step: the window to close, or the "Esci" to press; carried
// out once control is back in the event loop the step began in (its nesting level, with the modal
// box then open, if any) and no other box is open.
struct Richiesta {
    QPointer<QWidget> finestra;
    QPointer<QAbstractButton> esci;
    int livello = 0;
    QPointer<QWidget> modale;
};

// The stop button of the running step, if it has one, and whether Esc presses it.
QPointer<QWidget>& arresto() {
    static QPointer<QWidget> pulsante;
    return pulsante;
}
bool& arresto_con_esc() {
    static bool esc = false;
    return esc;
}

// The nesting of event loops now (0 outside any).
int livello_attuale() { return QThread::currentThread()->loopLevel(); }

// The application-wide filter behind every step: installed while one runs and until the event
// loop has gone round twice after it, it drops the user's input aimed at the windows shown before
// the step began and remembers the close requests among it. The two rounds take what the user did
// in the step's last stretch, which still waits in the queue when the step ends: it is dropped as
// it comes, with no event run from the end of the step itself.
class Scartatore : public QObject {
public:
    int passi = 0;  // steps running, nested

    void inizia() {
        if (passi++ > 0) return;
        auto* app = QCoreApplication::instance();
        if (!app) return;
        if (!installato_) app->installEventFilter(this);
        installato_ = true;
        nuove_.clear();
        livello_ = livello_attuale();
        modale_ = QApplication::activeModalWidget();
    }

    void finisci() {
        if (--passi > 0 || !installato_) return;
        giri_ = 0;
        arma();
    }

protected:
    bool eventFilter(QObject* destinatario, QEvent* e) override {
        if (passi > 0 && esc_per_arresto(destinatario, e)) return true;
        if (e->type() == QEvent::Show) {
            // A window shown during the step is a new one: it takes input.
            if (destinatario->isWidgetType()) {
                auto* w = static_cast<QWidget*>(destinatario);
                if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) nuove_.emplace_back(w);
            }
            return false;
        }
        if (e->type() == QEvent::Close) {
            // A close reaches a window of the program through the window system, the program's own
            // too. After the step, back in the loop it began in with no other box open, it is done
            // at once, as a remembered one would be then.
            if (!e->spontaneous() || (passi == 0 && tornato(livello_, modale_))) return false;
            return chiusura(destinatario);
        }
        if (passi == 0) {
            // After the step, until the loop has gone round: only what the window system still
            // held for the program's windows, which reaches them through their window-system
            // windows (a shortcut through the override asked there first, taken here so that none
            // fires). What the program itself sends to a widget meanwhile is its own.
            if (!destinatario->isWindowType()) return false;
            if (e->type() == QEvent::ShortcutOverride) {
                QWidget* w = finestra_di(static_cast<QWindow*>(destinatario));
                if (!w || nuova(w)) return false;
                e->accept();
                return true;
            }
        }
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

    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() == timer_) esegui_richieste();
        else QObject::timerEvent(e);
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

    // Esc for a stop button that takes it, aimed at the window holding it: taken before any shortcut
    // of the window, and the press presses the button once the key's delivery is over.
    bool esc_per_arresto(QObject* destinatario, QEvent* e) const {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !arresto_con_esc()) return false;
        auto* ferma = qobject_cast<QAbstractButton*>(arresto().data());
        if (!ferma || !ferma->isVisible() || !ferma->isEnabled()) return false;
        QWidget* finestra = destinatario->isWindowType()   ? finestra_di(static_cast<QWindow*>(destinatario))
                            : destinatario->isWidgetType() ? static_cast<QWidget*>(destinatario)->window()
                                                           : nullptr;
        if (!finestra || finestra != ferma->window() || nuova(finestra)) return false;
        e->accept();
        if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) {
            QPointer<QAbstractButton> b(ferma);
            QMetaObject::invokeMethod(ferma, [b] {
                if (b && passo_in_corso() && arresto() == b && b->isVisible() && b->isEnabled()) b->click();
            }, Qt::QueuedConnection);
        }
        return true;
    }

    // The stop button's own input passes; so do a key's or button's release in its window, which
    // the window hands on to the widget that took the press (judged again there).
    static bool per_arresto(QWidget* bersaglio, const QEvent* e, bool dalla_finestra) {
        QWidget* p = arresto();
        if (!p || !bersaglio) return false;
        if (bersaglio == p || p->isAncestorOf(bersaglio)) return true;
        const bool rilascio = e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease;
        return dalla_finestra && rilascio && p->window() == bersaglio->window();
    }

    // The window system's close of a window shown before the step: remembered.
    bool chiusura(QObject* destinatario) {
        QWidget* w = destinatario->isWindowType() ? finestra_di(static_cast<QWindow*>(destinatario))
                                                  : destinatario->isWidgetType() ? static_cast<QWidget*>(destinatario)->window() : nullptr;
        if (!w || nuova(w)) return false;
        ricorda({w, nullptr, livello_, modale_}, w);
        return true;
    }

    void richiesta_di_chiusura(QWidget* bersaglio, const QEvent* e) {
        if (!bersaglio) return;
        QWidget* cornice = cornice_di(bersaglio);
        if (nuova(cornice)) return;
        if (pulsante_esci(bersaglio)) {
            ricorda({nullptr, static_cast<QAbstractButton*>(bersaglio), livello_, modale_}, cornice);
            return;
        }
        auto* s = qobject_cast<QMdiSubWindow*>(bersaglio);
        const auto g = punto_globale(e);
        if (s && g && in_casella_di_chiusura(s, *g)) ricorda({s, nullptr, livello_, modale_}, s);
    }

    // A close of the window that holds the running step's stop button stops the step first, as
    // that button does: the window closes once the step is over, without waiting for its end.
    void ricorda(Richiesta r, QWidget* chiusa) {
        const bool gia = std::any_of(richieste_.begin(), richieste_.end(), [&r](const Richiesta& x) {
            return x.finestra == r.finestra && x.esci == r.esci;
        });
        if (!gia) richieste_.push_back(std::move(r));
        auto* ferma = qobject_cast<QAbstractButton*>(arresto().data());
        if (passi > 0 && ferma && chiusa && chiusa->isAncestorOf(ferma)) {
            QPointer<QAbstractButton> b(ferma);
            QMetaObject::invokeMethod(ferma, [b] {
                if (b && passo_in_corso() && arresto() == b) b->click();
            }, Qt::QueuedConnection);
        }
    }

    void arma() {
        if (armato_ || !QCoreApplication::instance()) return;
        armato_ = true;
        QMetaObject::invokeMethod(this, [this] { giro(); }, Qt::QueuedConnection);
    }

    // A round of the event loop after the step: the close requests that can be, carried out; after
    // the second, the input goes to every window again.
    void giro() {
        armato_ = false;
        if (passi > 0) return;  // another step: its end starts the rounds again
        const bool ultimo = giri_++ > 0;
        if (!ultimo) arma();
        else if (installato_) {
            QCoreApplication::instance()->removeEventFilter(this);
            installato_ = false;
            nuove_.clear();
        }
        esegui_richieste();
    }

    // Back at the loop a step began in (`livello`, under the box `modale` or none), no other box
    // open.
    static bool tornato(int livello, const QWidget* modale) {
        if (livello_attuale() > livello) return false;
        const QWidget* m = QApplication::activeModalWidget();
        return !m || m == modale;
    }
    bool pronta(const Richiesta& r) const { return passi == 0 && tornato(r.livello, r.modale); }

    // The windows asked to close are closed, each as its own command would; those whose step began
    // in a loop not yet left, or under a box still open, wait and are looked at again shortly.
    void esegui_richieste() {
        std::vector<Richiesta> pronte, attese;
        for (Richiesta& r : richieste_) {
            if (!r.finestra && !r.esci) continue;
            (pronta(r) ? pronte : attese).push_back(std::move(r));
        }
        richieste_ = std::move(attese);
        if (richieste_.empty() && timer_) {
            killTimer(timer_);
            timer_ = 0;
        } else if (!richieste_.empty() && !timer_ && QCoreApplication::instance()) {
            timer_ = startTimer(intervalloRiprova);
        }
        for (const Richiesta& r : pronte) {
            if (r.esci) {
                if (r.esci->isVisible() && r.esci->isEnabled()) r.esci->click();
            } else if (r.finestra) {
                r.finestra->close();
            }
        }
    }

    static constexpr int intervalloRiprova = 20;  // ms

    std::vector<QPointer<QWidget>> nuove_;
    std::vector<Richiesta> richieste_;
    bool installato_ = false;
    bool armato_ = false;
    int giri_ = 0;
    int timer_ = 0;
    int livello_ = 0;            // the loop level the outermost step began in
    QPointer<QWidget> modale_;   // and the modal box then open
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

// Runs no event: what the user did in the step's last stretch is dropped as the loop meets it.
CursoreAttesa::~CursoreAttesa() {
    scartatore().finisci();
    QApplication::restoreOverrideCursor();
}

PulsanteArresto::PulsanteArresto(QWidget* pulsante, bool esc) : precedente_(arresto()), esc_precedente_(arresto_con_esc()) {
    arresto() = pulsante;
    arresto_con_esc() = esc;
}
PulsanteArresto::~PulsanteArresto() {
    arresto() = precedente_;
    arresto_con_esc() = esc_precedente_;
}

QWidget* pulsante_arresto() { return passo_in_corso() ? arresto().data() : nullptr; }

void DoEventsOra() {
    // The user's input runs through the step's filter, which drops it: no handler of it runs in the
    // middle of the work, and a box opened meanwhile by a timer can still be answered.
    Scartatore& s = scartatore();
    s.inizia();
    QCoreApplication::processEvents();
    s.finisci();
}

void DoEvents() {
    static QElapsedTimer ultimo;
    if (ultimo.isValid() && ultimo.elapsed() < intervalloMinimo) return;
    DoEventsOra();
    ultimo.start();
}

} // namespace vm::ui
