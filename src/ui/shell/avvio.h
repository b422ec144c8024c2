#pragma once
// Start of the main program and its start-up step.
#include <QString>

namespace vm::ui::shell {

// Program start: the program folder, the interface language (the language file), the folder's
// lock, then the splash window frmSplash (made while the lock is taken, shown once it is held).
// False, after one message saying that the program is already open in this folder, when another
// velmar_eng holds the folder: no splash is shown, and the program must end.
bool avvia_programma_principale(const QString& cartellaProgramma);

// Takes the program folder's lock for the rest of this run (nothing to do when this run holds it
// already). When another velmar_eng holds it, says so in one message and returns false.
bool blocca_cartella(const QString& cartellaProgramma);

// avvio: folder paths, archives cut in a save put back, the archive list files rebuilt (off the
// interface thread, the busy window shown and the splash frozen meanwhile), one message naming
// any archive left out of the lists, the main window shown.
void avvio();

} // namespace vm::ui::shell
