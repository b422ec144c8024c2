#pragma once
// A window that opens takes the focus, so that the user's first key is its own and not that of the
// window behind it (a dialog over an editor whose Esc would ask to leave it): its top-level window
// is made the active one and the focus goes inside it, onto the control that had it last or else
// onto its first control that takes it by Tab (a focus left on a control hidden or disabled counts
// as none). A band that only shows progress (no control takes
// the focus) is left as it is, and so is the focus while a modal box stands over the program.
class QWidget;

namespace vm::ui {

void prendi_fuoco(QWidget* finestra);

} // namespace vm::ui
