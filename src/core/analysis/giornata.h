#pragma once
// The match day on which the analysis of a championship season stands.
#include <QString>
#include <filesystem>

namespace vm::analisi {

// The largest match day and team count the analysis takes; a larger value read from a list file
// or an archive is cut to it before it sizes a list or a walk.
inline constexpr int massima_giornata = 100;

struct UltimaGiornata {
    enum Stato {
        in_corso,    // a match day without results was found: the row is enabled and ticked
        terminata,   // every match day is played (or none is stored): enabled, unticked
        illeggibile  // the archive could not be read: the row's tick stays as it was
    };
    int giornata = 1;
    Stato stato = illeggibile;
};

// ind_ult_giorn: walks calendario of the season archive in stored order and stops at the first
// row in which at least three of the first four matches have no result (both goal texts empty
// once trimmed; a pair holding a Null does not count; without a fourth match, that is with
// calendario of 23 columns or fewer, the fourth counts as without result), or at the first row
// whose goal values at positions 4, 5, 10, 11, 16, 17 and 22 are all Null: its match day (c1).
// When no row stops the walk the result is 2 × squadre − 2, the last match day of a season
// played home and away. A missing or unreadable archive, calendario with fewer than 23 columns
// or a match day that is not a number give 1, illeggibile. Opens the archive read-only; the walk
// of an archive is kept for the run and given again while the file and its header's change
// counter are unchanged (a walk that could not read its archive is not kept).
UltimaGiornata ind_ult_giorn(const std::filesystem::path& archivio, int squadre);

} // namespace vm::analisi
