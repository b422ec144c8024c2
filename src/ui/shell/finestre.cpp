/*
 * Builds the program's catalogue: its windows, the procedures they offer to one another and the
 * menu items that open windows. The ids and procedures come from the constants in finestre.h,
 * while the menu part is read from the main window's own table. The result is put together once
 * and then only read.
 */
#include "ui/shell/finestre.h"

#include "ui/shell/MDIForm1.h"

namespace vm::ui::shell {

// The reference stays valid for the whole run, as it points to a static object filled on the first
// call.
const Catalogo& catalogo() {
    namespace f = finestre;
    static const Catalogo catalogo_programma = [] {
        Catalogo c;
        // The inserts below extend this same list, so the catalogue ends up with one flat sequence
        // of ids. An id left out here is still usable through its constant but is absent from the
        // catalogue.
        c.finestre = {f::MDIForm1::id, f::frmSplash::id, f::form_ProgressBar::id, f::frmCasaFuoricasa::id,
                      f::frmRisultatiTempoReale::id, f::frmcampionati::id, f::frmapri::id, f::Form_scelta_camp::id,
                      f::frmvelmora::id, f::Form_handicap::id, f::Form_f1e::id, f::Form_f1g::id, f::Form_f1::id,
                      f::Form_f1a::id, f::Form_f1b::id, f::Form_f1c::id, f::Form_f1d::id,
                      f::Form_coppa::id, f::Form_coppa2::id, f::Form_msg::id, f::frm_pronostici::id,
                      f::Form_piramide::id, f::form_scomp::id};
        c.finestre.insert(c.finestre.end(), {f::form_ANDLINK::id, f::form_ANDLINK2::id, f::and_link2_tot::id, f::and_link2_tot2::id});
        c.finestre.insert(c.finestre.end(), {f::Form_f1h::id, f::Form_f1i::id});
        c.finestre.push_back(f::form_f1L::id);
        c.finestre.push_back(f::frmimporta::id);
        c.finestre.push_back(f::frmfonti::id);
        // Procedures differ in their argument types, for instance none for iniz and an int for
        // modo numbers such as iniz_cmpionati, so descrivi turns each into an entry of one common
        // list.
        c.procedure = {
            descrivi(f::MDIForm1::mnuapri_Click), descrivi(f::MDIForm1::mnucampionato_seleziona_Click),
            descrivi(f::MDIForm1::mnucompetizioni_Click), descrivi(f::MDIForm1::mnuformula1_Click),
            descrivi(f::MDIForm1::mnuaggiorna_Click), descrivi(f::MDIForm1::mnusccalcio_Click),
            descrivi(f::MDIForm1::mnuscformula1_Click), descrivi(f::MDIForm1::crea_progress),
            descrivi(f::MDIForm1::goto_velmora_HP),
            descrivi(f::frmcampionati::iniz_cmpionati), descrivi(f::frmcampionati::modo_crea),
            descrivi(f::frmapri::iniz_frmapri),
            descrivi(f::Form_scelta_camp::campionati_tutti), descrivi(f::Form_scelta_camp::carica_combo_scelta_giornata),
            descrivi(f::Form_scelta_camp::progresso_ricerca), descrivi(f::Form_scelta_camp::fase_ricerca),
            descrivi(f::frmvelmora::Command6_Click), descrivi(f::frmvelmora::RicercaPronostici),
            descrivi(f::frmvelmora::iniz), descrivi(f::frmvelmora::ritorno_da_scomposizione),
            descrivi(f::Form_f1g::iniz_f1), descrivi(f::Form_piramide::riempi_piramide),
            descrivi(f::frm_pronostici::Pronostici_CercaPartite), descrivi(f::frmvelmora::AvviaPronosticiAlti),
            descrivi(f::frmvelmora::AvviaPronosticiMedi),
        };
        c.procedure.push_back(descrivi(f::Form_f1g::ritorno_da_scomposizione));
        // Derived from tabella_menu, so a new menu row that opens windows gets here without being
        // listed a second time.
        c.accessi = MDIForm1::accessi();
        return c;
    }();
    return catalogo_programma;
}

} // namespace vm::ui::shell
