#pragma once
// Start of the main program and its start-up step.
#include <QString>

namespace vm::ui::shell {

// Program start: the program folder, the interface language (the language file), then the splash
// window frmSplash.
void avvia_programma_principale(const QString& cartellaProgramma);

// avvio: folder paths, the archive list files rebuilt, the main window shown.
void avvio();

} // namespace vm::ui::shell
