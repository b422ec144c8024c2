#pragma once
// The program folder's own folders, made by whichever program starts first on it.

namespace vm::programma {

// Creates the folder of saved systems (stato().percorso_sistemi) when missing, so that the
// companion started first on a fresh program folder can save its groups there as the main
// program does. False when the folder is not set or cannot be made.
bool crea_cartelle_programma();

} // namespace vm::programma
