#pragma once
// Enter (and the keypad's Enter) presses the focused push button in every window of the program, as
// Space does: a user who moved to a button with Tab expects either key to press it.

namespace vm::ui {

// Installed once for the whole program; later calls do nothing.
void invio_preme_pulsanti();

} // namespace vm::ui
