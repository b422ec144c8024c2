/*
 * Shows the development of a grand-prix bet: up to 13 events as rows, groups of 2 to 13 events to
 * take in or out, and the resulting stakes and returns. carica_quote fills the money lists, then
 * carica_righe builds sviluppo_, which holds the state. The handlers for groups, order and money
 * change sviluppo_ and call mostra, which rewrites the captions from it. in_carica_ marks changes
 * the code itself makes to the controls, and in_corso_ marks an action still running. Closing asks
 * about unsaved work, drops the development and calls the betting window back.
 */
#include "ui/grandprix/form_f1L.h"

#include "core/betting/denaro.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/cifra.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/messaggi.h"
#include "ui/common/nome_a_misura.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace vm::ui::gp {

VM_REGISTER_WINDOW(form_f1L);

namespace sv = vm::sviluppo;
namespace sc = vm::scommessa;
namespace f = vm::ui::shell::finestre;

namespace {

// The distance between two rows of both tables. The thirteenth event row starts at 620 + 12 * 255
// = 3680, inside its frame of 4300.
constexpr int passo = 255;
const QString& puntini = vm::gp::riempitivo_riga_gp;
const QString& puntini_gruppo = vm::gp::riempitivo_gruppo_gp;
const Qt::Alignment destra = Qt::AlignRight | Qt::AlignVCenter;

// Text that is not a number counts as 0, so a list without a choice gives a zero amount instead of
// an error.
double numero(const QString& testo) {
    bool ok = false;
    const double x = fmt::parseItalian(testo.trimmed(), &ok);
    return ok ? x : 0.0;
}

} // namespace

form_f1L::form_f1L() {
    // Opened from a saved file it stands alone: the menus would open a second analysis beside it.
    shell::disabilita_menu(this);
    setWindowTitle(QStringLiteral("Scomposizione Scommessa"));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    setFixedSize(fmt::twips(12300), fmt::twips(7550));
    crea_controlli();
    crea_controlli_controllo();
    crea_vista();
    collega_stampa();
    crea_controlli_filtro();
    // Runs once the controls exist, so that it can find their captions. The two entries of
    // cmbstabilizza are added afterwards and for that reason are translated one by one.
    traduci_finestra(this);
    // Esc: the way out of the print options shown; last the window's "Esci", which asks where a
    // change would be lost.
    esc_uscite(this, {{cmdannullastampa}, {cmdesci}});
    cmbstabilizza->addItem(vm::lingua::traduci(QStringLiteral("Normale")));
    cmbstabilizza->addItem(vm::lingua::traduci(QStringLiteral("Multipli di 3")));
    // Work to lose: the development its save would write, changed since it was made or saved.
    registra_lavoro(this, QStringLiteral("Uscire dallo sviluppo? Quanto non è stato salvato andrà perso."), [this] {
        // Without a development the content is empty, which is the case before carica_righe and
        // after closeEvent has reset it.
        return sviluppo_ ? vm::gp::scrivi_sviluppo_gp(sviluppo_salvato()) : QByteArray();
    });
}

void form_f1L::crea_controlli() {
    auto* Frame1 = crea_riquadro(this, "Frame1", 60, 60, 7200, 4300);
    Frame1->setFrameShape(QFrame::Box);
    crea_etichetta(Frame1, "Label1_0", QStringLiteral("Scommessa"), 60, 40, 2900, 240);  // clear of the blinking arrow
    const int x_cod = 60, x_gp = 760, x_pil = 2260, x_ev = 4460, x_quo = 5860, x_perc = 6560;
    // The number is both the button's place in cmdord and the value cmdord_Click casts to
    // OrdineGp. It has to agree with that enum and says nothing of the order on screen, which
    // comes from x_ord.
    const std::pair<int, const char*> ordini[] = {{0, "Cod."}, {7, "GP"}, {2, "Pilota"}, {5, "Quota"}};
    const int x_ord[] = {x_cod, x_gp, x_pil, x_quo};
    const char* suggerimenti[] = {"Ordina per Codice", "Riporta all'ordinamento iniziale", "Ordina per Pilota", "Ordina per Quota"};
    for (int i = 0; i < 4; ++i) {
        const int c = ordini[i].first;
        cmdord[size_t(c)] = crea_pulsante(Frame1, "cmdord_" + QString::number(c), QString::fromUtf8(ordini[i].second),
                                          x_ord[i], 300, c == 2 ? 1000 : 660, 280);
        cmdord[size_t(c)]->setToolTip(QStringLiteral("   ") + vm::lingua::traduci(QString::fromUtf8(suggerimenti[i])) +
                                      QStringLiteral("   "));
        punti_carattere(cmdord[size_t(c)], 7);
        connect(cmdord[size_t(c)], &QPushButton::clicked, this, [this, c] { esegui([this, c] { cmdord_Click(c); }); });
    }
    crea_etichetta(Frame1, "lblsel_20", QStringLiteral("Evento"), x_ev, 320, 1300, 240);
    crea_etichetta(Frame1, "lblsel_15", QStringLiteral("%"), x_perc, 320, 500, 240, destra);
    // The labels are counted from 1, so that label i shows sviluppo_->riga(i); place 0 is left
    // unused.
    for (int i = 1; i <= 13; ++i) {
        const auto u = size_t(i);
        const int top = 620 + (i - 1) * passo;
        const QString n = QString::number(i);
        lblcod[u] = crea_etichetta(Frame1, "lblcod_" + n, QString(), x_cod, top, 660, 240);
        lblserie[u] = crea_etichetta(Frame1, "lblserie_" + n, QString(), x_gp, top, 1460, 240);
        lbldesc[u] = crea_etichetta(Frame1, "lbldesc_" + n, QString(), x_pil, top, 2160, 240);
        lblev[u] = crea_etichetta(Frame1, "lblev_" + n, QString(), x_ev, top, 1360, 240);
        lblquote[u] = crea_etichetta(Frame1, "lblquote_" + n, QString(), x_quo, top, 640, 240, destra);
        lblperc[u] = crea_etichetta(Frame1, "lblperc_" + n, QString(), x_perc, top, 560, 240, destra);
        // These labels hold codes, names and odds, which must not be looked up as phrases. The
        // event text is already translated when mostra_righe writes it.
        for (QLabel* l : {lblcod[u], lblserie[u], lbldesc[u], lblev[u], lblquote[u], lblperc[u]}) non_tradurre(l);
    }

    auto* Frame2 = crea_riquadro(this, "Frame2", 7320, 60, 4920, 4300);
    Frame2->setFrameShape(QFrame::Box);
    crea_etichetta(Frame2, "Label1_1", QStringLiteral("Gruppi"), 60, 40, 3000, 240);
    crea_etichetta(Frame2, "lblcod_14", QStringLiteral("Tipo"), 60, 300, 1000, 240);
    crea_etichetta(Frame2, "lblserie_14", QStringLiteral("Integrali"), 1300, 300, 1000, 240, destra);
    crea_etichetta(Frame2, "lblserie_15", QStringLiteral("Filtrate"), 2400, 300, 1000, 240, destra);
    crea_etichetta(Frame2, "lblserie_16", QStringLiteral("Sviluppo"), 3420, 300, 1460, 240, Qt::AlignCenter);
    // Box g stands for the groups of g + 2 events: g = 0 is "Gr. da 2" and g = 11 is "Gr. da 13",
    // which matches the 13 event rows.
    for (int g = 0; g < 12; ++g) {
        const auto u = size_t(g);
        const int top = 580 + g * passo;
        const QString n = QString::number(g);
        lbltipo[u] = crea_etichetta(Frame2, "lbltipo_" + n,
                                    vm::lingua::traduci(QStringLiteral("Gr. da")) + QLatin1Char(' ') + QString::number(g + 2), 60,
                                    top, 1000, 240);
        non_tradurre(lbltipo[u]);
        Check1[u] = crea_controllo<QCheckBox>(Frame2, "Check1_" + n, 1060, top, 280, 240);
        // Ticked before the signal is connected, so this first change starts nothing.
        Check1[u]->setChecked(true);
        lblint[u] = crea_etichetta(Frame2, "lblint_" + n, QString(), 1300, top, 1000, 240, destra);
        lblfiltrate[u] = crea_etichetta(Frame2, "lblfiltrate_" + n, QString(), 2400, top, 1000, 240, destra);
        lblsvil[u] = crea_etichetta(Frame2, "lblsvil_" + n, QStringLiteral("Si"), 3600, top, 1100, 240, Qt::AlignCenter);
        connect(Check1[u], &QCheckBox::toggled, this, [this, g] {
            // mostra sets these boxes itself. Without this test each refresh would count as a
            // click and start an action of its own.
            if (in_carica_) return;
            if (in_corso_) {
                // A box turned while a run is going: put back, nothing starts.
                const QSignalBlocker b(Check1[size_t(g)]);
                // Qt has already turned the box when this signal arrives, so the old state has to
                // come from the development; with none, the box is cleared. The blocker keeps the
                // correction from entering this slot again.
                Check1[size_t(g)]->setChecked(sviluppo_ && sviluppo_->spuntato(g + 2));
                return;
            }
            esegui([this, g] { Check1_Click(g); });
        });
    }
    crea_etichetta(Frame2, "lblcod_15", QStringLiteral("Totale"), 60, 580 + 12 * passo, 1000, 240);
    // Place 12, after the twelve groups, holds the total of the column.
    lblint[12] = crea_etichetta(Frame2, "lblint_12", QString(), 1300, 580 + 12 * passo, 1000, 240, destra);
    lblfiltrate[12] = crea_etichetta(Frame2, "lblfiltrate_12", QString(), 2400, 580 + 12 * passo, 1000, 240, destra);
    cmdinverti = crea_pulsante(Frame2, "cmdinverti", QStringLiteral("Inverti"), 60, 3850, 1000, 375);
    cmdfiltro = crea_pulsante(Frame2, "cmdfiltro", QStringLiteral("&Filtro AND/LINK"), 1120, 3850, 1950, 375);
    Command2 = crea_pulsante(Frame2, "Command2", QStringLiteral("&Elimina Filtro"), 3130, 3850, 1700, 375);
    connect(cmdinverti, &QPushButton::clicked, this, [this] { esegui([this] { cmdinverti_Click(); }); });

    auto* frame3 = crea_riquadro(this, "frame3", 60, 4440, 8600, 2600);
    frame3->setFrameShape(QFrame::Box);
    Label21 = crea_etichetta(frame3, "Label21", QStringLiteral("Importo Unitario Scommessa"), 60, 90, 2900, 255);
    cmbScomm = crea_controllo<QComboBox>(frame3, "cmbScomm", 3000, 60, 1100, 315);
    Label8_6 = crea_etichetta(frame3, "Label8_6", QStringLiteral("€"), 4130, 90, 200, 255);
    crea_etichetta(frame3, "Label8_4", QStringLiteral("Tassa sulla Puntata(%) "), 60, 450, 2900, 255);
    cmbtassap = crea_controllo<QComboBox>(frame3, "cmbtassap", 3000, 420, 800, 315);
    crea_etichetta(frame3, "Label8_2", QStringLiteral("Bonus (%) "), 4400, 450, 1350, 255);
    cmbbonus = crea_controllo<QComboBox>(frame3, "cmbbonus", 5800, 420, 1000, 315);
    Label8_0 = crea_etichetta(frame3, "Label8_0", QStringLiteral("Scommesse Generate   N."), 60, 790, 2900, 255);
    lblscomgen = crea_cifra(frame3, "lblscomgen", 3000, 790, 1100, 255, destra);
    crea_etichetta(frame3, "Label8_1", QStringLiteral("Totale da Pagare"), 4400, 790, 1500, 255);
    lbltotoalescomm0 = crea_cifra(frame3, "lbltotoalescomm_0", 5900, 790, 800, 255, destra);
    crea_etichetta(frame3, "Label8_5", QStringLiteral("€"), 6720, 790, 200, 255);
    crea_etichetta(frame3, "Label3", QStringLiteral("Vincita per Singola Scommessa "), 60, 1130, 4200, 255);
    crea_etichetta(frame3, "Label9_0", QStringLiteral("Massima € "), 240, 1420, 1160, 255);
    lblvinmax = crea_cifra(frame3, "lblvinmax", 1400, 1420, 1000, 255, destra);
    crea_etichetta(frame3, "Label9_2", QStringLiteral("Resa %"), 2550, 1420, 750, 255);
    lblresamax = crea_cifra(frame3, "lblresamax", 3300, 1420, 900, 255, destra);
    crea_etichetta(frame3, "Label11", QStringLiteral("Minima  €"), 240, 1710, 1160, 255);
    lblvinmin = crea_cifra(frame3, "lblvinmin", 1400, 1710, 1000, 255, destra);
    crea_etichetta(frame3, "Label9_3", QStringLiteral("Resa %"), 2550, 1710, 750, 255);
    lblresamin = crea_cifra(frame3, "lblresamin", 3300, 1710, 900, 255, destra);
    crea_etichetta(frame3, "Label6", QStringLiteral("Totale Vincita Possibile"), 4400, 1130, 2600, 255);
    crea_etichetta(frame3, "Label9_1", QStringLiteral("Importo € "), 4580, 1420, 1200, 255);
    lblvinmaxott = crea_cifra(frame3, "lblvinmaxott", 5800, 1420, 1000, 255, destra);
    crea_etichetta(frame3, "Label12", QStringLiteral("Resa %"), 4580, 1710, 1200, 255);
    lblresatotale = crea_cifra(frame3, "lblresatotale", 5800, 1710, 1000, 255, destra);
    cmdsviluppo[0] = crea_pulsante(frame3, "cmdsviluppo_0", QStringLiteral("Visualizza Sviluppo Integrale"), 60, 2100, 3000, 375);
    cmdsviluppo[1] = crea_pulsante(frame3, "cmdsviluppo_1", QStringLiteral("Visualizza Sviluppo Filtrato"), 3120, 2100, 3000, 375);
    Command1 = crea_pulsante(frame3, "Command1", QStringLiteral("Stampa"), 7150, 60, 1360, 330);

    auto* Frame5 = crea_riquadro(this, "Frame5", 8720, 4440, 3520, 2600);
    Frame5->setFrameShape(QFrame::Box);
    cmdsalva = crea_pulsante(Frame5, "cmdsalva", QStringLiteral("Salva Scommessa"), 60, 60, 3400, 375);
    Command13 = crea_pulsante(Frame5, "Command13", QStringLiteral("Stabilizza Resa"), 60, 500, 1800, 375);
    cmbstabilizza = crea_controllo<QComboBox>(Frame5, "cmbstabilizza", 1900, 530, 1560, 315);
    // Lies over the same strip as Command13 and cmbstabilizza, from 60 to 3460.
    // aspetto_stabilizzato shows either this button or those two.
    Command18 = crea_pulsante(Frame5, "Command18", QStringLiteral("Annulla Stabilizzazione"), 60, 500, 3400, 375);
    Command18->hide();
    cmdcontrollo = crea_pulsante(Frame5, "cmdcontrollo", QStringLiteral("Controllo Vincita (Reale)"), 60, 940, 3400, 375);
    Command3 = crea_pulsante(Frame5, "Command3", QStringLiteral("Controllo Vincita (Simulato)"), 60, 1380, 3400, 375);
    cmdesci = crea_pulsante(Frame5, "cmdesci", QStringLiteral("Esci"), 60, 1820, 3400, 375);
    // The views wait for bets to show (abilita_vista); printing and the checks are wired with
    // their panels.
    for (QPushButton* b : cmdsviluppo) b->setEnabled(false);
    connect(cmdsalva, &QPushButton::clicked, this, &form_f1L::cmdsalva_Click);
    connect(Command13, &QPushButton::clicked, this, [this] { esegui([this] { Command13_Click(); }); });
    connect(Command18, &QPushButton::clicked, this, [this] { esegui([this] { Command18_Click(); }); });
    connect(cmdesci, &QPushButton::clicked, this, &form_f1L::cmdesci_Click);
    collega_elenco(cmbScomm, &form_f1L::cmbScomm_Click);
    collega_elenco(cmbtassap, &form_f1L::cmbtassap_Click);
    collega_elenco(cmbbonus, &form_f1L::cmbbonus_Click);
}

// Runs an action unless another is still going, in which case it does nothing and returns false.
// The flag is needed because a message box inside an action lets further clicks through. Handlers
// call one another directly, as cmdinverti_Click does with Command18_Click; through here the inner
// call would be refused.
bool form_f1L::esegui(const std::function<void()>& azione) {
    if (in_corso_) return false;
    in_corso_ = true;
    // Clears the flag on each way out of the action, an exception included; otherwise the window
    // would refuse further actions.
    const auto fine = qScopeGuard([this] { in_corso_ = false; });
    azione();
    return true;
}

// Ties a list to its handler and remembers in the list's own property the index in force, so that
// a choice made at the wrong moment can be undone.
void form_f1L::collega_elenco(QComboBox* elenco, void (form_f1L::*azione)()) {
    connect(elenco, &QComboBox::currentIndexChanged, this, [this, elenco, azione](int indice) {
        // A change made by the code, with in_carica_ up, is accepted even during a run. The user's
        // is not: with index 4 in force, picking 7 puts 4 back and calls nothing.
        if (in_corso_ && !in_carica_) {
            // A choice made while a run is going: the list shows again what is in force.
            const QSignalBlocker b(elenco);
            elenco->setCurrentIndex(elenco->property("indice_in_vigore").toInt());
            return;
        }
        // Recorded for changes made by the code too, so the index to return to stays current after
        // carica_quote or a stabilisation.
        elenco->setProperty("indice_in_vigore", indice);
        if (!in_carica_) esegui([this, azione] { (this->*azione)(); });
    });
}

// Fills the three money lists and sets their starting choices. in_carica_ is up throughout, so the
// index changes are recorded by collega_elenco but start no action.
void form_f1L::carica_quote() {
    in_carica_ = true;
    // Kept as a member because stabilizza and annulla_stabilizzazione work with positions in this
    // list. The entries of cmbScomm must therefore stay in the same order.
    puntate_ = vm::gp::puntate_sviluppo_gp();  // the list whose positions the file keeps
    voci_lista(cmbScomm, puntate_);
    cmbScomm->setCurrentIndex(sc::puntata_scommessa_iniziale);
    voci_lista(cmbbonus, vm::gp::bonus_sviluppo_gp());
    cmbbonus->setCurrentIndex(sc::bonus_iniziale);
    voci_lista(cmbtassap, sc::lista_tasse());
    cmbtassap->setCurrentIndex(sc::tassa_iniziale);
    in_carica_ = false;
}

// Reads the amounts from the lists' current texts each time, so they follow the choices without a
// copy to keep in step.
sv::Denaro form_f1L::denaro() const {
    return {numero(cmbScomm->currentText()), numero(cmbtassap->currentText()), numero(cmbbonus->currentText())};
}

void form_f1L::carica_righe(std::vector<vm::gp::RigaEventoGp> righe) {
    CursoreAttesa c;
    // Replaces a development already there and takes over the rows, which the caller moves in.
    sviluppo_.emplace(std::move(righe), denaro());
    mostra();
    lavoro_salvato(this);  // the development as made: nothing of the user's yet
}

// Can run without a development: n is then 0 and the thirteen rows show the filler text.
void form_f1L::mostra_righe() {
    const int n = sviluppo_ ? sviluppo_->numero_righe() : 0;
    const auto perc = sviluppo_ ? sviluppo_->percentuali() : std::vector<QString>{};
    for (int i = 1; i <= 13; ++i) {
        const auto u = size_t(i);
        if (i > n) {
            for (QLabel* l : {lblcod[u], lblserie[u], lbldesc[u], lblev[u], lblquote[u]}) l->setText(puntini);
            lblperc[u]->clear();
            // The background goes as well, or a row that had an event before would keep its colour
            // behind the filler.
            lblev[u]->setStyleSheet(QString());
            continue;
        }
        const vm::gp::RigaEventoGp& r = sviluppo_->riga(i);
        lblcod[u]->setText(r.codice);
        nome_a_misura(lblserie[u], r.gran_premio);
        lbldesc[u]->setText(r.pilota);
        lbldesc[u]->setToolTip(r.team);
        lblev[u]->setText(vm::lingua::traduci(vm::gp::evento_testo_gp(r.evento)));
        // Red marks an event whose verificato flag is set, pale blue the others.
        lblev[u]->setStyleSheet(r.verificato ? QStringLiteral("background:#ff0000;") : QStringLiteral("background:#e8ffff;"));
        lblquote[u]->setText(r.quota);
        // The percentages are read by row number, like the labels, so entry 0 is passed over; a
        // row beyond the end of the list gets a blank.
        lblperc[u]->setText(u < perc.size() ? perc[u] : QString());
    }
}

// Every caption from the engine's state: rows, group table, totals, summary.
void form_f1L::mostra() {
    if (!sviluppo_) return;
    mostra_righe();
    // The flag is a plain bool and not a count, and mostra leaves it false. A caller with its own
    // in_carica_ section has to end it before calling, as Command13_Click and Command18_Click do.
    in_carica_ = true;
    const auto& s = *sviluppo_;
    const auto& filtrate = s.filtrate();
    for (int g = 0; g < 12; ++g) {
        const int k = g + 2;
        const auto u = size_t(g);
        // With 5 events the groups of 6 to 13 do not exist: they show the filler, and their boxes
        // are cleared and disabled.
        if (!s.esiste(k)) {
            lblint[u]->setText(puntini_gruppo);
            lblsvil[u]->setText(QStringLiteral("..."));
            Check1[u]->setEnabled(false);
            Check1[u]->setChecked(false);  // a size beyond the events is no part of the development
            lblfiltrate[u]->clear();
            continue;
        }
        lblint[u]->setText(QString::number(s.integrali(k)));
        // filtrate is empty when no filter is in force, and the column then stays blank instead of
        // showing zeros.
        lblfiltrate[u]->setText(filtrate ? QString::number(filtrate->conteggio(k)) : QString());
        Check1[u]->setEnabled(s.abilitato(k));
        Check1[u]->setChecked(s.spuntato(k));
        lblsvil[u]->setText(vm::lingua::traduci(s.spuntato(k) ? QStringLiteral("Si") : QStringLiteral("No")));
    }
    in_carica_ = false;
    const std::uint64_t ti = s.totale_integrali(), tf = s.totale_filtrate();
    // A total of 0 is shown as a blank.
    lblint[12]->setText(ti ? QString::number(ti) : QString());
    lblfiltrate[12]->setText(tf ? QString::number(tf) : QString());
    // The caption follows the filtered total alone: above 0 it speaks of filtered bets, at 0 of
    // generated ones.
    Label8_0->setText(vm::lingua::traduci(tf ? QStringLiteral("Scommesse Filtrate N.") : QStringLiteral("Scommesse Generate   N.")));
    const sv::TestiRiepilogo t = sv::testi_riepilogo(s.riepilogo());
    lblscomgen->setText(t.scommesse);
    lbltotoalescomm0->setText(t.totale_da_pagare);
    lblvinmin->setText(t.vincita_minima);
    lblvinmax->setText(t.vincita_massima);
    lblresamin->setText(t.resa_minima);
    lblresamax->setText(t.resa_massima);
    lblvinmaxott->setText(t.vincita_totale);
    lblresatotale->setText(t.resa_totale);
    abilita_vista();
}

// Reads back the eight summary labels that mostra writes, for stabilizza to receive. A figure
// added to the summary has to be added in both places.
sv::TestiRiepilogo form_f1L::testi_mostrati() const {
    sv::TestiRiepilogo t;
    t.scommesse = lblscomgen->text();
    t.totale_da_pagare = lbltotoalescomm0->text();
    t.vincita_minima = lblvinmin->text();
    t.vincita_massima = lblvinmax->text();
    t.resa_minima = lblresamin->text();
    t.resa_massima = lblresamax->text();
    t.vincita_totale = lblvinmaxott->text();
    t.resa_totale = lblresatotale->text();
    return t;
}

void form_f1L::Check1_Click(int g) {
    if (!sviluppo_) return;
    if (sviluppo_->stabilizzazione().attiva) Command18_Click();
    sviluppo_->spunta(g + 2, Check1[size_t(g)]->isChecked());
    mostra();
}

void form_f1L::cmdinverti_Click() {
    if (!sviluppo_) return;
    // A stabilisation is undone first, so that the inversion starts from the groups with the
    // ordinary stake.
    if (sviluppo_->stabilizzazione().attiva) Command18_Click();
    sviluppo_->inverti();
    mostra();
}

void form_f1L::cmbScomm_Click() {
    if (!sviluppo_) return;
    // Just the look is reset here. Command18_Click would also set the list to the index it gets
    // back and so lose the stake just chosen.
    if (sviluppo_->stabilizzazione().attiva) aspetto_stabilizzato(false);
    sviluppo_->imposta_unitario(denaro().unitario);
    mostra();
}

// Tax and bonus can change while a stabilisation is active: unlike the inversion and the sort,
// this does not undo it.
void form_f1L::cmbtassap_Click() {
    if (!sviluppo_) return;
    sviluppo_->imposta_tassa_bonus(denaro().tassa, denaro().bonus);
    mostra();
}

// One handler serves both lists, because imposta_tassa_bonus takes the two values together.
void form_f1L::cmbbonus_Click() { cmbtassap_Click(); }

void form_f1L::cmdord_Click(int indice) {
    if (!sviluppo_) return;
    if (sviluppo_->stabilizzazione().attiva) Command18_Click();
    // The direction flips at each click, whichever column is clicked: "Cod." ascending followed by
    // "Pilota" gives the drivers descending. A value other than "asc" leads to "asc".
    verso_ordine_ = verso_ordine_ == QLatin1String("asc") ? QStringLiteral("desc") : QStringLiteral("asc");
    CursoreAttesa c;
    riordina(static_cast<vm::gp::OrdineGp>(indice), verso_ordine_ == QLatin1String("asc"));
    mostra();
}

// Switches between the two looks. While the stakes are stabilised they differ from bet to bet, so
// the list of unit stakes and its currency sign disappear and the caption speaks of a variable
// amount.
void form_f1L::aspetto_stabilizzato(bool si) {
    Command13->setVisible(!si);
    cmbstabilizza->setVisible(!si);
    Command18->setVisible(si);
    cmbScomm->setVisible(!si);
    Label8_6->setVisible(!si);
    Label21->setText(vm::lingua::traduci(si ? QString::fromUtf8(sv::titolo_importo_variabile)
                                            : QStringLiteral("Importo Unitario Scommessa")));
}

void form_f1L::Command13_Click() {
    if (!sviluppo_) return;
    const auto modo = cmbstabilizza->currentIndex() == 1 ? sv::ModoStabilizzazione::multipli_di_3 : sv::ModoStabilizzazione::normale;
    // Receives the stakes with the chosen position in them, and the summary as it stands on screen
    // before the change.
    const sv::Stabilizzazione e = sviluppo_->stabilizza(puntate_, cmbScomm->currentIndex(), modo, testi_mostrati());
    // On failure the method ends before touching the list or the look, so the window stays as it
    // was apart from the message.
    if (!e.riuscita()) {
        msgbox(sv::messaggio_stabilizzazione_fallita());
        return;
    }
    // This runs inside esegui with in_corso_ up. Without in_carica_, collega_elenco would take the
    // new index for a user's choice and put the old one back.
    in_carica_ = true;
    cmbScomm->setCurrentIndex(e.indice);
    in_carica_ = false;
    aspetto_stabilizzato(true);
    mostra();
    // The warning comes after mostra, so the stabilised figures are already on screen behind it.
    if (e.esito == sv::EsitoStabilizzazione::stabilizzata_con_avviso) msgbox(sv::messaggio_multipli_di_3());
}

// Undoes a stabilisation, from its own button or as the first step of a change that needs the
// ordinary stakes. It ends by calling mostra, so the controls are rewritten from the development
// before the calling handler goes on.
void form_f1L::Command18_Click() {
    if (!sviluppo_) return;
    const int indice = sviluppo_->annulla_stabilizzazione(puntate_);
    aspetto_stabilizzato(false);
    // A negative index means there is no position to return to, and the list keeps its present
    // choice.
    if (indice >= 0) {
        in_carica_ = true;
        cmbScomm->setCurrentIndex(indice);
        in_carica_ = false;
    }
    mostra();
}

// Puts the events into the form the AND/LINK filter works with. Its rows have a home and an away
// name, so the driver takes the first and the team the second, each row with its one event.
// Without a development the list is empty.
std::vector<filtri::RigaAndLink> form_f1L::carica_partite() const {
    std::vector<filtri::RigaAndLink> righe;
    if (!sviluppo_) return righe;
    for (const vm::gp::RigaEventoGp& r : sviluppo_->righe()) {
        filtri::RigaAndLink riga;
        riga.casa = r.pilota;
        riga.fuori = r.team;
        riga.eventi.push_back({vm::lingua::traduci(vm::gp::evento_testo_gp(r.evento)), r.evento});
        righe.push_back(std::move(riga));
    }
    return righe;
}

// Goes through closeEvent, so the button asks the same question as the title bar's close.
void form_f1L::cmdesci_Click() { close(); }

void form_f1L::closeEvent(QCloseEvent* e) {
    // Every way out asks where a change would be lost; an unload by another window has asked
    // already.
    if (!in_scaricamento(this) && !lascia_lavoro(this)) {
        // Nothing has been released at this point, so a refused close leaves the development and
        // its filter intact.
        e->ignore();
        return;
    }
    // The development and the shared filter go before the betting window is called at the end, so
    // it does not generate its bets under a filter meant for this window.
    sviluppo_.reset();
    vm::filtri::azzera_filtri();
    e->accept();
    // The betting window generates its own bets again and comes back, holding the menus itself.
    shell::abilita_menu(this);
    chiama(f::Form_f1g::ritorno_da_scomposizione);
}

} // namespace vm::ui::gp
