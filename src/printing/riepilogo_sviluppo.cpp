/*
 * Prints the summary sheet of a betting system: a title and the table of matches, then the groups
 * on the left beside boxes of amounts on the right, and optional panels on a new page. esegui()
 * runs the steps in a fixed order, because each one continues from the position, font and line
 * width left by the one before. The rows where the two columns start and end are handed on through
 * return values and fields, so that the divider between them can be drawn last. The grand prix
 * variant follows the same path with fewer columns.
 */
#include "printing/riepilogo_sviluppo.h"

#include "core/grandprix/eventi_gp.h"
#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"
#include "printing/intestazione.h"
#include "printing/stampa_andlink.h"

#include <algorithm>

namespace vm::print {

using vm::lingua::traduci;

namespace {

// The row the divider reaches even when both columns end higher; the grand prix one stops two rows
// sooner.
constexpr float fondo_divisorio = 42.425f, fondo_divisorio_gp = 40.425f;

// Headings print in capitals in every language (a translation shared with a caption may not be).
QString intestazione(const char* italiano) { return traduci(italiano).toUpper(); }

QString o_vuoto(const QString& testo, const char* vuoto) {
    return testo.isEmpty() ? QString::fromUtf8(vuoto) : testo;
}

// Holds references to the printer and the data, so both must outlive it. One object serves one
// printout, since its fields are filled in as the drawing proceeds.
class Riepilogo {
public:
    Riepilogo(Printer& p, const DatiRiepilogoSviluppo& d) : p_(p), d_(d) {}

    void esegui() {
        intestazione_pagina(p_, true);
        // Centres a layout 90 columns wide: on a printable width of 93.24 columns, x0_ is 46.62 -
        // 45 = 1.62.
        x0_ = p_.scaleWidth() / 2.0f - 45.0f;
        titolo();
        tabella_partite();
        // Has to run before dati(): it gives the row where the right column starts, and it sets g_
        // and fondo_gruppi_ for the divider.
        const float t = raggruppamenti();
        const float fondo_dati = dati(t);
        // The divider between the two columns reaches the lower of the fixed row and both columns.
        p_.setDrawWidth(4);
        // The divider falls in the gap between the columns: at 39 between the groups' edge at 38
        // and the boxes at 40, or at 35 when the grand prix groups end at 30.
        regola_v(x0_, gp() ? 35 : 39, g_ - 2.125f,
                 std::max({gp() ? fondo_divisorio_gp : fondo_divisorio, fondo_gruppi_, fondo_dati}));
        // Both conditions are needed: tabelle may be null, and it is dereferenced below.
        if (d_.numero_link > 0 && d_.tabelle) {
            p_.newPage();
            intestazione_pagina(p_, true);
            stampa_andlink_sc(p_, misure_riga(p_), *d_.tabelle, righe_and_link(), p_.currentY());
        }
        // The result is not read here; a failure stays in the printer for the caller to show.
        p_.endDoc();
    }

private:
    bool gp() const { return d_.variante == VarianteTabulato::gran_premio; }

    // The panels' rows in match order, each cell the event the system bets on that match.
    RigheAndLink righe_and_link() const {
        // The two functions capture this, so the value returned must not be used after the
        // Riepilogo is gone.
        RigheAndLink r;
        r.partite = static_cast<int>(d_.partite.size());
        // Rows count from 1, so row 1 reads partite[0]. Row 0 would wrap to a huge index, which
        // at() answers with an exception instead of reading outside the vector.
        r.nome = [this](int riga) { return d_.partite.at(std::size_t(riga - 1)).partita; };
        r.cella = [this](int riga, int) {
            const PartitaRiepilogo& p = d_.partite.at(std::size_t(riga - 1));
            return gp() ? cella_sviluppo_gp(p.codice_evento) : CellaAndLink{p.tipologia, p.evento};
        };
        if (gp()) {
            r.intestazione_nomi = "Piloti";
            r.cella_unica = true;
        }
        return r;
    }

    void cella(const QString& testo, float base, float a, float b, float y) {
        // Edges a and b are relative to base: with base 1.62, a = 10 and b = 15 the centre is
        // 14.12 and the limits are 11.62 and 16.62.
        testo_in_colonna(p_, testo, base + (a + b) / 2.0f, base + a, base + b, y, /*zero=*/true);
    }
    void regola(float base, float a, float b, float y) { p_.line(base + a, y, base + b, y); }
    void regola_v(float base, float a, float y1, float y2) { p_.line(base + a, y1, base + a, y2); }

    // A table's headings one empty line below, ruled above and 1.125 below; returns the headings'
    // row and the rule under them, and leaves the rows' type (8, not bold, thin rules).
    using Titoli = std::vector<const char*>;
    using Bordi = std::vector<float>;
    std::pair<float, float> intestazioni(const Titoli& titoli, const Bordi& bordi) {
        // bordi needs one value more than titoli, because column c lies between bordi[c] and
        // bordi[c + 1].
        const std::size_t n = titoli.size();
        p_.setFontSize(10);
        p_.print(QString());
        const float h = p_.currentY();
        p_.setFontBold(true);
        for (std::size_t c = 0; c < n; ++c) cella(intestazione(titoli[c]), x0_, bordi[c], bordi[c + 1], h);
        regola(x0_, 0, bordi[n], h - 0.125f);
        // regola() has just left the position on the upper rule, so currentY() is h - 0.125 here
        // and r comes to h + 1. With h = 10 the rules lie at 9.875 and 11; drawing anything
        // between the two statements would shift the table.
        const float r = p_.currentY() + 1.125f;
        regola(x0_, 0, bordi[n], r);
        p_.setFontBold(false);
        p_.setDrawWidth(1);
        p_.setFontSize(8);
        return {h, r};
    }

    void titolo() {
        p_.setFontSize(12);
        p_.setFontBold(true);
        p_.setCurrentX(x0_);
        QString testo = traduci("SISTEMA SCOMMESSE");
        if (!d_.nome_sistema.isEmpty()) testo += QStringLiteral(": ") + d_.nome_sistema;
        p_.print(testo);
        // The rule also moves the position down to itself, and the table's headings continue from
        // there.
        regola(x0_, 0, 90, p_.currentY() + 0.125f);
    }

    void tabella_partite() {
        // Headings, borders and the cells of each row must change together: 5 headings, 6 borders
        // and 5 cells for a grand prix, otherwise 8, 9 and 8.
        const Titoli titoli = gp() ? Titoli{"CODICE", "GRAN PREMIO", "PILOTI", "EVENTO", "QUOTA"}
                                   : Titoli{"DATA", "PAL.", "CODICE", "SERIE", "PARTITE", "TIPOLOGIA", "EVENTO", "QUOTA"};
        const Bordi bordi = gp() ? Bordi{0, 7, 28, 65, 83, 90} : Bordi{0, 10, 15, 22, 38, 65, 75, 83, 90};
        const auto [h, r0] = intestazioni(titoli, bordi);
        float r = r0;
        for (std::size_t i = 0; i < d_.partite.size(); ++i) {
            const PartitaRiepilogo& m = d_.partite[i];
            const QStringList celle = gp() ? QStringList{m.codice, m.serie, m.partita, m.evento, m.quota}
                                           : QStringList{m.data, m.palinsesto, m.codice, m.serie, m.partita, m.tipologia, m.evento, m.quota};
            for (std::size_t c = 0; c < titoli.size(); ++c) cella(celle[qsizetype(c)], x0_, bordi[c], bordi[c + 1], r + 0.125f);
            // The height comes from where the last cell left the position, so it must be read
            // before the rule is drawn.
            r = p_.currentY() + 0.125f;
            // The last row's rule is thick because it closes the table. With no matches the loop
            // is skipped and r stays on the rule under the headings.
            if (i + 1 == d_.partite.size()) p_.setDrawWidth(4);
            regola(x0_, 0, 90, r);
        }
        p_.setDrawWidth(4);
        // Outer edges are thick and the inner borders after them thin, all running from the upper
        // rule down to the last one.
        for (float a : {0.0f, 90.0f}) regola_v(x0_, a, h - 0.125f, r);
        p_.setDrawWidth(1);
        for (std::size_t c = 1; c + 1 < bordi.size(); ++c) regola_v(x0_, bordi[c], h - 0.125f, r);
        p_.setCurrentY(r);
    }

    // Returns t, the row of "RAGGRUPPAMENTI", where the data summary starts as well.
    float raggruppamenti() {
        const Titoli titoli = gp() ? Titoli{"TIPO", "INTEGRALI", "FILTRATE"} : Titoli{"TIPO", "INTEGRALI", "FILTRATE", "RIDOTTE"};
        const Bordi bordi = gp() ? Bordi{0, 10, 20, 30} : Bordi{0, 8, 18, 28, 38};
        const float larga = bordi.back();
        const std::size_t colonne = titoli.size();
        p_.setFontSize(8);
        p_.print(QString());
        p_.print(QString());
        p_.setFontSize(12);
        p_.setFontBold(true);
        // print() has put x back to 0, so the left edge must be set again before the heading.
        p_.setCurrentX(x0_);
        // Read before the heading is printed, so that dati() can put its own heading on the same
        // row.
        const float t = p_.currentY();
        p_.print(traduci("RAGGRUPPAMENTI"));
        p_.setDrawWidth(4);
        regola(x0_, 0, larga, p_.currentY() + 0.125f);
        const auto [g, r0] = intestazioni(titoli, bordi);
        g_ = g;
        float r = r0;
        for (const GruppoRiepilogo& gr : d_.gruppi) {
            // A group left out does not advance r, so the printed rows stay together without a
            // gap.
            if (!gr.stampa) continue;
            // The fourth text is blank without a reduction, and is not reached for a grand prix,
            // where colonne is 3.
            const QString celle[] = {gr.tipo, gr.integrali, gr.filtrate, d_.ridotto ? gr.ridotte : QString()};
            for (std::size_t c = 0; c < colonne; ++c) cella(celle[c], x0_, bordi[c], bordi[c + 1], r + 0.125f);
            r = p_.currentY() + 0.125f;
            regola(x0_, 0, larga, r);
        }
        p_.setDrawWidth(4);
        // Drawn over the last thin rule to close the table, or over the headings' rule when no
        // group was printed.
        regola(x0_, 0, larga, r);
        for (float a : {0.0f, larga}) regola_v(x0_, a, g_ - 0.125f, r);
        p_.setDrawWidth(1);
        for (std::size_t c = 1; c < colonne; ++c) regola_v(x0_, bordi[c], g_ - 0.125f, r);

        p_.setFontSize(10);
        p_.setFontBold(true);
        cella(intestazione("TOTALE"), x0_, bordi[0], bordi[1], r + 0.125f);
        p_.setFontBold(false);
        cella(d_.totale_integrali, x0_, bordi[1], bordi[2], r + 0.125f);
        cella(d_.totale_filtrate, x0_, bordi[2], bordi[3], r + 0.125f);
        // The column's bottom for now; the reduction box replaces it with its own lower edge.
        fondo_gruppi_ = p_.currentY();
        if (d_.ridotto) {
            cella(d_.totale_ridotte, x0_, 28, 38, r + 0.125f);
            p_.setFontBold(true);
            // With r = 30 the box opens at 33, its thin rule lies at 34, the second text at 34.125
            // and the lower edge at 35.125.
            const float b = r + 3.0f;
            p_.setDrawWidth(4);
            regola(x0_, 0, 38, b);
            cella(traduci("TIPO DI RIDUZIONE APPLICATA"), x0_, 0, 38, b);
            p_.setFontBold(false);
            const float v = b + 1.125f;
            cella(QStringLiteral("Min. ") + d_.riduzione, x0_, 0, 38, v);
            p_.setDrawWidth(1);
            regola(x0_, 0, 38, v - 0.125f);
            p_.setDrawWidth(4);
            regola(x0_, 0, 38, v + 1.0f);
            for (float a : {0.0f, 38.0f}) regola_v(x0_, a, b, v + 1.0f);
            fondo_gruppi_ = v + 1.0f;
        }
        return t;
    }

    struct RigaDati {
        QString etichetta, valore;
    };

    // One box of the data summary from row y; returns where the next box's first row lies.
    float riquadro(float y, std::initializer_list<RigaDati> righe, bool prima_su_tutta) {
        // The right column starts at 40 and is 50 wide, so it ends at 90, flush with the table of
        // matches.
        const float x1 = x0_ + 40.0f;
        const float y1 = y;
        int k = 0;
        for (const RigaDati& r : righe) {
            p_.setFontBold(true);
            // A first row that spans the box shows its label alone; its value is not printed.
            if (k == 0 && prima_su_tutta) {
                cella(r.etichetta, x1, 0, 50, y);
            } else {
                cella(r.etichetta, x1, 0, 35, y);
                p_.setFontBold(false);
                cella(r.valore, x1, 35, 50, y);
            }
            if (k == 0) {
                // Uses the thick pen left by dati() or by the previous box, then turns thin for
                // the rules between rows. The pen is thick again at the end, ready for the next
                // box.
                regola(x1, 0, 50, y - 0.125f);
                p_.setDrawWidth(1);
            } else {
                regola(x1, 0, 50, y - 0.125f);
            }
            ++k;
            y += 1.125f;
        }
        // The loop has gone one step too far, so this is the last row. Five rows from y = 20 end
        // at 24.5: the lower edge is 25.5 and the next box's first row 26.75, its top rule at
        // 26.625.
        const float yn = y - 1.125f;
        p_.setDrawWidth(4);
        regola(x1, 0, 50, yn + 1.0f);
        regola_v(x1, 0, y1 - 0.125f, yn + 1.0f);
        regola_v(x1, 35, d_.importo_variabile ? y1 + 1.0f : y1 - 0.125f, yn + 1.0f);
        regola_v(x1, 50, y1 - 0.125f, yn + 1.0f);
        // Each box overwrites this, so after the last one it holds the bottom of the whole column.
        fondo_ = yn + 1.0f;
        return yn + 2.25f;
    }

    float dati(float t) {
        const float x1 = x0_ + 40.0f;
        // Goes back up the page: the groups have already moved the position below this row.
        p_.setCurrentY(t);
        p_.setCurrentX(x1);
        p_.setFontSize(12);
        p_.setFontBold(true);
        p_.print(traduci("RIEPILOGO DATI"));
        p_.setDrawWidth(4);
        regola(x1, 0, 50, p_.currentY() + 0.125f);
        p_.setFontSize(10);
        p_.print(QString());
        float y = p_.currentY();
        const QString euro = QStringLiteral(" €");
        const char* vuoto = " . . . ";
        // With a variable amount there is no unit price to show, so the first row is a label only,
        // and the same flag, passed to riquadro(), lets it span the box.
        const RigaDati prima = d_.importo_variabile ? RigaDati{traduci("Scommesse ad Importo Variabile"), QString()}
                                                    : RigaDati{traduci("Importo Unitario Scommessa"), d_.importo + euro};
        y = riquadro(y,
                     {prima,
                      {traduci("Tassa sulla Puntata (%)"), d_.tassa},
                      {QStringLiteral("Bonus (%)"), d_.bonus},
                      {d_.etichetta_scommesse, o_vuoto(d_.scommesse, "0")},
                      {traduci("Totale da pagare"), d_.totale_da_pagare.isEmpty() ? QString::fromUtf8(vuoto) : d_.totale_da_pagare + euro}},
                     d_.importo_variabile);
        // A missing amount prints as dots without the euro sign.
        auto soldi = [&](const QString& s) { return s.isEmpty() ? QString::fromUtf8(vuoto) : s + euro; };
        y = riquadro(y,
                     {{traduci("Vincita Minima x Sing. Scomm."), soldi(d_.vincita_minima)},
                      {traduci("Resa Minima (%)"), o_vuoto(d_.resa_minima, vuoto)},
                      {traduci("Vincita Massima  x Sing. Scomm."), soldi(d_.vincita_massima)},
                      {traduci("Resa Massima (%)"), o_vuoto(d_.resa_massima, vuoto)}},
                     false);
        // The returned row is not needed, as no box follows.
        riquadro(y,
                 {{traduci("Totale Vincita Possibile - Importo"), soldi(d_.vincita_totale)},
                  {QString(25, u' ') + traduci("- Resa %") + QLatin1Char(' '), o_vuoto(d_.resa_totale, vuoto)}},
                 false);
        return fondo_;
    }

    Printer& p_;
    const DatiRiepilogoSviluppo& d_;
    // x0_ must be set before any step draws, since the tables and boxes are placed from it.
    float x0_ = 0, g_ = 0, fondo_gruppi_ = 0, fondo_ = 0;
};

} // namespace

void riepilogo_sc(Printer& printer, const DatiRiepilogoSviluppo& dati) { Riepilogo(printer, dati).esegui(); }

CellaAndLink cella_sviluppo_gp(int codice_evento) {
    // Code 5 takes this label directly, without asking evento_testo_gp().
    if (codice_evento == 5) return {traduci("Non Classif."), {}};
    const QString testo = vm::gp::evento_testo_gp(codice_evento);
    // An empty text is returned as it is and not looked up for translation. The second text of the
    // cell stays empty in both returns.
    return {testo.isEmpty() ? QString() : traduci(testo), {}};
}

} // namespace vm::print
