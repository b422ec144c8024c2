#pragma once
// The printed standings of a championship season: one portrait page with the page header, a
// title, a ruled table of 18 columns (team, points, then played/won/drawn/lost and goals
// overall, at home and away) and a ruled legend of the abbreviations. The headings' letters,
// "Pt" and "Gol" print in Italian in either language; the legend, which explains them, prints in
// the interface language.
#include "core/archives/championship/classifica.h"
#include "printing/printer.h"

#include <QList>

namespace vm::print {

// `righe`: the standings as the engine computed them, one row per team in the order printed.
// A counter shown as 0 (also one at -1) prints as an empty cell; a team name wider than its
// 20-column cell is cut at the cell's edge. The printout is ended (endDoc); the result is
// endDoc's.
bool stampa_classifica(Printer& printer, const QString& titolo, const QList<vm::campionato::RigaClassifica>& righe);

} // namespace vm::print
