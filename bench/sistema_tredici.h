#pragma once
// The betting window of the window benchmarks: every shipped season searched by match day, the
// event "1" picked on 13 matches with its odds, the windows drawn. Made once per process.
#include "programma_bench.h"

#include "core/analysis/scelta.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QPoint>

#include <stdexcept>

namespace bench_sistema {

constexpr int partite_sistema = 13;
constexpr int colonna_segno_1 = 2;  // event code 3, "1"

// Where the grid shows the cell of row `riga`, column `colonna`, in its viewport.
inline QPoint punto_cella(vm::ui::scommessa::frmvelmora* w, int riga, int colonna) {
    return w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(riga - 1, colonna - 1)).center();
}

inline vm::ui::scommessa::frmvelmora* finestra_sistema() {
    static vm::ui::scommessa::frmvelmora* w = [] {
        namespace f = vm::ui::shell::finestre;
        ProgrammaBench& p = programma_bench();
        const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(p.archivi);
        auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
        for (auto& c : scelta.campionati) c.spuntato = false;
        for (const auto& r : elenco.righe)
            if (r.presente()) {
                auto& c = scelta.campionati[size_t(r.numero)];
                c.spuntato = true;
                c.giornata = r.mostra_terminato() ? r.giornate : r.giornata_mostrata();
            }
        scelta.per_data = false;
        auto* v = qobject_cast<vm::ui::scommessa::frmvelmora*>(vm::ui::shell::mostra_figlia(f::frmvelmora::id));
        if (!v || !vm::ui::chiama(f::frmvelmora::iniz)) throw std::runtime_error("no betting window");
        v->Command6_Click(scelta);
        for (int riga = 2; riga < 2 + partite_sistema; ++riga) {
            v->MSFlexGrid1_MouseDown(riga, colonna_segno_1, punto_cella(v, riga, colonna_segno_1));
            v->cmbquota->setEditText(QStringLiteral("1,50"));
            v->Command4_Click();
        }
        disegna_finestre();
        return v;
    }();
    return w;
}

} // namespace bench_sistema
