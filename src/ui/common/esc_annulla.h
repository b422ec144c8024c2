#pragma once
// A window opened to do one thing closes on Esc as on its own way out: Esc anywhere in it presses
// that button (and does nothing while the button is disabled).
class QAbstractButton;
class QWidget;

namespace vm::ui {

void esc_annulla(QWidget* finestra, QAbstractButton* annulla);

} // namespace vm::ui
