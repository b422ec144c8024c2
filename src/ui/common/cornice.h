#pragma once
// A window shown in the main window's workspace is wrapped in a frame that the workspace makes
// (a QMdiSubWindow), with a title bar and every button. stile_cornice gives that frame the
// window's own style instead: borderless, title without buttons, close button only...
#include <QRect>
#include <Qt>

class QMdiSubWindow;
class QWidget;

namespace vm::ui {

// Applies `flags` to the frame of `finestra` whenever it is placed in a workspace frame (now, if it
// already is).
void stile_cornice(QWidget* finestra, Qt::WindowFlags flags);

// Where the frame's title bar draws its close box, in the frame's coordinates.
QRect casella_di_chiusura(const QMdiSubWindow* cornice);
// Where the style draws its caption, in the frame's own coordinates: the room it has.
QRect spazio_del_titolo(const QMdiSubWindow* cornice);

} // namespace vm::ui
