#pragma once
// The program's own window icon, for every window of both programs.
#include <QIcon>
#include <QPixmap>

namespace vm::ui {

// The program's initials on its blue, at 16, 24, 32, 48 and 64 pixels, each drawn when first
// asked for; the same icon (one cache key) at every call. The program's start sets it once for the whole application
// (QApplication::setWindowIcon); a window framed before that, or shown without a main window,
// sets it on itself.
QIcon icona_programma();

// The same picture drawn at `lato` pixels a side; the install writes the menu's icons with it.
QPixmap disegna_icona(int lato);

} // namespace vm::ui
