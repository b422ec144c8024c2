/*
 * Merges saved .qorv groups into one, chosen by moving their names between two lists. All six
 * buttons go through cmdacc_Click, which moves names with sposta, starts accorpamento or ends the
 * dialog. The running total has no variable of its own: it lives in the text of lbltot, which
 * totale reads back. A successful merge leaves by the same path as Annulla, so al_termine runs in
 * both cases, while a failed one keeps the window open with the chosen lists as they were.
 */
#include "ui/companion/Form_qorv3.h"

#include "core/companion/fusione.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(Form_qorv3);

namespace cq = vm::compagno;

namespace {
// Read again at each call, so a changed systems folder is followed without reopening the window.
QString sistemi() { return vm::programma::stato().percorso_sistemi; }
} // namespace

Form_qorv3::Form_qorv3(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("Form_qorv3");
    setFixedSize(fmt::twips(6900), fmt::twips(4710));
    setFont(carattere(QStringLiteral("Arial"), 8.25, true));
    frameacc = crea_riquadro(this, "frameacc", 60, 60, 6780, 4590);
    frameacc->setFrameShape(QFrame::Box);
    auto* istruzioni = crea_etichetta(
        frameacc, "Label10",
        QStringLiteral("Selezionare dalla lista delle Quote in memoria quali devono essere  accorpate  e   spostarle   nella   lista "
                       "delle Quote  da accorpare. Inserire il nome da assegnare al nuovo Gruppo e cliccare su conferma."),
        120, 90, 6540, 660);
    istruzioni->setWordWrap(true);
    crea_etichetta(frameacc, "Label9_0", QStringLiteral("Quote in memoria"), 120, 810, 2700, 270);
    List1 = crea_controllo<QListWidget>(frameacc, "List1", 120, 1080, 2700, 2000);
    crea_etichetta(frameacc, "Label9_1", QStringLiteral("Quote da accorpare"), 3960, 810, 2700, 270);
    List2 = crea_controllo<QListWidget>(frameacc, "List2", 3960, 1080, 2700, 2000);
    const char* segni[] = {">", ">>", "<", "<<"};
    const char* suggerimenti[] = {"Aggiungi permanenza selezionata", "Aggiungi tutte le permanenze in elenco",
                                  "Rimuovi permanenza selezionata", "Rimuovi tutte le permanenze in elenco"};
    // The first four buttons form a column 450 twips apart (tops at 1200, 1650, 2100, 2550). Their
    // place in the array is the index cmdacc_Click switches on, so the order of segni and
    // suggerimenti must match its cases 0 to 3.
    for (int i = 0; i < 4; ++i) {
        cmdacc[i] = crea_pulsante(frameacc, QStringLiteral("cmdacc_%1").arg(i), QString::fromLatin1(segni[i]), 2970, 1200 + i * 450,
                                  840, 360);
        cmdacc[i]->setToolTip(QString::fromLatin1(suggerimenti[i]));
        non_tradurre(cmdacc[i]);
    }
    crea_etichetta(frameacc, "Label11", QStringLiteral("Tot. Partite"), 3960, 3150, 1500, 300);
    lbltot = crea_etichetta(frameacc, "lbltot", {}, 5520, 3150, 1140, 300, Qt::AlignRight | Qt::AlignVCenter);
    // totale parses this text as a number, so it must stay plain digits.
    non_tradurre(lbltot);
    crea_etichetta(frameacc, "Label9_2", QStringLiteral("Nome da asssegnare al nuovo Gruppo"), 120, 3150, 3700, 300);
    txtacc = crea_casella(frameacc, "txtacc", {}, 120, 3450, 2700, 330);
    cmdacc[4] = crea_pulsante(frameacc, "cmdacc_4", QStringLiteral("Conferma"), 3960, 3900, 1300, 420);
    cmdacc[5] = crea_pulsante(frameacc, "cmdacc_5", QStringLiteral("Annulla"), 5360, 3900, 1300, 420);
    // i is captured by value: each button keeps its own index after the loop has ended.
    for (int i = 0; i < 6; ++i) connect(cmdacc[i], &QPushButton::clicked, this, [this, i] { cmdacc_Click(i); });
    // Covers exactly the area of Conferma and Annulla (left 3960, width 2700, right edge 6660), so
    // that while it is shown and raised neither can be clicked.
    frmprogr = crea_riquadro(frameacc, "frmprogr", 3960, 3900, 2700, 420);
    ProgressBar2 = crea_controllo<QProgressBar>(frmprogr, "ProgressBar2", 0, 60, 2700, 300);
    ProgressBar2->setTextVisible(false);
    frmprogr->hide();
    esc_preme(this, {cmdacc[5]});
    traduci_finestra(this);
    // the caption stays as it is
    setWindowTitle(QStringLiteral("Fusione Quote"));
    trova_perm2();
}

// Starts the choice afresh from the files in the folder: both lists are emptied, and the cleared
// total reads as 0. Only the last suffix is dropped from a file name, so "a.b.qorv" is listed as
// "a.b".
void Form_qorv3::trova_perm2() {
    List1->clear();
    List2->clear();
    lbltot->clear();
    for (const QFileInfo& f : QDir(sistemi()).entryInfoList({"*.qorv"}, QDir::Files, QDir::Name)) List1->addItem(f.completeBaseName());
}

// An empty label gives 0, because toInt returns 0 for text that is not a number.
int Form_qorv3::totale() const { return lbltot->text().toInt(); }

// Moves entry `riga` of `da` to the end of `a`, the total moved by its matches times `segno`. A
// group that cannot be read is not moved.
bool Form_qorv3::sposta(QListWidget* da, QListWidget* a, int riga, int segno) {
    // The name is copied here because the item it comes from is deleted below.
    const QString nome = da->item(riga)->text();
    const int partite = cq::partite_del_gruppo(sistemi(), nome);
    if (partite < 0) {
        msgbox(vm::lingua::traduci(QStringLiteral("Il gruppo non si può leggere o è danneggiato:")) + " " + nome,
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return false;
    }
    a->addItem(nome);
    // takeItem hands ownership of the item to the caller, so it has to be deleted here; the other
    // list has already made its own item from the name.
    delete da->takeItem(riga);
    // With a total of 120, moving in a group of 80 matches gives 200; moving it back with segno -1
    // gives 120 again.
    lbltot->setText(QString::number(totale() + segno * partite));
    return true;
}

void Form_qorv3::cmdacc_Click(int index) {
    switch (index) {
    case 0:
        // Qt keeps the current row apart from the selection, so a row can be current without being
        // highlighted; only one that is both is moved.
        if (List1->currentRow() >= 0 && List1->currentItem()->isSelected()) sposta(List1, List2, List1->currentRow(), 1);
        break;
    case 1:
        // Row 0 is taken each time because the remaining rows move up. The loop must stop at the
        // first refusal, or it would try the same row for ever; groups already moved stay moved,
        // and those after the refused one stay in List1.
        while (List1->count() > 0)
            if (!sposta(List1, List2, 0, 1)) break;
        break;
    case 2:
        if (List2->currentRow() >= 0 && List2->currentItem()->isSelected()) sposta(List2, List1, List2->currentRow(), -1);
        break;
    // The items themselves change list, and List1 takes ownership of them. No group is read here,
    // so one that has become unreadable can still be put back, and the total is simply set to 0
    // instead of being subtracted group by group.
    case 3:
        while (List2->count() > 0) List1->addItem(List2->takeItem(0));
        lbltot->setText(QStringLiteral("0"));
        break;
    case 4: accorpamento(); break;
    case 5:
        if (al_termine) al_termine();
        close();
        break;
    default: break;
    }
}

// Checks run from the cheapest to the one that asks the user something, and each failure returns
// before anything is written. An empty List2 returns without a message.
void Form_qorv3::accorpamento() {
    const QString nome = txtacc->text();
    if (nome.isEmpty()) {
        msgbox(QStringLiteral("Inserire il nome per il gruppo"), QMessageBox::NoIcon, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        txtacc->setFocus();
        return;
    }
    if (List2->count() == 0) return;
    if (!cq::nome_gruppo_valido(nome)) {
        msgbox(QStringLiteral("Il nome può contenere soltanto lettere, cifre, il trattino e la chiocciola."), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma, this);
        txtacc->setFocus();
        return;
    }
    bool sostituisci = false;
    // The path is composed only once nome_gruppo_valido has accepted the name. sostituisci becomes
    // true only if the file exists and the user agrees to replace it; a refusal leaves the window
    // as it was.
    if (QFile::exists(QDir(sistemi()).filePath(nome + ".qorv"))) {
        if (!domanda(QStringLiteral("Esiste già un gruppo con questo nome. Sostituirlo?"), TitoloMessaggio::Programma, this)) return;
        sostituisci = true;
    }
    QStringList gruppi;
    // The names are copied in list order before pending events run below, so a later change to
    // List2 cannot alter this merge.
    for (int i = 0; i < List2->count(); ++i) gruppi << List2->item(i)->text();
    // At least 1 here, since an empty List2 has already returned; a maximum of 0 would turn the
    // bar into a busy indicator.
    ProgressBar2->setMaximum(int(gruppi.size()));
    ProgressBar2->setValue(0);
    frmprogr->show();
    frmprogr->raise();
    // fondi_gruppi runs on this thread and blocks it, so the panel is given its chance to be drawn
    // first.
    DoEventsOra();
    const cq::EsitoFusione e = cq::fondi_gruppi(sistemi(), gruppi, nome, sostituisci);
    ProgressBar2->setValue(ProgressBar2->maximum());
    frmprogr->hide();
    switch (e.tipo) {
    // Ends as Annulla does: al_termine, if set, then close.
    case cq::EsitoFusione::Fatta: cmdacc_Click(5); return;
    case cq::EsitoFusione::GruppoIlleggibile:
        msgbox(vm::lingua::traduci(QStringLiteral("Il gruppo non si può leggere o è danneggiato:")) + " " + e.gruppo,
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return;
    case cq::EsitoFusione::TroppePartite:
        msgbox(QStringLiteral("I gruppi scelti contengono troppe partite per un solo gruppo."), QMessageBox::Warning, QMessageBox::Ok,
               TitoloMessaggio::Programma, this);
        return;
    // Any other outcome is reported as a failure to save, with the file name that was to be
    // written.
    default:
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile salvare il gruppo di quote:")) + " " + nome + ".qorv",
               QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return;
    }
}

} // namespace vm::ui::compagno
