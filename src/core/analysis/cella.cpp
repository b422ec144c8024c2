/*
 * Turns grid values into what a cell displays: shortened names, percentage and goal texts, and
 * colours. cella_percentuale combines the parts, taking its text from testo_percentuale and its
 * background from sfondo_gruppo unless entered odds fix the colours. No state is kept between
 * calls.
 */
#include "core/analysis/cella.h"

#include "core/analysis/date_partite.h"
#include "core/text/formats.h"

namespace vm::analisi {

QString testo_squadra(const QString& nome) { return nome_abbreviato(nome); }

QString testo_percentuale(std::optional<double> percentuale) {
    // Only an exact 0 is blanked; a tiny non-zero percentage still goes to the formatter.
    if (!percentuale || *percentuale == 0) return {};
    return fmt::groupedDecimals(*percentuale, 1);
}

QString testo_gol(std::optional<int> gol) { return gol ? QString::number(*gol) : QString(); }

unsigned sfondo_gruppo(int colonna) {
    // The group colours as the original's &HBBGGRR constants.
    constexpr unsigned lilla = fmt::bgrToRgb(0xFDEAEA), pesca = fmt::bgrToRgb(0xC0E0FF),
                       verde = fmt::bgrToRgb(0xC0FFC0), giallo = fmt::bgrToRgb(0xC0FFFF);
    // The limits rise and the first that holds wins, so their order matters: column 9 fails 4 and
    // 7, then takes verde at 10.
    if (colonna <= 4) return lilla;    // 1 X 2
    if (colonna <= 7) return pesca;    // half time
    if (colonna <= 10) return verde;   // handicap
    if (colonna <= 13) return giallo;  // double chance
    if (colonna <= 17) return lilla;   // scores / does not score
    if (colonna <= 19) return pesca;   // GG / NG
    if (colonna <= 27) return verde;   // goal sums
    if (colonna <= 29) return giallo;  // under / over
    if (colonna <= 38) return lilla;   // half time / full time
    return pesca;                      // exact scores and the hidden columns
}

AspettoCella cella_percentuale(int colonna, std::optional<double> percentuale, bool con_quota,
                               const SogliePercentuale& soglie) {
    AspettoCella c;
    c.testo = testo_percentuale(percentuale);
    if (con_quota) {
        c.colore_testo = colore_bianco;
        c.sfondo = colore_rosso;
        return c;
    }
    SogliePercentuale s = soglie;
    // Fixed pairs replace the caller's soglie here: 82 in column 12 is blue, while 46 in column 9
    // is already red.
    if (colonna >= 11 && colonna <= 13) s = {80, 90};
    else if (colonna >= 8 && colonna <= 10) s = {40, 45};
    if (percentuale) {
        if (*percentuale >= s.superiore) c.colore_testo = colore_rosso;
        else if (*percentuale >= s.inferiore) c.colore_testo = colore_blu;
    }
    c.sfondo = sfondo_gruppo(colonna);
    return c;
}

} // namespace vm::analisi
