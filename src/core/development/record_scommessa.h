#pragma once
// The bet record of a development and its field operations. A record is a text that starts with
// "#" and holds its values separated by "#" (field 0 is always empty): "#flag#odds product#stake",
// later fields appended by other steps. Each bet is kept in two slots of 28 characters: the
// record, and the group size with the bet's match rows.
#include <QString>
#include <optional>
#include <vector>

namespace vm::sviluppo {

inline constexpr int larghezza_slot = 28;

// The text as a slot keeps it: its first 28 characters, a shorter text padded with spaces.
QString slot(const QString& testo);

// A number of a record (written by testo_numero of the money rules) read back with the same rules: a decimal comma, points as thousands
// separators, spaces around the digits allowed; nullopt when the text is not a number.
std::optional<float> leggi_numero(const QString& testo);

// Field n of a record read as a number; nullopt when the field is missing or not a number.
std::optional<float> es_dati_single(const QString& record, int campo);
// Field n unchanged, trailing spaces included; empty when the record has no field n.
QString es_dati_str(const QString& record, int campo);
// The record with field 3 (the stake) replaced; nullopt when the record has no field 3.
std::optional<QString> aggiorna_importo(const QString& record, const QString& importo);
// The record with field 1 (the won flag, "T" or "F") replaced; nullopt when it has no field 1.
std::optional<QString> aggiorna_vincente(const QString& record, const QString& flag);
// The record with field n replaced by the value ("###,##0.00" for field 2, the plain number
// text otherwise), trimmed, with "#" and the two-digit bookmaker number appended.
std::optional<QString> aggiorna_dati_sc(const QString& record, float valore, int campo,
                                        int bookmaker);

// Slot 0 of a freshly developed bet.
QString record_scommessa(bool vincente, float quota, float importo);
// Slot 1 of a bet: the group size in two digits, then each match row in two characters ("5 ",
// "12"), padded to 28.
QString record_partite(const std::vector<int>& righe);
// The match rows read back from slot 1 (characters 2m+1 and 2m+2 for the m-th match).
std::vector<int> leggi_partite(const QString& slot1);

} // namespace vm::sviluppo
