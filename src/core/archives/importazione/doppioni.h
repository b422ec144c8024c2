#pragma once
// One club spelled two ways inside one file of a new season ("AFC" in a few matches, "AFC
// Wimbledon" in the others): the season then has more names than its match days hold. Two names
// that never play in one match day, and whose matches together are one club's season, are one
// club in all likelihood: the user tells which name stands for which club.
#include "core/archives/championship/importa.h"

#include <QList>
#include <QString>

namespace vm::archivi {

// Two names of a season, as its matches name them: `uno` plays in fewer match days.
struct NomiDoppi {
    QString uno, altro;
};

// The fewest match days two names must play in together to be taken for one club's season (two
// are also the two clubs of a league of an odd number that each rest once).
inline constexpr int minimo_giornate_doppi = 3;

// The pairs of names of `stagione` that are likely one club. Only when the season has more names
// than twice the matches of its fullest match day, and at most three times the matches a match
// day can hold; then two names are a pair when they never
// play in one match day, never meet one opponent on the same side, and together play in at least
// minimo_giornate_doppi match days and in three quarters of those most names of the season play
// in; of the partners of a name, only those that play the most match days with it. Sorted by
// `uno`.
QList<NomiDoppi> nomi_doppi(const campionato::StagioneImportata& stagione);

} // namespace vm::archivi
