/*
 * Checks the judge that decides whether a bet passes an AND/LINK filter. Small filters with
 * results worked out by hand fix the rules: hits and runs in a panel, panels holding in a Link,
 * Links holding against the T-Link codes. Random filters then compare the judge with a plain walk
 * of the tables, and the batch calls with the single-bet calls. A bet comes either as a mask of
 * hit rows or as one event code per row. Filters are built on reset tables, Link first and its
 * panels after, before a judge is made from them.
 */
#include "core/filters/valutatore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using vm::filtri::MascheraRighe;

namespace {

// Builds a filter the way the editors store it.
struct Filtro {
    std::unique_ptr<vm::filtri::TabelleAndLink> t = std::make_unique<vm::filtri::TabelleAndLink>();
    Filtro() { vm::filtri::azzera_filtri(*t); }

    // Opens the next Link and returns its number, from 1. It holds when the number of its panels
    // that hold lies from da to a, both included; panels are added afterwards with that number.
    int link(int da, int a) {
        const int L = ++t->num_and_link[0];
        t->link_da_a[L] = {std::int16_t(da), std::int16_t(a)};
        return L;
    }
    // eventi: row -> code (other rows 0); ammessi, consecutivi: count -> code (others 500).
    void pannello(int L, const std::map<int, int>& eventi, const std::map<int, int>& ammessi,
                  const std::map<int, int>& consecutivi = {}) {
        const int A = ++t->num_and_link[L];
        // The reset leaves 500 on rows 1 to 13, and 500 ends a run of hits. Rows the panel does
        // not name must be 0 to be passed over.
        for (int m = 0; m <= vm::filtri::max_righe; ++m) t->and_eventi[L][A][m] = 0;
        for (auto [m, codice] : eventi) t->and_eventi[L][A][m] = std::int16_t(codice);
        t->and_partite[L][A] = std::int16_t(eventi.size());
        // The flag goes to -1 only if some count holds its own number. With {1: 1, 2: 30} count 1
        // sets it, and count 2 is then refused because 30 is not 2. An empty map leaves the flag
        // at 0, and that row of counts is not tested.
        auto righe = [](const std::map<int, int>& codici, auto& cella, auto& usa) {
            for (auto [c, codice] : codici) {
                cella[c] = std::int16_t(codice);
                if (codice == c) usa = -1;
            }
        };
        righe(ammessi, t->and_ammessi[L][A], t->and_usa_ammessi[L][A]);
        righe(consecutivi, t->and_consecutivi[L][A], t->and_usa_consecutivi[L][A]);
    }
    // Admits s holding Links: the cell must hold its own index, while the reset leaves 100 there.
    void ammetti(int s) { t->and_partite[0][s] = std::int16_t(s); }
};

vm::filtri::MascheraRighe insieme(std::initializer_list<int> righe) {
    MascheraRighe m = 0;
    for (int r : righe) m |= vm::filtri::riga_bit(r);
    return m;
}

// The filter of the R1 example: 4 matches, one Link 1..1, T-Link 1, one panel on matches 1, 2
// and 4 (match 3 coded 0) with Ammessi code 1 at count 1 and 30 at count 2.
Filtro esempio() {
    Filtro f;
    const int L = f.link(1, 1);
    f.ammetti(1);
    f.pannello(L, {{1, 3}, {2, 3}, {4, 3}}, {{1, 1}, {2, 30}});
    return f;
}

} // namespace

TEST(Valutatore, BettingWindowKeepsOnlyCountsCodedWithTheCountItself) {
    const Filtro f = esempio();
    const vm::filtri::ValutatoreAndLink v(*f.t, 4);
    int tenute = 0;
    for (int b = 0; b < 16; ++b) {  // events 3 and 4 on each of the 4 matches
        // Bit m - 1 of b gives the event of match m, 3 when clear and 4 when set, so the 16 values
        // cover every bet.
        const int codici[4] = {3 + (b & 1), 3 + ((b >> 1) & 1), 3 + ((b >> 2) & 1), 3 + ((b >> 3) & 1)};
        tenute += v.passa_codici(codici);
    }
    // Exactly one of matches 1, 2 and 4 must be on event 3, which happens in 3 of their 8
    // combinations. Match 3 is free, so 3 * 2 = 6.
    EXPECT_EQ(tenute, 6);
}

TEST(Valutatore, DevelopmentKeepsThePairsWithOnePanelMatch) {
    const Filtro f = esempio();
    const vm::filtri::ValutatoreAndLink v(*f.t, 4);
    std::vector<vm::filtri::MascheraRighe> coppie;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) coppie.push_back(insieme({a, b}));
    const auto passanti = v.passanti(coppie);
    std::vector<vm::filtri::MascheraRighe> tenute;
    // passanti gives indexes into the list it was handed, not the masks themselves.
    for (auto i : passanti) tenute.push_back(coppie[i]);
    // Of the six pairs, those with match 3 have one hit in the panel. The pairs {1, 2}, {1, 4} and
    // {2, 4} have two, a count coded 30 and so refused.
    EXPECT_EQ(tenute, (std::vector<vm::filtri::MascheraRighe>{insieme({1, 3}), insieme({2, 3}), insieme({3, 4})}));
}

TEST(Valutatore, HitsAndLongestBlockFollowThePanelsRowOrder) {
    Filtro f;
    const int L = f.link(1, 1);
    f.ammetti(1);
    f.pannello(L, {{2, 7}, {5, 7}, {7, 7}, {9, 7}}, {{3, 3}});
    const vm::filtri::ValutatoreAndLink v(*f.t, 10);
    ASSERT_EQ(v.pannelli().size(), 1u);
    const auto& p = v.pannelli()[0];
    auto misura = [&](std::initializer_list<int> colpite) {
        // j is the number of hits and r the longest run of hits on neighbouring panel rows. Rows 2
        // and 5 are neighbours here because 3 and 4 are coded 0; with {2, 5, 9} row 7 is missed
        // and breaks the run, giving 3 hits and a run of 2.
        const auto m = p.misura(insieme(colpite));
        return std::pair(m.j, m.r);
    };
    EXPECT_EQ(misura({2, 5, 9}), std::pair(3, 2));
    EXPECT_EQ(misura({5, 7, 9}), std::pair(3, 3));
    EXPECT_EQ(misura({2, 9}), std::pair(2, 1));
    EXPECT_EQ(misura({}), std::pair(0, 0));
    EXPECT_EQ(misura({1, 3, 4, 10}), std::pair(0, 0));  // rows outside the panel are no hits
}

TEST(Valutatore, ARowCoded500EndsABlockAndARowCoded0DoesNot) {
    for (int codice : {0, 500}) {
        Filtro f;
        const int L = f.link(1, 1);
        f.ammetti(1);
        f.pannello(L, {{1, 5}, {2, codice}, {3, 5}}, {}, {{2, 2}});  // Consecutivi: run 2 only
        const vm::filtri::ValutatoreAndLink v(*f.t, 3);
        // With row 2 coded 0 the hits on 1 and 3 make a run of 2, which is admitted. With 500 each
        // stands alone, and a run of 1 is refused.
        EXPECT_EQ(v.passa_insieme(insieme({1, 3})), codice == 0) << codice;
        // The same bet given as codes: the 9 on row 2 matches neither 0 nor 500.
        const int codici[3] = {5, 9, 5};
        EXPECT_EQ(v.passa_codici(codici), codice == 0) << codice;
    }
}

TEST(Valutatore, PanelsLinksAndTLink) {
    // A panel testing neither row always holds; a Link 0..0 holds only when all its panels fail.
    Filtro f;
    const int L1 = f.link(1, 1);
    f.pannello(L1, {{1, 3}}, {});
    const int L2 = f.link(0, 0);
    f.pannello(L2, {{2, 3}}, {{1, 1}});
    f.pannello(L2, {{3, 3}}, {{1, 1}});
    f.ammetti(2);
    const vm::filtri::ValutatoreAndLink v(*f.t, 3);
    // Bet {1} hits neither panel of the second Link. Both have 0 hits, a count not admitted, so
    // both fail and the Link 0..0 holds; with the first Link that makes 2, the admitted number.
    EXPECT_TRUE(v.passa_insieme(insieme({1})));
    // A hit on row 2 makes one panel of the second Link hold, outside 0..0. One Link is left, and
    // T-Link 1 is not admitted; row 3 does the same below.
    EXPECT_FALSE(v.passa_insieme(insieme({1, 2})));
    EXPECT_FALSE(v.passa_insieme(insieme({3})));

    // No Link: the T-Link code for 0 decides for every bet.
    Filtro nessuno;
    EXPECT_FALSE(vm::filtri::ValutatoreAndLink(*nessuno.t, 3).passa_insieme(insieme({1, 2})));
    nessuno.ammetti(0);
    EXPECT_TRUE(vm::filtri::ValutatoreAndLink(*nessuno.t, 3).passa_insieme(insieme({1, 2})));
}

namespace {

// The rules read as plainly as possible, walking the rows of every panel.
bool riferimento(const vm::filtri::TabelleAndLink& t, int n, const std::function<bool(int, int)>& colpita) {
    int s = 0;
    for (int L = 1; L <= t.num_and_link[0]; ++L) {
        int reggono = 0;
        for (int A = 1; A <= t.num_and_link[L]; ++A) {
            int j = 0, r = 0, blocco = 0;
            for (int m = 1; m <= n; ++m) {
                const int codice = t.and_eventi[L][A][m];
                if (codice == 0) continue;
                if (codice == 500 || !colpita(m, codice)) {
                    blocco = 0;
                    continue;
                }
                ++j;
                r = std::max(r, ++blocco);
            }
            bool regge = true;
            // A count is admitted only by holding its own number, so 500 and values such as 30 at
            // count 2 both refuse it. With the flag at 0 the cells are not read at all.
            if (t.and_usa_ammessi[L][A] == -1 && t.and_ammessi[L][A][j] != j) regge = false;
            if (t.and_usa_consecutivi[L][A] == -1 && t.and_consecutivi[L][A][r] != r) regge = false;
            reggono += regge;
        }
        if (t.link_da_a[L][0] <= reggono && reggono <= t.link_da_a[L][1]) ++s;
    }
    // With no Links s is 0, and the code at index 0 decides alone.
    return t.and_partite[0][s] == s;
}

} // namespace

TEST(Valutatore, AgreesWithThePlainReadingOnRandomFilters) {
    std::mt19937 caso(20261217);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int prova = 0; prova < 300; ++prova) {
        Filtro f;
        const int n = tra(1, 20);
        const int links = tra(0, 4);
        for (int l = 0; l < links; ++l) {
            const int pannelli = tra(1, 6);
            const int da = tra(0, pannelli + 1);
            // The upper bound may be da - 1, an empty range, and da may be one more than the
            // number of panels. In both cases the Link can never hold, and the judge must agree.
            const int L = f.link(da, tra(da - 1, pannelli + 1));
            for (int a = 0; a < pannelli; ++a) {
                std::map<int, int> eventi, ammessi, consecutivi;
                for (int m = 1; m <= n; ++m) {
                    const int x = tra(0, 9);
                    // Four rows in ten are coded 0, one in ten 500, and the rest ask for an event
                    // from 3 to 5, the same range the bets are drawn from.
                    eventi[m] = x < 4 ? 0 : (x == 4 ? 500 : tra(3, 5));
                }
                for (int c = 0; c <= vm::filtri::max_righe; ++c) {
                    // The middle choice, ten times c + 1, never equals c, so it refuses the count
                    // as 500 does but with another value.
                    const int codici[3] = {c, (c + 1) * 10, 500};
                    ammessi[c] = codici[tra(0, 2)];
                    consecutivi[c] = codici[tra(0, 2)];
                }
                f.pannello(L, eventi, ammessi, consecutivi);
                const int A = f.t->num_and_link[L];
                // Turned off after the panel is stored, so that admitted counts stay in the cells
                // under a flag of 0.
                if (tra(0, 3) == 0) f.t->and_usa_ammessi[L][A] = 0;
                if (tra(0, 3) == 0) f.t->and_usa_consecutivi[L][A] = 0;
            }
        }
        for (int s = 0; s <= links; ++s)
            if (tra(0, 1)) f.ammetti(s);
        const vm::filtri::ValutatoreAndLink v(*f.t, n);

        std::vector<vm::filtri::MascheraRighe> insiemi;
        std::vector<std::uint8_t> tutti_i_codici;
        std::vector<bool> attesi_codici;
        for (int b = 0; b < 40; ++b) {
            // Row m is bit m and bit 0 stays clear. For n = 3 the limit is 16 - 2 = 14, binary
            // 1110, which keeps rows 1 to 3.
            const vm::filtri::MascheraRighe bet = (MascheraRighe(caso()) << 1) & ((MascheraRighe(2) << n) - 2);
            insiemi.push_back(bet);
            ASSERT_EQ(v.passa_insieme(bet),
                      riferimento(*f.t, n, [bet](int m, int) { return (bet >> m) & 1; }))
                << "trial " << prova << " bet " << bet;

            std::vector<int> codici(n);
            for (int& c : codici) c = tra(3, 5);
            ASSERT_EQ(v.passa_codici(codici),
                      riferimento(*f.t, n, [&](int m, int codice) { return codici[m - 1] == codice; }))
                << "trial " << prova;
            // The batch takes the bets one after another, n codes each, in the order in which the
            // single verdicts are saved.
            for (int c : codici) tutti_i_codici.push_back(std::uint8_t(c));
            attesi_codici.push_back(v.passa_codici(codici));
        }
        std::vector<std::uint8_t> esiti(insiemi.size());
        v.filtra_insiemi(insiemi, esiti);
        for (std::size_t i = 0; i < insiemi.size(); ++i) ASSERT_EQ(esiti[i], v.passa_insieme(insiemi[i]));
        // esiti still holds the verdicts of the masks, so the batch of codes has to write every
        // entry, failures included.
        v.filtra_codici(tutti_i_codici, n, esiti);
        for (std::size_t i = 0; i < attesi_codici.size(); ++i) ASSERT_EQ(esiti[i] != 0, attesi_codici[i]) << "trial " << prova;
    }
}

TEST(Valutatore, LargeBatchesAgreeWithTheSingleBetJudge) {
    // Large enough for the per-panel tables and for several threads: every subset of 16 matches,
    // and a random sample of the subsets of 20 (panels of up to 20 rows).
    std::mt19937 caso(4);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (const int n : {16, 20}) {
        std::vector<vm::filtri::MascheraRighe> tutti;
        if (n == 16)
            for (vm::filtri::MascheraRighe x = 0; x < (1u << 16); ++x) tutti.push_back(x << 1);
        else
            for (int i = 0; i < 100000; ++i) tutti.push_back((vm::filtri::MascheraRighe(caso()) << 1) & ((1u << 21) - 2));
        for (int prova = 0; prova < 4; ++prova) {
            Filtro f;
            for (int l = 0; l < 3; ++l) {
                const int L = f.link(tra(0, 3), tra(3, 8));
                for (int a = 0; a < 8; ++a) {
                    std::map<int, int> eventi, ammessi, consecutivi;
                    const int dentro = tra(2, n);  // rows in the panel, sometimes all of them
                    for (int m = 1; m <= n; ++m)
                        eventi[m] = tra(1, n) <= dentro ? 3 : (tra(0, 5) == 0 ? 500 : 0);
                    for (int c = 0; c <= vm::filtri::max_righe; ++c) {
                        ammessi[c] = tra(0, 2) ? c : 500;
                        consecutivi[c] = tra(0, 2) ? c : (c + 1) * 10;
                    }
                    // Panels 0, 3 and 6 test no runs, and panels 1 and 5 have the hit test turned
                    // off below, so the batch meets panels with one test and with both.
                    f.pannello(L, eventi, ammessi, a % 3 ? consecutivi : std::map<int, int>{});
                    if (a % 4 == 1) f.t->and_usa_ammessi[L][f.t->num_and_link[L]] = 0;
                }
            }
            f.ammetti(tra(1, 3));
            // May draw the same number as the line above, leaving a single T-Link code admitted.
            f.ammetti(tra(0, 3));
            const vm::filtri::ValutatoreAndLink v(*f.t, n);
            std::vector<std::uint8_t> esiti(tutti.size());
            v.filtra_insiemi(tutti, esiti);
            std::size_t passano = 0;
            for (std::size_t i = 0; i < tutti.size(); ++i) {
                // Compared with a bool, so a verdict must be exactly 0 or 1; the sum in passano
                // then counts the passing bets.
                ASSERT_EQ(esiti[i], v.passa_insieme(tutti[i]))
                    << n << " matches, trial " << prova << " bet " << tutti[i];
                passano += esiti[i];
            }
            EXPECT_EQ(v.passanti(tutti).size(), passano);
        }
    }
}

TEST(Valutatore, BatchesOfEventCodesAgreeWithTheSingleBetJudge) {
    // 20,000 bets (the most a system makes), large enough for the per-panel tables; rows on one
    // to four events, panels asking codes the rows have and codes they do not.
    std::mt19937 caso(37);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (const int n : {5, 13, 20}) {
        std::vector<int> eventi(std::size_t(n) + 1);
        for (int m = 1; m <= n; ++m) eventi[std::size_t(m)] = tra(1, 4);
        std::vector<std::uint8_t> codici;
        for (int b = 0; b < 20000; ++b)
            for (int m = 1; m <= n; ++m) codici.push_back(std::uint8_t(3 + tra(0, eventi[std::size_t(m)] - 1)));
        for (int prova = 0; prova < 3; ++prova) {
            Filtro f;
            for (int l = 0; l < 4; ++l) {
                const int L = f.link(tra(0, 4), tra(4, 12));
                for (int a = 0; a < 12; ++a) {
                    std::map<int, int> righe, ammessi, consecutivi;
                    const int dentro = tra(2, n);
                    for (int m = 1; m <= n; ++m)
                        righe[m] = tra(1, n) <= dentro ? 3 + tra(0, 4) : (tra(0, 5) == 0 ? 500 : 0);
                    for (int c = 0; c <= vm::filtri::max_righe; ++c) {
                        ammessi[c] = tra(0, 2) ? c : 500;
                        consecutivi[c] = tra(0, 2) ? c : (c + 1) * 10;
                    }
                    f.pannello(L, righe, ammessi, a % 3 ? consecutivi : std::map<int, int>{});
                }
            }
            f.ammetti(tra(1, 4));
            f.ammetti(tra(0, 4));
            const vm::filtri::ValutatoreAndLink v(*f.t, n);
            std::vector<std::uint8_t> esiti(20000);
            std::vector<std::size_t> avanzamento;
            v.filtra_codici(codici, n, esiti, [&](std::size_t fatti) { avanzamento.push_back(fatti); });
            std::size_t passano = 0;
            for (std::size_t i = 0; i < esiti.size(); ++i) {
                // Bet i occupies the codes from i * n up to, but not including, (i + 1) * n.
                const std::vector<int> bet(codici.begin() + std::ptrdiff_t(i) * n, codici.begin() + std::ptrdiff_t(i + 1) * n);
                ASSERT_EQ(esiti[i] != 0, v.passa_codici(bet)) << n << " rows, trial " << prova << " bet " << i;
                passano += esiti[i];
            }
            // A filter that passes all the bets or none would make the comparison above say
            // little. These two checks depend on the seed and on the order of the draws, so a
            // change to either can make them fail.
            EXPECT_GT(passano, 0u) << n << " rows, trial " << prova;
            EXPECT_LT(passano, esiti.size()) << n << " rows, trial " << prova;
            // One report per thousand bets, as running totals from 1,000 to 20,000.
            ASSERT_EQ(avanzamento.size(), 20u);
            EXPECT_EQ(avanzamento.front(), 1000u);
            EXPECT_EQ(avanzamento.back(), 20000u);
        }
    }
}

TEST(Valutatore, BatchesOfEventCodesAgreeWithTheSingleBetJudgeOnEveryPanelShape) {
    // Every bet of ten rows on events 3 and 4 (1,024 bets: more than one step of a thousand, the
    // last vector part empty), judged by a filter of twelve rows: rows 11 and 12 lie past the
    // bets' codes and are never hit.
    constexpr int righe = 10;
    std::vector<std::uint8_t> codici;
    // Bit m - 1 of b puts row m on event 4 when set and 3 when clear, so each event falls on a
    // given row in exactly half of the bets.
    for (int b = 0; b < 1 << righe; ++b)
        for (int m = 1; m <= righe; ++m) codici.push_back(std::uint8_t(3 + ((b >> (m - 1)) & 1)));
    const std::size_t n = codici.size() / righe;

    struct Forma {
        const char* nome;
        std::map<int, int> eventi, ammessi, consecutivi;
        int reggono;  // bets for which the panel holds; -1: only compared with the single-bet judge
    };
    const std::map<int, int> ogni_conteggio{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // Three tested rows split the 1,024 bets into 8 patterns of 128. Counts 0 and 2 take 1 + 3
    // patterns, 512 bets; counts 1 and 2 take 3 + 3, 768 bets. A run of 3 across the row coded 0
    // needs rows 1, 2 and 4 all hit, one pattern, since row 6 starts again after the 500. Codes
    // 300 and -2 do not fit the bytes of a bet, so only row 3 decides, as row 1 does in the last
    // shape.
    const Forma forme[] = {
        {"every count admitted", {{1, 3}, {2, 3}, {3, 4}}, ogni_conteggio, {}, 1024},
        {"no count that can occur", {{1, 3}, {2, 3}, {3, 4}}, {{5, 5}}, {}, 0},
        {"counts 0 and 2, not 1", {{1, 3}, {2, 4}, {4, 3}}, {{0, 0}, {2, 2}}, {}, 512},
        {"counts 1 to 2", {{1, 3}, {2, 4}, {4, 3}}, {{1, 1}, {2, 2}}, {}, 768},
        {"a run across a row coded 0, ended by a row coded 500",
         {{1, 3}, {2, 3}, {3, 0}, {4, 3}, {5, 500}, {6, 3}}, {}, {{3, 3}}, 128},
        {"no run at all", {{2, 3}, {3, 3}, {7, 4}}, ogni_conteggio, {{0, 0}}, 128},
        {"codes no bet holds", {{1, 300}, {2, -2}, {3, 3}}, {{0, 0}}, {}, 512},
        {"rows past the bets' codes", {{11, 3}, {12, 4}, {1, 3}}, {{1, 1}}, {{1, 1}}, 512},
    };
    for (const Forma& forma : forme) {
        Filtro f;
        f.pannello(f.link(1, 1), forma.eventi, forma.ammessi, forma.consecutivi);
        // A second Link, holding for 3 bets in 4 (row 9 or 10 on event 4) beside a panel that
        // tests nothing; with T-Link {0, 2} a bet passes when both Links hold or both fail.
        const int L = f.link(2, 2);
        f.pannello(L, {{9, 4}, {10, 4}}, {{1, 1}, {2, 2}});
        // With no flag set this panel holds for every bet, so the range 2..2 depends on the panel
        // on rows 9 and 10 alone.
        f.pannello(L, {{8, 3}}, {});
        f.ammetti(0);
        f.ammetti(2);
        const vm::filtri::ValutatoreAndLink v(*f.t, 12);
        std::vector<std::uint8_t> esiti(n);
        v.filtra_codici(codici, righe, esiti);
        int passano = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::vector<int> bet(codici.begin() + std::ptrdiff_t(i * righe), codici.begin() + std::ptrdiff_t((i + 1) * righe));
            ASSERT_EQ(esiti[i] != 0, v.passa_codici(bet)) << forma.nome << ", bet " << i;
            passano += esiti[i];
        }
        // No shape above tests rows 9 or 10, so the two Links are independent: both hold for 3/4
        // of reggono, both fail for 1/4 of the rest. With 128 that is 96 + 224 = 320. Each reggono
        // is a multiple of 4, so the divisions are exact; a new shape must keep to this and leave
        // rows 9 and 10 alone.
        EXPECT_EQ(passano, forma.reggono * 3 / 4 + (1024 - forma.reggono) / 4) << forma.nome;
    }
}
