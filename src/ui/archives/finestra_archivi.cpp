#include "ui/archives/finestra_archivi.h"

#include "core/archives/championship/archivio.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::ui::archivi {

using vm::campionato::ErroreArchivio;

namespace {

const QColor blu_notte = FlexGrid::bgr(0x800000);
const QColor azzurro = FlexGrid::bgr(0xFFEFC6);

} // namespace

QColor FinestraArchivi::colorecella(int n) {
    if (n == 0 || n == 1) return blu_notte;
    if (n == 2 || n == 3) return azzurro;
    return {};
}

QColor FinestraArchivi::colorecella2(int n) {
    if (n == 0 || n == 1) return Qt::white;
    if (n == 2 || n == 3) return blu_notte;
    return {};
}

FinestraArchivi::FinestraArchivi(vm::archivi::SessioneArchivio& sessione, IdFinestra creazione)
    : sessione_(sessione), creazione_(creazione) {}

void FinestraArchivi::crea_elenco(int larghezza, int altezza, int alto_etichetta, int alto_lista, int colonne) {
    Frame2 = crea_riquadro(this, "Frame2", 120, 120, larghezza, altezza);
    Label4 = crea_etichetta(Frame2, "Label4", QStringLiteral("Elenco Archivi in Memoria"), 60, 60, larghezza - 120,
                            alto_etichetta);
    ListView1 = crea_controllo<QTreeWidget>(Frame2, "ListView1", 60, alto_lista, larghezza - 120, altezza - alto_lista - 60);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(colonne);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    punti_carattere(ListView1, 8);
}

void FinestraArchivi::crea_menu_elenco() {
    mnuelimina = new QMenu(QStringLiteral("Elimina"), this);
    mnuelimina->setObjectName("mnuelimina");
    mnueliminasel = mnuelimina->addAction(QStringLiteral("Elimina Competizione Selezionata"));
    mnueliminasel->setObjectName("mnueliminasel");

    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (ListView1->isEnabled() && ListView1->currentItem()) mnuelimina->popup(ListView1->viewport()->mapToGlobal(p));
    });
    connect(mnueliminasel, &QAction::triggered, this, &FinestraArchivi::mnueliminasel_Click);
    connect(cmdnuovacomp, &QPushButton::clicked, this, &FinestraArchivi::cmdnuovacomp_Click);
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, [this](Qt::MouseButton b) {
        if (b != Qt::RightButton || MSFlexGrid1->Row() < 1 || pannello_aperto()) return;
        menu_griglia()->popup(QCursor::pos());
    });
}

void FinestraArchivi::scrivi_lista() {
    const auto esito = aggiorna_lista();
    if (!esito.ok()) errore(QStringLiteral("Impossibile aggiornare l'elenco delle competizioni"), esito.errori.join(", "));
}

QString FinestraArchivi::file_scelto() const {
    const QTreeWidgetItem* it = ListView1->currentItem();
    return it ? it->text(2) : QString();
}

void FinestraArchivi::ListView1_Click() {
    const QString nome = file_scelto();
    if (nome.isEmpty() || pannello_aperto()) return;
    CursoreAttesa c;
    FinestraBloccata b(ui::shell::principale());
    ListView1->setEnabled(false);
    MSFlexGrid1->setRows(1);
    DoEventsOra();
    controlla(nome);
    carica_campionato(nome);
    ListView1->setEnabled(true);
    DoEventsOra();
}

void FinestraArchivi::mnueliminasel_Click() {
    const QTreeWidgetItem* it = ListView1->currentItem();
    if (!it || pannello_aperto()) return;
    const QString nome = it->text(2);
    if (!domanda(vm::lingua::traduci(QStringLiteral("Eliminare")) + ' ' + it->text(0) + QStringLiteral(" - ") + it->text(1),
                 TitoloMessaggio::Programma2012, this))
        return;
    CursoreAttesa c;
    FinestraBloccata b(ui::shell::principale());
    sessione_.chiudi();
    dimentica_righe();
    try {
        elimina_file(nome);
    } catch (const ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
    }
    ListView1->clear();
    MSFlexGrid1->setRows(1);
    scrivi_lista();
    carica_griglia();
    DoEventsOra();
}

void FinestraArchivi::abilita_pulsanti(bool stato) {
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, cmdelimina, cmdesci, cmdnuovacomp, ListView1})
        w->setEnabled(stato);
}

void FinestraArchivi::nascondi() {
    if (QMdiSubWindow* s = ui::shell::cornice(this)) s->hide();
    else hide();
}

void FinestraArchivi::cmdnuovacomp_Click() {
    FinestraBloccata b(ui::shell::principale());
    nascondi();
    DoEventsOra();
    ui::shell::mostra_figlia(creazione_);
    DoEventsOra();
}

bool FinestraArchivi::compatta_riprstina(const QString& nome) {
    if (!sessione_.aperta() || sessione_.file() != nome) return false;
    try {
        sessione_.compatta();
        return true;
    } catch (const ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return false;
    }
}

void FinestraArchivi::errore(const QString& testo, const QString& dettaglio) {
    QString t = vm::lingua::traduci(testo);
    if (!dettaglio.isEmpty()) t += QStringLiteral("\n") + dettaglio;
    msgbox(t, QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
}

bool FinestraArchivi::pannello_aperto() const { return frame_modifica->isVisible(); }

int FinestraArchivi::riga_ricordata() const { return MSFlexGrid1->property("Tag").toString().toInt(); }
void FinestraArchivi::ricorda_riga(int riga) {
    MSFlexGrid1->setProperty("Tag", riga > 0 ? QString::number(riga) : QString());
}

} // namespace vm::ui::archivi
