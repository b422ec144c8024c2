// What the AND/LINK editors write into the filter tables: storing a panel from its draft, the
// recounts, the deletions, stepping, T-Link and range, and the event texts of the rows.
#include "core/filters/editore.h"

#include "core/betting/eventi.h"

#include <gtest/gtest.h>

#include <memory>

namespace f = vm::filtri;
using f::StatoCella;

namespace {

std::unique_ptr<f::TabelleAndLink> tabelle_vuote() {
    auto t = std::make_unique<f::TabelleAndLink>();
    f::azzera_filtri(*t);
    return t;
}

// A draft on rows `righe` (code 3 each) with Ammessi cells in these states, the rest free.
f::BozzaPannello bozza(std::initializer_list<int> righe, std::initializer_list<std::pair<int, StatoCella>> ammessi = {}) {
    f::BozzaPannello b;
    for (int m : righe) b.codici[m] = 3;
    f::adegua_celle(b, int(righe.size()), f::righe_sviluppo);
    for (auto [c, s] : ammessi) b.ammessi[c] = s;
    return b;
}

// Stores a one-panel Link L whose panel holds rows `righe`, as "Conferma" does.
void link_di_un_pannello(f::TabelleAndLink& t, int L, std::initializer_list<int> righe, int C = f::righe_sviluppo) {
    f::conferma(t, L, 1, bozza(righe, {{1, StatoCella::gialla}}), C, C);
    f::ricalcola_link(t, L);
    f::conta_link(t);
}

} // namespace

TEST(EditoreAndLink, StoringAPanelCodesItsCellsAndFlagsFromFirstMarksOnly) {
    auto t = tabelle_vuote();
    f::BozzaPannello b = bozza({2, 5, 7, 9}, {{2, StatoCella::gialla}, {3, StatoCella::gialla}, {4, StatoCella::ciano}});
    b.consecutivi[1] = StatoCella::ciano;
    f::conferma(*t, 1, 1, b, f::righe_sviluppo, 9);
    const std::array<int, 7> attesi{500, 500, 2, 3, 50, 500, 500};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(t->and_ammessi[1][1][c], attesi[c]) << c;
    EXPECT_EQ(t->and_usa_ammessi[1][1], -1);
    EXPECT_EQ(t->and_consecutivi[1][1][1], 20);
    EXPECT_EQ(t->and_usa_consecutivi[1][1], 0);  // a cyan mark alone never sets the flag
    EXPECT_EQ(t->and_partite[1][1], 4);
    for (int m = 1; m <= 20; ++m) EXPECT_EQ(t->and_eventi[1][1][m], (m == 2 || m == 5 || m == 7 || m == 9) ? 3 : 0) << m;

    // Only count 4 cyan: 50 there, 500 elsewhere, the flag 0.
    f::conferma(*t, 1, 2, bozza({1, 2, 3, 4}, {{4, StatoCella::ciano}}), f::righe_sviluppo, 4);
    EXPECT_EQ(t->and_ammessi[1][2][4], 50);
    EXPECT_EQ(t->and_ammessi[1][2][3], 500);
    EXPECT_EQ(t->and_usa_ammessi[1][2], 0);

    // A chosen row beyond N is stored but not counted.
    f::conferma(*t, 1, 3, bozza({1, 6}, {{1, StatoCella::gialla}}), f::righe_sviluppo, 4);
    EXPECT_EQ(t->and_partite[1][3], 1);
    EXPECT_EQ(t->and_eventi[1][3][6], 3);
}

TEST(EditoreAndLink, TheThirteenRowEditorNeverTouchesCellsBeyondThirteen) {
    auto t = tabelle_vuote();
    for (int L = 1; L <= 3; ++L)
        for (int A = 0; A <= f::max_pannelli; ++A)
            for (int c = 14; c <= 20; ++c) {
                t->and_ammessi[L][A][c] = 7;
                t->and_consecutivi[L][A][c] = 8;
                t->and_eventi[L][A][c] = 9;
            }
    const auto guarda = [&] {
        for (int L = 1; L <= 3; ++L)
            for (int A = 0; A <= f::max_pannelli; ++A)
                for (int c = 14; c <= 20; ++c) {
                    ASSERT_EQ(t->and_ammessi[L][A][c], 7) << L << " " << A << " " << c;
                    ASSERT_EQ(t->and_consecutivi[L][A][c], 8);
                    ASSERT_EQ(t->and_eventi[L][A][c], 9);
                }
    };
    const int C = f::righe_scommessa;
    f::BozzaPannello b = bozza({1, 2, 13}, {{1, StatoCella::gialla}});
    b.codici[14] = 3;  // a row the 13-row editor does not have
    for (int L = 1; L <= 3; ++L)
        for (int A = 1; A <= 2; ++A) f::conferma(*t, L, A, b, C, 13);
    for (int L = 1; L <= 3; ++L) f::ricalcola_link(*t, L);
    f::conta_link(*t);
    guarda();
    f::cancella_quadro(*t, 1, 1, C);
    f::elimina_link(*t, 2, C);
    f::cancella_tutto(*t, 1, C);
    guarda();
}

TEST(EditoreAndLink, LinksAreCountedAndDeletedWithoutGaps) {
    auto t = tabelle_vuote();
    // Conta_link stops at the first Link without panels.
    t->num_and_link[1] = 1;
    t->num_and_link[2] = 3;
    t->num_and_link[4] = 2;
    EXPECT_EQ(f::conta_link(*t), 2);
    EXPECT_EQ(t->num_and_link[0], 2);

    t = tabelle_vuote();
    link_di_un_pannello(*t, 1, {1});
    link_di_un_pannello(*t, 2, {2, 3});
    link_di_un_pannello(*t, 3, {4, 5, 6});
    f::conferma(*t, 3, 2, bozza({7}, {{0, StatoCella::gialla}}), f::righe_sviluppo, 20);
    f::ricalcola_link(*t, 3);
    f::imposta_intervallo(*t, 3, 1, 2);
    t->and_partite[0][3] = 3;
    ASSERT_EQ(t->num_and_link[0], 3);

    // Deleting Link 2 of 3 moves Link 3 down, ranges and flags with it; Link 3 is empty.
    f::cancella_tutto(*t, 2, f::righe_sviluppo);
    EXPECT_EQ(t->num_and_link[0], 2);
    EXPECT_EQ(t->num_and_link[2], 2);
    EXPECT_EQ(t->num_and_link[3], 0);
    EXPECT_EQ(t->link_da_a[2][0], 1);
    EXPECT_EQ(t->link_da_a[2][1], 2);
    EXPECT_EQ(t->and_partite[2][1], 3);
    EXPECT_EQ(t->and_eventi[2][2][7], 3);
    EXPECT_EQ(t->and_usa_ammessi[2][2], -1);
    EXPECT_EQ(t->and_partite[3][1], 0);
    EXPECT_EQ(t->and_partite[0][3], 3);  // T-Link codes are not renumbered

    // Deleting the only panel of a Link removes the Link.
    EXPECT_TRUE(f::cancella_quadro(*t, 1, 1, f::righe_sviluppo));
    EXPECT_EQ(t->num_and_link[0], 1);
    EXPECT_EQ(t->and_partite[1][1], 3);

    // Deleting the only Link resets the whole filter.
    f::cancella_tutto(*t, 1, f::righe_sviluppo);
    EXPECT_EQ(*t, *tabelle_vuote());
}

TEST(EditoreAndLink, DeletingAPanelMovesTheLaterOnesUpAndRecountsTheLink) {
    auto t = tabelle_vuote();
    for (int A = 1; A <= 3; ++A) f::conferma(*t, 1, A, bozza({A}, {{1, StatoCella::gialla}}), f::righe_sviluppo, 20);
    EXPECT_EQ(f::ricalcola_link(*t, 1), 3);
    EXPECT_EQ(t->link_da_a[1][0], 3);
    EXPECT_EQ(t->link_da_a[1][1], 3);

    EXPECT_FALSE(f::cancella_quadro(*t, 1, 2, f::righe_sviluppo));
    EXPECT_EQ(t->and_eventi[1][2][3], 3);  // panel 3 is now panel 2
    EXPECT_EQ(t->and_partite[1][3], 0);
    EXPECT_EQ(t->and_eventi[1][50][1], 500);
    EXPECT_EQ(f::ricalcola_link(*t, 1), 2);
}

TEST(EditoreAndLink, APanelStoredAndShownAgainGivesTheSameDraftAndVerdicts) {
    auto t = tabelle_vuote();
    // Rows 2 and 5 with code 1 at count 1 and 30 at count 2 (N = 6).
    t->and_eventi[1][1][2] = 4;
    t->and_eventi[1][1][5] = 16;
    t->and_ammessi[1][1][1] = 1;
    t->and_ammessi[1][1][2] = 30;
    const f::BozzaPannello b = f::bozza_memorizzata(*t, 1, 1, 6, f::righe_sviluppo);
    EXPECT_EQ(b.codici[2], 4);
    EXPECT_EQ(b.codici[5], 16);
    EXPECT_EQ(f::partite_scelte(b, 6), 2);
    EXPECT_EQ(b.ammessi[0], StatoCella::bianca);
    EXPECT_EQ(b.ammessi[1], StatoCella::gialla);
    EXPECT_EQ(b.ammessi[2], StatoCella::ciano);
    EXPECT_EQ(b.ammessi[3], StatoCella::grigia);

    // Stored again, the panel keeps its codes.
    auto u = tabelle_vuote();
    f::conferma(*u, 1, 1, b, f::righe_sviluppo, 6);
    EXPECT_EQ(u->and_ammessi[1][1][1], 1);
    EXPECT_EQ(u->and_ammessi[1][1][2], 30);
    EXPECT_EQ(u->and_eventi[1][1][5], 16);
}

TEST(EditoreAndLink, CellsFollowTheRowsAndThePresses) {
    f::BozzaPannello b = bozza({1, 2, 3}, {{2, StatoCella::gialla}});
    // A fourth row frees cell 4 and keeps the mark on 2.
    f::adegua_celle(b, 4, f::righe_scommessa);
    EXPECT_EQ(b.ammessi[4], StatoCella::bianca);
    EXPECT_EQ(b.ammessi[2], StatoCella::gialla);
    EXPECT_EQ(b.ammessi[5], StatoCella::grigia);
    // Down to one row: the mark on 2 goes.
    f::adegua_celle(b, 1, f::righe_scommessa);
    EXPECT_EQ(b.ammessi[2], StatoCella::grigia);
    EXPECT_FALSE(f::bozza_segnata(b, f::righe_scommessa));

    struct Caso {
        StatoCella prima;
        StatoCella dopo;
        f::EsitoPressione esito;
    };
    for (const Caso& c : {Caso{StatoCella::grigia, StatoCella::grigia, f::EsitoPressione::nulla},
                          Caso{StatoCella::bianca, StatoCella::gialla, f::EsitoPressione::segnata},
                          Caso{StatoCella::ciano, StatoCella::gialla, f::EsitoPressione::segnata},
                          Caso{StatoCella::gialla, StatoCella::bianca, f::EsitoPressione::senza_segni}}) {
        f::BozzaPannello p = bozza({1, 2});
        p.consecutivi[0] = StatoCella::gialla;  // the other row does not count for the scan
        p.ammessi[1] = c.prima;
        EXPECT_EQ(f::premi_cella(p, f::RigaConteggi::ammessi, 1, f::righe_sviluppo), c.esito);
        EXPECT_EQ(p.ammessi[1], c.dopo);
    }
    // A mark left in the row keeps it marked.
    f::BozzaPannello p = bozza({1, 2}, {{0, StatoCella::gialla}, {2, StatoCella::gialla}});
    EXPECT_EQ(f::premi_cella(p, f::RigaConteggi::ammessi, 0, f::righe_sviluppo), f::EsitoPressione::segnata);
}

TEST(EditoreAndLink, StepsTLinkAndRangeStayWithinTheirLimits) {
    auto t = tabelle_vuote();
    for (int i = 0; i < 60; ++i) f::pannello_avanti(*t, 2);
    EXPECT_EQ(t->and_aperti[2], 50);
    EXPECT_EQ(t->and_corrente[2], 50);
    for (int i = 0; i < 60; ++i) f::pannello_indietro(*t, 2);
    EXPECT_EQ(t->and_aperti[2], 1);
    EXPECT_EQ(t->and_corrente[2], 1);

    std::array<bool, 21> tl{};
    tl[0] = tl[2] = true;
    f::imposta_tlink(*t, tl);
    EXPECT_EQ(t->and_partite[0][0], 0);
    EXPECT_EQ(t->and_partite[0][1], 100);
    EXPECT_EQ(t->and_partite[0][2], 2);
    EXPECT_EQ(t->and_partite[0][20], 100);

    t->num_and_link[1] = 4;
    f::imposta_intervallo(*t, 1, 3, 9);
    EXPECT_EQ(t->link_da_a[1][0], 3);
    EXPECT_EQ(t->link_da_a[1][1], 4);
    f::imposta_intervallo(*t, 1, 3, 2);
    EXPECT_EQ(t->link_da_a[1][0], 2);
    EXPECT_EQ(t->link_da_a[1][1], 2);
}

TEST(EditoreAndLink, EveryEventGoesThroughItsTextAndBack) {
    struct Caso {
        const char* tipo;
        const char* valore;
        int codice;
    };
    for (const Caso& c : {Caso{"Segna", "B", 16}, Caso{"R.Es. 90°", "Altri", 65}, Caso{"Handicap", "H2", 10},
                          Caso{"R.H.(90°)", "X", 10}, Caso{"R.F.(90°)", "x", 0}, Caso{"Und./Over", "Und", 0},
                          Caso{"Nessuno", "1", 0}})
        EXPECT_EQ(f::converti_tipo(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valore)), c.codice) << c.tipo << c.valore;
    EXPECT_EQ(f::testo_evento(15), QStringLiteral(" Segna     - A"));

    QStringList voci{QStringLiteral(" - - - - - - - - - - ")};
    for (int c = vm::scommessa::primo_evento; c <= vm::scommessa::ultimo_evento; ++c) voci << f::testo_evento(c);
    for (int c = vm::scommessa::primo_evento; c <= vm::scommessa::ultimo_evento; ++c) {
        EXPECT_EQ(f::codice_da_testo(f::testo_evento(c)), c) << c;
        EXPECT_EQ(f::converti_num(c, voci), c - 2) << c;
    }
    EXPECT_EQ(f::converti_num(500, voci), 0);
    EXPECT_EQ(f::converti_num(4, {voci[0], voci[1]}), 0);  // not among the items
}

TEST(EditoreAndLink, CaptionsKeepTheBlankOfTheSign) {
    EXPECT_EQ(f::titolo_pannello(1), QStringLiteral("And  1"));
    EXPECT_EQ(f::titolo_link(QStringLiteral("Link n."), 12), QStringLiteral("Link n.  12"));
    EXPECT_EQ(f::testo_intervallo(QStringLiteral("da"), QStringLiteral("a"), 0, 0), QStringLiteral("da  0  a  0"));
}

// A reorder of the host's rows: every panel keeps naming the same rows, wherever they went.
TEST(EditoreAndLink, ARowPermutationMovesEveryPanelsRowsWithTheirRows) {
    auto t = tabelle_vuote();
    link_di_un_pannello(*t, 1, {1, 2}, f::righe_scommessa);
    link_di_un_pannello(*t, 2, {5}, f::righe_scommessa);
    t->and_eventi[2][1][5] = 7;
    t->and_eventi[1][3][4] = 6;  // a panel not counted in its Link moves too
    t->and_eventi[1][1][15] = 9; // beyond the rows in play: stays
    const auto prima = *t;
    // New order 5, 1, 4, 2, 3: new row r was row da[r].
    const std::vector<int> da{0, 5, 1, 4, 2, 3};
    ASSERT_TRUE(f::permuta_righe(*t, da));
    for (int L : {1, 2})
        for (int A : {1, 3})
            for (int r = 1; r <= 5; ++r)
                EXPECT_EQ(t->and_eventi[L][A][r], prima.and_eventi[L][A][da[std::size_t(r)]]) << L << A << r;
    EXPECT_EQ(t->and_eventi[2][1][1], 7);
    EXPECT_EQ(t->and_eventi[1][1][2], 3);
    EXPECT_EQ(t->and_eventi[1][1][4], 3);
    EXPECT_EQ(t->and_eventi[1][1][1], 0);
    EXPECT_EQ(t->and_eventi[1][3][3], 6);
    EXPECT_EQ(t->and_eventi[1][1][6], prima.and_eventi[1][1][6]);
    EXPECT_EQ(t->and_eventi[1][1][15], 9);
    // Only the row entries move.
    auto senza_righe = *t;
    senza_righe.and_eventi = prima.and_eventi;
    EXPECT_EQ(senza_righe, prima);
    // The inverse permutation gives the tables back.
    std::vector<int> inversa(6, 0);
    for (int r = 1; r <= 5; ++r) inversa[std::size_t(da[std::size_t(r)])] = r;
    ASSERT_TRUE(f::permuta_righe(*t, inversa));
    EXPECT_EQ(*t, prima);

    // Not a permutation: nothing changes.
    for (const std::vector<int>& male : {std::vector<int>{0, 1, 1, 3}, std::vector<int>{0, 2, 4, 1}, std::vector<int>{0, 0, 1},
                                         std::vector<int>(23, 1)}) {
        EXPECT_FALSE(f::permuta_righe(*t, male));
        EXPECT_EQ(*t, prima);
    }
}
