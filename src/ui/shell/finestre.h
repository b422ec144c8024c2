#pragma once
// The main program's windows and the public procedures that the menus and other windows call:
// every window the program knows, those built in this version and those that a later version
// builds (in_attesa: the menu items and buttons that open them stay disabled). A window's ids
// live in the namespace named after it: finestre::frmcampionati::id,
// finestre::frmcampionati::iniz_cmpionati.
//
// Windows of ui/shared that this program declares are listed here too. Adding an id here means
// adding it to catalogo() (finestre.cpp); a test checks both against the declared windows.
#include "core/analysis/piramide_scelte.h"
#include "core/analysis/scelta.h"
#include "ui/common/finestra.h"

namespace vm::ui::shell::finestre {

// Built in this version.
namespace MDIForm1 {
inline constexpr IdFinestra id{"MDIForm1"};
// Operations that other windows run again to start over.
inline constexpr Procedura<> mnuapri_Click{id, "mnuapri_Click"};
inline constexpr Procedura<> mnucampionato_seleziona_Click{id, "mnucampionato_seleziona_Click"};
inline constexpr Procedura<> mnucompetizioni_Click{id, "mnucompetizioni_Click"};
inline constexpr Procedura<> mnuformula1_Click{id, "mnuformula1_Click"};
inline constexpr Procedura<> mnuaggiorna_Click{id, "mnuaggiorna_Click"};
inline constexpr Procedura<> mnusccalcio_Click{id, "mnusccalcio_Click"};
inline constexpr Procedura<> mnuscformula1_Click{id, "mnuscformula1_Click"};
inline constexpr Procedura<> crea_progress{id, "crea_progress"};
inline constexpr Procedura<> goto_velmora_HP{id, "goto_velmora_HP"};
} // namespace MDIForm1

namespace frmSplash {
inline constexpr IdFinestra id{"frmSplash"};
}
namespace form_ProgressBar {
inline constexpr IdFinestra id{"form_ProgressBar"};
}
namespace frmCasaFuoricasa {
inline constexpr IdFinestra id{"frmCasaFuoricasa"};
}
namespace frmRisultatiTempoReale {
inline constexpr IdFinestra id{"frmRisultatiTempoReale"};
}
namespace frmcampionati {
inline constexpr IdFinestra id{"frmcampionati"};
inline constexpr Procedura<int> iniz_cmpionati{id, "iniz_cmpionati"};
inline constexpr Procedura<> modo_crea{id, "modo_crea"};
} // namespace frmcampionati

namespace Form_handicap {  // handicap setting
inline constexpr IdFinestra id{"Form_handicap"};
}
namespace Form_coppa {  // cup archive
inline constexpr IdFinestra id{"Form_coppa"};
}
namespace Form_coppa2 {  // new cup competition
inline constexpr IdFinestra id{"Form_coppa2"};
}
namespace frmimporta {  // files of results brought into the archives
inline constexpr IdFinestra id{"frmimporta"};
}
namespace frmfonti {  // the list of sources of results
inline constexpr IdFinestra id{"frmfonti"};
}
namespace Form_msg {  // the message of an archive update
inline constexpr IdFinestra id{"Form_msg"};
}
namespace frmvelmora {  // football betting window
inline constexpr IdFinestra id{"frmvelmora"};
inline constexpr Procedura<> iniz{id, "iniz"};
// The statistics search over the choice that the chooser's "CALCOLO" (or a reopened system) hands
// over; it returns when the search is over.
inline constexpr Procedura<vm::analisi::SceltaAnalisi> Command6_Click{id, "Command6_Click"};
// The same search for the predictions, the window left out of sight.
inline constexpr Procedura<vm::analisi::SceltaAnalisi> RicercaPronostici{id, "RicercaPronostici"};
// The development window's "Esci": the integral bets enumerated again, the window shown again.
inline constexpr Procedura<> ritorno_da_scomposizione{id, "ritorno_da_scomposizione"};
// The high (70) and medium-high (62) forecasts over the table of the last search.
inline constexpr Procedura<> AvviaPronosticiAlti{id, "AvviaPronosticiAlti"};
inline constexpr Procedura<> AvviaPronosticiMedi{id, "AvviaPronosticiMedi"};
} // namespace frmvelmora

namespace frmapri {  // saved systems
inline constexpr IdFinestra id{"frmapri"};
inline constexpr Procedura<> iniz_frmapri{id, "iniz_frmapri"};
} // namespace frmapri

// The AND/LINK filter editor, one class in two windows (development, betting), and its T-Link
// and range dialog, one per editor.
namespace form_ANDLINK {
inline constexpr IdFinestra id{"form_ANDLINK"};
}
namespace form_ANDLINK2 {
inline constexpr IdFinestra id{"form_ANDLINK2"};
}
namespace and_link2_tot {
inline constexpr IdFinestra id{"and_link2_tot"};
}
namespace and_link2_tot2 {
inline constexpr IdFinestra id{"and_link2_tot2"};
}
// The grand-prix AND/LINK editor (the same class in its grand-prix rows) and its T-Link and range
// dialog; hosts: the grand-prix betting and development windows.
namespace Form_f1h {
inline constexpr IdFinestra id{"Form_f1h"};
}
namespace Form_f1i {
inline constexpr IdFinestra id{"Form_f1i"};
}
namespace form_scomp {  // development of a football system
inline constexpr IdFinestra id{"form_scomp"};
}

// Built by a later version.
namespace Form_scelta_camp {  // analysis chooser
inline constexpr IdFinestra id{"Form_scelta_camp"};
inline constexpr Procedura<> campionati_tutti{id, "campionati_tutti"};
inline constexpr Procedura<> carica_combo_scelta_giornata{id, "carica_combo_scelta_giornata"};
// The search's progress on the chooser's Pic_progress: `fatti` of `totale` steps with the text of
// the step (the championship being searched); totale 0 hides the band again.
inline constexpr Procedura<int, int, QString> progresso_ricerca{id, "progresso_ricerca"};
// The captions of the step the search has reached (a vm::analisi::FaseRicerca).
inline constexpr Procedura<int> fase_ricerca{id, "fase_ricerca"};
} // namespace Form_scelta_camp
namespace Form_f1e {  // grand-prix chooser
inline constexpr IdFinestra id{"Form_f1e"};
}
namespace Form_f1g {  // grand-prix betting window
inline constexpr IdFinestra id{"Form_f1g"};
inline constexpr Procedura<> iniz_f1{id, "iniz_f1"};
// The development window was left: the bets generated again, the window shown.
inline constexpr Procedura<> ritorno_da_scomposizione{id, "ritorno_da_scomposizione"};
} // namespace Form_f1g
namespace form_f1L {  // development of a grand-prix system
inline constexpr IdFinestra id{"form_f1L"};
}
namespace Form_f1 {  // grand-prix archive
inline constexpr IdFinestra id{"Form_f1"};
}
namespace Form_f1a {  // new grand-prix archive
inline constexpr IdFinestra id{"Form_f1a"};
}
namespace Form_f1b {  // one grand prix: grid and arrival
inline constexpr IdFinestra id{"Form_f1b"};
}
namespace Form_f1c {  // drivers' and teams' standings
inline constexpr IdFinestra id{"Form_f1c"};
}
namespace Form_f1d {  // season summary
inline constexpr IdFinestra id{"Form_f1d"};
}
namespace frm_pronostici {  // predictions
inline constexpr IdFinestra id{"frm_pronostici"};
// The search over the betting window's probability table for a minimum of 70 (high) or 62
// (medium-high); afterwards the window holds the predicted matches (shown by the caller when
// there are at least two).
inline constexpr Procedura<int> Pronostici_CercaPartite{id, "Pronostici_CercaPartite"};
} // namespace frm_pronostici
namespace Form_piramide {  // statistical pyramid, filled by the betting window's "Piramide"
inline constexpr IdFinestra id{"Form_piramide"};
inline constexpr Procedura<vm::analisi::SceltePiramide> riempi_piramide{id, "riempi_piramide"};
}

} // namespace vm::ui::shell::finestre

namespace vm::ui::shell {
// The catalogue above as a list, with the menu items that open windows.
const Catalogo& catalogo();
} // namespace vm::ui::shell
