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

class FuocoAlRitorno : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || e->spontaneous()) return false;
        QWidget* w = finestra_di(o);
        if (!w) return false;
        if (e->type() == QEvent::Show) mostrata(w);
        else nascosta(w);
        return false;
    }

private:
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
    quint64 mostrate_ = 0;
};

} // namespace

void fuoco_a_chi_apre() { filtro_dell_applicazione<FuocoAlRitorno>(); }

} // namespace vm::ui
