#pragma once
// Grand-prix event rows for the benchmarks: rows r = 1..n with code r on four digits, driver
// "Pilota r" and origin r; `completa(r, riga)` sets the rest (event, odds, grand prix...).
#include "core/grandprix/sviluppo_gp.h"

#include <vector>

template <class Completa> std::vector<vm::gp::RigaEventoGp> righe_gp_bench(int n, Completa completa) {
    std::vector<vm::gp::RigaEventoGp> righe;
    for (int r = 1; r <= n; ++r) {
        vm::gp::RigaEventoGp g;
        g.codice = QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0'));
        g.pilota = QStringLiteral("Pilota %1").arg(r);
        g.origine = r;
        completa(r, g);
        righe.push_back(g);
    }
    return righe;
}
