#include "ui/common/tasti_finestra.h"

#include "ui/common/attesa.h"
#include "ui/common/filtro_applicazione.h"
#include "ui/common/pannello_modale.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <limits>

namespace vm::ui {

QChar tasto_di(const QString& didascalia) {
    for (qsizetype i = 0; i + 1 < didascalia.size(); ++i)
        if (didascalia[i] == QLatin1Char('&')) {
            if (didascalia[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return didascalia[i + 1].toUpper();
        }
    return {};
}

namespace {

QList<ControlloConTasto> controlli_mostrati_con_tasto(QWidget* finestra);
// Whether the control, or its tab, shows in the window.
bool in_vista(const ControlloConTasto& c, const QWidget* finestra);

// The control belongs to `finestra` itself: no window, workspace frame or menu between them.
bool della_finestra(const QWidget* c, const QWidget* finestra) {
    for (const QWidget* p = c; p && p != finestra; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p) || qobject_cast<const QMenuBar*>(p) || qobject_cast<const QMenu*>(p))
            return false;
    return true;
}

// Whether `a` stands in front of `b` in their window: the branch holding `a` comes later among the
// children of the widget both descend from (a raised panel is the last of its parent's children).
bool davanti(const QWidget* a, const QWidget* b) {
    auto catena = [](const QWidget* w) {
        QList<const QWidget*> c;
        for (; w; w = w->parentWidget()) c.prepend(w);
        return c;
    };
    const auto ca = catena(a), cb = catena(b);
    qsizetype i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == 0 || i >= ca.size() || i >= cb.size()) return false;
    const QObjectList& figli = ca[i - 1]->children();
    return figli.indexOf(ca[i]) > figli.indexOf(cb[i]);
}

// The key of an Alt+letter press, upper case; none for any other key.
QChar tasto_premuto(const QKeyEvent* e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return {};
    const int k = e->key();
    if (k <= 0x20 || k > 0xFFFF) return {};
    const QChar c{char16_t(k)};
    return c.isLetterOrNumber() ? c.toUpper() : QChar();
}

// Whether the application's filters let the control take its key now (a step drops the shortcuts
// aimed at what it stops; attesa.h): a shortcut event that no control answers is offered to the
// control first, and a filter that takes it says no. Its id is one that no shortcut has: Qt numbers
// the shortcuts it grabs -1, -2, ... and a control without a key has 0.
bool lasciato_passare(QWidget* c, QChar tasto) {
    QShortcutEvent prova(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(tasto.unicode()))),
                         std::numeric_limits<int>::max(), false);
    return !QCoreApplication::sendEvent(c, &prova);
}

// What the control's own access key does.
void agisci(const ControlloConTasto& t) {
    QWidget* c = t.controllo;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        if (b->focusPolicy() != Qt::NoFocus) b->setFocus(Qt::ShortcutFocusReason);
        b->click();
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        QWidget* compagno = l->buddy();
        if (compagno->focusPolicy() != Qt::NoFocus) compagno->setFocus(Qt::ShortcutFocusReason);
        if (auto* pulsante = qobject_cast<QAbstractButton*>(compagno)) pulsante->click();
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
        g->setChecked(!g->isChecked());
        g->setFocus(Qt::ShortcutFocusReason);
    } else if (auto* s = qobject_cast<QTabBar*>(c)) {
        s->setCurrentIndex(t.scheda);
    }
}

// The application-wide filter: Alt+letter is offered to the window in front before any shortcut,
// and the key press that follows a key taken here goes nowhere else.
class TastiAllaFinestra : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (preso_ && o == preso_ && k->key() == tasto_preso_ && k->modifiers() == modificatori_presi_) {
                preso_ = nullptr;
                return true;
            }
            // Alt+letter that no control, menu or shortcut took is no typing: a list under the
            // focus would otherwise jump to its first item with that letter.
            return !tasto_premuto(k).isNull() && o->isWidgetType() && !qobject_cast<QMenuBar*>(o) && !qobject_cast<QMenu*>(o) &&
                   !QApplication::activePopupWidget();
        }
        if (e->type() != QEvent::ShortcutOverride) return false;
        preso_ = nullptr;
        auto* k = static_cast<QKeyEvent*>(e);
        const QChar tasto = tasto_premuto(k);
        if (tasto.isNull() || QApplication::activePopupWidget()) return false;
        if (qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o)) return false;
        if (auto* ferma = qobject_cast<QAbstractButton*>(pulsante_arresto());
            ferma && ferma->isVisible() && ferma->isEnabled() && tasto_di(ferma->text()) == tasto) {
            // A step's stop button takes its key before the window in front, whose controls the step holds still.
            prendi(o, k);
            if (!k->isAutoRepeat())
                QMetaObject::invokeMethod(
                    ferma, [t = ControlloConTasto{ferma, -1, ferma->text()}] { if (t.controllo->isVisible() && t.controllo->isEnabled()) agisci(t); },
                    Qt::QueuedConnection);
            return true;
        }
        QWidget* finestra = finestra_davanti();
        if (!finestra) return false;

        const QList<ControlloConTasto> controlli = controlli_mostrati_con_tasto(finestra);
        const ControlloConTasto* scelto = nullptr;
        bool coperto = false;  // a control of the window has the key but lies covered
        for (const ControlloConTasto& c : controlli) {
            if (tasto_di(c.didascalia) != tasto) continue;
            if (!in_vista(c, finestra)) coperto = true;
            else if (!scelto || davanti(c.controllo, scelto->controllo)) scelto = &c;
        }
        // A covered control's own shortcut would still press it out of sight: the key goes to the
        // menu bar when an entry of it takes the key, and nowhere otherwise. A panel that holds
        // its window holds the menu bar too: a letter that none of its controls takes goes nowhere.
        const bool tenuta = pannello_che_tiene(finestra) != nullptr;
        if (!scelto && !tenuta && coperto && voce_abilitata(finestra->window(), tasto)) return false;
        if (!scelto && !tenuta && !coperto && !voce_disabilitata(finestra->window(), tasto)) return false;

        prendi(o, k);
        // The control acts once the key's delivery is over, as the key's own shortcut would have it
        // act: its command may close the window that holds the focus.
        if (scelto && !k->isAutoRepeat() && lasciato_passare(scelto->controllo, tasto))
            QMetaObject::invokeMethod(
                scelto->controllo, [t = *scelto] { if (t.controllo->isVisible() && t.controllo->isEnabled()) agisci(t); },
                Qt::QueuedConnection);
        return true;
    }

private:
    // The key is taken here: the press that follows goes nowhere else.
    void prendi(QObject* o, QKeyEvent* k) {
        k->accept();
        preso_ = o;
        tasto_preso_ = k->key();
        modificatori_presi_ = k->modifiers();
    }

    // The window's menu bar shows an entry with the key but none of them is enabled: the key must
    // not reach the bar, which would take the keyboard for a menu that cannot open.
    static bool voce_disabilitata(QWidget* finestra, QChar tasto) {
        bool trovata = false;
        for (QMenuBar* barra : finestra->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
            if (!barra->isVisible()) continue;
            for (QAction* a : barra->actions()) {
                if (!a->isVisible() || tasto_di(a->text()) != tasto) continue;
                if (a->isEnabled() && barra->isEnabled()) return false;
                trovata = true;
            }
        }
        return trovata;
    }

    static bool voce_abilitata(QWidget* finestra, QChar tasto) {
        for (QMenuBar* barra : finestra->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
            if (barra->isVisible() && barra->isEnabled())
                for (QAction* a : barra->actions())
                    if (a->isVisible() && a->isEnabled() && tasto_di(a->text()) == tasto) return true;
        return false;
    }

    QPointer<QObject> preso_;
    int tasto_preso_ = 0;
    Qt::KeyboardModifiers modificatori_presi_;
};

} // namespace

QWidget* finestra_davanti() {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* s = qobject_cast<QMdiSubWindow*>(p)) return s->widget() ? s->widget() : s;
        if (p->isWindow()) {
            // The focus on the main window outside its child windows: the active child is in front.
            for (QMdiArea* area : p->findChildren<QMdiArea*>())
                if (QMdiSubWindow* s = area->activeSubWindow(); s && s->widget() && area->window() == p) return s->widget();
            return p;
        }
    }
    return nullptr;
}

bool in_vista(const QWidget* controllo, const QWidget* finestra, const QRect& zona) {
    const QRect r = zona.isNull() ? controllo->rect() : zona;
    const int dx = std::min(2, r.width() / 2), dy = std::min(2, r.height() / 2);
    const QPoint punti[] = {r.center(), r.topLeft() + QPoint(dx, dy), r.topRight() + QPoint(-dx, dy),
                            r.bottomLeft() + QPoint(dx, -dy), r.bottomRight() + QPoint(-dx, -dy)};
    for (const QPoint& p : punti) {
        const QWidget* sotto = finestra->childAt(controllo->mapTo(finestra, p));
        if (sotto == controllo || controllo->isAncestorOf(sotto)) return true;
    }
    return false;
}

namespace {

// The controls of the window that show an access key, covered or not.
QList<ControlloConTasto> controlli_mostrati_con_tasto(QWidget* finestra) {
    QList<ControlloConTasto> l;
    if (!finestra) return l;
    for (QWidget* c : finestra->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || !della_finestra(c, finestra)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) l.append({c, -1, b->text()});
        else if (auto* e = qobject_cast<QLabel*>(c); e && e->buddy() && e->buddy()->isEnabled()) l.append({c, -1, e->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(c); g && g->isCheckable()) l.append({c, -1, g->title()});
        else if (auto* s = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < s->count(); ++i)
                if (s->isTabVisible(i) && s->isTabEnabled(i)) l.append({c, i, s->tabText(i)});
    }
    l.removeIf([](const ControlloConTasto& c) { return tasto_di(c.didascalia).isNull(); });
    return l;
}

bool in_vista(const ControlloConTasto& c, const QWidget* finestra) {
    auto* s = qobject_cast<QTabBar*>(c.controllo);
    return vm::ui::in_vista(c.controllo, finestra, s ? s->tabRect(c.scheda) : QRect());
}

} // namespace

QList<ControlloConTasto> controlli_con_tasto(QWidget* finestra) {
    QList<ControlloConTasto> l = controlli_mostrati_con_tasto(finestra);
    // What a part of the window covers takes no key: the user sees neither its caption nor itself.
    l.removeIf([finestra](const ControlloConTasto& c) { return !in_vista(c, finestra); });
    return l;
}

void tasti_alla_finestra() { filtro_dell_applicazione<TastiAllaFinestra>(); }

} // namespace vm::ui
