/*
 * Shows the saved entries of one folder and lets the user open, save, copy, rename, delete, import
 * or send them. trova_sistemi rereads the folder and fills both the visible ListView1 and the
 * hidden List1, which serves the check for names already taken. Each row carries a tag from which
 * selezionata rebuilds the entry, and the actions start from that. cartella_ is the folder on show
 * and cartella_sistemi_ the window's own; they differ while importing. The constructor loads no
 * rows: Tag must be set first, then iniz_frmapri called, which picks the panel for opening or for
 * saving.
 */
#include "ui/common/elenco_salvati.h"

#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/casella_nome.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/traduzione_finestra.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace vm::ui {

namespace ss = vm::scommessa;
using fmt::twips;

namespace {

// An entry sorts by name, or by the date itself rather than its day-first text.
class Voce : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The tree calls this when it sorts. Compared as day-first text, 1 January 2012 would come
    // before 31 December 2011, hence the date kept under Qt::UserRole. Names compare by character
    // code, capitals first: "Zeta" comes before "alfa", whatever modo_.nomi says. An item outside
    // a tree compares by name.
    bool operator<(const QTreeWidgetItem& o) const override
    {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (c == 1)
            return data(1, Qt::UserRole).toDateTime() < o.data(1, Qt::UserRole).toDateTime();
        return text(0) < o.text(0);
    }
};

} // namespace

// cartella_ is copied from the member cartella_sistemi_, not from the parameter, which has been
// moved from by then; this relies on cartella_sistemi_ being declared before it in the class.
ElencoSalvati::ElencoSalvati(ModoElenco modo, std::filesystem::path cartella, QWidget* parent)
    : QWidget(parent), cartella_sistemi_(std::move(cartella)), modo_(std::move(modo)), cartella_(cartella_sistemi_)
{
    setFixedSize(twips(4650), twips(5100));

    ListView1 = crea_controllo<QTreeWidget>(this, "ListView1", 120, 120, 4410, 2940);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({vm::lingua::traduci(modo_.testi.colonna_nome), vm::lingua::traduci(QStringLiteral("Data"))});
    ListView1->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->header()->setSectionsClickable(true);
    // No click or key opens a row's editor; a name can be edited only where the code calls
    // editItem.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1 = crea_controllo<QListWidget>(this, "List1", 0, 0, 0, 0);
    List1->hide();

    // Picture2, Picture3, picimporta and picduplica share this same rectangle, so what the user
    // sees depends on which are visible and which was raised last. A change of place or size must
    // be made to all four.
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
    Command5 = crea_pulsante(Picture3, "Command5", QStringLiteral("Es&ci"), 2230, 780, 1700, 435);

    picimporta = crea_riquadro(this, "picimporta", 120, 3180, 4170, 1350);
    Label3 = crea_etichetta(picimporta, "Label3", QStringLiteral("Selezionare la Scommessa da importare e cliccare su Importa"), 120, 60, 3930, 600);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    cmdimporta = crea_pulsante(picimporta, "cmdimporta", QStringLiteral("&Importa"), 240, 780, 1700, 435);
    Command3 = crea_pulsante(picimporta, "Command3", QStringLiteral("Ann&ulla"), 2230, 780, 1700, 435);
    picimporta->hide();

    picduplica = crea_riquadro(this, "picduplica", 120, 3180, 4170, 1350);
    // It stands over the list's own panel: drawn with its ground, not through to the text below.
    picduplica->setAutoFillBackground(true);
    crea_etichetta(picduplica, "Label4", QStringLiteral("Inserire il nome da dare al sistema"), 120, 60, 3930, 255)->setAlignment(Qt::AlignCenter);
    txtduplica = crea_casella(picduplica, "txtduplica", QString(), 240, 360, 3690, 315);
    cmddup_conferma = crea_pulsante(picduplica, "cmddup_conferma", QStringLiteral("&Conferma"), 240, 780, 1700, 435);
    cmddup_annulla = crea_pulsante(picduplica, "cmddup_annulla", QStringLiteral("A&nnulla"), 2230, 780, 1700, 435);
    // Covers the whole of picduplica, its child rather than its sibling: shown during a copy, it
    // hides the name box and both buttons, and it goes whenever picduplica is hidden.
    frmduplica = crea_riquadro(picduplica, "frmduplica", 0, 0, 4170, 1350);
    frmduplica->setAutoFillBackground(true);
    crea_etichetta(frmduplica, "Label5", QStringLiteral("Copia dei file in corso attendere"), 120, 300, 3930, 255)->setAlignment(Qt::AlignCenter);
    ProgressBar2 = crea_controllo<QProgressBar>(frmduplica, "ProgressBar2", 240, 700, 3690, 255);
    frmduplica->hide();
    picduplica->hide();

    mnu = new QMenu(this);
    mnu->setObjectName(QStringLiteral("mnu"));
    // Each bit of modo_.menu adds one entry. An entry left out is never created, so code looking
    // up an action by its object name must allow for its absence.
    const unsigned m = modo_.menu;
    if (m & menu_duplica) voce_menu("mnuduplica", "&Duplica", &ElencoSalvati::mnuduplica_Click);
    if (m & menu_rinomina) voce_menu("mnuRinomina", "&Rinomina", &ElencoSalvati::mnuRinomina_Click);
    if (m & menu_fusione) voce_menu("mnufusione", "&Fusione", &ElencoSalvati::mnufusione_Click);
    if (m & menu_invia) voce_menu("mnuinvia", "I&nvia a . . .", &ElencoSalvati::mnuinvia_Click);
    if (m & menu_importa) voce_menu("mnuimporta", "&Importa", &ElencoSalvati::mnuimporta_Click);
    mnu->addSeparator();
    if (m & menu_elimina) voce_menu("mnuelimina", "&Elimina", &ElencoSalvati::mnuelimina_Click);
    if (m & menu_tutti) voce_menu("mnututti", "Elimina &Tutti", &ElencoSalvati::mnututti_Click);

    casella_nome(txtsistema);
    casella_nome(txtduplica);
    // The name the list proposes gives way to one typed.
    testo_sostituito(txtsistema);
    connect(ListView1, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnu->popup(ListView1->viewport()->mapToGlobal(p)); });
    // Picking a row also proposes its name for saving, so overwriting an entry takes a click
    // instead of typing. When the selection is emptied the box keeps its text; only the buttons
    // follow.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (auto v = selezionata())
            txtsistema->setText(v->nome);
        aggiorna_pulsanti();
    });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &ElencoSalvati::ListView1_ColumnClick);
    // itemChanged also comes for every row trova_sistemi fills in, not just for edits by the user.
    // in_rinomina_, empty during a fill, keeps those out, and the column test ignores changes to
    // the date.
    connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int c) {
        if (in_rinomina_ && c == 0)
            fine_rinomina(it->text(0));
    });
    connect(cmdapri, &QPushButton::clicked, this, &ElencoSalvati::cmdapri_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &ElencoSalvati::Command4_Click);
    connect(txtsistema, &QLineEdit::returnPressed, this, &ElencoSalvati::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdimporta, &QPushButton::clicked, this, &ElencoSalvati::cmdimporta_Click);
    // Esc is the way out of the panel in front: a copy's or an import's "Annulla", else "Esci".
    esc_preme(this, {cmddup_annulla, Command3, Command5, Command2});
    connect(Command3, &QPushButton::clicked, this, &ElencoSalvati::Command3_Click);
    connect(cmddup_conferma, &QPushButton::clicked, this, &ElencoSalvati::cmddup_conferma_Click);
    connect(cmddup_annulla, &QPushButton::clicked, this, &ElencoSalvati::cmddup_annulla_Click);

    traduci_finestra(this);
    for (QAction* a : mnu->actions())
        a->setText(vm::lingua::traduci(a->text()));
    setWindowTitle(vm::lingua::traduci(modo_.testi.titolo));
}

QAction* ElencoSalvati::voce_menu(const char* nome, const char* testo, void (ElencoSalvati::*azione)())
{
    QAction* a = mnu->addAction(QString::fromUtf8(testo));
    a->setObjectName(QString::fromLatin1(nome));
    connect(a, &QAction::triggered, this, azione);
    return a;
}

// Brings the window to its starting state: the folder goes back to cartella_sistemi_, undoing an
// import's choice. Any Tag other than "apri" or "rielabora" means saving. elimina_provvisori comes
// before trova_sistemi so that what it removes is not listed.
void ElencoSalvati::iniz_frmapri()
{
    cartella_ = cartella_sistemi_;
    const bool apre = Tag == QLatin1String("apri") || Tag == QLatin1String("rielabora");
    Picture2->setVisible(apre);
    Picture3->setVisible(!apre);
    ss::elimina_provvisori(cartella_, modo_.famiglia);
    trova_sistemi();
    // Saving: a name typed at once goes into its box.
    if (!apre)
        txtsistema->setFocus(Qt::OtherFocusReason);
}

// Rebuilds both lists from the disk, dropping the selection and any rename under way. Call it
// after each operation that may have changed the folder, even a failed one, and not from inside a
// signal of one of the items, since clear() deletes them.
void ElencoSalvati::trova_sistemi()
{
    in_rinomina_.reset();
    // With sorting on, a row could move as its texts are set; the rows are put in order once, at
    // the end.
    ListView1->setSortingEnabled(false);
    ListView1->clear();
    List1->clear();
    const QList<ss::VoceSalvata> voci = ss::trova_salvati(cartella_, modo_.famiglia);
    for (const ss::VoceSalvata& v : voci) {
        // The constructor adds the item to the tree, which owns it from then on and deletes it at
        // the next clear().
        auto* it = new Voce(ListView1);
        it->setText(0, v.nome);
        it->setText(1, v.creato.isValid() ? fmt::date(v.creato.date()) : QString());
        it->setData(1, Qt::UserRole, v.creato);
        it->setTextAlignment(1, Qt::AlignCenter);
        // The tag, not the visible text, identifies the entry: selezionata gives it to da_tag, so
        // a text being edited in the row does not change which entry is meant.
        it->setData(0, Qt::UserRole, v.tag(modo_.famiglia));
        List1->addItem(v.nome);
    }
    // Beyond 11 entries the name column gives up 250 twips: the two columns then take 4050 of the
    // list's 4410 instead of 4300, leaving more room at the right edge.
    ListView1->setColumnWidth(0, twips(voci.size() <= 11 ? 2800 : 2550));
    ListView1->setColumnWidth(1, twips(1500));
    ListView1->sortItems(0, Qt::AscendingOrder);
    // Must agree with the ascending sort just made: ListView1_ColumnClick reads it and takes the
    // opposite, so the first click on either header sorts descending.
    ListView1->setProperty("Tag", QStringLiteral("asc"));
    // Making the first row current selects it too, which puts its name in txtsistema through
    // itemSelectionChanged. A lone entry is not selected here, so cmdapri stays disabled until the
    // user picks it.
    if (voci.size() > 1)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
    aggiorna_pulsanti();
}

void ElencoSalvati::ListView1_ColumnClick(int c)
{
    // One direction for both columns: every click reverses it.
    const bool asc = ListView1->property("Tag").toString() != QLatin1String("asc");
    ListView1->setProperty("Tag", asc ? QStringLiteral("asc") : QStringLiteral("desc"));
    ListView1->sortItems(c, asc ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool ElencoSalvati::stesso_nome(const QString& a, const QString& b) const
{
    return QString::compare(a, b, modo_.nomi) == 0;
}

// True when the name is free, false when it is taken, which callers must mind as they negate it.
// It looks in cartella_, the folder on show.
bool ElencoSalvati::controllo_sistemi_esistenti(const QString& nome) const
{
    // The list may be stale (a file made since): the folder has the last word.
    for (int i = 0; i < List1->count(); ++i)
        if (stesso_nome(List1->item(i)->text(), nome))
            return false;
    // When case counts, asking for the one name is enough. Otherwise every name in the folder is
    // compared, because on a file system that tells case apart a lookup of "prova" would not find
    // "Prova".
    if (modo_.nomi == Qt::CaseSensitive)
        return !ss::nome_esistente(cartella_, modo_.famiglia, nome);
    for (const ss::VoceSalvata& v : ss::trova_salvati(cartella_, modo_.famiglia))
        if (stesso_nome(v.nome, nome))
            return false;
    return true;
}

std::optional<ss::VoceSalvata> ElencoSalvati::selezionata() const
{
    const QList<QTreeWidgetItem*> sel = ListView1->selectedItems();
    if (sel.isEmpty())
        return std::nullopt;
    return ss::da_tag(modo_.famiglia, sel.front()->data(0, Qt::UserRole).toString());
}

void ElencoSalvati::aggiorna_pulsanti()
{
    const auto v = selezionata();
    cmdapri->setEnabled(v && apribile(*v));
}

// The tests are made again here, without relying on the button's state. An entry with an empty
// name skips the check of its name and can still be opened if apribile allows it.
void ElencoSalvati::cmdapri_Click()
{
    const auto v = selezionata();
    if (!v || !apribile(*v) || (!v->nome.isEmpty() && !ss::nome_valido(v->nome)))
        return;
    apri(*v);
}

void ElencoSalvati::Command4_Click()
{
    // The button and the Enter key both lead here, and the window stays live while a save runs:
    // without this a second press would start another save.
    if (in_salvataggio_)
        return;
    const QString nome = txtsistema->text();
    if (nome.isEmpty()) {
        msgbox(modo_.testi.nome_vuoto);
        txtsistema->setFocus();
        return;
    }
    if (!ss::nome_valido(nome))
        return;
    // The question is put only for a name already taken. A refusal empties the box and leaves the
    // window open for another name.
    if (!controllo_sistemi_esistenti(nome) &&
        !domanda(modo_.testi.esiste_gia)) {
        txtsistema->clear();
        return;
    }
    // Written first, off the interface thread, the window taking input meanwhile: saved (the
    // name kept, the window closed) only once the disk has answered; a failed save keeps every
    // file of the name and the name in memory, and the window open.
    in_salvataggio_ = true;
    // Given this as context, the continuation runs on the widget's own thread, where it may touch
    // the interface. The name is captured by value because the box can be edited in the meantime.
    // The flag is cleared before the result is tested, so that a failed save can be tried again.
    salva(nome).then(this, [this, nome](bool salvata) {
        in_salvataggio_ = false;
        if (!salvata)
            return;
        salvato(nome);
        close();
    });
}

// The list is disabled along with the panels beneath, so the selection cannot change while a name
// is typed: cmddup_conferma_Click reads it afresh and must find the entry the user started from.
// Closing also hides the progress panel and empties the box for the next use.
void ElencoSalvati::mostra_duplica(bool mostra)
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

void ElencoSalvati::mnuduplica_Click()
{
    if (!selezionata())
        return;
    mostra_duplica(true);
    txtduplica->clear();
    txtduplica->setFocus();
}

void ElencoSalvati::cmddup_conferma_Click()
{
    const auto v = selezionata();
    const QString nome = txtduplica->text();
    if (!v)
        return;
    if (nome.isEmpty() || !ss::nome_valido(nome)) {
        msgbox(modo_.testi.nome_duplica_vuoto);
        txtduplica->setFocus();
        return;
    }
    // Tested before the check for existing names, which would find the source itself and offer to
    // overwrite it. Where modo_.nomi ignores case, "prova" is refused as a copy of "Prova".
    if (stesso_nome(nome, v->nome)) {
        msgbox(modo_.testi.duplica_stesso_nome);
        txtduplica->setFocus();
        return;
    }
    if (!controllo_sistemi_esistenti(nome) &&
        !domanda(modo_.testi.esiste_gia)) {
        txtduplica->clear();
        return;
    }
    // The copy below holds this function until it ends, so the waiting panel is brought up first.
    // The bar knows two values only, 0 before and 100 after.
    frmduplica->show();
    frmduplica->raise();
    ProgressBar2->setValue(0);
    DoEventsOra();
    // A file of the name of the first kind that the source lacks goes: the name is the source's now.
    const ss::Famiglia& fam = modo_.famiglia;
    std::error_code ec;
    bool ok = true;
    // A failed removal counts as an error only if the file is still there; having had nothing to
    // delete is fine.
    if (!std::filesystem::exists(ss::file_di(cartella_, fam, v->nome, 0), ec))
        ok = ss::elimina(cartella_, fam, {nome, 0, {}}) || !std::filesystem::exists(ss::file_di(cartella_, fam, nome, 0), ec);
    // duplica stands on the left of && so that it runs even when the removal failed; the earlier
    // failure still reaches the message.
    ok = ss::duplica(cartella_, fam, v->nome, nome) && ok;
    ProgressBar2->setValue(100);
    if (!ok)
        msgbox(QStringLiteral("Impossibile copiare il file."), QMessageBox::Critical);
    trova_sistemi();
    mostra_duplica(false);
}

void ElencoSalvati::cmddup_annulla_Click() { mostra_duplica(false); }

void ElencoSalvati::mnuRinomina_Click()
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

// Ends a rename with the text left in the row. The entry is copied out before the reset, which
// destroys it, and the reset comes before the message boxes so that further item changes are not
// taken for a rename. The list is refilled through a zero timer because this runs inside
// itemChanged, and clearing the list at once would delete the item still being handled.
void ElencoSalvati::fine_rinomina(const QString& nuovo)
{
    const ss::VoceSalvata vecchia = *in_rinomina_;
    in_rinomina_.reset();
    if (nuovo == vecchia.nome)
        return;
    // A name already taken is refused unless it differs from the old one only in a way modo_.nomi
    // ignores: going from "prova" to "Prova", the clash found is the entry itself, so the rename
    // goes ahead.
    if (!modo_.nome_rinomina_valido(nuovo)) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile rinominare. Sono stati usati dei caratteri non validi.")) + '\n' +
               vm::lingua::traduci(QStringLiteral("Usare solo lettere e numeri. Non sono ammessi spazi")));
    } else if (!controllo_sistemi_esistenti(nuovo) && !stesso_nome(nuovo, vecchia.nome)) {
        msgbox(QStringLiteral("Impossibile rinominare: esiste già una Scommessa con questo nome."));
    } else if (!ss::rinomina(cartella_, modo_.famiglia, vecchia, nuovo)) {
        msgbox(QStringLiteral("Impossibile rinominare: esiste già una Scommessa con questo nome."));
    }
    // The list always shows what is on disk: the old name after a refusal, the new one after.
    QTimer::singleShot(0, this, [this] { trova_sistemi(); });
}

void ElencoSalvati::mnuelimina_Click()
{
    const auto v = selezionata();
    if (!v || !domanda_distruttiva(modo_.testi.conferma_elimina))
        return;
    if (!ss::elimina(cartella_, modo_.famiglia, *v))
        msgbox(QStringLiteral("Impossibile eliminare il file."), QMessageBox::Critical);
    trova_sistemi();
}

void ElencoSalvati::mnututti_Click()
{
    if (!domanda_distruttiva(QStringLiteral("Questa operazione eliminerà tutti i sistemi in memoria. Confermi?")))
        return;
    // Created after the question, so it covers the deletion and the rereading but not the wait for
    // the user's answer.
    CursoreAttesa c;
    if (!ss::elimina_tutti(cartella_, modo_.famiglia))
        msgbox(QStringLiteral("Impossibile eliminare il file."), QMessageBox::Critical);
    trova_sistemi();
}

// Copies nothing yet: it points cartella_ at the chosen folder and lists what is there.
// cmdimporta_Click then copies the selected entry, while Command3_Click leaves without copying.
// Cancelling the choice of folder changes nothing.
void ElencoSalvati::mnuimporta_Click()
{
    const QString scelta = sfoglia_cartella(this, QStringLiteral("Selezionare la cartella in cui si trova la Scommessa che si vuole importare e cliccare su Ok."),
                                            vm::programma::stato().cartella_programma);
    if (scelta.isEmpty())
        return;
    cartella_ = scelta.toStdString();
    trova_sistemi();
    picimporta->show();
    picimporta->raise();
}

// False means only that the user refused to overwrite. A failed copy is reported here and still
// gives true, so the callers go on to riapri in that case too.
bool ElencoSalvati::copia_con_conferma(const std::filesystem::path& da, const std::filesystem::path& a, const ss::VoceSalvata& v)
{
    std::error_code ec;
    if (std::filesystem::exists(ss::file_di(a, modo_.famiglia, v.nome, v.tipo), ec) &&
        !domanda(modo_.testi.esiste_gia))
        return false;
    // Written beside the old file and renamed over it: a failed copy keeps the old one.
    if (!ss::copia_in(da, a, modo_.famiglia, v))
        msgbox(QStringLiteral("Impossibile copiare il file."), QMessageBox::Critical);
    return true;
}

// The copy goes from the folder on show into the window's own. After a refusal the import panel
// and its list stay, so another entry can be chosen.
void ElencoSalvati::cmdimporta_Click()
{
    const auto v = selezionata();
    if (!v)
        return;
    if (copia_con_conferma(cartella_, cartella_sistemi_, *v))
        riapri();
}

void ElencoSalvati::Command3_Click() { riapri(); }

// The reverse of an import: the entry goes from the folder on show to the chosen one, with the
// same question if its file is already there.
void ElencoSalvati::mnuinvia_Click()
{
    const auto v = selezionata();
    if (!v)
        return;
    const QString scelta = sfoglia_cartella(this, QStringLiteral("Seleziona il percorso di destinazione e clicca su Ok"),
                                            vm::programma::stato().cartella_programma);
    if (scelta.isEmpty())
        return;
    if (copia_con_conferma(cartella_, scelta.toStdString(), *v))
        riapri();
}

} // namespace vm::ui
