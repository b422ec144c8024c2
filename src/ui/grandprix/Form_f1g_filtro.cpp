// The grand-prix betting window's AND/LINK filter: "Filtro And/Link" generates the integral bets
// again and opens the grand-prix editor (Form_f1h) on the drivers in play; the editor's "Applica
// Filtro" comes back to controllo_filtro, which keeps the bets that pass the program's one judge
// (vm::gp::controllo_filtro).
#include "ui/grandprix/Form_f1g.h"

#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/filtro_gp.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/filters/form_ANDLINK.h"

#include <QPushButton>

namespace vm::ui::gp {

namespace {

// The grand-prix window as the editor's host: its drivers in play, each with his team and the
// events he is in play for, shown in the interface language, handed over by their codes.
class OspiteFiltroGp : public filtri::OspiteAndLink {
public:
    explicit OspiteFiltroGp(Form_f1g& w) : w_(w) {}
    int partite_and_link() const override { return w_.scommesse() ? w_.scommesse()->partite() : 0; }
    std::vector<filtri::RigaAndLink> righe_and_link() const override {
        std::vector<filtri::RigaAndLink> righe;
        if (!w_.scommesse()) return righe;
        const auto editore = vm::gp::righe_editore_gp(*w_.scommesse());
        for (const vm::gp::RigaEditoreGp& e : editore) {
            if (!e.attiva) break;
            filtri::RigaAndLink r{e.pilota, e.team, {}};
            // Item 0 is the editor's own "no event" entry.
            for (std::size_t i = 1; i < std::size_t(e.voci.size()) && i < e.codici.size(); ++i)
                r.eventi.push_back({vm::lingua::traduci(e.voci[qsizetype(i)]), e.codici[i]});
            righe.push_back(std::move(r));
        }
        return righe;
    }
    QWidget* finestra_and_link() override { return &w_; }
    void applica_and_link() override { w_.controllo_filtro(); }

private:
    Form_f1g& w_;
};

} // namespace

bool Form_f1g::carica_partite() {
    if (!ospite_filtro_) ospite_filtro_ = std::make_shared<OspiteFiltroGp>(*this);
    genera();
    aggiorna_prospetto();
    if (generazione_annullata || !integrali_) return false;
    return filtri::form_ANDLINK::apri(filtri::variante_gp, *ospite_filtro_) != nullptr;
}

void Form_f1g::Command8_Click() {
    if (vm::gp::conta_gp(tabella_).scommesse < 2) return;
    const bool q = Command19->isEnabled(), p = Command20->isEnabled();
    Command19->setEnabled(false);
    Command20->setEnabled(false);
    MSFlexGridF1->setEnabled(false);
    {
        CursoreAttesa c;
        // The editor, when it opens, hides this window until it is left.
        carica_partite();
    }
    // Restored on both roads, a refused generation included.
    generazione_annullata = false;
    Command19->setEnabled(q);
    Command20->setEnabled(p);
    MSFlexGridF1->setEnabled(true);
}

void Form_f1g::controllo_filtro() {
    if (!integrali_) return;
    {
        CursoreAttesa c;
        const vm::filtri::TabelleAndLink& t = vm::filtri::tabelle_and_link();
        const auto passano = vm::gp::controllo_filtro(*integrali_, t);
        vm::scommessa::Integrali tenute = integrali_->tenute(passano);
        // The passing bets replace the generated ones, none passing included; any stabilisation
        // is dropped with them and the unit stake comes back.
        scarta_scommesse();
        integrali_ = std::move(tenute);
        filtrate_ = t.num_and_link[0] >= 1;
    }
    aggiorna_prospetto();
}

} // namespace vm::ui::gp
