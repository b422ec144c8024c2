#pragma once
// A name of a file that neither the season nor the club table settles, found by the results: the
// stored club whose played matches are the file's (same opponent, same date or a day apart, same
// final score). Only a clear answer counts: enough agreeing matches, no other stored club with
// any, no other name of the file on the same club; a club already named by the file is never a
// candidate, so two names of the file never become one club and one club never two.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vm::archivi {

// A played match as the results compare it: the teams as its side names them, its date and
// final score.
struct PartitaGiocata {
    QDate data;
    QString casa, fuori;
    int gol_casa = 0, gol_fuori = 0;
};

// Whether the match was played (a date, both teams, both final goals as numbers); then `out`
// holds it.
bool partita_giocata(const QDate& data, const QString& casa, const QString& fuori, const QString& gol_casa,
                     const QString& gol_fuori, PartitaGiocata& out);

// How many stored matches must agree, with none of another club, for a name to be found.
inline constexpr int partite_per_riscontro = 2;

struct Riscontro {
    QString club;     // the stored name
    int partite = 0;  // the matches that agree
};

// The names of `file` not in `risolti` (file name -> stored name of the names already settled),
// each found among `candidati` (stored names no name of the file takes) by the matches of
// `archivio`. An opponent is known by `risolti`, by what the search found, or else by its guess
// in `provvisori` (a guess is never a name found). A name found makes its matches' opponent
// known to the others: the search goes on until nothing more is found. Names compared without
// regard to case.
QHash<QString, Riscontro> riconosci_dai_risultati(const QList<PartitaGiocata>& archivio, const QList<PartitaGiocata>& file,
                                                  const QHash<QString, QString>& risolti,
                                                  const QHash<QString, QString>& provvisori, const QStringList& candidati);

} // namespace vm::archivi
