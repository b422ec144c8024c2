#include "ui/common/cornice.h"

#include <QEvent>
#include <QMdiSubWindow>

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

} // namespace vm::ui
