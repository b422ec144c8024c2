// The development viewer's engine: the list paged by group size with its running number, and
// the card of the bet shown.
#include "core/development/vista.h"
#include "core/development/vantaggio.h"

#include <gtest/gtest.h>

using namespace vm::sviluppo;

namespace {

// Develops only the sizes listed, over n matches of equal odds. These tests depend on counts and
// numbering, not on which match has which odds.
Sviluppo sviluppo_di(int n, std::initializer_list<int> gruppi, Denaro denaro = {}) {
    Sviluppo s(std::vector<Partita>(std::size_t(n), Partita{1.5f, false}), denaro);
    for (int k : gruppi) s.elabora(k);
    return s;
}

// Bit k stands for group size k, so the sizes are set without an offset.
Gruppi gruppi_di(std::initializer_list<int> k) {
    Gruppi g;
    for (int x : k) g.set(std::size_t(x));
    return g;
}

} // namespace

TEST(ListaScommesse, IntegralRunningNumberCountsTheTickedSmallerGroups) {
    const Sviluppo s = sviluppo_di(10, {2, 3, 4});
    const ListaScommesse tutti(s, TipoInsieme::integrale, gruppi_di({2, 3, 4}));
    // Ten matches give 45 pairs, 120 triples and 210 quadruples. The count before a size sums the
    // ticked smaller ones: 0, then 45, then 45 + 120 = 165.
    EXPECT_EQ(tutti.conta_scommesse(2), 0u);
    EXPECT_EQ(tutti.conta_scommesse(3), 45u);
    EXPECT_EQ(tutti.conta_scommesse(4), 165u);
    EXPECT_EQ(tutti.progressivo(4, 1), 166u);
    EXPECT_EQ(tutti.progressivo(4, tutti.conteggio(4)), 375u);
    EXPECT_EQ(tutti.totale(), 375u);
    // The inverse of progressivo: 375 less the 165 bets before the size is position 210. A running
    // number belonging to another size, or a position outside 1..210, gives no value rather than a
    // clamped one.
    EXPECT_EQ(tutti.posizione(4, 375), 210u);
    EXPECT_EQ(tutti.posizione(4, 165), std::nullopt);  // the last of size 3
    EXPECT_EQ(tutti.numero(4, 211), std::nullopt);
    EXPECT_EQ(tutti.numero(4, 0), std::nullopt);

    const ListaScommesse senza_terni(s, TipoInsieme::integrale, gruppi_di({2, 4}));
    // Triples are developed but not ticked, so quadruples start right after the 45 pairs.
    EXPECT_EQ(senza_terni.progressivo(4, 1), 46u);
    EXPECT_EQ(senza_terni.conteggio(3), 0u);

    // Opening on the first ticked size, a smaller unticked one passed over.
    EXPECT_EQ(ListaScommesse(s, TipoInsieme::integrale, gruppi_di({3, 4})).primo_gruppo(), 3);
    EXPECT_EQ(ListaScommesse(s, TipoInsieme::integrale, Gruppi{}).primo_gruppo(), 0);

    const Sviluppo sei = sviluppo_di(6, {2, 3, 4});
    // 15 pairs and 20 triples come before, so the third quadruple is number 38.
    EXPECT_EQ(ListaScommesse(sei, TipoInsieme::integrale, gruppi_di({2, 3, 4})).progressivo(4, 3), 38u);
}

TEST(ListaScommesse, FilteredAndReducedListsMapPositionsToTheirBets) {
    const Sviluppo s = sviluppo_di(6, {2, 3, 4});
    Filtrate f;
    for (std::uint32_t j = 1; j <= 12; ++j) f.numeri[2].push_back(j);
    f.numeri[3] = {4, 9, 17};
    const ListaScommesse filtrate(s, TipoInsieme::filtrato, gruppi_di({2, 3}), &f);
    // Twelve filtered pairs come first, so the first filtered triple is number 13. The filter's
    // own counts are used, not the 15 pairs developed.
    EXPECT_EQ(filtrate.progressivo(3, 1), 13u);
    // A position in the page is not a bet number: the second filtered triple is bet 9 of its
    // group.
    EXPECT_EQ(filtrate.numero(3, 2), 9u);
    EXPECT_EQ(filtrate.conteggio(4), 0u);
    EXPECT_EQ(filtrate.totale(), 15u);

    // A ticked size left without filtered bets is not where the view opens.
    Filtrate solo_terni;
    solo_terni.numeri[3] = {2};
    EXPECT_EQ(ListaScommesse(s, TipoInsieme::filtrato, gruppi_di({2, 3}), &solo_terni).primo_gruppo(), 3);
    // The filtered type with no filter given yields an empty list and does not fall back to the
    // integral bets.
    EXPECT_EQ(ListaScommesse(s, TipoInsieme::filtrato, gruppi_di({2, 3})).totale(), 0u);  // no filter

    // Reduced: one size, ticked or not; the running number is the position.
    const Ridotte r{4, {3, 7, 9}};
    const ListaScommesse ridotte(s, TipoInsieme::ridotto, gruppi_di({2, 3}), nullptr, &r);
    EXPECT_EQ(ridotte.primo_gruppo(), 4);
    EXPECT_EQ(ridotte.conteggio(2), 0u);
    EXPECT_EQ(ridotte.numero(4, 3), 9u);
    EXPECT_EQ(ridotte.progressivo(4, 3), 3u);
    // Nothing is counted before a reduced bet, even for the ticked sizes 2 and 3, which keeps the
    // running number equal to the position.
    for (int k = 2; k <= 13; ++k) EXPECT_EQ(ridotte.conta_scommesse(k), 0u) << k;
}

TEST(ListaScommesse, PositionsAndRunningNumbersGoPast32767) {
    Sviluppo s(std::vector<Partita>(20, Partita{1.1f, false}));
    for (int k = 2; k <= 10; ++k) s.elabora(k);
    const ListaScommesse l(s, TipoInsieme::integrale, gruppi_di({2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::uint32_t attesi = 0;
    // Comes to 616645 over sizes 2 to 10, so a 16-bit number anywhere in the chain would wrap.
    for (int k = 2; k <= 10; ++k) attesi += s.conteggio(k);
    EXPECT_EQ(l.conteggio(10), 184756u);
    EXPECT_EQ(l.progressivo(10, 184756), attesi);
    EXPECT_EQ(l.posizione(10, attesi), 184756u);
    // In an integral list the position is the bet number itself, here with a value beyond signed
    // 16 bits.
    EXPECT_EQ(l.numero(10, 40000), 40000u);
}

namespace {

// Three matches: codes "120", none and "45"; their odds 1,5, 2 and 3 (each pair a product of
// 3, 4,5 or 6).
struct Tre {
    Sviluppo s;
    PartiteSviluppo p;
    // The third match is the one that did not come true, so of the bets developed below only the
    // pair of matches 1 and 2 wins.
    explicit Tre(Denaro d = {}, std::vector<QString> codici = {"120", "", "45"})
        : s({{1.5f, true}, {2.0f, true}, {3.0f, false}}, d) {
        const std::vector<RigaPartita> righe = {{"11", codici[0], "Alfa-Beta", "Esito", "1", "Serie A", "1,50"},
                                                {"12", codici[1], "Gamma-Delta", "Doppia", "X2", "Serie B", "2,00"},
                                                {"13", codici[2], "Eta-Teta", "Gol", "GG", "Serie C", "3,00"}};
        p.ridimensiona_quote(3);
        p.carica_strPartite(righe, false);
        s.elabora(2);
        s.elabora(3);
    }
};

} // namespace

TEST(SchedaScommessa, RowsByAscendingCodeEachWithItsOwnDataAndEveryCellWritten) {
    const Tre t;
    // The 7 is the running number handed in by the caller. The card shows it as given and does not
    // derive it from the bet.
    const SchedaScommessa c = scheda_scommessa(t.s, t.p, 3, 1, 7);
    // Codes are ordered as numbers, with a missing one first: none, 45, 120. As text, "120" would
    // come before "45". Each row must carry its whole data along when it moves.
    const RigaScheda attese[] = {{"12", niente, "Gamma-Delta", "Doppia", "X2", "2,00"},
                                 {"13", "45", "Eta-Teta", "Gol", "GG", "3,00"},
                                 {"11", "120", "Alfa-Beta", "Esito", "1", "1,50"}};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const RigaScheda& r = c.righe[std::size_t(j)];
        EXPECT_EQ(r.palinsesto, attese[j].palinsesto);
        EXPECT_EQ(r.codice, attese[j].codice);
        EXPECT_EQ(r.partita, attese[j].partita);
        EXPECT_EQ(r.tipologia, attese[j].tipologia);
        EXPECT_EQ(r.evento, attese[j].evento);
        EXPECT_EQ(r.quota, attese[j].quota);
    }
    // The rows beyond the bet's three matches must be filled in every cell, so that a longer bet
    // shown earlier leaves no text behind.
    for (std::size_t j = 3; j < c.righe.size(); ++j)
        for (const QString& cella : {c.righe[j].palinsesto, c.righe[j].codice, c.righe[j].partita, c.righe[j].tipologia,
                                     c.righe[j].evento, c.righe[j].quota})
            EXPECT_EQ(cella, riga_vuota) << j;
    EXPECT_EQ(c.numero, "7");
    EXPECT_FALSE(c.vincente);
    EXPECT_FALSE(c.con_bookmaker);

    // Codes past 16 bits keep their order.
    const Tre grandi(Denaro{}, {"40000", "7", "32767"});
    const SchedaScommessa g = scheda_scommessa(grandi.s, grandi.p, 3, 1, 1);
    EXPECT_EQ(g.righe[0].codice, "7");
    EXPECT_EQ(g.righe[1].codice, "32767");
    EXPECT_EQ(g.righe[2].codice, "40000");
    // The pair of the two come-true matches wins.
    EXPECT_TRUE(scheda_scommessa(grandi.s, grandi.p, 2, 1, 1).vincente);
}

TEST(SchedaScommessa, OneWinPerBetTheTaxNeverEarns) {
    struct Caso {
        Denaro denaro;
        const char *importo, *vincita;
    };
    // 2 x 3,00 is 6,00, and the 10 % bonus makes it 6,60. The 5 % tax changes only the amount,
    // from 2,00 to 2,10.
    const Caso casi[] = {{{2.0, 0.0, 10.0}, "2,00 €", "6,60 €"},
                         {{2.0, 5.0, 10.0}, "2,10 €", "6,60 €"},
                         {{2.0, 0.0, 0.0}, "2,00 €", "6,00 €"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.vincita);
        const Tre t(k.denaro);
        const SchedaScommessa c = scheda_scommessa(t.s, t.p, 2, 1, 1);  // matches 1 and 2: 1,5 x 2
        EXPECT_EQ(c.quota_totale, "3,00");
        EXPECT_EQ(c.importo, k.importo);
        EXPECT_EQ(c.vincita, k.vincita);
    }
    // A stabilised stake is the bet's own net stake.
    Tre t(Denaro{2.0, 5.0, 10.0});
    // The card then shows 4,00 without the 5 % tax, while the bonus still applies to the win: 4 x
    // 3 x 1,1 = 13,20.
    t.s.imposta_importo(2, 1, 4.0f);
    const SchedaScommessa c = scheda_scommessa(t.s, t.p, 2, 1, 1);
    EXPECT_EQ(c.importo, "4,00 €");
    EXPECT_EQ(c.vincita, "13,20 €");
}

TEST(SchedaScommessa, EconomicAdvantageShowsTheBookmakerItsOwnBonusOnceAndTheMatchesOwnSchedule) {
    Sviluppo s(std::vector<Partita>(8, Partita{1.5f, false}), Denaro{1.0, 5.0, 10.0});
    s.elabora(8);
    s.elabora(3);
    PartiteSviluppo p;
    std::vector<RigaPartita> righe;
    for (int i = 1; i <= 8; ++i)
        righe.push_back({QString::number(500 + i), QString::number(i), QString("Casa%1-Fuori%1").arg(i), "Esito", "1", "Serie A", "1,50"});
    p.ridimensiona_quote(8);
    p.carica_strPartite(righe, false);
    for (int m = 1; m <= 8; ++m) {
        // Match m gets odds 1 + m/10 and code 900 - m, so the codes fall as the odds rise and a
        // mismatched pair shows up at once.
        p.quote_bookmaker[std::size_t(m)][1] = 1.0f + 0.1f * float(m);
        p.codici_bookmaker[std::size_t(m)][1] = float(900 - m);
    }
    // The rows were reordered: the match set up first now stands in row 8, and so on.
    for (int m = 1; m <= 8; ++m) p.ordine_partite[std::size_t(m)] = 9 - m;

    const VantaggioScheda snai = vantaggio_scheda(p, 8, 1, "sNaI", 12.5);
    // vantaggio_scheda arranges the odds and codes by row. Row 8 now holds match 1, with odds 1,1
    // and code 899.
    EXPECT_FLOAT_EQ(snai.quote[8], 1.1f);
    EXPECT_FLOAT_EQ(snai.codici[8], 899.0f);
    const SchedaScommessa c = scheda_scommessa(s, p, 8, 1, 1, &snai);
    EXPECT_TRUE(c.con_bookmaker);
    EXPECT_EQ(c.bookmaker, "sNaI");
    EXPECT_EQ(c.bonus, "21%");
    EXPECT_EQ(c.quota_totale, "12,50");
    // Stake 1 times the 12,50 handed in. The 21 % shown is not applied again to the product.
    EXPECT_EQ(c.vincita, "12,50 €");  // the stake's tax and the window's bonus add nothing
    // Ascending bookmaker codes: row 1 holds the match set up eighth (code 892).
    EXPECT_EQ(c.righe[0].codice, "892");
    EXPECT_EQ(c.righe[0].palinsesto, "501");
    EXPECT_EQ(c.righe[0].quota, "1,80");

    // The same bookmaker has no bonus on three matches, so the text depends on the bet's size as
    // well as on the name.
    EXPECT_EQ(scheda_scommessa(s, p, 3, 1, 1, &snai).bonus, "");
    const VantaggioScheda altro = vantaggio_scheda(p, 8, 1, "Globet", 12.5);
    EXPECT_EQ(scheda_scommessa(s, p, 8, 1, 1, &altro).bonus, "");

    // No bookmaker covers the bet: nothing of a previous card is left to read.
    const VantaggioScheda nessuno = vantaggio_scheda(p, 8, 0, "", 0);
    const SchedaScommessa n = scheda_scommessa(s, p, 8, 1, 1, &nessuno);
    EXPECT_EQ(n.bookmaker, niente);
    EXPECT_EQ(n.bonus, "");
    EXPECT_EQ(n.vincita, niente);
    EXPECT_EQ(n.quota_totale, niente);
    EXPECT_EQ(n.righe[0].codice, niente);
    EXPECT_EQ(n.righe[0].quota, niente);
    // The schedule cell does not come from a bookmaker, so it stays filled when nobody covers the
    // bet.
    EXPECT_FALSE(n.righe[0].palinsesto.isEmpty());
}

TEST(SchedaScommessa, BookmakerBonusByNameAndMatches) {
    struct Caso {
        const char* nome;
        int k, bonus;
    };
    // Four and five matches share 5 %, and the rate then rises at each size up to 55 % on
    // thirteen. Ignoring case must also cover the accented capital in TOTOSÌ, while a trailing
    // space still breaks the match.
    const Caso casi[] = {{"SNAI", 3, 0},        {"Snai", 4, 5},      {"match point", 5, 5}, {"Strike", 6, 10},
                         {"TOTOSÌ", 7, 15},     {"totosì", 9, 27},   {"Totosi", 10, 34},    {"SNAI", 11, 40},
                         {"SNAI", 12, 47},      {"SNAI", 13, 55},    {"Eurobet", 13, 0},    {"Snai ", 8, 0}};
    for (const Caso& c : casi) EXPECT_EQ(bonus_bookmaker(QString::fromUtf8(c.nome), c.k), c.bonus) << c.nome << " " << c.k;
}

TEST(ListaScommesse, AListMadeWithoutADevelopmentIsEmpty) {
    // The default constructor receives no development, so each query must answer without reading
    // one: 0 for the counts and no value for a bet number.
    const ListaScommesse vuota;
    EXPECT_EQ(vuota.totale(), 0u);
    EXPECT_EQ(vuota.primo_gruppo(), 0);
    EXPECT_FALSE(vuota.numero(2, 1));
}
