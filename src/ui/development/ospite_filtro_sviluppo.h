#pragma once
// The AND/LINK editor's host for a development window, the same for the football and the
// grand-prix windows: the window gives its rows; "Applica Filtro" and an editor left with no Link
// both go to the window's controllo_filtro, which applies the tables through the shared engine
// (vm::sviluppo::StatoSviluppo::applica_filtro) or, with no Link, drops the filtered state.
#include "ui/filters/form_ANDLINK.h"

namespace vm::ui::filtri {

// `Finestra` has numero_partite(), carica_partite() and controllo_filtro().
template <class Finestra>
class OspiteFiltroSviluppo final : public OspiteAndLink {
public:
    // `applicazione`: the editor shows "Applicazione" and its double click toggles the rows.
    OspiteFiltroSviluppo(Finestra& w, bool applicazione) : w_(w), applicazione_(applicazione) {}
    int partite_and_link() const override { return w_.numero_partite(); }
    std::vector<RigaAndLink> righe_and_link() const override { return w_.carica_partite(); }
    QWidget* finestra_and_link() override { return &w_; }
    void applica_and_link() override { w_.controllo_filtro(); }
    void esci_and_link(int link) override {
        if (link < 1) w_.controllo_filtro();
    }
    bool sviluppo_and_link() const override { return applicazione_; }

private:
    Finestra& w_;
    bool applicazione_;
};

} // namespace vm::ui::filtri
