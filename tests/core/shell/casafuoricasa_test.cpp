/*
 * Checks the four-cell row built for a match, seen from the home or the away team. Each case gives
 * a match, a side and the expected texts and backgrounds for date, teams, half-time score and
 * final score. The scores are written home goals first for either side; the side changes only
 * their colours.
 */
#include "core/shell/casafuoricasa.h"

#include <gtest/gtest.h>

using namespace vm::shell;

TEST(CasaFuoricasa, RowCellsAndColoursForEachSide) {
    // V covers a draw as well as a win: 1-1 is V for both sides, while 2-1 is V for Casa and R for
    // Fuori.
    const unsigned V = vm::shell::coloreNonPersa, R = colorePersa;
    const struct {
        vm::shell::Partita p;
        vm::shell::Lato lato;
        const char* data;
        const char* primoTempo;
        // Empty when the half-time goals are missing: the cell then reads "-" and has no
        // background.
        std::optional<unsigned> colore1T;
        const char* finale;
        unsigned coloreFinale;
    } cases[] = {
        {{QDate(2011, 9, 18), "Inter", "Milan", 1, 0, 2, 1}, vm::shell::Lato::Casa, "18/09/11", "1-0", V, "2-1", V},
        {{QDate(2011, 9, 18), "Inter", "Milan", 1, 0, 2, 1}, vm::shell::Lato::Fuori, "18/09/11", "1-0", R, "2-1", R},
        {{QDate(2012, 1, 8), "Roma", "Lazio", 0, 1, 1, 1}, vm::shell::Lato::Casa, "08/01/12", "0-1", R, "1-1", V},
        {{QDate(2012, 1, 8), "Roma", "Lazio", 0, 1, 1, 1}, vm::shell::Lato::Fuori, "08/01/12", "0-1", V, "1-1", V},
        // goals compare as numbers: 10 beats 9
        {{QDate(2012, 5, 2), "Ajax", "Psv", 9, 2, 10, 9}, vm::shell::Lato::Casa, "02/05/12", "9-2", V, "10-9", V},
        {{QDate(2012, 5, 2), "Ajax", "Psv", 9, 2, 10, 9}, vm::shell::Lato::Fuori, "02/05/12", "9-2", R, "10-9", R},
        // no date, no half-time score
        {{QDate(), "Bari", "Lecce", std::nullopt, std::nullopt, 0, 3}, vm::shell::Lato::Fuori, "", "-", std::nullopt, "0-3", V},
    };
    for (const auto& c : cases) {
        const vm::shell::Riga r = riga(c.p, c.lato);
        EXPECT_EQ(r[0].testo, c.data);
        EXPECT_EQ(r[0].sfondo, vm::shell::coloreData);
        EXPECT_EQ(r[1].testo, c.p.casa + "-" + c.p.fuori);
        EXPECT_EQ(r[1].sfondo, vm::shell::coloreSquadre);
        EXPECT_EQ(r[2].testo, c.primoTempo) << c.finale;
        EXPECT_EQ(r[2].sfondo, c.colore1T) << c.finale;
        EXPECT_EQ(r[3].testo, c.finale);
        EXPECT_EQ(r[3].sfondo, c.coloreFinale) << c.finale;
    }
}
