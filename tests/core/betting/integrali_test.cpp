// Integral bets: their order, codes, odds texts and single-precision products, the match order
// given by the caller, and the rows handed to the AND/LINK editor.
#include "core/betting/integrali.h"
#include "sistema_prova.h"

#include <gtest/gtest.h>

using namespace vm::scommessa;
using vm::scommessa::prova::SistemaProva;

// The picks are confirmed out of order, 4 before 3 and 17 before 15, yet the bets come out sorted
// by event code, with the last match changing fastest. Two events on match 3 and three on match 8
// give 2 x 3 = 6 bets.
TEST(Integrali, OrdineCodiciQuoteEProdotti) {
    SistemaProva s;
    auto sel = s.selezioni();
    ASSERT_EQ(sel.conferma(3, 4, "1,85", "0003", "1"), EsitoConferma::scritta);
    ASSERT_EQ(sel.conferma(3, 3, "12,50", "0003", "1"), EsitoConferma::scritta);
    ASSERT_EQ(sel.conferma(8, 17, "100,00", "------", ""), EsitoConferma::scritta);
    ASSERT_EQ(sel.conferma(8, 15, "1,01", "------", ""), EsitoConferma::scritta);
    ASSERT_EQ(sel.conferma(8, 16, "3,33", "------", ""), EsitoConferma::scritta);

    std::vector<std::pair<int, int>> gruppi;
    // The callback runs once for each match taking part, with its position from 1 and the number
    // of such matches.
    const auto g = Integrali::genera(partite_in_gioco(sel.partite()),
                                     [&](int m, int n) { gruppi.emplace_back(m, n); });
    ASSERT_TRUE(g);
    ASSERT_EQ(g->scommesse(), 6u);
    ASSERT_EQ(g->partite(), 2);
    EXPECT_EQ(gruppi, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    const char* codici[] = {"0315", "0316", "0317", "0415", "0416", "0417"};
    // Bets are numbered from 1. A bet's code joins two digits per match, so bet 5 is "04" + "16".
    for (std::size_t k = 1; k <= 6; ++k) EXPECT_EQ(g->codice_scommessa(k), codici[k - 1]) << k;
    // Each odds text fills six characters and nothing separates them, which is why "100,00"
    // touches the "1,85" before it.
    EXPECT_EQ(g->quote_testo(1), " 12,50  1,01");
    EXPECT_EQ(g->quote_testo(6), "  1,85100,00");
    EXPECT_EQ(g->codici(5)[0], 4);
    EXPECT_EQ(g->codici(5)[1], 16);
    EXPECT_EQ(g->codici(5)[2], 0);
    EXPECT_EQ(g->max_eventi_partita(), 3);

    // Products: from 1, multiplied in match order in single precision.
    const float q1[] = {12.5f, 1.85f}, q2[] = {1.01f, 3.33f, 100.0f};
    // Bet k takes odds (k - 1) / 3 of the first match and (k - 1) % 3 of the second: k = 5 gives 1
    // and 1, so 1.85 x 3.33.
    for (std::size_t k = 1; k <= 6; ++k) {
        // volatile forces each step to be stored as a float, so no extra precision is carried
        // along and the exact comparison below can hold.
        volatile float p = 1.0f;
        p = p * q1[(k - 1) / 3];
        p = p * q2[(k - 1) % 3];
        EXPECT_EQ(g->quota_totale(k), p) << k;
    }
    EXPECT_EQ(g->quota_tot_minima(), 1.85f * 1.01f);
    EXPECT_EQ(g->quota_tot_massima(), 12.5f * 100.0f);

    const PartitaInGioco& p1 = g->partita_in_gioco(1);
    EXPECT_EQ(p1.nome, "Casa3-Fuori3");
    EXPECT_EQ(p1.ordine, 3);
    EXPECT_EQ(p1.codice_partita, "0003");
    EXPECT_EQ(p1.palinsesto, "1");
    // Match 8 was confirmed with "------" and an empty schedule number; both read "..." here.
    EXPECT_EQ(g->partita_in_gioco(2).codice_partita, "...");
    EXPECT_EQ(g->partita_in_gioco(2).palinsesto, "...");

    // The probability table's row order puts match 8 first.
    const std::vector<int> ordine{8, 1, 2, 3};
    // Matches 1 and 2 are in the order list but have no picks, so they add nothing. Match 3 is now
    // last and changes fastest.
    const auto h = Integrali::genera(partite_in_gioco(sel.partite(), ordine));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->codice_scommessa(1), "1503");
    EXPECT_EQ(h->codice_scommessa(2), "1504");
}

TEST(Integrali, PartiteSenzaEventiNonContano) {
    SistemaProva s;
    s.scegli(1, {3, 4});
    s.scegli(4, {10});
    s.scegli(6, {20, 21, 22});
    auto sel = s.selezioni();
    const auto g = Integrali::genera(partite_in_gioco(sel.partite()));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->scommesse(), 6u);
    // Position 2 is match 4, the second one with picks; its single event is part of every bet.
    for (std::size_t k = 1; k <= 6; ++k) EXPECT_EQ(g->codice(k, 2), 10);
    EXPECT_EQ(g->codice_scommessa(6), "041022");
}

TEST(Integrali, LimiteDiVentimila) {
    SistemaProva s;
    // 10 x 10 x 10 x 10 x 2 = 20000 bets, exactly the limit and still accepted.
    for (int m = 1; m <= 4; ++m) s.scegli(m, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    s.scegli(5, {3, 4});
    auto sel = s.selezioni();
    auto partite = partite_in_gioco(sel.partite());
    const auto g = Integrali::genera(partite);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->scommesse(), 20000u);
    EXPECT_EQ(g->codice_scommessa(20000), "1212121204");
    // A third event makes 30000 bets and generation gives no result. Events, odds and odds texts
    // are parallel lists, so all three must grow together.
    partite.back().eventi.push_back(5);
    partite.back().quote.push_back(2.0f);
    partite.back().testi_quote.push_back("  2,00");
    EXPECT_FALSE(Integrali::genera(partite));
    // No pick: no bets, no products.
    const auto vuoto = Integrali::genera({});
    // An empty selection is a valid result with zero bets, unlike one over the limit.
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->scommesse(), 0u);
    EXPECT_EQ(vuoto->quota_tot_massima(), 0.0f);
}

TEST(Integrali, RigheDellEditoreAndLink) {
    SistemaProva s;
    s.scegli(2, {3, 5});
    s.scegli(9, {15});
    auto sel = s.selezioni();
    const auto g = Integrali::genera(partite_in_gioco(sel.partite()));
    ASSERT_TRUE(g);
    const auto righe = righe_editore(*g);
    EXPECT_TRUE(righe[0].attiva);
    EXPECT_EQ(righe[0].casa, "Roma");
    EXPECT_EQ(righe[0].fuori, "Lazio");
    // Two events plus the dashed entry that comes first.
    ASSERT_EQ(righe[0].voci.size(), 3);
    EXPECT_EQ(righe[0].voci[0], " - - - - - - - - - - ");
    EXPECT_EQ(righe[0].voci[1], " " + evento_tipologia(3).leftJustified(9) + " - " + evento_valore(3));
    EXPECT_EQ(righe[1].casa, "Casa9");
    EXPECT_EQ(righe[1].voci.size(), 2);
    // Rows past the last match still exist, inactive and filled with dots.
    for (int r = 2; r < 13; ++r) {
        EXPECT_FALSE(righe[std::size_t(r)].attiva);
        EXPECT_EQ(righe[std::size_t(r)].casa, ". . . . . .");
        EXPECT_EQ(righe[std::size_t(r)].fuori, ". . . . . .");
    }
}

// Six characters is a minimum width: 1,85 is padded on the left, while 1.000,00 takes eight.
TEST(Integrali, TestoDellaQuota) {
    EXPECT_EQ(testo_quota_scommessa(1.85f), "  1,85");
    EXPECT_EQ(testo_quota_scommessa(12.5f), " 12,50");
    EXPECT_EQ(testo_quota_scommessa(100.0f), "100,00");
    EXPECT_EQ(testo_quota_scommessa(1000.0f), "1.000,00");
}
