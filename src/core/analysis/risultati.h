#pragma once
// ottieniGOL: the home results of the home team and the away results of the away team of a
// clicked championship match, as the rows of the two lists of the results window.
#include "core/analysis/scelta.h"
#include "core/shell/casafuoricasa.h"

#include <QList>
#include <QString>
#include <filesystem>

namespace vm::analisi {

struct RisultatiSquadre {
    QList<shell::Riga> casa;   // MSFlexGrid1: matches the home team played at home
    QList<shell::Riga> fuori;  // MSFlexGrid2: matches the away team played away
    bool archivio_trovato = false;  // false: no archive of that label and season could be read
};

// Whether a team name of a match text stands for an archive name: either contains the other,
// or the other's shortened form (first 14 characters and "."), exactly as to case.
bool stesso_nome(const QString& nome, const QString& archivio);

// The archive is the championship's (label as ottienidata takes it) of the season chosen in
// `scelta` (stagione_a: its latest season, or the season starting one year before). Played
// matches (home final goals a number) are listed in the archive's order, match day by match day;
// those dated from the analysis date to `giorni` days after it, undated ones and all of them
// when the analysis date is no date are left out; with `partita_in_esame` only the meetings of
// the two teams, home against away.
RisultatiSquadre ottieniGOL(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                            const QString& serie, const QString& partita);

} // namespace vm::analisi
