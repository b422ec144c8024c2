// The championship archive window: opening a season, its match-day grid, entry and saving.
#include "ui/archives/championship/frmcampionati.h"
#include "ui/common/lavoro_in_background.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/compattazione.h"
#include "core/archives/compattazione.h"
#include "core/archives/championship/drawtc.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/testo_intero.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace vm::ui::campionato {

namespace {

using fmt::twips;

// Read from the program's state at each call, so a changed archive folder holds from the next
// opening.
fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }
constexpr int riga = 315;  // twips: the height of a row of the grid and of its entry boxes

} // namespace

// Builds the boxes for 15 matches; index 0 of each array stays unused. Match r has its teams in
// txtsquadre 2r - 1 (home) and 2r (away), its first-half goals at r, its final goals at r + 15 and
// its date at r. Match 3, for instance, uses teams 5 and 6, goals 3 and 18, date 3. The rest of
// the code relies on this numbering.
void frmcampionati::crea_griglia() {
    Picture1 = crea_riquadro(pic_campionato, "Picture1", 5070, 480, 7900, 5220);
    struct Sfondo { int indice, left, width; const char* testo; const char* colore; };
    const Sfondo sfondi[] = {{2, 0, 5370, vm::lingua::da_tradurre("          DATA                                             PARTITE"), "#c8d8f0"},
                             {6, 0, 1350, vm::lingua::da_tradurre("Data"), "#b0c8e8"},
                             {0, 5370, 1290, vm::lingua::da_tradurre(" Primo Tempo"), "#d8ecd0"},
                             {1, 6660, 1290, vm::lingua::da_tradurre("Risultati Finali"), "#f0e0c0"}};
    // The coloured columns are made before the boxes so that the boxes lie over them. Label 6
    // comes after label 2 for the same reason, as it covers the left part of it.
    for (const auto& s : sfondi) {
        Label1[s.indice] = crea_etichetta(Picture1, QStringLiteral("Label1_%1").arg(s.indice), QString::fromUtf8(s.testo), s.left, 0,
                                          s.width, 5205, Qt::AlignLeft | Qt::AlignTop);
        Label1[s.indice]->setStyleSheet(QStringLiteral("background:%1").arg(s.colore));
    }
    // Creation order is the tab order: the team boxes, then the goals row by row, then dates.
    for (int i = 1; i <= 30; ++i) {
        // Two boxes to a row: 5 and 6 both give row 3, the odd one on the home side.
        const int r = (i + 1) / 2;
        const int left = i % 2 ? 1335 : 3345;  // home team, away team
        txtsquadre[i] = crea_casella(Picture1, QStringLiteral("txtsquadre_%1").arg(i), {}, left, riga * r, 2000, riga, Qt::AlignCenter);
        // The filter supplies what the signals do not: leaving the box, and whether the last key
        // was a deletion.
        txtsquadre[i]->installEventFilter(this);
        // A long team name is drawn whole in a smaller size or the narrow face, its tooltip the
        // whole name; one too long even for that shows its start once loaded, saved or left.
        testo_intero(txtsquadre[i]);
        connect(txtsquadre[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { squadra_modificata(i, t); });
    }
    for (int r = 1; r <= 15; ++r) {
        txtgolcasa1[r] = crea_casella(Picture1, QStringLiteral("txtgolcasa1_%1").arg(r), {}, 5475, riga * r, 540, riga, Qt::AlignCenter);
        txtgolfuori1[r] = crea_casella(Picture1, QStringLiteral("txtgolfuori1_%1").arg(r), {}, 6015, riga * r, 540, riga, Qt::AlignCenter);
        txtgolcasa1[r + 15] = crea_casella(Picture1, QStringLiteral("txtgolcasa1_%1").arg(r + 15), {}, 6765, riga * r, 540, riga, Qt::AlignCenter);
        txtgolfuori1[r + 15] = crea_casella(Picture1, QStringLiteral("txtgolfuori1_%1").arg(r + 15), {}, 7305, riga * r, 540, riga, Qt::AlignCenter);
    }
    // Digits and hyphens, two at most. The empty text matches too, so a result can be wiped out.
    // One validator, owned by the window, serves all 60 boxes.
    auto* cifre = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]{0,2}")), this);
    for (int k = 1; k <= 30; ++k)
        for (QLineEdit* g : {txtgolcasa1[k], txtgolfuori1[k]}) {
            g->setMaxLength(2);
            g->setValidator(cifre);
            g->installEventFilter(this);
            // textEdited comes only from the user's typing, not from setText or clear; code that
            // changes a box itself has to call segna_modificata.
            connect(g, &QLineEdit::textEdited, this, &frmcampionati::segna_modificata);
        }
    for (int r = 1; r <= 15; ++r) {
        txtdate[r] = crea_casella(Picture1, QStringLiteral("txtdate_%1").arg(r), {}, 45, riga * r, 1275, riga, Qt::AlignCenter);
        txtdate[r]->installEventFilter(this);
        connect(txtdate[r], &QLineEdit::textEdited, this, &frmcampionati::segna_modificata);
    }
    // Placed under the fifteenth row; posa_riempi_date moves it up when the season has fewer
    // matches.
    lblRiempiDate = crea_etichetta(Picture1, "lblRiempiDate", QStringLiteral("COPIA DATE"), 45, riga * 16 + 20, 1275, 255, Qt::AlignCenter);
    lblRiempiDate->setStyleSheet(QStringLiteral("background:#ffff80;color:#000080;font-weight:bold"));
    lblRiempiDate->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the click is caught in eventFilter.
    lblRiempiDate->installEventFilter(this);
    lblRiempiDate->hide();
}

bool frmcampionati::eventFilter(QObject* o, QEvent* e) {
    if (o == ListView1 && e->type() == QEvent::KeyPress) {
        // The filter runs before the list handles the key, so the highlight has not moved yet. The
        // row is noted now and compared once the event loop has delivered the key. The noted
        // pointer is only compared, never followed.
        QTimer::singleShot(0, this, [this, prima = riga_scelta()] {
            QTreeWidgetItem* r = riga_scelta();
            // A key that leaves the highlight in place, or brings it back to the open season, must
            // not load the season again.
            if (r && r != prima && r != ListView1->property("aperta").value<void*>()) serie_scelta();
        });
        return false;
    }
    if (o == List1 && e->type() == QEvent::KeyPress) {
        QTimer::singleShot(0, this, [this, prima = List1->currentRow()] {
            const int r = List1->currentRow();
            // Rows count from 0 and match days from 1: row 4 is match day 5, and nothing is loaded
            // if that one is already shown.
            if (r >= 0 && r != prima && r + 1 != giornata_) giornata_scelta();
        });
        return false;
    }
    if (o == lblRiempiDate && e->type() == QEvent::MouseButtonRelease) {
        lblRiempiDate_Click();
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box) return QWidget::eventFilter(o, e);
    // Gives the box's index in the array, or 0 when it is not there. The search starts at 1, so 0
    // can never be a real box and works as false in the tests below.
    const auto indice = [&](const auto& arr) {
        for (int i = 1; i < static_cast<int>(arr.size()); ++i)
            if (arr[i] == box) return i;
        return 0;
    };
    if (e->type() == QEvent::FocusOut && indice(txtsquadre)) {
        mostra_inizio(box);
    } else if (e->type() == QEvent::KeyPress && indice(txtsquadre)) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Noted before the box handles the key, in time for squadra_modificata, which would
        // otherwise complete the name again and put back what was just deleted.
        tasto_cancella = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    } else if (e->type() == QEvent::FocusIn && (indice(txtgolcasa1) || indice(txtgolfuori1))) {
        // Delayed because a mouse press that gives the focus goes on to place the cursor, which
        // would undo a selection made at once.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (e->type() == QEvent::FocusIn && indice(txtdate)) {
        data_a_fuoco(indice(txtdate));
    } else if (e->type() == QEvent::KeyPress && indice(txtdate)) {
        data_tasto();
    }
    return QWidget::eventFilter(o, e);
}

// --- Opening a season ---------------------------------------------------------------------

void frmcampionati::mostra_inizio(QLineEdit* casella) {
    // Moving the cursor drops the selection, so a box with selected text is left as it is.
    if (!casella->hasSelectedText()) casella->setCursorPosition(0);
}

// The question comes while sessione_ still holds the previous season, so answering yes saves the
// match day where it belongs. Only then does ListView1_Click replace it.
void frmcampionati::serie_scelta() {
    if (!conferma_abbandono()) {
        // The row that apri stored when it opened the season; the highlight has already moved away
        // from it.
        ListView1->setCurrentItem(static_cast<QTreeWidgetItem*>(ListView1->property("aperta").value<void*>()));
        return;
    }
    ListView1_Click();
}

void frmcampionati::giornata_scelta() {
    if (!conferma_abbandono()) {
        // giornata_ still names the match day on screen, so with match day 5 shown the highlight
        // returns to row 4.
        List1->setCurrentRow(giornata_ - 1);
        return;
    }
    List1_Click();
}

// Closes the current season, compacts the highlighted one if that gives space back, opens it,
// lists its match days and loads the first. It does not ask about unsaved edits: callers that may
// hold some go through serie_scelta.
void frmcampionati::ListView1_Click() {
    CursoreAttesa attesa;
    FinestraBloccata blocco(finestra_principale());
    List1->clear();
    QTreeWidgetItem* r = riga_scelta();
    // Must precede the compaction, which may rewrite the very file that is open. With no row
    // highlighted the window is left with no season and an empty grid.
    chiudi_campionato();
    mostra_giornata(vm::campionato::GiornataTesti());
    if (!r) return;
    // Read here so that the background work gets its own copies of the folder and the name and
    // touches no widget.
    const QString nome = r->data(0, Qt::UserRole).toString();
    try {
        // Off the interface thread; the main window is already frozen above. Only a season with
        // space to give back: one only opened is never rewritten (another program's run would
        // take it for changed).
        lavoro_in_background([cartella = archivi(), nome] {
            if (vm::archivi::spazio_da_rendere(vm::campionato::percorso_archivio(cartella, nome)))
                vm::campionato::compatta_archivio(cartella, nome);
        });
    } catch (const std::exception&) {
        // Not compacted: the season opens as it was.
    }
    apri(nome);
    for (int i = 1; i <= sessione_.giornate(); ++i)
        List1->addItem(QStringLiteral("   ") + vm::lingua::traduci(QStringLiteral("Giornata")) + ' ' + QString::number(i));
    if (sessione_.aperta() && List1->count() > 0) carica_giornata_numero(0);
    // Repeated here for the cases where List1_Click did not get as far as its own call, such as a
    // season that could not be opened.
    segna_salvata();
    lblRiempiDate->hide();
}

// Opens the season in sessione_ and fits the grid to it. A failure is reported here and not passed
// on, so callers check sessione_.aperta().
void frmcampionati::apri(const QString& nome) {
    chiudi_campionato();
    try {
        sessione_.apri(archivi(), nome);
    } catch (const vm::campionato::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        disponi_griglia();
        return;
    }
    QTreeWidgetItem* r = riga_di(nome);
    // Remembered for serie_scelta and eventFilter, which need the open row after the highlight has
    // moved.
    ListView1->setProperty("aperta", QVariant::fromValue<void*>(r));
    // An odd number of teams shows as the even number below it: one team rests each day.
    if (r && sessione_.squadre() % 2 == 1) r->setText(0, QString::number(sessione_.squadre() - 1));
    disponi_griglia();
}

// Hides whatever lies beyond the season's m matches. With m = 10, teams 1 to 20, goals 1 to 10 and
// 16 to 25, and dates 1 to 10 remain.
void frmcampionati::disponi_griglia() {
    const int m = sessione_.partite();
    for (int k = 1; k <= 30; ++k) {
        txtsquadre[k]->setHidden(k > 2 * m);
        // Brings both halves of the goal arrays back to the match number: box 18 gives 17 % 15 + 1
        // = 3, as box 3 does.
        for (QLineEdit* t : {txtgolcasa1[k], txtgolfuori1[k]}) t->setHidden((k - 1) % 15 + 1 > m);
    }
    for (int k = 1; k <= 15; ++k) txtdate[k]->setHidden(k > m);
    // The coloured columns lose one row's height for each missing match: 10 matches give 5205 - 5
    // * 315 = 3630 twips.
    const int altezza = 5205 - (15 - m) * riga;
    for (QLabel* l : {Label1[0], Label1[1], Label1[2], Label1[6]}) l->setFixedHeight(twips(altezza));
}

// --- Match days -------------------------------------------------------------------------

void frmcampionati::carica_giornata_numero(int indice) {
    // List1_Click works on the current row, so the row must be set first.
    List1->setCurrentRow(indice);
    List1_Click();
}

void frmcampionati::List1_Click() {
    const int indice = List1->currentRow();
    mostra_giornata(vm::campionato::GiornataTesti());
    // Cleared before anything can fail: while it is 0, Command2_Click refuses to save, so an empty
    // grid cannot overwrite a match day.
    giornata_ = 0;
    if (indice < 0 || !sessione_.aperta()) return;
    std::optional<vm::campionato::GiornataTesti> g;
    try {
        g = sessione_.giornata(indice + 1);
    } catch (const vm::campionato::ErroreArchivio&) {
        // Read as missing: the message below, then match day 1.
    }
    if (!g) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile trovare la")) + ' ' + List1->item(indice)->text().trimmed(),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        // Calls back into this method once at most, since the second time indice is 0 and a
        // missing match day 1 just ends with the message.
        if (indice != 0) carica_giornata_numero(0);
        return;
    }
    mostra_giornata(*g);
    giornata_ = indice + 1;
    segna_salvata();
    lblRiempiDate->hide();
}

vm::campionato::GiornataTesti frmcampionati::testi_griglia() const {
    vm::campionato::GiornataTesti g;
    for (int k = 1; k <= 30; ++k) {
        g.squadre[k] = txtsquadre[k]->text();
        g.golcasa[k] = txtgolcasa1[k]->text();
        g.golfuori[k] = txtgolfuori1[k]->text();
    }
    for (int r = 1; r <= 15; ++r) g.date[r] = txtdate[r]->text();
    return g;
}

void frmcampionati::mostra_giornata(const vm::campionato::GiornataTesti& g) {
    // Keeps segna_modificata and squadra_modificata quiet while the boxes are filled. A default
    // GiornataTesti is passed to empty the grid.
    in_caricamento_ = true;
    for (int k = 1; k <= 30; ++k) {
        txtsquadre[k]->setText(g.squadre[k]);
        txtgolcasa1[k]->setText(g.golcasa[k]);
        txtgolfuori1[k]->setText(g.golfuori[k]);
    }
    for (int r = 1; r <= 15; ++r) txtdate[r]->setText(g.date[r]);
    // setText leaves the cursor at the end, which would show the tail of a name too long for its
    // box.
    for (int k = 1; k <= 30; ++k) mostra_inizio(txtsquadre[k]);
    in_caricamento_ = false;
}

// Returns true only when the match day was written, which conferma_abbandono relies on to let the
// user move on. After any other result modificata_ is untouched and the frame goes on flashing.
// From match day 1, names 1 to 20 are also offered to nomi_.
bool frmcampionati::Command2_Click() {
    if (!sessione_.aperta() || giornata_ == 0) {
        errore(QStringLiteral("Nessuna giornata aperta da salvare"));
        return false;
    }
    const int n = sessione_.squadre();
    vm::campionato::GiornataTesti g = testi_griglia();
    vm::campionato::EsitoSalvataggio esito;
    try {
        esito = sessione_.salva_giornata(giornata_, g);
    } catch (const vm::campionato::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        return false;
    }
    in_caricamento_ = true;
    // Puts back the names as the save left them in g, also when it was refused as a duplicate. The
    // limit of 30 keeps the index inside the arrays.
    for (int i = 1; i <= std::min(n, 30); ++i) {
        txtsquadre[i]->setText(g.squadre[i]);
        // The box being typed in keeps its cursor where it is.
        if (!txtsquadre[i]->hasFocus()) mostra_inizio(txtsquadre[i]);
    }
    in_caricamento_ = false;
    switch (esito.tipo) {
    case vm::campionato::EsitoSalvataggio::Duplicata:
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile salvare!")) + ' ' + esito.squadra + ' ' +
                   vm::lingua::traduci(QStringLiteral("è presente 2 o più volte tra le squadre inserite.")),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return false;
    case vm::campionato::EsitoSalvataggio::GiornataMancante:
        // The row comes from giornata_ and not from the highlight, which may already be on another
        // match day when the save was started by giornata_scelta.
        errore(QStringLiteral("Impossibile trovare la"), List1->item(giornata_ - 1)->text().trimmed());
        return false;
    case vm::campionato::EsitoSalvataggio::Salvata:
        break;
    }
    // The known names are a help for typing; the match day is saved whether they grow or not.
    if (giornata_ == 1) nomi_.aggiungi(QStringList(g.squadre.begin() + 1, g.squadre.begin() + 21));
    segna_salvata();
    return true;
}

// Empties the team boxes only on screen; the archive changes at the next save. Boxes already empty
// are skipped, so clearing an empty grid does not mark the match day as modified.
void frmcampionati::Command3_Click() {
    for (int a = 1; a <= 30; ++a)
        if (!txtsquadre[a]->text().isEmpty()) {
            segna_modificata();
            txtsquadre[a]->clear();
        }
}

// Does the same for the goals, first half and final alike, leaving teams and dates alone.
void frmcampionati::Command6_Click() {
    for (int a = 1; a <= 30; ++a)
        for (QLineEdit* g : {txtgolcasa1[a], txtgolfuori1[a]})
            if (!g->text().isEmpty()) {
                segna_modificata();
                g->clear();
            }
}

// --- The unsaved-changes frame ------------------------------------------------------------

void frmcampionati::imposta_colore_salva(const QColor& c) {
    colore_salva_ = c;
    shapesalva->setStyleSheet(QStringLiteral("background:%1").arg(c.name()));
}

void frmcampionati::Timer1_Timer() {
    // Swaps the two colours at each tick; the resting colour set by segna_salvata turns into the
    // other at the first one.
    imposta_colore_salva(colore_salva_ == FlexGrid::bgr(0xFF) ? FlexGrid::bgr(0xFF8080) : FlexGrid::bgr(0xFF));
}

void frmcampionati::segna_modificata() {
    if (in_caricamento_) return;
    modificata_ = true;
    // Starting a running QTimer again restarts its interval, so steady typing would hold back the
    // flashing.
    if (!Timer1->isActive()) Timer1->start();
}

void frmcampionati::segna_salvata() {
    modificata_ = false;
    // Stopped before the colour is set, so that no later tick changes the resting colour.
    Timer1->stop();
    imposta_colore_salva(FlexGrid::bgr(0xFF8080));
}

// True means the caller may replace what is shown. False covers cancelling and also a save that
// failed, which can happen even when no cancel button was offered.
bool frmcampionati::conferma_abbandono(bool annullabile) {
    if (!modificata_) return true;
    QMessageBox::StandardButtons pulsanti = QMessageBox::Yes | QMessageBox::No;
    if (annullabile) pulsanti |= QMessageBox::Cancel;
    const auto r = msgbox(vm::lingua::traduci(QStringLiteral("La giornata non è stata salvata. Salvare le modifiche?")),
                          QMessageBox::Question, pulsanti, TitoloMessaggio::Programma2012, this);
    if (r == QMessageBox::Yes) return Command2_Click();
    if (r == QMessageBox::No) {
        // Only the mark is removed; the edited texts stay in the boxes until the caller loads
        // something else.
        segna_salvata();
        return true;
    }
    return false;
}

// --- Entry boxes --------------------------------------------------------------------------

void frmcampionati::squadra_modificata(int indice, const QString& testo) {
    if (in_caricamento_) return;
    QLineEdit* t = txtsquadre[indice];
    // The length as typed, taken before the completion: it is where the selected part begins.
    const int l = static_cast<int>(testo.size());
    if (l == 1) {
        t->setText(testo.toUpper());
        t->setCursorPosition(1);
    }
    if (!tasto_cancella && !t->text().isEmpty()) {
        const QString nome = nomi_.completa(t->text());
        if (!nome.isEmpty()) {
            t->setText(nome);
            t->setSelection(l, static_cast<int>(nome.size()) - l);
        }
    }
    segna_modificata();
}

// Helps fill in the dates: an empty first date becomes today's, and another empty date takes the
// first one if its match has a home team.
void frmcampionati::data_a_fuoco(int indice) {
    if (indice == 1 && txtdate[1]->text().isEmpty()) {
        txtdate[1]->setText(fmt::date(QDate::currentDate()));
        segna_modificata();
    }
    const QString prima = txtdate[1]->text();
    // Both tests are needed before the date is offered for copying: more than five characters, and
    // a text that parses as a date.
    if (prima.size() > 5 && fmt::parseDate(prima).isValid()) {
        // The home team of the same row: date 4 looks at team box 7.
        if (!txtsquadre[2 * indice - 1]->text().isEmpty()) {
            lblRiempiDate->show();
            if (txtdate[indice]->text().isEmpty()) {
                txtdate[indice]->setText(prima);
                segna_modificata();
            }
        }
    } else {
        lblRiempiDate->hide();
    }
    posa_riempi_date();
}

void frmcampionati::data_tasto() {
    const QString prima = txtdate[1]->text();
    lblRiempiDate->setVisible(prima.size() > 5 && fmt::parseDate(prima).isValid());
    posa_riempi_date();
}

void frmcampionati::posa_riempi_date() {
    // The first hidden date box marks the free row below the last match: with 10 matches the label
    // goes to row 11. isHidden is used because it tells the box's own state even while its panel
    // is not on screen.
    for (int r = 1; r <= 15; ++r)
        if (txtdate[r]->isHidden()) {
            lblRiempiDate->move(lblRiempiDate->x(), txtdate[r]->y() + twips(20));
            return;
        }
}

void frmcampionati::lblRiempiDate_Click() {
    // Unlike data_a_fuoco, this also replaces dates already entered when they differ from the
    // first. Rows without a home team are passed over, and the match day is marked only if a date
    // really changes.
    for (int r = 2; r <= 15; ++r)
        if (!txtsquadre[2 * r - 1]->text().isEmpty() && txtdate[r]->text() != txtdate[1]->text()) {
            txtdate[r]->setText(txtdate[1]->text());
            segna_modificata();
        }
    lblRiempiDate->hide();
}

} // namespace vm::ui::campionato
