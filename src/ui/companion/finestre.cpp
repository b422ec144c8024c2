/*
 * Lists the companion's ten windows and the five procedures that can be called on them by name,
 * taken from the constants in the header.
 */
#include "ui/companion/finestre.h"

namespace vm::ui::compagno {

const Catalogo& catalogo() {
    namespace f = finestre;
    // Built once, at the first call. A window or procedure added to the header must be added here
    // by hand.
    static const Catalogo c{{f::form_qorv1::id, f::form_progress::id, f::form_qorv2::id, f::frmapri::id, f::Form_qorv3::id,
                            f::Form_scelta_camp::id, f::Form_capitale::id, f::Form_QR::id,
                            f::Form_Quote_Qorv::id, f::frmimporta_quote::id},
                           {descrivi(f::form_qorv1::Command1_Click), descrivi(f::form_qorv2::Cmdvantaggio_Click),
                            descrivi(f::form_qorv2::MSFlexGrid1_Click), descrivi(f::Form_qorv3::cmdacc_Click),
                            descrivi(f::Form_scelta_camp::campionati_tutti)}, {}};
    return c;
}

} // namespace vm::ui::compagno
