// Event percentages of a match: team frequencies from the counters, the combination of the two
// teams, the goal-table events, and the cell of the probability grid that shows them.
#include "core/analysis/cella.h"
#include "core/analysis/percentuali.h"

#include <gtest/gtest.h>

using namespace vm::analisi;

namespace {

RecordSquadra record(int lato, std::initializer_list<std::pair<int, float>> valori) {
    RecordSquadra r("Squadra", lato);
    for (auto [k, v] : valori) r.cl[k] = v;
    return r;
}

FrequenzeSquadra freq(int lato, std::initializer_list<std::pair<int, float>> valori, bool esatti = true) {
    const RecordSquadra r = record(lato, valori);
    return frequenze_squadra(&r, lato, esatti);
}

void atteso(const std::array<float, 3>& e, float a, float b, float c) {
    EXPECT_NEAR(e[0], a, 1e-3);
    EXPECT_NEAR(e[1], b, 1e-3);
    EXPECT_NEAR(e[2], c, 1e-3);
}

TEST(FrequenzeSquadra, TreEsitiDalleSueParti) {
    // Home standings cl8..cl10; -1 is "nothing counted yet".
    atteso(freq(1, {{8, 5}, {9, 3}, {10, 2}}, true).esito_finale, 50, 30, 20);
    atteso(freq(1, {{8, 4}, {10, 4}}, true).esito_finale, 50, 0, 50);
    atteso(freq(1, {}, true).esito_finale, 0, 0, 0);
    // Away standings cl13..cl15, handicap cl68, cl70, cl67.
    const auto fuori = freq(2, {{13, 6}, {14, 3}, {15, 1}, {67, 1}, {68, 2}, {70, 1}}, true);
    atteso(fuori.esito_finale, 60, 30, 10);
    atteso(fuori.esito_handicap, 50, 25, 25);
    // Home handicap cl66, cl71, cl69; the away counters of a home record are not read.
    const auto casa = freq(1, {{66, 1}, {69, 2}, {71, 3}, {13, 9}}, true);
    atteso(casa.esito_handicap, 100.0f / 6, 50, 100.0f / 3);
    atteso(casa.esito_finale, 0, 0, 0);
    // Counters far beyond 16 bits still count.
    atteso(freq(1, {{8, 400}, {9, 400}, {10, 200}}, true).esito_finale, 40, 40, 20);
}

TEST(FrequenzeSquadra, QuoteDellePartiteConRisultato) {
    const auto f =
        freq(1, {{28, 10}, {30, 10}, {31, 5}, {34, 8}, {35, 3}, {36, 1}, {72, 12}, {73, 8}, {37, 4}, {62, 2}, {20, 1}});
    EXPECT_FLOAT_EQ(f.somma_gol[0], 25);
    EXPECT_FLOAT_EQ(f.somma_gol[3], 40);
    EXPECT_FLOAT_EQ(f.somma_gol[4], 20);  // 4G+: 4 to 6 goals and 7 or more
    EXPECT_FLOAT_EQ(f.pari_dispari[0], 60);
    EXPECT_FLOAT_EQ(f.risultati_esatti[1], 20);
    EXPECT_FLOAT_EQ(f.risultati_esatti[26], 10);
    EXPECT_FLOAT_EQ(f.parziale_finale[3], 100);
    EXPECT_FLOAT_EQ(f.parziale_finale[1], 0);
    // By date the exact scores come from the goal table.
    EXPECT_FLOAT_EQ(freq(1, {{28, 10}, {30, 10}, {37, 4}}, false).risultati_esatti[1], 0);

    // No match with a result, no half-time pair, no record: everything 0.
    const RecordSquadra senza_risultati = record(2, {{31, 5}, {72, 3}});
    for (const RecordSquadra* r : {static_cast<const RecordSquadra*>(nullptr), &senza_risultati}) {
        const auto z = frequenze_squadra(r, 2, true);
        for (float v : z.somma_gol) EXPECT_EQ(v, 0);
        for (float v : z.pari_dispari) EXPECT_EQ(v, 0);
        for (float v : z.parziale_finale) EXPECT_EQ(v, 0);
    }
}

DatiPartita dati(std::array<float, 3> casa, std::array<float, 3> fuori) {
    DatiPartita d;
    d.casa = "Alfa";
    d.fuori = "Beta";
    d.frequenze_casa.esito_finale = casa;
    d.frequenze_fuori.esito_finale = fuori;
    d.primo_tempo_disponibile = true;
    return d;
}

TEST(PercentualiPartita, SequenzaDiScrittura) {
    auto d = dati({60, 20, 20}, {30, 30, 40});
    d.frequenze_casa.somma_gol = {30, 0, 40, 99, 0};
    d.frequenze_fuori.somma_gol = {20, 0, 50, 99, 0};
    d.frequenze_casa.parziale_finale[1] = 10;
    d.frequenze_casa.risultati_esatti[3] = 20;
    d.frequenze_fuori.risultati_esatti[3] = 10;
    const auto p = percentuali_partita(d, {});
    const std::pair<int, float> casi[] = {{3, 50}, {4, 25}, {5, 25}, {12, 75}, {13, 75}, {14, 50},
                                          {21, 25}, {23, 45}, {25, 70}, {31, 5}, {42, 15},
                                          // empty goal table: under 0, over 100, 3G+ follows over
                                          {29, 0}, {30, 100}, {24, 100}};
    for (auto [campo, valore] : casi) {
        ASSERT_TRUE(p[campo]) << campo;
        EXPECT_NEAR(*p[campo], valore, 1e-4) << campo;
    }
    EXPECT_FALSE(p[35]);  // a half-time pair at 0 on both sides stays empty
    for (int c : {15, 16, 17, 18, 19, 20}) EXPECT_FALSE(p[c]) << c;

    d.primo_tempo_disponibile = false;
    const auto q = percentuali_partita(d, {});
    for (int c : {6, 7, 8, 31, 32, 39}) EXPECT_FALSE(q[c]) << c;
}

TEST(PercentualiPartita, SquadreSenzaRecordEAdeguamento) {
    // No record on either side: 3..5 are 0 and nothing else is written.
    const auto vuota = percentuali_partita(dati({0, 0, 0}, {0, 0, 0}), {});
    for (int c : {3, 4, 5}) EXPECT_EQ(vuota[c], 0.0f);
    for (int c = 6; c <= 65; ++c) EXPECT_FALSE(vuota[c]) << c;

    // Away team without a record.
    auto d = dati({60, 20, 20}, {0, 0, 0});
    auto p = percentuali_partita(d, {});
    EXPECT_FLOAT_EQ(*p[3], 30);
    EXPECT_FLOAT_EQ(*p[4], 10);
    EXPECT_FLOAT_EQ(*p[5], 10);
    // By date, one match under examination: the group is raised to 100 on its highest member.
    d.per_data = d.partita_in_esame = true;
    p = percentuali_partita(d, {});
    EXPECT_FLOAT_EQ(*p[3], 80);
    EXPECT_FLOAT_EQ(*p[4], 10);
    d.primo_tempo_disponibile = false;
    EXPECT_FALSE(percentuali_partita(d, {})[6]);  // an empty group stays empty

    PercentualiPartita g;
    g[3] = 20, g[4] = 20, g[5] = 10, g[9] = 60, g[10] = 50;
    adegua_partita_singola(g);
    EXPECT_FLOAT_EQ(*g[3], 70);  // equal maxima: the earlier member
    EXPECT_FLOAT_EQ(*g[4], 20);
    EXPECT_FLOAT_EQ(*g[9], 60);  // already 100 or more
    EXPECT_FALSE(g[11]);
}

TabellaGol tabella_esempio() {
    TabellaGol t;
    // A = "Alfa": 10 home matches, scored in 7, conceded in 4, 6 with fewer than 3 goals.
    const std::pair<int, int> alfa[] = {{0, 0}, {0, 0}, {0, 1}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {4, 0}, {2, 1}, {1, 2}};
    for (auto [h, a] : alfa) t.append({"Alfa", "Altri", h, a});
    // B = "Beta": 9 away matches, scored in 3, conceded in 6, 5 with fewer than 3 goals.
    const std::pair<int, int> beta[] = {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {3, 0}, {3, 0}, {0, 0}, {0, 0}, {3, 0}};
    for (auto [h, a] : beta) t.append({"Altri", "Beta", h, a});
    // Alfa away and Beta at home count for neither.
    t.append({"Beta", "Alfa", 5, 5});
    return t;
}

TEST(TabellaGol, PercentualiDaiGolDelleDueSquadre) {
    PercentualiPartita p;
    percentuali_tabella_gol(p, "Alfa", "Beta", tabella_esempio(), false);
    const std::pair<int, float> casi[] = {{15, 70}, {17, 30}, {16, 33.3f}, {18, 66.7f}, {19, 52.5f},
                                          {20, 47.5f}, {29, 57.5f}, {30, 42.5f}, {24, 42.5f}};
    for (auto [campo, valore] : casi) EXPECT_NEAR(*p[campo], valore, 1e-4) << campo;
    EXPECT_FALSE(p[40]);

    PercentualiPartita vuota;
    percentuali_tabella_gol(vuota, "Alfa", "Beta", {}, true);
    for (int c : {15, 16, 17, 18, 19, 20, 40, 65}) EXPECT_FALSE(vuota[c]) << c;
    EXPECT_EQ(*vuota[29], 0);
    EXPECT_EQ(*vuota[30], 100);
    EXPECT_EQ(*vuota[24], 100);
    // Names compare exactly.
    PercentualiPartita maiuscole;
    percentuali_tabella_gol(maiuscole, "ALFA", "Beta", tabella_esempio(), false);
    EXPECT_FALSE(maiuscole[15]);
}

TEST(TabellaGol, MetaEsattaArrotondataInSu) {
    // Alfa at home: 3 matches, scored in 2, conceded in all; Beta away: 12 matches, scored in 7,
    // conceded in all. GG is (2/3 + 3/3 + 12/12 + 7/12) / 4 = 81,25 exactly.
    TabellaGol t{{"Alfa", "X", 1, 1}, {"Alfa", "Y", 2, 1}, {"Alfa", "Z", 0, 1}};
    for (int i = 0; i < 12; ++i) t.append({"W", "Beta", 1, i < 7 ? 1 : 0});
    PercentualiPartita p;
    percentuali_tabella_gol(p, "Alfa", "Beta", t, false);
    EXPECT_FLOAT_EQ(*p[19], 81.3f);
    EXPECT_FLOAT_EQ(*p[20], 18.7f);
    EXPECT_FLOAT_EQ(*p[15], 66.7f);
    EXPECT_FLOAT_EQ(*p[18], 41.7f);
}

TEST(TabellaGol, RisultatiEsattiPerData) {
    const TabellaGol t{{"Alfa", "X", 2, 1}, {"Alfa", "Y", 1, 0}, {"Alfa", "Z", 2, 1}, {"W", "Beta", 2, 1}, {"V", "Beta", 0, 0}};
    PercentualiPartita p;
    percentuali_tabella_gol(p, "Alfa", "Beta", t, true);
    EXPECT_FLOAT_EQ(*p[42], 60);
    EXPECT_FLOAT_EQ(*p[40], 20);
    EXPECT_FLOAT_EQ(*p[60], 20);
    EXPECT_FLOAT_EQ(*p[65], 0);

    const std::tuple<int, int, int> numeri[] = {{3, 2, 6}, {5, 0, 26}, {0, 0, 21}, {1, 0, 1}, {4, 4, 25}, {10, 9, 26}};
    for (auto [h, a, n] : numeri) EXPECT_EQ(NumeroEventoRisEsatti(h, a), n) << h << "-" << a;
}

TEST(CellaPercentuale, TestiEColori) {
    struct Caso {
        int colonna;
        std::optional<double> valore;
        QString testo;
        unsigned colore;
    };
    const Caso casi[] = {
        {2, 90, "90,0", colore_rosso},     {2, 75, "75,0", colore_blu},    {2, 74.9, "74,9", colore_nero},
        {11, 80, "80,0", colore_blu},      {11, 79.9, "79,9", colore_nero}, {13, 90, "90,0", colore_rosso},
        {8, 40, "40,0", colore_blu},       {10, 45, "45,0", colore_rosso},  {9, 39.9, "39,9", colore_nero},
        {2, 0, "", colore_nero},           {2, std::nullopt, "", colore_nero},
        {30, 1234.5, "1.234,5", colore_rosso},
    };
    for (const auto& c : casi) {
        const auto a = cella_percentuale(c.colonna, c.valore);
        EXPECT_EQ(a.testo, c.testo) << c.colonna;
        EXPECT_EQ(a.colore_testo, c.colore) << c.colonna << " " << c.valore.value_or(-1);
        EXPECT_EQ(a.sfondo, sfondo_gruppo(c.colonna));
    }
    const auto quota = cella_percentuale(5, 95, true);
    EXPECT_EQ(quota.testo, "95,0");
    EXPECT_EQ(quota.colore_testo, colore_bianco);
    EXPECT_EQ(quota.sfondo, colore_rosso);

    EXPECT_EQ(sfondo_gruppo(2), 0xEAEAFDu);
    EXPECT_EQ(sfondo_gruppo(5), 0xFFE0C0u);
    EXPECT_EQ(sfondo_gruppo(8), 0xC0FFC0u);
    EXPECT_EQ(sfondo_gruppo(11), 0xFFFFC0u);
    EXPECT_EQ(sfondo_gruppo(64), 0xFFE0C0u);

    EXPECT_EQ(testo_squadra("Quindici Caratt"), "Quindici Caratt");
    EXPECT_EQ(testo_squadra("Sedici Caratteri"), "Sedici Caratte.");
    EXPECT_EQ(testo_gol(0), "0");
    EXPECT_EQ(testo_gol(std::nullopt), "");
}

} // namespace
