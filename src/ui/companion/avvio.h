#pragma once
// Start of the companion: language, folders, then its main window.
#include <QString>

namespace vm::ui::compagno {

// Reads (or creates) the language file, sets the folder paths from the program folder and shows
// form_qorv1.
void avvia_compagno(const QString& cartella_programma);

} // namespace vm::ui::compagno
