#pragma once
// Start of the companion: language, folders, then its main window.
#include <QString>

namespace vm::ui::compagno {

// Reads (or creates) the language file, sets the folder paths from the program folder and shows
// form_qorv1; then, off the interface thread while the window is drawn and takes no input (a
// step: called from the event loop, a close asked meanwhile is carried out there), the start's
// work under the folder's lock (shell::ripresa_compagno_nelle_cartelle). `archivi_aggiunti`: archives were just brought into the folder (a newer install's),
// so its list files are rebuilt when the main program is not running on it.
void avvia_compagno(const QString& cartella_programma, bool archivi_aggiunti = false);

} // namespace vm::ui::compagno
