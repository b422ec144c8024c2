/*
 * Builds and runs the window that lists the grand-prix archives and shows, adds, edits and deletes
 * the result rows of the chosen one. Showing an archive goes through mostra_archivio, which opens
 * sessione_ and hands its rows to mostra_righe; that fills the grid and keeps the same rows in
 * righe_, so a grid row can be traced back to its ID. A new entry is a placeholder row in the
 * archive from the moment Command1_Click starts it, and segnaposto_ holds its ID until the row is
 * saved, replaced or removed. After a save, a new grand prix or a deletion the archive is loaded
 * again instead of patching the grid. The further windows are filled from the same session before
 * this one is hidden.
 */
#include "ui/archives/grandprix/Form_f1.h"

#include "core/archives/grandprix/classifiche.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/archives/grandprix/Form_f1b.h"
#include "ui/archives/grandprix/Form_f1c.h"
#include "ui/archives/grandprix/Form_f1d.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;
using vm::gp::Colonna;
using vm::gp::RigaGp;

fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }

// The values are written with blue in the highest byte: 0x800000 is a dark blue and 0xFFFF00 is
// cyan, not yellow.
const QColor blu_notte = FlexGrid::bgr(0x800000);
const QColor ciano = FlexGrid::bgr(0xFFFF00);
const QColor testo_blu = FlexGrid::bgr(0xFF0000);

// Seven widths but six headings: the first column's heading, "N.GP", is passed to imposta_griglia
// on its own. A new column needs an entry in both arrays and a case in testo_colonna.
const int larghezze[] = {600, 1150, 1500, 1600, 1600, 1150, 1050};
const char* const intestazioni[] = {"Data", "Circuito", "Pilota", "Team", "Pos.Partenza", "Pos.Arrivo"};

// Panel heights in twips. Label7 starts at 3000 and cmdnuovogp at 3210, so the lower height of
// 2955 cuts both off when an existing row is edited, while the save and cancel buttons, which end
// at 2415 + 360 = 2775, still fit.
constexpr int altezza_nuova = 3840;
constexpr int altezza_modifica = 2955;

// Gives the text of one column, for the grid and for the panel's boxes alike, so column c and
// txtarchivio[c] must keep the same meaning. An invalid date gives an empty text. A null position
// is passed on as a null QVariant, which keeps "no code" apart from an empty string.
QString testo_colonna(const RigaGp& r, int c) {
    switch (c) {
    case 0: return r.gpn;
    case 1: return r.data.isValid() ? fmt::date(r.data) : QString();
    case 2: return r.circuito;
    case 3: return r.pilota;
    case 4: return r.team;
    case 5: return vm::gp::codice_mostrato(r.pos_p.isNull() ? QVariant() : QVariant(r.pos_p), Colonna::partenza);
    default: return vm::gp::codice_mostrato(r.pos_a.isNull() ? QVariant() : QVariant(r.pos_a), Colonna::arrivo);
    }
}

} // namespace

// Base classes are constructed before members, so sessione_ is handed over before its own
// constructor has run; the base constructor must not use it yet.
Form_f1::Form_f1() : FinestraArchivi(sessione_, f::Form_f1a::id) {
    scarto_colori_ = 1;
    // From here on the members exist and the object is a Form_f1, so virtual calls made by prepara
    // and avvia reach the overrides of this class.
    prepara(QStringLiteral("Gestione Archivi  Formula 1"));
    setFixedSize(twips(9210), twips(7260));
    avvia();
}

Form_f1::~Form_f1() = default;

void Form_f1::crea_controlli() {
    crea_elenco(4380, 2520, 260, 360, 4);

    Frame1 = crea_riquadro(this, "Frame1", 4620, 120, 4470, 1980);
    // Qt paints a plain child widget's palette background only when autoFillBackground is on;
    // without it the colour set below would not show.
    Frame1->setAutoFillBackground(true);
    QPalette sfondo = Frame1->palette();
    sfondo.setColor(QPalette::Window, FlexGrid::bgr(0xF2D7D2));
    Frame1->setPalette(sfondo);
    Shape5 = crea_riquadro(Frame1, "Shape5", 0, 0, 100, 100);
    Shape5->setFrameShape(QFrame::Box);
    Label2[0] = crea_etichetta(Frame1, "Label2_0",
                               QStringLiteral("Per caricare una Competizione basta selezionarla dall'elenco degli "
                                              "archivi in memoria."),
                               120, 80, 4230, 480, Qt::AlignLeft | Qt::AlignTop);
    Label2[1] = crea_etichetta(
        Frame1, "Label2_1",
        QStringLiteral("L'inserimento dei piloti va fatto cliccando sul pulsante \"Inserimento Dati\". Per modificare i "
                       "dati realtivi ad un pilota si deve cliccare 2 volte sul pilota stesso. Per eliminare un pilota, "
                       "selezionarlo e cliccare sul pulsante \"Elimina Selezione\""),
        120, 600, 4230, 1300, Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : Label2) {
        l->setWordWrap(true);
        punti_carattere(l, 8);
    }
    cmdnuovacomp = crea_pulsante(this, "cmdnuovacomp", QStringLiteral("&Crea Nuovo Campionato"), 4620, 2220, 4470, 420);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    posa(MSFlexGrid1, 120, 2760, 8970, 3450);

    Command1 = crea_pulsante(this, "Command1", QStringLiteral("Inserimento &Dati"), 120, 6330, 2900, 375);
    cmdelimina = crea_pulsante(this, "cmdelimina", QStringLiteral("Eli&mina Selezione"), 3155, 6330, 2900, 375);
    cmdvis_gp = crea_pulsante(this, "cmdvis_gp", QStringLiteral("&Visualizza per Gran Premio"), 6190, 6330, 2900, 375);
    cmdpiloti = crea_pulsante(this, "cmdpiloti", QStringLiteral("Classifica &Piloti"), 120, 6780, 2900, 375);
    cmdriepilogo = crea_pulsante(this, "cmdriepilogo", QStringLiteral("&Riepilogo"), 3155, 6780, 2900, 375);
    cmdesci = crea_pulsante(this, "cmdesci", QStringLiteral("&Esci"), 6190, 6780, 2900, 375);

    crea_pannello();

    crea_menu_elenco();
    mnuannulladet = crea_menu_griglia(QStringLiteral("Dettaglio"), QStringLiteral("Annulla Dettaglio"), "mnuannulladet");
    mnudettgp = mnudettaglio->addAction(QStringLiteral("Dettaglio Gran Premio"));
    mnudettgp->setObjectName("mnudettgp");
    mnudettpilota = mnudettaglio->addAction(QStringLiteral("Dettagalio Pilota"));
    mnudettpilota->setObjectName("mnudettpilota");

    // The connections made here and in crea_pannello are for handlers this class adds itself.
    // Handlers that override a virtual of FinestraArchivi, such as Command1_Click, are not
    // connected here.
    connect(mnudettgp, &QAction::triggered, this, &Form_f1::mnudettgp_Click);
    connect(mnudettpilota, &QAction::triggered, this, &Form_f1::mnudettpilota_Click);
    connect(mnuannulladet, &QAction::triggered, this, &Form_f1::mnuannulladet_Click);
    connect(cmdvis_gp, &QPushButton::clicked, this, &Form_f1::cmdvis_gp_Click);
    connect(cmdpiloti, &QPushButton::clicked, this, &Form_f1::cmdpiloti_Click);
    connect(cmdriepilogo, &QPushButton::clicked, this, &Form_f1::cmdriepilogo_Click);
}

// Builds the row editor as a hidden child of the window. The index of a box is its grid column,
// from 0 for the number to 6 for the arrival position, and apri_pannello, CmdSalva_Click and
// completa all address the boxes by that index.
void Form_f1::crea_pannello() {
    frame_modifica = crea_riquadro(this, "frame_modifica", 0, 0, 8370, altezza_nuova);
    frame_modifica->setAutoFillBackground(true);
    frame_modifica->hide();
    Shape_modifica = crea_riquadro(frame_modifica, "Shape_modifica", 0, 0, 100, 100);
    Shape_modifica->setFrameShape(QFrame::Box);
    // left, top and width place the box; el, et and ew place its label. The heights are fixed in
    // the loop, 360 for a box and 260 for a label.
    struct Posto { int left, top, width; const char* etichetta; int el, et, ew; };
    // Most labels stand to the left of their box. "Gran Premio" stands above it: its top of 700
    // plus the label height of 260 gives 960, exactly the top of the box.
    const Posto posti[] = {
        {990, 285, 1275, "N. GP", 150, 330, 800},
        {2880, 285, 1365, "Data", 2340, 330, 500},
        {315, 960, 3945, "Gran Premio", 315, 700, 3000},
        {960, 1725, 3285, "Pilota", 150, 1770, 780},
        {945, 2250, 3285, "Team", 150, 2295, 780},
        {7215, 517, 600, "Posizione di partenza", 4500, 562, 2650},
        {7275, 1642, 600, "Posizione di arrivo", 4500, 1687, 2700},
    };
    for (int i = 0; i < 7; ++i) {
        const Posto& p = posti[i];
        txtarchivio[i] = crea_casella(frame_modifica, QStringLiteral("txtarchivio_%1").arg(i), {}, p.left, p.top,
                                      p.width, 360, Qt::AlignCenter);
        QPalette pal = txtarchivio[i]->palette();
        pal.setColor(QPalette::Text, blu_notte);
        txtarchivio[i]->setPalette(pal);
        // An event filter sees a box's events before the box does. evento_casella relies on that
        // order to replace a typed letter before it reaches the text.
        txtarchivio[i]->installEventFilter(this);
        testo_sostituito(txtarchivio[i]);
        Label1[i] = crea_etichetta(frame_modifica, QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(p.etichetta),
                                   p.el, p.et, p.ew, 260, i >= 5 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    CmdSalva = crea_pulsante(frame_modifica, "CmdSalva", QStringLiteral("&Salva"), 6555, 2415, 1590, 360);
    cmdannulla = crea_pulsante(frame_modifica, "cmdannulla", QStringLiteral("&Annulla"), 4830, 2415, 1590, 360);
    Label7 = crea_etichetta(frame_modifica, "Label7",
                            QStringLiteral("Per inserire un nuovo Gran Premio Completo  utilizzando  i  piloti "
                                           "partecipanti all'ultimo Gran Premio Disputato, inserire: Numero, Data, Gran "
                                           "Premio e cliccare sul tasto Nuovo GP"),
                            225, 3000, 5910, 750, Qt::AlignLeft | Qt::AlignTop);
    Label7->setWordWrap(true);
    punti_carattere(Label7, 8);
    cmdnuovogp = crea_pulsante(frame_modifica, "cmdnuovogp", QStringLiteral("Nuovo GP"), 6330, 3210, 1815, 375);
    // setTabOrder puts the second widget right after the first, so the pairs must be chained in
    // this order: boxes 0 to 6, then save, then cancel.
    for (int i = 1; i < 7; ++i) setTabOrder(txtarchivio[i - 1], txtarchivio[i]);
    setTabOrder(txtarchivio[6], CmdSalva);
    setTabOrder(CmdSalva, cmdannulla);
    connect(cmdnuovogp, &QPushButton::clicked, this, &Form_f1::cmdnuovogp_Click);
    pannello_modale(frame_modifica);  // the row panel holds the window
    // Box 1 takes the date, boxes 2 to 4 take names. completa treats a box that is neither 2 nor 3
    // as the team box, so another box added to this list needs its own case there.
    aiuta_caselle(txtarchivio[1], {txtarchivio[2], txtarchivio[3], txtarchivio[4]});
}

// --- Colours and grid -----------------------------------------------------------------------

void Form_f1::carica_msflexgrid() { imposta_griglia(larghezze, 0, QStringLiteral("N.GP"), intestazioni); }

// Grid row 0 holds the headings, so grid row r shows righe_[r - 1]. Editing and deletion find the
// row's ID that way, which is why righe_ and the grid must change together. Painting is held back
// until the grid is filled and scrolled to its top.
void Form_f1::mostra_righe(const QList<RigaGp>& righe) {
    righe_ = righe;
    MSFlexGrid1->setUpdatesEnabled(false);
    riempi_griglia(int(righe.size()), [&](int i, int c) { return testo_colonna(righe[i], c); });
    MSFlexGrid1->verticalScrollBar()->setValue(0);
    MSFlexGrid1->setUpdatesEnabled(true);
}

int Form_f1::cima() const { return MSFlexGrid1->verticalScrollBar()->value(); }
// Puts the view back after a reload, since mostra_righe scrolls to the top. If the grid has become
// shorter, the scroll bar limits the value to its new maximum.
void Form_f1::a_cima(int riga) { MSFlexGrid1->verticalScrollBar()->setValue(std::max(riga, 0)); }

// --- List -------------------------------------------------------------------------------------

void Form_f1::inizializza_griglia() {
    intesta_elenco({QStringLiteral("Campionato"), QStringLiteral("Stagione")},
                   {QStringLiteral("Nome File"), QStringLiteral("tipo")});
}

// A line of list3.dat holds file name, competition, season and "tipo". The item is built as r[1],
// r[2], r[0], r[3] to match the headings, so the competition is text(0), the season text(1) and
// the "tipo" text(3). When the list is damaged, the error is shown and the lines that could be
// read are still listed.
void Form_f1::carica_griglia() {
    ListView1->clear();
    const auto lista = vm::archivi::leggi_file_lista(archivi() / "list3.dat", 4);
    if (!lista.integro()) errore(QStringLiteral("Impossibile leggere l'elenco delle competizioni"), lista.danno);
    for (const QStringList& r : lista.righe) {
        if (!vm::gp::nome_valido(r[0])) continue;  // a name that is no archive never becomes a path
        new QTreeWidgetItem(ListView1, {r[1], r[2], r[0], r[3]});
    }
    elenco_caricato();
}

// With no line selected this and the next two give an empty string.
QString Form_f1::serie_scelta() const { return ListView1->currentItem() ? ListView1->currentItem()->text(0) : QString(); }
QString Form_f1::stagione_scelta() const { return ListView1->currentItem() ? ListView1->currentItem()->text(1) : QString(); }
QString Form_f1::tipo_scelto() const { return ListView1->currentItem() ? ListView1->currentItem()->text(3) : QString(); }

// An archive that is already open is not opened again, so the session prepared by controlla is
// reused. An ErroreArchivio is not caught here and goes on to the caller.
void Form_f1::mostra_archivio(const QString& nome) {
    if (!sessione_.aperta() || sessione_.file() != nome) sessione_.apri(archivi(), nome);
    if (dettaglio_ == Dettaglio::circuito) mostra_righe(sessione_.righe_circuito(nome_dettaglio_));
    else if (dettaglio_ == Dettaglio::pilota) mostra_righe(sessione_.righe_pilota(nome_dettaglio_));
    else mostra_righe(sessione_.righe());
}

vm::archivi::EsitoListe Form_f1::aggiorna_lista() { return vm::archivi::aggiorna_lista_gp(); }
void Form_f1::elimina_file(const QString& nome) { vm::gp::elimina_archivio(archivi(), nome); }
void Form_f1::dimentica_righe() { righe_.clear(); }

// The handler below serves a failing apri. controllo_integrita catches its own ErroreArchivio,
// reports it and returns -1, a result that is ignored here.
void Form_f1::controlla(const QString& nome) {
    try {
        sessione_.apri(archivi(), nome);
        controllo_integrita();
    } catch (const vm::gp::ErroreArchivio&) {
        // carica_campionato opens it again and reports what fails
    }
}

int Form_f1::controllo_integrita() {
    try {
        return sessione_.controllo_integrita();
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return -1;
    }
}

void Form_f1::riappari() {
    // chiusura_finestra unloads windows that call back here as they close; without this test they
    // would bring a window that is itself closing back on screen.
    if (in_chiusura_) return;
    if (QMdiSubWindow* s = ui::shell::cornice(this)) s->show();
    show();
    raise();
}

void Form_f1::cmdesci_Click() { close(); }

void Form_f1::chiusura_finestra() {
    // Must be set before the windows below are unloaded, because riappari tests it.
    in_chiusura_ = true;
    if (segnaposto_ > 0) {
        try {
            sessione_.elimina_riga(segnaposto_);
        } catch (const vm::gp::ErroreArchivio&) {
            // the next integrity check removes it
        }
        segnaposto_ = 0;
    }
    // These windows work through sessione_, a member of this window, so they have to go while it
    // still exists.
    for (IdFinestra id : {f::Form_f1b::id, f::Form_f1c::id, f::Form_f1d::id}) Registry::instance().unload(id);
}

// --- Detail views -----------------------------------------------------------------------------

void Form_f1::mostra_dettaglio(Dettaglio d, const QString& nome) {
    // Reads the filtered rows first and changes the state afterwards. If reading fails, the error
    // is shown, the grid becomes empty and the detail state is set all the same, so menu_griglia
    // then offers the way back to the full view.
    CursoreAttesa c;
    FinestraBloccata b(this);
    QList<RigaGp> righe;
    try {
        righe = d == Dettaglio::circuito ? sessione_.righe_circuito(nome) : sessione_.righe_pilota(nome);
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
    }
    mostra_righe(righe);
    dettaglio_ = d;
    nome_dettaglio_ = nome;
    DoEventsOra();
}

void Form_f1::mnudettgp_Click() {
    // Row 0 is the heading row, so a value below 1 means that no data row is current. The name is
    // read from the grid itself, where column 2 is the circuit.
    if (MSFlexGrid1->Row() < 1) return;
    mostra_dettaglio(Dettaglio::circuito, MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 2));
}

void Form_f1::mnudettpilota_Click() {
    if (MSFlexGrid1->Row() < 1) return;
    mostra_dettaglio(Dettaglio::pilota, MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 3));
}

QMenu* Form_f1::menu_griglia() const { return dettaglio_attivo() ? mnuannulla : mnudettaglio; }

void Form_f1::mnuannulladet_Click() {
    // Must be reset before the load, because mostra_archivio chooses between all rows and a
    // filtered view by this value. With no archive chosen the grid keeps what it shows.
    dettaglio_ = Dettaglio::nessuno;
    const QString nome = file_scelto();
    if (!nome.isEmpty()) carica_campionato(nome);
}

// --- Row editor ----------------------------------------------------------------------------------

void Form_f1::MSFlexGrid1_Click() {
    if (pannello_aperto()) return;
    const int r = MSFlexGrid1->Row();
    if (r < 1 || r >= MSFlexGrid1->Rows()) return;
    FinestraBloccata b(this);
    // The remembered row alone does not say that a row is marked: it stays remembered after it has
    // been unmarked. riga_selezionata_ makes the difference, and cmdelimina_Click tests both.
    const int p = riga_ricordata();
    // A click on the marked row unmarks it; any other click marks the clicked row alone.
    const bool era_segnata = riga_selezionata_ && p == r;
    // The old row loses its colours first, whichever row was clicked. With row 3 marked, a click
    // on 5 clears 3 and colours 5; a click on 3 clears it and colours nothing. The range test
    // covers a remembered row that the grid no longer has.
    if (p > 0 && p < MSFlexGrid1->Rows()) colora_riga(p, QColor(), QColor());
    riga_selezionata_ = !era_segnata;
    if (riga_selezionata_) colora_riga(r, ciano, testo_blu);
    ricorda_riga(r);
    MSFlexGrid1->setRow(r);
}

// Fills and shows the editor for a new or an existing row. A new entry is recognised by
// segnaposto_, so the caller must have set it before; colonna chooses the box that gets the focus.
void Form_f1::apri_pannello(const RigaGp& r, int colonna) {
    in_modifica_ = r;
    // Stays set while the boxes are filled by code, the default date included. Any further setText
    // for filling belongs between the two assignments.
    in_completamento_ = true;
    for (int c = 0; c < 7; ++c) txtarchivio[c]->setText(testo_colonna(r, c));
    // A row without a valid date gives an empty text in column 1; today's date is offered instead.
    if (txtarchivio[1]->text().isEmpty()) txtarchivio[1]->setText(fmt::date(QDate::currentDate()));
    in_completamento_ = false;
    const bool nuova = segnaposto_ > 0;
    frame_modifica->setFixedHeight(twips(nuova ? altezza_nuova : altezza_modifica));
    bordo_cornice(Shape_modifica, frame_modifica);
    mostra_pannello();
    txtarchivio[std::clamp(colonna, 0, 6)]->setFocus();
    riga_selezionata_ = false;
}

void Form_f1::MSFlexGrid1_DblClick() {
    // A new entry blocks the editing of another row: CmdSalva_Click prefers segnaposto_ to
    // in_modifica_.id and would store the edited row under the placeholder's ID.
    if (segnaposto_ > 0 || pannello_aperto() || !sessione_.aperta()) return;
    const int r = MSFlexGrid1->Row();
    if (r < 1 || r > righe_.size()) return;
    const int colonna = MSFlexGrid1->Col();
    ricorda_riga(r);
    RigaGp attuale;
    try {
        // The row is read again by its ID, so the panel starts from what the archive holds now and
        // not from the copy kept for the grid.
        attuale = sessione_.riga(righe_[r - 1].id);
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return;
    }
    if (attuale.id == 0) return;  // gone meanwhile: nothing to edit
    apri_pannello(attuale, colonna);
}

// Starts a new entry. The placeholder goes into the archive first; if that fails, neither the grid
// nor the panel has changed.
void Form_f1::Command1_Click() {
    if (!sessione_.aperta() || pannello_aperto()) return;
    const QDate oggi = QDate::currentDate();
    try {
        segnaposto_ = sessione_.aggiungi_segnaposto(oggi);
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return;
    }
    RigaGp r;
    r.id = segnaposto_;
    r.data = oggi;
    int colonna = 0;
    // With only the heading row, Rows() is 1 and ultima is 0: nothing is offered and the focus
    // goes to the number. With 20 data rows, ultima is 20, the new row becomes 21 and the focus
    // goes to column 3, the driver, as the first three boxes are already filled.
    const int ultima = MSFlexGrid1->Rows() - 1;
    if (ultima >= 1) {  // the number, date and circuit of the grid's last row are offered
        r.gpn = MSFlexGrid1->TextMatrix(ultima, 0);
        // If the text in the grid is no date, the result is invalid and apri_pannello offers
        // today's date.
        r.data = fmt::parseDate(MSFlexGrid1->TextMatrix(ultima, 1));
        r.circuito = MSFlexGrid1->TextMatrix(ultima, 2);
        colonna = 3;
    }
    const int nuova = MSFlexGrid1->Rows();
    MSFlexGrid1->setRows(nuova + 1);
    MSFlexGrid1->setTextMatrix(nuova, 1, fmt::date(oggi));
    colora_riga(nuova, QColor(), QColor());
    MSFlexGrid1->setRow(nuova);
    ricorda_riga(nuova);
    MSFlexGrid1->scrollToBottom();
    apri_pannello(r, colonna);
    Command1->setEnabled(false);
}

// A segnaposto_ still set at this point means that the new entry was abandoned. Callers whose row
// must stay, or no longer exists, set it to 0 before they close the panel; otherwise a row just
// saved would be deleted here.
void Form_f1::pannello_chiuso() {
    if (segnaposto_ > 0) {
        // Only the placeholder row goes, by its ID: no other row is ever touched.
        try {
            sessione_.elimina_riga(segnaposto_);
        } catch (const vm::gp::ErroreArchivio& e) {
            errore(e.testo(), e.dettaglio());
        }
        segnaposto_ = 0;
        compatta_riprstina(sessione_.file());
        // The row taken away is the one Command1_Click added at the end of the grid. The test
        // keeps the heading row.
        if (MSFlexGrid1->Rows() > 1) MSFlexGrid1->setRows(MSFlexGrid1->Rows() - 1);
    }
    ricorda_riga(0);
}

// Stores the panel's row and reloads the archive. The first five boxes must be filled; the two
// positions may stay empty. Returning false without a message leaves the panel open for the
// missing values.
bool Form_f1::CmdSalva_Click() {
    for (int i = 0; i < 5; ++i)
        if (txtarchivio[i]->text().isEmpty()) return false;
    for (QLineEdit* t : txtarchivio) t->setText(t->text().trimmed());
    // Starting from a copy of the edited row carries over the fields that have no box in the
    // panel.
    RigaGp r = in_modifica_;
    r.id = segnaposto_ > 0 ? segnaposto_ : in_modifica_.id;
    r.gpn = QString::number(vm::gp::numero_gp(txtarchivio[0]->text()));
    r.data = fmt::parseDate(txtarchivio[1]->text());
    r.circuito = txtarchivio[2]->text();
    r.pilota = txtarchivio[3]->text();
    r.team = txtarchivio[4]->text();
    r.pos_p = vm::gp::codice_da_casella(txtarchivio[5]->text(), Colonna::partenza);
    r.pos_a = vm::gp::codice_da_casella(txtarchivio[6]->text(), Colonna::arrivo);
    vm::gp::Sessione::Esito esito;
    try {
        esito = sessione_.salva_riga(r);
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return false;  // the panel stays with what was typed
    }
    using Esito = vm::gp::Sessione::Esito;
    if (esito == Esito::incompleta) return false;
    if (esito == Esito::duplicata) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile inserire. Nome Pilota presente nel Gran Premio.")),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        // For a new entry segnaposto_ is still set here, so that cancelling also takes the
        // placeholder row away.
        cmdannulla_Click();
        return false;
    }
    if (esito == Esito::scomparsa) {
        errore(QStringLiteral("La riga non è più in archivio."));
        segnaposto_ = 0;  // nothing of it is left to remove
        cmdannulla_Click();
        return false;
    }
    DoEventsOra();
    // Has to be read before the reload, which puts the scroll bar back to 0.
    const int in_cima = cima();
    segnaposto_ = 0;  // it is the stored row now
    {
        FinestraBloccata b(this);
        chiudi_pannello();
    }
    compatta_riprstina(sessione_.file());
    carica_campionato(sessione_.file());
    a_cima(in_cima);
    return true;
}

// Works only on a new entry, since the session needs the placeholder's ID to replace that row.
// Number, date and circuit are required; whatever stands in the driver, team and position boxes is
// not used.
void Form_f1::cmdnuovogp_Click() {
    if (segnaposto_ <= 0) return;
    for (int i = 0; i < 3; ++i)
        if (txtarchivio[i]->text().trimmed().isEmpty()) return;
    using E = vm::gp::Sessione::EsitoNuovoGp;
    E esito;
    try {
        esito = sessione_.nuovo_gran_premio(segnaposto_, QString::number(vm::gp::numero_gp(txtarchivio[0]->text())),
                                            fmt::parseDate(txtarchivio[1]->text().trimmed()), txtarchivio[2]->text());
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return;
    }
    if (esito == E::incompleto) return;
    if (esito == E::rifiutato) {
        msgbox(vm::lingua::traduci(
                   QStringLiteral("Il Numero del Gran Premio indicato è già presente in archivio. Impossibile creare.")),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        // Unlike a duplicate driver in CmdSalva_Click, a refused number does not cancel the entry:
        // the placeholder and the panel stay, and the selected number is replaced by the next
        // typing.
        txtarchivio[0]->setFocus();
        txtarchivio[0]->selectAll();
        return;
    }
    segnaposto_ = 0;  // removed with the new grand prix's rows
    {
        FinestraBloccata b(this);
        chiudi_pannello();
    }
    compatta_riprstina(sessione_.file());
    carica_campionato(sessione_.file());
    MSFlexGrid1->scrollToBottom();
}

void Form_f1::cmdelimina_Click() {
    const int r = riga_ricordata();
    // Both tests are needed: a row can be remembered without being marked, and the row number must
    // lie within righe_ before it is used as an index.
    if (!riga_selezionata_ || r < 1 || r > righe_.size()) return;
    // A copy, so that the row deleted by its ID is the one named in the question, even if righe_
    // changes while the dialog is open.
    const RigaGp riga = righe_[r - 1];
    if (!domanda_distruttiva(vm::lingua::traduci(QStringLiteral("Eliminare")) + ' ' + testo_colonna(riga, 1) +
                                 QStringLiteral(" - ") + riga.circuito + QStringLiteral(" - ") + riga.pilota + QStringLiteral(" ?"),
                             TitoloMessaggio::Programma2012, this))
        return;
    try {
        if (!sessione_.elimina_riga(riga.id)) return;  // already gone: nothing else is touched
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return;
    }
    // The mark goes with the row: the button never offers a row that was not marked.
    riga_selezionata_ = false;
    ricorda_riga(0);
    const int in_cima = cima();
    compatta_riprstina(sessione_.file());
    carica_campionato(sessione_.file());
    a_cima(in_cima);
}

// --- Other windows ------------------------------------------------------------------------------

void Form_f1::cmdvis_gp_Click() {
    if (!sessione_.aperta() || pannello_aperto() || righe_.isEmpty()) return;
    FinestraBloccata b(ui::shell::principale());
    // The other window is obtained and filled before this one is hidden. If get returns null, this
    // window simply stays on screen.
    auto* w = Registry::instance().get<Form_f1b>(f::Form_f1b::id);
    if (!w) return;
    w->carica(this);
    nascondi();
    ui::shell::mostra_figlia(f::Form_f1b::id);
    DoEventsOra();
}

// Reads the whole season from the session instead of using righe_, which may hold only one circuit
// or one driver while a detail view is on. The standings and the summary would otherwise count
// just those rows.
bool Form_f1::righe_stagione(QList<RigaGp>& righe) {
    if (!sessione_.aperta() || pannello_aperto()) return false;
    try {
        righe = sessione_.righe();
        return true;
    } catch (const vm::gp::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return false;
    }
}

void Form_f1::cmdpiloti_Click() {
    CursoreAttesa c;
    FinestraBloccata b(ui::shell::principale());
    QList<RigaGp> righe;
    if (!righe_stagione(righe)) return;
    // The session tells whether the season is a motorcycle one. The same value goes to both
    // standings and to the window, so they cannot disagree on the type.
    const auto tipo = sessione_.moto() ? vm::gp::Tipo::moto : vm::gp::Tipo::formula1;
    Registry::instance().unload(f::Form_f1c::id);  // each run starts from a fresh window
    auto* w = Registry::instance().get<Form_f1c>(f::Form_f1c::id);
    if (!w) return;
    w->mostra(vm::gp::classifica_piloti(righe, tipo), vm::gp::classifica_squadre(righe, tipo), tipo,
              sessione_.serie(), sessione_.stagione());
    nascondi();
    ui::shell::mostra_figlia(f::Form_f1c::id);
    DoEventsOra();
}

void Form_f1::cmdriepilogo_Click() {
    CursoreAttesa c;
    FinestraBloccata b(ui::shell::principale());
    QList<RigaGp> righe;
    if (!righe_stagione(righe)) return;
    Registry::instance().unload(f::Form_f1d::id);
    auto* w = Registry::instance().get<Form_f1d>(f::Form_f1d::id);
    if (!w) return;
    w->imposta(righe, sessione_.moto() ? vm::gp::Tipo::moto : vm::gp::Tipo::formula1, sessione_.stagione());
    nascondi();
    ui::shell::mostra_figlia(f::Form_f1d::id);
    DoEventsOra();
}

// --- Typing aids ------------------------------------------------------------------------------

bool Form_f1::evento_casella(QLineEdit* t, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const QString testo = static_cast<QKeyEvent*>(e)->text();
        // In the arrival box a typed "n" is inserted as "N" and a "c" as "C". Returning true stops
        // the original key; otherwise the box would receive both letters. Other keys pass through
        // unchanged.
        if (t == txtarchivio[6] && (testo == QLatin1String("n") || testo == QLatin1String("c"))) {
            t->insert(testo.toUpper());
            return true;
        }
    } else if (t == txtarchivio[1] && e->type() == QEvent::FocusOut) {
        // A text that cannot be read as a date is removed when the box loses the focus. The empty
        // box then makes CmdSalva_Click and cmdnuovogp_Click stop, so no invalid date is passed on
        // from there.
        if (!fmt::parseDate(t->text()).isValid()) t->clear();
    }
    return false;
}

// Works on the length alone: "12" becomes "12/" and "12/03" becomes "12/03/". Any other length
// comes back unchanged.
QString Form_f1::data_disposta(const QString& testo) const {
    return testo.size() == 2 || testo.size() == 5 ? testo + QLatin1Char('/') : testo;
}

// The box decides which list of names is searched: 2 for circuits, 3 for drivers, and anything
// else for teams. The names come from the session, so the result depends on sessione_.
QString Form_f1::completa(const QLineEdit* casella, const QString& prefisso) {
    const auto lista = casella == txtarchivio[2]   ? vm::gp::ListaNomi::granpremi
                       : casella == txtarchivio[3] ? vm::gp::ListaNomi::piloti
                                                   : vm::gp::ListaNomi::scuderie;
    return sessione_.completa(lista, prefisso);
}

} // namespace vm::ui::gp
