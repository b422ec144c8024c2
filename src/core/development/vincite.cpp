#include "core/development/vincite.h"
#include "core/development/denaro_sviluppo.h"
#include "core/text/formats.h"
#include <algorithm>

namespace vm::sviluppo {

namespace {

// Gathers the figures bet by bet (or a whole group at once when its bets share the unit stake).
class Accumulo {
public:
    explicit Accumulo(const Denaro& d) : d_(d) {}

    void scommessa(double netto, double quota) {
        const double w = denaro::vincita(netto, quota, d_.bonus);
        aggiungi(1, denaro::costo(netto, d_.tassa), w);
        estremi(w, w);
    }

    // A developed group whose bets all carry the unit stake.
    void gruppo(const Gruppo& g) {
        const auto n = g.scommesse.size();
        aggiungi(n, n * denaro::costo(d_.unitario, d_.tassa),
                 denaro::vincita(d_.unitario, g.somma_quote, d_.bonus));
        estremi(g.vincita_minima, g.vincita_massima);
    }

    Riepilogo risultato() const {
        Riepilogo r;
        r.scommesse = n_;
        r.totale_da_pagare = totale_;
        r.vincita_totale = vinto_;
        if (n_ > 0) {
            r.vincita_minima = min_;
            r.vincita_massima = max_;
        }
        if (n_ > 0 && totale_ != 0) {
            r.resa_minima = denaro::resa(min_, totale_);
            r.resa_massima = denaro::resa(max_, totale_);
            r.resa_totale = denaro::resa(vinto_, totale_);
        }
        return r;
    }

private:
    void aggiungi(std::uint64_t n, double costo, double vinto) {
        n_ += n;
        totale_ += costo;
        vinto_ += vinto;
    }
    void estremi(double lo, double hi) {
        if (!visto_ || lo < min_) min_ = lo;
        if (!visto_ || hi > max_) max_ = hi;
        visto_ = true;
    }

    const Denaro& d_;
    std::uint64_t n_ = 0;
    double totale_ = 0, vinto_ = 0, min_ = 0, max_ = 0;
    bool visto_ = false;
};

void elenco(Accumulo& a, const Sviluppo& s, int k, const std::vector<std::uint32_t>& numeri) {
    for (std::uint32_t numero : numeri) a.scommessa(s.importo_netto(k, numero), s.quota(k, numero));
}

QString soldi(double x) { return fmt::money(x); }
QString soldi(const std::optional<double>& x) { return x ? fmt::money(*x) : QString(); }

std::vector<std::int64_t> somma(const Sviluppo& s, Gruppi contati,
                                const std::array<Presenze, gruppo_massimo + 1>& presenze) {
    std::vector<std::int64_t> conta(s.numero_partite() + 1, 0);
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (contati.test(k))
            for (int i = 1; i <= s.numero_partite(); ++i) conta[i] += presenze[k][i];
    return conta;
}

} // namespace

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
    if (r.vincita_totale != 0) t.vincita_totale = soldi(r.vincita_totale);
    t.resa_totale = soldi(r.resa_totale);
    return t;
}

Riepilogo vincita_max_min(const Sviluppo& s, Gruppi contati) {
    Accumulo a(s.denaro());
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!contati.test(k) || !s.sviluppato(k)) continue;
        const Gruppo& g = s.gruppo(k);
        if (g.importi.empty()) {
            a.gruppo(g);
            continue;
        }
        for (std::uint32_t j = 1; j <= g.scommesse.size(); ++j) a.scommessa(s.importo_netto(k, j), s.quota(k, j));
    }
    return a.risultato();
}

Riepilogo vincita_max_min_filtrate(const Sviluppo& s, Gruppi contati, const Filtrate& f) {
    Accumulo a(s.denaro());
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (contati.test(k) && f.valutati.test(k) && s.sviluppato(k)) elenco(a, s, k, f.numeri[k]);
    return a.risultato();
}

Riepilogo vincita_max_min_ridotte(const Sviluppo& s, const Ridotte& r) {
    Accumulo a(s.denaro());
    if (s.sviluppato(r.k)) elenco(a, s, r.k, r.numeri);
    return a.risultato();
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
    if (s.sviluppato(r.k)) {
        p[r.k] = presenze_di(s, r.k, r.numeri);
        g.set(r.k);
    }
    return somma(s, g, p);
}

std::vector<QString> calcolo_percentuale(const std::vector<std::int64_t>& conta, std::uint64_t totale) {
    std::vector<QString> testi(conta.size());
    if (totale == 0) return testi;
    for (std::size_t i = 1; i < conta.size(); ++i) {
        const double p = static_cast<double>(conta[i]) * 100.0 / static_cast<double>(totale);
        if (p <= 100.0) testi[i] = fmt::format(p, "###,##0.0");
    }
    return testi;
}

} // namespace vm::sviluppo
