/*
 * Freezes and centres windows, asks for a folder and ends the program. Its state sits in
 * function-local statics shared by the whole program: the frozen window, the main window's id, the
 * folder chooser and the ending action. Centring looks the main window up by id at each call and
 * falls back to the screen when it finds none.
 */
#include "ui/common/procedure.h"
#include <QCoreApplication>

#include "ui/common/dialogo_file.h"
#include "ui/common/registry.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace vm::ui {

namespace {

// A QPointer, so a window destroyed while frozen reads as null and another can then be frozen.
QPointer<QWidget>& bloccata() {
    static QPointer<QWidget> w;
    return w;
}

std::optional<IdFinestra>& finestra_principale() {
    static std::optional<IdFinestra> f;
    return f;
}

DialogoCartella& dialogo() {
    static DialogoCartella d;
    return d;
}

// The inner area of the main window: its MDI area's viewport, its central widget, or itself.
QWidget* area_principale() {
    if (!finestra_principale()) return nullptr;
    QWidget* principale = Registry::instance().find(*finestra_principale());
    if (!principale) return nullptr;
    if (auto* mdi = principale->findChild<QMdiArea*>()) return mdi->viewport();
    if (auto* mw = qobject_cast<QMainWindow*>(principale); mw && mw->centralWidget())
        return mw->centralWidget();
    return principale;
}

// What moves when a window moves: its MDI frame when it has one.
QWidget* mobile(QWidget* finestra) {
    // Moving the inner widget would only shift it inside its MDI frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget())) return sub;
    return finestra;
}

} // namespace

void blocca_finestra(QWidget* finestra) {
    if (!finestra || bloccata()) return;
    bloccata() = finestra;
    finestra->setUpdatesEnabled(false);
}

void sblocca_finestra() {
    // Copied before the slot is cleared, since the window is still needed below.
    QPointer<QWidget> w = bloccata();
    bloccata() = nullptr;
    if (!w) return;
    w->setUpdatesEnabled(true);
    // Drawn at once: a redraw asked for while the window was frozen (a menu closing over it, as
    // when the freeze comes from a menu item) was dropped and would otherwise block its later ones.
    w->repaint();
}

QWidget* finestra_bloccata() { return bloccata(); }

FinestraBloccata::FinestraBloccata(QWidget* finestra) {
    // A guard nested inside another finds a window already frozen and keeps false, so its end
    // leaves the outer freeze in place.
    bloccata_ = finestra && !bloccata();
    if (bloccata_) blocca_finestra(finestra);
}

FinestraBloccata::~FinestraBloccata() {
    if (bloccata_) sblocca_finestra();
}

void bordo_cornice(QWidget* forma, const QWidget* cornice) {
    if (!forma || !cornice) return;
    forma->setGeometry(1, 1, std::max(0, cornice->width() - 1), std::max(0, cornice->height() - 1));
}

void centra_form(QWidget* finestra, QWidget* area) {
    if (!finestra || !area) return;
    QWidget* w = mobile(finestra);
    // A top-level window counts its title bar and borders; a child has only its own size.
    const QSize s = w->isWindow() ? w->frameGeometry().size() : w->size();
    // An area 1000 wide and a window 1200 wide give 500 - 600 = -100.
    const QPoint p(area->width() / 2 - s.width() / 2, area->height() / 2 - s.height() / 2);
    // The point is in the area's coordinates, while move() wants the parent's, or the screen's for
    // a top-level window.
    if (w->parentWidget() == area) w->move(p);
    else if (w->isWindow()) w->move(area->mapToGlobal(p));
    else w->move(w->parentWidget()->mapFromGlobal(area->mapToGlobal(p)));
}

void centra_form(QWidget* finestra) {
    if (!finestra) return;
    if (QWidget* area = area_principale()) {
        centra_form(finestra, area);
        return;
    }
    centra_sullo_schermo(finestra);
}

void centra_sullo_schermo(QWidget* finestra) {
    if (!finestra) return;
    QWidget* w = mobile(finestra);
    if (QScreen* schermo = w->screen()) {
        const QRect r = schermo->availableGeometry();
        const QSize s = w->frameGeometry().size();
        // The available area may not start at 0, hence its x and y are added.
        w->move(r.x() + r.width() / 2 - s.width() / 2, r.y() + r.height() / 2 - s.height() / 2);
    }
}

void imposta_finestra_principale(IdFinestra finestra) { finestra_principale() = finestra; }

void imposta_dialogo_cartella(DialogoCartella d) { dialogo() = std::move(d); }

QString sfoglia_cartella(QWidget* proprietario, const QString& titolo, const QString& cartella_iniziale) {
    // A cancelled choice stays empty: value(0) of an empty list is an empty text, and the trimming
    // skips it.
    QString scelta = dialogo()
        ? dialogo()(proprietario, titolo, cartella_iniziale)
        : scegli_file(proprietario, SceltaFile::Cartella, titolo, cartella_iniziale).value(0);
    while (scelta.size() > 1 && scelta.endsWith(u'/')) scelta.chop(1);
    return scelta;
}

namespace {
std::function<void()>& terminazione() {
    static std::function<void()> f = [] { QCoreApplication::quit(); };
    return f;
}
} // namespace

void termina_programma() {
    // With an empty function set, the call does nothing.
    if (terminazione()) terminazione()();
}

std::function<void()> imposta_terminazione(std::function<void()> f) {
    // After the swap `f` holds the previous action, returned so that the caller can put it back.
    std::swap(f, terminazione());
    return f;
}

} // namespace vm::ui
