#include "ui/common/pannello_modale.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vm::ui {

namespace {

class PannelloModale : public QObject {
public:
    PannelloModale(QWidget* pannello, std::initializer_list<QWidget*> con_il_pannello) : QObject(pannello), pannello_(pannello) {
        for (const QWidget* w : con_il_pannello) con_il_pannello_.append(w);
        pannello->installEventFilter(this);
    }
    bool lasciato(const QWidget* w) const { return con_il_pannello_.contains(w); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != pannello_) return false;
        if (e->type() == QEvent::Show && spenti_.isEmpty()) spegni();
        else if (e->type() == QEvent::Hide) riaccendi();
        return false;
    }

private:
    // The window the panel stands in: a top-level window, or a child window of the workspace.
    QWidget* finestra() const {
        QWidget* w = pannello_->parentWidget();
        while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
        return w;
    }

    // Whether the focus is on a part of the window other than the panel (or, taken from a part
    // just disabled, nowhere).
    bool fuoco_nel_resto() const {
        const QWidget* f = QApplication::focusWidget();
        if (!f) return pannello_->window()->isActiveWindow();
        return finestra()->isAncestorOf(f) && !pannello_->isAncestorOf(f);
    }

    // The siblings of the panel and of each part that holds it, up to the window, that are
    // enabled of their own: disabled, and remembered. The focus, when it was on one of them, goes
    // to the panel's first control that takes it.
    void spegni() {
        QWidget* f = finestra();
        if (!f) return;
        const bool fuoco = fuoco_nel_resto();
        fuoco_prima_ = fuoco ? QApplication::focusWidget() : nullptr;
        for (QWidget* parte = pannello_; parte != f; parte = parte->parentWidget())
            for (QWidget* w : parte->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != parte && !w->isWindow() && !lasciato(w) && w->isEnabledTo(w->parentWidget())) {
                    w->setEnabled(false);
                    spenti_.append(w);
                }
        if (!fuoco || !fuoco_nel_resto()) return;
        for (QWidget* c : pannello_->findChildren<QWidget*>())
            if (c->isVisibleTo(pannello_) && c->isEnabledTo(pannello_) && (c->focusPolicy() & Qt::TabFocus)) {
                c->setFocus(Qt::OtherFocusReason);
                break;
            }
    }

    // Given back; the focus back where it was once the window has done with the panel's step.
    void riaccendi() {
        const QList<QPointer<QWidget>> spenti = std::move(spenti_);
        spenti_.clear();
        for (const QPointer<QWidget>& w : spenti)
            if (w) w->setEnabled(true);
        QTimer::singleShot(0, this, [this, prima = fuoco_prima_] {
            if (prima && !pannello_->isVisible() && prima->isVisible() && prima->isEnabled() &&
                (!QApplication::focusWidget() || finestra()->isAncestorOf(QApplication::focusWidget())))
                prima->setFocus(Qt::OtherFocusReason);
        });
        fuoco_prima_ = nullptr;
    }

    QWidget* pannello_;
    QList<const QWidget*> con_il_pannello_;  // compared only, never reached through
    QList<QPointer<QWidget>> spenti_;
    QPointer<QWidget> fuoco_prima_;
};

} // namespace

void pannello_modale(QWidget* pannello, std::initializer_list<QWidget*> con_il_pannello) {
    if (pannello) new PannelloModale(pannello, con_il_pannello);
}

bool con_il_pannello(const QWidget* pannello, const QWidget* parte) {
    for (const QObject* o : pannello->children())
        if (auto* m = dynamic_cast<const PannelloModale*>(o); m && m->lasciato(parte)) return true;
    return false;
}

bool tiene_la_finestra(const QWidget* pannello) {
    for (const QObject* o : pannello->children())
        if (dynamic_cast<const PannelloModale*>(o)) return true;
    return false;
}

QWidget* pannello_che_tiene(const QWidget* finestra) {
    if (!finestra) return nullptr;
    for (QWidget* p : finestra->findChildren<QWidget*>())
        if (p->isVisible() && tiene_la_finestra(p)) return p;
    return nullptr;
}

} // namespace vm::ui
