#include "ui/common/cornice.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace vm::ui {

namespace {
class StileCornice : public QObject {
public:
    StileCornice(QWidget* finestra, Qt::WindowFlags flags) : QObject(finestra), finestra_(finestra), flags_(flags) {
        finestra->installEventFilter(this);
        applica();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra_ && e->type() == QEvent::ParentChange) applica();
        return false;
    }

private:
    void applica() {
        if (auto* s = qobject_cast<QMdiSubWindow*>(finestra_->parentWidget())) s->setWindowFlags(flags_);
    }
    QWidget* finestra_;
    Qt::WindowFlags flags_;
};
} // namespace

void stile_cornice(QWidget* finestra, Qt::WindowFlags flags) { new StileCornice(finestra, flags); }

QRect casella_di_chiusura(const QMdiSubWindow* cornice) {
    QStyleOptionTitleBar o;
    o.initFrom(cornice);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = cornice->windowFlags();
    o.titleBarState = cornice->windowState();
    o.text = cornice->windowTitle();
    if (cornice->isActiveWindow()) o.state |= QStyle::State_Active;
    o.rect = QRect(0, 0, cornice->width(), cornice->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, cornice));
    return cornice->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, cornice);
}

} // namespace vm::ui
