#pragma once
// Screen fonts named as the program's windows always named them ("MS Sans Serif", "Arial",
// "Verdana"), rendered by the installed family closest in metrics.
#include <QFont>
#include <QString>

namespace vm::ui {

QFont carattere(const QString& nome, double punti, bool grassetto = false);

} // namespace vm::ui
