#pragma once
// The companion's windows and the public procedures that its windows call (see
// ui/shell/finestre.h for the main program's). None of the main program's windows is declared in
// the companion, and none of these in the main program; a test checks both.
#include "ui/common/finestra.h"

namespace vm::ui::compagno::finestre {

namespace form_qorv1 {
inline constexpr IdFinestra id{"form_qorv1"};
inline constexpr Procedura<> Command1_Click{id, "Command1_Click"};
} // namespace form_qorv1

namespace form_qorv2 {
inline constexpr IdFinestra id{"form_qorv2"};
inline constexpr Procedura<> Cmdvantaggio_Click{id, "Cmdvantaggio_Click"};
inline constexpr Procedura<> MSFlexGrid1_Click{id, "MSFlexGrid1_Click"};
} // namespace form_qorv2

// The saved odds groups: one opened, the group in memory saved under a name.
namespace frmapri {
inline constexpr IdFinestra id{"frmapri"};
} // namespace frmapri

namespace Form_qorv3 {
inline constexpr IdFinestra id{"Form_qorv3"};
inline constexpr Procedura<int> cmdacc_Click{id, "cmdacc_Click"};
} // namespace Form_qorv3

// The match chooser both programs show; the companion's loads the chosen matches into the grids.
namespace Form_scelta_camp {
inline constexpr IdFinestra id{"Form_scelta_camp"};
inline constexpr Procedura<> campionati_tutti{id, "campionati_tutti"};
} // namespace Form_scelta_camp

namespace form_progress {
inline constexpr IdFinestra id{"form_progress"};
} // namespace form_progress

namespace Form_capitale {
inline constexpr IdFinestra id{"Form_capitale"};
} // namespace Form_capitale

namespace Form_QR {
inline constexpr IdFinestra id{"Form_QR"};
} // namespace Form_QR

namespace Form_Quote_Qorv {
inline constexpr IdFinestra id{"Form_Quote_Qorv"};
} // namespace Form_Quote_Qorv

// A file of odds in the football-data layout made into an odds group.
namespace frmimporta_quote {
inline constexpr IdFinestra id{"frmimporta_quote"};
} // namespace frmimporta_quote

} // namespace vm::ui::compagno::finestre

namespace vm::ui::compagno {
// The catalogue above as a list.
const Catalogo& catalogo();
} // namespace vm::ui::compagno
