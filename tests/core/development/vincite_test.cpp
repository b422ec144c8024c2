/*
 * Checks the money figures of a set of bets: their number, the lowest and highest win, the total
 * to pay, the returns and the texts shown. Small helpers work out the expected figures again bet
 * by bet from plain lists of match numbers, and these are set against the results for integral,
 * filtered and reduced sets. Groups must be developed before figures are taken from them, and
 * filters and reductions name bets by number, so the helpers have to list combinations in the
 * development's own order. The later cases use systems small enough to check by hand.
 */
#include "core/betting/denaro.h"
#include "core/development/insiemi.h"
#include "core/development/record_scommessa.h"
#include "core/development/vincite.h"
#include "support/gruppi_prova.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

using namespace vm::sviluppo;

namespace {

// Figures of a set of bets worked out by hand: bets given by their matches, all at stake u.
struct Atteso {
    std::uint64_t n = 0;
    // The zeros are not starting bounds: aggiungi overwrites them on the first bet, which it
    // recognises by n still being 0.
    double min = 0, max = 0, totale = 0, vinto = 0;
};

const std::vector<float> odds{1.85f, 2.4f, 3.1f, 1.3f, 2.75f, 1.62f};

// Lists the k-match combinations of 1..n in ascending order by extending a shared prefix.
// Recursing from i + 1 keeps a match from appearing twice, and the pop_back restores the prefix
// for the next candidate. For triples of six matches it gives {1,2,3}, {1,2,4} and so on to
// {4,5,6}, the twentieth.
void combinazioni(int n, int k, int da, std::vector<int>& corrente, std::vector<std::vector<int>>& out) {
    if (static_cast<int>(corrente.size()) == k) {
        out.push_back(corrente);
        return;
    }
    for (int i = da; i <= n; ++i) {
        corrente.push_back(i);
        combinazioni(n, k, i + 1, corrente, out);
        corrente.pop_back();
    }
}

// The order is what makes this usable with bet numbers: bet number j of group k is element j - 1
// of this list.
std::vector<std::vector<int>> scommesse(int k) {
    std::vector<std::vector<int>> out;
    std::vector<int> c;
    combinazioni(static_cast<int>(odds.size()), k, 1, c, out);
    return out;
}

double quota_di(const std::vector<int>& bet) {
    double p = 1;
    for (int i : bet) p *= odds[i - 1];
    // The product is narrowed to float before being rounded to two decimals, so borderline values
    // round as the float does. Matches 1, 2 and 4 give 1,85 x 2,4 x 1,3 = 5,772, kept as 5,77.
    return std::nearbyint(static_cast<double>(static_cast<float>(p)) * 100) / 100;
}

void aggiungi(Atteso& a, const std::vector<int>& bet, const Denaro& d) {
    // The bonus raises the win and the tax raises the cost, never the other way round. With stake
    // 2, tax 5 and bonus 10, matches 1 and 2 (4,44) win 9,768 and cost 2,10.
    const double w = d.unitario * quota_di(bet) * (1 + d.bonus / 100);
    a.min = a.n == 0 ? w : std::min(a.min, w);
    a.max = a.n == 0 ? w : std::max(a.max, w);
    // Counted after the two bounds are updated, since they test n to know whether this is the
    // first bet.
    ++a.n;
    a.totale += d.unitario * (1 + d.tassa / 100);
    a.vinto += w;
}

void confronta(const Riepilogo& r, const Atteso& a) {
    EXPECT_EQ(r.scommesse, a.n);
    EXPECT_NEAR(r.vincita_minima, a.min, 1e-9);
    EXPECT_NEAR(r.vincita_massima, a.max, 1e-9);
    EXPECT_NEAR(r.totale_da_pagare, a.totale, 1e-9);
    EXPECT_NEAR(r.vincita_totale, a.vinto, 1e-7);
    // Stops the helper here, because the next line dereferences the optional return.
    ASSERT_TRUE(r.resa_totale);
    EXPECT_NEAR(*r.resa_totale, (a.vinto - a.totale) * 100 / a.totale, 1e-7);
    // The lowest and highest returns set the win of a single bet against the cost of the whole
    // set, so they can be negative even when the total return is positive.
    EXPECT_NEAR(*r.resa_minima, (a.min - a.totale) * 100 / a.totale, 1e-7);
    EXPECT_NEAR(*r.resa_massima, (a.max - a.totale) * 100 / a.totale, 1e-7);
}

Sviluppo sistema(const Denaro& d) {
    std::vector<Partita> p;
    for (float q : odds) p.push_back({q, false});
    Sviluppo s(p, d);
    s.elabora_tutti();
    return s;
}

// The bit position is the match number itself, so match 2 is the mask value 4 and bit 0 stands for
// no match.
bool contiene(std::uint32_t partite, int riga) { return partite & (1u << riga); }

} // namespace

TEST(Vincite, IntegralFilteredAndReducedAgainstFiguresWorkedOutBetByBet) {
    const Denaro d{2.0, 5.0, 10.0};
    const Sviluppo s = sistema(d);

    Atteso integrale;
    for (int k : {2, 3, 5})
        for (const auto& bet : scommesse(k)) aggiungi(integrale, bet, d);
    // 15 pairs, 20 triples and 6 quintuples: 41 bets. Group 4 is developed but not ticked and must
    // not be counted.
    confronta(vincita_max_min(s, gruppi({2, 3, 5})), integrale);

    // The filter runs over groups 2, 3, 4, 6; the figures count the ticked 2, 3 and 4.
    auto passa = [](std::uint32_t p) { return contiene(p, 2) && !contiene(p, 5); };
    const Filtrate f = filtra(s, gruppi({2, 3, 4, 6}), passa);
    Atteso filtrato;
    for (int k : {2, 3, 4})
        for (const auto& bet : scommesse(k))
            if (std::find(bet.begin(), bet.end(), 2) != bet.end() &&
                std::find(bet.begin(), bet.end(), 5) == bet.end())
                aggiungi(filtrato, bet, d);
    // Match 2 without match 5 leaves 4 pairs, 6 triples and 4 quadruples, 14 bets in all.
    confronta(vincita_max_min_filtrate(s, gruppi({2, 3, 4}), f), filtrato);
    EXPECT_EQ(f.conteggio(6), 0u);  // the only bet of 6 holds match 5
    EXPECT_EQ(f.conteggio(5), 0u);  // not filtered at all
    EXPECT_FALSE(f.valutati.test(5));

    // Among the triples these are {1,2,3}, {1,2,6}, {1,3,6} and {4,5,6}. The last is the one
    // holding match 4, so the filter below must return 1, 4, 7.
    const Ridotte r{3, {1, 4, 7, 20}};
    const auto terni = scommesse(3);
    Atteso ridotto;
    for (std::uint32_t numero : r.numeri) aggiungi(ridotto, terni[numero - 1], d);
    confronta(vincita_max_min_ridotte(s, r), ridotto);

    // The filter on the reduced bets keeps the order of the list.
    const Ridotte rf = filtra_ridotte(s, r, [](std::uint32_t p) { return !contiene(p, 4); });
    std::vector<std::uint32_t> attese;
    for (std::uint32_t numero : r.numeri) {
        const auto& bet = terni[numero - 1];
        if (std::find(bet.begin(), bet.end(), 4) == bet.end()) attese.push_back(numero);
    }
    EXPECT_EQ(rf.numeri, attese);
}

TEST(Vincite, TheSetInForceIsReducedElseFilteredElseIntegral) {
    const Denaro d{1.0, 5.0, 20.0};
    const Sviluppo s = sistema(d);
    const Gruppi contati = gruppi({2, 3});
    const Filtrate f = filtra(s, gruppi({2, 3}), [](std::uint32_t p) { return contiene(p, 1); });
    // Differs from having no filter: it ran over both groups and rejected every bet.
    const Filtrate nulla = filtra(s, gruppi({2, 3}), [](std::uint32_t) { return false; });
    const Ridotte r{3, {2, 5, 9}};
    struct Caso {
        InVigore insieme;
        TipoInsieme tipo;
        Riepilogo atteso;
        std::vector<std::int64_t> conta;
    };
    const Caso casi[] = {
        {{contati, nullptr, nullptr}, TipoInsieme::integrale, vincita_max_min(s, contati), conta_partite(s, contati)},
        // A filter that kept nothing leaves the integral bets in force.
        {{contati, &nulla, nullptr}, TipoInsieme::integrale, vincita_max_min(s, contati), conta_partite(s, contati)},
        {{contati, &f, nullptr}, TipoInsieme::filtrato, vincita_max_min_filtrate(s, contati, f), conta_partite(s, contati, f)},
        // A reduction holds over the filter and over the ticks.
        {{gruppi({2}), &f, &r}, TipoInsieme::ridotto, vincita_max_min_ridotte(s, r), conta_partite(s, r)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        EXPECT_EQ(c.insieme.tipo(), c.tipo);
        const Riepilogo got = vincita_max_min(s, c.insieme);
        EXPECT_EQ(got.scommesse, c.atteso.scommesse);
        EXPECT_DOUBLE_EQ(got.totale_da_pagare, c.atteso.totale_da_pagare);
        EXPECT_DOUBLE_EQ(got.vincita_totale, c.atteso.vincita_totale);
        EXPECT_EQ(conta_partite(s, c.insieme), c.conta);
        // The bets walked are the bets counted, each once, and they sum to the same money.
        std::uint64_t n = 0;
        double vinto = 0;
        // Holds the group and number of the bets already walked. A failed insertion reveals a bet
        // visited twice, which the count alone could miss if another were skipped.
        std::set<std::pair<int, std::uint32_t>> viste;
        per_ogni_scommessa(s, c.insieme, [&](int k, std::uint32_t j) {
            ++n;
            vinto += s.vincita(k, j);
            EXPECT_TRUE(viste.insert({k, j}).second);
        });
        EXPECT_EQ(n, c.atteso.scommesse);
        EXPECT_EQ(totale(s, c.insieme), c.atteso.scommesse);
        EXPECT_NEAR(vinto, c.atteso.vincita_totale, 1e-6);
    }
}

TEST(Vincite, MoneyOfTenBetsAtOddsThree) {
    // Ten bets (group 2 of five matches) of odds product 3,00, unit stake 2, tax 5, bonus 10.
    const float radice = std::sqrt(3.0f);
    Sviluppo s(std::vector<Partita>(5, Partita{radice, false}), Denaro{2.0, 5.0, 10.0});
    s.elabora(2);
    const Riepilogo r = vincita_max_min(s, gruppi({2}));
    const TestiRiepilogo t = testi_riepilogo(r);
    // Each bet wins 2 x 3 x 1,1 = 6,60 and costs 2,10, so ten win 66,00 for 21,00. The total
    // return is 45 / 21 = 214,29 %, and a single win gives (6,60 - 21) / 21 = -68,57 %.
    EXPECT_EQ(t.scommesse, "10");
    EXPECT_EQ(t.vincita_minima, "6,60");
    EXPECT_EQ(t.vincita_massima, "6,60");
    EXPECT_EQ(t.totale_da_pagare, "21,00");
    EXPECT_EQ(t.vincita_totale, "66,00");
    EXPECT_EQ(t.resa_totale, "214,29");
    EXPECT_EQ(t.resa_minima, "-68,57");
    EXPECT_EQ(es_dati_str(s.riga0(2, 7), 3).trimmed(), "2,1");
    for (std::uint32_t j = 1; j <= 10; ++j) EXPECT_DOUBLE_EQ(s.vincita(2, j), 2.0 * 3.0 * 1.1);
}

TEST(Vincite, WinsAreTheSameFilteredOrNot) {
    // Bets of odds product 4 and 3 at stake 1, tax 5, bonus 20: wins 4,80 and 3,60.
    Sviluppo s(std::vector<Partita>{{2.0f, false}, {2.0f, false}, {1.5f, false}}, Denaro{1.0, 5.0, 20.0});
    s.elabora(2);
    // Keeps {1,2} and {1,3}. The bet dropped, {2,3}, also has product 3, so the lowest and highest
    // wins must come out the same for the three sets compared below.
    const Filtrate f = filtra(s, gruppi({2}), [](std::uint32_t p) { return contiene(p, 1); });
    ASSERT_EQ(f.numeri[2], (std::vector<std::uint32_t>{1, 2}));
    for (const Riepilogo& r : {vincita_max_min(s, gruppi({2})), vincita_max_min_filtrate(s, gruppi({2}), f),
                               vincita_max_min_ridotte(s, Ridotte{2, {1, 2}})}) {
        EXPECT_EQ(testi_riepilogo(r).vincita_massima, "4,80");
        EXPECT_EQ(testi_riepilogo(r).vincita_minima, "3,60");
    }
    const TestiRiepilogo t = testi_riepilogo(vincita_max_min_filtrate(s, gruppi({2}), f));
    EXPECT_EQ(t.totale_da_pagare, "2,10");
    EXPECT_EQ(t.vincita_totale, "8,40");
}

TEST(Vincite, OwnStakesOfAStabilisationCountBetByBet) {
    const Denaro d{1.0, 10.0, 0.0};
    Sviluppo s(std::vector<Partita>(3, Partita{2.0f, false}), d);
    s.elabora(2);
    // Each pair has product 4, so stakes of 2, 3 and 5 win 8, 12 and 20. These replace the unit
    // stake of 1, while the 10 % tax still applies to their sum.
    s.imposta_importo(2, 1, 2.0f);
    s.imposta_importo(2, 2, 3.0f);
    s.imposta_importo(2, 3, 5.0f);
    const Riepilogo r = vincita_max_min(s, gruppi({2}));
    EXPECT_NEAR(r.totale_da_pagare, 11.0, 1e-9);  // 10,00 of stakes and 1,00 of tax
    EXPECT_NEAR(r.vincita_minima, 8.0, 1e-9);
    EXPECT_NEAR(r.vincita_massima, 20.0, 1e-9);
    EXPECT_NEAR(r.vincita_totale, 40.0, 1e-9);
    EXPECT_EQ(es_dati_str(s.riga0(2, 3), 3).trimmed(), "5");  // the net stake after a stabilisation
}

TEST(Vincite, NothingInForceLeavesThePanelEmpty) {
    const Sviluppo s = sistema({1.0, 0.0, 0.0});
    const Filtrate nessuna = filtra(s, gruppi({2, 3}), [](std::uint32_t) { return false; });
    // Three ways to have no bets: no group ticked, a filter that kept none, and an empty
    // reduction. Called directly, the filtered function reports nothing here; the fallback to the
    // integral bets belongs to InVigore.
    for (const Riepilogo& r : {vincita_max_min(s, Gruppi{}), vincita_max_min_filtrate(s, gruppi({2, 3}), nessuna),
                               vincita_max_min_ridotte(s, Ridotte{3, {}})}) {
        EXPECT_EQ(r.scommesse, 0u);
        EXPECT_EQ(r.vincita_minima, 0.0);
        EXPECT_EQ(r.vincita_massima, 0.0);
        const TestiRiepilogo t = testi_riepilogo(r);
        // The panel shows blanks, not "0,00". With nothing to pay, the returns would have no
        // divisor.
        for (const QString& testo : {t.scommesse, t.vincita_minima, t.vincita_massima, t.totale_da_pagare,
                                     t.resa_minima, t.resa_massima, t.vincita_totale, t.resa_totale})
            EXPECT_TRUE(testo.isEmpty());
    }
}

TEST(Vincite, TotalToPayKeepsItsDecimals) {
    // 3 x 0,10 x 1,03 = 0,309. The figure keeps the third decimal and only its text is rounded.
    Sviluppo s(std::vector<Partita>(3, Partita{3.0f, false}), Denaro{0.10, 3.0, 0.0});
    s.elabora(2);  // 3 bets
    const Riepilogo r = vincita_max_min(s, gruppi({2}));
    EXPECT_NEAR(r.totale_da_pagare, 0.309, 1e-12);
    EXPECT_EQ(testi_riepilogo(r).totale_da_pagare, "0,31");
}

TEST(Percentuali, ShareOfTheBetsInForceHoldingEachMatch) {
    Sviluppo tre(std::vector<Partita>(3, Partita{2.0f, false}));
    tre.elabora_tutti();
    // Three pairs and one triple make four bets, and each match is in three of them, hence 75,0.
    // Element 0 has no match and stays empty.
    const auto conta = conta_partite(tre, gruppi({2, 3}));
    const auto testi = calcolo_percentuale(conta, tre.totale(gruppi({2, 3})));
    EXPECT_EQ(testi, (std::vector<QString>{"", "75,0", "75,0", "75,0"}));

    const Sviluppo s = sistema({1.0, 0.0, 0.0});
    const Filtrate f = filtra(s, gruppi({2, 3}), [](std::uint32_t p) { return contiene(p, 1) && !contiene(p, 6); });
    const auto cf = conta_partite(s, gruppi({2, 3}), f);
    // The filter leaves 4 pairs and 6 triples. Match 1 is in all ten and match 6 in none, which
    // shows "0,0" and not a blank.
    const auto tf = calcolo_percentuale(cf, f.totale(gruppi({2, 3})));
    EXPECT_EQ(tf[1], "100,0");
    EXPECT_EQ(tf[6], "0,0");
    EXPECT_EQ(cf[2], 1 + 3);  // {1,2} and {1,2,x} for x in 3, 4, 5

    const Ridotte r{2, {1, 2}};  // {1,2}, {1,3}
    const auto cr = conta_partite(s, r);
    EXPECT_EQ(calcolo_percentuale(cr, 2)[1], "100,0");
    EXPECT_EQ(calcolo_percentuale(cr, 2)[3], "50,0");
    EXPECT_EQ(calcolo_percentuale(cr, 1)[1], "");  // a stale count above the total shows nothing
    // A total of 0 gives blanks for the six matches and for the unused element 0, with no division
    // made.
    EXPECT_EQ(calcolo_percentuale(cr, 0), std::vector<QString>(7));
}

TEST(Vincite, WinsFollowTheOddsProductAsTheRecordShowsIt) {
    // Odds product 1,05 (as the record reads), stake 1, bonus 10: a win of 1,155 shows 1,16
    // wherever the bet is counted, in the win check too.
    Sviluppo s(std::vector<Partita>{{1.05f, false}, {1.0f, false}, {1.0f, false}}, Denaro{1.0, 0.0, 10.0});
    s.elabora(2);
    ASSERT_EQ(es_dati_str(s.riga0(2, 1), 2), "1,05");
    EXPECT_EQ(vm::scommessa::testo_importo(s.vincita(2, 1)), "1,16");
    EXPECT_EQ(vm::scommessa::testo_importo(s.gruppo(2).vincita_massima), "1,16");
    const Filtrate f = filtra(s, gruppi({2}), [](std::uint32_t) { return true; });
    for (const Riepilogo& r : {vincita_max_min(s, gruppi({2})), vincita_max_min_filtrate(s, gruppi({2}), f),
                               vincita_max_min_ridotte(s, Ridotte{2, {1, 2, 3}})}) {
        const TestiRiepilogo t = testi_riepilogo(r);
        EXPECT_EQ(t.vincita_massima, "1,16");
        EXPECT_EQ(t.vincita_minima, "1,10");
        // The sum is taken on unrounded wins, 1,155 + 1,155 + 1,10 = 3,41. Adding the texts shown
        // would give 3,42.
        EXPECT_EQ(t.vincita_totale, "3,41");
    }
}
