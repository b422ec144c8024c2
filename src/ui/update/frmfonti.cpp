/*
 * Shows the list of result sources as a grid and turns the buttons into calls of the list's own
 * functions. A change goes to the file first and carica() then reads the file back, so that row r
 * of the grid is elenco_.fonti[r]. scelta() rests on that match, and both the handlers and the
 * enabling of the buttons rest on scelta(). Faults that stop a change appear in a message box; the
 * outcome of a trial and the lines not read go to the label under the boxes.
 */
#include "ui/update/frmfonti.h"

#include "core/archives/championship/codici.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/translation/traduci.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/update/aggiorna_risultati.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace vm::ui::aggiornamento {

VM_REGISTER_WINDOW(frmfonti);

namespace {

namespace agg = vm::aggiornamento;
using vm::lingua::traduci;

// Asked again at every use instead of being kept, so the window follows the program folder
// currently set.
QString cartella() { return vm::programma::stato().cartella_programma; }

} // namespace

frmfonti::frmfonti() {
    setWindowTitle(QStringLiteral("Fonti dei Risultati"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls below are laid out in this same measure: the grid starts at 120 and is 9480
    // wide, ending at 9600, which leaves 120 free on the right as on the left.
    setFixedSize(fmt::twips(9720), fmt::twips(5640));

    // Access keys clear of one another and of the main menu's titles, in both languages.
    Label1 = crea_etichetta(this, "Label1", QStringLiteral("Fonti &elencate:"), 120, 120, 5000, 255);
    grdfonti = crea_controllo<QTableWidget>(this, "grdfonti", 120, 420, 9480, 2400);
    grdfonti->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdfonti->setSelectionMode(QAbstractItemView::SingleSelection);
    grdfonti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdfonti->verticalHeader()->hide();
    grdfonti->setColumnCount(3);
    grdfonti->setHorizontalHeaderLabels(
        {traduci(QStringLiteral("Indirizzo")), traduci(QStringLiteral("Competizione")), traduci(QStringLiteral("Stagione"))});
    // The address takes whatever width the two short columns leave, and is cut in the middle when
    // it does not fit, so its beginning and its end stay readable.
    grdfonti->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdfonti->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grdfonti->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    grdfonti->setTextElideMode(Qt::ElideMiddle);
    Label1->setBuddy(grdfonti);

    Label2 = crea_etichetta(this, "Label2", QStringLiteral("In&dirizzo:"), 120, 2960, 1420, 330);
    txtindirizzo = crea_casella(this, "txtindirizzo", QString(), 1560, 2940, 8040, 360);
    txtindirizzo->setPlaceholderText(QStringLiteral("https://.../{stagione}/it.1.json"));
    Label3 = crea_etichetta(this, "Label3", QStringLiteral("Co&mpetizione:"), 120, 3440, 1420, 330);
    // As wide as its longest series ("CZE - Czech Rep. - Gambrinus Liga").
    cmbserie = crea_controllo<QComboBox>(this, "cmbserie", 1560, 3420, 4020, 360);
    // The empty string kept as this entry's data is what cmdaggiungi_Click() stores as the series.
    // The entry must stay at index 0, where the box is put back after a source is added.
    cmbserie->addItem(traduci(QStringLiteral("(del file)")), QString());
    for (const auto& c : vm::campionato::codici_campionato())
        cmbserie->addItem(QString::fromLatin1(c.codice) + QStringLiteral(" - ") + QString::fromLatin1(c.descrizione),
                          QString::fromLatin1(c.codice));
    Label4 = crea_etichetta(this, "Label4", QStringLiteral("&Stagione:"), 5760, 3440, 1200, 330);
    txtstagione = crea_casella(this, "txtstagione", QString(), 6960, 3420, 1500, 360);
    txtstagione->setPlaceholderText(QStringLiteral("2025/2026"));
    Label2->setBuddy(txtindirizzo);
    Label3->setBuddy(cmbserie);
    Label4->setBuddy(txtstagione);

    lblmessaggio = crea_etichetta(this, "lblmessaggio", QString(), 120, 3900, 9480, 960, Qt::AlignLeft | Qt::AlignTop);
    lblmessaggio->setWordWrap(true);
    // Lets the user select the text of a fault with the mouse, to copy it.
    lblmessaggio->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdaggiungi = crea_pulsante(this, "cmdaggiungi", QStringLiteral("Aggiu&ngi"), 120, 5000, 1600, 450);
    cmdrimuovi = crea_pulsante(this, "cmdrimuovi", QStringLiteral("R&imuovi"), 1840, 5000, 1600, 450);
    cmdprova = crea_pulsante(this, "cmdprova", QStringLiteral("Pr&ova"), 3560, 5000, 1600, 450);
    cmdchiudi = crea_pulsante(this, "cmdchiudi", QStringLiteral("&Chiudi"), 8000, 5000, 1600, 450);
    esc_preme(this, {cmdchiudi});

    connect(cmdaggiungi, &QPushButton::clicked, this, &frmfonti::cmdaggiungi_Click);
    // Enter in the boxes of the new source adds it, as its button does.
    for (QLineEdit* c : {txtindirizzo, txtstagione}) connect(c, &QLineEdit::returnPressed, cmdaggiungi, &QPushButton::click);
    connect(cmdrimuovi, &QPushButton::clicked, this, &frmfonti::cmdrimuovi_Click);
    connect(cmdprova, &QPushButton::clicked, this, &frmfonti::cmdprova_Click);
    connect(cmdchiudi, &QPushButton::clicked, this, &QWidget::close);
    // Follows moves by mouse and keyboard as well as those made by code. It does not fire when the
    // current cell stays where it was, so carica() sets the two buttons itself.
    connect(grdfonti, &QTableWidget::currentCellChanged, this, [this] {
        cmdrimuovi->setEnabled(scelta() >= 0);
        cmdprova->setEnabled(scelta() >= 0);
    });

    traduci_finestra(this);
    carica();
    txtindirizzo->setFocus(Qt::OtherFocusReason);
}

// The upper bound matters while carica() runs: elenco_ is already the new list when the grid is
// resized, and the signal may call this with a row of the old one. Such a row counts as no choice,
// as does the -1 of a grid without a current cell.
int frmfonti::scelta() const {
    const int r = grdfonti->currentRow();
    return r >= 0 && r < elenco_.fonti.size() ? r : -1;
}

// Replaces whatever the label showed. An empty text clears label and tooltip together, and the
// empty style sheet takes away the red of an earlier fault.
void frmfonti::mostra_messaggio(const QString& testo, bool errore) {
    lblmessaggio->setText(testo);
    lblmessaggio->setToolTip(testo);  // whole, when longer than the box
    lblmessaggio->setStyleSheet(errore ? QStringLiteral("color: #c00000") : QString());
}

void frmfonti::carica() {
    // Taken before the grid is resized, because removing rows can move the current cell.
    const int prima = grdfonti->currentRow();
    elenco_ = agg::leggi_file_fonti(cartella());
    grdfonti->setRowCount(int(elenco_.fonti.size()));
    for (int r = 0; r < elenco_.fonti.size(); ++r) {
        const agg::Fonte& f = elenco_.fonti[r];
        // The cells hold display text only: elenco_ keeps the address as read, and an empty series
        // or season is shown as "(del file)". Actions must therefore take their values from
        // elenco_, not from the cells.
        const QStringList testi{fmt::indirizzo_mostrato(f.indirizzo), f.serie.isEmpty() ? traduci(QStringLiteral("(del file)")) : f.serie,
                                f.stagione.isEmpty() ? traduci(QStringLiteral("(del file)")) : f.stagione};
        // The table owns its items and deletes the one it replaces, so the rows left from the
        // previous reading need no clearing first.
        for (int c = 0; c < testi.size(); ++c) grdfonti->setItem(r, c, new QTableWidgetItem(testi[c]));
        grdfonti->item(r, 0)->setToolTip(testi[0]);
    }
    // With three rows and the last one removed, prima is 2 and becomes 1; at opening it is -1 and
    // becomes 0. The empty list is handled apart because std::clamp requires its upper bound not
    // to be below the lower one, and here it would be -1 against 0.
    grdfonti->setCurrentCell(elenco_.fonti.isEmpty() ? -1 : std::clamp(prima, 0, int(elenco_.fonti.size()) - 1), 0);
    // Needed beside the signal: with an empty list at opening the current row is -1 before and
    // after, nothing fires, and the buttons would stay enabled.
    cmdrimuovi->setEnabled(scelta() >= 0);
    cmdprova->setEnabled(scelta() >= 0);
    // The lines the list cannot read stay in the file; the user sees which and why.
    if (!elenco_.errori.isEmpty())
        mostra_messaggio(traduci(QStringLiteral("Righe di fonti.txt non lette, lasciate come sono:")) + u'\n' +
                             elenco_.errori.join(u'\n'),
                         true);
    else mostra_messaggio(QString(), false);
}

// Only the address is required here; an empty series or season is passed on as it is. The boxes
// are emptied only once the source has been written.
void frmfonti::cmdaggiungi_Click() {
    agg::Fonte f;
    f.indirizzo = txtindirizzo->text().trimmed();
    f.serie = cmbserie->currentData().toString();
    f.stagione = txtstagione->text().trimmed();
    if (f.indirizzo.isEmpty()) {
        msgbox(QStringLiteral("Scrivere l'indirizzo della fonte."), QMessageBox::Information, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        txtindirizzo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The returned text is the reason for a failure, and an empty one means success; togli_fonte()
    // answers in the same way.
    if (const QString errore = agg::aggiungi_fonte(cartella(), f); !errore.isEmpty()) {
        // What was typed stays, to be mended.
        msgbox(errore, QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    txtindirizzo->clear();
    txtstagione->clear();
    cmbserie->setCurrentIndex(0);
    // Has to come before the last row is chosen: elenco_ gets the new source only from this
    // reading, and carica() puts the earlier choice back.
    carica();
    grdfonti->setCurrentCell(int(elenco_.fonti.size()) - 1, 0);  // the new line is the last
    txtindirizzo->setFocus(Qt::OtherFocusReason);
}

void frmfonti::cmdrimuovi_Click() {
    const int r = scelta();
    if (r < 0) return;
    // Goes by the source's own riga and not by r, since lines of the file that cannot be read have
    // no row in the grid.
    if (const QString errore = agg::togli_fonte(cartella(), elenco_.fonti[r].riga); !errore.isEmpty()) {
        msgbox(errore, QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        // Read again after a failure too, so that the grid shows what the file holds now.
        carica();
        return;
    }
    carica();
}

// Runs the common download step on a list of one source and reports in the label, without
// reloading the grid.
void frmfonti::cmdprova_Click() {
    const int r = scelta();
    if (r < 0) return;
    const CorsaFonti c = scarica_fonti_in_passo({elenco_.fonti[r]});
    // After a cancelled run the label keeps its earlier text.
    if (c.annullata || c.fonti.isEmpty()) return;
    const EsitoFonte& f = c.fonti.first();
    const QString indirizzo = fmt::indirizzo_mostrato(f.indirizzo) + QStringLiteral(": ");
    // The order decides which reason is shown: first the fault of this source, then "unchanged",
    // then an error of the whole run, and the plan only when none of these holds. f.file is an
    // index into the plans and is checked against both ends before use.
    if (f.stato == StatoFonte::guasto) mostra_messaggio(indirizzo + f.perche, true);
    else if (f.stato == StatoFonte::invariata)
        mostra_messaggio(indirizzo + traduci(QStringLiteral("invariata dall'ultima importazione, nessun risultato nuovo")), false);
    else if (!c.errore.isEmpty()) mostra_messaggio(c.errore, true);
    else if (f.file >= 0 && f.file < c.piano.piani.size()) mostra_messaggio(indirizzo + descrivi_piano(c.piano.piani[f.file]), false);
}

} // namespace vm::ui::aggiornamento
