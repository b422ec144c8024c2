/*
 * Shows a table of matches in two grids scrolled as one, the bookmakers' figures on the left and
 * the percentage on the right, and offers sorting, stakes, a variant and printing. carica_tabella
 * must come first: it stores the rows and sets tabella_aperta_, without which the sorting, stake
 * and variant handlers return at once. Those handlers sort or rebuild tabella_ or variante_, as
 * variante_attiva_ says, and riempi then writes the rows to the grids, so that grid row r holds
 * element r - 2. in_corso_ is set during a rewrite or a print and turns away a second one.
 * Printing reads the cells back from the grids, so paper and screen agree in order and mode.
 */
#include "ui/companion/form_qorv2.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/stampa_vantaggio.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/griglia_in_blocco.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(form_qorv2);

using fmt::twips;
namespace cq = vm::compagno;

namespace {

// The lowest byte is red and the third is blue, as rosso shows, so these values have to pass
// through FlexGrid::bgr before they become brushes.
constexpr unsigned sfondo_dispari = 0x00FFFFF2;   // blocks of signs 1 and 2
constexpr unsigned sfondo_x = 0x00DFFEFF;         // block of the draw
constexpr unsigned verde = 0x0000FF00;
constexpr unsigned rosso = 0x000000FF;
// Widths of the four columns repeated for the three signs. A block is 2632 wide; three blocks and
// the 2720 of the first three columns make 10616, just under the 10635 between the left edges of
// the two grids. A wider column would run beneath MSFlexGrid2.
constexpr int larghezze_blocco[4] = {940, 490, 530, 672};

// Columns 3 to 14 are three blocks of four, so the remainder of c - 3 picks the heading: column 10
// gives 7 % 4 = 3, "%P". The text is the untranslated one; iniz_griglia passes it through traduci.
QString testo_colonna(int c) {
    if (c == 0) return QStringLiteral("Serie");
    if (c == 1) return QStringLiteral("Squadra A");
    if (c == 2) return QStringLiteral("Squadra B");
    const char* testi[4] = {"Bookmaker", "Cod.", "Quota", "%P"};
    return QString::fromLatin1(testi[(c - 3) % 4]);
}

// The middle block of four, the columns for which (c - 3) / 4 is 1.
bool colonna_x(int c) { return c >= 7 && c <= 10; }

// The amounts da, da + passo, ... up to a as a combo's items, each written when it is asked for:
// the window is made without two thousand items made one by one for each of its combos.
class Importi : public QAbstractListModel {
public:
    // The count includes both ends: 15 to 10000 by 5 gives 9985 / 5 + 1 = 1998 items. passo must
    // not be zero; when it does not divide the span, the last item stays below a.
    Importi(int da, int a, int passo, QObject* padre) : QAbstractListModel(padre), da_(da), passo_(passo), n_((a - da) / passo + 1) {}
    // A list has no children, so a valid parent has to answer 0, or a view could take the items
    // for a tree.
    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : n_; }
    // Display and edit roles give the same text, which is what currentText returns and the
    // calculations read. Row 17 of the stakes is 15 + 17 * 5 = 100.
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (!i.isValid() || i.row() >= n_ || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)) return {};
        return QString::number(da_ + i.row() * passo_);
    }

private:
    int da_, passo_, n_;
};

// The model is a child of its combo and is destroyed with it. setModel selects the first item, so
// a combo starts at da unless an index is set afterwards.
QComboBox* combo(QWidget* padre, const char* nome, int l, int t, int w, int h, int da, int a, int passo) {
    auto* c = crea_controllo<QComboBox>(padre, QString::fromLatin1(nome), l, t, w, h);
    c->setModel(new Importi(da, a, passo, c));
    return c;
}

// The window held frozen, the hourglass shown and the grids hidden while they are rewritten.
class Riempimento {
public:
    // blocco_ is built before this body runs, so the window is already frozen when the grids
    // disappear. The cursor goes on Qt's stack of override cursors, which lets one of these live
    // inside another.
    explicit Riempimento(form_qorv2* f) : f_(f), blocco_(f) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        f_->MSFlexGrid1->hide();
        f_->MSFlexGrid2->hide();
    }
    // The body runs before blocco_ is destroyed: the grids are back in place while the window is
    // still frozen. The restore takes off just the one cursor set by the constructor.
    ~Riempimento() {
        f_->MSFlexGrid1->show();
        f_->MSFlexGrid2->show();
        QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and show the grids too early.
    Riempimento(const Riempimento&) = delete;
    Riempimento& operator=(const Riempimento&) = delete;

private:
    form_qorv2* f_;
    FinestraBloccata blocco_;
};

} // namespace

// Makes the controls first, then lays out headings and captions, because iniz_griglia and
// aggiorna_didascalie reach into nearly all of them. The size is fixed, as the controls are placed
// by absolute coordinates.
form_qorv2::form_qorv2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("form_qorv2");
    setFixedSize(twips(11730), twips(7275));
    setFont(carattere(QStringLiteral("Arial"), 8.25, true));

    // The grids share top and height, which keeps their rows level. MSFlexGrid1 reaches 11130 and
    // so runs under MSFlexGrid2, which starts at 10740 and lies above it because it is made later.
    MSFlexGrid1 = crea_controllo<FlexGrid>(this, "MSFlexGrid1", 105, 240, 11025, 6135);
    MSFlexGrid2 = crea_controllo<FlexGrid>(this, "MSFlexGrid2", 10740, 240, 915, 6135);
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2}) {
        g->setFixedRows(2);
        g->setFixedCols(0);
        g->verticalHeader()->hide();
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The left grid's bar is hidden but still works: it takes its value from the bar of
    // MSFlexGrid2, the one the user sees.
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: #FFFECA; }"));
    MSFlexGrid2->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: #FFFF00; }"));
    // The two bars drive each other, so wheel and keys work in either grid. It does not loop,
    // since setValue emits valueChanged only on a real change. Both grids need the same number of
    // rows, or the shorter range would hold the other back.
    connect(MSFlexGrid2->verticalScrollBar(), &QScrollBar::valueChanged, MSFlexGrid1->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, MSFlexGrid2->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(MSFlexGrid1, &FlexGrid::Click, this, &form_qorv2::MSFlexGrid1_Click);
    // The labels are children of the header, so iniz_griglia places them in header coordinates.
    // Their text comes from there already translated, hence non_tradurre.
    for (int g = 0; g < 4; ++g) {
        lblGruppo[g] = new QLabel(MSFlexGrid1->horizontalHeader());
        lblGruppo[g]->setObjectName(QStringLiteral("lblGruppo_%1").arg(g));
        lblGruppo[g]->setAlignment(Qt::AlignCenter);
        lblGruppo[g]->setStyleSheet(QStringLiteral("background: #FFFECA; border: 1px solid #808080;"));
        non_tradurre(lblGruppo[g]);
    }

    // The geometry given here is provisional; iniz_griglia fits each button to its column. The
    // index is captured by value and is both the grid column and the field to sort by.
    for (int c = 0; c < 15; ++c) {
        cmdord[c] = crea_pulsante(this, QStringLiteral("cmdord_%1").arg(c), testo_colonna(c), 0, 0, 600, 240);
        punti_carattere(cmdord[c], 6.75);
        connect(cmdord[c], &QPushButton::clicked, this, [this, c] { cmdord_Click(c); });
    }
    Cmdvantaggio = crea_pulsante(this, "Cmdvantaggio", QStringLiteral("Vant."), 10770, 255, 630, 270);
    {
        // "Perdita" in the variant: the narrow set of the same letters fits the narrow column
        QFont stretto = Cmdvantaggio->font();
        stretto.setStretch(QFont::Condensed);
        Cmdvantaggio->setFont(stretto);
    }
    Cmdvantaggio->setToolTip(QStringLiteral("Vantaggio Matematico"));
    connect(Cmdvantaggio, &QPushButton::clicked, this, &form_qorv2::Cmdvantaggio_Click);

    Command1 = crea_pulsante(this, "Command1", QStringLiteral("&Esci"), 105, 6630, 1215, 390);
    Command2 = crea_pulsante(this, "Command2", QStringLiteral("&Stampa"), 1380, 6630, 1215, 390);
    Command3 = crea_pulsante(this, "Command3", QStringLiteral("Variante (%) Utile 1°/ 2° Segno"), 8520, 6645, 3150, 390);
    connect(Command1, &QPushButton::clicked, this, &form_qorv2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &form_qorv2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &form_qorv2::Command3_Click);

    const QString sfondo_riquadro = QStringLiteral("QFrame#%1 { background: #D2D7F2; border: 1px solid #000080; }");
    Frame2 = crea_riquadro(this, "Frame2", 2640, 6450, 5775, 765);
    Frame2->setStyleSheet(sfondo_riquadro.arg("Frame2"));
    for (int i = 0; i < 2; ++i) {
        lblpartita[i] = crea_etichetta(Frame2, QStringLiteral("lblpartita_%1").arg(i), {}, 45 + i * 1440, 45, 1410, 300);
        lblpartita[i]->setStyleSheet(QStringLiteral("background: #FFFF80; border: 1px solid black;"));
        punti_carattere(lblpartita[i], 7.5);
    }
    crea_etichetta(Frame2, "Label4", QStringLiteral("Punt. Tot. per Partita €"), 45, 420, 2100, 300);
    Combo3 = combo(Frame2, "Combo3", 2160, 390, 765, 330, 15, 10000, 5);
    const char* segni[3] = {"Segno 1", "Segno X", "Segno 2"};
    const char* stili[3] = {"color: white; background: #0000C0;", "color: #000080; background: #00C0C0;",
                            "color: white; background: #C04000;"};
    // Places of the euro labels within Label6, in the order 1, X, 2: the draw's is 5 and that of
    // sign 2 is 4. carica_tabella relies on this when it hides 1 and 5 for the draw.
    const int euro[3] = {3, 5, 4};
    for (int s = 0; s < 3; ++s) {
        const int x = 2955 + s * 940;
        Label6[s] = crea_etichetta(Frame2, QStringLiteral("Label6_%1").arg(s), QString::fromLatin1(segni[s]), x, 45, 910, 300,
                                   Qt::AlignCenter);
        Label6[euro[s]] = crea_etichetta(Frame2, QStringLiteral("Label6_%1").arg(euro[s]), QStringLiteral("€"), x, 390, 200,
                                         330, Qt::AlignCenter);
        non_tradurre(Label6[euro[s]]);
        Label6[s]->setStyleSheet(QString::fromLatin1(stili[s]));
        Label6[euro[s]]->setStyleSheet(QString::fromLatin1(stili[s]));
        lblimp[s] = crea_etichetta(Frame2, QStringLiteral("lblimp_%1").arg(s), {}, x + 200, 390, 710, 330, Qt::AlignCenter);
        lblimp[s]->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    }
    // activated comes from the user's choice and not from setCurrentIndex, so setting a combo in
    // code starts no calculation.
    connect(Combo3, &QComboBox::activated, this, &form_qorv2::Combo3_Click);

    // Lies over the same place as Frame2; aggiorna_didascalie shows one of the two according to
    // the mode.
    Frame1 = crea_riquadro(this, "Frame1", 2640, 6510, 5775, 645);
    Frame1->setStyleSheet(sfondo_riquadro.arg("Frame1"));
    crea_etichetta(Frame1, "Label2", QStringLiteral("Puntata Totale per Partita   €"), 60, 30, 4200, 285);
    Combo1 = combo(Frame1, "Combo1", 4400, 15, 1200, 300, 15, 10000, 5);
    crea_etichetta(Frame1, "Label3", QStringLiteral("Percentuale Utile 1°/ 2° Segno (%)"), 60, 330, 4200, 285);
    Combo2 = combo(Frame1, "Combo2", 4400, 325, 1200, 300, 1, 30, 1);
    // Index 4 is 1 + 4 * 1, so the percentage starts at 5.
    Combo2->setCurrentIndex(4);
    connect(Combo1, &QComboBox::activated, this, &form_qorv2::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &form_qorv2::Combo1_Click);
    Frame1->hide();

    Framestampa = crea_riquadro(this, "Framestampa", 4260, 2205, 2910, 2175);
    Framestampa->setStyleSheet(sfondo_riquadro.arg("Framestampa"));
    auto* titolo = crea_etichetta(Framestampa, "Label5", QStringLiteral("Opzioni di stampa"), 15, 15, 2880, 330, Qt::AlignCenter);
    titolo->setStyleSheet(QStringLiteral("color: white; background: #000080;"));
    for (int i = 0; i < 2; ++i) {
        crea_etichetta(Framestampa, QStringLiteral("Label7_%1").arg(i), i == 0 ? QStringLiteral("Da pagina") : QStringLiteral("a pagina"),
                       150, 540 + i * 480, 1400, 315);
        txtpag[i] = crea_casella(Framestampa, QStringLiteral("txtpag_%1").arg(i), {}, 1650, 540 + i * 480, 1050, 315, Qt::AlignCenter);
        // digits and backspace only
        connect(txtpag[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            QString cifre;
            for (QChar c : t)
                if (c.isDigit()) cifre += c;
            if (cifre != t) txtpag[i]->setText(cifre);
        });
    }
    // A first page beyond the last goes back to 1: with 5 and 3 it becomes 1. An empty field reads
    // as 0.
    connect(txtpag[0], &QLineEdit::editingFinished, this, [this] {
        if (txtpag[1]->text().toInt() < txtpag[0]->text().toInt()) txtpag[0]->setText(QStringLiteral("1"));
    });
    // A last page before the first, or past the end, becomes the table's last page: with 4 and 2
    // in a table of 6 pages it becomes 6.
    connect(txtpag[1], &QLineEdit::editingFinished, this, [this] {
        if (txtpag[0]->text().toInt() > txtpag[1]->text().toInt() || txtpag[1]->text().toInt() > pagine())
            txtpag[1]->setText(QString::number(pagine()));
    });
    Command4 = crea_pulsante(Framestampa, "Command4", QStringLiteral("Annulla"), 150, 1560, 1200, 420);
    Command5 = crea_pulsante(Framestampa, "Command5", QStringLiteral("Stampa"), 1560, 1560, 1200, 420);
    connect(Command4, &QPushButton::clicked, this, &form_qorv2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &form_qorv2::Command5_Click);
    Framestampa->hide();

    // The captions come after the general translation because they depend on the mode, and after
    // iniz_griglia because they replace the text it gives to buttons 6, 10 and 14.
    iniz_griglia();
    esc_preme(this, {Command1});
    traduci_finestra(this);
    aggiorna_didascalie();
    // It takes the place of form_qorv1, which stands centred on the screen as well.
    centra_form(this);
}

// Runs at construction and again from carica_tabella, when escludi_x_ may have changed. Setting
// the rows to 2 leaves the headings alone, so riempi has to follow before there are matches to
// see.
void form_qorv2::iniz_griglia() {
    MSFlexGrid2->setCols(1);
    MSFlexGrid2->setRows(2);
    MSFlexGrid2->setTextMatrix(0, 0, vm::lingua::traduci(QStringLiteral("Vantaggio")));
    MSFlexGrid2->setTextMatrix(1, 0, QStringLiteral("%"));
    MSFlexGrid2->setColAlignment(0, Qt::AlignCenter);
    MSFlexGrid2->setColWidth(0, 630);
    MSFlexGrid1->setCols(15);
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setColWidth(0, 740);
    MSFlexGrid1->setColWidth(1, 990);
    MSFlexGrid1->setColWidth(2, 990);
    for (int c = 0; c < 15; ++c) {
        // Without the draw its columns stay in the grid at width 0 and with no heading. The
        // indices of sign 2 therefore do not move, and sorting, colours and printing need no
        // special case.
        const bool nascosta = escludi_x_ && colonna_x(c);
        if (c >= 3) MSFlexGrid1->setColWidth(c, nascosta ? 0 : larghezze_blocco[(c - 3) % 4]);
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
        const QString gruppo = c < 3 ? QStringLiteral("Partite") : QStringLiteral("Segno %1").arg(QLatin1String(c < 7 ? "1" : c < 11 ? "X" : "2"));
        MSFlexGrid1->setTextMatrix(0, c, vm::lingua::traduci(gruppo));
        const QString t = nascosta ? QString() : vm::lingua::traduci(testo_colonna(c));
        MSFlexGrid1->setTextMatrix(1, c, t);
        cmdord[c]->setText(t);
        // Picks 6, 10 and 14, the percentage columns; column 2 also leaves remainder 2 and is kept
        // out by the second test.
        if (c % 4 == 2 && c >= 6)
            cmdord[c]->setToolTip(vm::lingua::traduci(QStringLiteral("  Percentuale Puntata")) + QStringLiteral("  "));
    }
    // the buttons lie over the cells of heading row 1, the draw's none when it is out
    QHeaderView* h = MSFlexGrid1->horizontalHeader();
    // The buttons are children of the window while section positions are relative to the header,
    // so the offsets of the grid and its viewport are added. RowHeight is in twips and is
    // converted to pixels.
    const int sinistra = MSFlexGrid1->x() + MSFlexGrid1->viewport()->x();
    const int alto = MSFlexGrid1->y() + MSFlexGrid1->frameWidth() + twips(MSFlexGrid1->RowHeight(0));
    for (int c = 0; c < 15; ++c) {
        const int w = h->sectionSize(c);
        cmdord[c]->setGeometry(sinistra + h->sectionViewportPosition(c), alto, w + 1, twips(MSFlexGrid1->RowHeight(1)));
        cmdord[c]->setVisible(w > 0);
        cmdord[c]->raise();
    }
    // Raised after the column buttons so that none of them can cover it.
    Cmdvantaggio->raise();
    // heading row 0 shows one heading over each group
    const int gruppi[5] = {0, 3, 7, 11, 15};
    for (int g = 0; g < 4; ++g) {
        int larghezza = 0;
        for (int c = gruppi[g]; c < gruppi[g + 1]; ++c) larghezza += h->sectionSize(c);
        lblGruppo[g]->setText(MSFlexGrid1->TextMatrix(0, gruppi[g]));
        lblGruppo[g]->setGeometry(h->sectionViewportPosition(gruppi[g]), 0, larghezza, twips(MSFlexGrid1->RowHeight(0)));
        lblGruppo[g]->setVisible(larghezza > 0);
    }
}

// Brings title, captions and the lower frame in line with variante_attiva_, so it has to run after
// each change of that flag.
void form_qorv2::aggiorna_didascalie() {
    namespace L = vm::lingua;
    setWindowTitle(variante_attiva_ ? L::traduci(QStringLiteral("Variante Percentuale Utile 1°/2° Segno Probabile"))
                                    : L::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" - ") +
                                          L::traduci(QStringLiteral("Vantaggio Matematico")));
    Command3->setText(L::traduci(variante_attiva_ ? QStringLiteral("Pagina Precedente")
                                                  : QStringLiteral("Variante (%) Utile 1°/ 2° Segno")));
    // The draw's button is skipped when its columns are out, which keeps the empty text set by
    // iniz_griglia.
    for (int c : {6, 10, 14})
        if (!(escludi_x_ && c == 10)) cmdord[c]->setText(variante_attiva_ ? QStringLiteral("P. €uro") : QStringLiteral("%P"));
    Cmdvantaggio->setText(L::traduci(variante_attiva_ ? QStringLiteral("Perdita") : QStringLiteral("Vant.")));
    Cmdvantaggio->setToolTip(variante_attiva_ ? QStringLiteral(" ") + L::traduci(QStringLiteral("Perdita con il 3° Segno")) + QStringLiteral(" ")
                                              : L::traduci(QStringLiteral("Vantaggio Matematico")));
    MSFlexGrid2->setTextMatrix(1, 0, variante_attiva_ ? QStringLiteral(" 3°S %") : QStringLiteral("%"));
    Frame1->setVisible(variante_attiva_);
    Frame2->setVisible(!variante_attiva_);
}

// escludi_x_ has to be set before iniz_griglia, which reads it for the column widths. No match is
// written here: the caller goes on to Cmdvantaggio_Click, which sorts and fills, and that works
// only once tabella_aperta_ is true.
void form_qorv2::carica_tabella(QList<cq::RigaVantaggio> tabella, bool escludi_x) {
    tabella_ = std::move(tabella);
    escludi_x_ = escludi_x;
    tabella_aperta_ = true;
    iniz_griglia();
    for (int i : {1, 5}) Label6[i]->setVisible(!escludi_x);
    lblimp[1]->setVisible(!escludi_x);
    // the variant stakes three signs: without the draw there is nothing to offer
    Command3->setEnabled(!escludi_x);
}

// Counts the rows now in the grid less the two headings, so the result is right once riempi has
// run.
int form_qorv2::pagine() const { return vm::print::pagine_vantaggio(MSFlexGrid1->Rows() - 2); }

// Rewrites both grids from the rows of the current mode. The callers set in_corso_ and hold a
// Riempimento around it, and the list must not change while the cells are read from it.
void form_qorv2::riempi() {
    const QList<cq::RigaVantaggio>& righe = righe_mostrate();
    const int n = int(righe.size());
    // A row is written in some microseconds: the bar steps by blocks of rows, so that a table of
    // a few hundred matches is not drawn again and again on its way to the screen.
    constexpr int righe_per_passo = 64;
    // Rounded up so that a short last block has its step: 200 rows give 263 / 64 = 4. An empty
    // table gives 0 steps and the loop does not run.
    Avanzamento progresso(this, (n + righe_per_passo - 1) / righe_per_passo);
    MSFlexGrid1->setRows(n + 2);
    MSFlexGrid2->setRows(n + 2);
    // A block of rows at a time, each cell with its colour, its column's cell copied rather than
    // made and set up anew; the views told once of all of them at the end.
    const ScritturaInBlocco tabella(MSFlexGrid1), vantaggio(MSFlexGrid2);
    // Takes a grid row, not a list index: row 2 is the first match.
    const auto riga = [&righe](int r) -> const cq::RigaVantaggio& { return righe[r - 2]; };
    for (int i = 0; i < n; i += righe_per_passo) {
        // The last block is cut to what is left: with 200 rows the one starting at 192 has 8.
        const int k = std::min(righe_per_passo, n - i);
        // The first three columns go without a colour, since colore works out a sign from the
        // column and has a meaning from column 3 on.
        MSFlexGrid1->setCellsText(i + 2, 0, k, 3, [&](int y, int x) { return riga(y).campi[x]; });
        MSFlexGrid1->setCellsText(
            i + 2, 3, k, 12, [&](int y, int x) { return riga(y).campi[x]; }, [&](int y, int x) { return colore(riga(y), x); });
        MSFlexGrid2->setCellsText(i + 2, 0, k, 1, [&](int y, int) { return riga(y).campi[cq::campo_vantaggio]; });
        progresso.passo();
    }
    MSFlexGrid1->scrollToTop();
    MSFlexGrid2->scrollToTop();
}

// Columns 3 to 6 give sign 0, 7 to 10 sign 1, 11 to 14 sign 2. In the variant the odds cell of the
// third sign is red and those of the other two green; the remaining cells keep their block's
// background. The brushes are static, so the returned reference stays valid.
const QBrush& form_qorv2::colore(const cq::RigaVantaggio& riga, int c) const {
    // one brush per colour, which the cells share
    static const QBrush dispari(FlexGrid::bgr(sfondo_dispari)), x(FlexGrid::bgr(sfondo_x)), verdi(FlexGrid::bgr(verde)),
        rossi(FlexGrid::bgr(rosso));
    const int segno = (c - 3) / 4;
    if (variante_attiva_ && c == cq::campo_quota(segno)) return segno == riga.terzo_segno ? rossi : verdi;
    return segno == 1 ? x : dispari;
}

void form_qorv2::Cmdvantaggio_Click() {
    if (in_corso_ || !tabella_aperta_) return;
    in_corso_ = true;
    {
        Riempimento r(this);
        // highest advantage first in the table, smallest loss first in the variant
        cq::ordina_vantaggio(variante_attiva_ ? variante_ : tabella_, cq::campo_vantaggio, variante_attiva_);
        riempi();
    }
    in_corso_ = false;
}

// Sorts the list of the current mode by the clicked column, whose index is also the field's. The
// direction is asked of direzioni_ after the guard, so a refused click does not reach it.
void form_qorv2::cmdord_Click(int index) {
    if (in_corso_ || !tabella_aperta_ || index < 0 || index >= 15) return;
    in_corso_ = true;
    {
        Riempimento r(this);
        cq::ordina_vantaggio(variante_attiva_ ? variante_ : tabella_, index, direzioni_.clic(index));
        riempi();
    }
    in_corso_ = false;
}

// Shows how the total chosen in Combo3 is split over the three signs for the selected match. The
// row leads to the right match because tabella_ is written out again after each sort. A heading
// row gives a negative index and is ignored, as is a row past the end.
void form_qorv2::MSFlexGrid1_Click() {
    if (variante_attiva_ || !tabella_aperta_) return;
    const int i = MSFlexGrid1->Row() - 2;
    if (i < 0 || i >= tabella_.size()) return;
    const cq::RigaVantaggio& r = tabella_[i];
    const std::array<double, 3> s = cq::puntate(r, fmt::val(Combo3->currentText()));
    for (int k = 0; k < 3; ++k) lblimp[k]->setText(fmt::money(s[k]));
    lblpartita[0]->setText(QStringLiteral(" ") + r.campi[1].left(15));
    lblpartita[1]->setText(QStringLiteral(" ") + r.campi[2].left(15));
}

// Builds the variant afresh from tabella_ for the chosen total and percentage, so an order given
// by a column click is lost. It sets in_corso_ itself: a caller that had already set it would get
// no calculation.
void form_qorv2::calcolo_percentuale_utile() {
    if (!variante_attiva_ || in_corso_) return;
    in_corso_ = true;
    variante_ = cq::variante(tabella_, fmt::val(Combo1->currentText()), fmt::val(Combo2->currentText()));
    riempi();
    in_corso_ = false;
}

// Serves Combo1 and Combo2 alike. The Riempimento starts here so that the hourglass covers the
// calculation as well as the fill.
void form_qorv2::Combo1_Click() {
    if (!variante_attiva_) return;
    Riempimento r(this);
    calcolo_percentuale_utile();
}

// Works out the stakes again for the selected row with the new total.
void form_qorv2::Combo3_Click() { MSFlexGrid1_Click(); }

void form_qorv2::Command1_Click() { close(); }

// form_qorv1 hides itself when it opens this window, so it is shown again here, before this one
// goes. The Esc key and Command1 both end up here through close().
void form_qorv2::closeEvent(QCloseEvent* e) {
    if (auto* principale = Registry::instance().find(finestre::form_qorv1::id)) principale->show();
    e->accept();
}

void form_qorv2::Command3_Click() {
    if (in_corso_ || !tabella_aperta_) return;
    Riempimento r(this);
    // The flag is turned before the calculation, which returns at once outside the variant;
    // in_corso_ is left false for the same reason.
    variante_attiva_ = !variante_attiva_;
    aggiorna_didascalie();
    if (variante_attiva_) {
        calcolo_percentuale_utile();
        return;
    }
    // back to the table, highest advantage first whatever its order was
    variante_.clear();
    in_corso_ = true;
    cq::ordina_vantaggio(tabella_, cq::campo_vantaggio, false);
    riempi();
    in_corso_ = false;
}

// Holds the commands and choices that would change the table or close the window while the print
// options are open. Command3 is apart because closing the panel must not enable it in a table
// without the draw.
void form_qorv2::pannello_stampa_aperto(bool aperto) {
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3)})
        w->setEnabled(!aperto);
    Command3->setEnabled(!aperto && !escludi_x_);
    Framestampa->setVisible(aperto);
    if (aperto) Framestampa->raise();
}

// Offers the whole table as the range, from page 1 to pagine().
void form_qorv2::Command2_Click() {
    txtpag[0]->setText(QStringLiteral("1"));
    txtpag[1]->setText(QString::number(pagine()));
    Framestampa->move((width() - Framestampa->width()) / 2, (height() - Framestampa->height()) / 2);
    pannello_stampa_aperto(true);
}

// Also ends a print: Command5_Click calls it to clear the fields and enable the controls again.
void form_qorv2::Command4_Click() {
    txtpag[0]->clear();
    txtpag[1]->clear();
    pannello_stampa_aperto(false);
}

void form_qorv2::Command5_Click() {
    if (in_corso_) return;
    // The panel is hidden but its fields keep their text, because stampa_1 still reads the page
    // range from them; they are cleared afterwards.
    Framestampa->hide();
    stampa_1();
    Command4_Click();
}

// Takes the cells as shown, fifteen from the left grid and the percentage as the sixteenth, so the
// print keeps the order and mode on screen.
void form_qorv2::stampa_1() {
    vm::print::TabellaVantaggio t;
    t.variante = variante_attiva_;
    t.data = QDate::currentDate();
    for (int r = 2; r < MSFlexGrid1->Rows(); ++r) {
        std::array<QString, 16> celle;
        for (int c = 0; c < 15; ++c) celle[c] = MSFlexGrid1->TextMatrix(r, c);
        celle[15] = MSFlexGrid2->TextMatrix(r, 0);
        t.righe.append(celle);
    }
    std::unique_ptr<vm::print::Printer> stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Vantaggio")));
    // Without a printer nothing has been changed yet, so there is no flag or cursor to put back.
    if (!stampante) return;
    in_corso_ = true;
    {
        Riempimento r(this);
        vm::print::stampa_vantaggio(*stampante, t, txtpag[0]->text().toInt(), txtpag[1]->text().toInt());
        stampante->endDoc();
    }
    in_corso_ = false;
    // The outcome is reported after the Riempimento has ended, with the window free and the normal
    // cursor back.
    esito_stampa(*stampante, this);
}

} // namespace vm::ui::compagno
