/*
 * Lets the user pick one grand prix and correct its positions in two editable grids. carica must
 * come first: it binds the archive window whose session supplies the list, and Combo1_Click then
 * loads both grids for the chosen date. Grids, edit boxes and helpers share one index, 0 for the
 * start and 1 for the arrival. A click on a position lays an edit box over the cell, the event
 * filter screens its keys, and Text1_Change stores the value and copies it into the grid. Closing
 * returns to the archive window through a deferred call.
 */
#include "ui/archives/grandprix/Form_f1b.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/archives/grandprix/Form_f1.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1b);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;
using vm::gp::Colonna;

const QColor blu_notte = FlexGrid::bgr(0x800000);
// The number is in blue-green-red order: 12648447 is 0xC0FFFF, that is red 255, green 255, blue
// 192.
const QColor giallo = FlexGrid::bgr(12648447);

// Turns the side index into the column asked of the session; whatever is not 0 counts as the
// arrival.
Colonna colonna_di(int indice) { return indice == 0 ? Colonna::partenza : Colonna::arrivo; }

} // namespace

Form_f1b::Form_f1b() {
    setWindowTitle(QStringLiteral("Gestione Archivi   Formula 1"));
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = crea_riquadro(this, "Frame1", 120, 90, 9585, 7125);
    Frame1->setAutoFillBackground(true);
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Window, FlexGrid::bgr(15914962));
    Frame1->setPalette(p);
    Shape1 = crea_riquadro(Frame1, "Shape1", 120, 75, 9345, 600);
    Shape1->setAutoFillBackground(true);
    Shape1->setFrameShape(QFrame::Box);
    QPalette ps = Shape1->palette();
    ps.setColor(QPalette::Window, FlexGrid::bgr(16761024));
    Shape1->setPalette(ps);
    Label2 = crea_etichetta(Frame1, "Label2",
                            QStringLiteral("Selezionare tra i Gran Premi disputati quello che si vuole visualizzare."),
                            165, 135, 4500, 465, Qt::AlignCenter);
    Label2->setWordWrap(true);
    punti_carattere(Label2, 8);
    Label1 = crea_etichetta(Frame1, "Label1", QStringLiteral("Gran Premi Disputati"), 4700, 240, 2200, 315);
    Combo1 = crea_controllo<QComboBox>(Frame1, "Combo1", 6975, 240, 2385, 315);
    // One pass for each side: 0 builds the left half at 120, 1 the right half at 4875. Caption,
    // grid and edit box take the same index, which the lambdas below capture by value.
    for (int i = 0; i < 2; ++i) {
        Label3[i] = crea_etichetta(Frame1, QStringLiteral("Label3_%1").arg(i),
                                   i == 0 ? QStringLiteral("Griglia di partenza") : QStringLiteral("Ordine di Arrivo"),
                                   i == 0 ? 120 : 4875, 750, 4590, 285, Qt::AlignCenter);
        Label3[i]->setAutoFillBackground(true);
        QPalette pl = Label3[i]->palette();
        pl.setColor(QPalette::Window, blu_notte);
        pl.setColor(QPalette::WindowText, Qt::white);
        Label3[i]->setPalette(pl);
        auto* g = new FlexGrid(Frame1);
        g->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(i));
        posa(g, i == 0 ? 120 : 4875, 1035, 4590, 5580);
        g->setCols(3);
        g->setRows(1);
        g->setFixedCols(0);
        QPalette pg = g->palette();
        pg.setColor(QPalette::Base, giallo);
        g->setPalette(pg);
        const int larghezze[] = {900, 1700, 1700};
        const char* const titoli[] = {"Posizione", "Pilota", "Scuderia"};
        for (int c = 0; c < 3; ++c) {
            g->setColWidth(c, larghezze[c]);
            g->setColAlignment(c, Qt::AlignCenter);
            g->setTextMatrix(0, c, vm::lingua::traduci(QString::fromUtf8(titoli[c])));
            g->setCellFontBold(0, c, true);
        }
        MSFlexGrid1[i] = g;
        Text1[i] = crea_casella(Frame1, QStringLiteral("Text1_%1").arg(i), {}, 0, 0, 810, 315, Qt::AlignCenter);
        Text1[i]->setFrame(false);
        Text1[i]->hide();
        // Without the filter the box would accept letters and would stay open over the cell after
        // losing the focus.
        Text1[i]->installEventFilter(this);
        connect(g, &FlexGrid::Click, this, [this, i] { MSFlexGrid1_Click(i); });
        // textEdited does not fire for setText, so putting the cell's present value into the box
        // stores nothing.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { Text1_Change(i); });
    }
    lbldesc = crea_etichetta(Frame1, "lbldesc", QStringLiteral("Descrizione"), 75, 6735, 7000, 300);
    // Combo1_Click composes this text from parts already translated, so the label is marked before
    // traduci_finestra goes over the window.
    non_tradurre(lbldesc);
    QPalette pd = lbldesc->palette();
    pd.setColor(QPalette::WindowText, blu_notte);
    lbldesc->setPalette(pd);
    QFont fd = lbldesc->font();
    fd.setBold(true);
    lbldesc->setFont(fd);
    Command1 = crea_pulsante(Frame1, "Command1", QStringLiteral("Esci"), 7320, 6675, 2145, 360);
    esc_preme(this, {Command1});
    traduci_finestra(this);
    setFixedSize(twips(9825), twips(7365));
    connect(Combo1, &QComboBox::activated, this, &Form_f1b::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form_f1b::Command1_Click);
}

void Form_f1b::carica(Form_f1* archivio) {
    archivio_ = archivio;
    Combo1->clear();  // refilled at every opening: never the circuits twice
    QList<vm::gp::GranPremio> gp;
    try {
        // If the session throws, the message appears and the list stays empty, so no grand prix is
        // loaded below.
        gp = archivio->sessione().gran_premi();
    } catch (const vm::gp::ErroreArchivio& e) {
        msgbox(vm::lingua::traduci(e.testo()) + "\n" + e.dettaglio(), QMessageBox::Critical);
    }
    // The circuit is only the text shown; the date rides along as item data, and Combo1_Click
    // reads it back as the key for the session.
    for (const auto& g : gp) Combo1->addItem(g.circuito, g.data);
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        // activated is emitted for the user's choices only, not for setCurrentIndex, so the first
        // grand prix has to be loaded by hand.
        Combo1_Click();
    }
}

QDate Form_f1b::data_mostrata() const { return data_; }

void Form_f1b::riempi(int indice, const QList<vm::gp::RigaGp>& righe) {
    FlexGrid* g = MSFlexGrid1[indice];
    // Goes down to the heading before growing again, so rows of the previous grand prix are not
    // carried over. With 20 records the grid has 21 rows, and record i lands in row i + 1.
    g->setRows(1);
    g->setRows(int(righe.size()) + 1);
    for (int i = 0; i < righe.size(); ++i) {
        const auto& r = righe[i];
        const QString pos = indice == 0 ? r.pos_p : r.pos_a;
        // A null position is passed as a null QVariant rather than as a text, which keeps a
        // missing value distinct from a string for codice_mostrato.
        g->setTextMatrix(i + 1, 0, vm::gp::codice_mostrato(pos.isNull() ? QVariant() : QVariant(pos), colonna_di(indice)));
        g->setCellFontBold(i + 1, 0, true);
        g->setTextMatrix(i + 1, 1, r.pilota);
        g->setTextMatrix(i + 1, 2, r.team);
        g->setCellBackColor(i + 1, 1, Form_f1::colorecella(2));
        g->setCellForeColor(i + 1, 1, Form_f1::colorecella2(2));
        g->setCellBackColor(i + 1, 2, FlexGrid::bgr(16773062 + 25));
        g->setCellForeColor(i + 1, 2, Form_f1::colorecella2(2));
    }
}

void Form_f1b::Combo1_Click() {
    if (!archivio_ || Combo1->currentIndex() < 0) return;
    CursoreAttesa c;
    FinestraBloccata b(ui::shell::principale());
    // Both edit boxes close before data_ changes; one left open would write its next keystroke
    // under the new date.
    for (int i = 0; i < 2; ++i) termina(i);
    data_ = Combo1->currentData().toDate();
    auto& s = archivio_->sessione();
    try {
        // Kept in a variable because the description below takes the grand prix number from its
        // first row; with no rows the number stays blank.
        const auto partenza = s.righe_gran_premio(data_, Colonna::partenza);
        riempi(0, partenza);
        riempi(1, s.righe_gran_premio(data_, Colonna::arrivo));
        const QString gpn = partenza.isEmpty() ? QString() : partenza.first().gpn;
        lbldesc->setText(vm::lingua::traduci(QStringLiteral("Gran Premio n. ")) + gpn + QStringLiteral(" - ") +
                         Combo1->currentText() + QStringLiteral("  (") + fmt::date(data_) + ')');
    } catch (const vm::gp::ErroreArchivio& e) {
        msgbox(vm::lingua::traduci(e.testo()) + "\n" + e.dettaglio(), QMessageBox::Critical);
    }
    // Up to 20 drivers in view; the grid scrolls for the rest.
    const int h = MSFlexGrid1[0]->RowHeight(0);
    const int r = MSFlexGrid1[0]->Rows();
    // The count includes the heading, so 21 rows are the heading and 20 drivers. The left grid's
    // rows size both grids. With 11 rows of 240 twips the height is 11 * 240 + 40 = 2680.
    const int alto = (r < 22 ? r : 21) * h + 40;
    for (FlexGrid* g : MSFlexGrid1) g->resize(g->width(), twips(alto));
    // 1035 is the top of the grids, and everything beneath hangs from their bottom edge. A height
    // of 2680 gives 3715 here, the button at 3865, a frame 4375 high and a window 4615 high.
    const int fondo = 1035 + alto;
    posa(Command1, 7320, fondo + 150, 2145, 360);
    posa(lbldesc, 75, fondo + 180, 7000, 300);
    const int frame = fondo + 150 + 360 + 150;
    posa(Frame1, 120, 90, 9585, frame);
    setFixedSize(twips(9825), twips(frame + 240));
}

// Opens the edit box over the clicked cell, but only for a position: a click on the driver, the
// team or the heading just closes whatever box was open.
void Form_f1b::MSFlexGrid1_Click(int indice) {
    FlexGrid* g = MSFlexGrid1[indice];
    // Closes the box of the other grid, so that only one side is being edited at a time.
    termina(1 - indice);
    if (g->Col() != 0 || g->Row() < 1) {
        termina(indice);
        return;
    }
    QLineEdit* t = Text1[indice];
    // Grid row 1 is row 0 of the model, which does not count the heading; hence the minus one.
    const QRect cella = g->visualRect(g->model()->index(g->Row() - 1, 0));
    // The cell's rectangle is relative to the grid's viewport while the box is a child of Frame1,
    // so the corner must be mapped, which also takes the scrolling into account.
    const QPoint in_frame = g->viewport()->mapTo(Frame1, cella.topLeft());
    t->setGeometry(in_frame.x(), in_frame.y(), cella.width() - 1, cella.height() - 1);
    t->setText(g->Text());
    t->selectAll();
    t->show();
    t->raise();
    t->setFocus();
}

void Form_f1b::Text1_Change(int indice) {
    QLineEdit* t = Text1[indice];
    FlexGrid* g = MSFlexGrid1[indice];
    // Edits count only while the box is on screen, an archive is bound and the current row is a
    // driver's. The visibility test also keeps termina, which hides the box before clearing it,
    // from storing an empty position.
    if (!t->isVisible() || !archivio_ || g->Row() < 1) return;
    const QString pilota = g->TextMatrix(g->Row(), 1);
    const QString codice = vm::gp::codice_da_casella(t->text(), colonna_di(indice));
    try {
        // A false result means the cell keeps its text; only a true one reaches the last line.
        if (!archivio_->sessione().imposta_posizione(data_, pilota, colonna_di(indice), codice)) return;
    } catch (const vm::gp::ErroreArchivio& e) {
        // The box goes away before the message, leaving in view the cell, which still has its text
        // from before this keystroke.
        termina(indice);
        msgbox(vm::lingua::traduci(e.testo()) + "\n" + e.dettaglio(), QMessageBox::Critical);
        return;
    }
    // The cell takes the text as typed, whereas the session was given the code derived from it.
    g->setTextMatrix(g->Row(), 0, t->text());
}

void Form_f1b::termina(int indice) {
    Text1[indice]->hide();
    Text1[indice]->clear();
}

// Returning true swallows the key, returning false lets the box handle it. Events of other
// objects, and other kinds of event, go on to QWidget.
bool Form_f1b::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (o != Text1[i]) continue;
        if (e->type() == QEvent::FocusOut) {
            termina(i);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString testo = k->text();
            // Editing keys pass, and so do keys that carry no text, such as Shift or the function
            // keys.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Left ||
                k->key() == Qt::Key_Right || testo.isEmpty())
                return false;
            // Only the arrival side takes these letters. A typed n is inserted as N and stored by
            // the direct call, and the lowercase key itself is then swallowed.
            if (i == 1 && (testo == QLatin1String("n") || testo == QLatin1String("c"))) {
                Text1[i]->insert(testo.toUpper());
                Text1_Change(i);
                return true;
            }
            // isDigit also accepts the digits of other scripts, so the limit of 128 narrows it to
            // 0 to 9. Enter and Tab carry a control character as text and are therefore dropped
            // below.
            if (testo.size() == 1 && testo[0].isDigit() && testo[0].unicode() < 128) return false;
            return true;  // everything else is discarded
        }
    }
    return QWidget::eventFilter(o, e);
}

void Form_f1b::Command1_Click() { close(); }

void Form_f1b::closeEvent(QCloseEvent* e) {
    e->accept();
    // Every close, the title bar's too: once this window is gone the archive window reloads at
    // the same top row and shows.
    Form_f1* archivio = archivio_;
    if (!archivio || archivio->in_chiusura()) return;
    // Read before the reload and put back after it, since ListView1_Click fills the grid anew.
    const int cima = archivio->MSFlexGrid1->verticalScrollBar()->value();
    // Passing archivio as context makes Qt drop the call if that window is destroyed first. The
    // delay of 0 runs it once control is back in the event loop, so in_chiusura has to be asked
    // again.
    QTimer::singleShot(0, archivio, [archivio, cima] {
        if (archivio->in_chiusura()) return;
        FinestraBloccata b(ui::shell::principale());
        archivio->ListView1_Click();
        archivio->MSFlexGrid1->verticalScrollBar()->setValue(cima);
        archivio->riappari();
    });
}

} // namespace vm::ui::gp
