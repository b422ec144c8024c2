#pragma once
// A panel that a window raises over itself for one step of work (a list to edit and confirm)
// holds the window while it shows: every other part of the window is disabled (the panel's siblings,
// and those of each part that holds it up to the window), so that neither a click nor an access
// key reaches a control beside the panel (its Alt+A would otherwise meet the window's own button
// with the same letter), and an access key that no control of the panel takes reaches no menu bar
// either (tasti_finestra.h): the letter of a disabled button would open the main menu. Hidden again, the panel gives those parts back
// enabled; a part that was disabled before it showed stays as it was. The parts named in
// `con_il_pannello` work with the panel's step (a command that goes on to the next item) and are
// left as the window sets them.
#include <initializer_list>

class QWidget;

namespace vm::ui {

void pannello_modale(QWidget* pannello, std::initializer_list<QWidget*> con_il_pannello = {});

// Whether `parte` is one of the parts that work with `pannello`, left to the window while it shows.
bool con_il_pannello(const QWidget* pannello, const QWidget* parte);

// Whether `pannello` holds its window while it shows (pannello_modale was called for it).
bool tiene_la_finestra(const QWidget* pannello);

// The panel shown now that holds `finestra`, if any.
QWidget* pannello_che_tiene(const QWidget* finestra);

} // namespace vm::ui
