/*
 * Takes the betting window's selection into form_f1L and brings the window back afterwards. A
 * click counts the selected events and refuses none, fewer than three, or two on one driver. The
 * rows then go as plain records to a newly opened form_f1L, while this window merely hides.
 * ritorno_da_scomposizione shows it again once form_f1L closes.
 */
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
    connect(Cmdscomposizione, &QPushButton::clicked, this, &Form_f1g::Cmdscomposizione_Click);
}

QString Form_f1g::motivo_un_evento(const QString& pilota) {
    return vm::lingua::traduci(
               QStringLiteral("Il pilota %1 ha più di un evento in gioco: la scomposizione ne accetta uno solo per pilota."))
        .arg(pilota);
}

void Form_f1g::Cmdscomposizione_Click() {
    const auto c = vm::gp::conta_gp(tabella_);
    if (c.eventi == 0) {
        msgbox(vm::lingua::traduci(QStringLiteral(
            "Non è stato selezionato alcun evento. Non è possibile effettuare la scomposizione.")));
        return;
    }
    const auto meno_di_tre = [] {
        msgbox(vm::lingua::traduci(
            QStringLiteral("Sono stati selezionati meno di 3 eventi, impossibile effettuare la scomposizione")));
    };
    if (c.eventi < 3) return meno_di_tre();
    // A row holds one event: a driver with more would lose all but one of them on the way.
    for (const auto& p : vm::gp::piloti_in_gioco(tabella_, righe_))
        if (p.eventi.size() > 1) {
            msgbox(motivo_un_evento(tabella_.at(std::size_t(p.ordine)).pilota));
            return;
        }
    // The rows as data, each from its own record, in the order of the screen.
    auto righe = vm::gp::righe_da_consegna(vm::gp::righe_sviluppo_gp(tabella_, righe_));
    // Checked again on the rows actually built, since these are what form_f1L develops.
    if (int(righe.size()) < vm::gp::righe_minime_gp) return meno_di_tre();
    CursoreAttesa attesa;
    Registry::instance().unload(f::form_f1L::id);
    auto* w = qobject_cast<form_f1L*>(shell::mostra_figlia(f::form_f1L::id));
    if (!w) return;
    hide();
    // The lists come first, because carica_righe reads its amounts from them.
    w->carica_quote();
    w->carica_righe(std::move(righe));
}

void Form_f1g::ritorno_da_scomposizione() {
    // The shared filter is emptied before Command12_Click runs, so that one set in form_f1L is no
    // longer in force then.
    vm::filtri::azzera_filtri();
    Command12_Click();
    show();
}

} // namespace vm::ui::gp
