#pragma once
// Position codes of pos_p (starting grid) and pos_a (arrival), stored as texts of digits:
//   "1", "2", ...  the place;            "75"  classified without a place (arrival "C");
//   "100"          not classified ("N"); "200" no position entered (shown empty).
// Every window and reader of grand-prix archives converts through these functions.
#include <QString>
#include <QVariant>

namespace vm::gp {

inline constexpr const char* pos_classificato = "75";
inline constexpr const char* pos_non_classificato = "100";
inline constexpr const char* pos_vuota = "200";

enum class Colonna { partenza, arrivo };

// The stored text for an edit box's text: blank (once trimmed) "200"; in the arrival box "N"
// "100" and "C" "75"; anything else trimmed, as typed.
QString codice_da_casella(const QString& testo, Colonna colonna);
// What a box and a grid cell show for a stored value: Null or "200" empty; in the arrival
// column "100" "N" and "75" "C"; anything else as stored (the starting grid shows its digits).
QString codice_mostrato(const QVariant& valore, Colonna colonna);
// The numeric value of a stored position as readers order and compare it: the leading number of
// the text (blanks before it skipped), 0 when it begins with none.
int valore_posizione(const QString& testo);
// The race number of the "N. GP" box: its leading number ("12a" 12, "a12" 0).
int numero_gp(const QString& testo);

} // namespace vm::gp
