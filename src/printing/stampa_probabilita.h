#pragma once
// The printed probability table, one section a print job on landscape pages: section 1 the 28
// main events (codes 3..30), section 2 half time / full time (31..39), section 3 the exact scores
// (40..65). Every page: the page header, the section title and the subtitle, two heading rows
// (SERIE, GR, PARTITE with SQUADRE A and B, then the section's groups and columns), then up to 48
// match rows. Columns stand at the printed widths W(k) of runs of k letters "O" in 6-point type;
// the table (match columns W(45), each event column 5.475 x W(1)) is centred on the page.
#include "printing/printer.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vm::print {

// One match as its row prints it.
struct RigaProbabilitaStampa {
    QString serie;                                   // short label, printed as it stands
    int giornata = 0;                                // 0 prints nothing
    std::optional<QString> casa, fuori;              // at most 14 characters printed
    std::array<std::optional<float>, 63> percentuali{};  // by event code - 3, as stored
};

inline constexpr int righe_pagina_probabilita = 48;

// The heading of section 1's handicap group from the two texts of hnd.dat: side exactly "1"
// "Hnd C. (value)", any other side "Hnd F.C. (value)".
QString intestazione_handicap(const QString& lato, const QString& valore);
// A stored percentage in the general number form with the decimal comma ("12,5", "100", "0").
QString testo_valore_stampa(std::optional<float> valore);
// The width of a section's table in character columns, measured at 6 points in the printer's
// font (section 1: W(45) + 5.475 x W(28)).
float larghezza_sezione(Printer& printer, int sezione);

// Prints section `sezione` (1..3) of these matches, from the first page to the last; the caller
// ends the document and reports a failure (printer.error()).
void stampa_sezione_probabilita(Printer& printer, int sezione, const QList<RigaProbabilitaStampa>& righe,
                                const QString& intestazione_handicap);

// The grand-prix probability table "Tabulato Probabilità Eventi" on portrait pages: a 92-column
// table centred on the page, columns Campionato, N.GP, Gran Premio, Pilota, Scuderia and the four
// event percentages ("Class.", "Non Cl.", "Vinc. GP", "Pole Pos.", printed as they stand), one
// row a line. Every page: the page header, "Pagina n. k" 2 lines above the foot, the title, the
// subtitle and the heading row; a row goes on the page while its bottom stays 3 lines above the
// foot, else it begins the next page (no row lost or printed twice). A cell prints its text as the
// grid shows it, "0" as nothing. `righe`: the rows in the grid's order, 9 cells each.
// False, with the rows that fitted printed, when a page cannot hold even one row under its
// top (a page too short); the caller ends the document and reports a failure (printer.error()).
using RigaProbabilitaGp = std::array<QString, 9>;
inline constexpr float larghezza_probabilita_gp = 92;
bool stampa_probabilita_gp(Printer& printer, const QList<RigaProbabilitaGp>& righe);

} // namespace vm::print
