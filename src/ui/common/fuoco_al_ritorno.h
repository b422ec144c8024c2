#pragma once
// A window that closes gives the keyboard back to the window that opened it: the window in front
// when it was shown (the child window of the main window's workspace active then, or the top-level
// window with the focus) becomes the one in front again, its frame active and the focus inside it
// (prendi_fuoco), so that its Esc and access keys work without a click. When that window is gone
// too, the one that opened it takes the focus, and so on. Nothing moves when the window closing was
// not the one in front, or when another window has opened meanwhile (a window closing to open the
// next keeps the focus on the next).
// A part of a window (a panel, a notice, the page of a viewer) that closes with the focus inside
// gives it back the same way: once the close is done (and the window enabled again, when the
// close's work held it disabled), a window in front whose focus was left on no control, on a
// hidden or disabled one, or on its frame in the workspace, takes it on the control that had it
// before the part, or else on its first control.
namespace vm::ui {

// Installed once for the whole program; later calls do nothing.
void fuoco_a_chi_apre();

} // namespace vm::ui
