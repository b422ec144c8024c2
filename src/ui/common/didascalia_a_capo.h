#pragma once
// A button whose caption, in whatever language, may be too wide for it: such a caption goes on
// two lines, broken at the blank nearest its middle, now and after each translation of its
// window (traduci_finestra), its translation still looked up by the one-line caption.
class QAbstractButton;

namespace vm::ui {

void didascalia_a_capo(QAbstractButton* pulsante);

} // namespace vm::ui
