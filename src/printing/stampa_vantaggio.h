#pragma once
// The companion's advantage table (or its variant) on landscape pages, 35 grid rows a page
// counting the two heading rows: page 1 holds grid rows 2..35, page p rows 35(p-1)+1..35p. Every
// page begins with intestazione_pagina, the title "Vantaggio Matematico" 1.5 rows above where the
// header stops, the date and "Pagina n." at the foot, and two heading rows. Columns stand at
// L + W(n), W(n) the printed width of n blanks in 8-point type, L = half the printable width -
// W(76); the 17 edges at W(0, 10, 25, 40, 55, 60, 67, 74, 89, 94, 101, 108, 123, 128, 135, 142, 152).
#include "printing/printer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace vm::print {

struct TabellaVantaggio {
    // Per data row (grid row 2 on): the 15 cells of the table and the advantage (or loss) cell.
    QList<std::array<QString, 16>> righe;
    bool variante = false;   // the variant's heads ("Perdita", "P.€uro", "3°S (%)")
    QDate data;              // printed at the foot of every page
};

inline constexpr int righe_pagina_vantaggio = 35;

// Pages of a table of `righe_dati` data rows: ceil((rows + 2 - 1) / 35), at least 1.
int pagine_vantaggio(int righe_dati);

// The page range as the print panel's boxes give it: a from-page below 1 is 1, a to-page beyond
// the page count is the page count, a to-page before the from-page is the from-page.
struct Intervallo {
    int da = 1;
    int a = 1;
};
Intervallo intervallo_pagine(int da, int a, int pagine);

// The left edge of the table and the 17 column edges (from it) on the printer's current page,
// in its current type.
struct BordiVantaggio {
    float L = 0;
    std::array<float, 17> B{};
};
BordiVantaggio bordi_vantaggio(const Printer& p);

// Prints pages `da`..`a` (taken through intervallo_pagine) as one document; the first page
// printed bears the number `da`. The printer's failure, if any, is in printer.error() (the caller
// ends the document and reports it).
void stampa_vantaggio(Printer& printer, const TabellaVantaggio& tabella, int da, int a);

} // namespace vm::print
