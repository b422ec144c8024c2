#pragma once
// The chosen cup matches of a statistics search: the records of templist.dat, in file order,
// each handed to analizza_partita_coppa, the one place where the cup search gives a match its
// analysed row. Until the cup search is built it gives none, and the search says once that the
// cup matches were not analysed.
#include "core/analysis/elenco_coppe.h"
#include "core/analysis/ricerca.h"

#include <optional>

namespace vm::analisi {

// The championship number that stands for the cup matches.
inline constexpr int numero_coppe = 45;

// The row of one chosen cup match: its teams and percentages from the counters of its cup
// archive (`partita.file`) before its date, with the previous season of the competition too
// when `stagione` is Stagione::precedente. Nothing when the match was not analysed. The caller
// fills the series label, archive and match day of the row.
std::optional<PartitaAnalizzata> analizza_partita_coppa(const std::filesystem::path& cartella_archivi,
                                                        const PartitaScelta& partita, Stagione stagione);

// Appends to `esito` the rows of the cup matches of templist.dat (list2.dat naming the cup
// archives), in file order: series label abbrevia_competizione(competition), archive the
// record's file, match day 0. A file that cannot be read, a record left out and matches left
// without a row are reported as failures of `esito`, the last ones once for all.
void cerca_coppe(const std::filesystem::path& cartella_archivi, Stagione stagione, EsitoRicerca& esito);

} // namespace vm::analisi
