#pragma once
// The grand-prix development window as the betting window hands it over, without going through
// the betting window: the main program entered, form_f1L shown and given `n` event rows (driver
// "Pilota r", team "Team r", event "Vincente GP" unless told, odds from `quote` or 2,00, 3,00,
// ...), all on grand prix "Circuito 1" of archive `archivio`. Main-program tests only.
#include "support/ui/programma_principale.h"
#include "ui/grandprix/form_f1L.h"

#include "core/grandprix/sviluppo_gp.h"
#include "core/text/formats.h"

#include <vector>

inline std::vector<vm::gp::RigaEventoGp> righe_gp_prova(int n, const std::vector<double>& quote = {},
                                                       const QString& archivio = QStringLiteral("f10001.mdb"),
                                                       int evento = 6) {
    std::vector<vm::gp::RigaEventoGp> righe;
    for (int r = 1; r <= n; ++r) {
        vm::gp::RigaEventoGp g;
        g.codice = QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0'));
        g.archivio = archivio;
        g.gran_premio = g.tag_gp = QStringLiteral("Circuito 1");
        g.pilota = QStringLiteral("Pilota %1").arg(r);
        g.team = QStringLiteral("Team %1").arg(r);
        g.evento = evento;
        const double q = std::size_t(r - 1) < quote.size() ? quote[std::size_t(r - 1)] : 1.0 + r;
        g.quota = vm::fmt::format(q, QStringLiteral("0.00")).rightJustified(6);
        g.origine = r;
        righe.push_back(g);
    }
    return righe;
}

// Null when the program did not get that far. The caller unloads finestre::form_f1L::id.
inline vm::ui::gp::form_f1L* apri_sviluppo_gp(const QTemporaryDir& dir, std::vector<vm::gp::RigaEventoGp> righe,
                                              const char* lingua = "italiano") {
    if (!entra_nel_programma(dir, lingua)) return nullptr;
    namespace f = vm::ui::shell::finestre;
    vm::ui::Registry::instance().unload(f::form_f1L::id);
    auto* w = qobject_cast<vm::ui::gp::form_f1L*>(vm::ui::shell::mostra_figlia(f::form_f1L::id));
    if (!w) return nullptr;
    w->carica_quote();
    w->carica_righe(std::move(righe));
    return w;
}
