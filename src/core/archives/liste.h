#pragma once
// The archive list files of the archives folder (vm::programma::stato().percorso_archivi), rebuilt from
// the archives themselves so that windows can list and choose archives without opening them:
//   list.dat      one line per championship archive (ca*.mdb): file, serie, stagione, squadre,
//                 order number of the series; sorted by season descending, then order number.
//   list_day.dat  the same four values and the number of match days stored (rows of
//                 calendario); in folder order, never sorted.
//   list2.dat     one line per cup archive (cl*.mdb): file, serie, stagione, squadre; sorted
//                 by season descending, then competition name.
//   list3.dat     one line per grand-prix archive (f1*.mdb): file, serie, stagione, squadre;
//                 sorted by serie descending, then file name.
// Archives are only read, never written, locked, moved or deleted: a database that another
// window holds open is safe. An archive that cannot be read is left out of the lists.
#include <QString>
#include <QStringList>

namespace vm::archivi {

struct EsitoListe {
    QStringList errori;   // list files that could not be read or written (they keep their contents)
    QStringList saltati;  // archive files left out because they could not be read
    bool ok() const { return errori.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// Rebuilds the four list files from the archives and writes the default handicap setting
// hnd.dat (1 and "-1") when it is missing. The fifth value of list.dat is written as a text
// ("1".."45", or "" for a code outside the table) until ordina_liste rewrites it.
EsitoListe crea_liste();
// Sorts list.dat, list2.dat and list3.dat in place (list.dat's fifth value becomes a bare
// number, 0 for an unknown code). Lines equal on both keys keep their order.
EsitoListe ordina_liste();

// 0-based position 0..44 of a championship code in the chooser's numbering; 0 for any other text.
short OttieniIDCamp(const QString& codice);
// Order number "1".."45" of a code in list.dat's sort; the empty text for any other text.
QString ordine_serie(const QString& codice);

} // namespace vm::archivi
