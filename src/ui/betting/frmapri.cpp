#include "ui/betting/frmapri.h"

#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <map>

namespace vm::ui::scommessa {

VM_REGISTER_WINDOW(frmapri);

namespace f = vm::ui::shell::finestre;
namespace ss = vm::scommessa;
using fmt::twips;

namespace {

std::map<int, std::pair<Scrittore, Apertura>>& tipi()
{
    static std::map<int, std::pair<Scrittore, Apertura>> t;
    return t;
}

// An entry sorts by name, or by the date itself rather than its day-first text.
class Voce : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& o) const override
    {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (c == 1)
            return data(1, Qt::UserRole).toDateTime() < o.data(1, Qt::UserRole).toDateTime();
        return text(0) < o.text(0);
    }
};

std::filesystem::path cartella_di(const QString& percorso) { return percorso.toStdString(); }

// A name box takes only what the key filter lets through, typed or pasted.
void filtra_nomi(QLineEdit* casella)
{
    QObject::connect(casella, &QLineEdit::textEdited, casella, [casella](const QString& t) {
        const QString filtrato = ss::filtra_testo(t);
        if (filtrato != t)
            casella->setText(filtrato);
    });
}

} // namespace

void registra_tipo(int tipo, Scrittore scrivi, Apertura apri) { tipi()[tipo] = {std::move(scrivi), std::move(apri)}; }
const Scrittore& scrittore(int tipo) { return tipi()[tipo].first; }
const Apertura& apertura(int tipo) { return tipi()[tipo].second; }

void nuovosistema(int tipo)
{
    CursoreAttesa c;
    QWidget* w = shell::mostra_figlia(f::frmapri::id);
    auto* a = qobject_cast<frmapri*>(w);
    if (!a)
        return;
    shell::sposta_figlia(w, twips(250), twips(250));
    a->Tag = QStringLiteral("nuovo");
    a->richiedente = tipo;
    a->iniz_frmapri();
    DoEventsOra();
}

frmapri::frmapri()
{
    setWindowTitle(QStringLiteral("Elenco Scommesse"));
    setFixedSize(twips(4650), twips(5100));

    ListView1 = crea_controllo<QTreeWidget>(this, "ListView1", 120, 120, 4410, 2940);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({vm::lingua::traduci(QStringLiteral("Nome Scommessa")), vm::lingua::traduci(QStringLiteral("Data"))});
    ListView1->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->header()->setSectionsClickable(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1 = crea_controllo<QListWidget>(this, "List1", 0, 0, 0, 0);
    List1->hide();

    Picture2 = crea_riquadro(this, "Picture2", 120, 3180, 4170, 1350);
    Label2 = crea_etichetta(Picture2, "Label2", QStringLiteral("Selezionare la Scommessa dall'elenco e cliccare su apri."), 120, 60, 3930, 600);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    cmdapri = crea_pulsante(Picture2, "cmdapri", QStringLiteral("&Apri"), 240, 780, 1700, 435);
    Command2 = crea_pulsante(Picture2, "Command2", QStringLiteral("&Esci"), 2230, 780, 1700, 435);

    Picture3 = crea_riquadro(this, "Picture3", 120, 3180, 4170, 1350);
    Label1 = crea_etichetta(Picture3, "Label1", QStringLiteral("Inserire il nome per la Scommessa"), 120, 60, 3930, 255);
    Label1->setAlignment(Qt::AlignCenter);
    txtsistema = crea_casella(Picture3, "txtsistema", QString(), 240, 360, 3690, 315);
    Command4 = crea_pulsante(Picture3, "Command4", QStringLiteral("&Salva Scommessa"), 240, 780, 1700, 435);
    Command5 = crea_pulsante(Picture3, "Command5", QStringLiteral("E&sci"), 2230, 780, 1700, 435);

    picimporta = crea_riquadro(this, "picimporta", 120, 3180, 4170, 1350);
    Label3 = crea_etichetta(picimporta, "Label3", QStringLiteral("Selezionare la Scommessa da importare e cliccare su Importa"), 120, 60, 3930, 600);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    cmdimporta = crea_pulsante(picimporta, "cmdimporta", QStringLiteral("&Importa"), 240, 780, 1700, 435);
    Command3 = crea_pulsante(picimporta, "Command3", QStringLiteral("Ann&ulla"), 2230, 780, 1700, 435);
    picimporta->hide();

    picduplica = crea_riquadro(this, "picduplica", 120, 3180, 4170, 1350);
    crea_etichetta(picduplica, "Label4", QStringLiteral("Inserire il nome da dare al sistema"), 120, 60, 3930, 255)->setAlignment(Qt::AlignCenter);
    txtduplica = crea_casella(picduplica, "txtduplica", QString(), 240, 360, 3690, 315);
    cmddup_conferma = crea_pulsante(picduplica, "cmddup_conferma", QStringLiteral("&Conferma"), 240, 780, 1700, 435);
    cmddup_annulla = crea_pulsante(picduplica, "cmddup_annulla", QStringLiteral("A&nnulla"), 2230, 780, 1700, 435);
    frmduplica = crea_riquadro(picduplica, "frmduplica", 0, 0, 4170, 1350);
    crea_etichetta(frmduplica, "Label5", QStringLiteral("Copia dei file in corso attendere"), 120, 300, 3930, 255)->setAlignment(Qt::AlignCenter);
    ProgressBar2 = crea_controllo<QProgressBar>(frmduplica, "ProgressBar2", 240, 700, 3690, 255);
    frmduplica->hide();
    picduplica->hide();

    mnu = new QMenu(this);
    mnu->setObjectName(QStringLiteral("mnu"));
    const auto voce = [this](const char* nome, const char* testo, void (frmapri::*azione)()) {
        QAction* a = mnu->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, azione);
    };
    voce("mnuduplica", "&Duplica", &frmapri::mnuduplica_Click);
    voce("mnuRinomina", "&Rinomina", &frmapri::mnuRinomina_Click);
    voce("mnuinvia", "I&nvia a . . .", &frmapri::mnuinvia_Click);
    voce("mnuimporta", "&Importa", &frmapri::mnuimporta_Click);
    mnu->addSeparator();
    voce("mnuelimina", "&Elimina", &frmapri::mnuelimina_Click);
    voce("mnututti", "Elimina &Tutti", &frmapri::mnututti_Click);

    filtra_nomi(txtsistema);
    filtra_nomi(txtduplica);
    connect(ListView1, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnu->popup(ListView1->viewport()->mapToGlobal(p)); });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (auto v = selezionata())
            txtsistema->setText(v->nome);
        aggiorna_pulsanti();
    });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmapri::ListView1_ColumnClick);
    connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int c) {
        if (in_rinomina_ && c == 0)
            fine_rinomina(it->text(0));
    });
    connect(cmdapri, &QPushButton::clicked, this, &frmapri::cmdapri_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &frmapri::Command4_Click);
    connect(txtsistema, &QLineEdit::returnPressed, this, &frmapri::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdimporta, &QPushButton::clicked, this, &frmapri::cmdimporta_Click);
    connect(Command3, &QPushButton::clicked, this, &frmapri::Command3_Click);
    connect(cmddup_conferma, &QPushButton::clicked, this, &frmapri::cmddup_conferma_Click);
    connect(cmddup_annulla, &QPushButton::clicked, this, &frmapri::cmddup_annulla_Click);

    traduci_finestra(this);
    for (QAction* a : mnu->actions())
        a->setText(vm::lingua::traduci(a->text()));
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Elenco Scommesse")));
}

void frmapri::iniz_frmapri()
{
    cartella_sistemi_ = cartella_di(vm::programma::stato().percorso_sistemi);
    cartella_ = cartella_sistemi_;
    const bool apri = Tag == QLatin1String("apri") || Tag == QLatin1String("rielabora");
    Picture2->setVisible(apri);
    Picture3->setVisible(!apri);
    ss::elimina_provvisori(cartella_, ss::famiglia_sistemi());
    trova_sistemi();
}

void frmapri::trova_sistemi()
{
    const ss::Famiglia& fam = ss::famiglia_sistemi();
    in_rinomina_.reset();
    ListView1->setSortingEnabled(false);
    ListView1->clear();
    List1->clear();
    const QList<ss::VoceSalvata> voci = ss::trova_salvati(cartella_, fam);
    for (const ss::VoceSalvata& v : voci) {
        auto* it = new Voce(ListView1);
        it->setText(0, v.nome);
        it->setText(1, v.creato.isValid() ? fmt::date(v.creato.date()) : QString());
        it->setData(1, Qt::UserRole, v.creato);
        it->setTextAlignment(1, Qt::AlignCenter);
        it->setData(0, Qt::UserRole, v.tag(fam));
        List1->addItem(v.nome);
    }
    ListView1->setColumnWidth(0, twips(voci.size() <= 11 ? 2800 : 2550));
    ListView1->setColumnWidth(1, twips(1500));
    ListView1->sortItems(0, Qt::AscendingOrder);
    ListView1->setProperty("Tag", QStringLiteral("asc"));
    if (voci.size() > 1)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
    aggiorna_pulsanti();
}

void frmapri::ListView1_ColumnClick(int c)
{
    // One direction for both columns: every click reverses it.
    const bool asc = ListView1->property("Tag").toString() != QLatin1String("asc");
    ListView1->setProperty("Tag", asc ? QStringLiteral("asc") : QStringLiteral("desc"));
    ListView1->sortItems(c, asc ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool frmapri::controllo_sistemi_esistenti(const QString& nome) const
{
    // The list may be stale (a file made since): the folder has the last word.
    return List1->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty() &&
           !ss::nome_esistente(cartella_, ss::famiglia_sistemi(), nome);
}

std::optional<ss::VoceSalvata> frmapri::selezionata() const
{
    const QList<QTreeWidgetItem*> sel = ListView1->selectedItems();
    if (sel.isEmpty())
        return std::nullopt;
    return ss::da_tag(ss::famiglia_sistemi(), sel.front()->data(0, Qt::UserRole).toString());
}

void frmapri::aggiorna_pulsanti()
{
    const auto v = selezionata();
    cmdapri->setEnabled(v && apertura(v->tipo));
}

void frmapri::cmdapri_Click()
{
    const auto v = selezionata();
    if (!v || !apertura(v->tipo) || (!v->nome.isEmpty() && !ss::nome_valido(v->nome)))
        return;
    vm::filtri::azzera_filtri();
    if (auto* p = shell::principale()) {
        p->Tag = v->nome;
        p->setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" - ") +
                          vm::lingua::traduci(QStringLiteral("Scommessa in linea:")) + QStringLiteral("   ") + v->nome);
    }
    hide();
    DoEventsOra();
    const Apertura apri = apertura(v->tipo);  // the opener may close this window
    QPointer<frmapri> io(this);
    apri(v->nome);
    if (io)
        close();
}

void frmapri::Command4_Click()
{
    const QString nome = txtsistema->text();
    if (nome.isEmpty()) {
        msgbox(QStringLiteral("Inserire un nome per la scommessa."));
        txtsistema->setFocus();
        return;
    }
    if (!ss::nome_valido(nome))
        return;
    if (!controllo_sistemi_esistenti(nome) &&
        !domanda(QStringLiteral("Esiste già una Scommessa con questo nome. Sovrascrivere?"))) {
        txtsistema->clear();
        return;
    }
    const Scrittore& scrivi = scrittore(richiedente);
    // Written first: a failed save keeps every file of the name and the name in memory.
    if (!scrivi || !scrivi(ss::file_di(cartella_sistemi_, ss::famiglia_sistemi(), nome, richiedente))) {
        msgbox(QStringLiteral("Impossibile salvare la Scommessa."), QMessageBox::Critical);
        return;
    }
    ss::elimina_altri_tipi(cartella_sistemi_, ss::famiglia_sistemi(), nome, richiedente);
    if (auto* p = shell::principale())
        p->Tag = nome;
    close();
}

void frmapri::mostra_duplica(bool mostra)
{
    picduplica->setVisible(mostra);
    picduplica->raise();
    Picture2->setEnabled(!mostra);
    Picture3->setEnabled(!mostra);
    ListView1->setEnabled(!mostra);
    if (!mostra) {
        frmduplica->hide();
        txtduplica->clear();
    }
}

void frmapri::mnuduplica_Click()
{
    if (!selezionata())
        return;
    mostra_duplica(true);
    txtduplica->clear();
    txtduplica->setFocus();
}

void frmapri::cmddup_conferma_Click()
{
    const auto v = selezionata();
    const QString nome = txtduplica->text();
    if (!v)
        return;
    if (nome.isEmpty() || !ss::nome_valido(nome)) {
        msgbox(QStringLiteral("Inserire il nome da dare alla Scommessa!"));
        txtduplica->setFocus();
        return;
    }
    if (nome == v->nome) {
        msgbox(QStringLiteral("Impossibile duplicare una Scommessa assegnandogli il suo stesso nome!"));
        txtduplica->setFocus();
        return;
    }
    if (!controllo_sistemi_esistenti(nome) &&
        !domanda(QStringLiteral("Esiste già una Scommessa con questo nome. Sovrascrivere?"))) {
        txtduplica->clear();
        return;
    }
    frmduplica->show();
    frmduplica->raise();
    ProgressBar2->setValue(0);
    DoEventsOra();
    // A football system of the name that the source lacks goes: the name is the source's now.
    const ss::Famiglia& fam = ss::famiglia_sistemi();
    std::error_code ec;
    bool ok = true;
    if (!std::filesystem::exists(ss::file_di(cartella_, fam, v->nome, ss::sistema_calcio), ec))
        ok = ss::elimina(cartella_, fam, {nome, ss::sistema_calcio, {}}) || !std::filesystem::exists(ss::file_di(cartella_, fam, nome, ss::sistema_calcio), ec);
    ok = ss::duplica(cartella_, fam, v->nome, nome) && ok;
    ProgressBar2->setValue(100);
    if (!ok)
        msgbox(QStringLiteral("Impossibile copiare il file."), QMessageBox::Critical);
    trova_sistemi();
    mostra_duplica(false);
}

void frmapri::cmddup_annulla_Click() { mostra_duplica(false); }

void frmapri::mnuRinomina_Click()
{
    const QList<QTreeWidgetItem*> sel = ListView1->selectedItems();
    const auto v = selezionata();
    if (!v)
        return;
    in_rinomina_ = v;
    QTreeWidgetItem* it = sel.front();
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    ListView1->editItem(it, 0);
}

void frmapri::fine_rinomina(const QString& nuovo)
{
    const ss::VoceSalvata vecchia = *in_rinomina_;
    in_rinomina_.reset();
    if (nuovo == vecchia.nome)
        return;
    if (!ss::nome_rinomina_valido(nuovo)) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile rinominare. Sono stati usati dei caratteri non validi.")) + '\n' +
               vm::lingua::traduci(QStringLiteral("Usare solo lettere e numeri. Non sono ammessi spazi")));
    } else if (!ss::rinomina(cartella_, ss::famiglia_sistemi(), vecchia, nuovo)) {
        msgbox(QStringLiteral("Impossibile rinominare: esiste già una Scommessa con questo nome."));
    }
    // The list always shows what is on disk: the old name after a refusal, the new one after.
    QTimer::singleShot(0, this, [this] { trova_sistemi(); });
}

void frmapri::mnuelimina_Click()
{
    const auto v = selezionata();
    if (!v || !domanda(QStringLiteral("La Scommessa scelta sarà eliminata. Confermi?")))
        return;
    if (!ss::elimina(cartella_, ss::famiglia_sistemi(), *v))
        msgbox(QStringLiteral("Impossibile eliminare il file."), QMessageBox::Critical);
    trova_sistemi();
}

void frmapri::mnututti_Click()
{
    if (!domanda(QStringLiteral("Questa operazione eliminerà tutti i sistemi in memoria. Confermi?")))
        return;
    CursoreAttesa c;
    if (!ss::elimina_tutti(cartella_, ss::famiglia_sistemi()))
        msgbox(QStringLiteral("Impossibile eliminare il file."), QMessageBox::Critical);
    trova_sistemi();
}

void frmapri::mnuimporta_Click()
{
    const QString scelta = sfoglia_cartella(this, QStringLiteral("Selezionare la cartella in cui si trova la Scommessa che si vuole importare e cliccare su Ok."),
                                            vm::programma::stato().cartella_programma);
    if (scelta.isEmpty())
        return;
    cartella_ = cartella_di(scelta);
    trova_sistemi();
    picimporta->show();
    picimporta->raise();
}

bool frmapri::copia_con_conferma(const std::filesystem::path& da, const std::filesystem::path& a, const ss::VoceSalvata& v)
{
    std::error_code ec;
    if (std::filesystem::exists(ss::file_di(a, ss::famiglia_sistemi(), v.nome, v.tipo), ec) &&
        !domanda(QStringLiteral("Esiste già una Scommessa con questo nome. Sovrascrivere?")))
        return false;
    // Written beside the old file and renamed over it: a failed copy keeps the old one.
    if (!ss::copia_in(da, a, ss::famiglia_sistemi(), v))
        msgbox(QStringLiteral("Impossibile copiare il file."), QMessageBox::Critical);
    return true;
}

void frmapri::ricomincia()
{
    close();
    QTimer::singleShot(0, qApp, [] {
        Registry::instance().unload(f::frmapri::id);  // the next opening makes a fresh window
        if (auto* p = shell::principale())
            p->mnuapri_Click();
    });
}

void frmapri::cmdimporta_Click()
{
    const auto v = selezionata();
    if (!v)
        return;
    if (copia_con_conferma(cartella_, cartella_sistemi_, *v))
        ricomincia();
}

void frmapri::Command3_Click() { ricomincia(); }

void frmapri::mnuinvia_Click()
{
    const auto v = selezionata();
    if (!v)
        return;
    const QString scelta = sfoglia_cartella(this, QStringLiteral("Seleziona il percorso di destinazione e clicca su Ok"),
                                            vm::programma::stato().cartella_programma);
    if (scelta.isEmpty())
        return;
    if (copia_con_conferma(cartella_, cartella_di(scelta), *v))
        ricomincia();
}

} // namespace vm::ui::scommessa
