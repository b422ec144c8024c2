#pragma once
// A name in a column too narrow for it is cut the way the screen cuts team names: its first
// letters and a "." ("Spa-Francorchamps" -> "Spa-Francor."), never clipped mid-letter by the edge.
class QLabel;
class QString;

namespace vm::ui {

// Shows `nome` in `etichetta`, cut as above when its font draws it wider than the room inside.
void nome_a_misura(QLabel* etichetta, const QString& nome);

} // namespace vm::ui
