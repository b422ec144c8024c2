/*
 * Checks that filtering a whole system of bets gives the same bets, in the same order and with the
 * same total odds, as asking the single-bet judge about each one. One system of 20,000 bets is
 * built once and run through five random filters, all drawn from one seeded generator, so each
 * trial depends on the draws before it. The progress reports of the batch filter are checked in
 * the same pass.
 */
#include "core/filters/filtro_scommesse.h"

#include <gtest/gtest.h>

#include <random>

namespace {

namespace sc = vm::scommessa;
namespace fl = vm::filtri;

// 13 matches on 2, 5 or 1 events: 20,000 bets, the most a system makes.
sc::Integrali ventimila() {
    // The number of bets is the product of the events: 2^5 * 5^4 * 1^4 = 32 * 625 = 20,000. The
    // progress checks of the test rest on this total.
    std::vector<sc::PartitaInGioco> partite;
    const int eventi[13] = {2, 2, 2, 2, 2, 5, 5, 5, 5, 1, 1, 1, 1};
    for (int m = 0; m < 13; ++m) {
        sc::PartitaInGioco p;
        p.ordine = m + 1;
        for (int e = 0; e < eventi[m]; ++e) {
            // Codes, odds and odds texts are parallel lists. A match on five events gets codes 3,
            // 6, 9, 12 and 15 with odds from 1.2 to 1.8.
            p.eventi.push_back(3 + 3 * e);
            p.quote.push_back(1.2f + 0.15f * float(e));
            p.testi_quote.push_back(sc::testo_quota_scommessa(p.quote.back()));
        }
        partite.push_back(std::move(p));
    }
    return *sc::Integrali::genera(std::move(partite));
}

// Links of panels asking random rows for one of their events (now and then one the match does
// not have), with random Ammessi and Consecutivi rows.
fl::TabelleAndLink casuale(std::mt19937& caso, const sc::Integrali& integrali) {
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    fl::TabelleAndLink t;
    fl::azzera_filtri(t);
    t.num_and_link[0] = 6;
    for (int L = 1; L <= 6; ++L) {
        t.num_and_link[L] = std::int16_t(tra(3, 15));
        // The lower bound is at most 5 and the upper at least 5, so the range is never empty.
        t.link_da_a[L] = {std::int16_t(tra(0, 5)), std::int16_t(tra(5, 15))};
        for (int A = 1; A <= t.num_and_link[L]; ++A) {
            // The same row may be drawn twice, the later code replacing the earlier one, so a
            // panel can end with fewer rows than draws. Rows not drawn keep the code left by the
            // reset.
            for (int r = tra(2, 7); r > 0; --r) {
                const int m = tra(1, integrali.partite());
                const auto& eventi = integrali.partita_in_gioco(m).eventi;
                // One draw in ten asks for 60, which no match here has since the codes stop at 15:
                // that row cannot be hit.
                t.and_eventi[L][A][m] = std::int16_t(tra(0, 9) ? eventi[std::size_t(tra(0, int(eventi.size()) - 1))] : 60);
            }
            for (int c = 0; c <= fl::max_righe; ++c) {
                // About two counts in three are admitted, by holding their own number; 500 refuses
                // the others.
                t.and_ammessi[L][A][c] = std::int16_t(tra(0, 2) ? c : 500);
                t.and_consecutivi[L][A][c] = std::int16_t(tra(0, 2) ? c : 500);
            }
            t.and_usa_ammessi[L][A] = -1;
            t.and_usa_consecutivi[L][A] = std::int16_t(tra(0, 1) ? -1 : 0);
        }
    }
    for (int s = 0; s <= 6; ++s) t.and_partite[0][s] = tra(0, 1) ? std::int16_t(s) : fl::tlink_non_ammesso;
    return t;
}

} // namespace

TEST(FiltroScommesse, KeepsTheBetsTheSingleBetJudgeKeeps) {
    const sc::Integrali integrali = ventimila();
    std::mt19937 caso(3712);
    for (int prova = 0; prova < 5; ++prova) {
        const fl::TabelleAndLink t = casuale(caso, integrali);
        const fl::ValutatoreAndLink giudice(t, integrali.partite());
        std::vector<std::uint32_t> attese;
        // Bets are numbered from 1, so attese holds bet numbers and not indexes. Below, kept bet i
        // + 1 is compared with the original bet attese[i].
        for (std::size_t k = 1; k <= integrali.scommesse(); ++k)
            if (giudice.passa_codici(integrali.codici(k))) attese.push_back(std::uint32_t(k));

        std::vector<std::size_t> avanzamento;
        const sc::Integrali tenute = fl::filtra_integrali(t, integrali, [&](std::size_t fatti, std::size_t totale) {
            EXPECT_EQ(totale, 20000u);
            avanzamento.push_back(fatti);
        });
        ASSERT_EQ(tenute.scommesse(), attese.size()) << "trial " << prova;
        for (std::size_t i = 0; i < attese.size(); ++i) {
            ASSERT_EQ(tenute.codice_scommessa(i + 1), integrali.codice_scommessa(attese[i])) << "trial " << prova;
            ASSERT_EQ(tenute.quota_totale(i + 1), integrali.quota_totale(attese[i]));
        }
        // One report per thousand bets, with the running total: 20 reports for 20,000 bets.
        ASSERT_EQ(avanzamento.size(), 20u);
        EXPECT_EQ(avanzamento[0], 1000u);
        EXPECT_EQ(avanzamento.back(), 20000u);
    }
}
