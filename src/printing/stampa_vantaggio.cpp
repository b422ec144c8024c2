#include "printing/stampa_vantaggio.h"

#include "core/translation/traduci.h"
#include "printing/intestazione.h"

#include <QLocale>
#include <algorithm>

namespace vm::print {

namespace {

constexpr int spazi_bordi[17] = {0, 10, 25, 40, 55, 60, 67, 74, 89, 94, 101, 108, 123, 128, 135, 142, 152};

struct Misure {
    std::array<float, 153> W{};
    BordiVantaggio bordi;
    float h = 0;
};

Misure misura(const Printer& p) {
    Misure m;
    for (int n = 1; n <= 152; ++n) m.W[n] = p.textWidth(QString(n, u' '));
    m.bordi.L = p.scaleWidth() / 2 - m.W[76];
    for (int k = 0; k < 17; ++k) m.bordi.B[k] = m.W[spazi_bordi[k]];
    m.h = p.textHeight(QStringLiteral("O"));
    return m;
}

// A text as a line of its own, its top at y, centred on x by the width of `misura_su`.
void centrato(Printer& p, const QString& t, float x, float y, const QString& misura_su) {
    p.setCurrentX(x - p.textWidth(misura_su) / 2);
    p.setCurrentY(y);
    p.print(t);
}
void centrato(Printer& p, const QString& t, float x, float y) { centrato(p, t, x, y, t); }

void regola(Printer& p, const Misure& m, float y) { p.line(m.bordi.L, y, m.bordi.L + m.W[152], y); }

// The title, the foot and the two heading rows of a page; returns the top of its first row.
float intestazione_gliglia(Printer& p, const TabellaVantaggio& t, int pagina) {
    const float E = p.currentY();
    const QString titolo = lingua::traduci("Vantaggio Matematico");
    centrato(p, titolo, p.scaleWidth() / 2, E - 1.5f);
    p.setFontSize(8);
    const Misure m = misura(p);
    const float L = m.bordi.L;
    const bool inglese = lingua::traduci("Pagina n.") != QLatin1String("Pagina n.");
    const QLocale locale(inglese ? QLocale::English : QLocale::Italian);
    p.setCurrentX(L);
    p.setCurrentY(p.scaleHeight() - 2);
    p.print(locale.toString(t.data, QLocale::LongFormat));
    const QString numero = lingua::traduci("Pagina n.") + " " + QString::number(pagina);
    p.setCurrentX(L + m.W[152] - p.textWidth(numero));
    p.setCurrentY(p.scaleHeight() - 2);
    p.print(numero);

    p.setDrawWidth(4);
    regola(p, m, E);
    QString segno_x = lingua::traduci("Segno X");
    if (segno_x.endsWith(u'X')) segno_x.back() = u'x';   // printed small, placed as the capital
    const QString gruppi[5] = {lingua::traduci("Partite"), lingua::traduci("Segno 1"), segno_x, lingua::traduci("Segno 2"),
                               lingua::traduci(t.variante ? "Perdita" : "Vantaggio")};
    const int centri_gruppi[5] = {20, 57, 91, 125, 147};
    for (int g = 0; g < 5; ++g) {
        const QString misura_su = g == 2 ? lingua::traduci("Segno X") : gruppi[g];
        centrato(p, gruppi[g], L + m.W[centri_gruppi[g]], E + 0.125f, misura_su);
    }
    for (int n : {0, 40, 74, 108, 142, 152}) p.line(L + m.W[n], E, L + m.W[n], E + 1.125f * m.h);
    const float E2 = E + 1.25f * m.h;
    regola(p, m, E2);

    const QString quota = lingua::traduci("Quota");
    const QString ultima = t.variante ? QStringLiteral("P.€uro") : QStringLiteral("%P");
    QString teste[16] = {lingua::traduci("Serie"), lingua::traduci("Squadra A"), lingua::traduci("Squadra B")};
    int centri[16] = {5, 18, 32};
    for (int s = 0; s < 3; ++s) {
        teste[3 + 4 * s] = QStringLiteral("Bookmaker");
        teste[4 + 4 * s] = QStringLiteral("Cod.");
        teste[5 + 4 * s] = quota;
        teste[6 + 4 * s] = ultima;
        const int base = 40 + 34 * s;
        centri[3 + 4 * s] = base + 8;
        centri[4 + 4 * s] = base + 18;
        centri[5 + 4 * s] = base + (t.variante ? 23 : 24);
        centri[6 + 4 * s] = base + (t.variante ? 31 : 30);
    }
    if (t.variante) teste[6] = lingua::traduci("P.€uro");
    teste[15] = t.variante ? QStringLiteral("3°S (%)") : QStringLiteral("%");
    centri[15] = 147;
    for (int c = 0; c < 16; ++c) {
        const bool con_spazio = t.variante && c >= 3 && c < 15 && (c % 4 == 1 || c % 4 == 2);
        centrato(p, teste[c], L + m.W[centri[c]], E2 + 0.125f, con_spazio ? teste[c] + u' ' : teste[c]);
    }
    for (float b : m.bordi.B) p.line(L + b, E2, L + b, E2 + 1.125f * m.h);
    return E2 + 1.125f * m.h;
}

// The first grid row of page p.
int prima_riga(int pagina) { return pagina <= 1 ? 2 : righe_pagina_vantaggio * (pagina - 1) + 1; }

} // namespace

int pagine_vantaggio(int righe_dati) {
    const int righe = std::max(righe_dati, 0) + 2;
    return std::max(1, (righe - 1 + righe_pagina_vantaggio - 1) / righe_pagina_vantaggio);
}

Intervallo intervallo_pagine(int da, int a, int pagine) {
    Intervallo i;
    i.da = std::clamp(da, 1, std::max(pagine, 1));
    i.a = std::clamp(a, i.da, std::max(pagine, 1));
    return i;
}

BordiVantaggio bordi_vantaggio(const Printer& p) { return misura(p).bordi; }

void stampa_vantaggio(Printer& p, const TabellaVantaggio& t, int da, int a) {
    const Intervallo intervallo = intervallo_pagine(da, a, pagine_vantaggio(int(t.righe.size())));
    const int ultima_riga = int(t.righe.size()) + 1;
    int pagina = intervallo.da;
    int r = prima_riga(pagina);
    for (;;) {
        intestazione_pagina(p, false, TitoloIntestazione::SenzaAnno);
        float y = intestazione_gliglia(p, t, pagina);
        p.setFontSize(8);
        const Misure m = misura(p);
        const float L = m.bordi.L;
        p.setDrawWidth(4);
        regola(p, m, y);
        p.setFontBold(false);
        bool continua = false;
        for (; r <= ultima_riga; ++r) {
            const std::array<QString, 16>& celle = t.righe[r - 2];
            p.setDrawWidth(1);
            regola(p, m, y);
            for (int c = 0; c < 16; ++c) {
                const QString testo = c < 15 && celle[c].size() >= 15 ? celle[c].left(14) : celle[c];
                if (testo.isEmpty()) continue;
                centrato(p, testo, L + (m.bordi.B[c] + m.bordi.B[c + 1]) / 2, y + 0.125f);
            }
            p.setDrawWidth(4);
            for (float b : m.bordi.B) p.line(L + b, y, L + b, y + 1.25f * m.h);
            y += 1;
            // a page ends after every row whose number is a multiple of 35; a new one begins only
            // when rows are left for it and the to-page is not reached
            if (r % righe_pagina_vantaggio == 0 && pagina < intervallo.a && r < ultima_riga) {
                regola(p, m, y);
                p.newPage();
                ++pagina;
                ++r;
                continua = true;
                break;
            }
            if (r % righe_pagina_vantaggio == 0) break;
        }
        if (continua) continue;
        p.setDrawWidth(4);
        regola(p, m, y);
        break;
    }
}

} // namespace vm::print
