#pragma once
// Programs of the program folder started by the main program (the companion qorv, the help
// program, the updater): each is started on its own, with no arguments.
#include <QString>

namespace vm::programma {

// Whether the program file exists (and can be run) in the program folder. Only a bare file name
// is accepted.
bool programma_presente(const QString& nome);

// Starts the program of the program folder as a separate process, its working folder the program
// folder; false when it is missing or could not start.
bool avvia_programma(const QString& nome);

} // namespace vm::programma
