/*
 * Fills the dialog from a GenereArchivio and turns the chosen competition and season into a new
 * archive. Loading rebuilds the kind's list file before the saved archives are read from it into
 * the list view. Conferma goes through the check of a typed name, the search for a duplicate among
 * the rows shown, and the creation, and closes the dialog only when all three succeed. What
 * differs between kinds is called through genere_, and creato_ tells the derived dialog that an
 * archive was made.
 */
#include "ui/archives/dialogo_creazione.h"

#include "core/archives/creazione.h"
#include "core/archives/championship/archivio.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::ui::archivi {

namespace {

using fmt::twips;

// Kept as the Italian key, because the confirm step compares the box's text with both the key and
// its translation.
const char* const testo_segnaposto = "Nome Competizione";

} // namespace

// The parameter is moved into genere_ before the body runs, so the body must read genere_ and not
// genere.
DialogoCreazione::DialogoCreazione(GenereArchivio genere) : genere_(std::move(genere)) {
    setWindowTitle(QStringLiteral("Creazione Archivi"));
    setWindowIcon(icona_programma());
    stile_cornice(this, genere_.cornice);
    Frame1 = crea_riquadro(this, "Frame1", 120, 120, 8160, 3960);
    Shape1 = crea_riquadro(Frame1, "Shape1", 0, 0, 100, 100);
    Shape1->setFrameShape(QFrame::Box);
    Label1 = crea_etichetta(Frame1, "Label1", QStringLiteral("&Stagione"), 180, 120, 3000, 240);
    Cmbstagione = crea_controllo<QComboBox>(Frame1, "Cmbstagione", 180, 380, 3000, 330);
    Label2 = crea_etichetta(Frame1, "Label2", QStringLiteral("C&ompetizione"), 180, 840, 3000, 240);
    Combo2 = crea_controllo<QComboBox>(Frame1, "Combo2", 180, 1100, 3000, 330);
    txtcomp = crea_casella(Frame1, "txtcomp", {}, 0, 0, 100, 100);
    txtcomp->hide();
    Label3 = crea_etichetta(Frame1, "Label3", genere_.istruzioni, 180, 1600, 3000, 2200, Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    punti_carattere(Label3, 8);
    Label4 = crea_etichetta(Frame1, "Label4", QStringLiteral("Elenco Archivi Salvati"), 3420, 120, 4560, 240);
    ListView1 = crea_controllo<QTreeWidget>(Frame1, "ListView1", 3420, 380, 4560, 3420);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    punti_carattere(ListView1, 8);
    cmdconferma = crea_pulsante(this, "cmdconferma", QStringLiteral("&Conferma"), 4560, 4200, 1800, 375);
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("&Annulla"), 6480, 4200, 1800, 375);
    Label1->setBuddy(Cmbstagione);
    Label2->setBuddy(Combo2);
    // Runs while the combo boxes and the list are still empty: carica translates the competition
    // items itself, and the saved names are shown as stored.
    traduci_finestra(this);
    setFixedSize(twips(8400), twips(4740));

    connect(Combo2, &QComboBox::activated, this, &DialogoCreazione::Combo2_Click);
    connect(cmdconferma, &QPushButton::clicked, this, &DialogoCreazione::cmdconferma_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    esc_preme(this, {Command1});
    // Comes last because it fills the controls made above. It runs inside the base constructor, so
    // it must not call Command1_Click, which is pure virtual here.
    carica();
}

void DialogoCreazione::carica() {
    // The items keep the order of competizioni, since the position is later used to find the
    // Italian key and to recognise voce_altro. Sorting the combo box would pair items with the
    // wrong keys.
    for (const QString& c : genere_.competizioni) Combo2->addItem(vm::lingua::traduci(c));
    carica_stagioni(QDate::currentDate());
    Combo2->setCurrentIndex(genere_.voce_iniziale);
    // Setting the index from code does not emit activated, so the handler is called by hand to
    // show or hide the name box for the initial item.
    Combo2_Click();
    inizializza_griglia();
    avviso_lista(genere_.aggiorna_lista());
    carica_griglia();
    bordo_cornice(Shape1, Frame1);
}

// A failed rebuild is only reported; the callers go on and show whatever the list file gives.
void DialogoCreazione::avviso_lista(const vm::archivi::EsitoListe& esito) {
    if (!esito.ok())
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile aggiornare l'elenco delle competizioni")) + "\n" +
                   esito.errori.join(", "),
               QMessageBox::Critical);
}

void DialogoCreazione::carica_stagioni(const QDate& oggi) {
    // Stays 0, the first season, when the callback sets no proposal.
    int proposta = 0;
    const QStringList offerte = genere_.stagioni(oggi, proposta);
    Cmbstagione->clear();
    Cmbstagione->addItems(offerte);
    Cmbstagione->setCurrentIndex(proposta);
}

void DialogoCreazione::inizializza_griglia() {
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({vm::lingua::traduci(QStringLiteral("Competizione")),
                                vm::lingua::traduci(QStringLiteral("Stagione")), QStringLiteral("Nome File")});
    ListView1->setColumnWidth(0, twips(2500));
    ListView1->setColumnWidth(1, twips(1500));
    // The columns follow the rows of archivi_salvati: competition, season, file. The duplicate
    // check reads columns 0 and 1 by position.
    ListView1->setColumnHidden(2, true);
}

void DialogoCreazione::carica_griglia() {
    ListView1->clear();
    QString danno;
    const QList<QStringList> righe = genere_.archivi_salvati(danno);
    if (!danno.isEmpty())
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile leggere l'elenco delle competizioni")) + "\n" + danno,
               QMessageBox::Critical);
    // The rows that could be read are listed even after an error message. Each item belongs to the
    // list view, whose clear() deletes it.
    for (const QStringList& r : righe) new QTreeWidgetItem(ListView1, r);
    // Five rows keep the season column at 1500 twips, six or more narrow it to 1250.
    ListView1->setColumnWidth(1, twips(ListView1->topLevelItemCount() > 5 ? 1250 : 1500));
}

QString DialogoCreazione::competizione_scelta() const {
    // The key and not the translated item text is returned, so the stored name does not depend on
    // the language. An index of -1 gives an empty string, as value() tolerates a position outside
    // the list.
    return Combo2->currentIndex() == genere_.voce_altro ? txtcomp->text() : genere_.competizioni.value(Combo2->currentIndex());
}

void DialogoCreazione::Combo2_Click() {
    if (Combo2->currentIndex() == genere_.voce_altro) {
        const QRect c = Combo2->geometry();
        // The box lies over the combo box but leaves its arrow reachable: for a combo 3000 twips
        // wide the box starts 25 in and is 2700 wide, so 275 remain free on the right. Both have
        // Frame1 as parent, so their coordinates agree.
        txtcomp->setGeometry(c.x() + twips(25), c.y() + twips(25), c.width() - twips(300), c.height() - twips(50));
        // Choosing "Altro" again also puts the prompt back over a name typed earlier; with the
        // whole text selected, the first key replaces it.
        txtcomp->setText(vm::lingua::traduci(QString::fromUtf8(testo_segnaposto)));
        txtcomp->show();
        txtcomp->raise();
        txtcomp->selectAll();
        txtcomp->setFocus();
    } else {
        txtcomp->hide();
    }
}

bool DialogoCreazione::controllo_campionati_esistenti() {
    const QString nome = competizione_scelta(), stagione = Cmbstagione->currentText();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListView1->topLevelItem(i);
        // The comparison respects case, so "Coppa" and "coppa" count as two competitions. It sees
        // only the rows loaded by the last carica_griglia.
        if (it->text(1) == stagione && it->text(0) == nome) {
            msgbox(QStringLiteral("La Competizione scelta è già presente in archivio."));
            return false;
        }
    }
    return true;
}

QString DialogoCreazione::creazione_campionato() {
    QString nome;
    try {
        nome = genere_.crea(competizione_scelta(), Cmbstagione->currentText(), Combo2->currentIndex());
    } catch (const vm::campionato::ErroreArchivio& e) {
        // Only the message is a translation key; the detail is added unchanged.
        QString t = vm::lingua::traduci(e.testo());
        if (!e.dettaglio().isEmpty()) t += "\n" + e.dettaglio();
        msgbox(t, QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Nessuno, this);
        return {};
    }
    // From here the archive exists, so its name is returned even when the list rebuild reports an
    // error. The reloaded rows let the duplicate check find the new archive.
    avviso_lista(genere_.aggiorna_lista());
    carica_griglia();
    return nome;
}

void DialogoCreazione::cmdconferma_Click() {
    if (Combo2->currentIndex() == genere_.voce_altro) {
        const QString t = txtcomp->text();
        // The untouched prompt is no name, in either language.
        if (t == vm::lingua::traduci(QString::fromUtf8(testo_segnaposto)) || t == QLatin1String(testo_segnaposto) ||
            !vm::archivi::nome_competizione_valido(t)) {
            msgbox(QString::fromUtf8(vm::archivi::testo_nome_non_valido));
            txtcomp->setFocus();
            return;
        }
    }
    if (!controllo_campionati_esistenti()) return;
    if (creazione_campionato().isEmpty()) return;  // a failed creation keeps the dialog open: nothing was made
    // Set before close(), so that code of the derived dialog running during the closing already
    // sees it.
    creato_ = true;
    {
        // The inner block ends the life of b before the new archive window is opened.
        FinestraBloccata b(ui::shell::principale());
        // The old window goes first, so that the one opened below is built afresh.
        Registry::instance().unload(genere_.finestra_archivio);
        close();  // deleted once the click is over
        DoEventsOra();
    }
    // genere_ is still read after close(), so the dialog must outlive this handler; deleting it at
    // once on closing would break this call.
    genere_.apri_finestra_archivio();
}

} // namespace vm::ui::archivi
