// The advantage table: best odds among the visible bookmakers, shares and advantage, stakes of a
// total, orders, and the variant on the two most likely signs.
#include "core/companion/vantaggio.h"

#include "core/text/formats.h"

#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {

// Names the bookmakers B1, B2 and so on from the left, so that a name in a result cell tells which
// group of columns it came from.
std::array<QString, numero_bookmaker> nomi() {
    std::array<QString, numero_bookmaker> n;
    for (int b = 0; b < numero_bookmaker; ++b) n[b] = QStringLiteral("B%1").arg(b + 1);
    return n;
}

ColonneVisibili tutte_visibili() {
    ColonneVisibili v;
    v.fill(true);
    return v;
}

// A match with bookmaker b's code and odds 1, X, 2 as typed (empty for none).
RigaQuote partita(const QString& casa, const QList<std::array<QString, 4>>& bookmaker) {
    // Each bookmaker takes four cells in a row: for b = 2, cells 8 to 11 hold the code and the
    // odds of 1, X and 2. Visibility is indexed in the same way.
    RigaQuote r;
    r.testi[0] = QStringLiteral("A");
    r.testi[1] = casa;
    r.testi[2] = casa + QStringLiteral(" ospite");
    for (int b = 0; b < bookmaker.size(); ++b)
        for (int k = 0; k < 4; ++k) r.quota(4 * b + k) = bookmaker[b][k];
    return r;
}

// Runs a table of one match and one bookmaker and returns its row. The size check is an EXPECT
// because an ASSERT cannot stand in a function that returns a value; if the match is left out,
// value(0) gives a default row instead of reading past the end.
RigaVantaggio riga_da_quote(const QString& q1, const QString& qx, const QString& q2, bool escludi_x = false) {
    const auto t = tabella_vantaggio({partita("Casa", {{"1", q1, qx, q2}})}, nomi(), tutte_visibili(), escludi_x);
    EXPECT_EQ(t.size(), 1);
    return t.value(0);
}

} // namespace

// A share is the inverse of the sign's odds over the sum of the inverses, and the advantage is the
// inverse of that sum less one. For 2,20 3,60 3,90 the sum is 0,4545 + 0,2778 + 0,2564 = 0,9887:
// sign 1 gets 0,4545 / 0,9887 = 45,97 %, and 1 / 0,9887 - 1 gives 1,14 %.
TEST(Vantaggio, SharesCellsAndAdvantageOfTheWorkedCases) {
    struct Caso {
        const char *q1, *qx, *q2;
        bool escludi_x;
        double p1, px, p2;           // shares, 0.01
        const char *c1, *cx, *c2;    // cells
        const char* vantaggio;
    };
    const Caso casi[] = {
        {"2,20", "3,60", "3,90", false, 45.97, 28.09, 25.93, "46,0", "28,1", "25,9", "1,14"},
        {"2,10", "3,40", "3,60", false, 45.43, 28.06, 26.50, "45,4", "28,1", "26,5", "-4,59"},
        {"2,40", "4,00", "6,00", false, 50, 30, 20, "50,0", "30,0", "20,0", "20,00"},
        {"2,10", "3,80", "3,85", false, 47.66, 26.34, 26.00, "47,7", "26,3", "26,0", "0,09"},
        {"2,10", "", "2,05", true, 49.40, 0, 50.60, "49,4", "", "50,6", "3,73"},
        {"1,90", "", "1,90", true, 50, 0, 50, "50,0", "", "50,0", "-5,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.q1);
        const RigaVantaggio r = riga_da_quote(c.q1, c.qx, c.q2, c.escludi_x);
        EXPECT_NEAR(r.percentuali[0], c.p1, 0.01);
        EXPECT_NEAR(r.percentuali[1], c.px, 0.01);
        EXPECT_NEAR(r.percentuali[2], c.p2, 0.01);
        EXPECT_EQ(r.campi[6], c.c1);
        // With the draw excluded the X share is 0 but its cell is empty, not 0,0.
        EXPECT_EQ(r.campi[10], c.cx);
        EXPECT_EQ(r.campi[14], c.c2);
        EXPECT_EQ(r.campi[15], c.vantaggio);
    }
    // The odds cell drops the trailing zero of the typed 2,20.
    EXPECT_EQ(riga_da_quote("2,20", "3,60", "3,90").campi[5], "2,2");
}

TEST(Vantaggio, BestOddsAmongVisibleBookmakersLeftmostOnEquality) {
    ColonneVisibili v = tutte_visibili();
    // B3 has the highest odds on all three signs, so a hidden column that still counted would
    // change every cell checked below.
    for (int k = 0; k < 4; ++k) v[4 * 2 + k] = false;   // B3 hidden
    const auto t = tabella_vantaggio({partita("Casa", {{"11", "2,10", "3,40", "3,60"},
                                                       {"22", "2,20", "3,30", "3,90"},
                                                       {"33", "2,50", "4,00", "4,50"},
                                                       {"44", "2,20", "3,60", "3,50"}})},
                                     nomi(), v, false);
    ASSERT_EQ(t.size(), 1);
    // B2 and B4 both offer 2,20 on sign 1; the later one does not replace an equal.
    EXPECT_EQ(t[0].campi[3], "B2");
    EXPECT_EQ(t[0].campi[4], "22");
    EXPECT_EQ(t[0].campi[7], "B4");
    EXPECT_EQ(t[0].campi[8], "44");
    EXPECT_EQ(t[0].campi[11], "B2");
    EXPECT_EQ(t[0].campi[13], "3,9");
    // The best odds are 2,20, 3,60 and 3,90, as in the first worked case. No visible bookmaker
    // reaches an advantage above zero alone.
    EXPECT_EQ(t[0].campi[15], "1,14");
}

TEST(Vantaggio, MatchLackingASignInPlayIsLeftOutAndCodesKeepTheirText) {
    const auto con_x = tabella_vantaggio({partita("Senza1", {{"1", "", "3,40", "3,60"}}),
                                          partita("SenzaX", {{"2", "2,10", "", "3,60"}}),
                                          partita("Intera", {{"0123", "2,10", "3,40", "3,60"}})},
                                         nomi(), tutte_visibili(), false);
    ASSERT_EQ(con_x.size(), 1);
    EXPECT_EQ(con_x[0].campi[1], "Intera");
    // A code read as a number would come back as 123.
    EXPECT_EQ(con_x[0].campi[4], "0123");
    const auto senza_x = tabella_vantaggio({partita("Senza2", {{"1", "2,10", "3,40", ""}}),
                                            partita("SoloX", {{"2", "2,10", "3,40", "0"}}),
                                            partita("Buona", {{"3", "2,10", "", "2,05"}})},
                                           nomi(), tutte_visibili(), true);
    // Odds of 0 count as missing, just like a blank, so SoloX falls out for its sign 2. Buona
    // stays although its X is blank, because X is not in play.
    ASSERT_EQ(senza_x.size(), 1);
    EXPECT_EQ(senza_x[0].campi[1], "Buona");
    EXPECT_TRUE(senza_x[0].campi[7].isEmpty());
    EXPECT_TRUE(senza_x[0].campi[9].isEmpty());
}

// Stakes come from the unrounded shares: each sign returns the same amount.
TEST(Vantaggio, StakesOfATotalReturnTheSameOnEverySign) {
    const RigaVantaggio r = riga_da_quote("2,10", "3,80", "3,85");
    // Stakes taken from the shown shares, 47,7 and 26,3, would return 477 x 2,10 = 1001,70 and 263
    // x 3,80 = 999,40, which the 0,01 tolerance below rejects.
    const auto s = puntate(r, 1000);
    EXPECT_EQ(vm::fmt::money(s[0]), "476,62");
    EXPECT_EQ(vm::fmt::money(s[1]), "263,40");
    EXPECT_EQ(vm::fmt::money(s[2]), "259,98");
    EXPECT_NEAR(s[0] * 2.10, s[1] * 3.80, 0.01);
    EXPECT_NEAR(s[1] * 3.80, s[2] * 3.85, 0.01);
    const auto grandi = puntate(riga_da_quote("2,40", "4,00", "6,00"), 10000);
    EXPECT_EQ(vm::fmt::money(grandi[0]), "5.000,00");
    EXPECT_EQ(vm::fmt::money(grandi[2]), "2.000,00");
}

TEST(Vantaggio, OrdersMoveWholeRowsTextsWithoutCaseNumbersByValueEmptyFirst) {
    QList<RigaVantaggio> righe;
    const char* nomi_casa[] = {"beta", "Alfa", "", "gamma"};
    const char* codici[] = {"10", "9", "", "0123"};
    const float vantaggi[] = {2.5f, -10.0f, 1.0f, 20.0f};
    for (int i = 0; i < 4; ++i) {
        RigaVantaggio r;
        r.campi[1] = QString::fromLatin1(nomi_casa[i]);
        r.campi[4] = QString::fromLatin1(codici[i]);
        r.campi[15] = vm::fmt::singleText(vantaggi[i]);
        r.valori[15] = vantaggi[i];
        // Holds the row's first position, which ordine prints after the name: a sort that moved
        // the cells but not the numbers would show up here.
        r.percentuali[0] = float(i);
        righe << r;
    }
    auto ordine = [&](int campo, bool asc) {
        // Sorts a copy, so each check starts from the same order.
        QList<RigaVantaggio> c = righe;
        ordina_vantaggio(c, campo, asc);
        QStringList n;
        for (const auto& r : c) n << r.campi[1] + "/" + QString::number(r.percentuali[0]);
        return n.join(' ');
    };
    EXPECT_EQ(ordine(1, true), "/2 Alfa/1 beta/0 gamma/3");
    EXPECT_EQ(ordine(1, false), "gamma/3 beta/0 Alfa/1 /2");
    // As texts the order would be 0123, 10, 9.
    EXPECT_EQ(ordine(4, true), "/2 Alfa/1 beta/0 gamma/3");   // 9, 10, 123
    EXPECT_EQ(ordine(15, false), "gamma/3 beta/0 /2 Alfa/1");
    // equal keys keep their order
    QList<RigaVantaggio> uguali = righe;
    // Equal keys sorted descending: turning an ascending result round would put gamma first.
    for (auto& r : uguali) r.campi[0] = "A";
    ordina_vantaggio(uguali, 0, false);
    EXPECT_EQ(uguali[0].campi[1], "beta");
    EXPECT_EQ(uguali[3].campi[1], "gamma");
}

// The direction is remembered per column: the click on 3 in between does not disturb the turn of
// 5, and a column's first click gives true.
TEST(Vantaggio, EachColumnAlternatesOnItsOwn) {
    DirezioniOrdine d;
    EXPECT_TRUE(d.clic(5));
    EXPECT_TRUE(d.clic(3));
    EXPECT_FALSE(d.clic(5));
    EXPECT_FALSE(d.clic(3));
    EXPECT_TRUE(d.clic(5));
}

// The two signs with the lowest odds get total x (1 + utile / 100) / odds, and the third gets the
// rest. For 1,80 3,50 4,20 at 5 %: 105 / 1,80 = 58,33, 105 / 3,50 = 30,00, rest 11,67. If the
// third sign comes up it returns 11,67 x 4,20 = 49,00, a result of -51,00 on the 100 staked.
TEST(Vantaggio, VariantStakesLossAndThirdSign) {
    struct Caso {
        const char *q1, *qx, *q2;
        double utile;
        int terzo;
        const char *s1, *sx, *s2, *perdita;
    };
    // On equal odds the sign further left counts as the more likely: 3,00 2,50 3,00 leaves sign 2
    // as the third, and 3,40 3,40 2,00 leaves X. In the fourth case the third sign's odds are high
    // enough to end in a gain of 80,00.
    const Caso casi[] = {
        {"1,80", "3,50", "4,20", 5, 2, "58,33", "30,00", "11,67", "-51,00"},
        {"1,50", "4,00", "6,00", 5, 2, "70,00", "26,25", "3,75", "-77,50"},
        {"3,00", "2,50", "3,00", 5, 2, "35,00", "42,00", "23,00", "-31,00"},
        {"2,40", "4,00", "6,00", 5, 2, "43,75", "26,25", "30,00", "80,00"},
        {"4,00", "3,40", "1,80", 5, 0, "10,78", "30,88", "58,33", nullptr},
        {"3,40", "3,40", "2,00", 5, 1, "30,88", "16,62", "52,50", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.q1);
        const auto v = variante({riga_da_quote(c.q1, c.qx, c.q2)}, 100, c.utile);
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].terzo_segno, c.terzo);
        EXPECT_EQ(v[0].campi[6], c.s1);
        EXPECT_EQ(v[0].campi[10], c.sx);
        EXPECT_EQ(v[0].campi[14], c.s2);
        if (c.perdita) {
            EXPECT_EQ(v[0].campi[15], c.perdita);
        }
    }
    // 110 * (1/1,5 + 1/4) >= 100: nothing left for the third sign
    EXPECT_TRUE(variante({riga_da_quote("1,50", "4,00", "6,00")}, 100, 10).isEmpty());
    // without the draw no match has three odds
    EXPECT_TRUE(variante({riga_da_quote("2,10", "", "2,05", true)}, 100, 5).isEmpty());
}

// Only the ratio of each sign is single precision: the stake of a large total keeps its cent.
TEST(Vantaggio, VariantStakesCarryTheTotalWhole) {
    // 10.000 at 5 %, sign 1 at 1,67: 10000 x 62,874252... / 100 = 6.287,4252...
    const auto grande = variante({riga_da_quote("1,67", "3,80", "5,50")}, 10000, 5);
    ASSERT_EQ(grande.size(), 1);
    // The value lies less than 0,0002 above the half cent, so a small loss of precision in the
    // total could turn it into 6287,42.
    EXPECT_EQ(grande[0].campi[6], "6287,43");
    // 15 at 30 %, sign 1 at 2,4: the stake is the half 8,125, shown away from zero.
    const auto piccolo = variante({riga_da_quote("2,40", "3,40", "3,00")}, 15, 30);
    ASSERT_EQ(piccolo.size(), 1);
    // Rounding halves to the even digit would show 8,12.
    EXPECT_EQ(piccolo[0].campi[6], "8,13");
}

TEST(Vantaggio, VariantIsAlwaysFromTheTableAscendingByLoss) {
    const QList<RigaVantaggio> tabella{riga_da_quote("3,00", "2,50", "3,00"), riga_da_quote("1,80", "3,50", "4,20"),
                                       riga_da_quote("2,40", "4,00", "6,00")};
    const auto cinque = variante(tabella, 100, 5);
    ASSERT_EQ(cinque.size(), 3);
    // The smallest loss comes first and a gain counts as smaller still, so the shown figures fall
    // from 80,00 to -51,00 although the table has this match last.
    EXPECT_EQ(cinque[0].campi[15], "80,00");
    EXPECT_EQ(cinque[1].campi[15], "-31,00");
    EXPECT_EQ(cinque[2].campi[15], "-51,00");
    const auto dieci = variante(tabella, 100, 10);
    EXPECT_NE(dieci[0].campi[6], cinque[0].campi[6]);
    // The run at 10 % must leave no trace: asking for 5 % again gives the same cells.
    const auto di_nuovo = variante(tabella, 100, 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(di_nuovo[i].campi, cinque[i].campi);
}
