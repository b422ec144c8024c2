#pragma once
// A top-level window sized and placed within the available area of its screen (the desktop's
// panels left out), its frame included: the size it asks for where there is room, smaller where
// the area is smaller, in the middle of the area. Before the desktop has given the window a frame
// the frame is reckoned from the style: a title bar over thin borders.
#include <QMargins>
#include <QSize>

class QWidget;

namespace vm::ui {

// The frame the desktop draws round `finestra` (known once it is shown, reckoned before).
QMargins cornice_finestra(const QWidget* finestra);

void adatta_allo_schermo(QWidget* finestra, QSize voluta);

} // namespace vm::ui
