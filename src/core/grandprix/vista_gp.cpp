/*
 * Collects one card line per event of a grand-prix bet and hands the lines to the shared card
 * builder.
 */
#include "core/grandprix/vista_gp.h"

#include "core/grandprix/eventi_gp.h"
#include "core/translation/traduci.h"

#include <vector>

namespace vm::gp {

namespace sv = vm::sviluppo;

sv::SchedaScommessa scheda_scommessa_gp(const SviluppoGp& sviluppo, int k, std::uint32_t numero, std::uint32_t progressivo) {
    std::vector<sv::RigaScheda> righe;
    // righe_di gives the row numbers of the bet, and their order becomes the order of the card's
    // lines.
    for (int r : sviluppo.righe_di(k, numero)) {
        const RigaEventoGp& e = sviluppo.riga(r);
        // The event by its code: the card never reads a caption back.
        righe.push_back({e.gran_premio.trimmed(), e.codice.trimmed(), e.pilota.trimmed(), e.team.trimmed(),
                         vm::lingua::traduci(evento_testo_gp(e.evento)), e.quota});
    }
    return sv::scheda_su_righe(sviluppo.sviluppo(), k, numero, progressivo, righe);
}

} // namespace vm::gp
