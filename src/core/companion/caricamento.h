#pragma once
// Matches loaded from the archives into the odds grid: for every ticked championship the matches
// of its chosen match day (table calendario of the season archive that list.dat names for its
// code and season), then the chosen cup matches, each row labelled with its series.
#include "core/analysis/elenco_coppe.h"
#include "core/analysis/scelta.h"
#include "core/archives/championship/elenco.h"
#include "core/companion/gruppo_quote.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vm::compagno {

// One ticked championship, as trova_nome_campionato fills it.
struct CampionatoScelto {
    int numero = 0;        // 0..44, the chooser's row
    QString etichetta;     // grid label of the series
    QString file;          // archive of list.dat for its code and season; empty when none or not "ca####.mdb"
    int squadre = 0;       // its number of teams
    int giornata = 0;      // the chosen match day; 0 none ("Terminato")
};

// The list.dat line of championship `numero` for `stagione` (exact comparisons). A line whose
// file name is not a season archive's name ("ca" + four digits + ".mdb") leaves `file` empty.
CampionatoScelto trova_nome_campionato(const QList<vm::campionato::RigaElenco>& list_dat, int numero,
                                       const QString& stagione, int giornata);

// The rows of the championship's match day: the first squadre / 2 matches (at most 15), series =
// its label, a match whose away team is empty or blank left out. No archive, no such match day:
// no row. Throws vm::db::Error when the archive cannot be opened or read.
QList<RigaQuote> partite_giornata(const std::filesystem::path& cartella_archivi, const CampionatoScelto& c);

// One row per chosen cup match, in their order: abbrevia_serie of the competition and the teams.
QList<RigaQuote> partite_coppe(const QList<vm::analisi::PartitaScelta>& partite);

struct PartiteCaricate {
    QList<RigaQuote> righe;   // in chooser order: championships by number, then the cups
    QStringList saltati;      // labels of ticked championships whose archive could not be read
};

// The whole loading of the chooser's confirmation: the ticked championships by number (their
// season the chooser's latest, list.dat read once), then the cup matches when `coppe`. A
// championship whose archive cannot be read is skipped and named in `saltati`.
PartiteCaricate carica_partite(const std::filesystem::path& cartella_archivi, const vm::analisi::SceltaAnalisi& scelta,
                               const QList<vm::analisi::PartitaScelta>& coppe);

} // namespace vm::compagno
