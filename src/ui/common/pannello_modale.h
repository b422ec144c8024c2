#pragma once
// A panel that a window raises over itself for one step of work (a list to edit and confirm)
// holds the window while it shows: every other part of the window is disabled, so that neither a
// click nor an access key reaches a control beside the panel (its Alt+A would otherwise meet the
// window's own button with the same letter). Hidden again, the panel gives those parts back
// enabled; a part that was disabled before it showed stays as it was. The parts named in
// `con_il_pannello` work with the panel's step (a command that goes on to the next item) and are
// left as the window sets them.
#include <initializer_list>

class QWidget;

namespace vm::ui {

void pannello_modale(QWidget* pannello, std::initializer_list<QWidget*> con_il_pannello = {});

// Whether `parte` is one of the parts that work with `pannello`, left to the window while it shows.
bool con_il_pannello(const QWidget* pannello, const QWidget* parte);

} // namespace vm::ui
