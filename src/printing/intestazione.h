#pragma once
// The header block that begins every printed page: it chooses the page set-up, draws the framed
// program title and leaves the printer ready for the page's body.
#include "printing/printer.h"

namespace vm::print {

// The main program's title carries the year; the companion's is the title alone.
enum class TitoloIntestazione { ConAnno, SenzaAnno };

// verticale: true -> portrait page, pen 5; false -> landscape page, pen 2. Draws, on the current
// page, a 90-column frame centred on the printable width (an outer box holding a left box with the
// translated program title centred on its column 16.5, and an empty right box). Returns with a
// transparent fill, "Courier New" 14 points bold (not italic, not underlined), x = 0 and
// y = 8*h10 + 2*h12 + 2*h14 - 4 (hN: height of a line at N points, about 8.5 rows). It neither
// begins nor ends a page.
void intestazione_pagina(Printer& printer, bool verticale,
                         TitoloIntestazione titolo = TitoloIntestazione::ConAnno);

} // namespace vm::print
