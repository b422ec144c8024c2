/*
 * Lays out the AND/LINK section of a printout block by block, starting a new page when the next
 * block would not fit. stampa_andlink_sc prints the title, then has a Sezione print each Link and
 * the closing block. Two positions run side by side: the y handed from block to block, which
 * places the bands, and the printer's own current position, which the count lines, range line and
 * closing block follow. Sezione fixes the row order once, so the names column and the panel
 * columns line up.
 */
#include "printing/stampa_andlink.h"

#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"
#include "printing/intestazione.h"

#include <algorithm>

namespace vm::print {

namespace fl = vm::filtri;

namespace {

// A hair of room kept at the page's edges, so that a rounding never puts a mark past them.
constexpr float margine = 0.05f;

// Leaves the printer at this size, so callers set the size they need again before printing.
float altezza_linea(Printer& p, float punti) {
    p.setFontSize(punti);
    return p.textHeight(QStringLiteral("A"));
}

float nuova_pagina(Printer& p) {
    p.newPage();
    intestazione_pagina(p, true);
    return p.currentY();
}

// A block ending exactly at the margin still fits.
bool non_entra(const Printer& p, float y, float altezza) { return y + altezza > p.scaleHeight() - margine; }

void centra_pagina(Printer& p, const QString& testo, float y) {
    p.setCurrentY(y);
    p.setCurrentX(p.scaleWidth() / 2 - p.textWidth(testo) / 2);
    p.print(testo);
}

// The 90-column rule under a range line and round the closing block.
void riga_centrale(Printer& p) {
    const float y = p.currentY();
    p.line(p.scaleWidth() / 2 - 45, y, p.scaleWidth() / 2 + 45, y);
}

// Holds references to the caller's measures, panels and rows, so it must not outlive them.
class Sezione {
public:
    Sezione(Printer& p, const MisureRiga& m, const fl::TabelleAndLink& t, const RigheAndLink& r)
        : p_(p), m_(m), t_(t), r_(r), n_(std::clamp(r.partite, 0, fl::max_righe)) {
        // Row numbers outside 1..n_ are dropped here, which keeps the later lookups by row in
        // range. A repeated number is kept and prints twice.
        if (!r.ordine.empty()) {
            for (int riga : r.ordine)
                if (riga >= 1 && riga <= n_) ordine_.push_back(riga);
        } else {
            for (int riga = 1; riga <= n_; ++riga) ordine_.push_back(riga);
        }
    }

    float altezza_banda() const { return m_.altezza() * float(ordine_.size()); }

    // The names column with its top rule at y; returns the y of its bottom rule.
    float colonna_partite(float x, float y) {
        p_.setFontSize(8);
        centraincolonna(p_, vm::lingua::traduci(r_.intestazione_nomi), 0, x, x + m_.w[30], y - m_.h);
        p_.line(x, y, x + m_.w[30], y);
        // The same y goes in as the row's top and comes back as the next one; this works because
        // l_partite takes the top by value.
        for (int riga : ordine_) l_partite(p_, m_, x, y, r_.nome ? r_.nome(riga) : QString(), y);
        p_.line(x, y, x + m_.w[30], y);
        return y;
    }

    float colonna_pannello(int link, int pannello, float x, float y) {
        p_.setFontSize(8);
        centraincolonna(p_, QStringLiteral("AND N. %1").arg(pannello), 0, x, x + m_.w[15], y - m_.h);
        p_.line(x, y, x + m_.w[15], y);
        const auto& codici = t_.and_eventi[std::size_t(link)][std::size_t(pannello)];
        for (int riga : ordine_) {
            const int codice = codici[std::size_t(riga)];
            CellaAndLink c;
            // The callback is asked only for rows the panel holds; other rows keep an empty cell
            // and get the dots below.
            if (codice != 0 && codice != fl::riga_fuori && r_.cella) c = r_.cella(riga, codice);
            if (r_.cella_unica) {
                static const TracciatoScommessa una{{0, 15}, {{"", false, 0, 15}}};
                if (c.tipologia.isEmpty()) c.tipologia = QStringLiteral(" . . . . . . ");
                l_riga_celle(p_, m_, x, y, una, {c.tipologia}, y);
                continue;
            }
            if (c.tipologia.isEmpty()) c.tipologia = QStringLiteral(" . . . ");
            if (c.evento.isEmpty()) c.evento = QStringLiteral("...");
            l_riga_a(p_, m_, x, y, c.tipologia, c.evento, y);
        }
        p_.line(x, y, x + m_.w[15], y);
        return y;
    }

    // One count line of panel `pannello` (the position is where it goes); returns its y.
    float riga_conteggi(int link, int pannello, float xpos) {
        // Also sets size 8, which the width tests below depend on.
        const float l8 = altezza_linea(p_, 8);
        const QString ammessi = QStringLiteral("AND N.%1  ").arg(pannello, 2) + vm::lingua::traduci("Ammessi:") +
                                QLatin1Char(' ') +
                                elenco_ammessi(t_.and_ammessi[std::size_t(link)][std::size_t(pannello)], fl::max_righe);
        const QString consecutivi =
            vm::lingua::traduci("Consecutivi:") + QLatin1Char(' ') +
            elenco_ammessi(t_.and_consecutivi[std::size_t(link)][std::size_t(pannello)], fl::max_righe);
        const float xa = xpos + 1, xc = xpos + m_.w[50];
        // Long lists would run into the runs or off the page: the runs then take a line of their own.
        const bool a_capo = xa + p_.textWidth(ammessi) > xc - m_.w[1] ||
                            xc + p_.textWidth(consecutivi) > p_.scaleWidth() - margine;
        // Two lines are reserved for text and the blank line after it, three when the runs wrap.
        // With xpos 4 the runs normally start at 4 + w[50], on the same line.
        if (non_entra(p_, p_.currentY(), (a_capo ? 3 : 2) * l8)) nuova_pagina(p_);
        p_.setFontSize(8);
        const float y = p_.currentY();
        p_.setCurrentX(xa);
        p_.print(ammessi);
        p_.setCurrentY(a_capo ? y + l8 : y);
        p_.setCurrentX(a_capo ? xa : xc);
        p_.print(consecutivi);
        p_.print(QString());
        // Draws the next count line half a cell closer; link() adds the half back after the last
        // one.
        p_.setCurrentY(p_.currentY() - 0.5f);
        return y;
    }

    void link(int link, float& y) {
        const int pannelli = std::clamp(int(t_.num_and_link[std::size_t(link)]), 0, fl::max_pannelli);
        const float l12 = altezza_linea(p_, 12);
        // Heading, gap and first band are tested together so that a heading is never left alone at
        // the foot of a page. The count lines are tested one by one later.
        if (non_entra(p_, y, l12 + 2 + altezza_banda())) y = nuova_pagina(p_);
        p_.setFontSize(12);
        centra_pagina(p_, QStringLiteral("Link n. %1").arg(link), y);
        y = p_.currentY() + 2;
        float xpos = 4;
        float ytop = y;
        // Every column of a band has the same rows and so the same bottom; with no panels, this y
        // alone carries on below.
        y = colonna_partite(xpos, ytop);
        xpos += m_.w[35];
        for (int k = 1; k <= pannelli; ++k) {
            y = colonna_pannello(link, k, xpos, ytop);
            xpos += m_.w[20];
            // A band holds four panels. With 5 the break comes after the fourth and the names are
            // repeated beside the fifth; with 8 there is no break after the last, which would
            // leave a names column without panels.
            if (k % 4 == 0 && k != pannelli) {
                y += 2;
                if (non_entra(p_, y, altezza_banda())) y = nuova_pagina(p_);
                xpos = 4;
                ytop = y;
                y = colonna_partite(xpos, ytop);
                xpos += m_.w[35];
            }
        }
        // The count lines, 2 below the bottom of the last column.
        p_.setCurrentY(y + 2);
        // Ends with y at the top of the last count line, not below it; the next Link's distance is
        // measured from there.
        for (int k = 1; k <= pannelli; ++k) y = riga_conteggi(link, k, 4);

        p_.setCurrentY(p_.currentY() + 0.5f);
        // On a page change y becomes the new page's start, so the spacing below does not use a
        // position from the old page.
        if (non_entra(p_, p_.currentY(), l12)) y = nuova_pagina(p_);
        p_.setFontSize(12);
        p_.setCurrentX(4);
        const auto& da_a = t_.link_da_a[std::size_t(link)];
        p_.print(vm::lingua::traduci("Quadri AND ammessi per il Link n.") + QStringLiteral(" %1 ").arg(link) +
                 vm::lingua::traduci("da") + QStringLiteral(" %1 ").arg(da_a[0]) + vm::lingua::traduci("a") +
                 QStringLiteral(" %1").arg(da_a[1]));
        riga_centrale(p_);
        // The next Link's heading 4 below this Link's last line, and never over its rule.
        y = std::max(y + 4, p_.currentY() + 0.25f);
    }

    void chiusura() {
        p_.print(QString());
        p_.print(QString());
        const float l12 = altezza_linea(p_, 12);
        const float l10 = altezza_linea(p_, 10);
        // Measuring l10 last left the size at 10, hence the return to 12 before the label.
        if (non_entra(p_, p_.currentY(), 0.75f + l12 + 0.5f + 2 * l10)) nuova_pagina(p_);
        riga_centrale(p_);
        p_.setCurrentY(p_.currentY() + 0.75f);
        p_.setFontSize(12);
        const float y = p_.currentY();
        p_.setCurrentX(4);
        p_.printSameLine(vm::lingua::traduci("Totale Link Ammessi:") + QLatin1Char(' '));
        p_.setFontSize(10);
        const int link = std::clamp(int(t_.num_and_link[0]), 0, fl::max_link);
        p_.print(elenco_ammessi(t_.and_partite[0], link));
        // The list is smaller than its label: the rule goes under the label.
        p_.setCurrentY(std::max(p_.currentY(), y + l12) + 0.5f);
        riga_centrale(p_);
        p_.print(QString());
        p_.print(QString());
    }

private:
    Printer& p_;
    const MisureRiga& m_;
    const fl::TabelleAndLink& t_;
    const RigheAndLink& r_;
    int n_;
    std::vector<int> ordine_;
};

} // namespace

std::vector<int> ordine_per_codice(const std::vector<std::int16_t>& codici) {
    const int n = int(codici.size());
    // One element more than the rows, as the sort's lines start at 1. The row number travels as
    // text in partita, since whole records are swapped.
    righe_stampa righe(n + 1);
    for (int r = 1; r <= n; ++r) {
        righe[r].codice = codici[std::size_t(r - 1)];
        righe[r].partita = QString::number(r);
    }
    ordina_SCOMMESSA(righe, 1, n);
    std::vector<int> ordine;
    ordine.reserve(std::size_t(n));
    // The sort is descending, so reading backwards gives ascending codes: {30, -1, 12} sorts to
    // 30, 12, -1 and returns rows 2, 3, 1.
    for (int i = n; i >= 1; --i) ordine.push_back(righe[i].partita.toInt());
    return ordine;
}

QString elenco_ammessi(std::span<const std::int16_t> codici, int ultimo) {
    QStringList numeri;
    // With codes {0, 7, 2, 3} and ultimo 3 the result is "0,2,3", as 7 does not match its index 1.
    // A span shorter than ultimo ends the list early.
    for (int c = 0; c <= ultimo && c < int(codici.size()); ++c)
        if (codici[std::size_t(c)] == c) numeri << QString::number(c);
    return numeri.join(QLatin1Char(','));
}

void stampa_andlink_sc(Printer& p, const MisureRiga& m, const fl::TabelleAndLink& t, const RigheAndLink& righe,
                       float y) {
    Sezione s(p, m, t, righe);
    p.setFontSize(12);
    centra_pagina(p, vm::lingua::traduci("--------------- Quadri And/Link ---------------"), y);
    y = p.currentY() + 1.25f;
    p.setFontSize(8);
    // Element 0 holds the number of Links, the following elements each Link's panel count. With no
    // Links only the title and the closing block are printed.
    const int link = std::clamp(int(t.num_and_link[0]), 0, fl::max_link);
    for (int l = 1; l <= link; ++l) s.link(l, y);
    s.chiusura();
}

} // namespace vm::print
