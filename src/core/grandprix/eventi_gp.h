#pragma once
// The four events a grand-prix system bets on, driver by driver (codice_evento_gp):
//   4 "Classificato"      the arrival position is present and below 100 (75 included)
//   5 "Non Classificato"  the arrival position is 100
//   6 "Vincente GP"       the arrival position is 1
//   7 "Pole Position"     the starting position is 1
// The code is the key of every related place: the driver's figure of the event is work-table
// field c, its odds field c + 8, its grid column c + 1, its heading button c. A missing position
// (none entered, "200") makes no event come true.
#include <QString>

#include <optional>

namespace vm::gp {

inline constexpr int primo_evento_gp = 4;
inline constexpr int ultimo_evento_gp = 7;
inline constexpr int eventi_gp = 4;

constexpr bool evento_gp_valido(int codice) { return codice >= primo_evento_gp && codice <= ultimo_evento_gp; }
constexpr int evento_colonna_gp(int codice) { return codice + 1; }
constexpr int evento_campo_quota_gp(int codice) { return codice + 8; }

// The event's text, an Italian key (type and value are the same text); empty outside 4..7.
QString evento_testo_gp(int codice);
// The short text of narrow printed columns, never translated ("Class.", "Non Class.",
// "Vincente GP", "Pole Posit."); empty outside 4..7.
QString evento_abbr_gp(int codice);
// The code of an event text (the Italian key); 0 for any other text.
int evento_da_testo_gp(const QString& testo);

// A position as a number: none when it was not entered (null, empty, "200" or no number).
std::optional<int> posizione_nota(const QString& testo);
// Whether the event comes true for a driver with these positions (none: not entered).
bool evento_avverato(int codice, std::optional<int> partenza, std::optional<int> arrivo);

} // namespace vm::gp
