// The grand-prix development window's AND/LINK filter: "&Filtro AND/LINK" opens the grand-prix
// editor Form_f1h on this window's drivers, its "Applicazione" comes back to controllo_filtro,
// which filters the development with the program's one judge (a row is hit when the bet holds
// it); "&Elimina Filtro" and an editor left with no Link drop the filtered state; a reorder takes
// the panels' rows along with their drivers.
#include "ui/grandprix/form_f1L.h"

#include "core/development/filtro_sviluppo.h"
#include "core/filters/editore.h"
#include "core/filters/tabelle_and_link.h"
#include "core/filters/valutatore.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/filters/form_ANDLINK.h"

#include <QPushButton>

namespace vm::ui::gp {

namespace sv = vm::sviluppo;
namespace fl = vm::filtri;

namespace {

// The development window as the grand-prix editor's host.
class OspiteSviluppoGp : public filtri::OspiteAndLink {
public:
    explicit OspiteSviluppoGp(form_f1L& w) : w_(w) {}
    int partite_and_link() const override { return w_.sviluppo() ? w_.sviluppo()->numero_righe() : 0; }
    std::vector<filtri::RigaAndLink> righe_and_link() const override { return w_.carica_partite(); }
    QWidget* finestra_and_link() override { return &w_; }
    void applica_and_link() override { w_.controllo_filtro(); }
    void esci_and_link(int link) override {
        // Left with no Link: nothing filters any more.
        if (link < 1 && w_.sviluppo() && w_.sviluppo()->filtrate()) w_.elimina_filtrate();
    }
    bool sviluppo_and_link() const override { return true; }

private:
    form_f1L& w_;
};

} // namespace

void form_f1L::crea_controlli_filtro() {
    ospite_filtro_ = std::make_shared<OspiteSviluppoGp>(*this);
    connect(cmdfiltro, &QPushButton::clicked, this, &form_f1L::cmdfiltro_Click);
    connect(Command2, &QPushButton::clicked, this, &form_f1L::Command2_Click);
}

void form_f1L::cmdfiltro_Click() {
    if (!sviluppo_) return;
    CursoreAttesa attesa;
    // The editor hides this window until it is left.
    filtri::form_ANDLINK::apri(filtri::variante_gp, *ospite_filtro_);
}

void form_f1L::controllo_filtro() {
    if (!sviluppo_) return;
    const fl::TabelleAndLink& t = fl::tabelle_and_link();
    if (t.num_and_link[0] < 1) {
        elimina_filtrate();
        return;
    }
    if (sviluppo_->stabilizzazione().attiva) Command18_Click();
    CursoreAttesa attesa;
    // Every size with bets is judged, ticked or not: the ticks follow the survivors.
    sv::Gruppi tutti;
    for (int k = sv::gruppo_minimo; k <= sviluppo_->numero_righe(); ++k) tutti.set(std::size_t(k));
    const int n = sviluppo_->numero_righe();
    sviluppo_->imposta_filtrate(sv::controllo_filtro(sviluppo_->sviluppo(), tutti, fl::ValutatoreAndLink(t, n)));
    mostra();
}

void form_f1L::Command2_Click() {
    if (!domanda(QStringLiteral("Eliminare tutti i filtri AND/LINK?"), TitoloMessaggio::Programma2012, this)) return;
    fl::azzera_filtri();
    elimina_filtrate();
}

void form_f1L::elimina_filtrate() {
    if (!sviluppo_) return;
    if (sviluppo_->stabilizzazione().attiva) Command18_Click();
    sviluppo_->imposta_filtrate(std::nullopt);
    mostra();
}

void form_f1L::riordina(vm::gp::OrdineGp colonna, bool crescente) {
    const bool filtrato = sviluppo_->filtrate().has_value();
    const std::vector<int> da = sviluppo_->ordina(colonna, crescente, puntate_);
    // Panels name drivers by their row: the rows move with them.
    fl::permuta_righe(fl::tabelle_and_link(), da);
    if (filtrato) controllo_filtro();
}

} // namespace vm::ui::gp
