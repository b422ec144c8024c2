#pragma once
// The printed AND/LINK panels that close a printed system summary. One printer for every window
// that filters bets: the football betting window, the development window and the grand-prix
// windows each call it with the panels and their own rows.
//
// What a window hands over:
//  - the panels, as values (vm::filtri::TabelleAndLink): read only, never changed;
//  - its rows (RigheAndLink): N, the match rows 1..N of the system (at most 20); the order in
//    which every column lists them (the same in the names column and in every panel, so that
//    rows line up); the name a row shows in the "Partite" column; and the two texts of a row's
//    cell in a panel that holds the row, from the panel's code on that row (the betting windows
//    name the code's event, the development window the event its system bets on that match).
//    A row is in a panel when its code is neither 0 nor 500 (as the filter judges it); a row
//    outside the panel, or a cell whose type text is empty, prints " . . . " and its value
//    "...".
//
// What is printed, from the position the caller gives (a page with its header under way):
// the title "Quadri And/Link"; for every Link its heading, then bands of the names column and
// at most four panel columns each (W(30) and W(15) wide, W(5) between columns), one line per
// panel with its admitted counts ("Ammessi:") and runs ("Consecutivi:"), and the range of
// holding panels; at the end the admitted numbers of holding Links ("Totale Link Ammessi:").
// A count c (0..20) is listed only where its code is c. Numbers in the lists are bare digits
// separated by ",".
//
// Pages: every block (a Link's heading with its first band, a further band, a count line, a
// range line, the closing block) is tested with its whole height before it is printed; one that
// would run past the printable height starts a new page with the page header
// (intestazione_pagina, portrait). Nothing is drawn outside the printable area: a count line too
// wide for its page puts its runs on a line of their own. The print job is left open.
//
// Failures: a failing printer skips every output (printer.h); this procedure throws nothing.
#include "core/filters/tabelle_and_link.h"
#include "printing/righe_scommessa.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vm::print {

// The two texts of a row's cell in a panel column.
struct CellaAndLink {
    QString tipologia;  // left part, W(10)
    QString evento;     // right part, W(5)
};

struct RigheAndLink {
    int partite = 0;                             // N, rows 1..N (clamped to 0..20)
    std::vector<int> ordine;                     // rows in print order; empty: 1..N
    std::function<QString(int riga)> nome;       // "Partite" column
    std::function<CellaAndLink(int riga, int codice)> cella;  // only rows the panel holds
    // The names column's heading (Italian key, translated when printed).
    const char* intestazione_nomi = "Partite";
    // One text per cell (the type text) across the panel's W(15), " . . . . . . " outside the
    // panel: the grand-prix development window's panels.
    bool cella_unica = false;
};

// The betting windows' order: ascending schedule code, the rows without code first, rows of
// equal code as ordina_SCOMMESSA leaves them (read from the last element to the first).
// codici[r - 1] is the code of row r (-1 or 0 for none, as the caller stores it).
std::vector<int> ordine_per_codice(const std::vector<std::int16_t>& codici);

// Prints the section with its title's top at y (see above). `m`: the row measures of this
// printout (misure_riga), taken once by the caller. Returns with the font at 10 points and the
// position two lines below the last rule.
void stampa_andlink_sc(Printer& printer, const MisureRiga& m, const vm::filtri::TabelleAndLink& t,
                       const RigheAndLink& righe, float y);

// The number lists of the section: the counts c of 0..`ultimo` whose code is c, as "0,2,3".
QString elenco_ammessi(std::span<const std::int16_t> codici, int ultimo);

} // namespace vm::print
