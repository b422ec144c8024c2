/*
 * Prints a range of bets from a development list as ruled tables, two to a row, and answers the
 * look-ups that fill those tables. The look-ups check the bet with esiste, and those for a single
 * match find its row with trova_riga, so a bet or position outside the development yields an empty
 * text or 0. Stampa then drives the printer group by group, keeping one vertical position that
 * headings and bets advance and that the page check may move to a new page. With an advantage
 * source, odds and codes come from the chosen bookmaker, while the stake still comes from the
 * development.
 */
#include "printing/stampa_sviluppo.h"

#include "core/development/vantaggio.h"

#include "core/betting/denaro.h"
#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"
#include "printing/intestazione.h"
#include "printing/righe_scommessa.h"

#include <algorithm>
#include <bit>

namespace vm::print {

namespace sv = vm::sviluppo;
using vm::lingua::traduci;

// Clamps the range to 1..totale and counts both ends. With totale 50, a range 45..99 becomes
// 45..50 and gives 6, and 0..10 becomes 1..10 and gives 10. An empty list leaves a below da, so
// the result is 0.
std::uint64_t da_stampare(std::uint64_t totale, std::int64_t dalla, std::int64_t alla) {
    const std::int64_t da = std::max<std::int64_t>(dalla, 1);
    const std::int64_t a = std::min<std::int64_t>(alla, static_cast<std::int64_t>(totale));
    return a >= da ? static_cast<std::uint64_t>(a - da + 1) : 0;
}

// ---- look-ups ----

namespace {

// The order of the tests matters: the pointer and the bounds of k come before sviluppato(k), and
// that comes before gruppo(k) is read for its size. Bet numbers start at 1, so b equal to the size
// is the last bet and 0 is no bet.
bool esiste(const FonteStampa& f, int k, std::uint32_t b) {
    return f.sviluppo && k >= sv::gruppo_minimo && k <= sv::gruppo_massimo && f.sviluppo->sviluppato(k) && b >= 1 &&
           b <= f.sviluppo->gruppo(k).scommesse.size();
}

// Points into the source's own vector, so the result holds only while that vector is left
// unchanged. Row 0 is both the unused item and trova_riga's answer for no match, hence the refusal
// of r below 1.
const sv::RigaPartita* riga_di(const FonteStampa& f, int k, std::uint32_t b, int p) {
    const int r = trova_riga(f, k, b, p);
    if (r < 1 || !f.righe || static_cast<std::size_t>(r) >= f.righe->size()) return nullptr;
    return &(*f.righe)[static_cast<std::size_t>(r)];
}

// Gives a default choice when there is no advantage, no callback or no such bet. Callers test the
// bookmaker with bookmaker_valido before they use it as an index.
sv::SceltaBookmaker scelta_di(const FonteStampa& f, int k, std::uint32_t b) {
    if (!f.vantaggio || !f.vantaggio->scelta || !esiste(f, k, b)) return {};
    return f.vantaggio->scelta(k, b);
}

bool bookmaker_valido(int b) { return b >= 1 && b <= sv::numero_bookmaker; }

} // namespace

int trova_riga(const FonteStampa& f, int k, std::uint32_t b, int p) {
    if (!esiste(f, k, b) || p < 1 || p > k) return 0;
    std::uint32_t bits = f.sviluppo->scommessa(k, b).partite();
    // Bit r of the mask stands for match row r, and each turn clears the lowest set bit. A bet on
    // rows 1, 2 and 4 has the binary mask 10110; for p = 3 two turns leave 10000, whose trailing
    // zeros count to row 4. A bet with fewer than p matches runs out of bits and gives 0.
    for (int i = 1; i < p && bits; ++i) bits &= bits - 1;
    return bits ? std::countr_zero(bits) : 0;
}

namespace {
// The text look-ups below differ only in the member they pass as quale, so the checks on bet,
// position and row are made once, through riga_di.
QString campo(const FonteStampa& f, int k, std::uint32_t b, int p, QString sv::RigaPartita::*quale) {
    const auto* r = riga_di(f, k, b, p);
    return r ? r->*quale : QString();
}
} // namespace

QString trova_palinsesto(const FonteStampa& f, int k, std::uint32_t b, int p) { return campo(f, k, b, p, &sv::RigaPartita::palinsesto); }
QString trova_codice(const FonteStampa& f, int k, std::uint32_t b, int p) { return campo(f, k, b, p, &sv::RigaPartita::codice); }
QString trova_partite(const FonteStampa& f, int k, std::uint32_t b, int p) { return campo(f, k, b, p, &sv::RigaPartita::partita); }
QString trova_tipo(const FonteStampa& f, int k, std::uint32_t b, int p) { return campo(f, k, b, p, &sv::RigaPartita::tipo_evento); }
QString trova_evento(const FonteStampa& f, int k, std::uint32_t b, int p) { return campo(f, k, b, p, &sv::RigaPartita::evento); }
QString trova_quota(const FonteStampa& f, int k, std::uint32_t b, int p) { return campo(f, k, b, p, &sv::RigaPartita::quota); }

// With an advantage source, a bet without a valid bookmaker has odds of 0; the development's own
// quota does not take their place.
double trova_quotatot(const FonteStampa& f, int k, std::uint32_t b) {
    if (!esiste(f, k, b)) return 0;
    if (f.vantaggio) {
        const sv::SceltaBookmaker s = scelta_di(f, k, b);
        return bookmaker_valido(s.bookmaker) ? scommessa::quota_sviluppo(s.prodotto) : 0.0;
    }
    return f.sviluppo->quota(k, b);
}

double trova_importo(const FonteStampa& f, int k, std::uint32_t b) {
    return esiste(f, k, b) ? f.sviluppo->importo_netto(k, b) : 0.0;
}

double trova_costo(const FonteStampa& f, int k, std::uint32_t b) {
    return esiste(f, k, b) ? scommessa::costo_scommessa(trova_importo(f, k, b), f.sviluppo->denaro().tassa) : 0.0;
}

// Takes its odds from trova_quotatot, so the win and the total odds printed under a bet rest on
// the same product.
double trova_vincita(const FonteStampa& f, int k, std::uint32_t b) {
    if (!esiste(f, k, b)) return 0;
    // Under the economic advantage the bookmaker's bonus is inside its product: it counts once.
    const double bonus = f.vantaggio ? 0.0 : f.sviluppo->denaro().bonus;
    return scommessa::vincita_scommessa(trova_importo(f, k, b), trova_quotatot(f, k, b), bonus);
}

QString trova_cod_quota(const FonteStampa& f, int k, std::uint32_t b, int p, int selettore) {
    if (!f.vantaggio || !esiste(f, k, b)) return {};
    const sv::SceltaBookmaker s = scelta_di(f, k, b);
    // Cast before the bookmaker is known to be valid, so bm may be used as an index only behind
    // bookmaker_valido, as cases 1, 0 and 5 do.
    const auto bm = static_cast<std::size_t>(s.bookmaker);
    const int r = trova_riga(f, k, b, p);
    const auto ur = static_cast<std::size_t>(r);
    // Selectors 0 and 1 need a bookmaker and a row inside their own table, and each table's size
    // is tested separately. Selectors 2 to 4 go to the look-ups by match and do not depend on the
    // bookmaker, so they still answer when the bet has none.
    switch (selettore) {
    case 0:
        if (!bookmaker_valido(s.bookmaker) || r < 1 || ur >= f.vantaggio->righe.codici.size()) return {};
        return scommessa::testo_numero(f.vantaggio->righe.codici[ur][bm]);
    case 1:
        if (!bookmaker_valido(s.bookmaker) || r < 1 || ur >= f.vantaggio->righe.quote.size()) return {};
        return scommessa::testo_importo(f.vantaggio->righe.quote[ur][bm]);
    case 2: return trova_codice(f, k, b, p);
    case 3: return trova_partite(f, k, b, p);
    case 4: return trova_tipo(f, k, b, p);
    case 5: return bookmaker_valido(s.bookmaker) ? f.vantaggio->nomi[bm] : QString();
    default: return {};
    }
}

// The braces fill OpzioniStampa in the order of its fields, so a field inserted among them would
// shift the values here. The grand-prix variant is settled first and uses the list type only to
// choose the spacing.
OpzioniStampa opzioni_stampa(sv::TipoInsieme tipo, VarianteTabulato variante) {
    if (variante == VarianteTabulato::gran_premio)
        return {"Sviluppo Scommesse - Totale Scommesse:", false, tipo != sv::TipoInsieme::integrale, false, true};
    switch (tipo) {
    case sv::TipoInsieme::integrale: return {"Sviluppo Scommesse - Totale Scommesse:", true, false, false};
    case sv::TipoInsieme::filtrato: return {"Sviluppo Scommesse (Filtrato) - Totale Scommesse:", false, true, false};
    case sv::TipoInsieme::ridotto: return {"Sviluppo Scommesse (Ridotto) - Totale Scommesse:", false, true, true};
    }
    return {};
}

// ---- pages ----

namespace {

// "Pagina n." with the page number, at the foot; the position comes back where it was.
void pie_pagina(Printer& p, int pagina) {
    // The size stays at 10 on return and only the vertical position is put back, so whatever is
    // printed next must set its own size.
    p.setFontSize(10);
    const float y = p.currentY();
    const QString testo = traduci("Pagina n.") + QLatin1Char(' ') + QString::number(pagina);
    p.setCurrentY(p.scaleHeight() - 2.0f);
    p.setCurrentX(p.scaleWidth() / 2.0f - p.textWidth(testo) / 2.0f);
    p.print(testo);
    p.setCurrentY(y);
}

void titolo_centrato(Printer& p, const QString& testo) {
    p.setFontSize(14);
    p.setCurrentX(p.scaleWidth() / 2.0f - p.textWidth(testo) / 2.0f);
    p.print(testo);
    p.print(QString());
}

// Puts the former size back after measuring, so a call between two prints does not change the text
// that follows.
float altezza_testo(Printer& p, float punti) {
    const float prima = p.font().size;
    p.setFontSize(punti);
    const float h = p.textHeight(QStringLiteral("A"));
    p.setFontSize(prima);
    return h;
}

} // namespace

float limite_pagina(const Printer& p) { return p.scaleHeight() - 3.0f; }

// A result of 0 means that the caller keeps its own y. On a page 70 high the limit is 67: a block
// of 7 at y 60 still fits, one of 8 does not. The page number is raised before the foot is
// printed, and the text size is left at 8.
float controllo_finepag(Printer& p, float y, float altezza, int& pagina) {
    if (y + altezza <= limite_pagina(p)) return 0;
    p.newPage();
    intestazione_pagina(p, true);
    pie_pagina(p, ++pagina);
    titolo_centrato(p, traduci("Sviluppo Scommesse"));
    p.setFontSize(8);
    return p.currentY();
}

namespace {

struct Colonne {
    float x0 = 0;
    float destra = 0;  // left edge of the right column, from x0
};

// The two tables centred on the page; drawn closer when the page is narrower than both.
Colonne colonne(const Printer& p, const MisureRiga& m) {
    const float larghezza = p.scaleWidth();
    Colonne c;
    // Taking w[57] as 57 and w[60] as 60, a page 130 wide gives destra 60 and x0 6.5. At 115 wide,
    // destra shrinks to 57.9 and x0 to 0.05. The next line keeps destra from falling below w[57],
    // where the right table would overlap the left one.
    c.destra = std::min(m.w[60], larghezza - m.w[57] - 0.1f);
    c.destra = std::max(c.destra, m.w[57]);
    c.x0 = std::max(0.0f, (larghezza - c.destra - m.w[57]) / 2.0f);
    return c;
}

// Carries out one print run. It holds references to the printer and the request, so both must
// outlive it, and its position and counters are never reset, so an object serves for a single call
// of esegui.
class Stampa {
public:
    Stampa(Printer& p, const RichiestaStampa& r) : p_(p), r_(r), o_(opzioni_stampa(r.elenco.tipo(), r.variante)) {}

    EsitoStampa esegui() {
        const std::uint64_t totale = r_.elenco.totale();
        intestazione_pagina(p_, true);
        pie_pagina(p_, pagina_);
        titolo_centrato(p_, traduci(o_.titolo) + QLatin1Char(' ') + QString::number(totale));
        m_ = misure_riga(p_);
        col_ = colonne(p_, m_);
        h12_ = altezza_testo(p_, 12);
        y_ = p_.currentY();

        std::int64_t n = 0;  // running number of the last bet before the current one
        const std::int64_t dalla = std::max<std::int64_t>(r_.dalla, 1);
        // The running number goes on from group to group in rising k. If the first filled group
        // has 10 bets, the next has 20 and the range is 12..15, the first is skipped and n becomes
        // 10; in the second primo is 2 and i runs from 2 to 5.
        for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo && n < r_.alla && !p_.failed(); ++k) {
            const std::uint32_t c = r_.elenco.conteggio(k);
            if (c == 0) continue;
            if (n + c < dalla) {  // every bet of the group lies before the range
                n += c;
                continue;
            }
            intestazione_gruppo(k, c);
            const auto primo = static_cast<std::uint32_t>(std::max<std::int64_t>(dalla - n, 1));
            std::uint32_t j = 0;  // bets printed in this group
            for (std::uint32_t i = primo; i <= c && n + i <= r_.alla; ++i) {
                // The number shown is the running one, n + i, while the look-ups take the bet's
                // number in the development. If the list gives none, 0 is passed, which esiste
                // refuses. The column follows j and not i, so each group opens on the left
                // whichever bet it starts from.
                stampa_scommessa(k, r_.elenco.numero(k, i).value_or(0), n + i, ++j % 2 == 1);
                if (r_.avanzamento) r_.avanzamento(esito_.stampate);
                // Leaves only this group's loop; the condition of the outer loop then ends the
                // run, and endDoc is still reached.
                if (p_.failed()) break;
            }
            n += c;
        }
        p_.endDoc();
        esito_.pagine = pagina_;
        return esito_;
    }

private:
    // Must agree with what stampa_scommessa draws: the heading, a row of column titles, k matches,
    // half a text line and two total boxes. For k = 4 that makes 7 rows.
    float altezza_scommessa(int k) const {
        return h12_ + static_cast<float>(k + 3) * m_.altezza() + m_.h / 2.0f;
    }

    void nuova_pagina_se(float altezza) {
        const float y = controllo_finepag(p_, y_, altezza, pagina_);
        if (y > 0) y_ = y;
    }

    void intestazione_gruppo(int k, std::uint32_t c) {
        if (esito_.stampate > 0) y_ += 2.0f;
        // Asks for the heading, its blank row and one bet together, so that a heading goes to the
        // new page along with its first bet.
        nuova_pagina_se(2.0f * h12_ + altezza_scommessa(k));
        p_.setFontSize(12);
        p_.setFontBold(true);
        p_.setCurrentX(col_.x0);
        p_.setCurrentY(y_);
        p_.print(traduci("Sviluppo in Gruppi da") + QLatin1Char(' ') + QString::number(k) +
                 QStringLiteral("   -   ") + traduci("Numero Scommesse:") + QLatin1Char(' ') + QString::number(c));
        const float v = p_.currentY();
        p_.line(col_.x0, v, col_.x0 + col_.destra + m_.w[57], v);
        p_.setCurrentX(0);
        p_.setCurrentY(v);
        p_.print(QString());
        y_ = p_.currentY();
    }

    void stampa_scommessa(int k, std::uint32_t b, std::int64_t numero, bool sinistra) {
        ++esito_.stampate;
        // Only the left bet tests the page. The right one has the same k and so the same height,
        // and it starts from top_ so that the two tables line up.
        if (sinistra) {
            nuova_pagina_se(altezza_scommessa(k));
            top_ = y_;
        } else {
            y_ = top_;
        }
        const float left = col_.x0 + (sinistra ? 0.0f : col_.destra);
        const float right = left + m_.w[57];
        const float inner = left + m_.w[35];
        const FonteStampa& f = r_.fonte;
        const bool vantaggio = f.vantaggio != nullptr;

        // Bet header, in a smaller type when a long number would run out of the column.
        const QString testa = traduci("Scommessa n.") + QLatin1Char(' ') + QString::number(numero) +
                              QStringLiteral("   -   ") + traduci("Importo €") + QLatin1Char(' ') +
                              scommessa::testo_numero(static_cast<float>(trova_costo(f, k, b)));
        p_.setFontSize(12);
        const float larga = p_.textWidth(testa);
        // Scales the size in proportion and rounds it down to half a point. With a column of 57
        // and a heading 60 wide, 24 * 57 / 60 is 22.8, cut to 22, which gives size 11. The
        // heading's row still counts h12_, so the pair stays level.
        if (larga > m_.w[57]) p_.setFontSize(std::floor(24.0f * m_.w[57] / larga) / 2.0f);
        centraincolonna(p_, testa, 0, left, right, y_);
        float y = y_ + h12_;
        const TracciatoScommessa& tracciato = o_.gran_premio ? tracciato_gp_sviluppo() : tracciato_calcio();
        intestazione_scommessa(p_, m_, left, y, y, tracciato);

        // Item 0 is left unused so that the index is the match position. The buffer is reused from
        // bet to bet, so both branches below must set the same fields, or a value of the previous
        // bet would remain.
        righe_.resize(k + 1);
        for (int q = 1; q <= k; ++q) {
            riga_stampa& l = righe_[q];
            if (vantaggio) {
                l.palinsesto = o_.palinsesto_partita ? trova_palinsesto(f, k, b, q) : trova_cod_quota(f, k, b, q, 0);
                l.codice = sv::numero_codice(trova_cod_quota(f, k, b, q, 2));
                l.partita = trova_cod_quota(f, k, b, q, 3).left(22);
                l.tipologia = trova_cod_quota(f, k, b, q, 4);
                l.quota = trova_cod_quota(f, k, b, q, 1);
            } else {
                l.palinsesto = trova_palinsesto(f, k, b, q);
                l.codice = sv::numero_codice(trova_codice(f, k, b, q));
                // A driver's name is cut to its wider column, never over the rules.
                l.partita = trova_partite(f, k, b, q).left(o_.gran_premio ? 26 : 22);
                l.tipologia = trova_tipo(f, k, b, q);
                l.quota = trova_quota(f, k, b, q);
            }
            l.evento = trova_evento(f, k, b, q);
        }
        // After the sort q is no longer the position in the bet, so the look-ups by q have to come
        // before it. The loop below runs from k down to 1 and so prints the reverse of the order
        // the sort leaves.
        ordina_SCOMMESSA(righe_, 1, k);
        for (int q = k; q >= 1; --q) {
            const riga_stampa& l = righe_[q];
            const QString codice = l.codice <= 0 ? QStringLiteral("...") : QStringLiteral("%1").arg(l.codice, 4, 10, QLatin1Char('0'));
            if (o_.gran_premio)
                l_riga_celle(p_, m_, left, y, tracciato, {codice, l.partita, l.evento, l.quota.trimmed()}, y);
            else
                l_riga(p_, m_, left, y, l.palinsesto, codice, l.partita, l.tipologia, l.evento, l.quota, y);
        }
        p_.line(left, y, right, y);

        p_.setFontSize(8);
        y += m_.h / 2.0f;
        p_.line(inner, y, right, y);
        l_riga_small(p_, m_, left, y, traduci("Quota Tot.") + QLatin1Char(' ') + scommessa::testo_importo(trova_quotatot(f, k, b)), y);
        p_.line(inner, y, right, y);
        l_riga_small(p_, m_, left, y, traduci("Vincita €") + QLatin1Char(' ') + scommessa::testo_importo(trova_vincita(f, k, b)), y);
        p_.line(inner, y, right, y);

        if (vantaggio) {
            QString etichetta = trova_cod_quota(f, k, b, 0, 5);
            // The bonus is found by the bare name and the group size, so it is read before the
            // percentage joins the label. A bonus of 5 appends (5%), and 0 or less appends
            // nothing.
            const int bonus = o_.etichetta_bonus ? vm::sviluppo::bonus_bookmaker(etichetta, k) : 0;
            if (bonus > 0) etichetta += QStringLiteral(" (%1%)").arg(bonus);
            p_.setFontSize(14);
            p_.setCurrentX((left + inner) / 2.0f - p_.textWidth(etichetta) / 2.0f);
            p_.setCurrentY(y - 1.5f);
            p_.print(etichetta);
        }

        const int n_partite = f.sviluppo->numero_partite();
        // Without spazio_fisso, the gap is added only while a block sized for all the
        // development's matches would still fit. On a page 70 high with h = 1 and 10 matches, that
        // block takes 22.75, so y must be under 47.25.
        const bool spazio = o_.spazio_fisso ||
                            p_.scaleHeight() - (1.25f * m_.h + 1.25f * m_.h * static_cast<float>(n_partite) + 9.0f) > y;
        y_ = spazio ? y + 2.0f : y;
        p_.setCurrentY(y_);
    }

    Printer& p_;
    const RichiestaStampa& r_;
    OpzioniStampa o_;
    MisureRiga m_;
    Colonne col_;
    righe_stampa righe_;
    // y_ is where the next block starts, and top_ is the top of the current pair, kept for the
    // right-hand bet.
    float h12_ = 0, y_ = 0, top_ = 0;
    // Starts at 1 because esegui prints the first page's foot itself; controllo_finepag raises it
    // for the later ones.
    int pagina_ = 1;
    EsitoStampa esito_;
};

} // namespace

EsitoStampa stampa_sviluppo(Printer& printer, const RichiestaStampa& richiesta) {
    return Stampa(printer, richiesta).esegui();
}

} // namespace vm::print
