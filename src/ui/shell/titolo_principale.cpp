#include "ui/shell/titolo_principale.h"

#include "core/translation/traduci.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace vm::ui::shell {

TitoloPrincipale::TitoloPrincipale(QWidget* principale, QMdiArea* area)
    : QObject(principale), principale_(principale), area_(area) {
    setObjectName(QStringLiteral("titolo_principale"));
    connect(area_, &QMdiArea::subWindowActivated, this, &TitoloPrincipale::in_primo_piano);
    // The workspace goes before its frames when the main window is destroyed: from then on no
    // frame going changes a title.
    connect(area_, &QObject::destroyed, this, [this] { area_ = nullptr; });
    qApp->installEventFilter(this);
}

TitoloPrincipale::~TitoloPrincipale() { qApp->removeEventFilter(this); }

QString TitoloPrincipale::titolo_programma() {
    return vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012");
}

void TitoloPrincipale::imposta(const QString& titolo) {
    della_strada_ = titolo;
    // The windows this route opened before naming itself carry the name as well.
    for (QMdiSubWindow* s : std::as_const(della_strada_aperte_))
        if (titoli_.contains(s)) titoli_[s] = titolo;
    mostra(titolo);
}

void TitoloPrincipale::mostra(const QString& titolo) {
    if (principale_->windowTitle() != titolo) principale_->setWindowTitle(titolo);
}

void TitoloPrincipale::in_primo_piano(QMdiSubWindow* s) {
    if (s && !titoli_.contains(s)) {
        titoli_.insert(s, della_strada_ ? *della_strada_ : dell_origine_.value_or(titolo_programma()));
        della_strada_aperte_ << s;
        connect(s, &QObject::destroyed, this, [this, s] {
            titoli_.remove(s);
            della_strada_aperte_.removeAll(s);
            aggiorna();
        });
    }
    aggiorna();
}

// The window in front: the current one (also while a message box holds the activation), else
// the topmost one shown; none, the program's title.
void TitoloPrincipale::aggiorna() {
    if (!area_) return;
    QMdiSubWindow* s = area_->currentSubWindow();
    if (!s || !s->isVisible() || !titoli_.contains(s)) {
        s = nullptr;
        for (QMdiSubWindow* f : area_->subWindowList(QMdiArea::StackingOrder))
            if (f->isVisible() && titoli_.contains(f)) s = f;
    }
    mostra(s ? titoli_.value(s) : titolo_programma());
}

// A press or a key of the user in the main window or its menus ends the route that set a caption;
// what the user opens next carries the caption of the window acted in, or the program's when it
// was a menu. Answers in message boxes and other windows change nothing.
bool TitoloPrincipale::eventFilter(QObject* o, QEvent* e) {
    // A working window hidden or closed leaves another one in front, once it is gone.
    if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
        if (auto* s = qobject_cast<QMdiSubWindow*>(o); s && titoli_.contains(s))
            QMetaObject::invokeMethod(this, &TitoloPrincipale::aggiorna, Qt::QueuedConnection);
    if ((e->type() != QEvent::MouseButtonPress && e->type() != QEvent::KeyPress) || !o->isWidgetType())
        return QObject::eventFilter(o, e);
    auto* w = static_cast<QWidget*>(o);
    if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) {
        della_strada_.reset();
        della_strada_aperte_.clear();
        dell_origine_.reset();
    } else if (w->window() == principale_) {
        della_strada_.reset();
        della_strada_aperte_.clear();
        QMdiSubWindow* s = nullptr;
        for (QWidget* p = w; p && !s; p = p->parentWidget()) s = qobject_cast<QMdiSubWindow*>(p);
        if (s && titoli_.contains(s)) dell_origine_ = titoli_.value(s);
        else dell_origine_.reset();
    }
    return QObject::eventFilter(o, e);
}

void imposta_titolo_principale(const QString& titolo) {
    if (MDIForm1* m = principale())
        if (auto* t = m->findChild<TitoloPrincipale*>(QStringLiteral("titolo_principale"), Qt::FindDirectChildrenOnly))
            t->imposta(titolo);
}

} // namespace vm::ui::shell
