/*
 * Puts working windows into the main window's workspace and keeps a table of named commands. A
 * window shown here is wrapped in a frame the first time and found again by its frame later, so
 * showing it twice only brings it forward. Without a main window the same calls act on the bare
 * window.
 */
#include "ui/shell/principale.h"

#include "ui/common/prendi_fuoco.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include <QApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vm::ui::shell {
namespace {

// Built on first use, so a command declared by a static object in another source file finds the
// table ready whatever the initialisation order.
QHash<QString, std::function<void()>>& comandi() {
    static QHash<QString, std::function<void()>> c;
    return c;
}

// The windows centred by centra_form centre in the main window's workspace.
const bool finestra_principale_impostata = (imposta_finestra_principale(finestre::MDIForm1::id), true);

} // namespace

MDIForm1* principale() { return Registry::instance().find<MDIForm1>(finestre::MDIForm1::id); }

QMdiSubWindow* cornice(QWidget* finestra) {
    MDIForm1* m = principale();
    if (!m || !finestra) return nullptr;
    for (QMdiSubWindow* s : m->area()->subWindowList())
        if (s->widget() == finestra) return s;
    return nullptr;
}

QWidget* mostra_figlia(IdFinestra finestra) {
    return mostra_come_figlia(Registry::instance().get(finestra));
}

QWidget* mostra_come_figlia(QWidget* w) {
    if (!w) return nullptr;
    MDIForm1* m = principale();
    if (!m) {
        w->show();
        return w;
    }
    QMdiSubWindow* s = cornice(w);
    if (!s) {
        // Read before the frame takes the window over and lays it out: the size set explicitly,
        // else the size hint.
        const QSize voluta = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
        s = m->area()->addSubWindow(w);
        s->setAttribute(Qt::WA_DeleteOnClose);
        // The frame goes with its window, however the window is closed.
        QObject::connect(w, &QObject::destroyed, s, &QObject::deleteLater);
        s->show();
        // The frame is larger than its content by its borders and title bar: if they add 8 x 30, a
        // window wanting 400 x 300 gets a frame of 408 x 330.
        s->resize(voluta + (s->size() - w->size()));
        centra_form(w);  // a new child appears in the middle; callers that place it move it after
    }
    w->show();
    s->show();
    m->area()->setActiveSubWindow(s);
    prendi_fuoco(w);
    return w;
}

void sposta_figlia(QWidget* finestra, int x, int y) {
    if (QMdiSubWindow* s = cornice(finestra)) s->move(x, y);
    else if (finestra) finestra->move(x, y);
}

// Declaring a name again replaces its earlier action.
void dichiara_comando(const QString& nome, std::function<void()> azione) { comandi().insert(nome, std::move(azione)); }

bool comando_dichiarato(const QString& nome) { return comandi().contains(nome); }

bool esegui_comando(const QString& nome) {
    auto it = comandi().constFind(nome);
    if (it == comandi().constEnd()) return false;
    (*it)();
    return true;
}

} // namespace vm::ui::shell
