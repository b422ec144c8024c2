/*
 * Shows the matches of one cup archive in a grid and lets the user add, change and delete them or
 * list those of one team. Opening an archive hands the session's matches to mostra_partite, which
 * keeps partite_ in step with the grid, so that row r is partite_[r - 1]; editing and deletion
 * rely on this. Changes go through the session, and the archive is then loaded again instead of
 * the grid being patched. While nuova_ is set, the last grid row has no stored match behind it.
 * The free functions at the end drive two more instances, which list the two teams of one match
 * one above the other.
 */
#include "ui/archives/cups/Form_coppa.h"

#include "core/analysis/date_partite.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace vm::ui::coppa {

VM_REGISTER_WINDOW(Form_coppa);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;
using vm::coppa::PartitaCoppa;

// Built anew on each call, so a change of the archive folder in the program state is seen by the
// next call.
fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }

const QColor ciano(0, 255, 255);
const QColor testo_blu(0, 0, 255);

// Headings of columns 1 to 13; the equal texts must stay side by side, since IntestazioneUnita
// joins neighbours by comparing them.
const char* const intestazioni[] = {"DATA",      "Squadra A", "Squadra B",   "Ris. 1°Tempo", "Ris. 1°Tempo",
                                    "Ris. Finale", "Ris. Finale", "Ris. Suppl.", "Ris. Suppl.", "Ris. Rig.",
                                    "Ris. Rig.", "Fase",      "Gruppo"};
// One entry more than the headings: the first is for column 0, whose heading "N." is given apart
// in carica_msflexgrid.
const int larghezze[] = {500, 1000, 2000, 2000, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800};

// The text of grid column c (1..13) for a match.
QString testo_colonna(const PartitaCoppa& p, int c) {
    // The date is the one column kept as a QDate, and an invalid one shows as an empty cell. The
    // others index testo directly, so the grid columns, the indexes of testo and the numbers of
    // the editor's boxes must stay the same.
    if (c == 1) return p.data.isValid() ? fmt::date(p.data) : QString();
    return p.testo[c];
}

// The grid's heading row: neighbouring headings of equal text show as one over both columns.
class IntestazioneUnita : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    // Of two neighbours with equal text the left one paints over both widths and the right one
    // paints nothing. Two "Ris. Rig." sections of 100 pixels give one of 200. Only one neighbour
    // is added, so a run of three equal headings would leave the third section unpainted.
    void paintSection(QPainter* p, const QRect& r, int i) const override {
        const auto testo = [&](int k) {
            return k >= 0 && k < count() ? model()->headerData(k, orientation()).toString() : QString();
        };
        const QString t = testo(i);
        // Empty headings are never joined, otherwise two untitled neighbours would be taken for a
        // pair.
        if (!t.isEmpty() && testo(i - 1) == t) return;  // drawn with the column before
        QRect tutta = r;
        if (!t.isEmpty() && testo(i + 1) == t) tutta.setWidth(r.width() + sectionSize(i + 1));
        QHeaderView::paintSection(p, tutta, i);
    }
};

// The reference lets istanza and scarica_coppe_squadre set the pointer. As a QPointer it also
// turns null by itself when the window is deleted on closing, so the next use makes a new one.
QPointer<Form_coppa>& istanza_casa() {
    static QPointer<Form_coppa> w;
    return w;
}
QPointer<Form_coppa>& istanza_fuori() {
    static QPointer<Form_coppa> w;
    return w;
}

} // namespace

// The explanatory texts are set after prepara because crea_controlli makes the two labels empty.
Form_coppa::Form_coppa(Ruolo ruolo) : FinestraArchivi(sessione_, f::Form_coppa2::id), ruolo_(ruolo) {
    prepara(QStringLiteral("Gestione Archivi Competizioni"));
    Label2[0]->setText(vm::lingua::traduci(
        QStringLiteral("Per caricare una Competizione basta selezionarla dall'elenco degli archivi in memoria.")));
    Label2[1]->setText(vm::lingua::traduci(QStringLiteral(
        "L'inserimento delle partite va fatto cliccando sul pulsante \"Nuova Partita\". Per modificare i dati "
        "relativi ad una partita si deve cliccare 2 volte sulla partita stessa.")));
    setFixedSize(twips(12360), twips(7080));
    avvia();
}

Form_coppa::~Form_coppa() = default;

// Makes the controls and their connections. The match panel is made last among the widgets because
// it lies over the others.
void Form_coppa::crea_controlli() {
    crea_elenco(4200, 3800, 300, 400, 3);

    Frame1 = crea_riquadro(this, "Frame1", 120, 3980, 4200, 2020);
    Shape5 = crea_riquadro(Frame1, "Shape5", 0, 0, 100, 100);
    Shape5->setFrameShape(QFrame::Box);
    for (int i = 0; i < 2; ++i) {
        Label2[i] = crea_etichetta(Frame1, QStringLiteral("Label2_%1").arg(i), {}, 120, 60 + 700 * i, 3960, 660 + 560 * i,
                                   Qt::AlignLeft | Qt::AlignTop);
        Label2[i]->setWordWrap(true);
        punti_carattere(Label2[i], 8);
    }

    cmdnuovacomp = crea_pulsante(this, "cmdnuovacomp", QStringLiteral("&Crea Nuova Competizione"), 120, 6120, 4200, 375);
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("Nuova &Partita"), 4440, 6120, 2400, 375);
    cmdelimina = crea_pulsante(this, "cmdelimina", QStringLiteral("Eli&mina Partita"), 6960, 6120, 2400, 375);
    cmdesci = crea_pulsante(this, "cmdesci", QStringLiteral("&Esci"), 10440, 6120, 1800, 375);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    posa(MSFlexGrid1, 4440, 120, 7800, 5880);
    // The new header takes its height from the header it replaces, so this has to be done before
    // setHorizontalHeader.
    auto* intestazione = new IntestazioneUnita(Qt::Horizontal, MSFlexGrid1);
    intestazione->setFixedHeight(MSFlexGrid1->horizontalHeader()->height());
    // Without this the style's own minimum could make a narrow column wider than the width asked
    // for.
    intestazione->setMinimumSectionSize(1);
    intestazione->setHighlightSections(false);
    MSFlexGrid1->setHorizontalHeader(intestazione);

    // Makes frame_modifica, which pannello_modale is then given, so the two calls cannot change
    // places.
    crea_pannello();
    // The match panel holds the window; "Nuova Partita" goes on from a stored match to a new one.
    pannello_modale(frame_modifica, {Command1});

    // Popup menus of the list and the grid.
    crea_menu_elenco();
    mnuannulladett = crea_menu_griglia(QStringLiteral("dettaglio"), QStringLiteral("Annulla"), "mnuannulladett");
    mnudettsq = mnudettaglio->addMenu(QStringLiteral("Dettaglio Squadra"));
    mnudettsq->setObjectName("mnudettsq");
    mnsqa = mnudettsq->addAction(QStringLiteral("Squadra A"));
    mnsqa->setObjectName("mnsqa");
    mnusqb = mnudettsq->addAction(QStringLiteral("Squadra B"));
    mnusqb->setObjectName("mnusqb");

    connect(mnsqa, &QAction::triggered, this, &Form_coppa::menuA);
    connect(mnusqb, &QAction::triggered, this, &Form_coppa::menuB);
    connect(mnuannulladett, &QAction::triggered, this, &Form_coppa::mnuannulladett_Click);
}

// Builds the hidden editor panel. The index of a box is the grid column it edits: 0 the row
// number, 1 the date, 2 to 13 the texts of testo. apri_pannello and CmdSalva_Click copy by that
// index, so a box can be moved on the panel but not renumbered.
void Form_coppa::crea_pannello() {
    frame_modifica = crea_riquadro(this, "frame_modifica", 0, 0, 7200, 2520);
    frame_modifica->setAutoFillBackground(true);
    frame_modifica->hide();
    Shape_modifica = crea_riquadro(frame_modifica, "Shape_modifica", 0, 0, 100, 100);
    Shape_modifica->setFrameShape(QFrame::Box);
    Label1[14] = crea_etichetta(frame_modifica, "Label1_14", QStringLiteral("Partita"), 120, 60, 3000, 240);
    Label1[15] = crea_etichetta(frame_modifica, "Label1_15", QStringLiteral("Risultato"), 120, 1140, 3000, 240);
    // Boxes: N., Data, Squadra A, Squadra B, Fase, Gruppo on the first row; results on the second.
    struct Posto { int box, left, top, width; const char* etichetta; };
    // Listed by place on the panel, not by number, which is why 12 and 13 come before 4. A null
    // caption marks the second box of a result pair, covered by the caption of the first.
    const Posto posti[] = {{0, 120, 540, 500, "N."},         {1, 660, 540, 1180, "Data"},
                           {2, 1880, 540, 1570, "Squadra A"}, {3, 3490, 540, 1750, "Squadra B"},
                           {12, 5280, 540, 900, "Fase"},      {13, 6220, 540, 860, "Gruppo"},
                           {4, 120, 1620, 700, "1° Tempo"},   {5, 860, 1620, 700, nullptr},
                           {6, 1700, 1620, 700, "2°  Tempo"}, {7, 2440, 1620, 700, nullptr},
                           {8, 3280, 1620, 700, "Supplementari"}, {9, 4020, 1620, 700, nullptr},
                           {10, 4860, 1620, 700, "Rigori"},   {11, 5600, 1620, 700, nullptr}};
    for (const Posto& p : posti) {
        txtarchivio[p.box] = crea_casella(frame_modifica, QStringLiteral("txtarchivio_%1").arg(p.box), {}, p.left,
                                          p.top, p.width, 300, Qt::AlignCenter);
        txtarchivio[p.box]->installEventFilter(this);
        testo_sostituito(txtarchivio[p.box]);
        if (p.etichetta) {
            // A result caption spans both boxes of its pair: the first starts at 120 and the
            // second ends at 860 + 700 = 1560, which makes 1440.
            const int larga = p.box >= 4 && p.box <= 11 ? 1440 : p.width;
            Label1[p.box] = crea_etichetta(frame_modifica, QStringLiteral("Label1_%1").arg(p.box),
                                           QString::fromUtf8(p.etichetta), p.left, p.top - 260, larga, 240);
        }
    }
    // Day, month and a year of two or four digits: the slashes are the box's own, see data_cambiata.
    txtarchivio[1]->setMaxLength(10);
    // This only keeps other characters out; whether the digits form a real date is decided by
    // CmdSalva_Click.
    txtarchivio[1]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), txtarchivio[1]));
    CmdSalva = crea_pulsante(frame_modifica, "CmdSalva", QStringLiteral("&Salva"), 4860, 2040, 1060, 375);
    cmdannulla = crea_pulsante(frame_modifica, "cmdannulla", QStringLiteral("&Annulla"), 6020, 2040, 1060, 375);
    // Tab order: N., data, teams, phase, group, results, Salva, Annulla.
    const int ordine[] = {0, 1, 2, 3, 12, 13, 4, 5, 6, 7, 8, 9, 10, 11};
    // setTabOrder links two widgets at a time, so each box is tied to the one before it, and the
    // last one to Salva.
    QWidget* prima = txtarchivio[ordine[0]];
    for (int i = 1; i < 14; ++i) {
        setTabOrder(prima, txtarchivio[ordine[i]]);
        prima = txtarchivio[ordine[i]];
    }
    setTabOrder(prima, CmdSalva);
    setTabOrder(CmdSalva, cmdannulla);
    aiuta_caselle(txtarchivio[1], {txtarchivio[2], txtarchivio[3]});
}

// --- Colours and grid -----------------------------------------------------------------------

void Form_coppa::carica_msflexgrid() {
    // A result pair shows one heading over its two columns (IntestazioneUnita).
    imposta_griglia(larghezze, 4, QStringLiteral("N."), intestazioni);
}

// Replaces both partite_ and the grid rows, so the two cannot drift apart. It serves the whole
// archive and the listing of one team alike, and an empty list leaves no match rows.
void Form_coppa::mostra_partite(const QList<PartitaCoppa>& partite) {
    partite_ = partite;
    // Held back until the scroll bars are set, so that the jump to the last row and back is not
    // seen.
    MSFlexGrid1->setUpdatesEnabled(false);
    riempi_griglia(int(partite.size()),
                   [&](int i, int c) { return c == 0 ? QString::number(i + 1) : testo_colonna(partite[i], c); });
    if (partite.size() > 0) {
        MSFlexGrid1->setRow(int(partite.size()));
        MSFlexGrid1->setCol(13);
    }
    // The first data row and the first columns in view, whatever cell is current.
    MSFlexGrid1->verticalScrollBar()->setValue(0);
    MSFlexGrid1->horizontalScrollBar()->setValue(0);
    MSFlexGrid1->setUpdatesEnabled(true);
}


// --- List -------------------------------------------------------------------------------------

void Form_coppa::inizializza_griglia() {
    // The file name goes in column 2 of the list, where mostra_risultati_coppa reads it back with
    // text(2).
    intesta_elenco({QStringLiteral("Competizione"), QStringLiteral("Stagione")}, {QStringLiteral("Nome File")});
}

// Fills the list from the stored index. When that cannot be read the user is told and the list
// stays empty, but elenco_caricato still runs.
void Form_coppa::carica_griglia() {
    ListView1->clear();
    QList<vm::analisi::RigaCoppa> righe;
    try {
        righe = vm::analisi::leggi_list2(archivi() / vm::analisi::nome_list2);
    } catch (const std::exception& e) {
        errore(QStringLiteral("Impossibile leggere l'elenco delle competizioni"), QString::fromStdString(e.what()));
    }
    for (const auto& r : righe) {
        if (!vm::coppa::nome_valido(r.file)) continue;  // a name that is no cup archive never becomes a path
        new QTreeWidgetItem(ListView1, {r.competizione, r.stagione, r.file});
    }
    elenco_caricato();
}

// If opening throws, mostra_partite is not reached and partite_ keeps its old rows; nothing is
// caught here, so the caller has to deal with it.
void Form_coppa::mostra_archivio(const QString& nome) {
    sessione_.apri(archivi(), nome);
    mostra_partite(sessione_.partite());
}

vm::archivi::EsitoListe Form_coppa::aggiorna_lista() { return vm::archivi::aggiorna_lista_coppe(); }
void Form_coppa::elimina_file(const QString& nome) { vm::coppa::elimina_coppa(archivi(), nome); }
// Only the stored matches go, not the grid rows. Double click and deletion compare the row with
// the size of partite_, so they then do nothing on rows still displayed.
void Form_coppa::dimentica_righe() { partite_.clear(); }

void Form_coppa::controlla(const QString& nome) {
    sessione_.chiudi();  // the check holds the archive alone
    const int tolte = controllo_integrita(nome);
    // Nothing is said for 0, when no match was removed, nor for -1, when controllo_integrita has
    // already reported the failure.
    if (tolte > 0)
        msgbox(vm::lingua::traduci(QStringLiteral("Partite incomplete eliminate dall'archivio:")) + ' ' +
                   QString::number(tolte),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
}

// Turns an ErroreArchivio into a message and -1, so that callers can tell a failure from an
// archive with nothing to remove. Other exceptions pass through.
int Form_coppa::controllo_integrita(const QString& nome) {
    try {
        return vm::coppa::controllo_integrita(archivi(), nome);
    } catch (const vm::coppa::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return -1;
    }
}

void Form_coppa::cmdesci_Click() {
    // The listing instances go, then this one (one of them, or the main one); closing
    // deletes it once the click is over.
    scarica_coppe_squadre();
    close();
}

// --- Team listings ----------------------------------------------------------------------------

void Form_coppa::listato(vm::coppa::Lato lato) {
    // Lists the matches of the team in the current row, taken from column 2 for the first team and
    // column 3 for the second. The caller must have made the wanted row current, since the name is
    // read from the grid and not passed in.
    CursoreAttesa c;
    FinestraBloccata b(this);
    const int colonna = lato == vm::coppa::Lato::squadra_a ? 2 : 3;
    MSFlexGrid1->setCol(colonna);
    // With no match row current the name is empty, so that the heading is not taken for a team.
    const QString squadra = MSFlexGrid1->Row() >= 1 ? MSFlexGrid1->Text() : QString();
    QList<PartitaCoppa> partite;
    try {
        partite = sessione_.partite_squadra(squadra, lato);
    } catch (const vm::coppa::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
    }
    // Also reached after a failure, with an empty list. dettaglio_squadra_ is set all the same, so
    // the right click menu offers the way back to the whole archive.
    mostra_partite(partite);
    dettaglio_squadra_ = true;
    DoEventsOra();
}

void Form_coppa::menuA() { listato(vm::coppa::Lato::squadra_a); }
void Form_coppa::menuB() { listato(vm::coppa::Lato::squadra_b); }

QMenu* Form_coppa::menu_griglia() const { return dettaglio_squadra_ ? mnuannulla : mnudettaglio; }

// Loads the whole archive again from the file chosen in the list; with none chosen the listing
// stays. The flag dettaglio_squadra_ is cleared in vista_intera, not here.
void Form_coppa::mnuannulladett_Click() {
    const QString nome = file_scelto();
    if (!nome.isEmpty()) carica_campionato(nome);
}

// --- Match editor -----------------------------------------------------------------------------

void Form_coppa::MSFlexGrid1_Click() {
    // A click selects a row and a second click on the same row drops the selection. With row 3
    // remembered, a click on row 5 colours 5, clears 3 and sets partita_selezionata_; clicking 5
    // again clears it and resets the flag, which cmdelimina_Click requires.
    if (pannello_aperto()) return;
    const int r = MSFlexGrid1->Row();
    if (r < 1 || r >= MSFlexGrid1->Rows()) return;
    FinestraBloccata b(this);
    const int p = riga_ricordata();
    colora_riga(r, ciano, testo_blu);
    // This follows the colouring of the new row, so when both are the same row the clearing wins.
    if (p > 0 && p < MSFlexGrid1->Rows()) colora_riga(p, QColor(), QColor());
    partita_selezionata_ = p == 0 || p != r;
    if (!partita_selezionata_) colora_riga(r, QColor(), QColor());
    ricorda_riga(r);
    MSFlexGrid1->setRow(r);
}

// Fills the panel from a match and shows it. The copy in in_modifica_ carries what has no box,
// such as the id, through to CmdSalva_Click.
void Form_coppa::apri_pannello(const PartitaCoppa& p, int riga, int colonna) {
    in_modifica_ = p;
    // Set only while the code itself fills the boxes, to tell these changes from the user's
    // typing; it must be false again before the panel is used.
    in_completamento_ = true;
    txtarchivio[0]->setText(QString::number(riga));
    // A match without a date is offered with today's, and saving the panel unchanged stores that
    // date.
    txtarchivio[1]->setText(fmt::date(p.data.isValid() ? p.data : QDate::currentDate()));
    for (int c = 2; c < 14; ++c) txtarchivio[c]->setText(p.testo[c]);
    // a name longer than its box shows its start, not its end
    for (QLineEdit* t : txtarchivio) t->setCursorPosition(0);
    in_completamento_ = false;
    // A stored match is edited with the commands still usable: "Nuova Partita" then switches to
    // adding one; a match being added holds them.
    mostra_pannello(nuova_);
    // The focus goes to the box of the column that was clicked, the clamp keeping the index within
    // the 14 boxes.
    txtarchivio[std::clamp(colonna, 0, 13)]->setFocus();
    // Deletion needs a fresh click on a row once the panel has been opened.
    partita_selezionata_ = false;
}

void Form_coppa::MSFlexGrid1_DblClick() {
    if (nuova_ || !sessione_.aperta()) return;
    // The remembered row comes before the current one, because the current row can be changed by
    // code without a click.
    const int r = riga_ricordata() > 0 ? riga_ricordata() : MSFlexGrid1->Row();
    // The limit is the number of stored matches and not of grid rows, since partite_ is indexed
    // next.
    if (r < 1 || r > partite_.size()) return;
    apri_pannello(partite_[r - 1], r, MSFlexGrid1->Col() > 0 ? MSFlexGrid1->Col() : 1);
}

// Adds an empty row at the end of the grid and opens the panel for it. Nothing reaches the archive
// or partite_ before CmdSalva_Click, and pannello_chiuso takes the row away again if the panel is
// closed first. While nuova_ is set a further call does nothing, so there is at most one such row.
void Form_coppa::Command1_Click() {
    if (!sessione_.aperta() || nuova_) return;
    // From the editing of a stored match: the panel goes on with a new match, keeping what is typed
    // in its team and result boxes.
    const bool da_modifica = pannello_aperto();
    nuova_ = true;
    PartitaCoppa p;
    p.data = QDate::currentDate();
    // Rows() counts the heading row, so with 10 matches it gives 11, which is both the index of
    // the new row and the number shown in it.
    const int r = MSFlexGrid1->Rows();
    MSFlexGrid1->setRows(r + 1);
    MSFlexGrid1->setTextMatrix(r, 0, QString::number(r));
    MSFlexGrid1->setTextMatrix(r, 1, fmt::date(p.data));
    colora_riga(r, QColor(), QColor());
    // The new row comes into view, the columns stay where the user left them (the current column
    // would otherwise scroll the grid to the far right, and it would stay there after Annulla).
    const int di_lato = MSFlexGrid1->horizontalScrollBar()->value();
    MSFlexGrid1->setRow(r);
    MSFlexGrid1->scrollToBottom();
    MSFlexGrid1->horizontalScrollBar()->setValue(di_lato);
    if (da_modifica) {
        // The blank match replaces the stored one being edited. Otherwise saving would still carry
        // the id of the old match and change it instead of adding another.
        in_modifica_ = p;
        txtarchivio[0]->setText(QString::number(r));
        txtarchivio[1]->setText(fmt::date(p.data));
        mostra_pannello(true);
        txtarchivio[1]->setFocus();
        partita_selezionata_ = false;
        return;
    }
    apri_pannello(p, r, 1);
}

void Form_coppa::pannello_chiuso() {
    // Relies on the new row being the last one. CmdSalva_Click clears nuova_ before closing the
    // panel, so a row that was saved is not removed here.
    if (nuova_) {
        // The new match was never stored: only its grid row goes, the columns staying in view.
        const int di_lato = MSFlexGrid1->horizontalScrollBar()->value();
        MSFlexGrid1->setRows(MSFlexGrid1->Rows() - 1);
        MSFlexGrid1->horizontalScrollBar()->setValue(di_lato);
        nuova_ = false;
    }
}

// Stores the panel's match and returns true only when the session reports it as saved. Every
// earlier return leaves the panel open with the typed text, and nuova_ as it was, so the user can
// correct and try again.
bool Form_coppa::CmdSalva_Click() {
    // A team name made of blanks counts as missing. The return gives no message.
    if (txtarchivio[1]->text().isEmpty() || txtarchivio[2]->text().trimmed().isEmpty() ||
        txtarchivio[3]->text().trimmed().isEmpty())
        return false;
    // Starts from the match being edited, so that its id and whatever else has no box are kept;
    // the date and the texts are then overwritten from the boxes.
    PartitaCoppa p = in_modifica_;
    p.data = fmt::parseDate(txtarchivio[1]->text());
    if (!p.data.isValid()) {
        // Kept as typed, so that the user mends it rather than types it again.
        msgbox(QStringLiteral("Data non valida: scrivere la data nella forma gg/mm/aaaa."), QMessageBox::Warning,
               QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        txtarchivio[1]->setFocus();
        return false;
    }
    for (int c = 2; c < 14; ++c) p.testo[c] = txtarchivio[c]->text();
    vm::coppa::Sessione::Esito esito;
    try {
        esito = sessione_.salva_partita(p);
    } catch (const vm::coppa::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return false;  // the panel stays with what was typed
    }
    if (esito == vm::coppa::Sessione::Esito::duplicata) {
        msgbox(QStringLiteral("Partita già inserita in archivio."), QMessageBox::Information, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        return false;
    }
    if (esito == vm::coppa::Sessione::Esito::scomparsa) {
        errore(QStringLiteral("La partita non è più in archivio."));
        return false;
    }
    // Catches any result not handled above, so that only a confirmed save goes on to close the
    // panel.
    if (esito != vm::coppa::Sessione::Esito::salvata) return false;
    DoEventsOra();
    // Read before the reload, because mostra_partite scrolls the grid back to the top.
    const int cima = MSFlexGrid1->verticalScrollBar()->value();
    // Must come before chiudi_pannello, or pannello_chiuso would treat the match as abandoned and
    // remove the last grid row.
    nuova_ = false;
    {
        FinestraBloccata b(this);
        chiudi_pannello();
    }
    compatta_riprstina(sessione_.file());
    // After a save from a team listing the whole archive is shown again, not the listing.
    if (dettaglio_squadra_) mnuannulladett_Click();
    else carica_campionato(sessione_.file());
    MSFlexGrid1->verticalScrollBar()->setValue(cima);
    return true;
}

void Form_coppa::cmdelimina_Click() {
    // The flag is asked for and not just a current row, because the grid has a current row even
    // when the user has selected none: mostra_partite sets one itself.
    if (!partita_selezionata_) {
        msgbox(QStringLiteral("Selezionare una partita dall'elenco."), QMessageBox::Information, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        return;
    }
    const int r = MSFlexGrid1->Row();
    if (r < 1 || r > partite_.size()) return;
    // A copy, so the question and the deletion concern the same match even if partite_ changes
    // while the dialog is open.
    const PartitaCoppa p = partite_[r - 1];
    if (!domanda_distruttiva(vm::lingua::traduci(QStringLiteral("Eliminare la partita")) + ' ' + p.squadra_a() +
                                 QStringLiteral(" - ") + p.squadra_b() + QStringLiteral(" del ") + testo_colonna(p, 1) + '?',
                             TitoloMessaggio::Programma2012, this))
        return;
    try {
        if (!sessione_.elimina_partita(p.id)) return;  // already gone: nothing else is touched
    } catch (const vm::coppa::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return;
    }
    // Reached only after a real deletion; loading again then renumbers the rows and refills
    // partite_.
    compatta_riprstina(sessione_.file());
    carica_campionato(sessione_.file());
}

// --- Typing aids ------------------------------------------------------------------------------

QString Form_coppa::data_disposta(const QString& testo) const {
    // Rebuilds the date from its digits alone, dropping those after the eighth. "15" becomes
    // "15/", "1503" becomes "15/03/", "150324" becomes "15/03/24" and "15032024" becomes
    // "15/03/2024". A slash is added as soon as the part before it is full, so the user need not
    // type it.
    QString cifre = testo;
    cifre.remove(QLatin1Char('/'));
    cifre.truncate(8);
    QString disposta = cifre.left(2);
    if (cifre.size() >= 2) disposta += QLatin1Char('/') + cifre.mid(2, 2);
    if (cifre.size() >= 4) disposta += QLatin1Char('/') + cifre.mid(4);
    return disposta;
}

// The box does not matter: both team boxes draw on the same names of the open session.
QString Form_coppa::completa(const QLineEdit*, const QString& prefisso) { return sessione_.completa_squadra(prefisso); }

// --- Listing instances and the look-up ----------------------------------------------------------

namespace {

// Makes the window on first use and again after it was closed. WA_DeleteOnClose frees it, and the
// QPointer then reads null.
Form_coppa* istanza(QPointer<Form_coppa>& w) {
    if (!w) {
        w = new Form_coppa(Form_coppa::Ruolo::elenco_squadra);
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    return w;
}

} // namespace

Form_coppa* coppa_casa() { return istanza(istanza_casa()); }
Form_coppa* coppa_fuori() { return istanza(istanza_fuori()); }

// The pointer is cleared before close because the deletion comes later, through the event loop. A
// look-up made in between thus gets a new window and not the one going away, which may also have
// been cut down by mostra_risultati_coppa.
void scarica_coppe_squadre() {
    for (QPointer<Form_coppa>* w : {&istanza_casa(), &istanza_fuori()}) {
        if (!*w) continue;
        Form_coppa* finestra = *w;
        *w = nullptr;
        finestra->close();
    }
}

namespace {
// A team of the archive against a name as the betting window's grid shows it: the whole name, or
// its first 14 characters and "." for a long one; without case, as the archive compares teams.
bool stessa_squadra(const QString& archivio, const QString& mostrato) {
    return archivio.compare(mostrato, Qt::CaseInsensitive) == 0 ||
           vm::analisi::nome_abbreviato(archivio).compare(mostrato, Qt::CaseInsensitive) == 0;
}
} // namespace

// Runs the same steps for the home team and then the away team: find the competition, load its
// archive, find the match, list the team, mark the match, cut the window down and place it. Both
// windows are made before the first step. If the second pass fails, the first window is already
// shown and stays so.
bool mostra_risultati_coppa(const QString& competizione, const QDate& data, const QString& casa, const QString& fuori,
                            int top) {
    struct Passo { Form_coppa* w; vm::coppa::Lato lato; const char* titolo; };
    int alto = top;
    for (const Passo& p : {Passo{coppa_casa(), vm::coppa::Lato::squadra_a, "Risultati squadra in casa"},
                           Passo{coppa_fuori(), vm::coppa::Lato::squadra_b, "Risultati squadra fuori casa"}}) {
        Form_coppa* w = p.w;
        QTreeWidgetItem* trovata = nullptr;
        // The comparison is exact and the first entry wins, so where a competition is listed for
        // several seasons the order of the list decides which archive is opened.
        for (int i = 0; i < w->ListView1->topLevelItemCount() && !trovata; ++i)
            if (w->ListView1->topLevelItem(i)->text(0) == competizione) trovata = w->ListView1->topLevelItem(i);
        if (!trovata) {
            msgbox(vm::lingua::traduci(QStringLiteral("Competizione non presente in archivio:")) + ' ' + competizione,
                   QMessageBox::Information);
            return false;
        }
        w->ListView1->setCurrentItem(trovata);
        const QString nome = trovata->text(2);
        w->controllo_integrita(nome);
        if (!w->carica_campionato(nome)) return false;
        // The clicked match: its teams (and date when known), the latest such match otherwise.
        int riga = 0;
        // Each match found replaces the one before, so the last row wins. Dates are compared as
        // the text shown in the grid, and an invalid date accepts a meeting on any day.
        for (int r = 1; r < w->MSFlexGrid1->Rows(); ++r) {
            const bool squadre = stessa_squadra(w->MSFlexGrid1->TextMatrix(r, 2), casa) &&
                                 stessa_squadra(w->MSFlexGrid1->TextMatrix(r, 3), fuori);
            if (squadre && (!data.isValid() || w->MSFlexGrid1->TextMatrix(r, 1) == fmt::date(data))) riga = r;
        }
        if (riga == 0) {
            msgbox(vm::lingua::traduci(QStringLiteral("Partita non trovata nell'archivio della coppa")) + ": " + casa +
                       QStringLiteral(" - ") + fuori,
                   QMessageBox::Information);
            return false;
        }
        // Must precede menuA or menuB, since listato reads the team's name from the current row.
        // The listing then refills the grid, so riga no longer points to the match and the rows
        // are searched again below. Without a date, every listed meeting of the two teams in this
        // order is coloured.
        w->MSFlexGrid1->setRow(riga);
        if (p.lato == vm::coppa::Lato::squadra_a) w->menuA();
        else w->menuB();
        // The clicked match among the listed ones, cyan with blue text.
        for (int r = 1; r < w->MSFlexGrid1->Rows(); ++r)
            if (stessa_squadra(w->MSFlexGrid1->TextMatrix(r, 2), casa) &&
                stessa_squadra(w->MSFlexGrid1->TextMatrix(r, 3), fuori) &&
                (!data.isValid() || w->MSFlexGrid1->TextMatrix(r, 1) == fmt::date(data)))
                for (int c = 0; c < 14; ++c) {
                    w->MSFlexGrid1->setCellBackColor(r, c, ciano);
                    w->MSFlexGrid1->setCellForeColor(r, c, testo_blu);
                }
        w->setWindowTitle(vm::lingua::traduci(QString::fromUtf8(p.titolo)));
        // Cut down to its grid: grid top 50 and height 2200, Esci under it.
        for (QWidget* nascosto : std::initializer_list<QWidget*>{w->Frame1, w->Frame2, w->cmdnuovacomp, w->Command1, w->cmdelimina})
            nascosto->hide();
        w->MSFlexGrid1->setGeometry(twips(120), twips(50), w->MSFlexGrid1->width(), twips(2200));
        // Lines up the right edge of the button with that of the grid.
        w->cmdesci->move(w->MSFlexGrid1->x() + w->MSFlexGrid1->width() - w->cmdesci->width(), twips(2300));
        w->setFixedSize(w->MSFlexGrid1->x() + w->MSFlexGrid1->width() + twips(120), twips(2800));
        QWidget* mostrata = ui::shell::mostra_come_figlia(w);
        w->MSFlexGrid1->horizontalScrollBar()->setValue(0);  // date and teams in view
        // The frame around the window is moved when there is one, otherwise the widget returned by
        // mostra_come_figlia.
        QWidget* frame = ui::shell::cornice(w) ? static_cast<QWidget*>(ui::shell::cornice(w)) : mostrata;
        frame->move(frame->x(), alto);
        // The next window starts where this one ends: with top 10 and a frame 250 pixels high, the
        // second is placed at 260.
        alto += frame->height();
    }
    return true;
}

} // namespace vm::ui::coppa
