#pragma once
// The printed summary of a development system (riepilogo_sc), one page: the title "SISTEMA
// SCOMMESSE" with the system's name, the match table with each match's date (Table A), the
// groupings "RAGGRUPPAMENTI" with the reduction box (Table B), the data summary "RIEPILOGO DATI"
// in three boxes (Table C); with Links of the AND/LINK filter, their panels on a page of their own.
//
// Every value is printed as the window shows it: the caller hands over the texts; the printout
// formats no number and decides nothing from a text (the reduced layout and the ticked groups
// come as flags). The page is laid out in character cells below the page header; the divider
// between the groupings and the data summary runs to row 42.425 or, when a column reaches lower
// (20 matches and 12 group sizes), to the lower of the two.
#include "core/filters/tabelle_and_link.h"
#include "printing/printer.h"
#include "printing/stampa_tabulato.h"

#include <QString>
#include <array>
#include <vector>

namespace vm::print {

struct PartitaRiepilogo {
    QString data, palinsesto, codice, serie, partita, tipologia, evento, quota;
    int codice_evento = 0;  // grand prix: the event code 4..7 its panels' cells name
};

struct GruppoRiepilogo {
    bool stampa = false;  // ticked (or, reduced, holding reduced bets)
    QString tipo, integrali, filtrate, ridotte;
};

// The grand-prix variant (the grand-prix development window's summary): the events table
// "CODICE", "GRAN PREMIO" (serie), "PILOTI" (partita), "EVENTO", "QUOTA" on edges 0, 7, 28, 65,
// 83, 90; the groupings 30 wide ("TIPO", "INTEGRALI", "FILTRATE"); the divider at X + 35 down to
// row 40.425; the panels' names column "Piloti" and one cell per driver, the event of his code
// ("Non Classif." for 5).
struct DatiRiepilogoSviluppo {
    VarianteTabulato variante = VarianteTabulato::calcio;
    QString nome_sistema;  // empty: the title alone
    std::vector<PartitaRiepilogo> partite;
    std::array<GruppoRiepilogo, 12> gruppi{};  // sizes 2..13
    bool ridotto = false;  // a reduction is applied: the fourth column and the reduction box
    QString totale_integrali, totale_filtrate, totale_ridotte;  // the total row
    QString riduzione;                                          // the reduction chosen
    bool importo_variabile = false;  // stakes vary per bet (a stabilisation)
    QString importo, tassa, bonus;
    QString etichetta_scommesse;     // the window's "Scommesse Generate   N." as shown
    QString scommesse, totale_da_pagare;
    QString vincita_minima, resa_minima, vincita_massima, resa_massima, vincita_totale, resa_totale;
    int numero_link = 0;  // Links of the AND/LINK filter
    // The filter's panels, printed on a page of their own when there are Links; each row's cell
    // names the event the system bets on that match (tipologia and evento of `partite`).
    const vm::filtri::TabelleAndLink* tabelle = nullptr;
};

// Prints the summary as one document and ends it; the printer's failure stays in printer.error().
void riepilogo_sc(Printer& printer, const DatiRiepilogoSviluppo& dati);

// A driver's cell in the grand-prix development's printed panels: the event of code 4..7 as
// the window names it, "Non Classif." for 5; empty for any other code.
CellaAndLink cella_sviluppo_gp(int codice_evento);

} // namespace vm::print
