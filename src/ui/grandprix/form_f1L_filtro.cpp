// The grand-prix development window's AND/LINK filter: "&Filtro AND/LINK" opens the grand-prix
// editor Form_f1h on this window's drivers, its "Applicazione" comes back to controllo_filtro,
// which applies the tables through the shared engine (every size with bets judged, the ticks
// following the survivors); "&Elimina Filtro" and an editor left with no Link drop the filtered
// state the same way; a reorder takes the panels' rows along with their drivers.
#include "ui/grandprix/form_f1L.h"

#include "core/filters/editore.h"
#include "core/filters/tabelle_and_link.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/development/ospite_filtro_sviluppo.h"
#include "ui/filters/form_ANDLINK.h"

#include <QPushButton>

namespace vm::ui::gp {

namespace fl = vm::filtri;

void form_f1L::crea_controlli_filtro() {
    ospite_filtro_ = std::make_shared<filtri::OspiteFiltroSviluppo<form_f1L>>(*this, true);
    connect(cmdfiltro, &QPushButton::clicked, this, [this] { esegui([this] { cmdfiltro_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { esegui([this] { Command2_Click(); }); });
}

int form_f1L::numero_partite() const { return sviluppo_ ? sviluppo_->numero_righe() : 0; }

void form_f1L::cmdfiltro_Click() {
    if (!sviluppo_) return;
    CursoreAttesa attesa;
    // The editor hides this window until it is left.
    filtri::form_ANDLINK::apri(filtri::variante_gp, *ospite_filtro_);
}

void form_f1L::controllo_filtro() {
    const fl::TabelleAndLink& t = fl::tabelle_and_link();
    if (!sviluppo_ || !sviluppo_->filtro_da_applicare(t)) return;
    if (sviluppo_->stabilizzazione().attiva) Command18_Click();
    CursoreAttesa attesa;
    sviluppo_->applica_filtro(t);
    mostra();
}

void form_f1L::Command2_Click() {
    if (!domanda_distruttiva(QStringLiteral("Eliminare tutti i filtri AND/LINK?"), TitoloMessaggio::Programma2012, this)) return;
    fl::azzera_filtri();
    controllo_filtro();  // no Link left: the filtered state goes
}

void form_f1L::riordina(vm::gp::OrdineGp colonna, bool crescente) {
    const bool filtrato = sviluppo_->filtrate().has_value();
    const std::vector<int> da = sviluppo_->ordina(colonna, crescente, puntate_);
    // Panels name drivers by their row: the rows move with them.
    fl::permuta_righe(fl::tabelle_and_link(), da);
    if (filtrato) controllo_filtro();
}

} // namespace vm::ui::gp
