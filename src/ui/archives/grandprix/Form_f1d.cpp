/*
 * Shows a season as a table with a row for each driver and a column for each heading of the
 * summary, in three views: arrival, start or points. imposta must be called before showing: it
 * keeps the rows, builds the arrival view and lays the window out around it. Choosing another view
 * runs riepilogo again on the same rows, without going back to the archive. Closing asks the
 * archive window to reappear.
 */
#include "ui/archives/grandprix/Form_f1d.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/archives/grandprix/Form_f1.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1d);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;

// In blue-green-red order 15914962 is 0xF2D7D2: red 210, green 215, blue 242.
const QColor lilla = FlexGrid::bgr(15914962);
const QColor celeste_nome = FlexGrid::bgr(16772031);

} // namespace

Form_f1d::Form_f1d() {
    setWindowTitle(QStringLiteral("Riepilogo Gran Premi Disputati - Stagione"));
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Created without a size: riepilogo sets it from the number of rows and columns, and imposta
    // then gives it its place.
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    Frame1 = crea_riquadro(this, "Frame1", 0, 0, 3600, 480);
    Frame1->setAutoFillBackground(true);
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Window, lilla);
    Frame1->setPalette(p);
    Shape1 = crea_riquadro(Frame1, "Shape1", 0, 0, 100, 100);
    Shape1->setFrameShape(QFrame::Box);
    Label1 = crea_etichetta(Frame1, "Label1", QStringLiteral("Visualizza"), 90, 100, 1100, 280);
    cmbvisualizza = crea_controllo<QComboBox>(Frame1, "cmbvisualizza", 1250, 75, 2250, 330);
    // The order matters: the index plus one is the view number riepilogo expects, 1 arrival, 2
    // start, 3 points. A new item must keep that match.
    for (const char* t : {"Posizione di Arrivo", "Griglia di Partenza", "Punti"})
        cmbvisualizza->addItem(vm::lingua::traduci(QString::fromUtf8(t)));
    cmdesci = crea_pulsante(this, "cmdesci", QStringLiteral("&Chiudi"), 0, 0, 1320, 375);
    traduci_finestra(this);
    bordo_cornice(Shape1, Frame1);
    connect(cmbvisualizza, &QComboBox::activated, this, &Form_f1d::cmbvisualizza_Click);
    connect(cmdesci, &QPushButton::clicked, this, &Form_f1d::cmdesci_Click);
    esc_preme(this, {cmdesci});
}

void Form_f1d::imposta(const QList<vm::gp::RigaGp>& righe, vm::gp::Tipo tipo, const QString& stagione) {
    // Stored so that a later change of view can be computed from the same data.
    righe_ = righe;
    tipo_ = tipo;
    cmbvisualizza->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the first view is built by a direct call. It
    // must precede the layout, which reads the grid's size.
    riepilogo(1);
    // Laid out once, around the arrival view; another view keeps size, place and title.
    const int larghezza = fmt::twips_di(MSFlexGrid1->width()), altezza = fmt::twips_di(MSFlexGrid1->height());
    // The window is 700 twips wider than the grid, but at least 5820, the frame, the button and
    // 900 more. A grid 8000 wide gives 8700: the grid and Frame1 start at 350, and the button at
    // 7030 ends flush with the grid at 8350.
    const int l = std::max(larghezza + 700, 3600 + 1320 + 900);
    const int h = altezza + 1200;
    posa(MSFlexGrid1, l / 2 - larghezza / 2, 250, larghezza, altezza);
    posa(Frame1, l / 2 - larghezza / 2, h - 650, 3600, 480);
    posa(cmdesci, l / 2 + larghezza / 2 - 1320, h - 600, 1320, 375);
    setFixedSize(twips(l), twips(h));
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Riepilogo Gran Premi Disputati - Stagione")) + ' ' + stagione);
}

// Rebuilds the whole table for one view; a number other than 1 or 2 gives the points.
void Form_f1d::riepilogo(int vista) {
    const auto v = vista == 1 ? vm::gp::Vista::arrivo : vista == 2 ? vm::gp::Vista::partenza : vm::gp::Vista::punti;
    const auto r = vm::gp::riepilogo(righe_, tipo_, v);
    FlexGrid* g = MSFlexGrid1;
    // Painting stays off while the grid is taken apart and filled. The last line turns it on
    // again, so a return added in between would leave the grid frozen.
    g->setUpdatesEnabled(false);
    // Shrinks to a single cell first, so the previous view leaves nothing behind when the table
    // grows to its new size.
    g->setRows(1);
    g->setCols(1);
    g->setFixedCols(0);
    g->setCols(int(r.intestazioni.size()) + 1);
    g->setRows(int(r.piloti.size()) + 1);
    g->setColWidth(0, 2000);
    g->setColAlignment(0, Qt::AlignCenter);
    g->setTextMatrix(0, 0, vm::lingua::traduci(QStringLiteral("Pilota")));
    g->setCellFontBold(0, 0, true);
    for (int c = 0; c < r.intestazioni.size(); ++c) {
        g->setColWidth(c + 1, 450);
        g->setColAlignment(c + 1, Qt::AlignCenter);
        g->setTextMatrix(0, c + 1, r.intestazioni[c]);
        g->setCellFontBold(0, c + 1, true);
    }
    for (int i = 0; i < r.piloti.size(); ++i) {
        const int riga = i + 1;
        g->setTextMatrix(riga, 0, r.piloti[i]);
        g->setCellFontBold(riga, 0, true);
        // celle is indexed by driver, then by heading; column 0 of the grid holds the name, which
        // shifts the rest by one.
        for (int c = 0; c < r.intestazioni.size(); ++c) g->setTextMatrix(riga, c + 1, r.celle[i][c]);
        for (int c = 0; c < g->Cols(); ++c) {
            // Odd rows are lilac from end to end; in even rows only the name is tinted. The
            // heading, row 0, is not touched.
            if (riga % 2 == 1) g->setCellBackColor(riga, c, lilla);
            else if (c == 0) g->setCellBackColor(riga, c, celeste_nome);
        }
    }
    const auto m = vm::gp::misura_griglia_riepilogo(g->Cols(), g->Rows(), g->RowHeight(0));
    // imposta reads this size back, converted to twips, to set the window around the grid.
    g->resize(twips(m.larghezza), twips(m.altezza));
    g->setUpdatesEnabled(true);
}

void Form_f1d::cmbvisualizza_Click() {
    FinestraBloccata b(ui::shell::principale());
    riepilogo(cmbvisualizza->currentIndex() + 1);
    DoEventsOra();
}

void Form_f1d::cmdesci_Click() { close(); }

void Form_f1d::closeEvent(QCloseEvent* e) {
    FinestraBloccata b(ui::shell::principale());
    // With no archive window registered find gives null, and there is nothing to bring back.
    if (auto* archivio = Registry::instance().find<Form_f1>(f::Form_f1::id)) archivio->riappari();
    e->accept();
}

} // namespace vm::ui::gp
