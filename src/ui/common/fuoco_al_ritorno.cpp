#include "ui/common/fuoco_al_ritorno.h"

#include "ui/common/filtro_applicazione.h"
#include "ui/common/prendi_fuoco.h"
#include "ui/common/tasti_finestra.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vm::ui {

namespace {

// The window that a widget shown or hidden is: a child window of a workspace, or a top-level
// window (not a pop-up list or menu, nor a tip).
QWidget* finestra_di(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    if (!w->isWindow()) return nullptr;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop: return nullptr;
    default: return w;
    }
}

// Whether `w` is the window in front: the focus inside it, or its frame the active one of its
// workspace, or its top-level window the active one (or none is, as it closes).
bool davanti(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    if (f && (f == w || w->isAncestorOf(f))) return true;
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return s->mdiArea() && s->mdiArea()->activeSubWindow() == s && s->window()->isActiveWindow();
    return w->isActiveWindow() || !QApplication::activeWindow();
}

// `w` made the window in front again.
void ridai_fuoco(QWidget* w) {
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        if (s->mdiArea()) s->mdiArea()->setActiveSubWindow(s);
        prendi_fuoco(w);
    } else if (w->findChild<QMdiArea*>()) {
        // The main window, with none of its child windows in front when the one closing opened.
        w->activateWindow();
    } else {
        prendi_fuoco(w);
    }
}

bool prende(const QWidget* c) { return c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus); }

// The window a part stands in: the first of its parents that is a window (finestra_di).
QWidget* finestra_della_parte(QWidget* parte) {
    QWidget* w = parte->parentWidget();
    while (w && !finestra_di(w)) w = w->parentWidget();
    return w;
}

class FuocoAlRitorno : public QObject {
public:
    FuocoAlRitorno() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
            if (!ora) return;
            storia_.removeAll(ora);
            storia_.removeAll(nullptr);
            storia_.append(ora);
            if (storia_.size() > 16) storia_.removeFirst();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A window that a close's work held disabled, enabled again: the focus back, if still lost.
        if (e->type() == QEvent::EnabledChange && !da_ridare_.isEmpty() && o->isWidgetType() && static_cast<QWidget*>(o)->isEnabled()) {
            auto* w = static_cast<QWidget*>(o);
            if (const auto it = da_ridare_.constFind(w); it != da_ridare_.cend()) {
                const QPointer<QWidget> parte = it.value();
                da_ridare_.erase(it);
                ridai_dopo(w, parte);
            }
            return false;
        }
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || e->spontaneous()) return false;
        QWidget* w = finestra_di(o);
        if (!w) {
            if (e->type() == QEvent::Hide && o->isWidgetType()) parte_nascosta(static_cast<QWidget*>(o));
            return false;
        }
        if (e->type() == QEvent::Show) mostrata(w);
        else nascosta(w);
        return false;
    }

private:
    // A part of a window (a panel, a notice, a face) hidden with the focus inside: once its close
    // is done (and the window enabled again, when the close's work held it), a window still in
    // front whose focus was left nowhere (on no control, on one hidden or disabled, or on the
    // window's frame in the workspace) takes it back on the control that had it before the part,
    // or else on its first control (prendi_fuoco). A focus gone on to a control is left there.
    void parte_nascosta(QWidget* parte) {
        const QWidget* f = QApplication::focusWidget();
        if (!f || (f != parte && !parte->isAncestorOf(f)) || !parte->parentWidget() || !parte->parentWidget()->isVisible()) return;
        if (QWidget* finestra = finestra_della_parte(parte)) ridai_dopo(finestra, parte);
    }

    // Once the events of the close have run; a window still disabled waits to be enabled again.
    void ridai_dopo(QWidget* finestra, QWidget* parte) {
        QTimer::singleShot(0, this, [this, finestra = QPointer<QWidget>(finestra), parte = QPointer<QWidget>(parte)] {
            if (!finestra || !finestra->isVisible() || !finestra->window()->isActiveWindow()) return;
            if (!finestra->isEnabled()) {
                if (!da_ridare_.contains(finestra)) connect(finestra, &QObject::destroyed, this, [this, w = finestra.data()] { da_ridare_.remove(w); });
                da_ridare_.insert(finestra, parte);
                return;
            }
            ridai_alla_finestra(finestra, parte);
        });
    }

    void ridai_alla_finestra(QWidget* finestra, const QWidget* parte) {
        if (auto* s = qobject_cast<QMdiSubWindow*>(finestra->parentWidget()); s && s->mdiArea() && s->mdiArea()->activeSubWindow() != s)
            return;
        // Gone on to a control, here or in another window: left there. Left on the window's frame
        // in the workspace, it is outside the window, whose keys reach nothing.
        if (const QWidget* ora = QApplication::focusWidget(); ora && ora->isVisible() && ora->isEnabled() && ora != finestra->parentWidget())
            return;
        for (qsizetype i = storia_.size() - 1; i >= 0; --i) {
            QWidget* c = storia_[i];
            if (c && finestra->isAncestorOf(c) && c != parte && !(parte && parte->isAncestorOf(c)) && prende(c)) {
                c->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        prendi_fuoco(finestra);
    }

    // Who opened it: the window in front as it shows, then whoever opened that one.
    void mostrata(QWidget* w) {
        ++mostrate_;
        QWidget* prima = finestra_davanti();
        if (!prima || prima == w || w->isAncestorOf(prima)) return;
        QList<QPointer<QWidget>> catena{prima};
        for (const QPointer<QWidget>& p : aperture_.value(prima))
            if (p && p != w) catena.append(p);
        if (!aperture_.contains(w)) connect(w, &QObject::destroyed, this, [this, w] { aperture_.remove(w); });
        aperture_.insert(w, catena);
    }

    // Closing in front: once the close is done, the first window of its chain still shown takes
    // the focus, unless a window opened meanwhile has taken it.
    void nascosta(QWidget* w) {
        if (!davanti(w)) return;
        const QList<QPointer<QWidget>> catena = aperture_.value(w);
        if (catena.isEmpty()) return;
        QTimer::singleShot(0, this, [this, catena, n = mostrate_] {
            const QWidget* f = QApplication::focusWidget();
            if (mostrate_ != n && f && f->isVisible()) return;
            for (const QPointer<QWidget>& p : catena)
                if (p && p->isVisible()) {
                    ridai_fuoco(p);
                    return;
                }
        });
    }

    QHash<const QWidget*, QList<QPointer<QWidget>>> aperture_;
    QList<QPointer<QWidget>> storia_;  // the controls that last took the focus, the latest last
    QHash<const QWidget*, QPointer<QWidget>> da_ridare_;  // windows held disabled, and the part that closed
    quint64 mostrate_ = 0;
};

} // namespace

void fuoco_a_chi_apre() { filtro_dell_applicazione<FuocoAlRitorno>(); }

} // namespace vm::ui
