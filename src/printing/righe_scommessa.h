#pragma once
// The framed rows of the betting window's printouts: a bet's heading row and match rows, the total
// cells under a bet, the match blocks of the summary and the cells of the AND/LINK panels.
//
// Positions are in the printer's character cells (see printer.h). A row is 1.25 h high, h being the
// height of "A" at 8 points; its texts stand with their top 0.125 h below the row's top. Column edge k
// means x0 + w(k), w(k) the printed width of k blanks at 8 points. No procedure starts a page, tests
// the end of a page or prints a header: the printouts do. Every row procedure sets the font size to
// 8, leaves it there, and returns where the next row starts (y + 1.25 h), so stacked rows touch.
// Texts are never cut and never cross a rule: a text wider than its column prints smaller or
// narrower (testo_in_colonna).
// A failing printer skips every output (printer.h); the procedures still return the same positions.
#include "printing/printer.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vm::print {

// One match line of a printed bet.
struct riga_stampa {
    QString palinsesto;      // schedule number, "..." when the match has none
    std::int32_t codice = 0; // schedule code as a number (32 bits), the sort key (-1 or 0 for none: caller's)
    QString partita;         // "A-B", or the match's number as text in the summary
    QString tipologia;       // event type text
    QString evento;          // event value text
    QString quota;           // odds, 6 characters right-aligned
};

// The print-line array: element 0 is never used, lines are 1..N.
using righe_stampa = QList<riga_stampa>;

// w(0..200) and h at 8 points in the printer's current font. They depend on the font only, so a
// printout takes them once (the font name and style stay those of its page header).
struct MisureRiga {
    std::array<float, 201> w{};
    float h = 0;
    float altezza() const { return 1.25f * h; }
};
MisureRiga misure_riga(Printer& printer);

// Prints `testo` so that it ends at `fine`, its top at y, then ends the line. `sinistra` and
// `destra` have no effect (kept for the callers' column arguments). "0" is printed as it stands.
void allinea_sx(Printer& printer, const QString& testo, float sinistra, float destra, float fine, float y);

// The columns of a bet's table: its vertical lines (column edges, the last one 57) and, per cell,
// its heading (translated or as it stands) and the edges its heading and text are centred on.
struct ColonnaScommessa {
    const char* intestazione;
    bool tradotta;
    int da, a;
};
struct TracciatoScommessa {
    std::vector<int> bordi;
    std::vector<ColonnaScommessa> colonne;
};
// The betting window's: "Pal.", "Cod.", "Partite", "Tipologia" (translated), "Sel.", "Quota";
// lines at 0, 6, 13, 35, 45, 50, 57.
const TracciatoScommessa& tracciato_calcio();
// The grand-prix window's: "Cod." (as it stands), "Pilota", "Evento", "Quota"; lines at 0, 5, 35,
// 50, 57, every text centred in its own column.
const TracciatoScommessa& tracciato_gp();
// The grand-prix development window's: "Cod." (as it stands), "Piloti", "Evento", "Quota"; lines
// at 0, 5, 32, 50, 57, every text centred in its own column.
const TracciatoScommessa& tracciato_gp_sviluppo();

// The heading row of a bet's table: lines above and below it from edge 0 to 57, the vertical
// lines and headings of the layout.
void intestazione_scommessa(Printer& printer, const MisureRiga& m, float x0, float y, float& y_next,
                            const TracciatoScommessa& tracciato = tracciato_calcio());

// One line of a bet in any layout: its vertical lines, the cell texts in column order (missing
// ones print nothing), no horizontal lines.
void l_riga_celle(Printer& printer, const MisureRiga& m, float x0, float y, const TracciatoScommessa& tracciato,
                  const QStringList& celle, float& y_next);

// A match text for l_riga's match column, cut as the betting window cuts a name when it would
// run over "Cod." or "Tipologia" (see vm::analisi::partita_abbreviata); whole when it fits.
QString partita_in_colonna(Printer& printer, const MisureRiga& m, const QString& partita);

// One match of a bet: the vertical lines of the heading row, no horizontal lines (the caller draws
// the one under the last row).
void l_riga(Printer& printer, const MisureRiga& m, float x0, float y, const QString& palinsesto, const QString& codice,
            const QString& partita, const QString& tipologia, const QString& evento, const QString& quota,
            float& y_next);

// One total cell under the columns Tipologia..Quota: lines at 35 and 57, the text ending at edge 57
// less half a blank.
void l_riga_small(Printer& printer, const MisureRiga& m, float x0, float y, const QString& testo, float& y_next);

// One cell 30 columns wide: lines at 0 and 30, the text centred.
void l_partite(Printer& printer, const MisureRiga& m, float x0, float y, const QString& testo, float& y_next);

// Two cells 10 and 5 columns wide: lines at 0, 10, 15; the texts centred in each.
void l_riga_a(Printer& printer, const MisureRiga& m, float x0, float y, const QString& testo1, const QString& testo2,
              float& y_next);

// Sorts righe[l..r] descending by `codice` with the window's partition sort, moving whole records;
// the order of equal codes is the one this exact procedure gives. The callers read from r down to
// l, so the lines come out in ascending code. l >= r, or indexes outside the list, change nothing.
void ordina_SCOMMESSA(righe_stampa& righe, int l, int r);

} // namespace vm::print
