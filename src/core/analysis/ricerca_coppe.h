#pragma once
// The cup statistics search: the chosen cup matches (PartitaScelta, elenco_coppe.h) get their
// event percentages from the counters of their two teams over the matches of their cup archive
// played strictly before their date (and, when asked, over the previous season's archive of the
// same competition), with the cup formulas below.
#include "core/analysis/contatori.h"
#include "core/analysis/elenco_coppe.h"
#include "core/analysis/ricerca.h"

#include <QList>
#include <filesystem>

namespace vm::analisi {

// The cup formulas: the percentages of event codes 3..65 from the record of the home team (side
// 1) and of the away team (side 2); a missing record counts as no matches. Each team's shares are
// taken from its own record (final, half-time and handicap results from the side it plays;
// scoring, goal sums, parity, exact scores and half-time/full-time from its same-side matches),
// and each code is m(a, b) = (a + b) × 100 / 200 of the matching shares, except:
//   12..14  sums of 3..5;  25 = 21 + 23;  29 = 21 + 22;  30 = 100 − 29;
//   19 = (15 + 16) / 2;  20 = 100 − 19;  40..65 = (a + b) / 2;
//   31..39  empty where both teams' shares are 0;
//   6..8 and 31..39 only when `primo_tempo_disponibile`;
//   when 3, 4 and 5 are all 0 nothing else is computed (every other code stays empty).
// A share whose divisor is 0 is 0. Counts are 32-bit, so no share is lost to an overflow.
PercentualiPartita percentuali_coppa(const RecordSquadra* casa, const RecordSquadra* fuori,
                                     bool primo_tempo_disponibile);

// The search over the chosen cup matches, in their order: one analysed match per record whose
// archive holds it (by date and teams, teams without case), named as the archive has them, with
// its result from the archive (a goal text that is not a number gives none), serie = the short
// name of the competition, archivio = the file, giornata = 0. `stagione` precedente adds the
// walk over the previous season's archive (trova_st_prec) when there is one. A record whose
// archive cannot be read, or whose match the archive does not hold, gives no match and one
// failure naming it; the others go on. Reads only.
EsitoRicerca cerca_coppe(const std::filesystem::path& cartella_archivi, Stagione stagione,
                         const QList<PartitaScelta>& partite);

// The chosen cup matches of a statistics search: those its own chooser confirmed (`scelte`,
// list2.dat naming the cup archives) searched with cerca_coppe and their rows appended to
// `esito`, in their order. No match, an unreadable list2.dat, a match left out and every match
// without a row are reported as failures of `esito`.
void cerca_coppe_scelte(const std::filesystem::path& cartella_archivi, Stagione stagione,
                        const QList<PartitaScelta>& scelte, EsitoRicerca& esito);

inline constexpr const char* testo_coppa_non_letta = lingua::da_tradurre("Archivio della coppa non leggibile");
inline constexpr const char* testo_partita_coppa_mancante = lingua::da_tradurre("Partita non trovata nell'archivio della coppa");

} // namespace vm::analisi
