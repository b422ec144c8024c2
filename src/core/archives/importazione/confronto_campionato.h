#pragma once
// A championship's file against its archive: the file's names settled, its matches placed in the
// season's match days (derived from the dates when the file gives none), counted and compared.
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/confronto.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <optional>

namespace vm::archivi::confronto {

struct EsitoCampionato {
    int squadre = 0;
    int posti = 0;                                      // matches of a match day
    std::map<int, campionato::GiornataTesti> da_salvare;  // match day -> its boxes, changed
    int ultima = 0;                                     // the last match day the season needs
    // Why the file cannot go in as its names stand (a team twice in a match day, a match day
    // without room, one team too many) when it has names the archives do not know: mapping
    // them to known ones may mend it, so the plan keeps its names for the user to map.
    std::optional<ErroreArchivio> blocco;
};

// The stored match days of the archive `nome` of `archivi` (none for an empty name).
Calendario calendario_di(const std::filesystem::path& archivi, const QString& nome);
// The same through the session that writes, inside its transaction.
Calendario calendario_di(campionato::Sessione& s);

// The file of `p` against the archive's content `c` (`drawtc`: the known names of every season);
// `p` takes the counts, the differences, the new names and the notes.
EsitoCampionato confronta_campionato(PianoFile& p, const Contenuto& c, const QStringList& drawtc,
                                     const SceltePiano& scelte, const QHash<QString, QString>& ricordati);

// The content as the file's comparison `e` leaves it, for the files after it.
void applica_campionato(Contenuto& c, const EsitoCampionato& e);

} // namespace vm::archivi::confronto
