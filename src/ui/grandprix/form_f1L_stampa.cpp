// The grand-prix development window's printing: the print panel pic_stampa, the dispatch to the
// summary and to the development printout (the development window's printers in their
// grand-prix variant), and what they read of the engine.
#include "ui/grandprix/form_f1L.h"

#include "core/betting/denaro.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/printer.h"
#include "printing/stampa_sviluppo.h"
#include "ui/common/controlli.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/pannello_stampa.h"
#include "ui/common/stampa.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>


namespace vm::ui::gp {

namespace sv = vm::sviluppo;
using vm::lingua::traduci;

namespace {

// The controls are matched by position, so this order must follow the one PannelloStampa declares:
// the from box before the to box, the print button before the cancel button.
vm::ui::PannelloStampa pannello(const form_f1L& w) {
    return {w.pic_stampa, w.Option1, w.txtdalla, w.txtalla, w.cmdstampa, w.cmdannullastampa, w.ProgressBar2};
}

} // namespace

// Builds the print panel hidden and wires its buttons. Command1 is not made here, so it must
// already exist; a second call would make a second panel and connect each click twice.
void form_f1L::collega_stampa() {
    pic_stampa = crea_riquadro(this, QStringLiteral("pic_stampa"), 4920, 45, 7260, 2300);
    pic_stampa->setFrameShape(QFrame::Box);
    pic_stampa->setAutoFillBackground(true);
    pic_stampa->hide();
    Label10 = crea_etichetta(pic_stampa, "Label10", QStringLiteral("Opzioni di Stampa"), 60, 60, 4000, 255);
    Label10->setFont(QFont(QStringLiteral("Arial"), Label10->font().pointSize(), QFont::Bold));
    // Top to bottom: "Riepilogo Scommesse", "Sviluppo Scommesse", "Riepilogo + Sviluppo".
    const char* opzioni[] = {"Riepilogo Scommesse", "Riepilogo + Sviluppo", "Sviluppo Scommesse"};
    // Maps an option's index to its row on screen, so the index keeps its meaning whatever the
    // layout: option 1 goes to row 2 (top 420 + 2 * 330 = 1080) and option 2 to row 1 (top 750).
    const int riga[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = crea_controllo<QRadioButton>(pic_stampa, "Option1_" + QString::number(i), 120,
                                                           420 + riga[i] * 330, 3200, 300);
        Option1[size_t(i)]->setText(QString::fromUtf8(opzioni[i]));
    }
    Option1[1]->setChecked(true);
    // Must come before the connects below, which use the two buttons handed over here.
    crea_intervallo_stampa(pic_stampa, 3400, 1780, Label13, txtdalla, Label14, txtalla, cmdstampa, cmdannullastampa);
    ProgressBar2 = crea_controllo<QProgressBar>(pic_stampa, "ProgressBar2", 3400, 1390, 3650, 240);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->hide();
    Command1->setEnabled(true);
    connect(Command1, &QPushButton::clicked, this, &form_f1L::Command1_Click);
    connect(cmdstampa, &QPushButton::clicked, this, &form_f1L::cmdstampa_Click);
    connect(cmdannullastampa, &QPushButton::clicked, this, &form_f1L::cmdannullastampa_Click);
    pannello_modale(pic_stampa);  // the print options hold the window
}

// Rebuilt from the current state at each call, so the range offered, the total checked and the
// bets printed all follow one rule. Without a development the list is a default one.
sv::ListaScommesse form_f1L::elenco_stampa() const {
    if (!sviluppo_) return {};
    const auto& s = *sviluppo_;
    // With Links, the filtered bets (even when none passed); else the integral development.
    if (vm::filtri::tabelle_and_link().num_and_link[0] > 0)
        return sv::ListaScommesse(s.sviluppo(), sv::TipoInsieme::filtrato, s.contati(),
                                  s.filtrate() ? &*s.filtrate() : nullptr);
    // Reached when the link count is zero; a filtered result is then ignored even if one exists.
    return sv::ListaScommesse(s.sviluppo(), sv::TipoInsieme::integrale, s.contati());
}

// Each opening resets the range to the whole list, from 1 to the total, dropping what was typed
// before. The chosen print option is left as it was.
void form_f1L::Command1_Click() {
    txtalla->setText(QString::number(elenco_stampa().totale()));
    txtdalla->setText(QStringLiteral("1"));
    pic_stampa->show();
    pic_stampa->raise();
}

void form_f1L::cmdannullastampa_Click() { pic_stampa->hide(); }

void form_f1L::cmdstampa_Click() {
    // The total is counted again at the click, not read from the boxes. The two callbacks report
    // by their bool whether their printout went through.
    stampa_pannello(pannello(*this), elenco_stampa().totale(), [this] { return riepilogo_sc(); },
                    [this] { return stampa_sviluppo_elenco(); });
}

// Collects the summary's data as display texts. Without a development only the variant and the
// system name are filled in.
vm::print::DatiRiepilogoSviluppo form_f1L::dati_riepilogo() const {
    vm::print::DatiRiepilogoSviluppo d;
    d.variante = vm::print::VarianteTabulato::gran_premio;
    if (auto* m = shell::principale()) d.nome_sistema = m->Tag;
    if (!sviluppo_) return d;
    const auto& s = *sviluppo_;
    for (const vm::gp::RigaEventoGp& r : s.righe())
        d.partite.push_back({QString(), QString(), r.codice, r.gran_premio, r.pilota, QString(),
                             traduci(vm::gp::evento_testo_gp(r.evento)), r.quota.trimmed(), r.evento});
    const auto& filtrate = s.filtrate();
    // Slots 0 to 11 hold the group sizes 2 to 13: g = 0 gives k = 2, g = 11 gives k = 13.
    for (int g = 0; g < 12; ++g) {
        const int k = g + 2;
        auto& gr = d.gruppi[size_t(g)];
        // Printing needs the group to exist, be ticked and be enabled, while the counts below only
        // need it to exist: an unticked group still carries its numbers.
        gr.stampa = s.esiste(k) && s.spuntato(k) && s.abilitato(k);
        gr.tipo = traduci(QStringLiteral("Gr. da")) + QLatin1Char(' ') + QString::number(k);
        gr.integrali = s.esiste(k) ? QString::number(s.integrali(k)) : QString();
        // Blank until there is a filtered result; after that a group left with no bets shows "0",
        // unlike the totals below, where zero becomes blank.
        gr.filtrate = s.esiste(k) && filtrate ? QString::number(filtrate->conteggio(k)) : QString();
    }
    const std::uint64_t ti = s.totale_integrali(), tf = s.totale_filtrate();
    d.totale_integrali = ti ? QString::number(ti) : QString();
    d.totale_filtrate = tf ? QString::number(tf) : QString();
    d.importo_variabile = s.stabilizzazione().attiva;
    d.importo = vm::scommessa::testo_importo(s.denaro().unitario);
    d.tassa = cmbtassap->currentText();
    d.bonus = cmbbonus->currentText();
    // "Scommesse Filtrate" only once a filter has been applied and left bets.
    d.etichetta_scommesse = traduci(tf ? QStringLiteral("Scommesse Filtrate N.") : QStringLiteral("Scommesse Generate   N."));
    // Kept in a named variable because std::tie binds references to its fields. The two lists
    // below pair up by position and must stay in the same order.
    const sv::TestiRiepilogo t = sv::testi_riepilogo(s.riepilogo());
    std::tie(d.scommesse, d.totale_da_pagare, d.vincita_minima, d.resa_minima, d.vincita_massima, d.resa_massima,
             d.vincita_totale, d.resa_totale) = std::tie(t.scommesse, t.totale_da_pagare, t.vincita_minima, t.resa_minima,
                                                         t.vincita_massima, t.resa_massima, t.vincita_totale, t.resa_totale);
    d.numero_link = vm::filtri::tabelle_and_link().num_and_link[0];
    // An address, not a copy: the printout reads the shared tables as they are when it runs.
    d.tabelle = &vm::filtri::tabelle_and_link();
    return d;
}

// Returns false when no printer is obtained, before any data is collected; otherwise the result
// comes from esito_stampa.
bool form_f1L::riepilogo_sc() {
    auto stampante = stampante_finestra(this, traduci(QStringLiteral("Riepilogo Scommesse")));
    if (!stampante) return false;
    vm::print::riepilogo_sc(*stampante, dati_riepilogo());
    return esito_stampa(*stampante, this);
}

bool form_f1L::stampa_sviluppo_elenco() {
    if (!sviluppo_) return false;
    // The rows as the bet tables print them: code, driver, the event named from its code.
    std::vector<sv::RigaPartita> righe(1);
    // The vector already holds one blank row at index 0, so the first event lands at index 1 and
    // event n at index n.
    for (const vm::gp::RigaEventoGp& r : sviluppo_->righe())
        righe.push_back({QString(), r.codice, r.pilota, QString(), traduci(vm::gp::evento_testo_gp(r.evento)), r.gran_premio,
                         r.quota});
    vm::print::RichiestaStampa richiesta;
    // The request only borrows these addresses: righe is local, so it has to stay in scope until
    // the print call below returns.
    richiesta.fonte = {&sviluppo_->sviluppo(), &righe, nullptr};
    // The same list that gave the total in the range boxes, so the numbers read below refer to the
    // same bets.
    richiesta.elenco = elenco_stampa();
    richiesta.variante = vm::print::VarianteTabulato::gran_premio;
    richiesta.dalla = numero_casella(txtdalla);
    richiesta.alla = numero_casella(txtalla);
    return stampa_sviluppo_pannello(this, pannello(*this), std::move(richiesta));
}

} // namespace vm::ui::gp
