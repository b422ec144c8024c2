// The grand-prix development on screen: the shared view panel (ui/development/pannello_vista.h)
// over the development of this window, one bet a page, the grand-prix card (core/grandprix/
// vista_gp.h: grand prix, code, driver, team, event, odds), opened by the two cmdsviluppo buttons.
#include "ui/grandprix/form_f1L.h"

#include "core/development/lista_scommesse.h"
#include "core/development/vincite.h"
#include "core/grandprix/vista_gp.h"
#include "ui/development/pannello_vista.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace vm::ui::gp {

namespace sv = vm::sviluppo;
using vm::ui::sviluppo::ColonnaVista;
using vm::ui::sviluppo::PannelloVista;

namespace {

using R = sv::RigaScheda;
const ColonnaVista colonne_gp[] = {{"lblgpv", "GP", 60, 1300, Qt::AlignLeft, &R::palinsesto},
                                   {"lblcodv", "Cod.", 1380, 560, Qt::AlignHCenter, &R::codice},
                                   {"lblpartiteA", "Piloti", 1960, 1900, Qt::AlignLeft, &R::partita},
                                   {"lblteamv", "Team", 3880, 1300, Qt::AlignLeft, &R::tipologia},
                                   {"lblevento", "Evento", 5200, 1500, Qt::AlignLeft, &R::evento},
                                   {"lblquota", "Quote", 6720, 780, Qt::AlignRight, &R::quota}};

} // namespace

sv::ListaScommesse form_f1L::lista_vista(sv::TipoInsieme tipo) const {
    if (!sviluppo_) return sv::ListaScommesse();
    const auto& f = sviluppo_->filtrate();
    return sv::ListaScommesse(sviluppo_->sviluppo(), tipo, sviluppo_->contati(), f ? &*f : nullptr);
}

void form_f1L::crea_vista() {
    auto lista = [this](sv::TipoInsieme tipo) { return lista_vista(tipo); };
    auto scheda = [this](int k, std::uint32_t numero, std::uint32_t progressivo) {
        if (!sviluppo_) throw std::out_of_range("no development");
        return vm::gp::scheda_scommessa_gp(*sviluppo_, k, numero, progressivo);
    };
    pctvisualizzazione = new PannelloVista(this, colonne_gp, lista, scheda);
    for (int i = 0; i < 2; ++i)
        connect(cmdsviluppo[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdsviluppo_Click(i); });
    connect(pctvisualizzazione->cmdescivis, &QPushButton::clicked, this, &form_f1L::cmdescivis_Click);
    abilita_vista();
}

void form_f1L::abilita_vista() {
    cmdsviluppo[0]->setEnabled(lista_vista(sv::TipoInsieme::integrale).totale() > 0);
    // The filtered view only once a filter has left some bets.
    cmdsviluppo[1]->setEnabled(lista_vista(sv::TipoInsieme::filtrato).totale() > 0);
}

void form_f1L::cmdsviluppo_Click(int indice) {
    if (!sviluppo_ || indice < 0 || indice > 1) return;
    const sv::TipoInsieme tipo = indice == 1 ? sv::TipoInsieme::filtrato : sv::TipoInsieme::integrale;
    // Opens on the first group size that has bets of the kind.
    if (!pctvisualizzazione->apri(tipo)) return;
    // The total to pay of the bets shown, by the money rules of the summary.
    const auto& f = sviluppo_->filtrate();
    const sv::InVigore insieme{sviluppo_->contati(), tipo == sv::TipoInsieme::filtrato && f ? &*f : nullptr, nullptr};
    const sv::Riepilogo r = sv::vincita_max_min(sviluppo_->sviluppo(), insieme);
    pctvisualizzazione->mostra_totale(r);
    pctvisualizzazione->mostra_su(this,
                                  {findChild<QFrame*>(QStringLiteral("Frame1")), findChild<QFrame*>(QStringLiteral("Frame2")),
                                   findChild<QFrame*>(QStringLiteral("frame3")), findChild<QFrame*>(QStringLiteral("Frame5"))});
}

void form_f1L::cmdescivis_Click() { pctvisualizzazione->chiudi_su(this); }

} // namespace vm::ui::gp
