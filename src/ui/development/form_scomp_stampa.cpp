// The development window's printing: the print panel pic_stampa, the dispatch to the summary and
// to the development printout, and what they read of the window.
#include "ui/development/form_scomp.h"

#include "core/analysis/date_partite.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/printer.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/pannello_stampa.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;
namespace f = vm::ui::shell::finestre;
using vm::lingua::traduci;

namespace {

// Groups the window's own print controls for the shared print routines; the order must follow the
// fields of PannelloStampa.
vm::ui::PannelloStampa pannello(const form_scomp& w) {
    return {w.pic_stampa, w.Option1, w.txtdalla, w.txtalla, w.cmdstampa, w.cmdannullastampa, w.ProgressBar2};
}

} // namespace

void form_scomp::collega_stampa() {
    // The panel's left column reads "Riepilogo Scommesse", "Sviluppo Scommesse", "Riepilogo + Sviluppo".
    const QRect r1 = Option1[1]->geometry(), r2 = Option1[2]->geometry();
    Option1[2]->setGeometry(r1);
    Option1[1]->setGeometry(r2);
    Option1[1]->setChecked(true);
    // The bar spans both buttons, from the left edge of one to the right edge of the other, at
    // half their height and centred: a button 40 high gives a bar 20 high, 10 below its top.
    ProgressBar2->setGeometry(cmdstampa->x(), cmdstampa->y() + cmdstampa->height() / 4,
                              cmdannullastampa->geometry().right() - cmdstampa->x(), cmdstampa->height() / 2);
    ProgressBar2->hide();
    Command1->setEnabled(true);
    connect(Command1, &QPushButton::clicked, this, &form_scomp::Command1_Click);
    connect(cmdstampa, &QPushButton::clicked, this, &form_scomp::cmdstampa_Click);
    connect(cmdannullastampa, &QPushButton::clicked, this, &form_scomp::cmdannullastampa_Click);
    pannello_modale(pic_stampa);  // the print options hold the window
}

// Chooses the bets to print. The range offered, the total checked and the printout go through
// here, so they agree on the same list; with no development it is empty.
sv::ListaScommesse form_scomp::elenco_stampa() const {
    if (!sviluppo_) return {};
    // The reduced bets; else, with Links, the filtered ones (even when no bet passed); else the
    // integral development.
    if (insiemi_ridotte()) return lista_vista(sv::TipoInsieme::ridotto);
    if (vm::filtri::tabelle_and_link().num_and_link[0] > 0) return lista_vista(sv::TipoInsieme::filtrato);
    return lista_vista(sv::TipoInsieme::integrale);
}

// Offers the whole list, 1 to its total, counted afresh at each opening because ticks, filter or
// reduction may have changed it.
void form_scomp::Command1_Click() {
    const std::uint64_t totale = elenco_stampa().totale();
    txtalla->setText(QString::number(totale));
    txtdalla->setText(QStringLiteral("1"));
    pic_stampa->show();
    pic_stampa->raise();
}

void form_scomp::cmdannullastampa_Click() { pic_stampa->hide(); }

void form_scomp::cmdstampa_Click() {
    // The total is worked out again here and not read from txtalla, which holds whatever the user
    // has typed.
    stampa_pannello(pannello(*this), elenco_stampa().totale(), [this] { return riepilogo_sc(); },
                    [this] { return stampa_sviluppo_elenco(); });
}

// Gives a null date when the frmvelmora window is not found or has no choice of predictions.
QDate form_scomp::data_analisi() const {
    auto* v = Registry::instance().find<scommessa::frmvelmora>(f::frmvelmora::id);
    const auto* scelta = v ? v->scelta_pronostici() : nullptr;
    return scelta ? scelta->data : QDate();
}

// Takes most values as the texts on show, so the summary repeats the figures of the window without
// working them out again.
vm::print::DatiRiepilogoSviluppo form_scomp::dati_riepilogo() const {
    vm::print::DatiRiepilogoSviluppo d;
    if (auto* m = shell::principale()) d.nome_sistema = m->Tag;
    const std::filesystem::path archivi = vm::programma::stato().percorso_archivi.toStdString();
    const QDate analisi = data_analisi();
    // Rows and their labels count from 1; label 0 is not a match.
    for (int i = 1; i <= numero_partite(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        const Riga& r = riga(i);
        d.partite.push_back({vm::analisi::data_partita_sviluppo(archivi, analisi, r.archivio, lblserie[u]->text(),
                                                                lbldesc[u]->text()),
                             lblPalinsesto[u]->text(), lblcod[u]->text(), lblserie[u]->text(), lbldesc[u]->text(),
                             lblsel[u]->text(), lblev[u]->text(), lblquote[u]->text()});
    }
    d.ridotto = insiemi_ridotte().has_value();
    for (int g = 0; g < 12; ++g) {
        const auto u = static_cast<std::size_t>(g);
        auto& gr = d.gruppi[u];
        // Index g stands for group g + 2, so 0 to 11 are groups 2 to 13. Under a reduction the
        // ticks are ignored and just the reduced group is printed.
        gr.stampa = d.ridotto ? insiemi_ridotte()->k == g + 2 : Check1[u]->isChecked();
        gr.tipo = lbltipo[u]->text();
        gr.integrali = lblint[u]->text();
        gr.filtrate = lblfiltrate[u]->text();
        gr.ridotte = lblridotte[u]->text();
    }
    if (d.ridotto) {
        // Here the first two totals are those of the reduced group alone: k = 5 reads index 3. A k
        // below 2 wraps to a huge unsigned number, fails the u < 12 test and leaves the text
        // empty, as does a k above 13.
        const auto u = static_cast<std::size_t>(insiemi_ridotte()->k - 2);
        d.totale_integrali = u < 12 ? lblint[u]->text() : QString();
        d.totale_filtrate = u < 12 ? lblfiltrate[u]->text() : QString();
        d.totale_ridotte = lblridotte[12]->text();
    } else {
        // Index 12, past the twelve groups, holds the overall totals.
        d.totale_integrali = lblint[12]->text();
        d.totale_filtrate = lblfiltrate[12]->text();
    }
    d.riduzione = Combo1->currentText();
    // isHidden looks at the box's own state, so a hidden parent does not make the stake count as
    // variable.
    d.importo_variabile = cmbScomm->isHidden();
    d.importo = cmbScomm->currentText();
    d.tassa = cmbtassap->currentText();
    d.bonus = cmbbonus->currentText();
    d.etichetta_scommesse = Label8[0]->text();
    d.scommesse = lblscomgen->text();
    d.totale_da_pagare = lbltotoalescomm[0]->text();
    d.vincita_minima = lblvinmin->text();
    d.resa_minima = lblresamin->text();
    d.vincita_massima = lblvinmax->text();
    d.resa_massima = lblresamax->text();
    d.vincita_totale = lblvinmaxott->text();
    d.resa_totale = lblresatotale->text();
    d.numero_link = vm::filtri::tabelle_and_link().num_and_link[0];
    // A pointer to the shared tables, not a copy: the summary must be printed before they change.
    d.tabelle = &vm::filtri::tabelle_and_link();
    return d;
}

// False means that no printer was obtained or that esito_stampa reported a failure.
bool form_scomp::riepilogo_sc() {
    auto stampante = stampante_finestra(this, traduci(QStringLiteral("Riepilogo Scommesse")));
    if (!stampante) return false;
    vm::print::riepilogo_sc(*stampante, dati_riepilogo());
    return esito_stampa(*stampante, this);
}

bool form_scomp::stampa_sviluppo_elenco() {
    if (!sviluppo_) return false;
    // The empty first element puts the first match at index 1, as the rows are counted elsewhere
    // in the window.
    std::vector<sv::RigaPartita> righe(1);
    for (const Riga& r : righe_) righe.push_back(r.dati);
    std::optional<vm::print::VantaggioStampa> vantaggio;
    // The hook is optional; without it, or when it gives nothing, fonte receives a null pointer.
    if (vantaggio_stampa_) vantaggio = vantaggio_stampa_();

    vm::print::RichiestaStampa richiesta;
    // fonte points at sviluppo_ and at the locals righe and vantaggio, so the request must not be
    // used after this method returns.
    richiesta.fonte = {&*sviluppo_, &righe, vantaggio ? &*vantaggio : nullptr};
    richiesta.elenco = elenco_stampa();
    // The range comes from the boxes as they stand now, not from the values Command1_Click
    // offered.
    richiesta.dalla = numero_casella(txtdalla);
    richiesta.alla = numero_casella(txtalla);
    return stampa_sviluppo_pannello(this, pannello(*this), std::move(richiesta));
}

} // namespace vm::ui::sviluppo
