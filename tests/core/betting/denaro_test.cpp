#include "core/betting/centesimi.h"
#include "core/betting/denaro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

TEST(Denaro, TenBetsWithTaxAndBonus) {
    vm::scommessa::ContoScommesse conto(5, 10);
    for (int i = 0; i < 10; ++i) conto.aggiungi(2.00, 3.00);
    EXPECT_EQ(vm::scommessa::testo_importo(vm::scommessa::vincita_scommessa(2.00, 3.00, 10)), "6,60");
    EXPECT_EQ(vm::scommessa::testo_importo(conto.vincita_massima()), "6,60");
    EXPECT_EQ(vm::scommessa::testo_importo(conto.vincita_minima()), "6,60");
    EXPECT_EQ(vm::scommessa::testo_importo(conto.da_pagare()), "21,00");
    EXPECT_EQ(vm::scommessa::testo_importo(conto.puntate_nette()), "20,00");
    EXPECT_EQ(vm::scommessa::testo_importo(conto.vincita_possibile()), "66,00");
    EXPECT_EQ(vm::scommessa::testo_resa(conto.resa_possibile()), "214,29%");
    EXPECT_EQ(vm::scommessa::testo_numero(vm::scommessa::puntata_record(2.00, 5)), "2,1");
}

TEST(Denaro, AWinIsTheSameWhetherTheBetIsFilteredOrNot) {
    vm::scommessa::ContoScommesse tutte(5, 20), filtrata(5, 20);
    tutte.aggiungi(1, 4);
    tutte.aggiungi(1, 3);
    filtrata.aggiungi(1, 3);
    EXPECT_EQ(vm::scommessa::testo_importo(tutte.vincita_massima()), "4,80");
    EXPECT_EQ(vm::scommessa::testo_importo(tutte.vincita_minima()), "3,60");
    EXPECT_EQ(vm::scommessa::testo_importo(filtrata.vincita_massima()), "3,60");
    EXPECT_EQ(vm::scommessa::testo_importo(tutte.vincita_possibile()), "8,40");
    EXPECT_EQ(vm::scommessa::testo_importo(tutte.da_pagare()), "2,10");
    EXPECT_EQ(vm::scommessa::testo_importo(filtrata.da_pagare()), "1,05");
}

TEST(Denaro, TotalsAndYieldsWithoutBets) {
    vm::scommessa::ContoScommesse conto(10, 0);
    EXPECT_EQ(conto.vincita_massima(), 0);
    EXPECT_FALSE(conto.resa_massima());
    EXPECT_FALSE(conto.resa_possibile());
    EXPECT_EQ(vm::scommessa::testo_resa(conto.resa_minima()), "");
    EXPECT_FALSE(vm::scommessa::resa_percento(5, 0));

    for (int i = 0; i < 15; ++i) conto.aggiungi(2, 1.5);
    EXPECT_EQ(vm::scommessa::testo_importo(conto.puntate_nette()), "30,00");
    EXPECT_EQ(vm::scommessa::testo_importo(conto.da_pagare()), "33,00");
    EXPECT_EQ(vm::scommessa::testo_resa(conto.resa_massima()), "-90,91%");
}

TEST(Denaro, RecordNumbersAndRoundedOdds) {
    EXPECT_EQ(vm::scommessa::testo_numero(4.0f * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4), "6,710886E+07");
    EXPECT_EQ(vm::scommessa::testo_numero(vm::scommessa::puntata_record(1, 5)), "1,05");
    EXPECT_EQ(vm::scommessa::testo_numero(vm::scommessa::puntata_record(2, 0)), "2");
    EXPECT_EQ(vm::scommessa::quota_sviluppo(1.5f * 2.0f), 3.0);
    EXPECT_EQ(vm::scommessa::quota_sviluppo(2.125f), 2.12);  // an exact half goes to the even neighbour
    EXPECT_EQ(vm::scommessa::quota_sviluppo(2.375f), 2.38);
    EXPECT_EQ(vm::scommessa::quota_sviluppo(1.1f * 1.3f * 3.2f), 4.58);
    EXPECT_EQ(vm::scommessa::testo_importo(24000), "24.000,00");
}

TEST(Denaro, MoneyLists) {
    // The lists' texts: hundredths with two digits, no thousands separator.
    EXPECT_EQ(vm::scommessa::testo_centesimi(0), "0,00");
    EXPECT_EQ(vm::scommessa::testo_centesimi(7), "0,07");
    EXPECT_EQ(vm::scommessa::testo_centesimi(1995), "19,95");
    EXPECT_EQ(vm::scommessa::testo_centesimi(123456), "1234,56");

    const QStringList sviluppo = vm::scommessa::lista_puntate_sviluppo();
    ASSERT_EQ(sviluppo.size(), 11518);
    EXPECT_EQ(sviluppo.front(), "0,10");
    EXPECT_EQ(sviluppo[1], "0,15");
    EXPECT_EQ(sviluppo[vm::scommessa::puntata_sviluppo_iniziale], "1,00");
    const auto dopo = sviluppo.indexOf("500,95");
    ASSERT_GT(dopo, 0);
    EXPECT_EQ(sviluppo[dopo + 1], "501,00");
    EXPECT_EQ(sviluppo[dopo + 2], "502,00");
    EXPECT_EQ(sviluppo.back(), "2000,00");

    const QStringList scommessa = vm::scommessa::lista_puntate_scommessa();
    ASSERT_EQ(scommessa.size(), 2000);
    EXPECT_EQ(scommessa[vm::scommessa::puntata_scommessa_iniziale], "1,00");
    EXPECT_EQ(scommessa.back(), "2000,00");

    const QStringList bonus = vm::scommessa::lista_bonus();
    ASSERT_EQ(bonus.size(), 11901);
    EXPECT_EQ(bonus[vm::scommessa::bonus_iniziale], "0,00");
    EXPECT_EQ(bonus[1], "0,01");
    EXPECT_EQ(bonus[1234], "12,34");
    EXPECT_EQ(bonus.back(), "119,00");

    const QStringList interi = vm::scommessa::lista_bonus_interi();
    ASSERT_EQ(interi.size(), 101);
    EXPECT_EQ(interi[vm::scommessa::bonus_iniziale], "0");
    EXPECT_EQ(interi.back(), "100");

    const QStringList tasse = vm::scommessa::lista_tasse();
    ASSERT_EQ(tasse.size(), 21);
    EXPECT_EQ(tasse[vm::scommessa::tassa_iniziale], "0");
    EXPECT_EQ(tasse.back(), "20");
}

namespace {
// x rounded to cents, an exact half to the even neighbour, worked out on the exact value of
// x x 100: x is m x 2^e with a whole m below 2^53, so x x 100 is (100 m) x 2^e, with 100 m below
// 2^60. Enough for the products of odds, far below 2^53.
double centesimi_esatti(double x) {
    int e = 0;
    const double mantissa = std::frexp(std::fabs(x), &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int s = 53 - e;  // x x 100 = 100 m / 2^s
    const std::uint64_t cento_m = m * 100;
    if (s <= 0) return x;  // whole
    if (s >= 64) return 0;
    std::uint64_t intero = cento_m >> s;
    const std::uint64_t resto = cento_m - (intero << s);
    const std::uint64_t meta = std::uint64_t{1} << (s - 1);
    if (resto > meta || (resto == meta && (intero & 1) != 0)) ++intero;
    return std::copysign(static_cast<double>(intero) / 100.0, x);
}
}  // namespace

// The odds product of a grand-prix development is taken in double precision; its half is judged
// on the exact product, not on the product times 100 rounded again.
TEST(Denaro, CentsOfADoubleProductJudgedOnTheExactValue) {
    struct Caso { double prodotto; double atteso; };
    const Caso casi[] = {
        {3.25 * 2.10, 6.83},            // 6,825000000000000177...: above the half
        {3.25 * 2.10 * 51.00, 348.07},  // 348,074999999999988...: below it
        {2.50 * 1.25, 3.12},            // exact halves go to the even neighbour
        {1.25 * 1.50, 1.88},
        {-(3.25 * 2.10), -6.83},
        {2.0, 2.0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(vm::scommessa::centesimi_pari(c.prodotto), c.atteso) << c.prodotto;
        EXPECT_EQ(centesimi_esatti(c.prodotto), c.atteso) << c.prodotto;
    }

    // Products of 2 to 8 odds from 1,01 to 50,00, taken from the left as the
    // development takes them.
    std::mt19937 caso(20261218);
    std::uniform_int_distribution<int> centesimi(101, 5000), quante(2, 8);
    int diverse = 0;
    for (int i = 0; i < 200000; ++i) {
        double p = 1.0;
        for (int k = quante(caso); k > 0; --k) p *= centesimi(caso) / 100.0;
        if (vm::scommessa::centesimi_pari(p) != centesimi_esatti(p)) ++diverse;
    }
    EXPECT_EQ(diverse, 0);
}
