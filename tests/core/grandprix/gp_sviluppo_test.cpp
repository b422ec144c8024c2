/*
 * Checks the development of grand prix bets: rows of drivers with odds are combined into bets of
 * two or more rows, and the counts, odds, wins, summary texts, row percentages, stabilised stakes,
 * sort orders and filter are compared with figures that can be worked on paper. Rows come from one
 * helper, and several tests then tick a single bet size to keep the list of bets short. The same
 * object is often changed step by step, so an expectation depends on the calls above it. Row and
 * bet numbers start at 1.
 */
#include "core/grandprix/sviluppo_gp.h"

#include "core/betting/denaro.h"

#include <gtest/gtest.h>

using namespace vm::gp;
namespace sv = vm::sviluppo;
namespace sc = vm::scommessa;

namespace {

// Row i gets its place as a four-digit code, from 0001, and the events 4, 5, 6, 7 in turn, so a
// fifth row is back at 4. The odds text goes in as given, padding included, and origine keeps the
// 1-based place that a later sort can restore.
std::vector<RigaEventoGp> righe(const std::vector<QString>& quote) {
    std::vector<RigaEventoGp> r;
    for (std::size_t i = 0; i < quote.size(); ++i) {
        RigaEventoGp g;
        g.codice = QStringLiteral("%1").arg(int(i) + 1, 4, 10, QLatin1Char('0'));
        g.pilota = QStringLiteral("Pilota %1").arg(QChar('A' + int(i)));
        g.team = QStringLiteral("Team %1").arg(i + 1);
        g.archivio = QStringLiteral("arch%1").arg(i + 1);
        g.evento = 4 + int(i % 4);
        g.quota = quote[i];
        g.origine = int(i) + 1;
        r.push_back(g);
    }
    return r;
}

// Bit k stands for the bets of k rows, the layout contati() returns.
sv::Gruppi solo(int k) {
    sv::Gruppi g;
    g.set(std::size_t(k));
    return g;
}

// The sizes a development can make start ticked, so the others must be unticked one by one to
// leave k alone.
void solo_gruppo(SviluppoGp& s, int k) {
    for (int j = 2; j <= 13; ++j) s.spunta(j, j == k);
}

sv::TestiRiepilogo testi(const SviluppoGp& s) { return sv::testi_riepilogo(s.riepilogo()); }

} // namespace

TEST(SviluppoGp, ContaEdEnumeraComeLoSviluppo) {
    std::vector<QString> q(13, QStringLiteral("  1,50"));
    SviluppoGp tredici(righe(q));
    // 13 rows have 2^13 = 8192 subsets; less the empty one and the 13 single rows, 8178 bets
    // remain.
    EXPECT_EQ(tredici.totale_integrali(), 8178u);
    EXPECT_EQ(tredici.integrali(13), 1u);

    SviluppoGp s(righe({QStringLiteral("  2,00"), QStringLiteral("  3,00"), QStringLiteral("  4,00")}));
    // Three bets of two and one of three; a bet of four cannot be made from three rows, so that
    // size is disabled.
    EXPECT_EQ(s.totale_integrali(), 4u);
    EXPECT_FALSE(s.abilitato(4));
    // Bets of two run with the last row moving fastest: rows 1-2, 1-3, 2-3, so 2x3, 2x4, 3x4.
    const double attese[] = {6, 8, 12};
    for (std::uint32_t j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(s.sviluppo().quota(2, j), attese[j - 1]);
    EXPECT_DOUBLE_EQ(s.sviluppo().quota(3, 1), 24);

    SviluppoGp p(righe({QStringLiteral("  2,50"), QStringLiteral("  1,25"), QStringLiteral("  1,00")}));
    // 2,50 x 1,25 is exactly 3,125 in binary, a true tie, and the text takes the even cent 3,12.
    EXPECT_EQ(sc::testo_importo(p.sviluppo().quota(2, 1)), QStringLiteral("3,12"));
}

TEST(SviluppoGp, IlProdottoDelleQuoteSiArrotondaInDoppiaPrecisione) {
    // The odds texts multiplied in double and the double product rounded to its cents, wins and
    // the summary on that figure; a football development of the same odds gives one cent less.
    struct Caso {
        const char *a, *b;
        const char* quota;
        double vincita;  // unit stake 2, bonus 10
    };
    // The decimal products all end on half a cent: 1,365, 4,725, 3,025 and 1,125. Two go up and
    // two go down, so a plain half-up rule on the decimal figures would fail here.
    const Caso casi[] = {{"  1,05", "  1,30", "1,37", 2 * 1.37 * 1.1},
                         {"  2,25", "  2,10", "4,73", 2 * 4.73 * 1.1},
                         {"  2,50", "  1,21", "3,02", 2 * 3.02 * 1.1},
                         {"  1,50", "  0,75", "1,12", 2 * 1.12 * 1.1}};
    for (const Caso& c : casi) {
        SviluppoGp s(righe({QString::fromLatin1(c.a), QString::fromLatin1(c.b), QStringLiteral("  1,00")}), {2.0, 0.0, 10.0});
        EXPECT_EQ(sc::testo_importo(s.sviluppo().quota(2, 1)), QString::fromLatin1(c.quota)) << c.a << " x " << c.b;
        EXPECT_DOUBLE_EQ(s.sviluppo().vincita(2, 1), c.vincita) << c.a << " x " << c.b;
        solo_gruppo(s, 2);
        // Bet 2 is row 1 with the third row at 1,00, so its odds are those of row 1. In the last
        // case it beats the product, 1,50 against 1,12; the remaining bet, row 2 with 1,00, is not
        // the highest in any case.
        EXPECT_DOUBLE_EQ(s.riepilogo().vincita_massima, std::max(c.vincita, 2 * s.sviluppo().quota(2, 2) * 1.1));
    }
}

TEST(SviluppoGp, RiepilogoDelGruppoDaDueConTassaEBonus) {
    SviluppoGp s(righe({QStringLiteral("  2,00"), QStringLiteral("  3,00"), QStringLiteral("  4,00")}));
    solo_gruppo(s, 2);
    EXPECT_EQ(s.contati(), solo(2));
    auto t = testi(s);
    EXPECT_EQ(t.scommesse, QStringLiteral("3"));
    // Three bets of two at stake 1, with products 6, 8 and 12. A return is the win less the cost,
    // over the cost: (6 - 3) / 3 = 100%, (12 - 3) / 3 = 300%, (26 - 3) / 3 = 766,67%.
    EXPECT_EQ(t.totale_da_pagare, QStringLiteral("3,00"));
    EXPECT_EQ(t.vincita_minima, QStringLiteral("6,00"));
    EXPECT_EQ(t.resa_minima, QStringLiteral("100,00"));
    EXPECT_EQ(t.vincita_massima, QStringLiteral("12,00"));
    EXPECT_EQ(t.resa_massima, QStringLiteral("300,00"));
    EXPECT_EQ(t.vincita_totale, QStringLiteral("26,00"));
    EXPECT_EQ(t.resa_totale, QStringLiteral("766,67"));

    // The tax costs and never earns: the total possible win stays 26,00.
    s.imposta_tassa_bonus(5, 0);
    t = testi(s);
    // The 5% tax raises the cost to 3,15, and the returns fall with it: (6 - 3,15) / 3,15 =
    // 90,48%.
    EXPECT_EQ(t.totale_da_pagare, QStringLiteral("3,15"));
    EXPECT_EQ(t.resa_minima, QStringLiteral("90,48"));
    EXPECT_EQ(t.resa_massima, QStringLiteral("280,95"));
    EXPECT_EQ(t.vincita_totale, QStringLiteral("26,00"));
    EXPECT_EQ(t.resa_totale, QStringLiteral("725,40"));
}

TEST(SviluppoGp, PercentualiDelleRighe) {
    std::vector<QString> q(5, QStringLiteral("  2,00"));
    SviluppoGp s(righe(q));
    // Of the 26 bets of two to five rows, row 1 is in 4 + 6 + 4 + 1 = 15, or 57,7%. With bets of
    // two alone it is in 4 of 10.
    EXPECT_EQ(s.percentuali()[1], QStringLiteral("57,7"));
    solo_gruppo(s, 2);
    EXPECT_EQ(s.percentuali()[1], QStringLiteral("40,0"));
}

TEST(SviluppoGp, StabilizzaEAnnulla) {
    // Rows 1,00 / 2,00 / 4,00: the bets of two have products 2, 4, 8.
    SviluppoGp s(righe({QStringLiteral("  1,00"), QStringLiteral("  2,00"), QStringLiteral("  4,00")}));
    solo_gruppo(s, 2);
    const QStringList puntate = sc::lista_puntate_scommessa();
    const auto prima = testi(s);
    const auto e = s.stabilizza(puntate, 0, sv::ModoStabilizzazione::normale, prima);
    ASSERT_TRUE(e.riuscita());
    EXPECT_EQ(e.rialzi, 1);
    EXPECT_EQ(e.indice, 1);
    // The stakes even out the wins: 4,70 x 2 = 9,40, 2,35 x 4 = 9,40 and 1,20 x 8 = 9,60, for a
    // total of 8,25. The lowest return is then (9,40 - 8,25) / 8,25 = 13,94%.
    EXPECT_FLOAT_EQ(e.importi[0], 4.70f);
    EXPECT_FLOAT_EQ(e.importi[1], 2.35f);
    EXPECT_FLOAT_EQ(e.importi[2], 1.20f);
    auto t = testi(s);
    EXPECT_EQ(t.totale_da_pagare, QStringLiteral("8,25"));
    EXPECT_EQ(t.resa_massima, QStringLiteral("16,36"));
    EXPECT_EQ(t.resa_minima, QStringLiteral("13,94"));
    EXPECT_TRUE(s.stabilizzazione().attiva);

    // A tax change keeps the stakes and moves only the figures.
    s.imposta_tassa_bonus(10, 0);
    EXPECT_FLOAT_EQ(float(s.sviluppo().importo_netto(2, 1)), 4.70f);
    // 8,25 with 10% tax is 9,075, shown as 9,07.
    EXPECT_EQ(testi(s).totale_da_pagare, QStringLiteral("9,07"));
    s.imposta_tassa_bonus(0, 0);

    // Undoing brings back the unit stake and the summary taken before the stabilisation.
    EXPECT_EQ(s.annulla_stabilizzazione(puntate), 0);
    EXPECT_FALSE(s.stabilizzazione().attiva);
    EXPECT_DOUBLE_EQ(s.sviluppo().importo_netto(2, 1), 1.0);
    EXPECT_EQ(testi(s).totale_da_pagare, prima.totale_da_pagare);
    EXPECT_EQ(testi(s).vincita_totale, prima.vincita_totale);

    const auto m3 = s.stabilizza(puntate, 0, sv::ModoStabilizzazione::multipli_di_3, testi(s));
    ASSERT_TRUE(m3.riuscita());
    // A warning still counts as success. With 3,00 on each of the three bets the cost is 9,00,
    // while the lowest win is 3 x 2 = 6,00, hence the return of -33,33%.
    EXPECT_EQ(m3.esito, sv::EsitoStabilizzazione::stabilizzata_con_avviso);
    for (float x : m3.importi) EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_EQ(testi(s).resa_minima, QStringLiteral("-33,33"));
}

TEST(SviluppoGp, RiordinoMuoveRigheIntere) {
    auto r = righe({QStringLiteral("  3,00"), QStringLiteral("  1,50"), QStringLiteral("  2,00")});
    r[0].codice = QStringLiteral("0010");
    r[1].codice = QStringLiteral("0009");
    r[2].codice = QStringLiteral("0011");
    r[0].pilota = QStringLiteral("Bianchi");
    r[1].pilota = QStringLiteral("Rossi");
    r[2].pilota = QStringLiteral("Verdi");
    SviluppoGp s(r);
    const QStringList puntate = sc::lista_puntate_scommessa();

    auto da = s.ordina(OrdineGp::codice, true, puntate);
    EXPECT_EQ(s.riga(1).codice, QStringLiteral("0009"));
    EXPECT_EQ(s.riga(2).codice, QStringLiteral("0010"));  // 10 after 9, as numbers
    // The result maps new places to old ones: row 1 now holds what was row 2.
    EXPECT_EQ(da[1], 2);
    // Archive, team and origin travel with their driver.
    EXPECT_EQ(s.riga(1).pilota, QStringLiteral("Rossi"));
    EXPECT_EQ(s.riga(1).archivio, QStringLiteral("arch2"));
    EXPECT_EQ(s.riga(1).team, QStringLiteral("Team 2"));
    // The bets follow the rows: bet 1 of two is now rows 1, 2 = odds 1,50 x 3,00.
    EXPECT_DOUBLE_EQ(s.sviluppo().quota(2, 1), 4.5);

    // False asks for descending order, so Verdi comes first and Bianchi last.
    s.ordina(OrdineGp::pilota, false, puntate);
    EXPECT_EQ(s.riga(1).pilota, QStringLiteral("Verdi"));
    EXPECT_EQ(s.riga(3).pilota, QStringLiteral("Bianchi"));

    s.ordina(OrdineGp::quota, true, puntate);
    EXPECT_EQ(s.riga(1).quota, QStringLiteral("  1,50"));

    s.ordina(OrdineGp::iniziale, true, puntate);
    // The starting order is recovered from origine, whatever sorts came before.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.riga(i).origine, i);
    EXPECT_EQ(s.riga(1).pilota, QStringLiteral("Bianchi"));
}

TEST(SviluppoGp, FiltroSpuntaEDisabilitaIGruppi) {
    std::vector<QString> q(5, QStringLiteral("  2,00"));
    SviluppoGp s(righe(q));
    // Keeps only bets holding rows 1 and 2.
    auto f = sv::filtra(s.sviluppo(), s.contati(), sv::GiudizioScommessa([](std::uint32_t p) { return (p & 6u) == 6u; }));
    s.imposta_filtrate(f);
    // Rows 1 and 2 alone, then with one, two or three of the other three rows: 1 + 3 + 3 + 1 = 8
    // bets.
    EXPECT_EQ(s.totale_filtrate(), 1u + 3u + 3u + 1u);
    EXPECT_TRUE(s.abilitato(5));
    EXPECT_EQ(s.percentuali()[1], QStringLiteral("100,0"));
    // Percentages now count the filtered bets: row 3 is in 1 + 2 + 1 = 4 of the 8.
    EXPECT_EQ(s.percentuali()[3], QStringLiteral("50,0"));
    // An empty optional lifts the filter, and the four sizes from 2 to 5 count again.
    s.imposta_filtrate(std::nullopt);
    EXPECT_EQ(s.contati().count(), 4u);
    EXPECT_THROW(SviluppoGp(righe({QStringLiteral("2,00"), QStringLiteral("2,00")})), std::invalid_argument);
}
