#pragma once
// A fixed pseudo-random AND/LINK filter of 20 Links of 50 panels for the benchmarks: each panel
// asks `minimo` to `minimo` + 3 of the rows 1..`righe` (each row's code from `evento`) and admits
// 1 to 3 of them coming out, every third one also runs of 1 or 2; a Link holds with `da` to `a`
// of its panels, and a bet passes with `tlink` to 20 holding Links.
#include "core/filters/tabelle_and_link.h"

#include <cstdint>

// `evento(m, caso)`: the code asked of row m; caso(n) draws 0..n-1 from the same sequence.
template <class Evento>
vm::filtri::TabelleAndLink filtro_casuale(std::uint32_t seme, int righe, int minimo, int da, int a, int tlink, Evento evento) {
    vm::filtri::TabelleAndLink t;
    vm::filtri::azzera_filtri(t);
    auto caso = [&seme](int n) {
        seme = seme * 1103515245u + 12345u;
        return static_cast<int>((seme >> 16) % static_cast<std::uint32_t>(n));
    };
    t.num_and_link[0] = vm::filtri::max_link;
    for (int l = 1; l <= vm::filtri::max_link; ++l) {
        t.num_and_link[l] = vm::filtri::max_pannelli;
        t.link_da_a[l] = {static_cast<std::int16_t>(da), static_cast<std::int16_t>(a)};
        for (int p = 1; p <= vm::filtri::max_pannelli; ++p) {
            auto& eventi = t.and_eventi[l][p];
            for (int m = 1; m <= vm::filtri::max_righe; ++m) eventi[m] = 0;
            for (int n = minimo + caso(4); n > 0; --n) {
                const int m = 1 + caso(righe);
                eventi[m] = static_cast<std::int16_t>(evento(m, caso));
            }
            for (int c = 1; c <= 3; ++c) t.and_ammessi[l][p][c] = static_cast<std::int16_t>(c);
            t.and_usa_ammessi[l][p] = -1;
            if (p % 3 == 0) {
                t.and_consecutivi[l][p][1] = 1;
                t.and_consecutivi[l][p][2] = 2;
                t.and_usa_consecutivi[l][p] = -1;
            }
        }
    }
    for (int s = 0; s <= vm::filtri::max_link; ++s)
        t.and_partite[0][s] = s >= tlink ? static_cast<std::int16_t>(s) : vm::filtri::tlink_non_ammesso;
    return t;
}
