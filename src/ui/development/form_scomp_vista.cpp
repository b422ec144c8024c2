// The development on screen: the view panel pctvisualizzazione (ui/development/pannello_vista.h),
// one bet a page, opened by the three cmdsviluppo buttons (integral, filtered, reduced), closed
// by "Esci". The window supplies the football card (core/development/vista.h) with the bookmaker
// lines of the economic-advantage development, and the totals of the kind shown.
#include "ui/development/form_scomp.h"

#include "core/development/vincite.h"
#include "ui/development/pannello_vista.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <stdexcept>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;

namespace {

using R = sv::RigaScheda;
const ColonnaVista colonne_calcio[] = {{"lblPal", "Pal.", 60, 680, Qt::AlignLeft, &R::palinsesto},
                                       {"lblcodv", "Cod.", 760, 600, Qt::AlignHCenter, &R::codice},
                                       {"lblpartiteA", "Partite", 1400, 2580, Qt::AlignLeft, &R::partita},
                                       {"lbltipov", "Tipologia", 4020, 1540, Qt::AlignLeft, &R::tipologia},
                                       {"lblevento", "Evento", 5580, 1000, Qt::AlignLeft, &R::evento},
                                       {"lblquota", "Quote", 6600, 880, Qt::AlignRight, &R::quota}};

} // namespace

void form_scomp::crea_vista() {
    vista_ = new PannelloVista(
        this, colonne_calcio, [this](sv::TipoInsieme tipo) { return sviluppo_ ? lista_vista(tipo) : sv::ListaScommesse(); },
        [this](int k, std::uint32_t numero, std::uint32_t progressivo) {
            if (!sviluppo_) throw std::out_of_range("no development");
            std::optional<sv::VantaggioScheda> vantaggio;
            if (vantaggio_vista_) vantaggio = vantaggio_vista_(k, numero).value_or(sv::VantaggioScheda{});
            return sv::scheda_scommessa(*sviluppo_, partite_, k, numero, progressivo, vantaggio ? &*vantaggio : nullptr);
        });
    // The window's names of the panel's controls.
    PannelloVista& v = *vista_;
    pctvisualizzazione = vista_;
    Frame4 = v.Frame4;
    lbltitolo = v.lbltitolo;
    Shape6 = v.Shape6;
    cmdtipovis = v.cmdtipovis;
    std::copy(v.Label15.begin(), v.Label15.end(), Label15.begin());
    lblPal = v.celle[0];
    lblcodv = v.celle[1];
    lblpartiteA = v.celle[2];
    lbltipov = v.celle[3];
    lblevento = v.celle[4];
    lblquota = v.celle[5];
    Label17 = v.Label17, lblnscomm = v.lblnscomm, Label20 = v.Label20, lblnimporto = v.lblnimporto;
    Label18 = v.Label18, lblquotatot = v.lblquotatot, Label19 = v.Label19, lblvalore = v.lblvalore;
    Label28 = v.Label28, lbltotsc = v.lbltotsc, Label29 = v.Label29, lbltotimp = v.lbltotimp;
    Label22 = v.Label22, lblqorv = v.lblqorv, Label26 = v.Label26, lblqorv2 = v.lblqorv2;
    Cmdavantivideo = v.Cmdavantivideo, cmdindietrovideo = v.cmdindietrovideo, cmdescivis = v.cmdescivis;
    Label2 = v.Label2;
}

void form_scomp::collega_vista() {
    for (int i = 0; i < 3; ++i)
        connect(cmdsviluppo[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdsviluppo_Click(i); });
    connect(cmdescivis, &QPushButton::clicked, this, &form_scomp::cmdescivis_Click);
}

sv::ListaScommesse form_scomp::lista_vista(sv::TipoInsieme tipo) const {
    const sv::InVigore insieme = in_vigore();
    return sv::ListaScommesse(*sviluppo_, tipo, insieme.contati, insieme.filtrate, insieme.ridotte);
}

void form_scomp::abilita_sviluppi() {
    if (!sviluppo_) return;
    // While a reduction is in force only the reduced bets are viewed; the filtered view needs
    // bets that passed.
    const bool ridotto = in_vigore().tipo() == sv::TipoInsieme::ridotto;
    // Under the economic-advantage development of the filtered bets only those bets have a bookmaker.
    const bool sve_filtrato = sve_applicato() && in_vigore().tipo() == sv::TipoInsieme::filtrato;
    cmdsviluppo[0]->setEnabled(!ridotto && !sve_filtrato && lista_vista(sv::TipoInsieme::integrale).totale() > 0);
    cmdsviluppo[1]->setEnabled(!ridotto && lista_vista(sv::TipoInsieme::filtrato).totale() > 0);
    cmdsviluppo[2]->setEnabled(ridotto && lista_vista(sv::TipoInsieme::ridotto).totale() > 0);
}

std::uint32_t form_scomp::conta_Scommesse(int k) const { return vista_->conta_Scommesse(k); }
sv::TipoInsieme form_scomp::tipo_vista() const { return vista_->tipo(); }
int form_scomp::gruppo_vista() const { return vista_->gruppo(); }
std::uint32_t form_scomp::posizione_vista() const { return vista_->posizione(); }

void form_scomp::cmdsviluppo_Click(int indice) {
    if (!sviluppo_ || indice < 0 || indice > 2) return;
    const sv::TipoInsieme tipo = indice == 1 ? sv::TipoInsieme::filtrato : indice == 2 ? sv::TipoInsieme::ridotto : sv::TipoInsieme::integrale;
    if (!vista_->apri(tipo)) return;
    // The total to pay of the list shown, by the money rules of the summary.
    const sv::Riepilogo r = tipo == sv::TipoInsieme::ridotto   ? sv::vincita_max_min_ridotte(*sviluppo_, *insiemi_ridotte())
                            : tipo == sv::TipoInsieme::filtrato ? sv::vincita_max_min_filtrate(*sviluppo_, gruppi_contati(), *insiemi_filtrate())
                                                              : sv::vincita_max_min(*sviluppo_, gruppi_contati());
    vista_->mostra_totale(r);
    aspetto_vista(true);
}

void form_scomp::cmdtipovis_Click(int indice) { vista_->cmdtipovis_Click(indice); }

void form_scomp::visualizza(std::uint32_t numero, int k, std::uint32_t posizione) { vista_->visualizza(numero, k, posizione); }

void form_scomp::Cmdavantivideo_Click() { vista_->pagina(+1); }

void form_scomp::cmdindietrovideo_Click() { vista_->pagina(-1); }

void form_scomp::cmdescivis_Click() { aspetto_vista(false); }

void form_scomp::imposta_vantaggio_vista(VantaggioVista vantaggio) {
    vantaggio_vista_ = std::move(vantaggio);
    vista_->ridisegna();
}

void form_scomp::aspetto_vista(bool aperta) {
    // Frame5 and the sort hint would show beside the panel in the smaller window.
    if (aperta)
        vista_->mostra_su(this, {Frame2, contenitore_righe, VScroll1, Frame7, Frame8, frame3, Frame5, Label1[0]});
    else
        // The sort hint may have ended while the view was open.
        vista_->chiudi_su(this, [this](QWidget* w) { return w != Frame8 || Timer2->isActive(); });
}

} // namespace vm::ui::sviluppo
