#pragma once
// The companion's calculation view on one page: the report text, then the calculation grid as a
// ruled table (its summary row left out), a row whose recovery mark is exactly "n" marked "*" after
// its signs. No page header, no page number, no page break. Positions are given in twips (120 to a
// column, 240 to a row of the printer's cells): the report at (L + 60, T + 300), the table from
// T + 650; column j's text at L + 60 + the sum over the columns before it of (width + 120), cut to
// its width; each row 60 twips, one line of 8-point text, 60 twips.
#include "printing/printer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::print {

struct GrigliaCalcolo {
    QString carattere;                 // the grid's font name
    QList<QStringList> testi;          // every row of the grid, the summary row last
    QList<int> larghezze;              // column widths in twips
    QString rapporto;                  // the report text (its CR LF line ends kept)
    QStringList recupero;              // the recovery column, one text per grid row
};

// The longest beginning of `testo` whose width in the printer's current font is not above
// `larghezza` twips.
QString adatta_testo(const Printer& printer, const QString& testo, float larghezza);

// Prints the report and the table at left L and top T (twips). A failure is left in
// printer.error(); the caller decides on the document.
void stampa_griglia(Printer& printer, const GrigliaCalcolo& griglia, float sinistra, float alto);

} // namespace vm::print
