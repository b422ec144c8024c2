// Pair and triple developments and the recovery calculation, on a small fixture whose figures
// were worked out by hand: four matches, bookmakers 0 and 1 visible, percentages 0.
#include "core/companion/sviluppo_partite.h"
#include "core/development/stabilizzazione.h"
#include "core/text/formats.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vm::compagno;

namespace {

// Odds "1" and "2" at bookmakers 0 and 1 of each match; X where given.
struct Partita {
    const char* uno0;
    const char* due0;
    const char* uno1;
    const char* due1;
};
// At bookmaker 1 only the home odds of the second and third match are higher than at bookmaker 0;
// the other odds are equal, which puts ties between bookmakers into the tests.
const Partita partite_prova[] = {
    {"1,65", "2,40", "1,65", "2,40"},
    {"1,55", "2,60", "1,60", "2,60"},
    {"3,15", "1,45", "3,20", "1,45"},
    {"3,35", "1,45", "3,35", "1,45"},
};

// partite is the size of the combinations, 2 or 3, and not the number of rows: all four matches
// are always loaded. The draw cells stay empty unless con_x is set, so escludi_x false with con_x
// false gives combinations that have no odds.
IngressoSviluppo ingresso(int partite, bool escludi_x, bool con_x = false) {
    QList<RigaQuote> righe;
    int i = 0;
    for (const Partita& p : partite_prova) {
        RigaQuote r;
        // The increment is done here and the away name uses the same i, so the names run from 1 to
        // 4 like the match numbers used in the pairs and triples.
        r.testi[1] = QStringLiteral("Casa%1").arg(++i);
        r.testi[2] = QStringLiteral("Ospite%1").arg(i);
        // Four cells for each bookmaker with the odds in the last three: 1 and 3 are the home and
        // away odds of bookmaker 0, 5 and 7 those of bookmaker 1; 2 and 6 are the draws.
        r.quota(1) = p.uno0;
        r.quota(3) = p.due0;
        r.quota(5) = p.uno1;
        r.quota(7) = p.due1;
        if (con_x) {
            r.quota(2) = "3,10";
            r.quota(6) = "3,00";
        }
        righe << r;
    }
    IngressoSviluppo in;
    in.forma = {partite, escludi_x};
    in.quote = QuoteInMemoria(righe);
    // The bookmakers after the second stay false, so they are hidden.
    in.visibili = {true, true};
    for (int b = 0; b < numero_bookmaker; ++b) in.nomi[std::size_t(b)] = nome_predefinito(b);
    for (const RigaQuote& r : righe) {
        in.casa << r.testi[1];
        in.trasferta << r.testi[2];
    }
    return in;
}

// Reads one column of the printed table. Row 0 holds the headings and the row after the last
// combination holds the totals; the loop leaves out both.
QStringList colonna(const Calcolo& c, int col) {
    QStringList t;
    const auto testi = testi_calcolo(c, intestazioni_calcolo(c.forma));
    for (int r = 1; r <= c.righe.size(); ++r) t << testi[r][std::size_t(col)];
    return t;
}

} // namespace

TEST(SviluppoPartite, PairScoresAndChoice) {
    const IngressoSviluppo in = ingresso(2, true);
    // Matches are numbered from 1, and the third place is 0 when the combination is a pair.
    const struct {
        std::array<int, 3> coppia;
        float punteggio;
    } attesi[] = {{{1, 2, 0}, -3.225f}, {{1, 3, 0}, -1.12f}, {{1, 4, 0}, -1.01f},
                  {{2, 3, 0}, -0.505f}, {{2, 4, 0}, 1.175f}, {{3, 4, 0}, 2.41f}};
    for (const auto& a : attesi) {
        const auto s = punteggio(in, a.coppia);
        // Stops before the optional is read without a value.
        ASSERT_TRUE(s) << a.coppia[0] << a.coppia[1];
        EXPECT_NEAR(*s, a.punteggio, 1e-4) << a.coppia[0] << a.coppia[1];
    }
    const EsitoRicerca e = cerca_migliore(in);
    ASSERT_EQ(e.tipo, EsitoRicerca::trovato);
    // The search takes the highest score, the 2,41 of the last pair in the list above.
    EXPECT_EQ(e.partite, (std::array<int, 3>{3, 4, 0}));
}

TEST(SviluppoPartite, ChosenPairDeveloped) {
    const IngressoSviluppo in = ingresso(2, true);
    const auto c = sviluppa(in, {3, 4, 0});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rapporto, "Casa3 - Ospite3 ------- Casa4 - Ospite4\r\n\r\n");
    EXPECT_EQ(colonna(*c, 0), QStringList({"1 1", "1 2", "2 1", "2 2"}));
    // For "1 1" bookmaker 1 offers 3,20 x 3,35 = 10,72 against 10,55 and is named "Bookmaker 2".
    // For "2 1" both offer 1,45 x 3,35 = 4,86, and the tie goes to the lower one.
    EXPECT_EQ(colonna(*c, 1), QStringList({"Bookmaker 2", "Bookmaker 2", "Bookmaker 1", "Bookmaker 1"}));
    EXPECT_EQ(colonna(*c, 2), QStringList({"10,72", "4,64", "4,86", "2,1"}));
    EXPECT_EQ(colonna(*c, 3), QStringList({"0,55", "1,2", "1,15", "2,7"}));
    // Stake times the rounded odds, rounded again: 0,55 x 10,72 = 5,896 gives 5,9 and 1,2 x 4,64 =
    // 5,568 gives 5,57.
    EXPECT_EQ(colonna(*c, 4), QStringList({"5,9", "5,57", "5,59", "5,67"}));
    EXPECT_EQ(colonna(*c, 7), QStringList({"5,90", "5,57", "5,59", "5,67"}));
    // Profit in per cent of the 5,60 staked: 5,9 / 5,6 gives 5,36 and 5,57 / 5,6 gives -0,54. The
    // middle of these two, the highest and the lowest, is 2,41, the score of this pair.
    EXPECT_EQ(colonna(*c, 8), QStringList({"5,36", "-0,54", "-0,18", "1,25"}));
    // "%F.": the stakes with the row's own bookmaker; each row recovers the other's
    EXPECT_EQ(colonna(*c, 9), QStringList({"2", "2", "4", "4"}));
    // The two rows of Bookmaker 2 stake 0,55 + 1,2 = 1,75, shown as 2, and those of Bookmaker 1
    // stake 1,15 + 2,7 = 3,85, shown as 4. This column shows the same two figures exchanged.
    EXPECT_EQ(colonna(*c, 6), QStringList({"4", "4", "2", "2"}));
    const auto testi = testi_calcolo(*c, intestazioni_calcolo(c->forma));
    // One row of headings, four combinations and the closing row, which holds the lowest winnings,
    // the highest winnings and the total staked.
    ASSERT_EQ(testi.size(), 6);
    EXPECT_EQ(testi[5][6], "5,57");
    EXPECT_EQ(testi[5][7], "5,90");
    EXPECT_EQ(testi[5][8], "5,60");
    EXPECT_EQ(testi[5][5], "");
}

TEST(SviluppoPartite, TriplesScoredAndDeveloped) {
    const IngressoSviluppo in = ingresso(3, true);
    const struct {
        std::array<int, 3> terna;
        float punteggio;
    } attesi[] = {{{1, 2, 3}, -2.75f}, {{1, 2, 4}, -0.71f}, {{1, 3, 4}, -1.03f}, {{2, 3, 4}, 2.1f}};
    for (const auto& a : attesi) {
        const auto s = punteggio(in, a.terna);
        ASSERT_TRUE(s);
        EXPECT_NEAR(*s, a.punteggio, 1e-4) << a.terna[0] << a.terna[1] << a.terna[2];
    }
    EXPECT_EQ(cerca_migliore(in).partite, (std::array<int, 3>{2, 3, 4}));
    const auto c = sviluppa(in, {2, 3, 4});
    ASSERT_TRUE(c);
    // Two outcomes for each of three matches, since the draw is excluded: 2 x 2 x 2.
    EXPECT_EQ(c->righe.size(), 8);
    EXPECT_DOUBLE_EQ(c->totale, 11.9);
    // Starting values beyond the profits expected, so that the first row replaces both.
    double basso = 1000, alto = -1000;
    for (const RigaCalcolo& r : c->righe) {
        basso = std::min(basso, *r.utile);
        alto = std::max(alto, *r.utile);
    }
    // The middle of -1,18 and 5,38 is 2,1, the score expected above for the same triple.
    EXPECT_DOUBLE_EQ(basso, -1.18);
    EXPECT_DOUBLE_EQ(alto, 5.38);
}

TEST(SviluppoPartite, HiddenBookmakerNeverNamedAndTiesToTheLower) {
    IngressoSviluppo in = ingresso(2, true);
    // Bookmaker 1 has the better odds for "1 1" of this pair, 10,72 against 10,55, so a search
    // that ignored the flag would name it.
    in.visibili[1] = false;
    const EsitoRicerca e = cerca_migliore(in);
    ASSERT_EQ(e.tipo, EsitoRicerca::trovato);
    EXPECT_EQ(e.partite, (std::array<int, 3>{3, 4, 0}));
    const auto c = sviluppa(in, e.partite);
    ASSERT_TRUE(c);
    for (const RigaCalcolo& r : c->righe) EXPECT_EQ(r.bookmaker, 0);
}

TEST(SviluppoPartite, UnusableCandidatesAndTooFewMatches) {
    // a combination nobody offers: an empty odds cell no longer counts as 1
    IngressoSviluppo in = ingresso(2, false);   // the draw, without X odds
    // The draw rows have no odds at any bookmaker, and one such row is enough to leave the pair
    // without a score.
    EXPECT_FALSE(punteggio(in, {1, 2, 0}));
    EsitoRicerca e = cerca_migliore(in);
    EXPECT_EQ(e.tipo, EsitoRicerca::nessuna_utilizzabile);
    EXPECT_FALSE(messaggio_ricerca(e.tipo, in.forma).isEmpty());
    // with X odds the nine rows are there
    in = ingresso(2, false, true);
    e = cerca_migliore(in);
    ASSERT_EQ(e.tipo, EsitoRicerca::trovato);
    // With the draw there are three outcomes for each match, so a pair has 3 x 3 rows and the
    // triple below 3 x 3 x 3.
    EXPECT_EQ(sviluppa(in, e.partite)->righe.size(), 9);
    in = ingresso(3, false, true);
    e = cerca_migliore(in);
    ASSERT_EQ(e.tipo, EsitoRicerca::trovato);
    EXPECT_EQ(sviluppa(in, e.partite)->righe.size(), 27);
    // no visible bookmaker: nothing usable; one match only for a pair: too few
    in = ingresso(2, true);
    in.visibili = {};
    EXPECT_EQ(cerca_migliore(in).tipo, EsitoRicerca::nessuna_utilizzabile);
    in = ingresso(2, true);
    // One empty row makes a single match, fewer than a pair needs; this is told apart from having
    // enough matches but no usable odds.
    in.quote = QuoteInMemoria(QList<RigaQuote>{RigaQuote{}});
    EXPECT_EQ(cerca_migliore(in).tipo, EsitoRicerca::poche_partite);
    // Set before the search begins: the input has usable pairs, so only the flag can give this
    // outcome.
    std::atomic<bool> annulla{true};
    EXPECT_EQ(cerca_migliore(ingresso(2, true), {{}, &annulla}).tipo, EsitoRicerca::annullato);
}

TEST(SviluppoPartite, ExactCounts) {
    EXPECT_EQ(combinazioni(4, 2), 6u);
    EXPECT_EQ(combinazioni(100, 3), 161700u);
    // 171 x 170 / 2. A count made from factorials in double would fail here, since 171! is beyond
    // its range.
    EXPECT_EQ(combinazioni(171, 2), 14535u);
    EXPECT_EQ(combinazioni(999, 3), 165668499u);
    // More matches asked for than there are gives 0, not an error.
    EXPECT_EQ(combinazioni(2, 3), 0u);
}

// ---------------------------------------------------------------- recovery

class RecuperoCalcolo : public ::testing::Test {
protected:
    // Each test starts from a new memory that holds the development of pair 3-4, with 5,60 staked
    // in all. The recovery changes this memory, so the order of calls inside a test matters.
    void SetUp() override {
        const auto c = sviluppa(ingresso(2, true), {3, 4, 0});
        ASSERT_TRUE(c);
        m.consegna(*c);
    }
    // The two steps of a recovery: prepare finds the multiplier for the capital, then complete
    // applies it. Both need the same memory and the same capital.
    Calcolo esegui(float capitale, float q, bool tutte, std::array<int, numero_bookmaker> fisse = {}) {
        const PreparazioneRecupero p = prepara_recupero(m, capitale);
        EXPECT_EQ(p.tipo, PreparazioneRecupero::pronto);
        return completa_recupero(m, p, capitale, q, tutte, fisse, {});
    }
    MemoriaCalcolo m;
};

TEST_F(RecuperoCalcolo, CapitalAndRecoveryOddsOnThePair) {
    const PreparazioneRecupero p = prepara_recupero(m, 1000);
    // The whole part of 1000 / 5,60 = 178,57; the stakes then add up to 178 x 5,60 = 996,80,
    // within the capital.
    EXPECT_EQ(p.moltiplicatore, 178);
    const Calcolo g = completa_recupero(m, p, 1000, 1.2f, false, {}, {});
    EXPECT_DOUBLE_EQ(g.totale, 996.8);
    // Only the two rows in loss have their odds multiplied by 1,2: 4,64 becomes 5,57 and 4,86
    // becomes 5,83. Row 2 then pays 213,6 x 5,57 = 1189,75, which is 19,36 per cent over 996,80.
    EXPECT_EQ(colonna(g, 2), QStringList({"10,72", "5,57", "5,83", "2,1"}));
    EXPECT_EQ(colonna(g, 3), QStringList({"97,9", "213,6", "204,7", "480,6"}));
    EXPECT_EQ(colonna(g, 4)[1], "1189,75");
    EXPECT_EQ(colonna(g, 4)[2], "1193,4");
    EXPECT_EQ(colonna(g, 8), QStringList({"5,36", "19,36", "19,72", "1,25"}));
    // The first text is the heading and the last belongs to the closing row; between them "n"
    // marks the rows whose odds were raised.
    EXPECT_EQ(testi_recupero(g), QStringList({"Q.R.", "", "n", "n", "", ""}));
    EXPECT_EQ(testo_utile_minimo(m), "% Utile Min: 1,25");
    EXPECT_EQ(testo_utile_massimo(m), "% Utile Max: 19,72");
    EXPECT_EQ(testo_capitale_effettivo(m), "Capitale effettivo:    996,80");
    // This field keeps the capital asked for, while the text above shows the sum really staked.
    EXPECT_EQ(m.capitale_effettivo, 1000);
}

TEST_F(RecuperoCalcolo, OddsOneKeepsTheBaseAndTheSameCapitalKeepsTheStakes) {
    const Calcolo primo = esegui(1000, 1, false);
    EXPECT_EQ(testi_recupero(primo), QStringList({"Q.R.", "", "", "", "", ""}));
    EXPECT_EQ(m.capitale_base, 1000);
    // at odds 1 the rows in loss are paid stake x odds again: 213,6 x 4,64 = 991,10
    EXPECT_EQ(m.valori_calcolo[2], -0.57f);
    PreparazioneRecupero p = prepara_recupero(m, 1000);
    // The stakes in memory are already those for 1000; multiplying them by 178 again would raise
    // them twice.
    EXPECT_EQ(p.moltiplicatore, 1);
    const Calcolo secondo = completa_recupero(m, p, 1000, 1.2f, false, {}, {});
    EXPECT_EQ(colonna(secondo, 3), colonna(primo, 3));
    EXPECT_EQ(colonna(secondo, 8), QStringList({"5,36", "19,36", "19,72", "1,25"}));
    // recovery odds again at the same capital: never raised twice
    const Calcolo terzo = esegui(1000, 1.2f, false);
    // The raise starts from the odds before recovery: applied to the raised 5,57 it would give
    // 6,68.
    EXPECT_EQ(colonna(terzo, 2), colonna(secondo, 2));
    EXPECT_EQ(colonna(terzo, 3), colonna(secondo, 3));
    // another capital: from the development again
    const Calcolo quarto = esegui(2000, 1, false);
    EXPECT_EQ(colonna(quarto, 3)[0], "196,35");   // 0,55 x Int(2000 / 5,6) = 0,55 x 357
}

TEST_F(RecuperoCalcolo, ApplyToAllMarksEveryRow) {
    const Calcolo g = esegui(1000, 1.2f, true);
    // With tutte set, the rows already in profit are raised and marked as well.
    EXPECT_EQ(testi_recupero(g), QStringList({"Q.R.", "n", "n", "n", "n", ""}));
    // applied to all rows, but odds 1 marks nothing
    const Calcolo h = esegui(1000, 1, true);
    EXPECT_EQ(testi_recupero(h), QStringList({"Q.R.", "", "", "", "", ""}));
}

TEST_F(RecuperoCalcolo, FixedPercentagesByPositionAndCapitalBelowTheTotal) {
    std::array<int, numero_bookmaker> fisse{};
    // The array goes by bookmaker position from 0, so place 1 is the one shown as "Bookmaker 2".
    fisse[1] = 2;   // "Bookmaker 2": rows 1 and 2
    const Calcolo g = esegui(1000, 1, false, fisse);
    // 97,9 x 2 % + 213,6 x 2 % = 1,958 + 4,272 -> 1,96 + 4,27 on every row
    EXPECT_EQ(colonna(g, 6), QStringList({"6,23", "6,23", "6,23", "6,23"}));
    EXPECT_EQ(colonna(g, 9), QStringList({"2", "2", "0", "0"}));
    MemoriaCalcolo vuota;
    // A memory that was given no development has no total to divide the capital by, and this is
    // reported as an outcome of its own.
    EXPECT_EQ(prepara_recupero(vuota, 1000).tipo, PreparazioneRecupero::nessun_totale);
    // The development is copied out of the memory, given a total above the capital and delivered
    // again, which replaces the earlier one.
    Calcolo grande = *m.copia_calcolo2;
    grande.totale = 1500;
    m.consegna(grande);
    const PreparazioneRecupero p = prepara_recupero(m, 1000);
    EXPECT_EQ(p.tipo, PreparazioneRecupero::capitale_insufficiente);
    EXPECT_FALSE(messaggio_recupero(p.tipo).isEmpty());
}

TEST(RecuperoPercentualiMobili, WorkedExample) {
    // bookmakers A, B, C at positions 0, 1, 2 with 10, 5 and 0 per cent; capital equal to the total
    Calcolo c;
    c.forma = {2, true};
    const double quote[] = {3.5, 4, 4.2, 4.4}, importi[] = {280, 250, 240, 230};
    const int bk[] = {0, 1, 0, 2};
    for (int i = 0; i < 4; ++i) {
        RigaCalcolo r;
        r.bookmaker = bk[i];
        r.quota = quote[i];
        r.importo = importi[i];
        r.vincita = quote[i] * importi[i];
        // The winnings in per cent of the total of 1000, less the 100 staked: 980 / 10 - 100 = -2.
        r.utile = r.vincita / 10 - 100;
        c.righe << r;
    }
    c.totale = 1000;
    MemoriaCalcolo m;
    m.consegna(c);
    const PreparazioneRecupero p = prepara_recupero(m, 1000);
    ASSERT_EQ(p.moltiplicatore, 1);
    const Calcolo g = completa_recupero(m, p, 1000, 1, false, {}, {10, 5, 0});
    // Each row recovers a share of the stakes placed with the other bookmakers. When A wins, B
    // gives 5 % of 250 = 12,5 and C nothing; when B wins, A gives 10 % of 280 + 240 = 52; when C
    // wins, both give theirs, 64,5.
    EXPECT_EQ(colonna(g, 6), QStringList({"12,5", "52", "12,5", "64,5"}));
    // The recovered sum counts as winnings: row 1 has 980 + 12,5 = 992,5 on 1000, so -0,75.
    EXPECT_EQ(colonna(g, 8), QStringList({"-0,75", "5,2", "2,05", "7,65"}));
}

// ---------------------------------------------------------------- stabilisation

TEST(StabilizzaResa, WorkedCases) {
    const float nove[] = {6.5f, 7.2f, 9.8f, 5.1f, 8.4f, 12.0f, 10.5f, 15.0f, 11.0f};
    auto s = vm::sviluppo::stabilizza_resa(nove, 9);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->scala, 1);
    // The stakes agree with the mean of the odds, 85,5 / 9 = 9,5, divided by each of them and
    // rounded to 5 cents: 9,5 / 6,5 = 1,46 gives 1,5.
    EXPECT_EQ(s->importi, (std::vector<float>{1.5f, 1.35f, 1.0f, 1.9f, 1.15f, 0.8f, 0.9f, 0.65f, 0.9f}));
    EXPECT_EQ(vm::fmt::format(s->totale, "###,##0.00"), "10,15");
    // The highest is 11 x 0,9 = 9,90 and the lowest 10,5 x 0,9 = 9,45: the rounding of the stakes
    // keeps the winnings from being all equal.
    EXPECT_EQ(vm::fmt::format(s->vincita_massima, "###,#0.00"), "9,90");
    EXPECT_EQ(vm::fmt::format(s->vincita_minima, "###,#0.00"), "9,45");

    const float pari[] = {2, 2, 2, 2};
    s = vm::sviluppo::stabilizza_resa(pari, 4);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->scala, 2);
    EXPECT_EQ(s->importi, (std::vector<float>{4, 4, 4, 4}));
    EXPECT_EQ(s->totale, 16);

    const float buco[] = {4, 3, 0, 5};
    s = vm::sviluppo::stabilizza_resa(buco, 4);
    ASSERT_TRUE(s);
    // The three rows with odds pay the same, 4 x 3 = 3 x 4 = 5 x 2,4 = 12. Odds of 0 get no stake
    // instead of a division by zero, and their winnings of 0 count for the minimum.
    EXPECT_EQ(s->importi, (std::vector<float>{3, 4, 0, 2.4f}));
    EXPECT_NEAR(s->totale, 9.4f, 1e-5);
    EXPECT_EQ(s->vincita_minima, 0);
    EXPECT_EQ(s->vincite[2], 0);

    // the search that never ended: no odds, or no total
    const float zero[] = {0, 0, 0, 0};
    EXPECT_FALSE(vm::sviluppo::stabilizza_resa(zero, 4));
    EXPECT_FALSE(vm::sviluppo::stabilizza_resa(pari, 0));
}

TEST(StabilizzaResa, CentsTable) {
    // The amount goes up to the next 5 cents and not to the nearest: 1,32 gives 1,35. One already
    // on a step, such as 0,9, stays.
    const struct {
        double prima;
        float dopo;
    } casi[] = {{1.46, 1.5f}, {1.32, 1.35f}, {0.79, 0.8f}, {0.9, 0.9f}, {1.35, 1.35f}, {2.99, 3.0f}};
    for (const auto& c : casi) EXPECT_EQ(vm::sviluppo::arrotonda_5_centesimi(c.prima), c.dopo) << c.prima;
}
