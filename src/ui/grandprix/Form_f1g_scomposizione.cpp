#include "ui/grandprix/Form_f1g.h"
#include "ui/grandprix/form_f1L.h"

#include "core/filters/tabelle_and_link.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QPushButton>

namespace vm::ui::gp {

namespace f = vm::ui::shell::finestre;

void Form_f1g::collega_scomposizione() {
    Cmdscomposizione->setEnabled(true);
    connect(Cmdscomposizione, &QPushButton::clicked, this, &Form_f1g::Cmdscomposizione_Click);
}

void Form_f1g::Cmdscomposizione_Click() {
    const auto c = vm::gp::conta_gp(tabella_);
    if (c.eventi == 0) {
        msgbox(vm::lingua::traduci(QStringLiteral(
            "Non è stato selezionato alcun evento. Non è possibile effettuare la scomposizione.")));
        return;
    }
    if (c.eventi < 3) {
        msgbox(vm::lingua::traduci(
            QStringLiteral("Sono stati selezionati meno di 3 eventi, impossibile effettuare la scomposizione")));
        return;
    }
    // The rows as data, each from its own record, in the order of the screen.
    auto righe = vm::gp::righe_da_consegna(vm::gp::righe_sviluppo_gp(tabella_, righe_));
    if (int(righe.size()) < vm::gp::righe_minime_gp) return;
    CursoreAttesa attesa;
    Registry::instance().unload(f::form_f1L::id);
    auto* w = qobject_cast<form_f1L*>(shell::mostra_figlia(f::form_f1L::id));
    if (!w) return;
    hide();
    w->carica_quote();
    w->carica_righe(std::move(righe));
}

void Form_f1g::ritorno_da_scomposizione() {
    vm::filtri::azzera_filtri();
    Command12_Click();
    show();
}

} // namespace vm::ui::gp
