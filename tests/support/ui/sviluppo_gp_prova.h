#pragma once
// The grand-prix development window as the betting window hands it over, without going through
// the betting window: the main program entered, form_f1L shown and given `n` event rows (driver
// "Pilota r", team "Team r", event "Vincente GP" unless told, odds from `quote` or 2,00, 3,00,
// ...), all on grand prix "Circuito 1" of archive `archivio`. Main-program tests only.
#include "support/ui/programma_principale.h"
#include "ui/grandprix/form_f1L.h"

#include "core/filters/tabelle_and_link.h"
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

// The AND/LINK tables of one Link (1..1) holding one panel on rows 1 and 3 ("Vincente GP"), with
// exactly one of them hit admitted; T-Link admits 1. The caller applies it (controllo_filtro) and
// resets the tables (azzera_filtri).
inline void filtro_gp_prova() {
    vm::filtri::TabelleAndLink& t = vm::filtri::tabelle_and_link();
    t.num_and_link[0] = t.num_and_link[1] = 1;
    t.link_da_a[1] = {1, 1};
    t.and_partite[0][1] = 1;
    t.and_partite[1][1] = 2;
    for (int r = 1; r <= 13; ++r) t.and_eventi[1][1][r] = 0;
    t.and_eventi[1][1][1] = t.and_eventi[1][1][3] = 6;
    t.and_ammessi[1][1][1] = 1;
    t.and_usa_ammessi[1][1] = -1;
}
