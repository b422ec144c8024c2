#pragma once
// Esc in a window opened to do one thing (a dialog of the program's own, a list to open or save, a
// viewer with its close button) is its way out: it presses the window's "Annulla" ("Chiudi",
// "Esci") as a click there would, while the focus is anywhere inside the window. A box or a list
// open over the window takes its own Esc first; a step's input rule (attesa.h) holds for it too.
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

} // namespace vm::ui
