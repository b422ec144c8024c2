#include "core/development/filtro_sviluppo.h"
#include "core/development/vincite.h"
#include "core/filters/tabelle_and_link.h"
#include "support/filtro_prova.h"
#include <gtest/gtest.h>

using namespace vm::sviluppo;

namespace {

// One Link 1..1 with the T-Link admitting 1; one panel on matches 1, 2 and 4 (match 3 coded 0)
// whose Ammessi row admits count 1 (code 1) and excludes count 2 (code 30).
vm::filtri::TabelleAndLink un_pannello() {
    vm::filtri::TabelleAndLink t;
    un_link(t);
    auto& eventi = t.and_eventi[1][1];
    eventi[1] = 1;
    eventi[2] = 1;
    eventi[3] = 0;
    eventi[4] = 1;
    t.and_ammessi[1][1][1] = 1;
    t.and_ammessi[1][1][2] = 30;
    t.and_usa_ammessi[1][1] = -1;
    return t;
}

Gruppi gruppi(std::initializer_list<int> ks) {
    Gruppi g;
    for (int k : ks) g.set(k);
    return g;
}

} // namespace

TEST(FiltroSviluppo, KeepsTheBetsThatPassTheAndLinkFilter) {
    Sviluppo s(std::vector<Partita>(4, Partita{2.0f, false}));
    s.elabora_tutti();
    const vm::filtri::ValutatoreAndLink filtro(un_pannello(), s.numero_partite());

    const Filtrate f = controllo_filtro(s, gruppi({2, 4}), filtro);
    std::vector<std::vector<int>> tenute;
    for (std::uint32_t numero : f.numeri[2]) tenute.push_back(s.partite_di(2, numero));
    EXPECT_EQ(tenute, (std::vector<std::vector<int>>{{1, 3}, {2, 3}, {3, 4}}));
    EXPECT_EQ(f.numeri[2], (std::vector<std::uint32_t>{2, 4, 6}));
    EXPECT_EQ(f.presenze[2][3], 3);
    EXPECT_EQ(f.presenze[2][1], 1);
    EXPECT_EQ(f.conteggio(4), 0u);  // {1,2,3,4} hits the panel three times
    EXPECT_TRUE(f.valutati.test(4));
    EXPECT_FALSE(f.valutati.test(3));  // not ticked: not judged

    const auto percentuali = calcolo_percentuale(conta_partite(s, gruppi({2, 4}), f), f.totale(gruppi({2, 4})));
    EXPECT_EQ(percentuali, (std::vector<QString>{"", "33,3", "33,3", "100,0", "33,3"}));

    // A reduced bet passes exactly when the same bet of the development passes.
    const Ridotte r = controllo_filtro_ridotte(s, Ridotte{2, {1, 2, 5, 6}}, filtro);
    EXPECT_EQ(r.k, 2);
    EXPECT_EQ(r.numeri, (std::vector<std::uint32_t>{2, 6}));
}
