#pragma once
// Translation lookup: a text of the interface in the current language (vm::programma::stato().lingua),
// looked up in the translation table lang.mdb of the program folder.
#include <QString>

namespace vm::lingua {

// The Italian text in the interface language. The text is matched exactly after normalisation
// (see chiave_traduzione) against the Italian column of the table; the result is the stored
// text of the language column. A text with no row, or an unreadable table, comes back unchanged.
QString traduci(const QString& testo);

// The key under which a text is looked up: trimmed of spaces, lower case, apostrophes written
// as backticks (as the table stores them).
QString chiave_traduzione(const QString& testo);

// Whether the table has a row for the text (tests and checks of the table).
bool traduzione_presente(const QString& testo);

// Forgets the table read into memory, so that the next lookup reads lang.mdb again.
void azzera_traduzioni();

} // namespace vm::lingua
