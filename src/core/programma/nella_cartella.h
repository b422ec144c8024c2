#pragma once
// Where a file of the program's folders lies.
#include <QString>

namespace vm::programma {

// The file `nome` of `cartella` (a folder of the program state, or a program folder passed
// along); empty while that folder is not set, so that a program file is never read from or
// written into whatever folder the process happens to run in.
QString nella_cartella(const QString& cartella, const QString& nome);

} // namespace vm::programma
