#pragma once
// The football events a betting system can bet on, each with its code `codice_evento` (3 to 65),
// and the texts that name them.
#include <QString>

namespace vm::scommessa {

constexpr int primo_evento = 3;
constexpr int ultimo_evento = 65;
constexpr int numero_eventi = ultimo_evento - primo_evento + 1;  // 63

constexpr bool evento_valido(int codice) { return codice >= primo_evento && codice <= ultimo_evento; }

// Type of bet of the code ("R.F.(90°)", "Segna", "Par/Fin"...); empty outside 3..65.
QString evento_tipologia(int codice);
// Outcome within its type ("1", "X", "GG", "2/3G", "1-0", "Altri"...); empty outside 3..65.
QString evento_valore(int codice);
// Caption of the header button over the event's column: the value text except "P1", "PX",
// "P2", "H1", "HX", "H2", "Disp.", "Under" and "A" (code 65); empty outside 3..65.
QString evento_pulsante(int codice);
// Key of the event's outcome rule: the button caption, except "segnaA", "segnaB", "nonsegnaA",
// "nonsegnaB" for codes 15 to 18 whose captions repeat; empty outside 3..65.
QString evento_chiave(int codice);
// The code whose rule key is `chiave` (whole, case-sensitive text); 0 when no rule has that key.
int evento_da_chiave(const QString& chiave);

// Grid column of the event in the probability grid, and index of its header button.
constexpr int evento_colonna(int codice) { return codice - 1; }
constexpr int evento_pulsante_indice(int codice) { return codice - 3; }

} // namespace vm::scommessa
