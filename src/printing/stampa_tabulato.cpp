/*
 * Draws bets as ruled tables two to a row, and a summary page with three boxes of totals followed
 * by blocks for the matches in play. The caller first obtains the column widths from
 * misure_tabulato, which also sets the font they are measured in, and passes them to every drawing
 * function. sviluppo prints a range of bets through the local class, which prepares the match rows
 * once and reuses them for each bet. riepilogo_sc hands over to sviluppo when there is a single
 * bet; otherwise it lays out the match blocks and, for a filtered list, the panels on a page of
 * their own.
 */
#include "printing/stampa_tabulato.h"

#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"
#include "printing/intestazione.h"

#include <algorithm>
#include <limits>

namespace vm::print {

namespace sc = vm::scommessa;

namespace {

// A hair of room kept at the page's edges, so that a rounding never puts a mark past them.
constexpr float margine = 0.05f;

// Tests against the page's bottom edge less margine, with no room set aside for a footer. On a
// page 70 high, a block may reach 69.95.
bool non_entra(const Printer& p, float y, float altezza) { return y + altezza > p.scaleHeight() - margine; }

// The width is measured at the current font, so the size has to be set before the call.
void centra_pagina(Printer& p, const QString& testo) {
    p.setCurrentX(p.scaleWidth() / 2 - p.textWidth(testo) / 2);
    p.print(testo);
}

// Only the title without a system name goes through the translation; with a name, the words around
// it are printed as given.
QString titolo(const QString& nome_sistema, const char* tradotto, const char* dopo_nome) {
    if (nome_sistema.isEmpty()) return vm::lingua::traduci(tradotto);
    return QStringLiteral("Sistema: ") + nome_sistema + QString::fromUtf8(dopo_nome);
}

// The columns of a printed bet, worked out once for the whole printout.
struct RigaFissa {
    int partita = 0;  // 1..n
    QString palinsesto, codice, nome;
};

// A driver's name: his "driver - team" up to the first " - ".
QString nome_pilota(const QString& nome) {
    const qsizetype i = nome.indexOf(QLatin1String(" - "));
    return i < 0 ? nome : nome.left(i);
}

// Prints the bets of one request. The constructor fixes the row order, the texts and the two table
// positions, which are the same for every bet. It keeps references to the printer, the measures
// and the data, so all three must outlive the object.
class Sviluppo {
public:
    Sviluppo(Printer& p, const MisureRiga& m, const DatiSviluppo& d) : p_(p), m_(m), d_(d) {
        std::vector<std::int16_t> codici;
        for (const auto& partita : d.partite) codici.push_back(codice_numerico(partita.codice_partita, -1));
        // The order comes as 1-based match numbers, hence r - 1 for both vectors. r itself is
        // stored in the row, because the bet's texts are cut by the match's original position and
        // not by its printed one.
        for (int r : ordine_per_codice(codici)) {
            const PartitaTabulato& partita = d.partite[std::size_t(r - 1)];
            const std::int16_t c = codici[std::size_t(r - 1)];
            righe_.push_back({r, partita.palinsesto,
                              c == -1 ? QStringLiteral("...") : QStringLiteral("%1").arg(int(c), 4, 10, QLatin1Char('0')),
                              partita.nome});
        }
        // Two tables of 57 columns 3 apart from column 1; a narrower page brings them closer.
        const float larghezza = p.scaleWidth();
        // Taking w[n] as n, a page 120 wide gives x0_ 1 and x_destra_ 61. At 117.5 wide, x0_ drops
        // to 0.45 and the right table starts at 60.45. At 115 wide, x0_ is 0 and the right table
        // starts at 57.95, so the gap between the two shrinks only once the left edge has no more
        // room to give.
        x0_ = std::clamp(larghezza - m.w[117] - margine, 0.0f, 1.0f);
        x_destra_ = std::min(x0_ + m.w[60], larghezza - m.w[57] - margine);
        p_.setFontSize(12);
        l12_ = p_.textHeight(QStringLiteral("A"));
    }

    // The height of one bet, heading to the last rule of its total box.
    float altezza() const {
        // The rows are the matches plus one for the column titles. Every bet lists all the matches
        // in righe_, so all bets are equally high and one test serves for both tables of a pair.
        return l12_ + m_.altezza() * float(righe_.size() + 1) + m_.h / 2 + 2 * m_.altezza();
    }

    // Leaves the text size at 8 and the position under the title, from where stampa reads its new
    // y.
    void pagina_seguente() {
        p_.newPage();
        intestazione_pagina(p_, true);
        p_.setFontSize(14);
        centra_pagina(p_, vm::lingua::traduci("Sviluppo Scommesse"));
        p_.print(QString());
        p_.setFontSize(8);
    }

    // Bets go in pairs by conta and not by i, so the first bet of the range is on the left even
    // when its number is even. y moves on only after a right-hand bet, by that bet's height and 3
    // more; the left one's result is dropped because both end at the same height.
    void stampa(int dalla, int alla) {
        float y = p_.currentY();
        float ytop = y;
        int conta = 0;
        for (int i = dalla; i <= alla; ++i) {
            ++conta;
            // Without a callback an empty bet is printed, so the tables still appear with their
            // match rows.
            const ScommessaTabulato s = d_.scommessa ? d_.scommessa(i) : ScommessaTabulato{};
            if (conta % 2 == 1) {
                if (non_entra(p_, y, altezza())) {
                    pagina_seguente();
                    y = p_.currentY();
                }
                ytop = y;
                scommessa(i, s, x0_, ytop);
            } else {
                y = scommessa(i, s, x_destra_, ytop);
                p_.setFontSize(8);
                y += 3;
            }
        }
    }

private:
    // Bet `numero` with its table's left edge at x, heading at y; returns the y of its last rule.
    float scommessa(int numero, const ScommessaTabulato& s, float x, float y) {
        p_.setFontSize(12);
        const QString testa = vm::lingua::traduci("Scommessa n.") + QStringLiteral(" %1   -   ").arg(numero) +
                              vm::lingua::traduci("Importo €") + QLatin1Char(' ') + s.testo_puntata;
        // Centred over the table (1 column right, as it always stood), kept on the page.
        const float larghezza = p_.textWidth(testa);
        float xt = x0_ + x + m_.w[57] / 2 - larghezza / 2;
        // The right edge is applied first and the left one last, so a heading wider than the page
        // starts at 0 instead of at a negative position.
        xt = std::max(0.0f, std::min(xt, p_.scaleWidth() - margine - larghezza));
        p_.setCurrentX(xt);
        p_.setCurrentY(y);
        p_.print(testa);
        const bool gp = d_.variante == VarianteTabulato::gran_premio;
        // The table begins where the heading's text ended. y is handed over to receive the
        // position of the first match row.
        intestazione_scommessa(p_, m_, x, p_.currentY(), y, gp ? tracciato_gp() : tracciato_calcio());
        for (const RigaFissa& r : righe_) {
            // Each match has two characters in codice and six in quote_testo, laid out by original
            // match number. Match 3 takes the characters from offset 4 in the first and from
            // offset 12 in the second. A text too short for the match gives an empty piece, which
            // toInt turns into 0.
            const int codice = s.codice.mid(2 * (r.partita - 1), 2).toInt();
            const QString quota = s.quote_testo.mid(6 * (r.partita - 1), 6);
            if (gp)
                l_riga_celle(p_, m_, x, y, tracciato_gp(), {r.codice, nome_pilota(r.nome), vm::gp::evento_abbr_gp(codice), quota},
                             y);
            else
                l_riga(p_, m_, x, y, r.palinsesto, r.codice, partita_in_colonna(p_, m_, r.nome), sc::evento_tipologia(codice),
                       sc::evento_valore(codice),
                       quota, y);
        }
        p_.line(x, y, x + m_.w[57], y);
        p_.setFontSize(8);
        y += m_.h / 2;
        // The two total boxes stand under the right part of the table, from column 35 to its edge
        // at 57.
        const float a = x + m_.w[35], b = x + m_.w[57];
        p_.line(a, y, b, y);
        l_riga_small(p_, m_, x, y, vm::lingua::traduci("Quota Tot.") + QLatin1Char(' ') + sc::testo_importo(double(s.quota_totale)), y);
        p_.line(a, y, b, y);
        l_riga_small(p_, m_, x, y, vm::lingua::traduci("Vincita €") + QLatin1Char(' ') + testo_vincita_tabulato(s, d_.bonus), y);
        p_.line(a, y, b, y);
        return y;
    }

    Printer& p_;
    const MisureRiga& m_;
    const DatiSviluppo& d_;
    std::vector<RigaFissa> righe_;
    float x0_ = 1, x_destra_ = 0, l12_ = 0;
};

} // namespace

// The font is set before measuring because the widths depend on it, and it stays set for the
// printing that follows. Changing the family or the weight later would make the texts disagree
// with the columns.
MisureRiga misure_tabulato(Printer& printer) {
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontBold(true);
    return misure_riga(printer);
}

// Reads an optional sign and the leading digits and stops at the first other character, so 12a
// gives 12 and an empty text gives 0. Three dots give nessuno, which lets each caller decide how a
// missing code sorts.
std::int16_t codice_numerico(const QString& codice_partita, std::int16_t nessuno) {
    const QString t = codice_partita.trimmed();
    if (t == QLatin1String("...")) return nessuno;
    qsizetype i = 0;
    const bool meno = t.startsWith(QLatin1Char('-'));
    if (meno || t.startsWith(QLatin1Char('+'))) ++i;
    long long v = 0;
    // The bound on v stops the reading long before the number could overflow: 9999999999 ends at
    // 999999. The clamp below then brings it to 32767, the largest value the result can hold.
    for (; i < t.size() && t[i].isDigit() && v <= 100000; ++i) v = v * 10 + t[i].digitValue();
    if (meno) v = -v;
    return std::int16_t(std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

QString testo_vincita_tabulato(const ScommessaTabulato& s, double bonus) {
    return sc::testo_importo(sc::vincita_scommessa(s.puntata, double(s.quota_totale), bonus));
}

// With singola the page header is left out, since the summary that calls it has already printed
// one, and the title is in the singular.
void sviluppo(Printer& p, const MisureRiga& m, const DatiSviluppo& d, bool singola) {
    if (!singola) intestazione_pagina(p, true);
    p.setFontSize(14);
    centra_pagina(p, singola ? titolo(d.nome_sistema, "Sviluppo Scommessa", " - Sviluppo Scommessa")
                             : titolo(d.nome_sistema, "Sviluppo Scommesse", " - Sviluppo Scommesse"));
    p.print(QString());
    p.setFontSize(8);
    Sviluppo s(p, m, d);
    // The constructor leaves the size at 12 after measuring a heading, so 8 is set again before
    // the bets.
    p.setFontSize(8);
    s.stampa(d.dalla, d.alla);
}

void intestazione_partita(Printer& p, const MisureRiga& m, const PartitaTabulato& partita, int max_eventi, float x0,
                          float y, float& y_next) {
    p.setFontSize(8);
    const float a = m.altezza(), h = m.h;
    // The bottom depends on max_eventi and not on the match's own events, so blocks side by side
    // end level and a match with fewer events leaves blank rows.
    const float fondo = y + altezza_partita(m, max_eventi);
    const float destra = x0 + m.w[30], mezzo = x0 + m.w[15];
    for (float yl : {y, y + a, y + 2 * a, y + 3 * a, y + 4 * a, fondo}) p.line(x0, yl, destra, yl);
    p.line(x0, y, x0, fondo);
    p.line(destra, y, destra, fondo);
    // The middle rule starts below the third row, as the competition, date and name above it run
    // across the full width.
    p.line(mezzo, y + 3 * a, mezzo, fondo);
    centraincolonna(p, partita.competizione, 0, x0, destra, y + 0.125f * h);
    centraincolonna(p, partita.data, 0, x0, destra, y + 1.325f * h);
    centraincolonna(p, partita.nome, 0, x0, destra, y + 2.625f * h);
    centraincolonna(p, vm::lingua::traduci("Tipologia"), 0, x0, mezzo, y + 3.875f * h);
    centraincolonna(p, vm::lingua::traduci("Evento"), 0, mezzo, destra, y + 3.875f * h);
    // The count is limited by 10, by the rows the block has and by the events actually stored, so
    // the index stays inside the vector. A code of 0 ends the list early, and events after it are
    // not printed.
    const int slot = std::min({10, max_eventi, int(partita.eventi.size())});
    for (int e = 1; e <= slot; ++e) {
        const int codice = partita.eventi[std::size_t(e - 1)];
        if (codice == 0) break;
        const float ye = y + 3.875f * h + a * float(e);
        centraincolonna(p, sc::evento_tipologia(codice), 0, x0, mezzo, ye);
        centraincolonna(p, sc::evento_valore(codice), 0, mezzo, destra, ye);
    }
    y_next = fondo;
}

// A driver's block has no date row and no split into two columns, so it is one row shorter than a
// football block. With max_eventi 10 its bottom is 13 rows down, while y_next is set 14 rows down
// and already includes an empty row.
void intestazione_partita_gp(Printer& p, const MisureRiga& m, const PartitaTabulato& pilota, int max_eventi, float x0,
                             float y, float& y_next) {
    p.setFontSize(8);
    const float a = m.altezza(), h = m.h;
    const float fondo = y + a * float(max_eventi + 3);
    const float destra = x0 + m.w[30];
    for (float yl : {y, y + a, y + 2 * a, y + 3 * a, fondo}) p.line(x0, yl, destra, yl);
    p.line(x0, y, x0, fondo);
    p.line(destra, y, destra, fondo);
    centraincolonna(p, pilota.competizione, 0, x0, destra, y + 0.125f * h);
    centraincolonna(p, pilota.nome, 0, x0, destra, y + 1.375f * h);
    centraincolonna(p, vm::lingua::traduci("Evento"), 0, x0, destra, y + 2.625f * h);
    // The events are printed in normal weight and the former weight is put back afterwards,
    // because the next block's titles rely on it.
    const bool grassetto = p.font().bold;
    p.setFontBold(false);
    const int slot = std::min({10, max_eventi, int(pilota.eventi.size())});
    for (int e = 1; e <= slot && pilota.eventi[std::size_t(e - 1)] != 0; ++e)
        centraincolonna(p, vm::gp::evento_abbr_gp(pilota.eventi[std::size_t(e - 1)]), 0, x0, destra,
                        y + 2.625f * h + a * float(e));
    p.setFontBold(grassetto);
    y_next = y + a * float(max_eventi + 4);
}

// A driver's event has a single text, so the second cell stays empty.
CellaAndLink cella_andlink_gp(int codice) { return {vm::gp::evento_abbr_gp(codice), QString()}; }

RigheAndLink righe_andlink_tabulato(const std::vector<PartitaTabulato>& partite, VarianteTabulato variante) {
    RigheAndLink righe;
    righe.partite = int(partite.size());
    std::vector<std::int16_t> codici;
    for (const auto& p : partite) codici.push_back(codice_numerico(p.codice_partita, -1));
    righe.ordine = ordine_per_codice(codici);
    std::vector<QString> nomi;
    for (const auto& p : partite) nomi.push_back(variante == VarianteTabulato::gran_premio ? nome_pilota(p.nome) : p.nome);
    // The names are captured by value because the returned callbacks outlive the local vector. Row
    // numbers start at 1, as in ordine, hence r - 1.
    righe.nome = [nomi](int r) { return nomi[std::size_t(r - 1)]; };
    if (variante == VarianteTabulato::gran_premio)
        righe.cella = [](int, int codice) { return cella_andlink_gp(codice); };
    else
        righe.cella = [](int, int codice) { return CellaAndLink{sc::evento_tipologia(codice), sc::evento_valore(codice)}; };
    return righe;
}

// Prints the header, the title and the boxes, then takes one of two paths. A single bet is printed
// in full under the boxes and ends the function there; for other counts come the match blocks and,
// where they apply, the panels.
void riepilogo_sc(Printer& p, const MisureRiga& m, const DatiRiepilogo& d, const DatiSviluppo& bet,
                  const vm::filtri::TabelleAndLink* pannelli, const RigheAndLink* righe) {
    intestazione_pagina(p, true);
    const float larghezza = p.scaleWidth();
    // The three boxes span 94 columns, centred; a narrower page narrows them to fit.
    const float k = std::min(1.0f, (larghezza - 2 * margine) / 94.0f);
    const float x0 = std::max(margine, larghezza / 2 - 47 * k);
    // Turns a column of the 94 into a page position, so boxes and texts shrink together. On a page
    // 120 wide, k is 1 and column 0 falls at 13; at 47.1 wide, k is 0.5 and column 0 falls at
    // 0.05. Heights are not scaled.
    const auto X = [&](float colonna) { return x0 + colonna * k; };

    p.setFontSize(14);
    centra_pagina(p, d.numero_scommesse == 1 ? titolo(d.nome_sistema, "Riepilogo Scommessa", " - Riepilogo Scommessa")
                                             : titolo(d.nome_sistema, "Riepilogo Scommesse", " - Riepilogo Scommesse"));
    p.print(QString());
    p.setFontSize(8);
    const float y0 = p.currentY();
    p.setFontSize(10);

    // The boxes cover columns 0 to 25, 26 to 64 and 65 to 94, all 5 high. The first two are
    // divided by a vertical rule between labels and values, the third by a horizontal one between
    // the lowest and the highest win.
    p.line(X(0), y0, X(25), y0);
    p.line(X(0), y0 + 5, X(25), y0 + 5);
    for (float c : {0.0f, 20.0f, 25.0f}) p.line(X(c), y0, X(c), y0 + 5);
    p.line(X(26), y0, X(64), y0);
    p.line(X(26), y0 + 5, X(64), y0 + 5);
    for (float c : {26.0f, 49.0f, 64.0f}) p.line(X(c), y0, X(c), y0 + 5);
    for (float r : {0.0f, 2.5f, 5.0f}) p.line(X(65), y0 + r, X(94), y0 + r);
    for (float c : {65.0f, 94.0f}) p.line(X(c), y0, X(c), y0 + 5);

    const auto etichetta = [&](const QString& t, float a, float b, float y, float punti) {
        p.setFontSize(punti);
        centraincolonna(p, t, 0, X(a), X(b), y);
    };
    // The limits passed as fine, 24.75 and 63.75, lie a quarter of a column inside the boxes'
    // right rules at 25 and 64.
    const auto valore = [&](const QString& t, float fine, float y) {
        p.setFontSize(10);
        allinea_sx(p, t, 0, 0, X(fine), y);
    };
    // No bonus or tax ("0", "0,00") prints "...".
    const auto percento = [](const QString& t) {
        // The comma becomes a point only in the copy that is tested; the printed text keeps it, so
        // 5,5 appears as 5,5%.
        return fmt::val(QString(t).replace(QLatin1Char(','), QLatin1Char('.'))) == 0 ? QStringLiteral("...") : t + QLatin1Char('%');
    };
    const QString euro = QStringLiteral("€ ");
    etichetta(vm::lingua::traduci("Eventi Selezionati"), 0, 20, y0 + 0.25f, 10);
    valore(d.eventi, 24.75f, y0 + 0.25f);
    const bool gp = d.variante == VarianteTabulato::gran_premio;
    etichetta(vm::lingua::traduci(gp ? "Piloti in gioco" : "Partite in Gioco"), 0, 20, y0 + 1.5f, 10);
    valore(d.partite, 24.75f, y0 + 1.5f);
    etichetta(QStringLiteral("Bonus"), 0, 20, y0 + 2.75f, 10);
    valore(percento(d.bonus), 24.75f, y0 + 2.75f);
    etichetta(vm::lingua::traduci(d.filtrate ? "Scommesse Filtrate" : "Scommesse Generate"), 26, 49, y0 + 0.25f, 10);
    valore(d.scommesse, 63.75f, y0 + 0.25f);
    etichetta(vm::lingua::traduci("Importo Scommesse"), 26, 49, y0 + 1.5f, 10);
    valore(euro + d.importo, 63.75f, y0 + 1.5f);
    etichetta(vm::lingua::traduci("Tassa sulla Puntata"), 26, 49, y0 + 2.75f, 10);
    valore(percento(d.tassa), 63.75f, y0 + 2.75f);
    etichetta(vm::lingua::traduci("Totale da Pagare"), 26, 49, y0 + 4, 10);
    valore(euro + d.totale, 63.75f, y0 + 4);
    etichetta(vm::lingua::traduci("Vincita Minima"), 65, 94, y0 + 0.15f, 9);
    etichetta(euro + d.vincita_minima, 65, 94, y0 + 0.9f, 8);
    // The grand-prix summary prints its minimum yield's label as it stands.
    etichetta((gp ? QStringLiteral("Resa") : vm::lingua::traduci("Resa")) + QLatin1Char(' ') + d.resa_minima, 65, 94,
              y0 + 1.65f, 8);
    etichetta(vm::lingua::traduci("Vincita Massima"), 65, 94, y0 + 2.65f, 9);
    etichetta(euro + d.vincita_massima, 65, 94, y0 + 3.4f, 8);
    etichetta(vm::lingua::traduci("Resa") + QLatin1Char(' ') + d.resa_massima, 65, 94, y0 + 4.15f, 8);
    p.setFontSize(10);

    if (d.numero_scommesse == 1) {
        // The last texts were printed inside the boxes, so blank rows bring the title of the
        // single bet below them.
        for (int i = 0; i < 4; ++i) p.print(QString());
        sviluppo(p, m, bet, true);
        return;
    }

    // The matches in play, three blocks to a row, ascending schedule code ("..." as 0).
    const float x1 = larghezza / 2 - m.w[50];
    // A football block is (max + 4) rows high and the next row follows 1 below it; a driver block is
    // (max + 3) rows and the next row follows one row and 1 below it.
    const float alto = gp ? m.altezza() * float(d.max_eventi_partita + 3) : altezza_partita(m, d.max_eventi_partita);
    std::vector<std::int16_t> codici;
    for (const auto& partita : d.partite_in_gioco) codici.push_back(codice_numerico(partita.codice_partita, 0));
    float y = y0 + 9, x = x1;
    int j = 0;
    for (int r : ordine_per_codice(codici)) {
        ++j;
        // The page is tested only at the first block of each row, for j = 1, 4, 7 and so on. All
        // blocks have the height alto, so if the first fits, the other two do as well.
        if (j % 3 == 1 && non_entra(p, y, alto)) {
            p.newPage();
            intestazione_pagina(p, true);
            p.print(QString());
            y = p.currentY();
        }
        const float yband = y;
        float sotto = y;
        if (gp)
            intestazione_partita_gp(p, m, d.partite_in_gioco[std::size_t(r - 1)], d.max_eventi_partita, x, y, sotto);
        else
            intestazione_partita(p, m, d.partite_in_gioco[std::size_t(r - 1)], d.max_eventi_partita, x, y, sotto);
        if (j % 3 == 1) {
            x = x1 + m.w[35];
            y = yband;
        } else if (j % 3 == 2) {
            x = x1 + m.w[69];
            y = yband;
        } else {
            // Only the third block of a row moves y down; the first two just set x for their
            // neighbour.
            x = x1;
            y = sotto + 1;
        }
    }
    // The panels need a filtered list and both pointers, so either one may be null when there is
    // nothing to show. They start on a fresh page, under its header.
    if (d.filtrate && pannelli && righe) {
        p.newPage();
        intestazione_pagina(p, true);
        stampa_andlink_sc(p, m, *pannelli, *righe, p.currentY());
    }
}

} // namespace vm::print
