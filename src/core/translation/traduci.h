#pragma once
// Translation lookup: a text of the interface in the current language (vm::programma::stato().lingua),
// looked up in the translation table lang.mdb of the program folder.
#include <QString>

namespace vm::lingua {

// The Italian text in the interface language: a row in the text's own case first (chiave_esatta.h),
// else one in any case (chiave_traduzione), against the Italian column; the result is the stored
// text of the language column. A text with no row, or an unreadable table, comes back as
// written. Either way the result is ready to be shown: the backticks that stand for apostrophes
// in the table (and in a few texts of the program) come back as apostrophes.
QString traduci(const QString& testo);

// A text as the user sees it: every backtick written for an apostrophe becomes an apostrophe.
QString testo_visibile(QString testo);

// Marks an Italian text kept in a table (an array, a struct list) that reaches traduci later,
// e.g. through traduci_finestra: it gives its argument back, and the check of the translation
// table finds the marked literal and asks for its row.
constexpr const char* da_tradurre(const char* testo) noexcept { return testo; }

// The key under which a text is looked up: trimmed of spaces, lower case, apostrophes written
// as backticks (as the table stores them).
QString chiave_traduzione(const QString& testo);

// Whether the table has a row for the text (tests and checks of the table).
bool traduzione_presente(const QString& testo);

// Starts reading the interface language's table (of the current program folder) on a thread of
// its own, so that the start's other work overlaps it; the first lookup waits for it. A lookup
// that finds the language or the folder changed meanwhile reads the table it needs instead, and
// one that finds the read failed leaves every text as written, as without this call.
void anticipa_traduzioni();

// Forgets the table read into memory, so that the next lookup reads lang.mdb again.
void azzera_traduzioni();

} // namespace vm::lingua
