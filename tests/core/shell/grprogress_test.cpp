/*
 * Checks the limits of a progress value and the moving wave of a progress bar. A value is clamped
 * between its limits, with a state that names the limit reached. The wave is two equally wide
 * copies that move left by 100 a tick and go back behind each other, while its colours are a
 * function of the column.
 */
#include "core/shell/grprogress.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vm::shell;

TEST(ProgressoLimiti, ClampsToTheLimitReachedAndTheMinimumWinsWhenLimitsCross) {
    const struct { int v, min, max; bool limite; vm::shell::Stato stato; int valore; } cases[] = {
        {50, 0, 100, false, vm::shell::Stato::Movimento, 50},
        {99, 0, 100, false, vm::shell::Stato::Movimento, 99},
        {100, 0, 100, true, vm::shell::Stato::Massimo, 100},
        {150, 0, 100, true, vm::shell::Stato::Massimo, 100},
        {0, 0, 100, true, vm::shell::Stato::Minimo, 0},
        {-7, 0, 100, true, vm::shell::Stato::Minimo, 0},
        {5, 5, 5, true, vm::shell::Stato::Minimo, 5},    // equal limits: both branches, the minimum last
        {9, 5, 5, true, vm::shell::Stato::Minimo, 5},
        {1, 5, 5, true, vm::shell::Stato::Minimo, 5},
        {50, 80, 20, true, vm::shell::Stato::Minimo, 80},  // crossed limits settle once, no ping-pong
        {10, 80, 20, true, vm::shell::Stato::Minimo, 80},
    };
    for (const auto& c : cases) {
        // With 50 in 80..20 the maximum would give 20, which is below 80, so the minimum settles
        // the value at 80 with state Minimo.
        const vm::shell::Esito e = controllo_limiti(std::int16_t(c.v), std::int16_t(c.min), std::int16_t(c.max));
        EXPECT_EQ(e.limite, c.limite) << c.v << " in " << c.min << ".." << c.max;
        EXPECT_EQ(e.valore, c.valore) << c.v << " in " << c.min << ".." << c.max;
        if (c.limite) {
            EXPECT_EQ(e.stato, c.stato) << c.v << " in " << c.min << ".." << c.max;
        }
    }
}

TEST(ProgressoOnda, CopiesScrollLeftAndWrapWithTheirOverlap) {
    const int w = vm::shell::onda_larghezza_px * 15;
    vm::shell::Onda o = onda_iniziale(w);
    EXPECT_EQ(o.left1, 0);
    EXPECT_EQ(o.left2, w);
    vm::shell::muovi_onda(o, w);
    EXPECT_EQ(o.left1, -100);
    EXPECT_EQ(o.left2, w - 100);

    bool wrap1 = false, wrap2 = false;
    for (int tick = 0; tick < 2000; ++tick) {
        const vm::shell::Onda prima = o;
        vm::shell::muovi_onda(o, w);
        // An ordinary step lowers the position, so a rise can only be a wrap.
        if (o.left1 > prima.left1) {  // the first copy went back behind the second
            wrap1 = true;
            EXPECT_EQ(o.left2 + w - o.left1, 20);
        }
        if (o.left2 > prima.left2) {
            wrap2 = true;
            EXPECT_EQ(o.left1 + w - o.left2, 120);
        }
        // Together the copies always cover the visible strip of the busy window's bar.
        const int visibile = 8655;
        // a is the left copy. The strip is covered if a starts at or before 0 and either reaches
        // 8655 alone or meets b, which then reaches it.
        const int a = std::min(o.left1, o.left2), b = std::max(o.left1, o.left2);
        const bool coperta = a <= 0 && (a + w >= visibile || (b <= a + w && b + w >= visibile));
        ASSERT_TRUE(coperta) << "gap at tick " << tick;
    }
    EXPECT_TRUE(wrap1);
    EXPECT_TRUE(wrap2);
}

TEST(ProgressoOnda, WaveColoursRiseAndFallBetweenTheirTurningPoints) {
    const struct { int col; unsigned rgb; } punti[] = {
        {0, 0x3366FF}, {190, 0x99CBFF}, {417, 0x3366FF}, {645, 0x98CBFF}, {834, 0x3366FF},
    };
    for (const auto& p : punti) EXPECT_EQ(vm::shell::colore_onda(p.col), p.rgb) << p.col;
    for (int c = 0; c < vm::shell::onda_larghezza_px; ++c) {
        // Blue stays at its full 0xFF in every column; red moves between 0x33 (51) and 0x99 (153).
        EXPECT_EQ(vm::shell::colore_onda(c) & 0xFF, 0xFFu);
        const unsigned r = vm::shell::colore_onda(c) >> 16;
        EXPECT_TRUE(r >= 51 && r <= 153) << c;
    }
    // Columns 100 and 150 lie before the crest at 190; 300 and 350 lie between it and the trough
    // at 417.
    EXPECT_LT(vm::shell::colore_onda(100) >> 16, vm::shell::colore_onda(150) >> 16);  // rising
    EXPECT_GT(vm::shell::colore_onda(300) >> 16, vm::shell::colore_onda(350) >> 16);  // falling
}
