// The summary panel, the integral bets ("Integrali") and the yield stabilisation of the betting
// window. Every figure comes from the engine (prospetto.h, integrali.h, stabilizzazione.h): the
// captions only show it, and nothing is read back from them.
#include "ui/betting/frmvelmora.h"

#include "core/betting/denaro.h"
#include "core/betting/selezioni.h"
#include "core/development/stabilizzazione.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/motivo_disabilitato.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace sc = vm::scommessa;
namespace sv = vm::sviluppo;

namespace {

// Property in which a label keeps a second value beside its text; the snapshot of the panel has to
// save and restore both.
const char* const tag = "Tag";

QString tag_di(const QWidget* w) { return w->property(tag).toString(); }
void imposta_tag(QWidget* w, const QString& t) { w->setProperty(tag, t); }

// Reads a number in Italian notation, "0,50" as 0.5. Empty or unreadable text counts as 0.0, so a
// blank tax or bonus simply has no weight.
double numero(const QString& t) {
    bool ok = false;
    const double v = fmt::parseItalian(t, &ok);
    return ok ? v : 0.0;
}

// The colour is given in blue-green-red order: 0xFF is red and 0xFF8080 a light blue. The raw
// number is also kept as a property, since the palette holds only the converted colour.
void colora(QFrame* f, unsigned bgr) {
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, FlexGrid::bgr(bgr));
    f->setPalette(p);
    f->setProperty("colore", bgr);
}

} // namespace

sc::DenaroProspetto frmvelmora::denaro() const {
    sc::DenaroProspetto d;
    // With no stake chosen the figures are worked out for a unit of 1; a chosen entry that cannot
    // be read gives 0 instead.
    d.unitario = cmbScomm->currentIndex() >= 0 ? numero(cmbScomm->currentText()) : 1.0;
    d.tassa = numero(cmbtassap->currentText());
    d.bonus = numero(cmbbonus->currentText());
    return d;
}

// Without con_tag the tags of the wins keep their earlier values, while the tag of the total is
// replaced in either case. That is why Command18_Click has to restore the total's tag as well.
void frmvelmora::mostra_figure(const sc::FigureProspetto& f, bool con_tag) {
    lblscomgen->setText(f.testo_scommesse);
    lbltotoalescomm[0]->setText(f.testo_totale);
    imposta_tag(lbltotoalescomm[0], f.tag_totale);
    lblvinmax->setText(f.testo_vincita_massima);
    lblvinmin->setText(f.testo_vincita_minima);
    lblresamax->setText(f.testo_resa_massima);
    lblresamin->setText(f.testo_resa_minima);
    if (con_tag) {
        imposta_tag(lblvinmax, f.tag_vincita_massima);
        imposta_tag(lblvinmin, f.tag_vincita_minima);
    }
}

void frmvelmora::svuota_figure() {
    for (QLabel* l : {lblvinmax, lblvinmin, lblresamax, lblresamin}) {
        l->clear();
        imposta_tag(l, QString());
    }
}

// The stake row as it is without a stabilisation.
void frmvelmora::vista_integrali() {
    // Undoes the layout made at the end of mostra_stabilizzazione. It changes only what is
    // visible: whether Command13 can be pressed is decided in aggiorna_prospetto.
    Command18->hide();
    Command13->show();
    cmbstabilizza->show();
    Label7->setText(vm::lingua::traduci(QStringLiteral("Importo Unitario Scommessa")));
    cmbScomm->show();
    Label8[6]->show();
}

// Recomputes the panel from the selections stored in the table: count them, drop bets that no
// longer match, generate a single bet, then work out figures and button states. The order matters,
// since the figures are taken from the bets in force.
void frmvelmora::aggiorna_prospetto() {
    if (!tabella_tmp.aperta()) return;
    std::vector<sc::SceltePartita> partite;
    try {
        partite = sc::Selezioni(tabella_tmp.database()).partite();
    } catch (const std::exception&) {
        return;  // an unreadable table leaves the panel as it was
    }
    const sc::Conteggio c = sc::conta(partite);
    eventi_selezionati = QList<int>(c.eventi_selezionati.begin(), c.eventi_selezionati.end());
    // The list is kept non-empty: a lone 0 stands for no selection.
    if (eventi_selezionati.isEmpty()) eventi_selezionati = {0};
    lblpartsel->setText(c.partite ? QString::number(c.partite) : QString());
    lbleventisel->setText(c.eventi ? QString::number(c.eventi) : QString());

    // Bets generated from other picks are dropped here, so the figures cannot describe a selection
    // that has since changed.
    if (integrali_ && !integrali_->della_selezione(partite)) {
        integrali_.reset();
        scommesse_.clear();
    }
    // One bet is always generated at once.
    if (c.scommesse == 1 && !integrali_) genera();

    // Entry 0 is a filler, so that bet k has its stake at position k. {0, 2.5, 3} passes on {2.5,
    // 3}, and the resting value {0} passes an empty list, meaning no single stakes. The list must
    // therefore hold at least its filler.
    const std::vector<float> importi(importi_stabilizzati_.begin() + 1, importi_stabilizzati_.end());
    prospetto_ = sc::prospetto(partite, integrali(), denaro(), importi);
    const auto& p = prospetto_.pulsanti;
    // Above the limit only the number of bets is written; the other figures are not taken from the
    // result.
    if (c.oltre_limite()) {
        lblscomgen->setText(QString::number(c.scommesse));
    } else {
        mostra_figure(prospetto_.figure, true);
    }
    // Only these two states have wins and yields to show; in the others old values would stay on
    // the panel.
    if (prospetto_.stato != sc::StatoProspetto::piu_correnti && prospetto_.stato != sc::StatoProspetto::una)
        svuota_figure();
    if (!stabilizzata()) vista_integrali();
    Command12->setEnabled(p.integrali);
    Command11->setEnabled(p.cancella_selezioni);
    Command13->setEnabled(p.stabilizza_resa && !stabilizzata());
    colora(Shape9, p.da_generare ? 0xFF : 0xFF8080);
    Command9->setEnabled(p.salva_scommessa);
    Command14->setEnabled(p.controllo_vincita && integrali_ && integrali_->scommesse() > 0);
    abilita_video_tabulato();
    Command8->setEnabled(p.filtro_and_link);
    // Disabled, it names the first match holding more than one event.
    QString motivo;
    for (const sc::SceltePartita& partita : partite)
        if (!p.scomposizione && motivo.isEmpty() && partita.eventi() > 1)
            motivo = vm::lingua::traduci(QStringLiteral(
                         "La partita %1 ha più di un evento in gioco: la scomposizione ne accetta uno solo per partita."))
                         .arg(partita.casa + QStringLiteral(" - ") + partita.fuori);
    abilita_con_motivo(Cmdscomposizione, p.scomposizione, motivo);
}

void frmvelmora::cmbScomm_Click() { aggiorna_prospetto(); }
void frmvelmora::cmbtassap_Click() { aggiorna_prospetto(); }
void frmvelmora::cmbbonus_Click() { aggiorna_prospetto(); }

// Sends one text to every progress label and keeps it in testi_progresso_, which genera and
// Command13_Click empty at their start.
void frmvelmora::mostra_progresso(const QString& testo) {
    for (QLabel* l : lblmsgprogress) l->setText(testo);
    testi_progresso_ << testo;
    DoEvents();
}

// Generates the bets from the table and replaces integrali_ and scommesse_ together. After a
// failure or a refused warning both are empty, so callers must test integrali_ before using it.
void frmvelmora::genera() {
    testi_progresso_.clear();
    // A text here is the stake index from before a stabilisation, which may have raised it. New
    // bets start from that index again, and clearing it lets the next run take a new snapshot.
    if (!lblvalorescommessainiziale->text().isEmpty()) {
        cmbScomm->setCurrentIndex(lblvalorescommessainiziale->text().toInt());
        lblvalorescommessainiziale->clear();
    }
    tag_Command13_.clear();
    importi_stabilizzati_ = {0.0f};
    const QString elaborazione = vm::lingua::traduci(QStringLiteral("Elaborazione Scommesse"));
    mostra_progresso(elaborazione);
    std::optional<sc::Integrali> nuove;
    try {
        nuove = sc::genera_integrali(sc::Selezioni(tabella_tmp.database()), {}, [&](int gruppo, int gruppi) {
            mostra_progresso(vm::lingua::traduci(QStringLiteral("Elaborazione Scommesse (Gruppo %1 di %2)")).arg(gruppo).arg(gruppi));
        });
    } catch (const std::exception&) {
        nuove.reset();
    }
    integrali_ = std::move(nuove);
    scommesse_.clear();
    if (!integrali_) return;
    cmdtabulato->setProperty("Tag", QStringLiteral("integrali"));  // the bets in force are unfiltered
    const auto& g = *integrali_;
    scommesse_.reserve(qsizetype(g.scommesse()));
    // The engine numbers bets from 1 and the list from 0, so bet 1 lands in scommesse_[0] and the
    // last index is included.
    for (std::size_t k = 1; k <= g.scommesse(); ++k)
        scommesse_.append({g.codice_scommessa(k), g.quota_totale(k), g.quote_testo(k)});
    generazione_annullata = false;

    // The maximum payable win, strictly above, asked once until the next confirmed pick.
    const auto f = sc::figure_generate(g, denaro());
    const double pagabile = numero(lblvincitamassima->text());
    // The win is optional; testing it first keeps the dereference from running on an empty one.
    if (f.vincita_massima && sc::avviso_vincita_massima(*f.vincita_massima, pagabile, avviso_vincita_accettato)) {
        QStringList righe;
        for (const QString& r : sc::messaggio_vincita_massima()) righe << vm::lingua::traduci(r);
        if (!domanda(righe.join(QLatin1Char('\n')), TitoloMessaggio::Programma, this)) {
            integrali_.reset();
            scommesse_.clear();
            generazione_annullata = true;
            return;
        }
        avviso_vincita_accettato = true;
    }
}

void frmvelmora::Command12_Click() {
    if (!tabella_tmp.aperta()) return;
    // Both ways out below must enable the window again, the early return over the limit included.
    setEnabled(false);
    vista_integrali();
    std::vector<sc::SceltePartita> partite;
    try {
        partite = sc::Selezioni(tabella_tmp.database()).partite();
    } catch (const std::exception&) {
    }
    if (oltre_20000(sc::conta(partite))) {
        setEnabled(true);
        return;
    }
    pic_bigprogress->move((width() - pic_bigprogress->width()) / 2, Picture4->y());
    pic_bigprogress->raise();
    pic_bigprogress->show();
    for (QWidget* w : {static_cast<QWidget*>(Command19), static_cast<QWidget*>(Command20),
                       static_cast<QWidget*>(MSFlexGrid1)})
        w->setEnabled(false);
    DoEventsOra();
    genera();
    // Has to follow genera(), so that the figures and buttons come from the new bets.
    aggiorna_prospetto();
    pic_bigprogress->hide();
    MSFlexGrid1->setEnabled(true);
    setEnabled(true);
    DoEventsOra();
}

// Takes the snapshot only while no initial index is kept, so a repeated stabilisation does not
// overwrite the original panel with a stabilised one. The order is fixed: four texts, their four
// tags in the same order, then the tag and text of the total.
void frmvelmora::tieni_prospetto_iniziale() {
    if (!lblvalorescommessainiziale->text().isEmpty()) return;
    prospetto_salvato = {lblvinmin->text(),        lblvinmax->text(),        lblresamax->text(),
                         lblresamin->text(),       tag_di(lblvinmin),        tag_di(lblvinmax),
                         tag_di(lblresamax),       tag_di(lblresamin),       tag_di(lbltotoalescomm[0]),
                         lbltotoalescomm[0]->text()};
    lblvalorescommessainiziale->setText(QString::number(cmbScomm->currentIndex()));
}

void frmvelmora::mostra_stabilizzazione(const std::vector<float>& importi) {
    importi_stabilizzati_ = {0.0f};
    // The stakes go after the filler: {2, 5} is kept as {0, 2, 5}, the form aggiorna_prospetto
    // expects.
    importi_stabilizzati_.append(QList<float>(importi.begin(), importi.end()));
    tag_Command13_ = QStringLiteral("stab");
    // Total and figures at the stakes; the tags of the wins and yields keep the integral ones.
    const auto f = sc::figure_generate(*integrali_, denaro(), importi);
    mostra_figure(f, false);
    prospetto_ = sc::prospetto(sc::Selezioni(tabella_tmp.database()).partite(), integrali(), denaro(), importi);

    Label7->setText(vm::lingua::traduci(QString::fromUtf8(sv::titolo_importo_variabile)));
    cmbScomm->hide();
    Label8[6]->hide();
    Command13->hide();
    Command13->setEnabled(false);
    cmbstabilizza->hide();
    Command18->show();
    Command18->setEnabled(true);
    Command18->raise();
}

void frmvelmora::Command13_Click() {
    if (!integrali_ || integrali_->scommesse() < 2) return;
    // First run since the last generation or undo: the panel as it is, to be given back.
    tieni_prospetto_iniziale();
    Command13->setEnabled(false);
    importi_stabilizzati_ = {0.0f};
    testi_progresso_.clear();

    // The request holds only views of these entries and of the quotes, so both must stay alive
    // until stabilizza returns.
    const QStringList voci = [this] {
        QStringList l;
        for (int i = 0; i < cmbScomm->count(); ++i) l << cmbScomm->itemText(i);
        return l;
    }();
    const sv::ModoStabilizzazione modo = cmbstabilizza->currentIndex() == 1 ? sv::ModoStabilizzazione::multipli_di_3
                                                                            : sv::ModoStabilizzazione::normale;
    const auto& quote = integrali_->quote_totali();
    sv::RichiestaStabilizzazione r;
    r.quote = std::span<const float>(quote.data(), quote.size());
    r.puntate = std::span<const QString>(voci.data(), std::size_t(voci.size()));
    // The two indices are equal on a first run. If a run started at 4, raised the stake to 6 and
    // failed, the next starts from 6 but still passes 4 as the initial one.
    r.indice = cmbScomm->currentIndex();
    r.indice_iniziale = lblvalorescommessainiziale->text().toInt();
    const auto d = denaro();
    r.tassa = d.tassa;
    r.bonus = d.bonus;
    r.modo = modo;

    pic_bigprogress->move((width() - pic_bigprogress->width()) / 2, Picture4->y());
    pic_bigprogress->raise();
    pic_bigprogress->show();
    pic_bigbarra->hide();
    for (QWidget* w : {static_cast<QWidget*>(Command19), static_cast<QWidget*>(Command20),
                       static_cast<QWidget*>(MSFlexGrid1)})
        w->setEnabled(false);
    const QString testo = vm::lingua::traduci(sv::testo_passo(modo));
    sv::Stabilizzazione esito;
    try {
        esito = sv::stabilizza(r, [&](int passo, int indice) {
            // Step 0 is no progress but a raise of the unit stake. The panel is rewritten during
            // the run, which is why the snapshot is taken before it.
            if (passo == 0) {
                // A raise of the unit stake: the panel as the new stake makes it.
                cmbScomm->setCurrentIndex(indice);
                aggiorna_prospetto();
                return;
            }
            mostra_progresso(testo + QStringLiteral("  ") + QString::number(passo));
        });
    } catch (const std::exception&) {
        esito = {};
    }
    // Shared by both endings, so the progress panel closes and the grid comes back after a failure
    // too.
    const auto fine = [this] {
        pic_bigbarra->show();
        pic_bigprogress->hide();
        Command19->setEnabled(false);  // the probability views wait for their part of the window
        Command20->setEnabled(false);
        MSFlexGrid1->setEnabled(true);
    };
    if (!esito.riuscita()) {
        importi_stabilizzati_ = {0.0f};
        fine();
        msgbox(sv::messaggio_stabilizzazione_fallita(), QMessageBox::Information, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        return;
    }
    if (esito.esito == sv::EsitoStabilizzazione::stabilizzata_con_avviso)
        msgbox(sv::messaggio_multipli_di_3(), QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);

    mostra_stabilizzazione(esito.importi);
    fine();
}

// Undoes the stabilisation. Mark and stakes are cleared before the panel is recomputed, or it
// would be worked out with the variable stakes again; the saved texts come last because that step
// rewrites the same labels.
void frmvelmora::Command18_Click() {
    vista_integrali();
    tag_Command13_.clear();
    importi_stabilizzati_ = {0.0f};
    if (!lblvalorescommessainiziale->text().isEmpty()) {
        cmbScomm->setCurrentIndex(qRound(numero(lblvalorescommessainiziale->text())));
        lblvalorescommessainiziale->clear();
    }
    aggiorna_prospetto();
    // The panel exactly as it was before the first run.
    const std::array<QLabel*, 4> etichette{lblvinmin, lblvinmax, lblresamax, lblresamin};
    for (size_t i = 0; i < 4; ++i) {
        // Relies on the order used in tieni_prospetto_iniziale: text i and tag i + 4 belong to the
        // same label, so lblvinmax takes entries 1 and 5.
        etichette[i]->setText(prospetto_salvato[i]);
        imposta_tag(etichette[i], prospetto_salvato[i + 4]);
    }
    imposta_tag(lbltotoalescomm[0], prospetto_salvato[8]);
    lbltotoalescomm[0]->setText(prospetto_salvato[9]);
    // The same minimum of two bets that Command13_Click requires; with no bets in force the button
    // is disabled.
    Command13->setEnabled(integrali_ && integrali_->scommesse() > 1);
}

} // namespace vm::ui::scommessa
