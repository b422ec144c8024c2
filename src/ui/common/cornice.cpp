/*
 * Gives a workspace frame its window's chosen flags and finds where the style draws parts of its
 * title bar. The flags are held by a small event filter on the window, which reapplies them each
 * time its parent changes; the geometry queries hold no state.
 */
#include "ui/common/cornice.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace vm::ui {

namespace {
class StileCornice : public QObject {
public:
    // Being a child of the window, the filter is deleted with it and needs no other owner.
    StileCornice(QWidget* finestra, Qt::WindowFlags flags) : QObject(finestra), finestra_(finestra), flags_(flags) {
        finestra->installEventFilter(this);
        applica();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra_ && e->type() == QEvent::ParentChange) applica();
        // The event is only observed, so it still reaches the window.
        return false;
    }

private:
    void applica() {
        // With any other parent, or none, the cast gives null and nothing is changed.
        if (auto* s = qobject_cast<QMdiSubWindow*>(finestra_->parentWidget())) s->setWindowFlags(flags_);
    }
    QWidget* finestra_;
    Qt::WindowFlags flags_;
};
} // namespace

void stile_cornice(QWidget* finestra, Qt::WindowFlags flags) { new StileCornice(finestra, flags); }

namespace {
QRect parte_della_barra(const QMdiSubWindow* cornice, QStyle::SubControl parte) {
    QStyleOptionTitleBar o;
    o.initFrom(cornice);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = cornice->windowFlags();
    o.titleBarState = cornice->windowState();
    o.text = cornice->windowTitle();
    if (cornice->isActiveWindow()) o.state |= QStyle::State_Active;
    // The rectangle covers the bar alone, starting at the frame's origin, so results are in frame
    // coordinates.
    o.rect = QRect(0, 0, cornice->width(), cornice->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, cornice));
    return cornice->style()->subControlRect(QStyle::CC_TitleBar, &o, parte, cornice);
}
} // namespace

QRect casella_di_chiusura(const QMdiSubWindow* cornice) { return parte_della_barra(cornice, QStyle::SC_TitleBarCloseButton); }
QRect spazio_del_titolo(const QMdiSubWindow* cornice) { return parte_della_barra(cornice, QStyle::SC_TitleBarLabel); }

} // namespace vm::ui
