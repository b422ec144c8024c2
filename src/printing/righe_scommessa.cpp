/*
 * Draws the single framed rows that printed tables are stacked from, and sorts the records behind
 * them. A printout calls misure_riga once and passes the result to the row functions, which turn
 * column edges into positions, draw the vertical rules, place the texts and hand the next row's
 * top back through y_next. The bet layouts are static tables pairing rules with text spans, so
 * heading and match rows share one path through centrato. ordina_SCOMMESSA stands apart: it checks
 * the range, then runs a recursive partition sort in place.
 */
#include "printing/righe_scommessa.h"

#include "core/analysis/date_partite.h"
#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"

#include <utility>

namespace vm::print {

namespace {

float bordo(const MisureRiga& m, float x0, int k) { return x0 + m.w[static_cast<std::size_t>(k)]; }

void verticali(Printer& p, const MisureRiga& m, float x0, float y, std::initializer_list<int> bordi) {
    for (int k : bordi) p.line(bordo(m, x0, k), y, bordo(m, x0, k), y + m.altezza());
}

// A cell's text centred between edges a and b, kept inside the column of `bordi` (ascending)
// that holds its centre.
void centrato(Printer& p, const MisureRiga& m, float x0, float y, const QString& testo, int a, int b,
              const std::vector<int>& bordi) {
    const float centro = (bordo(m, x0, a) + bordo(m, x0, b)) / 2.0f;
    // The room for the text comes from the rules round its centre, not from a and b. "Cod." spans
    // 0 to 18, so its centre near 9 falls between rules 6 and 13, and those two limit it. A centre
    // exactly on a rule belongs to the column on its right.
    int sx = bordi.front(), dx = bordi.back();
    for (int k : bordi) {
        if (bordo(m, x0, k) <= centro) sx = k;
        if (bordo(m, x0, k) > centro) {
            dx = k;
            break;
        }
    }
    testo_in_colonna(p, testo, centro, bordo(m, x0, sx), bordo(m, x0, dx), y + 0.125f * m.h);
}

// The middle index of l..r as the window's integer division gave it: a half goes to the even number.
int mezzo(int l, int r) {
    // For 1 and 2 the sum 3 gives basso 1, which is odd, so the result is 2; for 1 and 4 the sum 5
    // gives 2, already even. The choice of pivot affects how equal codes end up, so another
    // rounding could reorder printed lines.
    const int s = l + r;
    if (s % 2 == 0) return s / 2;
    const int basso = (s - 1) / 2;
    return basso % 2 == 0 ? basso : basso + 1;
}

void ordina(righe_stampa& righe, int l, int r) {
    int i = l;
    int j = r;
    // Copied as a number, because the swaps below can move the pivot's record.
    const std::int32_t pivot = righe[mezzo(l, r)].codice;
    // The strict comparisons stop on codes equal to the pivot, so equal records are swapped as
    // well and the sort is not stable.
    while (i <= j) {
        while (i < r && righe[i].codice > pivot) ++i;
        while (j > l && righe[j].codice < pivot) --j;
        if (i <= j) {
            std::swap(righe[i], righe[j]);
            ++i;
            --j;
        }
    }
    if (l < j) ordina(righe, l, j);
    if (i < r) ordina(righe, i, r);
}

} // namespace

MisureRiga misure_riga(Printer& printer) {
    printer.setFontSize(8);
    MisureRiga m;
    // Each width is measured on a whole string of blanks; w[0] keeps its zero, so edge 0 is x0
    // itself.
    for (int k = 1; k <= 200; ++k) m.w[static_cast<std::size_t>(k)] = printer.textWidth(QString(k, u' '));
    m.h = printer.textHeight(QStringLiteral("A"));
    return m;
}

void allinea_sx(Printer& printer, const QString& testo, float, float, float fine, float y) {
    printer.setCurrentY(y);
    printer.setCurrentX(fine - printer.textWidth(testo));
    printer.print(testo);
}

const TracciatoScommessa& tracciato_calcio() {
    static const TracciatoScommessa t{{0, 6, 13, 35, 45, 50, 57},
                                      {{"Pal.", true, 0, 5},
                                       {"Cod.", true, 0, 18},
                                       {"Partite", true, 15, 35},
                                       {"Tipologia", true, 35, 45},
                                       {"Sel.", false, 45, 50},
                                       {"Quota", true, 50, 57}}};
    return t;
}

const TracciatoScommessa& tracciato_gp() {
    static const TracciatoScommessa t{
        {0, 5, 35, 50, 57},
        {{"Cod.", false, 0, 5}, {"Pilota", true, 5, 35}, {"Evento", true, 35, 50}, {"Quota", true, 50, 57}}};
    return t;
}

const TracciatoScommessa& tracciato_gp_sviluppo() {
    static const TracciatoScommessa t{
        {0, 5, 32, 50, 57},
        {{"Cod.", false, 0, 5}, {"Piloti", true, 5, 32}, {"Evento", true, 32, 50}, {"Quota", true, 50, 57}}};
    return t;
}

void intestazione_scommessa(Printer& p, const MisureRiga& m, float x0, float y, float& y_next,
                            const TracciatoScommessa& t) {
    p.setFontSize(8);
    p.line(x0, y, bordo(m, x0, 57), y);
    p.line(x0, y + m.altezza(), bordo(m, x0, 57), y + m.altezza());
    for (int k : t.bordi) p.line(bordo(m, x0, k), y, bordo(m, x0, k), y + m.altezza());
    for (const ColonnaScommessa& c : t.colonne) {
        const QString testo = QString::fromUtf8(c.intestazione);
        centrato(p, m, x0, y, c.tradotta ? lingua::traduci(testo) : testo, c.da, c.a, t.bordi);
    }
    y_next = y + m.altezza();
}

void l_riga_celle(Printer& p, const MisureRiga& m, float x0, float y, const TracciatoScommessa& t,
                  const QStringList& celle, float& y_next) {
    p.setFontSize(8);
    for (int k : t.bordi) p.line(bordo(m, x0, k), y, bordo(m, x0, k), y + m.altezza());
    // Stops at the shorter of the two lists: texts beyond the last column are dropped.
    for (std::size_t i = 0; i < t.colonne.size() && qsizetype(i) < celle.size(); ++i)
        centrato(p, m, x0, y, celle[qsizetype(i)], t.colonne[i].da, t.colonne[i].a, t.bordi);
    y_next = y + m.altezza();
}

// Shares the rules of tracciato_calcio and changes only the text spans. The match is centred
// between 22 and 25, the type on 40 itself; that span of no width still leaves room, since
// centrato takes the limits from rules 35 and 45.
void l_riga(Printer& p, const MisureRiga& m, float x0, float y, const QString& palinsesto, const QString& codice,
            const QString& partita, const QString& tipologia, const QString& evento, const QString& quota,
            float& y_next) {
    // The football line keeps the text places it always had, apart from its headings' columns.
    static const TracciatoScommessa testi{tracciato_calcio().bordi,
                                          {{"", false, 0, 5},
                                           {"", false, 0, 18},
                                           {"", false, 22, 25},
                                           {"", false, 40, 40},
                                           {"", false, 45, 50},
                                           {"", false, 50, 57}}};
    l_riga_celle(p, m, x0, y, testi, {palinsesto, codice, partita, tipologia, evento, quota}, y_next);
}

QString partita_in_colonna(Printer& p, const MisureRiga& m, const QString& partita) {
    // Centred about 23.5, it stays between edges 13 and 35 with half a blank to spare (10 blanks
    // each side).
    const float posto = 2 * m.w[10];
    // Set before the test below runs, because textWidth measures at the current size.
    p.setFontSize(8);
    return vm::analisi::partita_abbreviata(partita, [&](const QString& t) { return p.textWidth(t) <= posto + 0.001f; });
}

void l_riga_small(Printer& p, const MisureRiga& m, float x0, float y, const QString& testo, float& y_next) {
    p.setFontSize(8);
    verticali(p, m, x0, y, {35, 57});
    allinea_sx(p, testo, 0, 0, bordo(m, x0, 57) - m.w[1] / 2, y + 0.125f * m.h);
    y_next = y + m.altezza();
}

void l_partite(Printer& p, const MisureRiga& m, float x0, float y, const QString& testo, float& y_next) {
    p.setFontSize(8);
    verticali(p, m, x0, y, {0, 30});
    centrato(p, m, x0, y, testo, 0, 30, {0, 30});
    y_next = y + m.altezza();
}

void l_riga_a(Printer& p, const MisureRiga& m, float x0, float y, const QString& testo1, const QString& testo2,
              float& y_next) {
    p.setFontSize(8);
    verticali(p, m, x0, y, {0, 10, 15});
    centrato(p, m, x0, y, testo1, 0, 10, {0, 10, 15});
    centrato(p, m, x0, y, testo2, 10, 15, {0, 10, 15});
    y_next = y + m.altezza();
}

void ordina_SCOMMESSA(righe_stampa& righe, int l, int r) {
    // The recursive sort checks no list bounds itself. An empty list, or one holding only the
    // unused element 0, also ends here when called with 1..N, since l >= r.
    if (l >= r || l < 0 || r >= righe.size()) return;
    ordina(righe, l, r);
}

} // namespace vm::print
