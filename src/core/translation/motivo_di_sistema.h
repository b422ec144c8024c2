#pragma once
// The system's reason for a failed file operation, in the program's language (not the process's
// locale): said inside the program's own sentences.
#include <QString>

namespace vm::lingua {

// The reason of the errno `errore`, translated: the usual ones of files and folders by name, any
// other by its number ("Errore di sistema 71").
QString motivo_di_sistema(int errore);

} // namespace vm::lingua
