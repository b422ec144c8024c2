#include "core/development/filtro_sviluppo.h"
#include "core/development/stato_sviluppo.h"
#include "core/development/vincite.h"
#include "core/filters/tabelle_and_link.h"
#include "support/filtro_prova.h"
#include "support/gruppi_prova.h"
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

// Both development windows apply and drop the tables through the state; the rule of the boxes
// is the one difference: the football rule judges the counted groups with a hook that reads the
// tables each time, the grand-prix rule judges every size once and the ticks follow.
TEST(FiltroSviluppo, TheStateAppliesAndDropsTheTablesByItsRuleOfTheBoxes) {
    struct Caso {
        RegolaCaselle regola;
        bool non_spuntate_giudicate, tre_abilitato, tre_spuntato_dopo;
    };
    for (const Caso& c : {Caso{RegolaCaselle::per_sistema, false, true, false},
                          Caso{RegolaCaselle::per_filtrate, true, false, true}}) {
        SCOPED_TRACE(int(c.regola));
        vm::filtri::TabelleAndLink t;
        vm::filtri::azzera_filtri(t);
        StatoSviluppo s(std::vector<Partita>(4, Partita{2.0f, false}), Denaro{}, c.regola);
        s.imposta_spuntati(gruppi({2}));
        s.elabora(tutti_i_gruppi());

        EXPECT_FALSE(s.filtro_da_applicare(t));  // no Link, nothing filtered: nothing to do
        t = un_pannello();
        ASSERT_TRUE(s.filtro_da_applicare(t));
        s.applica_filtro(t);
        ASSERT_TRUE(s.filtrate());
        EXPECT_EQ(s.filtrate()->numeri[2], (std::vector<std::uint32_t>{2, 4, 6}));
        EXPECT_EQ(s.filtrate()->valutati.test(3), c.non_spuntate_giudicate);
        EXPECT_EQ(s.filtrate()->valutati.test(4), c.non_spuntate_giudicate);
        EXPECT_FALSE(s.spuntato(3));  // sizes 3 and 4 keep no bet
        EXPECT_EQ(s.abilitato(3), c.tre_abilitato);
        EXPECT_EQ(s.totale_filtrate(), 3u);

        // The tables reset, then applied: the filtered state goes as "&Elimina Filtro" does.
        vm::filtri::azzera_filtri(t);
        ASSERT_TRUE(s.filtro_da_applicare(t));
        s.applica_filtro(t);
        EXPECT_FALSE(s.filtrate());
        EXPECT_FALSE(s.filtro());
        EXPECT_EQ(s.spuntato(3), c.tre_spuntato_dopo);
        EXPECT_TRUE(s.spuntato(2));
        EXPECT_TRUE(s.abilitato(3));
        EXPECT_EQ(s.in_vigore().tipo(), TipoInsieme::integrale);
        EXPECT_FALSE(s.filtro_da_applicare(t));
    }
}

// The football rule's hook reads the tables when it judges: a development after the tables
// were reset (a reorder clears them) filters nothing.
TEST(FiltroSviluppo, TheHookJudgesTheTablesAsTheyStandAtEachDevelopment) {
    vm::filtri::TabelleAndLink t = un_pannello();
    StatoSviluppo s(std::vector<Partita>(4, Partita{2.0f, false}), Denaro{}, RegolaCaselle::per_sistema);
    s.imposta_spuntati(gruppi({2}));
    s.elabora(gruppi({2}));
    s.applica_filtro(t);
    ASSERT_TRUE(s.filtrate());
    EXPECT_EQ(s.totale_filtrate(), 3u);
    s.spunta(4, true);
    s.elabora(gruppi({4}));
    ASSERT_TRUE(s.filtrate());
    EXPECT_TRUE(s.filtrate()->valutati.test(4));
    EXPECT_EQ(s.totale_filtrate(), 3u);  // size 4 keeps nothing
    vm::filtri::azzera_filtri(t);
    s.elabora(gruppi({2}));
    EXPECT_FALSE(s.filtrate());
}
