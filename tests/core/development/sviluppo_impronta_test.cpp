// Fingerprints of whole developments: every bet's rows, flags and product bit for bit, each group's
// occurrences, extremes and win range, the summary and the row shares, taken once from a
// development known good. Any change to how the bets are enumerated or their figures are
// reckoned, however small, changes the fingerprint; a faster engine must leave it as it is.
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

using namespace vm::sviluppo;

namespace {

// FNV-1a over the bytes of every value added.
class Impronta {
public:
    template <class T> void add(const T& x) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &x, sizeof(T));
        for (unsigned char c : b) h_ = (h_ ^ c) * 1099511628211ull;
    }
    void add(const QString& s) {
        add(s.size());
        for (QChar c : s) add(c.unicode());
    }
    void add(const std::optional<double>& x) {
        add(x.has_value());
        if (x) add(*x);
    }
    std::uint64_t valore() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

void aggiungi(Impronta& h, const Riepilogo& r) {
    h.add(r.scommesse);
    h.add(r.vincita_minima);
    h.add(r.vincita_massima);
    h.add(r.totale_da_pagare);
    h.add(r.vincita_totale);
    h.add(r.resa_minima);
    h.add(r.resa_massima);
    h.add(r.resa_totale);
}

// The development of `partite` rows as the windows read it; `testi`: with each bet's two record
// slots (slow for large developments).
std::uint64_t impronta(const Sviluppo& s, bool testi) {
    Impronta h;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!s.sviluppato(k)) continue;
        const Gruppo& g = s.gruppo(k);
        h.add(k);
        h.add(g.scommesse.size());
        for (std::uint32_t j = 1; j <= g.scommesse.size(); ++j) {
            const Scommessa& b = g.scommesse[j - 1];
            h.add(b.bits);
            h.add(std::bit_cast<std::uint32_t>(b.quota));
            h.add(s.quota(k, j));
            h.add(s.vincita(k, j));
            if (testi) {
                h.add(s.riga0(k, j));
                h.add(s.riga1(k, j));
            }
        }
        h.add(g.presenze);
        h.add(g.quota_minima);
        h.add(g.quota_massima);
        h.add(g.vincita_minima);
        h.add(g.vincita_massima);
    }
    // Every group, then the groups of odd size alone.
    Gruppi dispari;
    for (int k = 3; k <= gruppo_massimo; k += 2) dispari.set(k);
    for (const Gruppi gruppi : {tutti_i_gruppi(), dispari}) {
        aggiungi(h, vincita_max_min(s, gruppi));
        const auto conta = conta_partite(s, gruppi);
        for (std::int64_t c : conta) h.add(c);
        for (const QString& t : calcolo_percentuale(conta, s.totale(gruppi))) h.add(t);
    }
    return h.valore();
}

// Odds that put products on both sides of a rounding half and past float's two-decimal
// precision; a few events came true.
std::vector<Partita> righe(int n) {
    static const float quote[partite_massime] = {1.05f, 1.30f, 2.25f, 2.10f, 1.15f, 3.40f, 1.85f, 2.75f, 1.01f, 4.50f,
                                                 1.55f, 2.05f, 1.72f, 3.10f, 1.25f, 2.60f, 1.95f, 1.45f, 6.00f, 1.12f};
    std::vector<Partita> p;
    for (int i = 0; i < n; ++i) p.push_back({quote[i], i % 3 == 1});
    return p;
}

} // namespace

TEST(SviluppoImpronta, WholeDevelopmentsKeepEveryFigure) {
    struct Caso {
        int n;
        Denaro denaro;
        bool testi;
        std::uint64_t atteso;
    };
    const Caso casi[] = {
        {3, {1.0, 0.0, 0.0}, true, 0x194d22a2daf57f43ull},
        {9, {2.5, 5.0, 10.0}, true, 0x59975ca98e84a2cfull},
        {13, {0.1, 20.0, 119.0}, true, 0x158ab9b6ebec7178ull},
        {20, {1.0, 5.0, 10.0}, false, 0x7d08307cf836c44aull},
    };
    for (const Caso& c : casi) {
        Sviluppo s(righe(c.n), c.denaro);
        s.elabora_tutti();
        EXPECT_EQ(impronta(s, c.testi), c.atteso) << "n=" << c.n << " 0x" << std::hex << impronta(s, c.testi);
    }
}
