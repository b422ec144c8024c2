/*
 * Checks the development of a system into its bets: how many each group size has, their order,
 * their rounded products, their text records and the wins reckoned from the money settings. The
 * usual path is to build a Sviluppo from the matches, develop one group or all of them, then read
 * bets by group size and a bet number that starts at 1. Counts and subsets are compared with
 * independent calculations in the helpers. Other tests cover what survives when a group is
 * developed again or the money changes.
 */
#include "core/development/record_scommessa.h"
#include "core/development/sviluppo.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace vm::sviluppo;

namespace {

// Matches with the given odds, none of them marked as come true, so that each test sets its own
// results.
std::vector<Partita> quote(std::initializer_list<float> q) {
    std::vector<Partita> p;
    for (float x : q) p.push_back({x, false});
    return p;
}

std::vector<Partita> uguali(int n, float q) { return std::vector<Partita>(n, Partita{q, false}); }

// C(n, k) by the multiplicative formula, independent of the engine's table.
std::uint64_t binomiale(int n, int k) {
    // Sizes that cannot be chosen count zero instead of entering the loop.
    if (k < 0 || k > n) return 0;
    double c = 1;
    // After step i the value is C(n - k + i, i), a whole number, so multiplying before dividing
    // keeps the division exact. For C(5, 2): 1 x 4 / 1 = 4, then 4 x 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return static_cast<std::uint64_t>(std::llround(c));
}

// Every k-subset of 1..n in lexicographic order, as bit sets, from the standard library.
std::vector<std::uint32_t> sottoinsiemi(int n, int k) {
    // The k chosen flags start at the front, the highest arrangement, and prev_permutation walks
    // down from it. For n = 4 and k = 2 that goes 1100, 1010, 1001, which is {1,2}, {1,3}, {1,4}:
    // lexicographic order. Starting from any other arrangement would skip subsets.
    std::vector<bool> scelta(n, false);
    std::fill(scelta.begin(), scelta.begin() + k, true);
    std::vector<std::uint32_t> out;
    do {
        std::uint32_t b = 0;
        // Index i is match i + 1 and goes to bit i + 1, leaving bit 0 unused, so that the sets
        // compare directly with partite().
        for (int i = 0; i < n; ++i)
            if (scelta[i]) b |= 2u << i;
        out.push_back(b);
    } while (std::prev_permutation(scelta.begin(), scelta.end()));
    return out;
}

} // namespace

// Nothing is developed here: the counts must be available from the number of matches alone. Groups
// larger than the system count zero, and the largest group stops at 13 even with 20 matches.
TEST(Sviluppo, CountsOfEveryGroupFollowCombinatorics) {
    for (int n = partite_minime; n <= partite_massime; ++n) {
        Sviluppo s(uguali(n, 1.5f));
        std::uint64_t totale = 0;
        for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
            const std::uint64_t atteso = k <= n ? binomiale(n, k) : 0;
            EXPECT_EQ(s.conteggio(k), atteso) << "N=" << n << " k=" << k;
            totale += atteso;
        }
        EXPECT_EQ(s.totale(), totale) << "N=" << n;
        EXPECT_EQ(s.gruppo_piu_grande(), std::min(n, 13));
    }
    // With 20 matches the total is the sum of C(20, k) for k from 2 to 13; with 3 it is three
    // pairs and one triple.
    EXPECT_EQ(Sviluppo(uguali(20, 1.5f)).totale(), 988095u);
    EXPECT_EQ(Sviluppo(uguali(3, 1.5f)).totale(), 4u);
}

TEST(Sviluppo, RefusesSystemsOutsideThreeToTwentyMatches) {
    EXPECT_THROW(Sviluppo(uguali(2, 1.5f)), std::invalid_argument);
    EXPECT_THROW(Sviluppo(uguali(21, 1.5f)), std::invalid_argument);
}

TEST(Sviluppo, BetsComeInLexicographicOrderWithTheirOccurrences) {
    Sviluppo s(uguali(20, 1.1f));
    s.elabora_tutti();
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        const auto attesi = sottoinsiemi(20, k);
        const auto& g = s.gruppo(k);
        // This must stop the test on a mismatch, since the loop below indexes both lists by the
        // same position.
        ASSERT_EQ(g.scommesse.size(), attesi.size()) << "k=" << k;
        for (std::size_t j = 0; j < attesi.size(); ++j)
            ASSERT_EQ(g.scommesse[j].partite(), attesi[j]) << "k=" << k << " bet " << j + 1;
        // A given match shares a bet with k - 1 of the other 19, hence C(19, k - 1) occurrences
        // for each match.
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.presenze[i], binomiale(19, k - 1));
    }

    Sviluppo quattro(uguali(4, 2.0f));
    quattro.elabora(2);
    const std::vector<std::vector<int>> ordine{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (std::uint32_t j = 1; j <= ordine.size(); ++j) EXPECT_EQ(quattro.partite_di(2, j), ordine[j - 1]);
    EXPECT_EQ(quattro.gruppo(2).presenze[1], 3);
    EXPECT_FALSE(quattro.sviluppato(5));
    quattro.elabora(5);  // a group larger than the system stays empty
    EXPECT_FALSE(quattro.sviluppato(5));
}

TEST(Sviluppo, RecordsOfADevelopedBet) {
    // Odds 1,50 and 2,00, unit stake 1, tax 5: no event true, then both events true.
    Sviluppo s(quote({1.5f, 2.0f, 1.8f}), Denaro{1.0, 5.0, 0.0});
    s.elabora(2);
    EXPECT_EQ(s.riga0(2, 1), QString("#F#3#1,05").leftJustified(28));
    // The second slot is the group size in two digits, then each match number left-aligned in two
    // characters. Two plus thirteen times two is 28, so the largest group just fills the slot and
    // smaller ones are padded with spaces.
    EXPECT_EQ(s.riga1(2, 1), "021 2 " + QString(22, ' '));
    s.imposta_verificata(1, true);
    s.imposta_verificata(2, true);
    // The group is developed again before the flags are read. Bet 1 holds matches 1 and 2, both
    // true now, so it turns to T; bet 2 holds 1 and 3 and stays F, with product 1,5 x 1,8 = 2,7.
    // The stake is the unit with its 5 % tax, 1,05.
    s.elabora(2);
    EXPECT_EQ(s.riga0(2, 1), QString("#T#3#1,05").leftJustified(28));
    EXPECT_EQ(s.riga0(2, 2), QString("#F#2,7#1,05").leftJustified(28));  // match 3 not true

    // Odds product 4,58 with stake 1,05: the record ends in 16 spaces.
    Sviluppo p(quote({2.0f, 2.29f, 1.0f}), Denaro{1.0, 5.0, 0.0});
    p.elabora(2);
    EXPECT_EQ(p.riga0(2, 1), "#F#4,58#1,05" + QString(16, ' '));

    // Thirteen odds of 4,00: exponent form, and the single bet of group 13 fills its slot.
    Sviluppo tredici(uguali(13, 4.0f));
    tredici.elabora(13);
    // The product is 4^13 = 67108864, written with seven significant digits and an exponent, which
    // keeps the record within its 28 characters.
    EXPECT_EQ(tredici.riga0(13, 1), QString("#F#6,710886E+07#1").leftJustified(28));
    EXPECT_EQ(tredici.riga1(13, 1), "131 2 3 4 5 6 7 8 9 10111213");
    EXPECT_EQ(tredici.riga0(13, 1).size(), 28);

    // Bet (2, 5, 11) of group 3.
    Sviluppo undici(uguali(11, 1.2f));
    undici.elabora(3);
    // The bet is searched by its matches rather than by a fixed number. The flag makes the test
    // fail if no bet matches, since the checks inside the loop would then not run at all.
    bool trovata = false;
    for (std::uint32_t j = 1; j <= undici.conteggio(3); ++j)
        if (undici.partite_di(3, j) == std::vector<int>{2, 5, 11}) {
            EXPECT_EQ(undici.riga1(3, j), "032 5 11" + QString(20, ' '));
            EXPECT_EQ(leggi_partite(undici.riga1(3, j)), (std::vector<int>{2, 5, 11}));
            trovata = true;
        }
    EXPECT_TRUE(trovata);
}

TEST(Sviluppo, OddsProductIsRoundedToTwoDecimalsHalfToEven) {
    // Exact binary halves: 1,5 x 0,75 = 1,125 -> 1,12; 1,5 x 1,25 = 1,875 -> 1,88.
    Sviluppo s(quote({1.5f, 0.75f, 1.25f}), Denaro{2.0, 0.0, 0.0});
    s.elabora(2);
    EXPECT_FLOAT_EQ(s.quota(2, 1), 1.12f);
    EXPECT_FLOAT_EQ(s.quota(2, 2), 1.88f);
    // Field 2 of the first record is the product, field 3 the stake.
    EXPECT_EQ(vm::sviluppo::es_dati_str(s.riga0(2, 1), 2), "1,12");
    // The per-group extremes use the rounded products too.
    EXPECT_NEAR(s.gruppo(2).vincita_minima, 2.0 * 0.94, 1e-6);  // 0,75 x 1,25 = 0,9375 -> 0,94
    EXPECT_NEAR(s.gruppo(2).vincita_massima, 2.0 * 1.88, 1e-6);
}

// Products of the six pairs run from 1,5 x 1,2 = 1,8 to 2 x 3 = 6. With stake 2 and bonus 10 the
// extremes are 3,96 and 13,20.
TEST(Sviluppo, GroupExtremesAreTheLowestAndHighestWinWhateverTheirSize) {
    Sviluppo s(quote({2.0f, 3.0f, 1.5f, 1.2f}), Denaro{2.0, 0.0, 10.0});
    s.elabora(2);
    EXPECT_NEAR(s.gruppo(2).vincita_massima, 2.0 * 6.0 * 1.1, 1e-6);
    EXPECT_NEAR(s.gruppo(2).vincita_minima, 2.0 * 1.8 * 1.1, 1e-6);
    Sviluppo grande(uguali(13, 4.0f));
    grande.elabora(13);
    // The group has a single bet whose win has eight digits, so the lowest win must not be capped
    // by some smaller starting value.
    EXPECT_DOUBLE_EQ(grande.gruppo(13).vincita_minima, 67108864.0);
}

TEST(Sviluppo, DevelopingAgainGivesTheSameBetsAndDropsRewrites) {
    Sviluppo s(quote({1.7f, 2.2f, 3.1f, 1.4f, 2.05f}), Denaro{1.0, 5.0, 0.0});
    s.elabora(3);
    // A copy, not a reference: developing the group again replaces its contents, and a reference
    // would then compare the new bets with themselves.
    const auto prima = s.gruppo(3);
    s.imposta_importo(3, 2, 4.0f);
    s.imposta_vincente(3, 1, true);
    // The product is read back from the same record, so this line checks that the rewritten stake
    // shows as 4 while the flag of bet 2 stays F.
    EXPECT_EQ(s.riga0(3, 2).trimmed(), "#F#" + es_dati_str(s.riga0(3, 2), 2) + "#4");
    EXPECT_TRUE(s.scommessa(3, 1).vincente());
    s.elabora(3);
    const auto& dopo = s.gruppo(3);
    ASSERT_EQ(dopo.scommesse.size(), prima.scommesse.size());
    for (std::size_t j = 0; j < dopo.scommesse.size(); ++j) {
        EXPECT_EQ(dopo.scommesse[j].bits, prima.scommesse[j].bits);
        EXPECT_EQ(dopo.scommesse[j].quota, prima.scommesse[j].quota);
    }
    EXPECT_EQ(dopo.presenze, prima.presenze);
    // An empty list means no bet has a stake of its own and the unit stake applies again.
    EXPECT_TRUE(dopo.importi.empty());
}

// Stake 2 with 5 % tax reads 2,1 in the record, but the win is 2 x 4 = 8: tax raises what is paid
// and not what is won. Group 3 had not been developed and must stay so.
TEST(Sviluppo, NewMoneySettingsDevelopTheGroupsAgain) {
    Sviluppo s(quote({2.0f, 2.0f, 2.0f}));
    s.elabora(2);
    s.imposta_denaro({2.0, 5.0, 0.0});
    EXPECT_EQ(es_dati_str(s.riga0(2, 1), 3).trimmed(), "2,1");
    EXPECT_DOUBLE_EQ(s.gruppo(2).vincita_massima, 8.0);
    EXPECT_FALSE(s.sviluppato(3));
}

TEST(Sviluppo, MoneyAloneLeavesTheBetsAndDropsStabilisedStakes) {
    // R2's check: unit 2, tax 5, bonus 10, product 3: win 6,60, record stake "2,1".
    Sviluppo s(quote({1.5f, 2.0f, 1.0f}));
    s.elabora(2);
    s.imposta_vincente(2, 3, true);  // a mark of a result check stays: nothing is enumerated
    s.imposta_importo(2, 1, 5.0f);
    // Unlike imposta_denaro, this changes the money without enumerating the bets, so the mark on
    // bet 3 survives while the stake of 5 on bet 1 is dropped. The win becomes 2 x 3 x 1,1 = 6,60.
    s.aggiorna_denaro({2.0, 5.0, 10.0});
    EXPECT_TRUE(s.gruppo(2).importi.empty());
    EXPECT_TRUE(s.scommessa(2, 3).vincente());
    EXPECT_EQ(es_dati_str(s.riga0(2, 1), 3).trimmed(), "2,1");
    EXPECT_NEAR(s.vincita(2, 1), 6.6, 1e-9);
    EXPECT_NEAR(s.gruppo(2).vincita_massima, 6.6, 1e-6);
    EXPECT_FALSE(s.sviluppato(3));
}

TEST(Sviluppo, ProgressIsReportedEveryThousandBets) {
    Sviluppo s(uguali(20, 1.1f));
    std::vector<std::uint32_t> visti;
    s.elabora(4, [&](std::uint32_t n) { visti.push_back(n); });  // 4845 bets
    // The calls come at full thousands; the last 845 bets bring no further call, so a caller
    // cannot take the last number as the group's size.
    EXPECT_EQ(visti, (std::vector<std::uint32_t>{1000, 2000, 3000, 4000}));
    visti.clear();
    s.elabora(2, [&](std::uint32_t n) { visti.push_back(n); });  // 190 bets
    EXPECT_TRUE(visti.empty());
}

// The text is written with a comma, but reading accepts a point too, and text that is no number
// reads as zero rather than throwing.
TEST(Sviluppo, GroupExtremesTextsReadBackWithCommaOrPoint) {
    EXPECT_EQ(testo_estremo(12.5), "12,5");
    EXPECT_DOUBLE_EQ(leggi_estremo("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(leggi_estremo("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(leggi_estremo("abc"), 0.0);
}

TEST(Sviluppo, OddsProductIsRoundedByTheRuleOfTheDevelopment) {
    // Football rows hold the odds read in single precision and the product is taken once to
    // single precision before its cents; grand-prix rows hold the odds read in double and the
    // double product is rounded. Exact halves go to the even neighbour under both.
    struct Caso {
        double a, b;
        double singola, doppia;
    };
    // Each pair multiplies in decimals to an exact half cent, where the precision decides the
    // result. 2,50 x 1,21 = 3,025 gives 3,03 in single and 3,02 in double, because 1,21 has no
    // exact binary form. 1,50 x 0,75 = 1,125 is exact in binary, so both rules give 1,12.
    const Caso casi[] = {
        {1.05, 1.30, 1.36, 1.37}, {2.25, 2.10, 4.72, 4.73}, {4.50, 1.05, 4.72, 4.73}, {1.05, 1.50, 1.57, 1.58},
        {2.05, 1.50, 3.07, 3.07}, {1.30, 1.35, 1.75, 1.76}, {1.01, 1.50, 1.51, 1.52}, {1.55, 1.50, 2.32, 2.33},
        {2.50, 1.21, 3.03, 3.02}, {1.45, 1.50, 2.18, 2.17}, {2.15, 1.50, 3.23, 3.22},  // the float product lands above
        {1.50, 0.75, 1.12, 1.12}, {1.50, 1.25, 1.88, 1.88},                            // exact halves
        {1.35, 1.50, 2.03, 2.03}, {1.85, 1.50, 2.78, 2.78}, {3.30, 1.05, 3.46, 3.46},
    };
    for (const Caso& c : casi) {
        // The third match at 1,00 is there because a system needs at least three; bet 1 of group 2
        // is the pair under test. The odds are cast to float for the single rule and stay double
        // for the other, as the input's precision is part of the difference.
        Sviluppo calcio({{float(c.a), false}, {float(c.b), false}, {1.0f, false}}, {}, RegolaProdotto::singola);
        Sviluppo gp({{c.a, false}, {c.b, false}, {1.0, false}}, {}, RegolaProdotto::doppia);
        calcio.elabora(2);
        gp.elabora(2);
        EXPECT_EQ(calcio.quota(2, 1), c.singola) << c.a << " x " << c.b;
        EXPECT_EQ(gp.quota(2, 1), c.doppia) << c.a << " x " << c.b;
    }
}
