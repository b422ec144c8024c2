/*
 * Draws two probability tables on the printer: the match table, whose groups, labels and event
 * codes come from a fixed description of its three sections, and the grand-prix table, whose
 * columns come from colonne_gp. Both work a page at a time: a page-top function draws the headings
 * and returns a y from which the row loop goes on. The match table takes its column positions from
 * text widths measured at each page top, while the grand-prix table uses fixed character columns.
 * Neither ends the document; that is left to the caller.
 */
#include "printing/stampa_probabilita.h"

#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"
#include "printing/intestazione.h"

namespace vm::print {

namespace {

using lingua::da_tradurre;

struct Gruppo {
    int da, a;           // columns, 1-based
    const char* testo;   // null: the handicap heading
    bool tradotto;
};

struct Etichetta {
    const char* testo;
    bool tradotta;
};

// etichette needs one entry for each of the `colonne` columns, since the heading indexes it by
// column. primo_codice is the event code of the first column, and the following columns take the
// codes after it.
struct Sezione {
    const char* titolo;
    int primo_codice, colonne;
    QList<Gruppo> gruppi;
    QList<Etichetta> etichette;
};

// The table is built once and keeps source texts; translation happens when testo_di or
// inizio_pagina prints them, so it does not depend on the language in force at the first call.
const Sezione& sezione_n(int n) {
    static const Sezione sezioni[3] = {
        {da_tradurre("Tabulato Probabilità Eventi - Sezione 1"), 3, 28,
         {{1, 3, da_tradurre("Ris. Finale"), true},
          {4, 6, da_tradurre("Ris. 1° Tempo"), true},
          {7, 9, nullptr, false},
          {10, 12, da_tradurre("Doppia Chance"), true},
          {13, 14, da_tradurre("Segna"), true},
          {15, 16, da_tradurre("Non Segna"), true},
          {17, 18, "GG/NG", false},
          {19, 26, da_tradurre("Prev. Somma Gol"), true},
          {27, 28, "Under/Over", false}},
         {{"1", false},    {"X", false},    {"2", false},     {"P1", false},    {"PX", false},  {"P2", false},
          {"H1", false},   {"HX", false},   {"H2", false},    {"1X", false},    {"12", false},  {"2X", false},
          {"A", false},    {"B", false},    {"A", false},     {"B", false},     {"GG", false},  {"NG", false},
          {"0/1G", false}, {"2G", false},   {"2/3G", false},  {"3G+", false},   {"0/3G", false}, {"4G+", false},
          {da_tradurre("Pari"), true},      {da_tradurre("Disp"), true},        {"Under", false}, {"Over", false}}},
        {da_tradurre("Tabulato Probabilità Eventi - Sezione 2"), 31, 9,
         {{1, 9, da_tradurre("Probabilità Ris. Parziale/Finale (45°/90°)"), true}},
         {{"1/1", false}, {"1/X", false}, {"1/2", false}, {"X/1", false}, {"X/X", false}, {"X/2", false},
          {"2/1", false}, {"2/X", false}, {"2/2", false}}},
        {da_tradurre("Tabulato Probabilità Eventi - Sezione 3"), 40, 26,
         {{1, 26, da_tradurre("Probabilità Risultato Esatto (90°)"), true}},
         {{"1-0", false}, {"2-0", false}, {"2-1", false}, {"3-0", false}, {"3-1", false}, {"3-2", false},
          {"4-0", false}, {"4-1", false}, {"4-2", false}, {"4-3", false}, {"0-1", false}, {"0-2", false},
          {"1-2", false}, {"0-3", false}, {"1-3", false}, {"2-3", false}, {"0-4", false}, {"1-4", false},
          {"2-4", false}, {"3-4", false}, {"0-0", false}, {"1-1", false}, {"2-2", false}, {"3-3", false},
          {"4-4", false}, {"A", false}}},
    };
    // A number outside 1 to 3 falls to the nearest section: 0 gives section 1, 7 gives section 3.
    return sezioni[std::clamp(n, 1, 3) - 1];
}

QString testo_di(const char* t, bool tradotto) {
    const QString s = QString::fromUtf8(t);
    return tradotto ? lingua::traduci(s) : s;
}

constexpr float passo_colonna = 5.475f;

// W[k] is the width of k letters O, h a line slightly lower than the font's own, TW the table's
// width and X0 its left edge. W[0] stays 0, which puts the left edge of event column 1 right at
// the end of the match columns.
struct Misure {
    std::array<float, 201> W{};
    float h = 0, TW = 0, X0 = 0;
};

// The result holds only for the font set on the printer at the call, so callers set 6 points
// first. For section 2, TW is W[45] + 5.475 x W[9].
Misure misura(Printer& p, const Sezione& s) {
    Misure m;
    for (int k = 1; k <= 200; ++k) m.W[size_t(k)] = p.textWidth(QString(k, u'O'));
    m.h = p.textHeight(QStringLiteral("O")) * 0.85f;
    m.TW = m.W[45] + passo_colonna * m.W[size_t(s.colonne)];
    m.X0 = p.scaleWidth() / 2 - m.TW / 2;
    return m;
}

void centrato_pagina(Printer& p, const QString& t, float y) {
    p.setCurrentX(p.scaleWidth() / 2 - p.textWidth(t) / 2);
    p.setCurrentY(y);
    p.print(t);
}

// Page top to the first match row; returns the y of that row.
float inizio_pagina(Printer& p, const Sezione& s, const QString& handicap, Misure& m) {
    intestazione_pagina(p, false);
    const float Yh = p.currentY();
    p.setFontSize(6);
    // Measured while 6-point type is set, before the title switches to 12; the caller's rows reuse
    // m.
    m = misura(p, s);
    p.setFontSize(12);
    p.setFontBold(true);
    centrato_pagina(p, lingua::traduci(QString::fromUtf8(s.titolo)), Yh - 1);
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontUnderline(true);
    centrato_pagina(p, lingua::traduci(QStringLiteral("(Valori espressi in percentuale)")), Yh);
    p.setFontUnderline(false);
    p.setFontBold(true);
    p.setFontSize(6);

    const float X0 = m.X0, h = m.h, E = X0 + m.W[45];
    // Runs from y - h/4 to y + 5h/4, 1.5 h in all. Rows step by the same 3h/2, so the pieces of
    // neighbouring rows join into one line.
    const auto bordo = [&](float x, float y) { p.line(x, y - h / 4, x, y + 5 * h / 4); };
    // Heading row 1.
    float y = Yh + 2;
    p.line(X0, y - h / 4, X0 + m.TW, y - h / 4);
    for (float x : {X0, X0 + m.W[10], X0 + m.W[13], E}) bordo(x, y);
    centraincolonna(p, lingua::traduci(QStringLiteral("SERIE")).toUpper(), 0, X0, X0 + m.W[10], y);
    centraincolonna(p, QStringLiteral("GR"), 0, X0 + m.W[10], X0 + m.W[13], y);
    centraincolonna(p, lingua::traduci(QStringLiteral("PARTITE")).toUpper(), 0, X0 + m.W[13], E, y);
    for (const auto& g : s.gruppi) {
        const float da = E + passo_colonna * m.W[size_t(g.da - 1)], a = E + passo_colonna * m.W[size_t(g.a)];
        bordo(a, y);
        centraincolonna(p, g.testo ? testo_di(g.testo, g.tradotto) : handicap, 0, da, a, y);
    }
    // Heading row 2.
    y += 3 * h / 2;
    // Starts at W[13], so SERIE and GR keep one undivided cell over both heading rows.
    p.line(X0 + m.W[13], y - h / 4, X0 + m.TW, y - h / 4);
    for (float x : {X0, X0 + m.W[10], X0 + m.W[13], X0 + m.W[29], E}) bordo(x, y);
    centraincolonna(p, lingua::traduci(QStringLiteral("SQUADRE A")), 0, X0 + m.W[13], X0 + m.W[29], y);
    centraincolonna(p, lingua::traduci(QStringLiteral("SQUADRE B")), 0, X0 + m.W[29], E, y);
    for (int k = 1; k <= s.colonne; ++k) {
        const float da = E + passo_colonna * m.W[size_t(k - 1)], a = E + passo_colonna * m.W[size_t(k)];
        bordo(a, y);
        const auto& e = s.etichette[k - 1];
        centraincolonna(p, testo_di(e.testo, e.tradotta), 0, da, a, y);
    }
    p.setFontBold(false);
    p.line(X0, y + 5 * h / 4, X0 + m.TW, y + 5 * h / 4);
    return y + 3 * h / 2;
}

} // namespace

QString intestazione_handicap(const QString& lato, const QString& valore) {
    return (lato == QLatin1String("1") ? QStringLiteral("Hnd C. (") : QStringLiteral("Hnd F.C. (")) + valore +
           QStringLiteral(")");
}

QString testo_valore_stampa(std::optional<float> valore) {
    if (!valore) return {};
    // Seven significant digits are about what a float holds, so the extra digits of the double do
    // not show: 12.3 prints as 12,3 and not as 12,30000019.
    QString t = QString::number(double(*valore), 'g', 7);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

float larghezza_sezione(Printer& printer, int sezione) {
    const FontSpec prima = printer.font();
    printer.setFontSize(6);
    const float w = misura(printer, sezione_n(sezione)).TW;
    printer.setFont(prima);
    return w;
}

// With no rows nothing is drawn, not even a heading. m and y are filled by inizio_pagina before
// the first row uses them, because sulla_pagina starts full.
void stampa_sezione_probabilita(Printer& p, int sezione, const QList<RigaProbabilitaStampa>& righe,
                                const QString& handicap) {
    const Sezione& s = sezione_n(sezione);
    Misure m;
    float y = 0;
    int sulla_pagina = righe_pagina_probabilita;  // the first row begins a page
    for (qsizetype n = 0; n < righe.size(); ++n) {
        if (sulla_pagina >= righe_pagina_probabilita) {
            // The first page is the one the printer already has; with 49 rows the only break comes
            // at n = 48.
            if (n > 0) p.newPage();
            y = inizio_pagina(p, s, handicap, m);
            sulla_pagina = 0;
        }
        const auto& r = righe[n];
        const float X0 = m.X0, h = m.h, E = X0 + m.W[45];
        const auto bordo = [&](float x) { p.line(x, y - h / 4, x, y + 5 * h / 4); };
        bordo(X0);
        bordo(X0 + m.W[10]);
        centraincolonna(p, r.serie, 0, X0, X0 + m.W[10], y);
        bordo(X0 + m.W[13]);
        centraincolonna(p, QString::number(r.giornata), 0, X0 + m.W[10], X0 + m.W[13], y);
        bordo(X0 + m.W[29]);
        if (r.casa) centraincolonna(p, r.casa->left(14), 0, X0 + m.W[13], X0 + m.W[29], y);
        bordo(E);
        if (r.fuori) centraincolonna(p, r.fuori->left(14), 0, X0 + m.W[29], E, y);
        float x = E;
        // The rows add up single steps where the headings use W[k], which meets the same borders
        // as long as k letters are k times as wide as one.
        const float passo = passo_colonna * m.W[1];
        for (int k = 0; k < s.colonne; ++k) {
            bordo(x + passo);
            // Event codes begin at 3, the array at 0: section 3 reads 37 to 62, the last of the 63
            // values.
            const auto v = r.percentuali[size_t(s.primo_codice + k - 3)];
            if (v) centraincolonna(p, testo_valore_stampa(v), 0, x, x + passo, y);
            x += passo;
        }
        p.line(X0, y + 5 * h / 4, X0 + m.TW, y + 5 * h / 4);
        y += 3 * h / 2;
        ++sulla_pagina;
    }
}

namespace {

// Edges in character columns from the table's left side. One column's a is the next one's da, and
// the last a has to equal larghezza_probabilita_gp.
struct ColonnaGp {
    const char* testa;
    bool tradotta;
    float da, a;
};
constexpr ColonnaGp colonne_gp[9] = {
    {da_tradurre("Campionato"), true, 0, 10}, {"N.GP", false, 10, 15},    {da_tradurre("Gran Premio"), true, 15, 30},
    {da_tradurre("Pilota"), true, 30, 45},    {da_tradurre("Scuderia"), true, 45, 60}, {"Class.", false, 60, 68},
    {"Non Cl.", false, 68, 76},               {"Vinc. GP", false, 76, 84}, {"Pole Pos.", false, 84, 92}};

// Page top to the heading row; returns the y of the heading row's top.
float inizio_pagina_gp(Printer& p, int pagina, float x0) {
    intestazione_pagina(p, true);
    // Read before the page number is printed, which moves the cursor to the foot.
    const float y = p.currentY();
    const QString numero = lingua::traduci("Pagina n.") + QLatin1Char(' ') + QString::number(pagina);
    p.setCurrentY(p.scaleHeight() - 2);
    p.setCurrentX(p.scaleWidth() / 2 - p.textWidth(numero) / 2);
    p.print(numero);
    p.setFontSize(12);
    p.setFontBold(true);
    centraincolonna(p, lingua::traduci("Tabulato Probabilità Eventi"), 0, x0, x0 + larghezza_probabilita_gp, y);
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontUnderline(true);
    centraincolonna(p, lingua::traduci("Valori Espressi in Percentuale"), 0, x0, x0 + larghezza_probabilita_gp, y + 1.5f);
    p.setFontUnderline(false);
    p.print(QString());
    const float Y = p.currentY();
    p.setDrawWidth(8);
    p.line(x0, Y, x0 + larghezza_probabilita_gp, Y);
    p.line(x0, Y + 1, x0 + larghezza_probabilita_gp, Y + 1);
    p.line(x0, Y, x0, Y + 1);
    for (const ColonnaGp& c : colonne_gp) p.line(x0 + c.a, Y, x0 + c.a, Y + 1);
    p.setFontSize(8);
    for (const ColonnaGp& c : colonne_gp)
        centraincolonna(p, testo_di(c.testa, c.tradotta), 0, x0 + c.da, x0 + c.a, Y + 0.125f);
    return Y;
}

} // namespace

// An empty list still prints one page with its headings and returns true.
bool stampa_probabilita_gp(Printer& p, const QList<RigaProbabilitaGp>& righe) {
    const float x0 = p.scaleWidth() / 2 - larghezza_probabilita_gp / 2;
    int pagina = 1;
    float Y = inizio_pagina_gp(p, pagina, x0);
    bool riga_sulla_pagina = false;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        Y += 1;
        // The row's bottom may reach the limit but not pass it: at a page height of 60 a row from
        // 56 to 57 fits, and the next one starts a page.
        if (p.scaleHeight() - 3 < Y + 1) {
            // A fresh page that cannot hold one row would repeat for ever: stop there.
            if (!riga_sulla_pagina) return false;
            p.newPage();
            Y = inizio_pagina_gp(p, ++pagina, x0) + 1;
            riga_sulla_pagina = false;
            if (p.scaleHeight() - 3 < Y + 1) return false;
        }
        riga_sulla_pagina = true;
        p.setDrawWidth(1);
        p.line(x0, Y, x0 + larghezza_probabilita_gp, Y);
        p.line(x0, Y + 1, x0 + larghezza_probabilita_gp, Y + 1);
        p.setDrawWidth(4);
        // The ninth edge is the table's right side, drawn below with the heavier pen.
        for (int c = 0; c < 8; ++c) p.line(x0 + colonne_gp[c].a, Y, x0 + colonne_gp[c].a, Y + 1);
        p.setDrawWidth(8);
        p.line(x0, Y, x0, Y + 1);
        p.line(x0 + larghezza_probabilita_gp, Y, x0 + larghezza_probabilita_gp, Y + 1);
        p.setFontSize(8);
        for (int c = 0; c < 9; ++c) {
            p.setFontBold(c < 5);
            centraincolonna(p, righe[i][std::size_t(c)], 0, x0 + colonne_gp[c].da, x0 + colonne_gp[c].a, Y + 0.125f);
        }
    }
    return true;
}

} // namespace vm::print
