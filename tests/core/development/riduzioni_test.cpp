// Reductions: the list's order, the five fixed tables, the greedy covering and its guarantee,
// the per-bet mark that the record shows.
#include "core/development/riduzioni.h"
#include "core/development/record_scommessa.h"
#include "core/maths/combinatoria.h"
#include "support/gruppi_prova.h"

#include <gtest/gtest.h>
#include <bit>

using namespace vm::sviluppo;

namespace {

std::uint32_t insieme(std::initializer_list<int> righe) {
    std::uint32_t m = 0;
    for (int r : righe) m |= 1u << r;
    return m;
}

Sviluppo sviluppo(int n) {
    Sviluppo s(std::vector<Partita>(std::size_t(n), Partita{1.5f, false}));
    s.elabora_tutti();
    return s;
}

} // namespace

TEST(Riduzioni, TheListComesInItsFixedOrder) {
    // N = 9 with groups 3, 5 and 7 ticked; group 2 never takes part.
    EXPECT_EQ(lista_riduzioni(9, gruppi({2, 3, 5, 7})),
              (std::vector<VoceRiduzione>{{7, 7}, {5, 7}, {3, 7}, {5, 5}, {3, 5}, {3, 3}}));
    // More than 13 matches: r still starts at 13.
    const auto v = lista_riduzioni(20, gruppi({3, 13}));
    EXPECT_EQ(v, (std::vector<VoceRiduzione>{{13, 13}, {3, 13}, {3, 3}}));
    EXPECT_TRUE(lista_riduzioni(9, gruppi({2})).empty());
    // The text carries g and r whatever the translated words.
    EXPECT_EQ(testo_riduzione({5, 7}, 9, "con", "Risultati", "su"), " 1 [5 ] con 7 Risultati su 9");
    EXPECT_EQ(testo_riduzione({12, 13}, 13, "with", "Exact", "of"), " 1 [12 ] with 13 Exact of 13");
}

TEST(Riduzioni, TheFixedTablesKeepTheirRows) {
    struct Caso {
        VoceRiduzione v;
        int n;
        std::size_t tenute;
    };
    const Caso casi[] = {{{5, 7}, 9, 8}, {{3, 5}, 9, 13}, {{4, 6}, 10, 23}, {{4, 5}, 8, 14}, {{3, 5}, 7, 5}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        const Sviluppo s = sviluppo(c.n);
        const Ridotte r = riduci(s, c.v);
        EXPECT_EQ(r.k, c.v.g);
        ASSERT_EQ(r.numeri.size(), c.tenute);
        // Exactly the table's rows, as match lists.
        const TabellaRiduzione* t = tabella_riduzione(c.v, c.n);
        ASSERT_NE(t, nullptr);
        std::vector<std::uint32_t> tenute;
        for (std::uint32_t j : r.numeri) tenute.push_back(s.scommessa(c.v.g, j).partite());
        std::vector<std::uint32_t> righe = t->righe;
        std::sort(tenute.begin(), tenute.end());
        std::sort(righe.begin(), righe.end());
        EXPECT_EQ(tenute, righe);
        EXPECT_TRUE(std::is_sorted(r.numeri.begin(), r.numeri.end()));
    }
    // The first table's first row is bet {1,2,3,5,8}.
    EXPECT_EQ(tabella_riduzione({5, 7}, 9)->righe.front(), insieme({1, 2, 3, 5, 8}));
    // The same g and r on another N use the general rule.
    EXPECT_EQ(tabella_riduzione({5, 7}, 10), nullptr);
}

TEST(Riduzioni, TheGreedyCoveringGivesItsKnownSets) {
    struct Caso {
        int n;
        std::vector<std::uint32_t> attese;
    };
    const Caso casi[] = {
        {5, {insieme({1, 2, 3}), insieme({1, 2, 4}), insieme({3, 4, 5})}},
        {6, {insieme({1, 2, 3}), insieme({1, 2, 4}), insieme({1, 2, 5}), insieme({3, 4, 5}), insieme({3, 4, 6}),
             insieme({3, 5, 6}), insieme({4, 5, 6})}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(insiemi_ridotti({3, 4}, c.n), c.attese);
        // The same on the developed bets, by bet number.
        const Sviluppo s = sviluppo(c.n);
        std::vector<std::uint32_t> tenute;
        for (std::uint32_t j : riduci(s, {3, 4}).numeri) tenute.push_back(s.scommessa(3, j).partite());
        EXPECT_EQ(tenute, c.attese);
    }
    // g = r keeps every bet of the group.
    EXPECT_EQ(insiemi_ridotti({4, 4}, 7).size(), 35u);
}

// Every entry the list can offer for N <= 13: each r-set of the N matches holds a kept bet.
TEST(Riduzioni, EveryEntryUpToThirteenMatchesKeepsItsGuarantee) {
    int voci = 0;
    for (int n = 3; n <= 13; ++n)
        for (VoceRiduzione v : lista_riduzioni(n, tutti_i_gruppi())) {
            ++voci;
            const std::vector<std::uint32_t> tenute = insiemi_ridotti(v, n);
            ASSERT_FALSE(tenute.empty());
            std::uint32_t scoperte = 0;
            // Every r-subset of rows 1..n, by Gosper's step over bits 0..n-1 moved up one.
            for (std::uint32_t s = (1u << v.r) - 1; s < (1u << n); ) {
                const std::uint32_t righe = s << 1;
                const bool coperta =
                    std::any_of(tenute.begin(), tenute.end(), [righe](std::uint32_t t) { return (t & ~righe) == 0; });
                if (!coperta) ++scoperte;
                const std::uint32_t c = s & -s, x = s + c;
                s = (((x ^ s) >> 2) / c) | x;
            }
            EXPECT_EQ(scoperte, 0u) << "g " << v.g << " r " << v.r << " N " << n;
            for (std::uint32_t t : tenute) EXPECT_EQ(std::popcount(t), v.g);
        }
    EXPECT_EQ(voci, 286);  // sum over N = 3..13 of C(N - 1, 2)
}

TEST(Riduzioni, TheMarkLivesOnTheBetAndTheRecordShowsIt) {
    Sviluppo s(std::vector<Partita>(5, Partita{1.5f, false}));
    s.elabora(3);
    s.elabora(2);
    const Ridotte r = riduci(s, {3, 4});
    s.segna_ridotte(r.k, r.numeri);
    EXPECT_TRUE(s.scommessa(3, 1).ridotta());
    EXPECT_FALSE(s.scommessa(3, 3).ridotta());
    EXPECT_EQ(es_dati_str(s.riga0(3, 1), 4).trimmed(), "Ridotta");
    EXPECT_EQ(s.riga0(3, 1).size(), 28);
    EXPECT_EQ(es_dati_str(s.riga0(3, 3), 4), "");
    // The mark does not touch the bet's matches, flag or product.
    EXPECT_EQ(s.partite_di(3, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(s.scommessa(3, 1).vincente());
    // A large product: the record's text is cut, the mark is not.
    Sviluppo grande(std::vector<Partita>(13, Partita{900.0f, false}));
    grande.elabora(12);
    grande.segna_ridotte(12, std::vector<std::uint32_t>{1});
    EXPECT_TRUE(grande.scommessa(12, 1).ridotta());
    EXPECT_EQ(grande.riga0(12, 1).size(), 28);
    // A new marking clears the old one; none listed clears every mark.
    s.segna_ridotte(2, std::vector<std::uint32_t>{4});
    EXPECT_FALSE(s.scommessa(3, 1).ridotta());
    EXPECT_TRUE(s.scommessa(2, 4).ridotta());
    s.segna_ridotte(0, {});
    EXPECT_FALSE(s.scommessa(2, 4).ridotta());
    // A development enumerated again starts unmarked.
    s.segna_ridotte(3, r.numeri);
    s.elabora(3);
    EXPECT_FALSE(s.scommessa(3, 1).ridotta());
}

TEST(Riduzioni, EntriesOutsideTheListAreRefused) {
    const Sviluppo s = sviluppo(6);
    EXPECT_THROW(riduci(s, {2, 4}), std::invalid_argument);
    EXPECT_THROW(riduci(s, {5, 4}), std::invalid_argument);
    EXPECT_THROW(riduci(s, {3, 7}), std::invalid_argument);
    Sviluppo non_sviluppato(std::vector<Partita>(6, Partita{1.5f, false}));
    EXPECT_THROW(riduci(non_sviluppato, {3, 4}), std::logic_error);
}
