#pragma once
// Entry boxes whose shown value (a placeholder such as "------", a code, odds) is replaced by what
// the user types, however the box was entered: its whole text is selected on arriving by Tab,
// Shift+Tab, a shortcut or the program's own move (Enter from the box before), and after the click
// that gave it the focus (the press itself places the caret, which would leave the selection
// undone). A later click into the box places the caret as usual.
class QComboBox;
class QLineEdit;

namespace vm::ui {

void testo_sostituito(QLineEdit* casella);
// An editable list: its typing box.
void testo_sostituito(QComboBox* lista);

} // namespace vm::ui
