#pragma once
// Esc in a window opened to do one thing (a dialog of the program's own, a list to open or save, a
// viewer with its close button) is its way out: it presses the window's "Annulla" ("Chiudi",
// "Esci") as a click there would, while the focus is anywhere inside the window. A box or a list
// open over the window takes its own Esc first; a step's input rule (attesa.h) holds for it too.
// In a window of work (a development, a set of bets, the odds of the companion) Esc presses its
// way out, which asks only where work would be lost.
#include "ui/common/messaggi.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace vm::ui {

// Esc inside `finestra` presses the first of `pulsanti` that is shown and enabled (a window with
// faces names the way out of each); with none, Esc does nothing.
void esc_preme(QWidget* finestra, std::initializer_list<QAbstractButton*> pulsanti);
// The same only while `aperto` holds: a pop-up of the window that its own button opens and
// closes (the betting window's "Pronostici"), Esc pressing that button while the pop-up shows.
void esc_preme(QWidget* finestra, std::initializer_list<QAbstractButton*> pulsanti, std::function<bool()> aperto);

// One way out of a window whose Esc takes several: its button, pressed when shown and enabled and
// while `quando` holds (always, when not given); a window of work's own way out asks, where work
// would be lost, through that button (lavoro_finestra.h). A way out with no button of its own (a notice that only
// goes on with its "Ok", an editor in a grid's cell) gives `azione` instead, run while `quando`
// holds.
struct UscitaEsc {
    QAbstractButton* pulsante = nullptr;
    std::function<bool()> quando = {};
    std::function<void()> azione = {};
};
// Esc inside `finestra` takes the first of `uscite` that applies: the ways out of the window's
// pop-ups, panels and faces first, that lose nothing; last the window's own, asking.
void esc_uscite(QWidget* finestra, const QList<UscitaEsc>& uscite);

} // namespace vm::ui
