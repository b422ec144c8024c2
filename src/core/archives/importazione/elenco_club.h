#pragma once
// The public club lists as the files write them: each club with its names.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vm::archivi {

// One club of a public list: its name, then its other names; the place its line gives ("Ferrol",
// "West Bromwich"; empty when none), and whether it is a club's second team.
struct ClubElenco {
    QStringList nomi;
    QString luogo;
    bool seconda = false;
};

// The clubs of a list of clubs in the layout of the public club lists: a club's line starts in the
// first column (its name, then fields after commas: a founding year, "@ stadium", the place, with
// "› region" after it), the indented lines below it starting with '|' give its other names
// separated by '|' (a tag "[de]" dropped), "ii)" names a second team as a club of its own, '#'
// starts a comment, '=' lines head a country or region, other indented lines (addresses) are
// passed over.
QList<ClubElenco> leggi_elenco_club(const QByteArray& testo);

} // namespace vm::archivi
