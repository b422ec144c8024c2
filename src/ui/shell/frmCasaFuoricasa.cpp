/*
 * Lays out a fixed-size tool window with two stacked grids of the same four columns, home results
 * above and away results below, and a close button. Match rows come only from callers: one call
 * cuts both grids back to their headings, then each added match becomes one line in the grid of
 * its side. A match handed over whole is first turned into a row of four cells, so both ways of
 * adding end in the same code for text, colours and height.
 */
#include "ui/shell/frmCasaFuoricasa.h"

#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/shell/finestre.h"

#include <QLabel>
#include <QPushButton>

namespace vm::ui::shell {

VM_REGISTER_WINDOW(frmCasaFuoricasa);

namespace {
using fmt::twips;
// "R.Fin." is wider than "1°T": its column takes from the teams' one, the total as it was.
constexpr int larghezze[4] = {800, 1590, 350, 560};

QLabel* titolo(QWidget* parent, const char* name, const QString& text, int top, int width) {
    QLabel* l = crea_etichetta(parent, name, text, 0, top, width, 255);
    l->setFont(carattere("MS Sans Serif", 8.25, true));
    return l;
}

// The four widths add up to 3300 against a grid width of 3660, so a wider column must take from
// another or from the 360 left over. Row 0 holds the headings and is the one row a new grid has.
FlexGrid* griglia(QWidget* parent, const char* name, int top, int height) {
    auto* g = crea_controllo<FlexGrid>(parent, name, 0, top, 3660, height);  // inside the window
    g->setFixedCols(0);
    g->setCols(4);
    g->setRows(1);
    const QString intestazioni[4] = {vm::lingua::traduci("Data"), vm::lingua::traduci("Squadre"), vm::lingua::traduci("1°T"), vm::lingua::traduci("R.Fin.")};
    for (int c = 0; c < 4; ++c) {
        g->setTextMatrix(0, c, intestazioni[c]);
        g->setColWidth(c, larghezze[c]);
    }
    g->setColAlignment(2, Qt::AlignCenter);
    g->setColAlignment(3, Qt::AlignCenter);
    return g;
}
} // namespace

frmCasaFuoricasa::frmCasaFuoricasa(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(vm::lingua::traduci("STATISTICHE SQUADRE C./F.C."));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(3660), twips(7320));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    SkinLabel1 = titolo(this, "SkinLabel1", vm::lingua::traduci("RISULTATI SQUADRA IN CASA"), 120, 3660);
    MSFlexGrid1 = griglia(this, "MSFlexGrid1", 360, 2775);
    SkinLabel2 = titolo(this, "SkinLabel2", vm::lingua::traduci("RISULTATI SQUADRA FUORI CASA"), 3360, 3660);
    MSFlexGrid2 = griglia(this, "MSFlexGrid2", 3600, 2895);

    Command1 = crea_pulsante(this, "Command1", vm::lingua::traduci("CHIUDI"), 1320, 6600, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &frmCasaFuoricasa::Command1_Click);
    esc_preme(this, {Command1});
}

void frmCasaFuoricasa::svuota() {
    MSFlexGrid1->setRows(1);
    MSFlexGrid2->setRows(1);
}

void frmCasaFuoricasa::aggiungi(vm::shell::Lato lato, const vm::shell::Partita& partita) {
    aggiungi(lato, vm::shell::riga(partita, lato));
}

void frmCasaFuoricasa::aggiungi(vm::shell::Lato lato, const vm::shell::Riga& riga) {
    FlexGrid* g = lato == vm::shell::Lato::Casa ? MSFlexGrid1 : MSFlexGrid2;
    // The old row count is the index of the new row: with only the headings it is 1, so the first
    // match lands in row 1.
    const int r = g->Rows();
    g->setRows(r + 1);
    for (int c = 0; c < 4; ++c) {
        g->setTextMatrix(r, c, riga[size_t(c)].testo);
        // The background is optional: it is dereferenced only when set, and a cell without one
        // gets no colour here.
        if (riga[size_t(c)].sfondo) g->setCellBackColor(r, c, FlexGrid::bgr(*riga[size_t(c)].sfondo));
    }
    g->autoSizeRow(r);  // a match too long for its column even in the narrow face: on two lines
}

void frmCasaFuoricasa::Command1_Click() {
    Registry::instance().unload(finestre::frmcampionati::id);
    close();  // the registry made it delete itself on close
}

} // namespace vm::ui::shell
