/*
 * Draws a report text and, under it, a ruled grid on the printer's current page, converting twips
 * to character cells only when a coordinate reaches the printer. Row height and text fitting
 * depend on the 8-point font set at the start, so that has to come before textHeight and
 * adatta_testo. The rows go down first; the frame and column rulings follow, because the table's
 * foot is known only then.
 */
#include "printing/stampa_calcolo.h"

namespace vm::print {

namespace {
// Twips to the printer's character cells.
float colonne(float twips) { return twips / 120.0f; }
float righe(float twips) { return twips / 240.0f; }
} // namespace

QString adatta_testo(const Printer& printer, const QString& testo, float larghezza) {
    QString t = testo;
    while (!t.isEmpty() && printer.textWidth(t) > colonne(larghezza)) t.chop(1);
    return t;
}

void stampa_griglia(Printer& p, const GrigliaCalcolo& g, float L, float T) {
    p.setFontName(g.carattere);
    p.setFontSize(8);
    p.setFontBold(false);
    // the report: its own lines, each from the same left edge
    p.setCurrentY(righe(T + 300));
    QString rapporto = g.rapporto;
    // Without this a CR would stay at the end of a split line and go to the printer.
    rapporto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& linea : rapporto.split(QLatin1Char('\n'))) {
        p.setCurrentX(colonne(L + 60));
        p.print(linea);
    }

    const float alto = T + 650;
    const int colonne_n = int(g.larghezze.size());
    QList<float> x;   // where each column's text starts
    float destra = L + 60;
    for (int j = 0; j < colonne_n; ++j) {
        x << destra;
        destra += float(g.larghezze[j]) + 120;
    }
    float y = righe(alto);
    const float linea = p.textHeight(QStringLiteral("A"));
    for (int i = 0; i + 1 < g.testi.size(); ++i) {
        if (i > 0) p.line(colonne(L), y, colonne(destra), y);
        y += righe(60);
        for (int j = 0; j < colonne_n; ++j) {
            QString t = g.testi[i].value(j);
            if (j == 0 && g.recupero.value(i) == QStringLiteral("n")) t += QLatin1Char('*');
            p.setCurrentX(colonne(x[j]));
            p.setCurrentY(y);
            p.printSameLine(adatta_testo(p, t, float(g.larghezze[j])));
        }
        y += linea + righe(60);
    }
    p.box(colonne(L), righe(alto), colonne(destra), y);
    float bordo = L;
    // A ruling stands 60 twips before the next column's text: with a first width of 1000 it falls
    // at L + 1120, the text at L + 1180.
    for (int k = 0; k + 1 < colonne_n; ++k) {
        bordo += float(g.larghezze[k]) + 120;
        p.line(colonne(bordo), righe(alto), colonne(bordo), y);
    }
}

} // namespace vm::print
