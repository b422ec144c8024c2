#pragma once
// What both programs do first: folders, interface language (with Qt's own texts) and the icon.
#include <QString>

namespace vm::ui {

// Sets the folder paths from the program folder and makes its own folders when missing, reads (or creates) the language file, loads Qt's
// own translations for that language, gives every window the program's icon and makes Enter
// press the focused button (invio_pulsante.h).
void prepara_interfaccia(const QString& cartella_programma);

} // namespace vm::ui
