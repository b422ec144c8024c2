#pragma once
// Start of the companion: language, folders, its main window, then the folder's companion lock.
#include <QString>

namespace vm::ui::compagno {

// Reads (or creates) the language file, sets the folder paths from the program folder and shows
// form_qorv1; then, off the interface thread while the window is drawn and takes no input (a
// step: called from the event loop, a close asked meanwhile is carried out there), takes the
// folder's companion lock while form_qorv1 lives (shell::blocca_cartella_compagno: one companion
// per folder), brings in the shipped data scegli_cartella left (completa_cartella_rinviata; what
// failed is said once done) and does the start's work under the main program's folder lock
// (shell::ripresa_compagno_nelle_cartelle). `archivi_aggiunti`: archives were just brought into
// the folder (a newer install's), so its list files are rebuilt when the main program is not
// running on it. False when the companion lock is not taken (another companion holds the folder,
// among other reasons): one message says why, the window is taken away, nothing of the start's
// work is done, and the program must end (uscita_compagno_rifiutato).
bool avvia_compagno(const QString& cartella_programma, bool archivi_aggiunti = false);

// The exit status of the companion whose start was refused: 0 when another companion of this
// machine holds the folder now, 1 when the folder cannot be used (as the main program's start).
int uscita_compagno_rifiutato();

} // namespace vm::ui::compagno
