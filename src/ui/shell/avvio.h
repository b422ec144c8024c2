#pragma once
// Start of the main program and its start-up step.
#include <QString>

namespace vm::ui::shell {

// Program start: the program folder, the interface language (the language file), the folder's
// lock, then the splash window frmSplash (made while the lock is taken, shown once it is held).
// False, after one message saying why, when the folder's lock is not taken (another velmar_eng holds
// the folder, among other reasons): no splash is shown, and the program must end
// (uscita_avvio_rifiutato).
bool avvia_programma_principale(const QString& cartellaProgramma);

// The exit status of the program whose start was refused (avvia_programma_principale, or
// blocca_cartella, false): 0 when a program of this machine holds the folder now (another
// velmar_eng, or a run of the sources: the user was pointed to it), 1 when the folder cannot be
// used (its disk full, it cannot be written, a program of another machine or of another user holds it).
int uscita_avvio_rifiutato();

// Takes the program folder's lock for the rest of this run (nothing to do when this run holds it
// already). When another velmar_eng holds it, says so in one message and returns false.
bool blocca_cartella(const QString& cartellaProgramma);

// avvio: the shipped data scegli_cartella left brought in under this run's lock
// (completa_cartella_rinviata), folder paths, archives cut in a save put back, the archive list
// files rebuilt (off the interface thread, the busy window shown and the splash frozen
// meanwhile), one message naming any archive left out of the lists (and one naming the shipped
// files not copied), the main window shown.
void avvio();

} // namespace vm::ui::shell
