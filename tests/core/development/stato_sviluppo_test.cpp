/*
 * Checks the state that ties a development to its money settings, ticked group sizes, filter and
 * stabilisation. The tests tick and develop the groups first, then stabilise or filter, and read
 * the results back through the development, the summary and the box states. They pin down which
 * changes keep the stabilised stakes and which drop them, and how the two box rules differ once a
 * filter empties a group.
 */
#include "core/development/stato_sviluppo.h"

#include "core/betting/denaro.h"

#include <gtest/gtest.h>

using namespace vm::sviluppo;
namespace sc = vm::scommessa;

namespace {

// A set holding the single group size k; the bit position is the size itself.
Gruppi solo(int k) {
    Gruppi g;
    g.set(std::size_t(k));
    return g;
}

// Three matches at 1, 2 and 4 with the pairs developed, so bets 1 to 3 have products 2, 4 and 8.
// Their mean, 14 / 3 = 4,67, is above the number of bets, which is what lets the stabilisation
// succeed.
StatoSviluppo tre_partite(RegolaCaselle regola) {
    StatoSviluppo s({{1.0f}, {2.0f}, {4.0f}}, Denaro{}, regola);
    s.imposta_spuntati(solo(2));
    s.elabora(solo(2));
    return s;
}

} // namespace

TEST(StatoSviluppo, TassaEBonusDuranteLaStabilizzazioneTengonoLePuntate) {
    const QStringList puntate = sc::lista_puntate_scommessa();
    for (RegolaCaselle regola : {RegolaCaselle::per_sistema, RegolaCaselle::per_filtrate}) {
        StatoSviluppo s = tre_partite(regola);
        const Stabilizzazione e = s.stabilizza(puntate, sc::puntata_scommessa_iniziale, ModoStabilizzazione::normale, {});
        ASSERT_TRUE(e.riuscita());
        std::vector<double> prima;
        for (std::uint32_t j = 1; j <= 3; ++j) prima.push_back(s.sviluppo().importo_netto(2, j));
        // Taken while the tax is still zero, so this total is the plain sum of the stakes and can
        // serve as the net base for the taxed total below.
        const double netto = s.riepilogo().totale_da_pagare;

        s.imposta_tassa_bonus(5, 10);
        EXPECT_TRUE(s.stabilizzazione().attiva);
        for (std::uint32_t j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(s.sviluppo().importo_netto(2, j), prima[j - 1]);
        const Riepilogo r = s.riepilogo();
        EXPECT_NEAR(r.totale_da_pagare, netto * 1.05, 1e-9);
        // The figures kept with the stabilisation must follow the new tax as well, or they would
        // disagree with the summary over the same stakes.
        EXPECT_NEAR(s.stabilizzazione().figure.totale_da_pagare, r.totale_da_pagare, 1e-9);
        // The win of each bet carries the bonus over the same stake.
        EXPECT_NEAR(s.sviluppo().vincita(2, 1), prima[0] * s.sviluppo().quota(2, 1) * 1.10, 1e-6);

        // The unit stake is a different matter: the stakes go back to it.
        s.imposta_denaro({3.0, 5, 10});
        // Going through the full money settings ends the stabilisation even though tax and bonus
        // are the same as before; the three bets return to the flat 3,00.
        EXPECT_FALSE(s.stabilizzazione().attiva);
        for (std::uint32_t j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(s.sviluppo().importo_netto(2, j), 3.0);
    }
}

// Cancelling returns the index in the stake list where the stabilisation started, so the caller
// can put its selection back, and the total and the winnings must equal those read before it.
TEST(StatoSviluppo, AnnullaRiportaLaPuntataUnitaria) {
    const QStringList puntate = sc::lista_puntate_scommessa();
    StatoSviluppo s = tre_partite(RegolaCaselle::per_sistema);
    const Riepilogo prima = s.riepilogo();
    ASSERT_TRUE(s.stabilizza(puntate, sc::puntata_scommessa_iniziale, ModoStabilizzazione::normale, {}).riuscita());
    EXPECT_EQ(s.annulla_stabilizzazione(puntate), sc::puntata_scommessa_iniziale);
    EXPECT_FALSE(s.stabilizzazione().attiva);
    EXPECT_DOUBLE_EQ(s.denaro().unitario, 1.0);
    EXPECT_DOUBLE_EQ(s.riepilogo().totale_da_pagare, prima.totale_da_pagare);
    EXPECT_DOUBLE_EQ(s.riepilogo().vincita_totale, prima.vincita_totale);
}

TEST(StatoSviluppo, IlFiltroTogliEOLasciaLeCaselleSecondoLaRegola) {
    // A hook that keeps only the bets holding row 1: size 3 keeps one, size 2 two.
    auto filtro = [](const Sviluppo& sv, Gruppi g) -> std::optional<Filtrate> {
        // Row i is bit i, so 2u tests row 1 and 0b1110 is the bet of rows 1, 2 and 3. The pairs
        // 1-2 and 1-3 pass, the pair 2-3 and the triple do not: group 2 keeps two bets and group 3
        // none.
        return filtra(sv, g, GiudizioScommessa([](std::uint32_t partite) { return (partite & 2u) != 0 && partite != 0b1110u; }));
    };
    struct Caso {
        RegolaCaselle regola;
        bool tre_abilitato;
    };
    // Group 3 exists in the system but has no filtered bet. Under per_sistema its box stays
    // enabled, under per_filtrate it is disabled.
    for (const Caso& c : {Caso{RegolaCaselle::per_sistema, true}, Caso{RegolaCaselle::per_filtrate, false}}) {
        StatoSviluppo s({{1.0f}, {2.0f}, {4.0f}}, Denaro{}, c.regola);
        s.imposta_spuntati(tutti_i_gruppi());
        s.imposta_filtro(filtro);
        s.elabora(tutti_i_gruppi());
        ASSERT_TRUE(s.filtrate());
        EXPECT_EQ(s.filtrate()->conteggio(2), 2u);
        EXPECT_EQ(s.filtrate()->conteggio(3), 0u);
        EXPECT_EQ(s.abilitato(3), c.tre_abilitato);
        EXPECT_EQ(s.totale_filtrate(), 2u);
        // "Inverti" turns only the enabled boxes, in one go.
        const Gruppi cambiati = s.inverti();
        // The returned set holds the boxes that changed. Box 2 was ticked, so it is now clear; box
        // 3 appears in the set just when the rule left it enabled.
        EXPECT_TRUE(cambiati.test(2));
        EXPECT_EQ(cambiati.test(3), c.tre_abilitato);
        EXPECT_FALSE(s.spuntato(2));
    }
}
