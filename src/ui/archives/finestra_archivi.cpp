/*
 * Runs the common life of an archive window: the selected list line gives a file name, the derived
 * window's hooks open it in the session and fill the grid, and a panel over the grid edits one
 * row. prepara must come before avvia, since it has the derived window make the controls that
 * avvia fills. Deleting an archive, closing the window and a failed load each close the session.
 * While the panel is open, list clicks and deletions are refused, so the loaded archive stays the
 * one being edited.
 */
#include "ui/archives/finestra_archivi.h"

#include "core/archives/championship/archivio.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/archives/errore_archivio.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

namespace vm::ui::archivi {

using vm::campionato::ErroreArchivio;

namespace {

// The values are written blue, green, red: 0x800000 is blue 0x80 with no green or red, and
// 0xFFEFC6 is blue FF, green EF, red C6.
const QColor blu_notte = FlexGrid::bgr(0x800000);
const QColor azzurro = FlexGrid::bgr(0xFFEFC6);
const QColor grigio = FlexGrid::bgr(0xE0E0E0);

} // namespace

// Must keep the same column groups as colorecella2, or text and background could both become navy.
// Column 4, for example, gets an invalid colour from both.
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

// Makes no controls, because crea_controlli is pure virtual and cannot be reached from this
// constructor; the derived window has to call prepara once it exists. The session is only bound as
// a reference and must outlive its use here.
FinestraArchivi::FinestraArchivi(vm::archivi::SessioneArchivio& sessione, IdFinestra creazione)
    : sessione_(sessione), creazione_(creazione) {}

void FinestraArchivi::prepara(const QString& titolo) {
    setWindowTitle(titolo);
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Has to precede the next two steps: the Esc handling takes the button pointers, and the
    // translation needs the controls in place.
    crea_controlli();
    // Esc: the panel's "Annulla" while it shows, "Esci" otherwise.
    esc_preme(this, {cmdannulla, cmdesci});
    traduci_finestra(this);
}

// The order matters: the columns are set before any row is written, and the list file is rebuilt
// before carica_griglia reads it. The last step relies on carica_griglia having selected a line,
// and an empty list loads nothing.
void FinestraArchivi::avvia() {
    carica_msflexgrid();
    inizializza_griglia();
    scrivi_lista();
    carica_griglia();
    bordo_cornice(Shape_modifica, frame_modifica);
    bordo_cornice(Shape5, Frame1);
    if (ListView1->topLevelItemCount() > 0) carica_campionato(file_scelto());
}

void FinestraArchivi::crea_elenco(int larghezza, int altezza, int alto_etichetta, int alto_lista, int colonne) {
    Frame2 = crea_riquadro(this, "Frame2", 120, 120, larghezza, altezza);
    Label4 = crea_etichetta(Frame2, "Label4", QStringLiteral("Elenco Archivi in Memoria"), 60, 60, larghezza - 120,
                            alto_etichetta);
    // The height leaves a margin of 60 twips below: with altezza 4000 and alto_lista 300 the list
    // is 3640 high and ends at 3940.
    ListView1 = crea_controllo<QTreeWidget>(Frame2, "ListView1", 60, alto_lista, larghezza - 120, altezza - alto_lista - 60);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(colonne);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this policy the list would not emit customContextMenuRequested, on which the delete
    // popup depends.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    punti_carattere(ListView1, 8);
}

// Connects buttons and grid through their member pointers, which have no initial value, so the
// derived window must have made all of them before this call.
void FinestraArchivi::crea_menu_elenco() {
    mnuelimina = new QMenu(QStringLiteral("Elimina"), this);
    mnuelimina->setObjectName("mnuelimina");
    mnueliminasel = mnuelimina->addAction(QStringLiteral("Elimina Competizione Selezionata"));
    mnueliminasel->setObjectName("mnueliminasel");

    // Only a mouse click on a line loads an archive; selecting a line from code does not, which is
    // why avvia loads the first one itself.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The point is given in the viewport's coordinates; mapping it from the list itself would
        // shift the popup by the header's height.
        if (ListView1->isEnabled() && ListView1->currentItem()) mnuelimina->popup(ListView1->viewport()->mapToGlobal(p));
    });
    connect(mnueliminasel, &QAction::triggered, this, &FinestraArchivi::mnueliminasel_Click);
    connect(cmdnuovacomp, &QPushButton::clicked, this, &FinestraArchivi::cmdnuovacomp_Click);
    connect(cmdesci, &QPushButton::clicked, this, [this] { cmdesci_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdelimina, &QPushButton::clicked, this, [this] { cmdelimina_Click(); });
    connect(CmdSalva, &QPushButton::clicked, this, [this] { CmdSalva_Click(); });
    connect(cmdannulla, &QPushButton::clicked, this, &FinestraArchivi::cmdannulla_Click);
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { MSFlexGrid1_Click(); });
    connect(MSFlexGrid1, &FlexGrid::DblClick, this, [this] { MSFlexGrid1_DblClick(); });
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, [this](Qt::MouseButton b) {
        // Row 0 holds the headings and has no popup. The menu is asked for at each click, so a
        // kind can choose it by its current view.
        if (b != Qt::RightButton || MSFlexGrid1->Row() < 1 || pannello_aperto()) return;
        menu_griglia()->popup(QCursor::pos());
    });
}

void FinestraArchivi::imposta_griglia(std::span<const int> larghezze, int fisse, const QString& prima,
                                      std::span<const char* const> intestazioni) {
    const int colonne = int(larghezze.size());
    MSFlexGrid1->setCols(colonne);
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setFixedCols(fisse);
    for (int c = 0; c < colonne; ++c) {
        MSFlexGrid1->setColWidth(c, larghezze[c]);
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
    }
    MSFlexGrid1->setTextMatrix(0, 0, prima);
    // The headings start at column 1, so intestazioni[0] goes there: four widths need three
    // headings. A shorter list leaves the remaining columns' headings untouched.
    for (int c = 1; c < colonne && c <= int(intestazioni.size()); ++c)
        MSFlexGrid1->setTextMatrix(0, c, vm::lingua::traduci(QString::fromUtf8(intestazioni[c - 1])));
}

void FinestraArchivi::intesta_elenco(const QStringList& visibili, const QStringList& nascoste) {
    QStringList titoli;
    for (const QString& t : visibili) titoli << vm::lingua::traduci(t);
    ListView1->setHeaderLabels(titoli + nascoste);
    ListView1->setColumnWidth(0, fmt::twips(2500));
    ListView1->setColumnWidth(1, fmt::twips(1500));
    // The hidden columns are those after the visible ones: two visible titles in a list of five
    // columns hide 2, 3 and 4. file_scelto expects the file name in column 2.
    for (int c = int(visibili.size()); c < ListView1->columnCount(); ++c) ListView1->setColumnHidden(c, true);
}

void FinestraArchivi::elenco_caricato() {
    // Four lines keep 1500 twips, five already give 1250.
    ListView1->setColumnWidth(1, fmt::twips(ListView1->topLevelItemCount() >= 5 ? 1250 : 1500));
    if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void FinestraArchivi::riempi_griglia(int n, const std::function<QString(int, int)>& testo) {
    // Cutting the grid to its heading row first drops the old rows before new ones are made; with
    // n = 0 only the headings stay.
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        // Grid row 1 is the first data row, so it asks for testo(0, c).
        for (int c = 0; c < MSFlexGrid1->Cols(); ++c) MSFlexGrid1->setTextMatrix(i, c, testo(i - 1, c));
        colora_riga(i, QColor(), QColor());
    }
}

void FinestraArchivi::colora_riga(int riga, const QColor& sfondo, const QColor& testo) {
    for (int c = 0; c < MSFlexGrid1->Cols(); ++c) {
        // A given colour wins, then the column's own, then the palette's. With scarto_colori_ at
        // 1, column 1 takes the colours of index 2: navy on light blue.
        const QColor s = sfondo.isValid() ? sfondo : colorecella(c + scarto_colori_);
        const QColor t = testo.isValid() ? testo : colorecella2(c + scarto_colori_);
        MSFlexGrid1->setCellBackColor(riga, c, s.isValid() ? s : MSFlexGrid1->palette().base().color());
        MSFlexGrid1->setCellForeColor(riga, c, t.isValid() ? t : MSFlexGrid1->palette().text().color());
    }
}

void FinestraArchivi::colora_dati(bool in_grigio) {
    // Holds back repainting while the cells are coloured one by one; it must be switched on again
    // on the way out. Row 0, the headings, keeps its colours.
    MSFlexGrid1->setUpdatesEnabled(false);
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        if (!in_grigio) {
            colora_riga(r, QColor(), QColor());
            continue;
        }
        // The grey keeps the text colours of the grid's first columns, whatever the kind's shift.
        for (int c = 0; c < MSFlexGrid1->Cols(); ++c) {
            const QColor t = colorecella2(c);
            MSFlexGrid1->setCellBackColor(r, c, grigio);
            MSFlexGrid1->setCellForeColor(r, c, t.isValid() ? t : MSFlexGrid1->palette().text().color());
        }
    }
    MSFlexGrid1->setUpdatesEnabled(true);
}

void FinestraArchivi::mostra_pannello(bool blocca_comandi) {
    colora_dati(true);
    const QRect g = MSFlexGrid1->geometry();
    // Centres the panel on the grid: a grid at x 100, 600 wide, with a panel 400 wide gives 100 +
    // 300 - 200 = 200. This needs both to have the same parent. A panel taller than the grid could
    // get a negative top, so that is held at 0.
    frame_modifica->move(g.x() + g.width() / 2 - frame_modifica->width() / 2,
                         std::max(0, g.y() + g.height() / 2 - frame_modifica->height() / 2));
    frame_modifica->show();
    frame_modifica->raise();
    // While the panel is open no other archive or view can be loaded under it, so that Salva stores
    // into the row the panel holds.
    if (blocca_comandi)
        abilita_pulsanti(false);
    else
        ListView1->setEnabled(false);
}

void FinestraArchivi::chiudi_pannello() {
    // clear() does not emit textEdited, so emptying the boxes starts neither the date layout nor
    // the completion.
    for (QLineEdit* t : frame_modifica->findChildren<QLineEdit*>()) t->clear();
    frame_modifica->hide();
    // Called after the panel is hidden, so pannello_aperto() is already false in the hook, and
    // before the recolouring, which then covers only the rows that remain.
    pannello_chiuso();
    colora_dati(false);
    abilita_pulsanti(true);
}

void FinestraArchivi::cmdannulla_Click() {
    FinestraBloccata b(this);
    chiudi_pannello();
}

bool FinestraArchivi::carica_campionato(const QString& nome) {
    CursoreAttesa c;
    FinestraBloccata b(this);
    // The grid and the kind's stored rows are emptied together before the load, so a failure
    // cannot leave the previous archive's rows on show.
    MSFlexGrid1->setRows(1);
    dimentica_righe();
    try {
        mostra_archivio(nome);
    } catch (const ErroreArchivio& e) {
        // The session is closed before the message appears, so no half-loaded archive stays open
        // behind it.
        sessione_.chiudi();
        vista_intera();
        errore(e.testo(), e.dettaglio());
        return false;
    }
    // Comes after the load because mostra_archivio still needs the current view to know which rows
    // to show.
    vista_intera();
    DoEventsOra();
    return true;
}

// --- Typing aids ------------------------------------------------------------------------------

void FinestraArchivi::aiuta_caselle(QLineEdit* giorno, std::initializer_list<QLineEdit*> nomi) {
    casella_data_ = giorno;
    // textEdited reports only the user's edits, so the setText calls in the handlers do not start
    // them again.
    connect(giorno, &QLineEdit::textEdited, this, &FinestraArchivi::data_cambiata);
    for (QLineEdit* t : nomi) connect(t, &QLineEdit::textEdited, this, [this, t] { nome_cambiato(t); });
}

bool FinestraArchivi::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QLineEdit*>(o);
    if (!t) return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(e);
        const int k = tasto->key();
        // The filter sees the key before the box does, so the flag is already right when
        // textEdited arrives for that key.
        cancellazione_ = k == Qt::Key_Backspace || k == Qt::Key_Delete;
        // The date takes digits only: the slashes are the box's own.
        const QString testo = tasto->text();
        const bool comando = tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Keys without printable text, such as Backspace, and combinations with Ctrl, Alt or Meta
        // still pass, so editing and shortcuts keep working.
        if (t == casella_data_ && !comando && !testo.isEmpty() && testo.at(0).isPrint() && !testo.at(0).isDigit())
            return true;
    }
    if (evento_casella(t, e)) return true;
    return QWidget::eventFilter(o, e);
}

void FinestraArchivi::data_cambiata() {
    // After a deletion the text is left alone; laying it out again could put back a slash just
    // removed.
    if (cancellazione_ || in_completamento_) return;
    QLineEdit* t = casella_data_;
    const QString testo = data_disposta(t->text());
    if (testo != t->text()) {
        t->setText(testo);
        t->setCursorPosition(int(testo.size()));
    }
}

void FinestraArchivi::nome_cambiato(QLineEdit* t) {
    if (in_completamento_) return;
    const QString testo = t->text();
    // Length of the typed part, taken before the completion replaces the text; the selection below
    // starts there.
    const int n = int(testo.size());
    in_completamento_ = true;
    if (n == 1) t->setText(testo.toUpper());
    // Deleting the selected ending must not bring it straight back, so no name is looked up after
    // Backspace or Delete.
    if (!cancellazione_ && n > 0) {
        QString nome;
        try {
            nome = completa(t, t->text());
        } catch (const ErroreArchivio&) {
            // No completion when the names cannot be read: the typed text stays.
        }
        if (!nome.isEmpty()) {
            t->setText(nome);
            // Selects the added ending, so the next key overwrites it: "ro" completed to "Roma"
            // selects two characters from position 2.
            t->setSelection(n, int(nome.size()) - n);
        }
    }
    in_completamento_ = false;
}

void FinestraArchivi::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // While the window is open the menus cannot bring it up a second time under its dialogs.
    if (toglie_menu()) ui::shell::disabilita_menu(this);
}

void FinestraArchivi::closeEvent(QCloseEvent* e) {
    // The hook runs while the session is still open. It cannot stop the closing, as the event is
    // accepted in any case.
    chiusura_finestra();
    sessione_.chiudi();
    ui::shell::abilita_menu(this);
    e->accept();
}

// --- List -------------------------------------------------------------------------------------

QAction* FinestraArchivi::crea_menu_griglia(const QString& dettaglio, const QString& annulla, const char* nome) {
    mnudettaglio = new QMenu(dettaglio, this);
    mnudettaglio->setObjectName("mnudettaglio");
    mnuannulla = new QMenu(annulla, this);
    mnuannulla->setObjectName("mnuannulla");
    QAction* azione = mnuannulla->addAction(QStringLiteral("Annulla Dettaglio"));
    azione->setObjectName(QString::fromLatin1(nome));
    // The action is not connected here; the caller gives it its handler.
    return azione;
}

void FinestraArchivi::scrivi_lista() {
    const auto esito = aggiorna_lista();
    // A failure is shown and not thrown, so the callers go on to read the list.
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
    // DoEventsOra lets waiting events run, so the list is disabled first; otherwise another click
    // could start a second load inside this one.
    ListView1->setEnabled(false);
    MSFlexGrid1->setRows(1);
    DoEventsOra();
    // Returns no result, so the load follows whatever the check did.
    controlla(nome);
    carica_campionato(nome);
    ListView1->setEnabled(true);
    DoEventsOra();
}

void FinestraArchivi::mnueliminasel_Click() {
    const QTreeWidgetItem* it = ListView1->currentItem();
    if (!it || pannello_aperto()) return;
    // Copied now, because clearing the list further down deletes the item.
    const QString nome = it->text(2);
    if (!domanda_distruttiva(vm::lingua::traduci(QStringLiteral("Eliminare")) + ' ' + it->text(0) + QStringLiteral(" - ") +
                                 it->text(1),
                             TitoloMessaggio::Programma2012, this))
        return;
    CursoreAttesa c;
    FinestraBloccata b(ui::shell::principale());
    // The archive to delete may be the one loaded, so the session lets go of it and its rows are
    // forgotten before the file is removed.
    sessione_.chiudi();
    dimentica_righe();
    try {
        elimina_file(nome);
    } catch (const ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
    }
    // Also reached after a failed deletion: the rebuilt list then shows the archives that really
    // remain.
    ListView1->clear();
    MSFlexGrid1->setRows(1);
    scrivi_lista();
    carica_griglia();
    DoEventsOra();
}

void FinestraArchivi::abilita_pulsanti(bool stato) {
    // CmdSalva and cmdannulla are left out on purpose of the panel, which needs them while the
    // other controls are disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, cmdelimina, cmdesci, cmdnuovacomp, ListView1})
        w->setEnabled(stato);
}

void FinestraArchivi::nascondi() {
    // Inside the main window the surrounding frame is hidden too; hiding only this widget would
    // leave an empty frame.
    if (QMdiSubWindow* s = ui::shell::cornice(this)) s->hide();
    else hide();
}

void FinestraArchivi::cmdnuovacomp_Click() {
    FinestraBloccata b(ui::shell::principale());
    // Hidden and not closed, so closeEvent does not run and the session stays open for when the
    // window is shown again.
    nascondi();
    DoEventsOra();
    ui::shell::mostra_figlia(creazione_);
    DoEventsOra();
}

bool FinestraArchivi::compatta_riprstina(const QString& nome) {
    // Only the archive now open in the session can be compacted; another name gives false without
    // a message.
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
    errore_archivio(this, testo, dettaglio);
}

bool FinestraArchivi::pannello_aperto() const { return frame_modifica->isVisible(); }

int FinestraArchivi::riga_ricordata() const { return MSFlexGrid1->property("Tag").toString().toInt(); }
void FinestraArchivi::ricorda_riga(int riga) {
    // The row is kept as text in the grid's "Tag" property, and an empty text means none: 3 is
    // stored as "3" and read back as 3, while 0 or less is stored empty and read back as 0.
    MSFlexGrid1->setProperty("Tag", riga > 0 ? QString::number(riga) : QString());
}

} // namespace vm::ui::archivi
