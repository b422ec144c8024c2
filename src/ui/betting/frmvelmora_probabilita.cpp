// The commands of the probability table: the two views, the header sorts, the checks against
// results, the statistical pyramid and the forecasts. The view and the sort are window state; the
// captions only show it.
#include "ui/betting/frmvelmora.h"

#include "core/analysis/piramide.h"
#include "core/analysis/tabella_probabilita.h"
#include "core/betting/esiti.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/clic_etichetta.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/testo_sostituito.h"
#include "ui/shell/finestre.h"
#include "ui/shell/form_ProgressBar.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace vm::ui::scommessa {

namespace an = vm::analisi;
namespace sc = vm::scommessa;
namespace f = vm::ui::shell::finestre;
using fmt::twips;

namespace {

// Dynamic property that ties a sort to the controls using it: cmdprob[0] carries the query of the
// current sort, lblverris[0] the key that lblverris_Click(0) turns back into an event.
const char* const tag = "Tag";

// Builds the query for a sort index. Outside the special indices the field name is the index plus
// 3, highest value first: index 10 gives ORDER BY [13] DESC. A new special index has to be tested
// before the last return, or it falls into that rule.
QString query_ordinamento(int indice) {
    if (indice == an::indice_codice) return QStringLiteral("SELECT tmp.* From tmp ORDER BY [172] ASC");
    if (indice == an::indice_partite || indice == an::indice_serie)
        return QStringLiteral("SELECT tmp.* From tmp ORDER BY [171] ASC");
    return QStringLiteral("SELECT tmp.* From tmp ORDER BY [%1] DESC").arg(indice + 3);
}

} // namespace

// Wires the table's commands and lays out their panels. Header buttons 0 to 62 and 84 to 86 are
// connected, each capturing its own position by value, so the position is also the sort index that
// cmdprob_Click receives.
void frmvelmora::crea_controlli_probabilita() {
    cmdprob[0]->setProperty(tag, QStringLiteral("SELECT tmp.* From tmp ORDER BY [171] DESC"));
    for (int i = 0; i < 63; ++i)
        connect(cmdprob[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdprob_Click(i); });
    for (int i : {84, 85, 86})
        connect(cmdprob[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdprob_Click(i); });
    // QLabel has no clicked signal of its own, so each check label gets a helper object that
    // passes its index on.
    for (int i = 0; i < 3; ++i) new ClicEtichetta(lblverris[size_t(i)], [this, i] { lblverris_Click(i); });
    // The check labels as wide as their captions, right-aligned in their strip: on screen
    // "... Colonna Ordinata", "Verifica Percentuale", "Verifica Risultati Generale".
    for (QLabel* l : lblverris) l->resize(l->sizeHint().width(), l->height());
    // Placed from right to left: label 1 against the right edge, 2 beside it, 0 last. Each x comes
    // from the label placed before it, so the resize above and this order must both stay.
    lblverris[1]->move(Picture5->width() - lblverris[1]->width() - twips(90), lblverris[1]->y());
    lblverris[2]->move(lblverris[1]->x() - lblverris[2]->width() - twips(180), lblverris[2]->y());
    lblverris[0]->move(lblverris[2]->x() - lblverris[0]->width() - twips(180), lblverris[0]->y());
    connect(Command19, &QPushButton::clicked, this, &frmvelmora::Command19_Click);
    connect(Command20, &QPushButton::clicked, this, &frmvelmora::Command20_Click);
    connect(cmd_piramide, &QPushButton::clicked, this, &frmvelmora::cmd_piramide_Click);
    connect(cmd_pronostici, &QPushButton::clicked, this, &frmvelmora::cmd_pronostici_Click);
    connect(cmd_probAlta, &QPushButton::clicked, this, &frmvelmora::cmd_probAlta_Click);
    connect(cmd_probMedia, &QPushButton::clicked, this, &frmvelmora::cmd_probMedia_Click);
    connect(Command10, &QPushButton::clicked, this, &frmvelmora::Command10_Click);
    connect(cmd_stampa_pr, &QPushButton::clicked, this, &frmvelmora::cmd_stampa_pr_Click);
    connect(cmdannulla_st_pr, &QPushButton::clicked, this, &frmvelmora::cmdannulla_st_pr_Click);
    // Both start in the same corner and hidden; cmd_pronostici_Click works out their real place
    // each time before it shows them.
    posa(cmd_probAlta, 0, 0, 2145, 360);
    posa(cmd_probMedia, 0, 0, 2145, 360);
    cmd_probAlta->hide();
    cmd_probMedia->hide();
    // The print panel: the range on top, the sections under it, title and buttons at the foot.
    posa(txtdallapart, 1560, 150, 900, 315);
    posa(txtallapart, 4200, 150, 900, 315);
    for (int i = 0; i < 3; ++i) posa(check_st_pr[size_t(i)], 240, 660 + i * 330, 1700, 255);
    if (auto* titolo = pic_st_pr->findChild<QLabel*>(QStringLiteral("Label_st_pr")))
        posa(titolo, 120, 1920, 2500, 255);
    posa(cmdannulla_st_pr, 2700, 1860, 1300, 375);
    posa(cmd_stampa_pr, 4080, 1860, 1300, 375);
    check_st_pr[0]->setChecked(true);
    for (QLineEdit* t : {txtdallapart, txtallapart}) {
        t->setAlignment(Qt::AlignCenter);
        testo_sostituito(t);  // a typed number replaces the proposed one
        // The pattern also matches an empty text, so either field can be left blank and its reader
        // must cope with that.
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
    }
}

// Derives the enabled state from whether tabella_tmp is open, so it can be called again after a
// change of the table. The index ranges must match those wired in crea_controlli_probabilita.
void frmvelmora::abilita_comandi_tabella() {
    const bool tabella = tabella_tmp.aperta();
    for (QPushButton* b : {Command10, Command19, Command20}) b->setEnabled(tabella);
    for (int i = 0; i < 63; ++i) cmdprob[size_t(i)]->setEnabled(tabella);
    for (int i : {84, 85, 86}) cmdprob[size_t(i)]->setEnabled(tabella);
    // The pyramid and the forecasts wait for the windows that show them.
    auto& r = Registry::instance();
    cmd_piramide->setEnabled(tabella && r.declared(f::Form_piramide::id));
    const bool pronostici = tabella && r.declared(f::frm_pronostici::id);
    for (QPushButton* b : {cmd_pronostici, cmd_probAlta, cmd_probMedia}) b->setEnabled(pronostici);
}

// ---- views ----

void frmvelmora::Command19_Click() {
    // The flag turns first because the caption names the view the next click leads to: with the
    // odds on show the button offers "Probabilità Eventi". The same flag goes to either fill, so
    // changing the view keeps the choice of matches.
    vista_quote_ = !vista_quote_;
    Command19->setText(vm::lingua::traduci(vista_quote_ ? QStringLiteral("Probabilità Eventi") : QStringLiteral("Quote Inserite")));
    DoEventsOra();
    if (solo_in_gioco_) popola_griglia_eventi(vista_quote_);
    else popola_griglia_tot(vista_quote_);
}

// Switches between the matches in play and all matches. As with Command19, the caption names the
// other mode, not the current one, and vista_quote_ is passed on unchanged.
void frmvelmora::Command20_Click() {
    if (!solo_in_gioco_) {
        solo_in_gioco_ = true;
        Command20->setText(vm::lingua::traduci(QStringLiteral("Tutte le Partite")));
        DoEventsOra();
        popola_griglia_eventi(vista_quote_);
        return;
    }
    solo_in_gioco_ = false;
    Command20->setText(vm::lingua::traduci(QStringLiteral("Partite in Gioco")));
    CursoreAttesa attesa;
    {
        // The block ends the lock once the grid is filled and sized; the wait cursor, declared
        // outside it, lasts to the end of the method.
        FinestraBloccata b(shell::principale());
        popola_griglia_tot(vista_quote_);
        // Above 10 rows the grid grows from 8400 to 8640 twips to make room for the vertical bar,
        // and Picture1 widens with it. The row count is right only after the fill.
        const bool scorre = MSFlexGrid1->Rows() > 10;
        MSFlexGrid1->resize(twips(scorre ? 8640 : 8400), MSFlexGrid1->height());
        Picture1->resize(twips(scorre ? 8650 : 8430), Picture1->height());
        MSFlexGrid1->setVerticalScrollBarPolicy(scorre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

// ---- sort ----

void frmvelmora::cmdprob_Click(int indice) {
    // Sorts the grid by one index; an invalid one leaves the sort, the tags and the grid
    // untouched.
    if (!an::indice_ordinamento_valido(indice)) return;
    CursoreAttesa attesa;
    // Set before the refill, in the same order as the search, which sets it before calling
    // righe_ordinate().
    indice_ordinamento_ = indice;
    cmdprob[0]->setProperty(tag, query_ordinamento(indice));
    ripopola_griglia();
    MSFlexGrid1->verticalScrollBar()->setValue(0);
    // Only indices below 63 belong to a single column that can be checked; for the others, such as
    // 84 to 86, the column check is hidden.
    if (indice < 63) controllo_risultati(0);
    else lblverris[0]->hide();
    lblverris[0]->setProperty(tag, an::nome_ordinamento(indice));
    MSFlexGrid1->setFocus();
}

// In the in-play mode Command20_Click takes its second branch and goes back to all matches; the
// sort by match then refills the grid from the top.
void frmvelmora::griglia_dopo_cancellazione() {
    if (solo_in_gioco_) Command20_Click();
    cmdprob_Click(an::indice_partite);
}

// ---- checks against results ----

void frmvelmora::lblverris_Click(int indice) {
    // Marks the event cells that a check picks out: 0 checks the sorted column, 1 all columns, 2
    // all columns followed by the highest-percentage pass. The marks of an earlier check are
    // painted over first, so checks do not add up.
    CursoreAttesa attesa;
    DoEventsOra();
    // Every event cell in its normal colours first, by the fill's own rule.
    {
        FinestraBloccata b(shell::principale());
        // Record i sits on grid row i + 2, and the event columns run from 2 to 64. The marking
        // loop below uses the same row offset.
        for (int i = 0; i < righe_griglia_.size(); ++i)
            for (int c = 2; c <= 64; ++c) dipingi(i + 2, c, cella(i, c));
    }
    DoEventsOra();
    // Any other index stops here, which makes such a call a way to remove the marks only.
    if (indice < 0 || indice > 2) return;
    const auto handicap = sc::handicap_programma();
    an::Segni segni;
    // Stays true for the general checks, which take in the handicap columns too; a column check
    // narrows it to event codes 9 to 11.
    bool handicap_usato = true;
    if (indice == 0) {
        const QString chiave = lblverris[0]->property(tag).toString();
        const int codice = sc::evento_da_chiave(chiave);
        handicap_usato = codice >= 9 && codice <= 11;
        segni = an::verifica_colonna(righe_griglia_, chiave, handicap);
    } else {
        segni = an::verifica_generale(righe_griglia_, handicap);
        // Works on the marks already made by verifica_generale and changes them in place, so it
        // cannot run before it.
        if (indice == 2) an::controllo_percentuale_massima(righe_griglia_, segni);
    }
    for (int i = 0; i < segni.size(); ++i)
        for (int codice = sc::primo_evento; codice <= sc::ultimo_evento; ++codice)
            if (segni[i].test(size_t(codice - 3))) {
                // Bit 0 stands for event code 3, so code 9 is read from bit 6. The code is not the
                // column: evento_colonna makes that step.
                const int c = sc::evento_colonna(codice);
                dipingi(i + 2, c, an::cella_segnata(cella(i, c)));
            }
    // The other columns are checked all the same; the user hears once why these are not.
    if (!handicap && handicap_usato && an::qualche_risultato(righe_griglia_) && avviso_handicap_.isEmpty()) {
        // Any non-empty text counts as "already told". It is set only when a result is there to
        // check, so a table without results does not use up the warning.
        avviso_handicap_ = QStringLiteral("s");
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile leggere l'impostazione dell'handicap (hnd.dat):")) +
                   QLatin1Char('\n') + vm::lingua::traduci(QStringLiteral("le colonne Handicap non sono verificate.")),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
    }
}

// ---- pyramid ----

void frmvelmora::cmd_piramide_Click() {
    // A closed table and a failed read both leave the list empty, so they reach avviso_piramide as
    // 0 rows and need no message of their own.
    QList<an::RigaSistema> righe;
    if (tabella_tmp.aperta()) {
        try {
            righe = an::leggi_righe_sistema(tabella_tmp.database());
        } catch (const std::exception&) {
            righe.clear();
        }
    }
    const QString a_capo = QStringLiteral("\r\n");
    switch (an::avviso_piramide(righe.size())) {
    case an::AvvisoPiramide::troppo_poche:
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile elaborare la Piramide.")) + a_capo +
                   vm::lingua::traduci(QStringLiteral("Minimo 18 partite (2 Campionati).")),
               QMessageBox::NoIcon, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    case an::AvvisoPiramide::consiglia_cento:
        // Only an explicit Yes goes on; any other answer leaves the window as it was.
        if (msgbox(vm::lingua::traduci(QStringLiteral("Per ottenere risultati attendibili nella Piramide Statistica")) +
                       a_capo +
                       vm::lingua::traduci(QStringLiteral("si consiglia di analizzare almeno 100 partite (10 Campionati)")) +
                       a_capo + a_capo + vm::lingua::traduci(QStringLiteral("Vuoi continuare lo stesso?")),
                   QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, TitoloMessaggio::Programma2012,
                   this) != QMessageBox::Yes)
            return;
        break;
    case an::AvvisoPiramide::nessuno:
        break;
    }
    // Worked out before any window is hidden, so an empty result can be reported with this window
    // still in view.
    std::optional<an::SceltePiramide> scelte;
    {
        CursoreAttesa attesa;
        scelte = an::scelte_piramide(righe, serie_partita);
    }
    if (!scelte) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile elaborare la Piramide:")) + a_capo +
                   vm::lingua::traduci(QStringLiteral("troppe partite con le stesse squadre.")),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    FinestraBloccata b(shell::principale());
    // Inside the MDI area the frame has to be hidden, not just its content; without a frame the
    // widget itself is. The failure branch below undoes it by the same test.
    if (QMdiSubWindow* s = shell::cornice(this)) s->hide();
    else hide();
    QWidget* p = shell::mostra_figlia(f::Form_piramide::id);
    if (!p || !chiama(f::Form_piramide::riempi_piramide, *scelte)) {
        // No pyramid window to show them in: this window stays.
        if (QMdiSubWindow* s = shell::cornice(this)) s->show();
        else show();
        return;
    }
    centra_form(shell::cornice(p) ? static_cast<QWidget*>(shell::cornice(p)) : p);
    DoEventsOra();
}

// ---- forecasts ----

void frmvelmora::cmd_pronostici_Click() {
    // The two buttons meet at the middle height of Picture8, the high one above and the medium one
    // below. With y 100 and height 40 the middle is 120, so a button 24 high starts at 96 and the
    // other at 120.
    const int meta = Picture8->y() + Picture8->height() / 2;
    const int sinistra = Picture8->x() + cmd_pronostici->width() + twips(50);
    cmd_probAlta->move(sinistra, meta - cmd_probAlta->height());
    cmd_probMedia->move(sinistra, meta);
    // The state is read from one button and given to both, so a second click closes the pair
    // again.
    const bool mostra = !cmd_probAlta->isVisible();
    cmd_probAlta->setVisible(mostra);
    cmd_probMedia->setVisible(mostra);
    if (mostra) {
        cmd_probAlta->raise();
        cmd_probMedia->raise();
    }
}

void frmvelmora::cmd_probAlta_Click() { pronostici(70, true); }
void frmvelmora::cmd_probMedia_Click() { pronostici(62, false); }
// Same values as the click handlers, for callers in code: the reminder in pronostici() depends on
// the window being visible, not on which of these was used.
void frmvelmora::AvviaPronosticiAlti() { pronostici(70, true); }
void frmvelmora::AvviaPronosticiMedi() { pronostici(62, false); }

// Runs the forecasts with minimo as the threshold handed to the search, 70 or 62 here; con_anno
// chooses only the title of the messages.
void frmvelmora::pronostici(int minimo, bool con_anno) {
    const TitoloMessaggio titolo = con_anno ? TitoloMessaggio::Programma2012 : TitoloMessaggio::Programma;
    if (isVisible() &&
        msgbox(vm::lingua::traduci(QStringLiteral("Si Ricorda che i risultati migliori si ottengono analizzando "
                                                  "contemporaneamente più campionati con almeno 10 giornate giocate!")) +
                   QStringLiteral("\r\n") + vm::lingua::traduci(QStringLiteral("si vuole continuare?")),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, titolo, this) != QMessageBox::Yes)
        return;
    DoEventsOra();
    shell::form_ProgressBar::mostra();
    DoEventsOra();
    auto& registro = Registry::instance();
    // Stays 0 when the window cannot be had, the search call fails or the grid is not found, so
    // all three end in the same message as a search with too few rows.
    int righe = 0;
    if (registro.get(f::frm_pronostici::id) && chiama(f::frm_pronostici::Pronostici_CercaPartite, minimo)) {
        if (QWidget* w = registro.find(f::frm_pronostici::id))
            if (auto* g = w->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))) righe = g->Rows();
    }
    if (righe < 3) {
        msgbox(vm::lingua::traduci(QStringLiteral("Pronostici Statisticamente non Ricavabili")), QMessageBox::NoIcon,
               QMessageBox::Ok, titolo, this);
        // The window was created only to run the search, so it is unloaded instead of staying
        // loaded and unseen.
        registro.unload(f::frm_pronostici::id);
    } else {
        shell::mostra_figlia(f::frm_pronostici::id);
    }
    cmd_probAlta->hide();
    cmd_probMedia->hide();
    shell::form_ProgressBar::scarica();
}

} // namespace vm::ui::scommessa
