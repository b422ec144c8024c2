/*
 * Prints an odds table as bands of three bookmakers, each band running through the matches again
 * on pages of its own. On a page the page header and intestazione_gliglia1 come first, then the
 * rows from the y that function returns. Column positions are measured from runs of blanks, and
 * one MisureStampa shared by headings and rows keeps them, so both use the same edges. The page
 * number goes on from one band to the next.
 */
#include "printing/stampa_quote.h"

#include "core/translation/traduci.h"
#include "printing/intestazione.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace vm::print {

namespace {

constexpr int righe_pagina = 40;

struct Misure {
    std::array<float, 152> W{};
    float L = 0;
    float h = 0;
    std::array<float, 16> B{};
};

Misure misura(const Printer& p) {
    Misure m;
    for (int n = 1; n < 152; ++n) m.W[n] = p.textWidth(QString(n, u' '));
    m.L = p.scaleWidth() / 2 - m.W[76];
    m.h = p.textHeight(QStringLiteral("O"));
    m.B[1] = m.W[10];
    m.B[2] = m.W[25];
    m.B[3] = m.W[40];
    for (int i = 1; i <= 12; ++i) {
        // A bookmaker takes 37 blanks for four columns, 9.25 each, rounded to a whole run: i = 1,
        // 2, 3, 4 give 9, 18, 28, 37, and i = 12 gives 111, which with W[40] is the table's right
        // edge.
        const int k = int(std::nearbyint(9.25 * i));   // halves to the even one
        m.B[3 + i] = m.W[k] + m.W[40];
    }
    return m;
}

// A text centred on x, its top at y, printed as a line of its own.
void centrato(Printer& p, const QString& t, float x, float y) {
    p.setCurrentX(x - p.textWidth(t) / 2);
    p.setCurrentY(y);
    p.print(t);
}

void separatori(Printer& p, const Misure& m, float da, float a) {
    for (float b : m.B) p.line(m.L + b, da, m.L + b, a);
}

// The heading of page `pagina` (counted through the job) for the band beginning with bookmaker
// `primo` (0-based); returns the top of the first row.
// The widths depend only on the type and the page, the same on every page of the printout: they
// are measured on the first page and kept.
class MisureStampa {
public:
    // The reference points into the cache and a new measurement overwrites it, so take it again
    // after changing the font or the page width.
    const Misure& di(const Printer& p) {
        if (!m_ || font_ != p.font() || larghezza_ != p.scaleWidth()) {
            m_ = misura(p);
            font_ = p.font();
            larghezza_ = p.scaleWidth();
        }
        return *m_;
    }

private:
    std::optional<Misure> m_;
    FontSpec font_;
    float larghezza_ = 0;
};

float intestazione_gliglia1(Printer& p, MisureStampa& misure, int primo, int pagina, const ListaQuote& l) {
    const float E = p.currentY();
    const QString titolo = lingua::traduci("Velmora Zentar") + " - " + lingua::traduci("Quote Bookmakers");
    centrato(p, titolo, p.scaleWidth() / 2, E - 1.5f);
    // Has to come before di, which measures in the font then set; the rows are printed in this
    // size too.
    p.setFontSize(8);
    const Misure& m = misure.di(p);
    // The language is told by whether this text has a translation that differs; it selects the
    // form of the long date.
    const bool inglese = lingua::traduci("Pagina n.") != QLatin1String("Pagina n.");
    const QLocale locale(inglese ? QLocale::English : QLocale::Italian);
    p.setCurrentX(m.L);
    p.setCurrentY(p.scaleHeight() - 2);
    p.print(locale.toString(l.data, QLocale::LongFormat));
    const QString numero = lingua::traduci("Pagina n.") + " " + QString::number(pagina);
    p.setCurrentX(m.L + m.W[151] - p.textWidth(numero));
    p.setCurrentY(p.scaleHeight() - 2);
    p.print(numero);

    p.setDrawWidth(4);
    p.line(m.L, E, m.L + m.W[151], E);
    centrato(p, lingua::traduci("Partite"), m.L + m.W[20], E + 0.125f);
    for (int j = 0; j < 3 && primo + j < l.bookmaker.size(); ++j)
        centrato(p, l.bookmaker[primo + j], m.L + m.W[40] + float(j) * m.W[37] + m.W[37] / 2, E + 0.125f);
    // Drawn for three bookmakers even when the band has fewer; the columns left over stay empty.
    for (float x : {0.0f, m.W[40], m.W[77], m.W[114], m.W[151]}) p.line(m.L + x, E, m.L + x, E + 1.125f * m.h);
    const float E2 = E + 1.25f * m.h;
    p.line(m.L, E2, m.L + m.W[151], E2);
    centrato(p, lingua::traduci("Serie"), m.L + m.W[5], E2 + 0.125f);
    centrato(p, lingua::traduci("Squadra A"), m.L + m.W[18], E2 + 0.125f);
    centrato(p, lingua::traduci("Squadra B"), m.L + m.W[32], E2 + 0.125f);
    for (int j = 0; j < 3 && primo + j < l.bookmaker.size(); ++j) {
        const float x = m.L + m.W[40] + float(j) * m.W[37];
        centrato(p, QStringLiteral("Cod."), x + m.W[5], E2 + 0.125f);
        centrato(p, QStringLiteral("1"), x + m.W[14], E2 + 0.125f);
        centrato(p, QStringLiteral("X"), x + m.W[23], E2 + 0.125f);
        centrato(p, QStringLiteral("2"), x + m.W[32], E2 + 0.125f);
    }
    separatori(p, m, E2, E2 + 1.125f * m.h);
    return E2 + 1.125f * m.h;
}

} // namespace

// Rounds up: 7 bookmakers make 3 bands. None makes 0, and then no page is printed.
int bande_lista_quote(const ListaQuote& l) { return int((l.bookmaker.size() + 2) / 3); }
int pagine_per_banda(const ListaQuote& l) { return int((l.partite.size() + righe_pagina - 1) / righe_pagina); }

void stampa_lista_quote(Printer& p, const ListaQuote& l) {
    const int G = bande_lista_quote(l);
    const int P = pagine_per_banda(l);
    const int m_righe = int(l.partite.size());
    int pagina = 0;
    MisureStampa misure;
    for (int e = 1; e <= G; ++e)
        for (int f = 1; f <= P; ++f) {
            if (pagina++ > 0) p.newPage();
            intestazione_pagina(p, false, TitoloIntestazione::SenzaAnno);
            float y = intestazione_gliglia1(p, misure, 3 * e - 3, pagina, l);
            // Taken before bold goes off, so that the rows get the measures used for the heading.
            const Misure& m = misure.di(p);
            p.setFontBold(false);
            const int ultima = std::min(righe_pagina * f, m_righe);
            for (int k = righe_pagina * (f - 1); k < ultima; ++k) {
                p.setDrawWidth(k == righe_pagina * (f - 1) ? 4 : 1);
                p.line(m.L, y, m.L + m.W[151], y);
                const auto& partita = l.partite[k];
                centrato(p, partita[0], m.L + m.W[5], y + 0.125f);
                centrato(p, partita[1].left(14), m.L + m.W[18], y + 0.125f);
                centrato(p, partita[2].left(14), m.L + m.W[32], y + 0.125f);
                // value gives an empty list for a row that has no entry in quote, and its odds
                // cells stay blank.
                const QStringList& quote = l.quote.value(k);
                for (int q = 4; q <= 15; ++q) {
                    // Twelve odds texts to a band: in band 2, q = 4 to 15 reads 12 to 23. q also
                    // picks the column, the one between edges q - 1 and q of B.
                    const int indice = 12 * (e - 1) + (q - 4);
                    if (indice < quote.size() && !quote[indice].isEmpty())
                        centrato(p, quote[indice], m.L + (m.B[q - 1] + m.B[q]) / 2, y + 0.125f);
                }
                p.setDrawWidth(4);
                separatori(p, m, y, y + 1.25f * m.h);
                y += 0.85f;
            }
            // The last row's top is y - 0.85, so the closing line falls 0.1 + 1.125 h below that
            // top.
            y = y - 0.75f + 1.125f * m.h;
            p.setDrawWidth(4);
            p.line(m.L, y, m.L + m.W[151], y);
        }
}

} // namespace vm::print
