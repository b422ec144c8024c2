#pragma once
// Programs started by the main program (the companion qorv, the help program, the updater), found
// beside the running program (imposta_cartella_programmi; the program folder when not set): each
// is started on its own, in the program folder; the companion is told which folder that is
// (argomenti_per), the others get no arguments.
#include <QString>

namespace vm::programma {

// The folder the programs lie in (the install folder, or the build's program folder); an empty
// text goes back to the program folder.
void imposta_cartella_programmi(const QString& cartella);

// Whether the program file exists (and can be run) beside the running program. Only a bare file
// name is accepted.
bool programma_presente(const QString& nome);

// Starts the program as a separate process, its working folder the program folder; false when it
// is missing or could not start.
bool avvia_programma(const QString& nome);

} // namespace vm::programma
