/*
 * Totals the stakes and wins of the bets in force and counts how many bets hold each match. The
 * overloads taking an InVigore choose between the reduced, filtered and integral bets and pass on
 * to the matching routine. On the money side each routine feeds stake and product pairs to a
 * ContoScommesse, which riepilogo copies into figures and testi_riepilogo into texts. The match
 * counts take a parallel path that ends in somma, and calcolo_percentuale turns them into shares
 * of a total.
 */
#include "core/development/vincite.h"
#include "core/betting/denaro.h"
#include "core/text/formats.h"
#include <algorithm>

namespace vm::sviluppo {

namespace {

scommessa::ContoScommesse conto(const Sviluppo& s) { return scommessa::ContoScommesse(s.denaro().tassa, s.denaro().bonus); }

// The numbers are bet numbers counted from 1. Asking the development for stake and product lets a
// stabilised stake or a chosen bookmaker's product enter the totals.
void elenco(scommessa::ContoScommesse& c, const Sviluppo& s, int k, const std::vector<std::uint32_t>& numeri) {
    for (std::uint32_t numero : numeri) c.aggiungi(s.importo_netto(k, numero), s.quota(k, numero));
}

// A figure that does not exist becomes an empty text, which keeps it distinct from an amount of
// zero.
QString soldi(const std::optional<double>& x) { return x ? scommessa::testo_importo(*x) : QString(); }

std::vector<std::int64_t> somma(const Sviluppo& s, Gruppi contati,
                                const std::array<Presenze, gruppo_massimo + 1>& presenze) {
    // Items follow the match rows, so item 0 stays 0. With 4 matches and groups 2 and 3 counted
    // whole, match 1 is in 3 doubles and 3 trebles and its item ends at 6.
    std::vector<std::int64_t> conta(s.numero_partite() + 1, 0);
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (contati.test(k))
            for (int i = 1; i <= s.numero_partite(); ++i) conta[i] += presenze[k][i];
    return conta;
}

} // namespace

Riepilogo riepilogo(const scommessa::ContoScommesse& c) {
    Riepilogo r;
    r.scommesse = static_cast<std::uint64_t>(c.scommesse());
    r.vincita_minima = c.vincita_minima();
    r.vincita_massima = c.vincita_massima();
    r.totale_da_pagare = c.da_pagare();
    r.vincita_totale = c.vincita_possibile();
    r.resa_minima = c.resa_minima();
    r.resa_massima = c.resa_massima();
    r.resa_totale = c.scommesse() ? c.resa_possibile() : std::nullopt;
    return r;
}

TestiRiepilogo testi_riepilogo(const Riepilogo& r) {
    TestiRiepilogo t;
    if (r.scommesse > 0) {
        t.scommesse = QString::number(r.scommesse);
        t.vincita_minima = soldi(r.vincita_minima);
        t.vincita_massima = soldi(r.vincita_massima);
        t.totale_da_pagare = soldi(r.totale_da_pagare);
        t.resa_minima = soldi(r.resa_minima);
        t.resa_massima = soldi(r.resa_massima);
    }
    // This depends on the amount and not on the number of bets: a total win of 0 leaves the box
    // empty even when bets exist.
    if (r.vincita_totale != 0) t.vincita_totale = soldi(r.vincita_totale);
    t.resa_totale = soldi(r.resa_totale);
    return t;
}

Riepilogo vincita_max_min(const Sviluppo& s, Gruppi contati) {
    scommessa::ContoScommesse c = conto(s);
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!contati.test(k) || !s.sviluppato(k)) continue;
        const Gruppo& g = s.gruppo(k);
        // Here j is a position from 0, one less than the bet number, and it indexes importi and
        // scommesse alike, so the two must stay the same length once stakes are set.
        // quota_sviluppo undoes the single-precision residue: 1,37 stored as about 1.370000005
        // counts as 1.37.
        for (std::uint32_t j = 0; j < g.scommesse.size(); ++j)
            c.aggiungi(g.importi.empty() ? s.denaro().unitario : g.importi[j],
                      scommessa::quota_sviluppo(g.scommesse[j].quota));
    }
    return riepilogo(c);
}

Riepilogo vincita_max_min_filtrate(const Sviluppo& s, Gruppi contati, const Filtrate& f) {
    scommessa::ContoScommesse c = conto(s);
    // A ticked group that the filter has not evaluated is left out, not counted whole.
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (contati.test(k) && f.valutati.test(k) && s.sviluppato(k)) elenco(c, s, k, f.numeri[k]);
    return riepilogo(c);
}

Riepilogo vincita_max_min_ridotte(const Sviluppo& s, const Ridotte& r) {
    scommessa::ContoScommesse c = conto(s);
    // The bet numbers mean something only while their group is developed; otherwise the summary is
    // that of no bets.
    if (s.sviluppato(r.k)) elenco(c, s, r.k, r.numeri);
    return riepilogo(c);
}

std::vector<std::int64_t> conta_partite(const Sviluppo& s, Gruppi contati) {
    std::array<Presenze, gruppo_massimo + 1> p{};
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (s.sviluppato(k)) p[k] = s.gruppo(k).presenze;
    return somma(s, contati, p);
}

std::vector<std::int64_t> conta_partite(const Sviluppo& s, Gruppi contati, const Filtrate& f) {
    return somma(s, contati & f.valutati, f.presenze);
}

std::vector<std::int64_t> conta_partite(const Sviluppo& s, const Ridotte& r) {
    std::array<Presenze, gruppo_massimo + 1> p{};
    Gruppi g;
    // The presences stored in the group cover all its bets, so those of the reduced ones are
    // counted again from their numbers. If the group is not developed, g stays empty and every
    // count is 0.
    if (s.sviluppato(r.k)) {
        p[r.k] = presenze_di(s, r.k, r.numeri);
        g.set(r.k);
    }
    return somma(s, g, p);
}

Riepilogo vincita_max_min(const Sviluppo& s, const InVigore& insieme) {
    // The ticked groups are not consulted for a reduction, which carries its own group. Each
    // dereference relies on tipo() reporting a set only when that set is present.
    switch (insieme.tipo()) {
    case TipoInsieme::ridotto: return vincita_max_min_ridotte(s, *insieme.ridotte);
    case TipoInsieme::filtrato: return vincita_max_min_filtrate(s, insieme.contati, *insieme.filtrate);
    case TipoInsieme::integrale: break;
    }
    return vincita_max_min(s, insieme.contati);
}

std::vector<std::int64_t> conta_partite(const Sviluppo& s, const InVigore& insieme) {
    switch (insieme.tipo()) {
    case TipoInsieme::ridotto: return conta_partite(s, *insieme.ridotte);
    case TipoInsieme::filtrato: return conta_partite(s, insieme.contati, *insieme.filtrate);
    case TipoInsieme::integrale: break;
    }
    return conta_partite(s, insieme.contati);
}

std::vector<QString> calcolo_percentuale(const std::vector<std::int64_t>& conta, std::uint64_t totale) {
    std::vector<QString> testi(conta.size());
    if (totale == 0) return testi;
    for (std::size_t i = 1; i < conta.size(); ++i) {
        // With 6 bets out of 10 holding the match, 6 x 100 / 10 gives "60,0". A share above 100,
        // possible when the total belongs to a smaller set than the counts, leaves the text empty.
        const double p = static_cast<double>(conta[i]) * 100.0 / static_cast<double>(totale);
        if (p <= 100.0) testi[i] = fmt::format(p, "###,##0.0");
    }
    return testi;
}

} // namespace vm::sviluppo
