#pragma once
// The printed standings of a championship season: one portrait page with the page header, a
// title, a ruled table of 18 columns (team, points, then played/won/drawn/lost and goals
// overall, at home and away) and a ruled legend of the abbreviations.
#include "printing/printer.h"

#include <QList>
#include <QStringList>

namespace vm::print {

// `righe`: one row per team in standings order, each the 18 texts of the standings grid (the
// team's name, then the counters cl1..cl17 as shown). A text "0" prints as an empty cell. The
// printout is ended (endDoc); the result is endDoc's.
bool stampa_classifica(Printer& printer, const QString& titolo, const QList<QStringList>& righe);

} // namespace vm::print
