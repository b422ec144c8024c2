/*
 * Checks the two operations that prepare the filter tables before they are used: the reset, which
 * must clear leftovers of an earlier filter, and the completion of the T-Link codes, which acts
 * only when no number of Links up to the present one is admitted. Both work in place on the same
 * tables, and the number of Links in num_and_link[0] must be set before the completion.
 */
#include "core/filters/tabelle_and_link.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TabelleAndLink, ResetLeavesNoFilter) {
    auto t = std::make_unique<vm::filtri::TabelleAndLink>();
    // Leftovers of an earlier filter.
    t->num_and_link[0] = 2;
    t->num_and_link[1] = 3;
    t->link_da_a[1] = {1, 2};
    t->and_partite[1][1] = 4;
    t->and_partite[0][2] = 2;
    t->and_eventi[1][1][17] = 12;
    t->and_ammessi[1][1][18] = 18;
    t->and_consecutivi[2][3][20] = 210;
    t->and_valori[1][1][15] = 15;
    t->and_usa_ammessi[1][1] = -1;
    t->and_usa_consecutivi[1][1] = -1;
    t->and_corrente[3] = t->and_aperti[3] = 7;
    t->and_corrente[0] = t->and_aperti[0] = 9;

    vm::filtri::azzera_filtri(*t);

    EXPECT_EQ(t->num_and_link, decltype(t->num_and_link){});
    for (int L = 0; L <= vm::filtri::max_link; ++L) {
        EXPECT_EQ(t->link_da_a[L][0], 0);
        EXPECT_EQ(t->link_da_a[L][1], 0);
        if (L > 0) {
            EXPECT_EQ(t->and_corrente[L], 1);
            EXPECT_EQ(t->and_aperti[L], 1);
        }
        for (int A = 0; A <= vm::filtri::max_pannelli; ++A) {
            // Row 0 of and_partite holds the T-Link codes, where 100 admits nothing; the other
            // rows hold match counts, which go back to 0.
            EXPECT_EQ(t->and_partite[L][A], L == 0 ? 100 : 0);
            EXPECT_EQ(t->and_usa_ammessi[L][A], 0);
            EXPECT_EQ(t->and_usa_consecutivi[L][A], 0);
            for (int m = 0; m <= vm::filtri::max_righe; ++m) {
                // Rows up to 13 go to 500 and rows 14 to 20 to 0, so the leftover 12 on row 17
                // must become 0, while the other three tables get 500 on every cell.
                ASSERT_EQ(t->and_eventi[L][A][m], m <= 13 ? 500 : 0) << L << " " << A << " " << m;
                ASSERT_EQ(t->and_ammessi[L][A][m], 500);
                ASSERT_EQ(t->and_consecutivi[L][A][m], 500);
                ASSERT_EQ(t->and_valori[L][A][m], 500);
            }
        }
    }
    // The element 0 of the editors' panel numbers is not theirs to reset.
    EXPECT_EQ(t->and_corrente[0], 9);
    EXPECT_EQ(t->and_aperti[0], 9);
}

TEST(TabelleAndLink, TLinkCompletionAdmitsAllLinksOnlyWhenNothingIsAdmitted) {
    auto t = std::make_unique<vm::filtri::TabelleAndLink>();
    vm::filtri::azzera_filtri(*t);
    t->num_and_link[0] = 3;
    vm::filtri::completa_tlink(*t);
    EXPECT_EQ(t->and_partite[0][3], 3);
    for (int s : {0, 1, 2, 4}) EXPECT_EQ(t->and_partite[0][s], 100);

    vm::filtri::azzera_filtri(*t);
    t->num_and_link[0] = 3;
    t->and_partite[0][2] = 2;
    vm::filtri::completa_tlink(*t);
    // Number 2 is already admitted, so the code for all 3 Links stays out.
    EXPECT_EQ(t->and_partite[0][3], 100);

    // A code left beyond the present number of Links does not count.
    vm::filtri::azzera_filtri(*t);
    t->num_and_link[0] = 2;
    t->and_partite[0][3] = 3;
    vm::filtri::completa_tlink(*t);
    // With 2 Links the leftover at 3 is ignored: 2 gets admitted as if the row were empty, and the
    // leftover itself is not erased.
    EXPECT_EQ(t->and_partite[0][2], 2);
    EXPECT_EQ(t->and_partite[0][3], 3);
}
