#pragma once
// The companion's odds list: the visible matches with the odds of the visible bookmakers, three
// bookmakers to a band of landscape pages, 40 matches a page, the whole list printed once for
// every band. Every page begins with intestazione_pagina, then the title "Velmora Zentar - Quote
// Bookmakers", the date and "Pagina n." at the foot, and two heading rows. Columns stand at the
// printed widths W(n) of runs of n blanks in 8-point type: the table runs from L = half the
// printable width - W(76) to L + W(151).
#include "printing/printer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace vm::print {

struct ListaQuote {
    QStringList bookmaker;                      // names of the visible bookmakers, in order
    QList<std::array<QString, 3>> partite;      // series, home, away of each visible row
    QList<QStringList> quote;                   // per visible row: the visible odds columns' texts, 4 per bookmaker
    QDate data;                                 // printed at the foot of every page
};

// Bands G = ceil(n / 3), pages per band P = ceil(rows / 40); G x P pages in all, none when there
// is no row or no bookmaker.
int bande_lista_quote(const ListaQuote& lista);
int pagine_per_banda(const ListaQuote& lista);

// Prints the whole list; the printer's failure, if any, is in printer.error() (the caller ends the
// document and reports it).
void stampa_lista_quote(Printer& printer, const ListaQuote& lista);

} // namespace vm::print
