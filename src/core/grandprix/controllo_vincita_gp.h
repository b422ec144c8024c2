#pragma once
// The win check of a grand-prix system: every driver's starting and arrival positions read back
// from his archive (once per archive and grand prix, the grand prix told by its date), the four
// events judged on them and every bet judged and paid by the football check's one judge
// (vm::scommessa::giudica_scommesse: wins with the bonus, the same total).
//
// A position not entered ("200", none, or no row of the driver at that grand prix) is not a
// loss: a driver in play whose bet events need it is listed, and then no bet is judged.
#include "core/betting/controllo_vincita.h"
#include "core/betting/integrali.h"
#include "core/grandprix/tabella_gp.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vm::gp {

// When a position counts as entered for an event. The betting window takes every position but
// "200" (none); the development's check holds each event to its own limits: 4 and 5 need an
// arrival of 100 or below, 6 an arrival below 200, 7 a starting position below 200.
enum class LimitiGp { scommessa, sviluppo };

// The one judge of an event 4..7 on a driver's positions (none: not entered; 200 is none too):
// non_valutato when the position the event reads is not entered within `limiti`, or for a code
// outside 4..7; else vero / falso as evento_avverato says.
vm::scommessa::Esito esito_evento_gp(int codice, std::optional<int> partenza, std::optional<int> arrivo,
                                     LimitiGp limiti = LimitiGp::scommessa);

// Outcomes of the events 4..7 for these positions (none: not known): 4..6 need the arrival, 7
// the starting position; an event whose position is unknown is not judged.
vm::scommessa::EsitiInGioco esiti_pilota(std::optional<int> partenza, std::optional<int> arrivo);

struct ControlloGp {
    vm::scommessa::EsitoControllo esito;
    // The records (indices into the table) of the drivers listed without result, in bet order.
    std::vector<int> senza_risultato;
    // False when some archive could not be read (its drivers have no positions).
    bool archivi_letti = true;
};

// Reads the positions into `tabella` (fields "18"/"19" of every record; cleared for a driver
// without row), then judges the bets of `integrali` (whose drivers carry their record index):
// bet k at importi[k - 1] while a stabilisation is in force, else at `unitaria`.
ControlloGp controlla_vincite_gp(const std::filesystem::path& cartella, std::vector<RecordGp>& tabella,
                                 const vm::scommessa::Integrali& integrali, std::span<const float> importi,
                                 double unitaria, double bonus_percento);

} // namespace vm::gp
