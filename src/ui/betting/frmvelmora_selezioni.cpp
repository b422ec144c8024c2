// Picking events on the probability grid: the click on an event cell, the entry panel picquote
// (odds, match code, schedule number) and the clearing of every pick. The picks are written to
// the system table through vm::scommessa::Selezioni, each match known by its order number.
#include "ui/betting/frmvelmora.h"

#include "core/betting/eventi.h"
#include "core/betting/selezioni.h"
#include "core/filters/tabelle_and_link.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/analysis/MostraClassifica.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/filters/via_quadri.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace vm::ui::scommessa {

namespace sc = vm::scommessa;

namespace {

const QString impostazione = QStringLiteral("impostazione");
const QString modifica = QStringLiteral("modifica");

// The combo's entry equal to `testo` becomes its text; the first entry when none is.
void scegli_voce(QComboBox* c, const QString& testo) {
    const int i = c->findText(testo, Qt::MatchExactly);
    c->setCurrentIndex(i < 0 ? 0 : i);
    c->setEditText(c->itemText(c->currentIndex()));
}

} // namespace

bool frmvelmora::filtro_presente() const { return vm::filtri::tabelle_and_link().num_and_link[0] > 0; }

// Q1, asked when a filter is set: Yes resets the filter; No abandons the entry and changes nothing
// else (the table, the filter and a stabilisation stay).
bool frmvelmora::chiedi_q1() {
    if (filtri::via_quadri_and_link(this)) return true;
    if (modo_picquote_ == impostazione) impostacolore(riga_picquote_, colonna_picquote_);
    chiudi_picquote();
    return false;
}

bool frmvelmora::oltre_20000(const sc::Conteggio& c) {
    if (!c.oltre_limite()) return false;
    msgbox(vm::lingua::traduci(sc::messaggio_scelta(sc::EsitoScelta::oltre_20000)) + QLatin1Char('\n') +
               QString::fromUtf8(sc::messaggio_20000_seconda_riga),
           QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
    return true;
}

void frmvelmora::MSFlexGrid1_MouseDown(int riga, int colonna, QPoint punto) {
    if (riga < 2 || colonna > 64 || picquote->isVisible() || !tabella_tmp.aperta()) return;
    const int ordine = ordine_riga(riga);
    if (ordine <= 0) return;
    // The team columns show the standings and the results of the row's two teams.
    if (colonna < 2) {
        if (scelta_)
            vm::ui::analisi::MostraClassifica(*scelta_, ordine < serie_partita.size() ? serie_partita[ordine] : QString(),
                                              MSFlexGrid1->TextMatrix(riga, 0), MSFlexGrid1->TextMatrix(riga, 1), this);
        return;
    }
    const int codice = colonna + 1;
    std::optional<sc::SceltePartita> partita;
    sc::EsitoScelta esito;
    try {
        sc::Selezioni sel(tabella_tmp.database());
        const auto partite = sel.partite();
        esito = sc::verifica_scelta(partite, ordine, codice);
        partita = sel.partita(ordine);
    } catch (const std::exception&) {
        return;  // an unreadable table: no pick can be made
    }
    if (esito == sc::EsitoScelta::oltre_20000) {
        oltre_20000(sc::Conteggio{.eventi_selezionati = {}, .partite = 0, .eventi = 0, .scommesse = sc::massimo_scommesse + 1});
        return;
    }
    if (esito != sc::EsitoScelta::nuova && esito != sc::EsitoScelta::modifica) {
        const bool info = esito == sc::EsitoScelta::L3 || esito == sc::EsitoScelta::L4;
        msgbox(sc::messaggio_scelta(esito), info ? QMessageBox::Information : QMessageBox::NoIcon, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        return;
    }
    if (!partita) return;
    modo_picquote_ = esito == sc::EsitoScelta::nuova ? impostazione : modifica;
    riga_picquote_ = riga;
    colonna_picquote_ = colonna;
    MSFlexGrid1->setCellBackColor(riga, colonna, FlexGrid::bgr(0xFF));
    MSFlexGrid1->setCellForeColor(riga, colonna, FlexGrid::bgr(0xFFFFFF));

    // The panel from the record.
    scegli_voce(cmbquota, partita->scelto(codice) ? sc::quota_da_campo(partita->quota(codice))
                                                  : QString::fromLatin1(sc::nessuna_scelta));
    lblsdescrserie->setText(ordine < serie_partita.size() ? serie_partita[ordine] : QString());
    const QString& cp = partita->codice_partita;
    scegli_voce(cmbevento, cp.isEmpty() || cp == QLatin1String(sc::nessun_codice) ? QString::fromLatin1(sc::nessuna_scelta) : cp);
    txtPalinsesto->setText(partita->palinsesto);

    // Placed at the press, turned left or up near the far edges, kept 250 twips inside the grid.
    const QPoint p = MSFlexGrid1->viewport()->mapTo(Picture1, punto);
    int left = fmt::twips_di(p.x()), top = fmt::twips_di(p.y());
    const int w = fmt::twips_di(picquote->width()), h = fmt::twips_di(picquote->height());
    if (left > 5000) left -= w;
    if (top > 1550) top -= h;
    const int gw = fmt::twips_di(MSFlexGrid1->width()), gh = fmt::twips_di(MSFlexGrid1->height());
    while (top + h > gh - 250 && top > 0) top -= 15;
    while (left + w > gw - 250 && left > 0) left -= 15;
    // Then kept inside the data area in view: under the two heading rows (their event buttons
    // would stand over its boxes) and right of the team columns, where it fits.
    const QRect vista(MSFlexGrid1->viewport()->mapTo(Picture1, QPoint(0, 0)), MSFlexGrid1->viewport()->size());
    const int cima = fmt::twips_di(vista.top()), fondo = std::min(gh - 250, fmt::twips_di(vista.bottom() + 1));
    const int margine = fmt::twips_di(vista.left() + MSFlexGrid1->columnViewportPosition(0) + MSFlexGrid1->columnWidth(0));
    const int destra = std::min(gw - 250, fmt::twips_di(vista.right() + 1));
    top = std::clamp(top, cima, std::max(cima, fondo - h));
    left = std::clamp(left, margine, std::max(margine, destra - w));
    picquote->move(fmt::twips(left), fmt::twips(top));
    for (int i = 0; i < 63; ++i) cmdprob[size_t(i)]->setEnabled(false);
    picquote->raise();
    picquote->show();
    MSFlexGrid1->setEnabled(false);
    disabilita_pulsanti();
    cmbquota->setFocus();
    cmbquota->lineEdit()->selectAll();  // also when the focus was already there
}

void frmvelmora::chiudi_picquote() {
    MSFlexGrid1->setEnabled(true);
    abilita_pulsanti();
    picquote->hide();
    for (int i = 0; i < 63; ++i) cmdprob[size_t(i)]->setEnabled(true);
    riga_picquote_ = colonna_picquote_ = -1;
}

void frmvelmora::annulla_stabilizzazione_in_vigore() {
    if (Command18->isHidden()) return;
    importi_stabilizzati_ = {0.0f};
    tag_Command13_.clear();
    Command18->hide();
}

void frmvelmora::cmbevento_LostFocus() {
    const QString t = cmbevento->currentText();
    if (t == QLatin1String(sc::nessuna_scelta)) return;
    scegli_voce(cmbevento, sc::normalizza_codice_partita(t));
}

void frmvelmora::cmbquota_LostFocus() {
    const QString t = cmbquota->currentText();
    if (t == QLatin1String(sc::nessuna_scelta)) return;
    scegli_voce(cmbquota, sc::normalizza_quota(t));
}

void frmvelmora::Command4_Click() {
    if (!picquote->isVisible()) return;
    CursoreAttesa attesa;
    // The typed values as the lists hold them, whether the box was left or not.
    cmbevento_LostFocus();
    cmbquota_LostFocus();
    const int ordine = ordine_riga(riga_picquote_);
    const int codice = colonna_picquote_ + 1;
    // Q1. No changes nothing at all: the table, the filter and a stabilisation stay.
    if (!chiedi_q1()) return;
    sc::Selezioni sel(tabella_tmp.database());
    const QString codice_partita = cmbevento->currentText();
    const QString palinsesto = txtPalinsesto->text();
    // Q2: the matches that give up the code are only noted here; they lose it when the pick is
    // written, together with it.
    std::vector<int> da_liberare;
    try {
        for (const auto& altra : sel.codice_occupato(ordine, codice_partita, palinsesto)) {
            const QString testo = vm::lingua::traduci(QStringLiteral("Il codice evento specificato è stato già assegnato alla partita")) +
                                  QLatin1Char(' ') + altra.casa + QLatin1Char('-') + altra.fuori + QStringLiteral(".\n") +
                                  vm::lingua::traduci(QStringLiteral("Vuoi sostituirlo?"));
            if (!domanda(testo, TitoloMessaggio::Programma2012, this)) return;
            da_liberare.push_back(altra.ordine);
        }
    } catch (const std::exception&) {
    }
    sc::EsitoConferma esito = sc::EsitoConferma::quota_vuota;
    try {
        esito = sel.conferma(ordine, codice, cmbquota->currentText(), codice_partita, palinsesto, da_liberare);
    } catch (const std::exception& e) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile scrivere la scelta nella tabella del sistema:")) +
                   QLatin1Char('\n') + QString::fromUtf8(e.what()),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    if (esito == sc::EsitoConferma::quota_vuota) {
        msgbox(QStringLiteral("Selezionare un valore valido per la quota o cliccare su Annulla."), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    if (esito == sc::EsitoConferma::oltre_20000) {
        // Only the pick being confirmed goes: a new one was never written.
        oltre_20000(sc::Conteggio{.eventi_selezionati = {}, .partite = 0, .eventi = 0, .scommesse = sc::massimo_scommesse + 1});
        if (modo_picquote_ == impostazione) impostacolore(riga_picquote_, colonna_picquote_);
        chiudi_picquote();
        modo_picquote_ = impostazione;
        return;
    }
    modo_picquote_ = impostazione;
    annulla_stabilizzazione_in_vigore();
    chiudi_picquote();
    tag_Command13_.clear();
    avviso_vincita_accettato = false;
    ripopola_griglia();
    aggiorna_prospetto();
}

void frmvelmora::Command7_Click() {
    if (!picquote->isVisible()) return;
    if (!chiedi_q1()) return;
    CursoreAttesa attesa;
    const int ordine = ordine_riga(riga_picquote_);
    const int codice = colonna_picquote_ + 1;
    if (modo_picquote_ == modifica) {
        try {
            sc::Selezioni(tabella_tmp.database()).togli(ordine, codice);
        } catch (const std::exception&) {
        }
        annulla_stabilizzazione_in_vigore();
        tag_Command13_.clear();
    }
    impostacolore(riga_picquote_, colonna_picquote_);
    modo_picquote_ = impostazione;
    chiudi_picquote();
    aggiorna_prospetto();
}

void frmvelmora::Command11_Click() {
    if (!tabella_tmp.aperta()) return;
    CursoreAttesa attesa;
    pic_cancella->raise();
    pic_cancella->show();
    DoEventsOra();
    try {
        sc::Selezioni(tabella_tmp.database()).cancella_tutte();
    } catch (const std::exception& e) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile scrivere la scelta nella tabella del sistema:")) +
                   QLatin1Char('\n') + QString::fromUtf8(e.what()),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
    }
    vm::filtri::azzera_filtri();
    integrali_.reset();
    scommesse_.clear();
    importi_stabilizzati_ = {0.0f};
    annulla_stabilizzazione_in_vigore();
    if (!lblvalorescommessainiziale->text().isEmpty()) {
        cmbScomm->setCurrentIndex(lblvalorescommessainiziale->text().toInt());
        lblvalorescommessainiziale->clear();
    }
    tag_Command13_.clear();
    vista_integrali();
    modo_picquote_ = impostazione;
    griglia_dopo_cancellazione();
    aggiorna_prospetto();
    pic_cancella->hide();
}

} // namespace vm::ui::scommessa
