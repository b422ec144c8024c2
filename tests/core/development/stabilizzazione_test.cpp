// Yield stabilisation: the worked example in both modes, the raises of the unit stake and their
// bound, the rounding rules and the refusals.
#include "core/betting/denaro.h"
#include "core/development/stabilizzazione.h"
#include "core/text/formats.h"

#include <gtest/gtest.h>

using namespace vm::sviluppo;
using vm::scommessa::testo_importo;
using vm::scommessa::testo_resa;

namespace {

// The list is static because the request takes a span over its elements: the storage must outlive
// every run that reads it. Indices in these tests are positions in it, so 0 is 1,00, 4 is 5,00 and
// 9 is 10,00.
const QStringList& puntate() {
    static const QStringList l = vm::scommessa::lista_puntate_scommessa();  // 1,00 .. 2000,00
    return l;
}

// One run of the stabilisation with its inputs and the steps it reported. A test sets the fields
// it cares about after construction, then calls esegui(), which copies them into a fresh request,
// so the same object can run again with one input changed.
struct Prova {
    explicit Prova(std::vector<float> q, int i = 1) : quote(std::move(q)), indice(i) {}
    std::vector<float> quote;
    int indice;  // 1: 2,00
    double tassa = 0, bonus = 0;
    ModoStabilizzazione modo = ModoStabilizzazione::normale;
    // Filled by the progress callback and not cleared by esegui(), so a second run on the same
    // object appends to the first one's steps.
    std::vector<std::pair<int, int>> passi;

    Stabilizzazione esegui() {
        RichiestaStabilizzazione r;
        r.quote = quote;
        r.puntate = std::span<const QString>(puntate().data(), std::size_t(puntate().size()));
        r.indice = indice;
        r.tassa = tassa;
        r.bonus = bonus;
        r.modo = modo;
        return stabilizza(r, [this](int p, int i) { passi.emplace_back(p, i); });
    }
};

// Keeps the step numbers and drops the second value of each pair, so the tests can compare the
// order of the steps alone.
std::vector<int> numeri(const std::vector<std::pair<int, int>>& passi) {
    std::vector<int> v;
    for (auto [p, i] : passi) v.push_back(p);
    return v;
}

} // namespace

// The stakes follow from one common win: the mean product 5 times the unit stake 2,00 gives 10.
// Dividing by each product gives 3,33, 2,50 and 1,25, and the first goes up to 3,35. That rounding
// is why the wins differ: 3,35 x 3 = 10,05 against 10,00. The yields are the gain over the total,
// (10,05 - 7,10) / 7,10 = 41,55%.
TEST(Stabilizzazione, EsempioNormale) {
    Prova p({3, 4, 8});
    const Stabilizzazione s = p.esegui();
    ASSERT_EQ(s.esito, EsitoStabilizzazione::stabilizzata);
    EXPECT_EQ(s.importi, (std::vector<float>{3.35f, 2.50f, 1.25f}));
    EXPECT_EQ(testo_importo(s.figure.totale_da_pagare), "7,10");
    EXPECT_EQ(testo_importo(s.figure.vincita_massima), "10,05");
    EXPECT_EQ(testo_importo(s.figure.vincita_minima), "10,00");
    EXPECT_EQ(testo_resa(s.figure.resa_massima), "41,55%");
    EXPECT_EQ(testo_resa(s.figure.resa_minima), "40,85%");
    EXPECT_EQ(s.indice, 1);
    EXPECT_EQ(numeri(p.passi), (std::vector<int>{1, 2, 3, 4}));
}

// The same target of 10 gives 3,33, 2,50 and 1,25, which all become 3 here. The wins are then 9,
// 12 and 24 against a total of 9, so the lowest yield is zero and the outcome carries a warning
// although the stakes are kept. This mode reports a fifth step.
TEST(Stabilizzazione, EsempioMultipliDiTre) {
    Prova p({3, 4, 8});
    p.modo = ModoStabilizzazione::multipli_di_3;
    const Stabilizzazione s = p.esegui();
    ASSERT_EQ(s.esito, EsitoStabilizzazione::stabilizzata_con_avviso);  // message 2, stakes kept
    EXPECT_EQ(s.importi, (std::vector<float>{3, 3, 3}));
    EXPECT_EQ(testo_importo(s.figure.totale_da_pagare), "9,00");
    EXPECT_EQ(testo_importo(s.figure.vincita_massima), "24,00");
    EXPECT_EQ(testo_importo(s.figure.vincita_minima), "9,00");
    EXPECT_EQ(testo_resa(s.figure.resa_massima), "166,67%");
    EXPECT_EQ(testo_resa(s.figure.resa_minima), "0,00%");
    EXPECT_EQ(numeri(p.passi), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Stabilizzazione, TassaEBonusNelleFigure) {
    // The total aimed at includes the tax, so the stakes come out smaller than untaxed.
    Prova p({3, 4, 8});
    p.tassa = 10;
    p.bonus = 10;
    // The expected stakes fit a target of 10 / 1,1 = 9,09: divided by 3, 4 and 8 it gives 3,03,
    // 2,27 and 1,14, rounded up to 3,05, 2,30 and 1,15. They sum to 6,50 net, or 7,15 with tax.
    // The bonus enters the wins: 2,30 x 4 x 1,1 = 10,12.
    const Stabilizzazione s = p.esegui();
    ASSERT_TRUE(s.riuscita());
    EXPECT_EQ(s.importi, (std::vector<float>{3.05f, 2.30f, 1.15f}));
    EXPECT_NEAR(s.totale_netto, 6.50, 1e-5);
    EXPECT_EQ(testo_importo(s.figure.totale_da_pagare), "7,15");
    EXPECT_EQ(testo_importo(s.figure.vincita_massima), "10,12");
    EXPECT_NEAR(*s.figure.resa_minima, (double(3.05f) * 3 * 1.1 - s.figure.totale_da_pagare) * 100 / s.figure.totale_da_pagare, 1e-9);
}

// The target is 3 times the unit stake. At 1,00 the bet at 4 would get 0,75, under the minimum of
// 1, so the run is dropped and starts again at 2,00, where the stakes are 6 / 2 and 6 / 4. In the
// reported steps a 0 stands between the dropped run and the new one.
TEST(Stabilizzazione, RialzoDellImportoUnitario) {
    Prova p({2, 4});
    p.indice = 0;  // 1,00: the second stake would be 0,75
    const Stabilizzazione s = p.esegui();
    ASSERT_EQ(s.esito, EsitoStabilizzazione::stabilizzata);
    EXPECT_EQ(s.indice, 1);  // 2,00
    EXPECT_EQ(s.rialzi, 1);
    EXPECT_EQ(s.importi, (std::vector<float>{3.00f, 1.50f}));
    EXPECT_EQ(numeri(p.passi), (std::vector<int>{1, 0, 1, 2, 3, 4}));
}

// The mean product is 1019 / 20 = 50,95, above the 20 bets, so the request is not refused at once.
// At 10,00 the big bet would still get 509,50 / 1000 = 0,51, so the five raises from index 4 run
// out at index 9.
TEST(Stabilizzazione, AlPiuCinqueRialzi) {
    // 19 bets at product 1 and one at 1000: the big one's stake stays below 1 up to 18,00.
    std::vector<float> q(19, 1.0f);
    q.push_back(1000.0f);
    Prova p(q);
    p.indice = 4;  // 5,00
    const Stabilizzazione s = p.esegui();
    EXPECT_EQ(s.esito, EsitoStabilizzazione::fallita);
    EXPECT_TRUE(s.importi.empty());
    EXPECT_EQ(s.indice, 9);  // runs at 5,00 .. 10,00, the last one gives up
    EXPECT_EQ(s.rialzi, 5);

    // A stabilisation already raised counts from its first entry.
    Prova gia(q);
    gia.indice = 8;
    RichiestaStabilizzazione r;
    r.quote = gia.quote;
    r.puntate = std::span<const QString>(puntate().data(), std::size_t(puntate().size()));
    r.indice = 8;
    r.indice_iniziale = 4;
    // Index 8 is already four raises past the initial 4, so one more is allowed and the run ends
    // at 9 as before. Without the initial index the count would restart from 8 and go further.
    EXPECT_EQ(stabilizza(r).indice, 9);
}

// The mean product is about 3999, above the 2501 bets, so the run does begin. At 2000,00 the big
// bet gets about 3999 x 2000 / 10^7 = 0,80. The list has no later entry, so it fails with the
// index unchanged and no raise counted.
TEST(Stabilizzazione, RialzoOltre2000Fallisce) {
    // 2500 bets at 1 and one at 10^7: at 2000,00 the big one's stake is still below 1.
    std::vector<float> q(2500, 1.0f);
    q.push_back(1e7f);
    Prova p(q);
    p.indice = int(puntate().size()) - 1;
    const Stabilizzazione s = p.esegui();
    EXPECT_EQ(s.esito, EsitoStabilizzazione::fallita);
    EXPECT_EQ(s.indice, int(puntate().size()) - 1);
    EXPECT_EQ(s.rialzi, 0);
}

TEST(Stabilizzazione, RefusiSubito) {
    // Mean odds product not above the number of bets: T >= R.
    for (const auto& q : {std::vector<float>{1.5f, 1.5f}, std::vector<float>{2.0f, 2.0f}, std::vector<float>{},
                          std::vector<float>{3.0f, 0.0f}}) {
        Prova p(q);
        const Stabilizzazione s = p.esegui();
        EXPECT_EQ(s.esito, EsitoStabilizzazione::fallita) << q.size();
        EXPECT_TRUE(s.importi.empty());
        EXPECT_TRUE(p.passi.empty());  // no step began
    }
    // The tax is part of the total: 2,10 and 2,30 at 1,00 pass untaxed, not with 10 %.
    Prova t({2.1f, 2.3f});
    // Index 9 is a unit stake of 10,00: the mean win is 22 and the untaxed total 20. A tax of 10 %
    // brings the total to 22, which no longer lies below the win.
    t.indice = 9;
    EXPECT_TRUE(t.esegui().riuscita());
    t.tassa = 10;
    EXPECT_FALSE(t.esegui().riuscita());
    // An index past the end of the list is a caller's error and throws, unlike a yield that cannot
    // be stabilised, which comes back as a failed outcome.
    EXPECT_THROW(Prova({3, 4}, 5000).esegui(), std::invalid_argument);
}

// Amounts are first taken to two decimals, then the last digit goes up to 5 or to the next ten:
// 2,31 gives 2,35, 2,37 gives 2,40, and 1234,561 reads as 1234,56 and gives 1234,60. For multiples
// of three, 4,50 still goes down to 3 while 4,55 goes up to 6, and small amounts such as 0,90 give
// 3 rather than 0.
TEST(Stabilizzazione, Arrotondamenti) {
    const std::pair<double, float> cinque[] = {
        {2.30, 2.30f}, {2.32, 2.35f}, {2.35, 2.35f}, {2.37, 2.40f}, {9.96, 10.00f}, {2.31, 2.35f},
        {0.97, 1.00f}, {3.333, 3.35f}, {2.5, 2.5f}, {1234.561, 1234.6f},
    };
    for (auto [x, atteso] : cinque) EXPECT_EQ(arrotonda_5_centesimi(x), atteso) << x;
    const std::pair<float, float> tre[] = {
        {0.90f, 3}, {4.40f, 3}, {4.50f, 3}, {4.55f, 6}, {4.60f, 6}, {5.60f, 6}, {7.00f, 6},
        {8.90f, 9}, {1.20f, 3}, {9.0f, 9},
    };
    for (auto [x, atteso] : tre) EXPECT_EQ(arrotonda_multiplo_3(x), atteso) << x;
}

TEST(Stabilizzazione, Messaggi) {
    EXPECT_EQ(messaggio_stabilizzazione_fallita(),
              QStringLiteral("Impossibile Stabilizzare la resa, una o più scommesse non possono generare una RESA UTILE!"));
    EXPECT_EQ(testo_passo(ModoStabilizzazione::normale), "Stabilizzazione Resa - Passo");
}

TEST(Stabilizzazione, ArrotondamentoComeIlFormatoDelDenaro) {
    // Every amount rounds as its "0.00" text does, the halves that binary cannot hold included.
    auto dal_testo = [](double x) {
        QString t = vm::fmt::format(x, "0.00");
        const int d = t.back().digitValue();
        double v = t.replace(',', '.').toDouble();
        if (d >= 1 && d <= 5) v += (5 - d) / 100.0;
        else if (d >= 6) v += (10 - d) / 100.0;
        return float(vm::fmt::format(v, "0.00").replace(',', '.').toDouble());
    };
    for (double x : {2.345, 0.005, 0.015, 1.005, 2.675, 0.0, 0.001, 999.995, 12345.678, 1e-9, 0.97, 9.96})
        EXPECT_EQ(arrotonda_5_centesimi(x), dal_testo(x)) << x;
    // A fixed seed and wrapping unsigned arithmetic give the same 20000 amounts on each run. They
    // lie between 0 and 5000 in thousandths, and odd turns add half a thousandth, so many fall on
    // or near a rounding half.
    std::uint32_t seme = 7;
    for (int i = 0; i < 20000; ++i) {
        seme = seme * 1103515245u + 12345u;
        const double x = double(seme % 5000000u) / 1000.0 + (i % 2 ? 0.0005 : 0.0);
        ASSERT_EQ(arrotonda_5_centesimi(x), dal_testo(x)) << x;
    }
}
