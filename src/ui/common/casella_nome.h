#pragma once
// A box for the name of a saved file takes only what the name will hold, typed or pasted: the
// characters a saved name drops (vm::scommessa::filtra_testo) are dropped as they come, and with
// `lunghezza` above 0 a key past that many characters is refused and a paste is cut there, so the
// box always shows the name that will be saved. The caret stays where the edit left it.
class QLineEdit;

namespace vm::ui {

void casella_nome(QLineEdit* casella, int lunghezza = 0);

} // namespace vm::ui
