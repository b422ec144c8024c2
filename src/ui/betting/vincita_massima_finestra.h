#pragma once
// The maximum payable win (maxsc.dat) as the football and the grand-prix betting windows keep it,
// one rule for both: the position shown at an opening is the one the folder keeps, and a choice
// is written off the interface thread through the ordered write queue, only when its bytes
// change, a failure said over the window once the disk has answered.
#include <utility>

class QWidget;

namespace vm::ui::scommessa {

// The position the folder of the moment keeps, and whether it must be written: true when no
// valid position is kept (the initial one given then), so that the first opening makes the file
// once.
std::pair<int, bool> vincita_massima_tenuta();

// Queues `posizione` for the folder of the moment's maxsc.dat; a write that fails is said over
// `finestra` (when it still stands), naming the file.
void salva_vincita_massima(QWidget* finestra, int posizione);

// Waits, the window frozen and taking no input, for a write still on its way: a window's close
// lets none go unsaid.
void attendi_vincita_massima(QWidget* finestra);

} // namespace vm::ui::scommessa
