/*
 * Checks ordina_righe, which returns the row indexes in their new order, against four rows that
 * tie on code, series and odds.
 */
#include "core/development/ordinamento.h"

#include <gtest/gtest.h>

using namespace vm::sviluppo;

TEST(OrdinaRighe, EachColumnByItsKindStableOnTies) {
    const std::vector<ChiaveRiga> righe = {
        {"9", "Serie B", 1.85, 1}, {"10", "serie a", 3.10, 2}, {"9", "Liga", 1.50, 3}, {"0012", "Serie A", 1.85, 4}};
    struct Caso {
        ColonnaOrdine colonna;
        bool crescente;
        std::vector<int> atteso;
    };
    // A descending sort reverses the comparison, not the finished list: rows 0 and 2 share code
    // "9" and stay 0, 2 in both directions.
    const Caso casi[] = {
        {ColonnaOrdine::codice, true, {3, 1, 0, 2}},    // texts: "0012" < "10" < "9"; the two 9s keep their order
        {ColonnaOrdine::codice, false, {0, 2, 1, 3}},
        {ColonnaOrdine::serie, true, {2, 1, 3, 0}},     // case does not count: "serie a" and "Serie A" tie
        {ColonnaOrdine::quota, true, {2, 0, 3, 1}},     // numbers: 1,50 < 1,85 = 1,85 < 3,10
        {ColonnaOrdine::quota, false, {1, 0, 3, 2}},
        {ColonnaOrdine::partite, true, {0, 1, 2, 3}},
        {ColonnaOrdine::partite, false, {3, 2, 1, 0}},
    };
    for (const Caso& c : casi) {
        // Tens give the column and the unit is 1 for ascending.
        SCOPED_TRACE(int(c.colonna) * 10 + c.crescente);
        EXPECT_EQ(ordina_righe(righe, c.colonna, c.crescente), c.atteso);
    }
}
