#pragma once
// The question both betting windows ask before a change of the events they hold: the AND/LINK
// panels are built on those events and go with the change.
class QWidget;

namespace vm::ui::filtri {

// True when no panel is set, or when the user agrees to lose them (they are cleared then); false
// when the user keeps them and the change is to be abandoned.
bool via_quadri_and_link(QWidget* padre = nullptr);

} // namespace vm::ui::filtri
