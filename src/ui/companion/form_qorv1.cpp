/*
 * Shows and edits a group of odds in two grids side by side, matches on the left and four columns
 * per bookmaker on the right. The grids and the bookmaker boxes hold the working data: gruppo()
 * reads a snapshot out of them, and mostra_gruppo() and riempi_righe() put one back. Typing goes
 * through two floating editors that write into the current cell at once, so saves, sorts and
 * searches need no separate commit. Both grids must keep the same row count and row heights, and
 * mappe_ must be rebuilt by CREA_MATRICE_CELLE() whenever rows or visible bookmakers change,
 * because keyboard movement and printing follow it. Writes of the bookmakers' files are queued,
 * with failures reported by callbacks on the window.
 */
#include "ui/companion/form_qorv1.h"

#include "core/files/blocco_file.h"

#include "core/companion/calcolo.h"
#include "core/companion/quote.h"
#include "core/files/file_sicuri.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/stampa_quote.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"
#include "ui/common/nome_a_misura.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/common/didascalia_a_capo.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"
#include "ui/companion/form_qorv1_interno.h"
#include "ui/companion/frmimporta_quote.h"
#include "ui/companion/scarico_settimanale.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(form_qorv1);

using fmt::twips;
namespace cq = vm::compagno;

namespace {

// Width of a visible odds column, in twips. A hidden bookmaker keeps its four columns at width 0,
// so column numbers stay the same whatever is shown.
constexpr int larghezza_colonna = 660;
// Height of the odds grid while three or more bookmakers are visible; applica_elenco() lowers it
// to the match grid's height for fewer.
constexpr int altezza_griglia_quote = 6135;
// These colours are in BGR order, blue in the high byte: 0x00C00000 is the same blue as #0000C0 in
// the style sheets. They must pass through FlexGrid::bgr or fmt::bgrToRgb before Qt sees them.
const unsigned blu_intestazione = 0x00C00000;
const unsigned sfondo_quote = 0x00CAFEFF;

QString cartella_programma() { return vm::programma::stato().cartella_programma; }

// Both grids get two heading rows, but the first is drawn by the Qt header and the second is an
// ordinary table row. Grid row numbers therefore run one ahead of the model's, which is why the
// editors subtract 1 when they ask for a model index.
void prepara_griglia(FlexGrid* g, int colonne, unsigned sfondo) {
    g->setRows(2);
    g->setCols(colonne);
    g->setFixedRows(2);
    g->setFixedCols(0);
    g->setRowHeight(0, altezza_riga);
    g->setRowHeight(1, altezza_riga);
    // The colour is padded with zeros to six hex digits: one with a low red part would otherwise
    // come out shorter, and the style sheet would not read it as the same colour.
    g->setStyleSheet(QStringLiteral("QTableWidget { background: #%1; gridline-color: #C0C0C0; }"
                                    "QHeaderView::section { background: #0000C0; color: white; border: 1px solid #C0C0C0; }")
                         .arg(fmt::bgrToRgb(sfondo), 6, 16, QLatin1Char('0')));
    g->verticalHeader()->hide();
}

// The second heading row is not drawn by the header: it gets the heading colours of its own.
void colora_intestazione(FlexGrid* g) {
    for (int c = 0; c < g->Cols(); ++c) {
        g->setCellBackColor(1, c, FlexGrid::bgr(blu_intestazione));
        g->setCellForeColor(1, c, Qt::white);
    }
}

QPushButton* pulsante(QWidget* p, const QString& nome, const QString& testo, int l, int t, int w, int h) {
    return crea_pulsante(p, nome, testo, l, t, w, h);
}

// A missing qorv.dat that could not be written, and why when that is known (another user's lock,
// the disk full): the defaults stand in memory meanwhile, and the next confirmation of the list
// tries the file again.
void elenco_non_creato(QWidget* w) {
    const QString file = cq::file_elenco(cartella_programma());
    const QString perche = vm::file::perche_modifica_fallita(QFile::encodeName(file).toStdString());
    msgbox(vm::lingua::traduci(QStringLiteral("Impossibile creare l'elenco dei bookmakers: si usano i nomi predefiniti.")) + "\n" +
               QDir::toNativeSeparators(file) + (perche.isEmpty() ? QString() : u'\n' + perche + u'.'),
           QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, w);
}

// A list of bookmakers not written to qorv.dat, and why when that is known (another user's lock,
// the disk full), judged when the disk has answered.
QString elenco_non_salvato() {
    const QString file = cq::file_elenco(cartella_programma());
    const QString perche = vm::file::perche_modifica_fallita(QFile::encodeName(file).toStdString());
    return vm::lingua::traduci(QStringLiteral("Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era.")) +
           (perche.isEmpty() ? QString() : u'\n' + perche + u'.');
}

} // namespace

// The order of the steps matters. The controls and panels come first, because filling the grids
// reads the bookmaker boxes of Frame_book; then the headings, the list from disk and the
// translation; the autosave timer and the registration of unsaved work come last, once there is a
// group for them to read.
form_qorv1::form_qorv1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("form_qorv1");
    setFixedSize(twips(11760), twips(8430));
    setFont(carattere(QStringLiteral("Arial"), 9.75, true));

    // The match grid runs under the odds grid, which is created after it and so lies on top. Its
    // three columns add up to 5125 twips, from 195 to 5320, and so end just before the odds grid
    // begins at 5340.
    MSFlexGrid2 = crea_controllo<FlexGrid>(this, "MSFlexGrid2", 195, 255, 11370, 5895);
    MSFlexGrid1 = crea_controllo<FlexGrid>(this, "MSFlexGrid1", 5340, 255, 6225, altezza_griglia_quote);
    MSFlexGrid2->setFont(carattere(QStringLiteral("MS Sans Serif"), 9.75));
    MSFlexGrid1->setFont(carattere(QStringLiteral("Arial"), 9.75));
    prepara_griglia(MSFlexGrid2, 3, 0x00F8DCEA);
    prepara_griglia(MSFlexGrid1, cq::colonne_quote, sfondo_quote);
    // "Partite" over the three columns of the match grid, as one heading
    lblPartite = new QLabel(MSFlexGrid2->horizontalHeader());
    lblPartite->setObjectName("lblPartite");
    lblPartite->setAlignment(Qt::AlignCenter);
    lblPartite->setStyleSheet(QStringLiteral("background: #0000C0; color: white; border: 1px solid #C0C0C0;"));
    // inizializza_griglia() gives this label a text that has already been through traduci().
    non_tradurre(lblPartite);
    MSFlexGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        // One label per bookmaker lies over its four header sections, so that the name reads as a
        // single heading. It is a child of the header, which clips it; posiziona_pulsanti_ord()
        // gives it its place and text.
        lblNomeBook[b] = new QLabel(MSFlexGrid1->horizontalHeader());
        lblNomeBook[b]->setObjectName(QStringLiteral("lblNomeBook_%1").arg(b));
        lblNomeBook[b]->setAlignment(Qt::AlignCenter);
        lblNomeBook[b]->setStyleSheet(QStringLiteral("background: #0000C0; color: white; border: 1px solid #C0C0C0;"));
        non_tradurre(lblNomeBook[b]);
    }
    for (int j = 0; j < 3; ++j) {
        // Created at 0, 0 because inizializza_griglia() places these buttons over the second
        // heading row, once the column widths are known. The index is captured by value, since the
        // loop variable is gone by the time of the click.
        cmdord[j] = pulsante(this, QStringLiteral("cmdord_%1").arg(j), QStringLiteral("ord"), 0, 0, 600, 345);
        connect(cmdord[j], &QPushButton::clicked, this, [this, j] { cmdord_Click(j); });
    }
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        cmdord2[b] = pulsante(this, QStringLiteral("cmdord2_%1").arg(b), QStringLiteral("Cod."), 0, 0, 675, 345);
        non_tradurre(cmdord2[b]);
        connect(cmdord2[b], &QPushButton::clicked, this, [this, b] { cmdord2_Click(b); });
    }

    // There is one editor per grid, moved over the current cell by apri_editor(). They are
    // children of the window and not of the grids, so their position has to be mapped to window
    // coordinates, and a scroll has to close them or they would stay over the wrong cell.
    txttemp = crea_casella(this, "txttemp", {}, 0, 0, 660, 320, Qt::AlignCenter);
    txtpart = crea_casella(this, "txtpart", {}, 0, 0, 1225, 320, Qt::AlignCenter);
    for (QLineEdit* e : {txttemp, txtpart}) {
        e->setFrame(false);
        e->setFont(carattere(QStringLiteral("MS Sans Serif"), 9.75));
        e->hide();
        e->installEventFilter(this);
        testo_sostituito(e);
    }
    // Typed text goes straight into the current cell. textEdited is not emitted by setText(), so
    // loading a cell into the editor does not write it back.
    connect(txttemp, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!txttemp->isVisible()) return;
        MSFlexGrid1->setText(t);
    });
    connect(txtpart, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (txtpart->isVisible()) MSFlexGrid2->setText(t);
    });
    // eventFilter() consumes Return in this box, so this signal comes when the focus leaves it.
    // Keyboard moves between cells call valida_txttemp() themselves.
    connect(txttemp, &QLineEdit::editingFinished, this, &form_qorv1::valida_txttemp);

    Command7 = pulsante(this, "Command7", QStringLiteral("Inserimento Quote"), 210, 6135, 5130, 255);
    Frame5 = crea_riquadro(this, "Frame5", 165, 6500, 1620, 1020);
    cmdrinomina = pulsante(Frame5, "cmdrinomina", QStringLiteral("&BookMakers"), 90, 105, 1440, 375);
    cmdcarica = pulsante(Frame5, "cmdcarica", QStringLiteral("Cam&pionati"), 90, 540, 1440, 375);
    // A size smaller, the pair alike: "Championships" is wider than the button at the frame's size.
    for (QPushButton* b : {cmdrinomina, cmdcarica}) punti_carattere(b, 7.5);
    Frame1 = crea_riquadro(this, "Frame1", 1880, 6500, 1290, 1020);
    cmdapri = pulsante(Frame1, "cmdapri", QStringLiteral("&Apri"), 90, 105, 1110, 375);
    cmdsalva = pulsante(Frame1, "cmdsalva", QStringLiteral("Sal&va"), 90, 540, 1110, 375);
    Frame4 = crea_riquadro(this, "Frame4", 3280, 6500, 2490, 1020);
    cmdelimna = pulsante(Frame4, "cmdelimna", QStringLiteral("Elimina &Riga Selezionata"), 90, 105, 2310, 375);
    cmdeliminatutto = pulsante(Frame4, "cmdeliminatutto", QStringLiteral("Elimina &Tutto"), 90, 540, 2310, 375);
    Frame2 = crea_riquadro(this, "Frame2", 5860, 6500, 3585, 1020);
    cmdnuova = pulsante(Frame2, "cmdnuova", QStringLiteral("&Nuova Riga"), 90, 105, 1665, 375);
    Command4 = pulsante(Frame2, "Command4", QStringLiteral("Sta&mpa"), 1830, 105, 1665, 375);
    cmdaggiungi = pulsante(Frame2, "cmdaggiungi", QStringLiteral("Aggiungi &Campionato o Competizione"), 90, 540, 3405, 375);
    Frame3 = crea_riquadro(this, "Frame3", 9520, 6500, 2050, 1020);
    // The selector names the frame, so that the red background does not spread to the three
    // buttons inside it.
    Frame3->setStyleSheet(QStringLiteral("QFrame#Frame3 { background: #FF0000; }"));
    cmdconferma1 = pulsante(Frame3, "cmdconferma1", QStringLiteral("Elabora &1 partita"), 75, 60, 1900, 285);
    CmdSistemi2 = pulsante(Frame3, "CmdSistemi2", QStringLiteral("Elabora &2 partite"), 75, 367, 1900, 285);
    cmdsistemi = pulsante(Frame3, "cmdsistemi", QStringLiteral("Elabora &3 partite"), 75, 675, 1900, 285);

    Frame7 = crea_riquadro(this, "Frame7", 120, 7560, 11430, 795);
    Command17 = pulsante(Frame7, "Command17", QStringLiteral("Apri &finestra di calcolo salvata nell'elaborazione Multipla"),
                         90, 190, 4230, 420);
    // the weekly download and the import of a file of odds share the place of the first
    Command18 = pulsante(Frame7, "Command18", QStringLiteral("&Download Partite a vantaggio"), 4380, 190, 1755, 420);
    cmdimporta_quote = pulsante(Frame7, "cmdimporta_quote", QStringLiteral("Importa &Quote..."), 6195, 190, 1755, 420);
    Check2 = crea_controllo<QCheckBox>(Frame7, "Check2", 8040, 190, 1935, 420);
    Check2->setText(QStringLiteral("Escludi il segno &X"));
    Command1 = pulsante(Frame7, "Command1", QStringLiteral("&ESCI"), 9960, 240, 1335, 375);
    for (QPushButton* b : {Command18, cmdimporta_quote}) didascalia_a_capo(b);
    for (QWidget* c : {static_cast<QWidget*>(Command17), static_cast<QWidget*>(Command18), static_cast<QWidget*>(cmdimporta_quote),
                       static_cast<QWidget*>(Check2),
                       static_cast<QWidget*>(cmdelimna), static_cast<QWidget*>(cmdeliminatutto),
                       static_cast<QWidget*>(cmdaggiungi)})
        punti_carattere(c, 7.5);
    connect(Command1, &QPushButton::clicked, this, &form_qorv1::Command1_Click);
    connect(Check2, &QCheckBox::clicked, this, &form_qorv1::Check2_Click);

    // calculation view: its grids and buttons are filled by the developments
    MSFlexGrid3 = crea_controllo<FlexGrid>(this, "MSFlexGrid3", 840, 360, 10755, 7170);
    MSFlexGrid4 = crea_controllo<FlexGrid>(this, "MSFlexGrid4", 165, 360, 720, 7170);
    MSFlexGrid4->setToolTip(QStringLiteral("Quota recupero"));
    MSFlexGrid3->hide();
    MSFlexGrid4->hide();
    const char* nomi_calcolo[] = {"Command12", "Command13", "Command14", "Command15", "Command16"};
    const QString testi_calcolo[] = {QStringLiteral("% Var. &Bookmakers"), QStringLiteral("&Quota recupero e capitale"),
                                     QStringLiteral("Stampa &videata"), QStringLiteral("% &Fissa Bookmakers"),
                                     QStringLiteral("&Salva calcolo quote Bookmakers")};
    // Pointers to the five members let one loop create and place them. The last starts at 90 + 4 *
    // 1960 = 7930 and ends at 9830, short of "ESCI" at 9960, which stays in place in both views.
    QPushButton** calcolo[] = {&Command12, &Command13, &Command14, &Command15, &Command16};
    for (int i = 0; i < 5; ++i) {
        *calcolo[i] = pulsante(Frame7, nomi_calcolo[i], testi_calcolo[i], 90 + i * 1960, 190, 1900, 420);
        punti_carattere(*calcolo[i], 7.5);
        didascalia_a_capo(*calcolo[i]);
        (*calcolo[i])->hide();
    }
    connect(Command12, &QPushButton::clicked, this, &form_qorv1::Command12_Click);

    // what other pieces of the companion start stays closed until they are there
    for (QWidget* w : {static_cast<QWidget*>(cmdapri), static_cast<QWidget*>(cmdsalva),
                       static_cast<QWidget*>(CmdSistemi2), static_cast<QWidget*>(cmdsistemi),
                       static_cast<QWidget*>(Command17),
                       static_cast<QWidget*>(Command13), static_cast<QWidget*>(Command14),
                       static_cast<QWidget*>(Command15), static_cast<QWidget*>(Command16)})
        w->setEnabled(false);

    connect(cmdrinomina, &QPushButton::clicked, this, &form_qorv1::cmdrinomina_Click);
    connect(cmdcarica, &QPushButton::clicked, this, &form_qorv1::cmdcarica_Click);
    connect(cmdnuova, &QPushButton::clicked, this, &form_qorv1::cmdnuova_Click);
    connect(cmdelimna, &QPushButton::clicked, this, &form_qorv1::cmdelimna_Click);
    connect(cmdeliminatutto, &QPushButton::clicked, this, &form_qorv1::cmdeliminatutto_Click);
    connect(Command7, &QPushButton::clicked, this, &form_qorv1::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &form_qorv1::Command4_Click);
    connect(cmdconferma1, &QPushButton::clicked, this, &form_qorv1::cmdconferma1_Click);

    connect(MSFlexGrid1, &FlexGrid::Click, this, &form_qorv1::MSFlexGrid1_Click);
    connect(MSFlexGrid2, &FlexGrid::Click, this, &form_qorv1::MSFlexGrid2_Click);
    // the two grids scroll together row for row; a scroll closes the editors
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!spostamento_da_tastiera_) nascondi_editor();
        // Each bar sets the other, and the exchange ends by itself: setting a bar to the value it
        // already has emits no signal. The flag tested above keeps the editors alive when
        // muovi_editor() causes the scroll.
        MSFlexGrid2->verticalScrollBar()->setValue(v);
    });
    connect(MSFlexGrid2->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!spostamento_da_tastiera_) txttemp->hide();
        MSFlexGrid1->verticalScrollBar()->setValue(v);
    });
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!spostamento_da_tastiera_) nascondi_editor();
        // The headings of the odds grid are separate labels and buttons that do not scroll with
        // the columns, so they are placed again at each horizontal movement.
        posiziona_pulsanti_ord();
    });

    // The panels have to exist before the Esc table below, which names their closing buttons, and
    // before inizializza_griglia(), which reads the names and the "Visibile" boxes through
    // elenco_dai_box().
    crea_pannello_book();
    crea_pannello_campionati();
    crea_pannello_ins();
    // Esc: first the edit of a grid's cell, given up; then the way out of the panel shown (the
    // bookmakers', the insertion's and the championships' "Chiudi"), then of the calculation's
    // view; last the window's "ESCI", which ends the program, asking where odds would be lost.
    esc_uscite(this, {{nullptr, [this] { return txttemp->isVisible() || txtpart->isVisible(); }, [this] { annulla_editor(); }},
                      {Command3},
                      {Command8},
                      {Command11},
                      {Command1, [this] { return MSFlexGrid3->isVisible(); }},
                      {Command1}});
    collega_partite();
    new ScaricoSettimanale(*this, Command18);
    connect(cmdimporta_quote, &QPushButton::clicked, this, [this] {
        importa_quote(*this);
        prepara_vantaggio(Registry::instance().find(finestre::frmimporta_quote::id));
    });
    collega_salvati();
    crea_controlli_sviluppi();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, &form_qorv1::Timer1_Timer);

    // The first call writes default names and full widths, the second replaces them with what
    // qorv.dat says. The other way round, the user's names and hidden columns would be
    // overwritten.
    inizializza_griglia();
    controllo_qorv();
    traduci_finestra(this);
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar")));
    // the sort buttons carry the headings, translated with the grids
    for (int j = 0; j < 3; ++j) cmdord[j]->setText(MSFlexGrid2->TextMatrix(1, j));
    Timer1->start();
    // Work to lose: the group its save would write, changed since the start or the user's last save
    // (the autosave writes its file and leaves what the user saved as it was).
    registra_lavoro(this, QStringLiteral("Uscire dal programma? Quanto non è stato salvato andrà perso."),
                    [this] { return cq::scrivi_gruppo(gruppo(), true); }, TitoloMessaggio::Programma);
}

// Command1_Click() passes through here too, by way of close(). An ignored event makes close()
// return false, and that is how the program learns that the user chose to stay.
void form_qorv1::closeEvent(QCloseEvent* e) {
    // Its close box and Alt+F4 ask as its "ESCI" does; an unload by the program has asked already.
    if (!in_scaricamento(this) && !lascia_lavoro(this)) {
        e->ignore();
        return;
    }
    // A list still on its way to the disk is written before the window goes, and a failure said.
    if (vm::file::scritture_in_corso()) lavoro_in_background([] { vm::file::attendi_scritture(); }, this);
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- the panels' controls

void form_qorv1::crea_pannello_book() {
    // One panel serves two jobs, told apart by modo_pannello: editing the names and visibility of
    // the bookmakers, and entering a percentage for each. The second reuses the name boxes as
    // read-only captions and shows the percentage boxes, which are created hidden here.
    Frame_book = crea_riquadro(this, "Frame_book", 225, 2130, 11265, 3345);
    Frame_book->setAutoFillBackground(true);
    Frame_book->setFrameShape(QFrame::Box);
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        // Two columns of five. Bookmaker 7, for example, goes to the right column at x 5700 and to
        // the third line, y = 150 + 2 * 480 = 1110.
        const int x = b < 5 ? 120 : 5700;
        const int y = 150 + (b % 5) * 480;
        const QString n = QString::number(b);
        Label2[b] = crea_etichetta(Frame_book, "Label2_" + n,
                                   b < 9 ? QStringLiteral("BookMaker   %1").arg(b + 1) : QStringLiteral("BookMaker 10"), x, y,
                                   1380, 330);
        non_tradurre(Label2[b]);
        txtbook[b] = crea_casella(Frame_book, "txtbook_" + n, {}, x + 1400, y, 2250, 330);
        Check1[b] = crea_controllo<QCheckBox>(Frame_book, "Check1_" + n, x + 3720, y, 1080, 330);
        Check1[b]->setText(QStringLiteral("Visibile"));
        // Set before a list is read, so that posiziona_pulsanti_ord() and gruppo() find the
        // bookmakers visible at the start.
        Check1[b]->setChecked(true);
        lblPercQorv[b] = crea_etichetta(Frame_book, "lblPercQorv_" + n, QStringLiteral("%"), x + 4830, y, 180, 330);
        TxtPercQorv[b] = crea_casella(Frame_book, "TxtPercQorv_" + n, {}, x + 5010, y, 480, 330, Qt::AlignCenter);
        TxtPercQorv[b]->setMaxLength(3);
        lblPercQorv[b]->hide();
        TxtPercQorv[b]->hide();
        txtbook[b]->installEventFilter(this);
        testo_sostituito(txtbook[b]);
    }
    Command3 = pulsante(Frame_book, "Command3", QStringLiteral("Chiu&di"), 120, 2700, 1800, 420);
    Command5 = pulsante(Frame_book, "Command5", QStringLiteral("Inverti Selezione"), 2040, 2700, 2400, 420);
    Command2 = pulsante(Frame_book, "Command2", QStringLiteral("&Annulla"), 4560, 2700, 1800, 420);
    cmdconferma = pulsante(Frame_book, "cmdconferma", QStringLiteral("Con&ferma"), 9300, 2700, 1800, 420);
    connect(Command3, &QPushButton::clicked, this, &form_qorv1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &form_qorv1::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &form_qorv1::Command2_Click);
    connect(cmdconferma, &QPushButton::clicked, this, &form_qorv1::cmdconferma_Click);
    Frame_book->hide();
    // Each panel holds the window while it shows: "&Annulla", "Con&ferma" and "Chiu&di" meet no
    // "&Apri", "Apri &finestra..." or "&Download..." beside them.
    pannello_modale(Frame_book);
}

// Builds the quick insertion panel. The upper row of seven boxes is typed in and the lower row
// shows the last odds inserted. Boxes 0 to 2 hold series and teams, as the match grid's columns
// do; boxes 3 to 6 hold code, 1, X and 2, in the order of a bookmaker's four columns. Code
// elsewhere relies on those positions.
void form_qorv1::crea_pannello_ins() {
    Frame_ins = crea_riquadro(this, "Frame_ins", 225, 10000, 11355, 4920);
    Frame_ins->setAutoFillBackground(true);
    Frame_ins->setFrameShape(QFrame::Box);
    crea_etichetta(Frame_ins, "Label5", QStringLiteral("BookMaker Selezionato"), 120, 120, 2600, 300);
    txtqorv = crea_casella(Frame_ins, "txtqorv", {}, 120, 420, 2600, 330);
    txtqorv->setReadOnly(true);
    const QString titoli[] = {QStringLiteral("Serie"),  QStringLiteral("Squadra A"), QStringLiteral("Squadra B"),
                              QStringLiteral("Codice"), QStringLiteral("Segno1"),    QStringLiteral("Segno X"),
                              QStringLiteral("Segno 2")};
    const int larghezze[] = {1100, 1700, 1700, 850, 850, 850, 850};
    int x = 120;
    for (int i = 0; i < 7; ++i) {
        const QString n = QString::number(i);
        crea_etichetta(Frame_ins, "Label3_" + n, titoli[i], x, 960, larghezze[i], 300, Qt::AlignCenter);
        txtnew[i] = crea_casella(Frame_ins, "txtnew_" + n, {}, x, 1260, larghezze[i], 345, Qt::AlignCenter);
        txtnew1[i] = crea_casella(Frame_ins, "txtnew1_" + n, {}, x, 3300, larghezze[i], 345, Qt::AlignCenter);
        txtnew1[i]->setReadOnly(true);
        txtnew[i]->installEventFilter(this);
        // textEdited comes from the user's typing and not from setText(), so the texts that
        // cerca_partita() fills in do not start another search.
        connect(txtnew[i], &QLineEdit::textEdited, this, [this, i] { cerca_partita(i); });
        // The three odds boxes are brought to their final form when left. The code in box 3 is not
        // an odd and stays as typed.
        if (i >= 4)
            connect(txtnew[i], &QLineEdit::editingFinished, this,
                    [this, i] { txtnew[i]->setText(cq::quota_in_centesimi(txtnew[i]->text())); });
        x += larghezze[i] + 60;
    }
    // The series is not typed: cerca_partita() fills it in from the match found.
    // cmdinserisci_Click() takes an empty series box to mean that there is no match to write to.
    txtnew[0]->setReadOnly(true);
    cmdinserisci[0] = pulsante(Frame_ins, "cmdinserisci_0", QStringLiteral("&Inserisci e Nuova Partita"), 120, 1800, 2700, 420);
    cmdinserisci[1] = pulsante(Frame_ins, "cmdinserisci_1", QStringLiteral("Inserisci e &mantieni Partita"), 2900, 1800, 2700, 420);
    Command6 = pulsante(Frame_ins, "Command6", QStringLiteral("&Annulla"), 5680, 1800, 1320, 420);
    Command8 = pulsante(Frame_ins, "Command8", QStringLiteral("Chiu&di"), 7080, 1800, 1320, 420);
    crea_etichetta(Frame_ins, "Label7", QStringLiteral("Ultime Quote Inserite"), 120, 2600, 3000, 300);
    txtqorv1 = crea_casella(Frame_ins, "txtqorv1", {}, 120, 2900, 2600, 330);
    txtqorv1->setReadOnly(true);
    for (int i = 0; i < 2; ++i) connect(cmdinserisci[i], &QPushButton::clicked, this, [this, i] { cmdinserisci_Click(i); });
    connect(Command6, &QPushButton::clicked, this, &form_qorv1::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &form_qorv1::Command8_Click);
    crea_etichetta(Frame_ins, "Label6", QStringLiteral("Elenco Bookmaker"), 8700, 120, 2500, 300);
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        optBook[b] = crea_controllo<QRadioButton>(Frame_ins, QStringLiteral("optBook_%1").arg(b), 8700, 450 + b * 420, 2550, 360);
        non_tradurre(optBook[b]);
        connect(optBook[b], &QRadioButton::clicked, this, [this, b] { optBook_Click(b); });
    }
    // Covers the typing area until a bookmaker is chosen, since odds could not be assigned to a
    // column before that. It ends at 90 + 8500 = 8590, so the radio buttons at 8700 stay within
    // reach. Created last, it lies above the boxes; optBook_Click() removes it.
    Frame8 = crea_riquadro(Frame_ins, "Frame8", 90, 90, 8500, 4700);
    Frame8->setAutoFillBackground(true);
    Frame8->setFrameShape(QFrame::Box);
    auto* prompt = crea_etichetta(Frame8, "Label8", QStringLiteral("Seleziona il Bookmaker"), 0, 1800, 8500, 600, Qt::AlignCenter);
    prompt->setFont(carattere(QStringLiteral("Arial"), 14, true));
    Frame_ins->hide();
    pannello_modale(Frame_ins);
}

// ---------------------------------------------------------------- grids

void form_qorv1::inizializza_griglia() {
    // Brings both grids back to their headings alone: the match rows are dropped, default names
    // are written and the columns return to full width. A caller has to put the rows and the
    // bookmakers' list back afterwards, as mostra_gruppo() does with riempi_righe() and
    // applica_elenco().
    nascondi_editor();
    MSFlexGrid1->setRows(2);
    for (int b = 0; b < cq::numero_bookmaker; ++b)
        for (int j = 0; j < 4; ++j) {
            // The column formula used throughout: bookmaker b starts at 4 * b, followed by 1, X
            // and 2. For b = 2 and j = 3 this is column 11.
            const int c = 4 * b + j;
            MSFlexGrid1->setTextMatrix(0, c, cq::nome_predefinito(b));
            static const char* sotto[] = {"Cod.", "1", "X", "2"};
            // The empty heading does more than hide the X: MSFlexGrid1_Click() opens no editor in
            // a column whose second heading is empty, so this is what closes the X columns to
            // typing.
            MSFlexGrid1->setTextMatrix(1, c, j == 2 && escludi_x_ ? QString() : QString::fromLatin1(sotto[j]));
            MSFlexGrid1->setColWidth(c, larghezza_colonna);
            MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
        }
    colora_intestazione(MSFlexGrid1);
    MSFlexGrid1->horizontalScrollBar()->setValue(0);

    MSFlexGrid2->setRows(2);
    const QString partite = vm::lingua::traduci(QStringLiteral("Partite"));
    const QString titoli[] = {vm::lingua::traduci(QStringLiteral("Serie")), vm::lingua::traduci(QStringLiteral("Squadra A")),
                              vm::lingua::traduci(QStringLiteral("Squadra B"))};
    const int larghezze[] = {1225, 1950, 1950};
    for (int j = 0; j < 3; ++j) {
        MSFlexGrid2->setTextMatrix(0, j, partite);
        MSFlexGrid2->setTextMatrix(1, j, titoli[j]);
        MSFlexGrid2->setColWidth(j, larghezze[j]);
        MSFlexGrid2->setColAlignment(j, Qt::AlignCenter);
    }
    colora_intestazione(MSFlexGrid2);
    lblPartite->setText(partite);
    lblPartite->setGeometry(0, 0, twips(1225 + 1950 + 1950), twips(altezza_riga));
    for (int j = 0; j < 3; ++j) {
        // The left edge is the grid's own plus the widths of the columns before. For the third
        // button it is 195 + 1225 + 1950 = 3370.
        int x = 195;
        for (int k = 0; k < j; ++k) x += larghezze[k];
        posa(cmdord[j], x, 255 + altezza_riga, larghezze[j] + 15, altezza_riga);
        cmdord[j]->setText(titoli[j]);
        // The buttons are siblings of the grid, so they have to be raised above it to be seen and
        // clicked.
        cmdord[j]->raise();
    }
    // Called after the rows and widths are set, because it reads the row heights and the bookmaker
    // boxes as they stand.
    CREA_MATRICE_CELLE();
    posiziona_pulsanti_ord();
}

// Rebuilds mappe_, the lists of visible rows and columns that muovi_editor() and the printout go
// by. Call it after a change in the number or order of rows, in hidden rows or in the bookmakers
// shown; with an old map the arrow keys could land on the wrong cell and the print could read the
// wrong rows.
void form_qorv1::CREA_MATRICE_CELLE() {
    // the rows' hidden flags as gruppo() reads them, the texts left unread
    QList<bool> nascoste;
    const int righe = std::min(MSFlexGrid1->Rows(), MSFlexGrid2->Rows());
    // With fewer rows than headings the difference would be negative, and the reserve is held at
    // zero.
    nascoste.reserve(std::max(righe - cq::righe_intestazione, 0));
    for (int r = cq::righe_intestazione; r < righe; ++r) nascoste << (MSFlexGrid2->RowHeight(r) == 0);
    mappe_ = cq::crea_matrice_celle(nascoste, elenco_dai_box());
}

// Places a name label and a "Cod." button for each bookmaker according to the current scroll and
// widths. The labels live in the header and use its coordinates; the buttons live in the window,
// so the grid's and viewport's offsets are added to theirs.
void form_qorv1::posiziona_pulsanti_ord() {
    QHeaderView* h = MSFlexGrid1->horizontalHeader();
    const int sinistra = MSFlexGrid1->x() + MSFlexGrid1->viewport()->x();
    const int destra = MSFlexGrid1->x() + MSFlexGrid1->viewport()->x() + MSFlexGrid1->viewport()->width();
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        const int x = h->sectionViewportPosition(4 * b);
        int larghezza = 0;
        for (int j = 0; j < 4; ++j) larghezza += h->sectionSize(4 * b + j);
        // A group partly scrolled out keeps its name over the part still in view, its start first.
        QLabel* nome = lblNomeBook[b];
        // The label is cut to the part of the group in view. With a group 176 pixels wide and x =
        // -100, it runs from 0 to 76. A group wholly scrolled out gives a <= da, and its label is
        // hidden.
        const int da = std::max(x, 0), a = std::min(x + larghezza, h->viewport()->width());
        nome->setGeometry(da, 0, std::max(a - da, 0), twips(MSFlexGrid1->RowHeight(0)));
        const QString testo = MSFlexGrid1->TextMatrix(0, 4 * b);
        if (a > da) nome_a_misura(nome, testo);
        else nome->setText(testo);
        // The tooltip carries the full name when the label had to shorten it, and is removed when
        // the name fits.
        nome->setToolTip(nome->text() == testo ? QString() : testo);
        nome->setVisible(larghezza > 0 && a > da);
        QPushButton* p = cmdord2[b];
        const int w = h->sectionSize(4 * b);
        const int left = sinistra + x;
        p->setGeometry(left, MSFlexGrid1->y() + twips(MSFlexGrid1->RowHeight(0)), w + 1, twips(altezza_riga));
        // The grid cannot clip a button that belongs to the window, so the button is shown only
        // when it lies wholly inside the viewport. One partly scrolled out would overlap the match
        // grid or the frame.
        const bool dentro = w > 0 && x >= 0 && left + w <= destra;
        p->setVisible(dentro && Check1[b]->isChecked());
        if (p->isVisible()) p->raise();
    }
}

// Reads the list as it stands in the panel's boxes, which keep it even while the panel is hidden.
// The grid's headings are no substitute: they hold the names for display made by nome_mostrato().
cq::ElencoBookmaker form_qorv1::elenco_dai_box() const {
    cq::ElencoBookmaker e;
    for (int b = 0; b < cq::numero_bookmaker; ++b) e[b] = {txtbook[b]->text(), Check1[b]->isChecked() ? 1 : 0};
    return e;
}

void form_qorv1::metti_elenco_nei_box(const cq::ElencoBookmaker& e) {
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        txtbook[b]->setText(e[b].nome);
        Check1[b]->setChecked(e[b].visibile != 0);
    }
}

// Takes a copy of what is on the screen, hidden matches included and marked by their zero height.
// Saving, sorting, searching and the check for unsaved work all start from this copy, so a new
// piece of group data has to be added both here and in riempi_righe().
cq::GruppoQuote form_qorv1::gruppo() const {
    cq::GruppoQuote g;
    g.escludi_x = escludi_x_;
    g.bookmaker = elenco_dai_box();
    // The two grids should have the same number of rows; the smaller count keeps the loop inside
    // both while one of them is being resized.
    const int righe = std::min(MSFlexGrid1->Rows(), MSFlexGrid2->Rows());
    g.righe.reserve(righe);
    for (int r = cq::righe_intestazione; r < righe; ++r) {
        cq::RigaQuote riga;
        for (int j = 0; j < 3; ++j) riga.testi[j] = MSFlexGrid2->TextMatrix(r, j);
        for (int c = 0; c < cq::colonne_quote; ++c) riga.quota(c) = MSFlexGrid1->TextMatrix(r, c);
        riga.nascosta = MSFlexGrid2->RowHeight(r) == 0;
        g.righe.append(std::move(riga));
    }
    return g;
}

// Replaces the match rows of both grids with the given ones, resizing the grids first. It rebuilds
// neither mappe_ nor the headings, so callers do that afterwards. progresso may be null, and then
// no progress is shown.
void form_qorv1::riempi_righe(const QList<cq::RigaQuote>& righe, form_progress* progresso) {
    const int n = int(righe.size()) + cq::righe_intestazione;
    MSFlexGrid1->setRows(n);
    MSFlexGrid2->setRows(n);
    std::array<QBrush, cq::colonne_quote> sfondi;
    for (int c = 0; c < cq::colonne_quote; ++c) {
        // Colours depend on the column alone, so one brush per column is made here instead of one
        // per cell. A colour of 0 stands for no colour of its own and gives the grid's usual
        // background.
        const unsigned colore = cq::colore_cella_quote(c);
        sfondi[std::size_t(c)] = QBrush(FlexGrid::bgr(colore ? colore : sfondo_quote));
    }
    const auto riga = [&righe](int r) -> const cq::RigaQuote& { return righe[r - cq::righe_intestazione]; };
    // The grids hear of the rows a block at a time (all at once, or as the progress moves).
    const int blocco = progresso ? 64 : std::max(int(righe.size()), 1);
    // With a progress window the blocks are of 64 rows: 150 matches go in as 64, 64 and 22.
    // Without one, a single block takes them all, and its size is at least 1 so that the step is
    // not zero for an empty list.
    for (int i = 0; i < righe.size(); i += blocco) {
        const int r = i + cq::righe_intestazione, k = std::min(blocco, int(righe.size()) - i);
        MSFlexGrid2->setCellsText(r, 0, k, 3, [&](int y, int x) { return riga(y).testi[std::size_t(x)]; });
        MSFlexGrid1->setCellsText(
            r, 0, k, cq::colonne_quote, [&](int y, int x) { return riga(y).quota(x); },
            [&](int, int x) { return sfondi[std::size_t(x)]; });
        for (int y = r; y < r + k; ++y) {
            // A hidden match is kept as a row of height 0 in both grids. The heights must agree,
            // because the two scroll together row for row and gruppo() reads the flag back from
            // the match grid.
            const int h = riga(y).nascosta ? 0 : altezza_riga;
            MSFlexGrid1->setRowHeight(y, h);
            MSFlexGrid2->setRowHeight(y, h);
            if (progresso) progresso->passo();
        }
    }
}

// Loads a group into the window and returns it as it now stands there, which can differ from the
// one received: when the X is excluded, its odds are blanked. The group's bookmakers also become
// the stored list, so showing a group writes to disk.
cq::GruppoQuote form_qorv1::mostra_gruppo(const cq::GruppoQuote& g) {
    Operazione op(this);
    nascondi_editor();
    if (g.escludi_x != escludi_x_) {
        escludi_x_ = g.escludi_x;
        Check2->setChecked(escludi_x_);
        // Needed because the X headings depend on escludi_x_. It empties the grids, so it has to
        // come before the rows are filled in.
        inizializza_griglia();
    }
    cq::GruppoQuote mostrato;
    mostrato.escludi_x = escludi_x_;
    mostrato.righe = g.righe;
    // The X columns are 2, 6, 10 and so on, the third of each group of four. They are cleared in
    // the copy, and the group received stays untouched.
    if (escludi_x_)
        for (cq::RigaQuote& r : mostrato.righe)
            for (int c = 2; c < cq::colonne_quote; c += 4) r.quota(c).clear();
    riempi_righe(mostrato.righe);
    // The boxes are filled before applica_elenco() runs below, because the map it rebuilds is made
    // from the boxes and not from the list passed to it.
    metti_elenco_nei_box(g.bookmaker);
    // Read back from the boxes so that the result matches what gruppo() gives for them: a
    // visibility other than 0, for instance, comes back as 1.
    mostrato.bookmaker = elenco_dai_box();
    // the group's bookmakers become the list of both programs; a name given twice is kept as the
    // group has it. Written off the interface thread, so that the group is drawn first; a failure
    // is said once the disk has answered (a close waits for it: closeEvent).
    cq::accoda_elenco(cartella_programma(), g.bookmaker).then(this, [this](bool salvato) {
        if (!salvato) msgbox(elenco_non_salvato(), QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, this);
    });
    erase_campionati();
    applica_elenco(g.bookmaker);
    cq::stato_calcolo().azzera_percentuali_fisse();
    return mostrato;
}

// ---------------------------------------------------------------- bookmakers

void form_qorv1::applica_elenco(const cq::ElencoBookmaker& e) {
    // Shows a list on the odds grid: names in the first heading row, and width 0 for the columns
    // of a hidden bookmaker, whose odds stay in the grid. The widths follow the list passed in
    // while the map follows the boxes, so the two have to agree when this runs.
    int visibili = 0;
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        if (e[b].visibile != 0) ++visibili;
        for (int j = 0; j < 4; ++j) {
            MSFlexGrid1->setColWidth(4 * b + j, e[b].visibile != 0 ? larghezza_colonna : 0);
            MSFlexGrid1->setTextMatrix(0, 4 * b + j, cq::nome_mostrato(e, b));
        }
    }
    // Two visible bookmakers take 8 * 660 = 5280 twips, which fit in the grid's 6225; three take
    // 7920 and need the horizontal scroll bar. With fewer than three, the grid is brought to the
    // match grid's height so that the rows of both end together.
    MSFlexGrid1->resize(MSFlexGrid1->width(), visibili < 3 ? MSFlexGrid2->height() : twips(altezza_griglia_quote));
    CREA_MATRICE_CELLE();
    posiziona_pulsanti_ord();
}

void form_qorv1::controllo_qorv() {
    // A missing list is written off the interface thread: the window is drawn meanwhile.
    const cq::CaricamentoElenco c = cq::carica_elenco(cartella_programma(), cq::CreazioneElenco::in_coda);
    // The future is copied because then() cannot be called on the const result. With the window as
    // context, the callback runs in the window's thread, where a message may be shown, and not at
    // all once the window is gone.
    if (c.creazione.isValid())
        QFuture<bool>(c.creazione).then(this, [this](bool creato) {
            if (!creato) elenco_non_creato(this);
        });
    // A list that had to be created leaves the boxes as they are, and the default names go
    // straight to the grid.
    if (!c.creato) metti_elenco_nei_box(c.elenco);
    applica_elenco(c.creato ? cq::elenco_predefinito() : c.elenco);
    if (!c.avviso.isEmpty())
        msgbox(vm::lingua::traduci(QStringLiteral("Il file qorv.dat è danneggiato: i bookmaker che non si leggono prendono il nome predefinito.")) +
                   "\n" + c.avviso,
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma, this);
    modo_pannello = ModoPannello::Chiuso;
}

// Opens the panel for editing names, reading the list from disk again each time. Names typed and
// not confirmed are thereby dropped, which is why "&Annulla" simply calls this method. It also
// undoes what mostra_percentuali() does to the shared boxes: it hides the percentages and makes
// the names editable again.
void form_qorv1::cmdrinomina_Click() {
    nascondi_editor();
    const cq::CaricamentoElenco c = cq::carica_elenco(cartella_programma());
    if (c.non_creato) elenco_non_creato(this);
    metti_elenco_nei_box(c.elenco);
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        TxtPercQorv[b]->hide();
        lblPercQorv[b]->hide();
        txtbook[b]->setReadOnly(false);
        Check1[b]->setEnabled(true);
    }
    Frame_book->move((width() - Frame_book->width()) / 2, (height() - Frame_book->height()) / 2);
    Frame_book->show();
    Frame_book->raise();
    Command5->setEnabled(true);
    Command2->setEnabled(true);
    modo_pannello = ModoPannello::Elenco;
    abilita_dopo_pannello(false);
}

// Closes or reopens the controls that must not work under a panel. The treatment of Frame7 is
// one-sided on purpose of its callers: mostra_percentuali() alone disables it, after calling this,
// and the return to true enables it again for whichever panel was open.
void form_qorv1::abilita_dopo_pannello(bool abilita) {
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmdrinomina),
                       static_cast<QWidget*>(MSFlexGrid1), static_cast<QWidget*>(MSFlexGrid2)})
        w->setEnabled(abilita);
    if (abilita) Frame7->setEnabled(true);
}

void form_qorv1::Command2_Click() { cmdrinomina_Click(); }

// Also the last step of both confirmations. It writes nothing itself; setting the mode to Chiuso
// is what lets a failed write of percentages open the panel again.
void form_qorv1::Command3_Click() {
    Frame_book->hide();
    modo_pannello = ModoPannello::Chiuso;
    abilita_dopo_pannello(true);
}

// Flips the "Visibile" boxes in the panel alone; the grid's columns follow when the list is
// confirmed.
void form_qorv1::Command5_Click() {
    for (QCheckBox* c : Check1) c->setChecked(!c->isChecked());
}

namespace {
// A write queued by the panel: `fatto` runs once it is on the disk, or `errore` is said once the
// disk has answered (made then) and `fallito` runs; the window is drawn meanwhile (a close waits
// for it: closeEvent).
void dopo_scrittura(QFuture<bool> scrittura, form_qorv1* w, std::function<QString()> errore, std::function<void()> fatto = {},
                    std::function<void()> fallito = {}) {
    // The window is the context of the continuation, so the message and the two callbacks run in
    // its thread, and not on a window already destroyed. The functions are moved into the lambda
    // because they must outlive this call.
    scrittura.then(w, [w, errore = std::move(errore), fatto = std::move(fatto), fallito = std::move(fallito)](bool salvato) {
        if (!salvato) {
            msgbox(errore(), QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, w);
            if (fallito) fallito();
        } else if (fatto) {
            fatto();
        }
    });
}
} // namespace

// Confirms the panel in whichever of its two modes it is open. For the list, the names are checked
// first and a refused one leaves the panel open; for the percentages, the texts go to
// conferma_percentuali() with the values read when the panel was opened.
void form_qorv1::cmdconferma_Click() {
    if (modo_pannello == ModoPannello::Percentuali) {
        QStringList nomi, testi;
        for (int b = 0; b < cq::numero_bookmaker; ++b) {
            // Names and percentages are copied now, because the write ends after this method has
            // returned, when the boxes may already hold something else. The same copies fill the
            // panel again if the write fails.
            nomi << txtbook[b]->text();
            testi << TxtPercQorv[b]->text();
        }
        QStringList nomi_griglia;
        // The names in the second column of the calculation grid are taken before the write too,
        // so that the update matches the grid the user was confirming for.
        for (int r = 0; r < MSFlexGrid3->Rows(); ++r) nomi_griglia << MSFlexGrid3->TextMatrix(r, 1);
        // Written off the interface thread, so that the window is drawn without its panel first;
        // the calculation's copy takes the percentages once they are on the disk, and a failure is
        // said once the disk has answered (a close waits for it: closeEvent).
        dopo_scrittura(cq::conferma_percentuali(cartella_programma(), nomi, testi, percentuali_aperte_), this,
                       [] { return QStringLiteral("Impossibile salvare le percentuali dei bookmakers: il file precedente resta com'era."); },
                       [this, nomi_griglia] { cq::aggiorna_percentuali_copia(cq::stato_calcolo(), nomi_griglia, cartella_programma()); },
                       // not written: the panel open again on what was typed, so that nothing is lost
                       [this, nomi, testi] {
                           // The panel is reopened only if no panel mode is active and the window
                           // is still visible; otherwise the boxes, now in use for something else,
                           // would be overwritten.
                           if (modo_pannello != ModoPannello::Chiuso || !isVisible()) return;
                           nascondi_editor();
                           mostra_percentuali(nomi, testi);
                       });
        // The panel closes at once, while the write is still on its way.
        Command3_Click();
        return;
    }
    const cq::ElencoBookmaker e = elenco_dai_box();
    const cq::EsitoElenco esito = cq::verifica_elenco(e, isVisible());
    switch (esito.tipo) {
    case cq::EsitoElenco::NomeRipetuto:
        msgbox(txtbook[esito.primo]->text() + " " +
                   vm::lingua::traduci(QStringLiteral("è presente più volte nella lista dei bookmakers. Impossibile Salvare.")),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return;
    case cq::EsitoElenco::NomeNonValido:
        msgbox(QStringLiteral("Il nome di un bookmaker non può contenere le virgolette."), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma, this);
        // The index of the offending box comes from the check, so the user is taken straight to
        // the name to correct.
        txtbook[esito.primo]->setFocus();
        return;
    case cq::EsitoElenco::ScritturaFallita:  // the checks write nothing
    case cq::EsitoElenco::Salvato: break;
    }
    // Written off the interface thread as a group's list is (mostra_gruppo).
    dopo_scrittura(cq::accoda_elenco(cartella_programma(), e), this, elenco_non_salvato);
    // The grid takes the new list without waiting for the disk. If the write fails, the message
    // says so, and the names stay in use in this window.
    applica_elenco(e);
    Command3_Click();
}

// Opens the percentages of the bookmakers. The values as read are kept in percentuali_aperte_,
// since cmdconferma_Click() hands them on together with the new texts. A damaged file is reported
// after the panel is up, with 0 for the values missing.
void form_qorv1::Command12_Click() {
    nascondi_editor();
    const cq::PannelloPercentuali p = cq::apri_percentuali(cartella_programma());
    percentuali_aperte_ = p.percentuali;
    QStringList testi;
    for (int b = 0; b < cq::numero_bookmaker; ++b) testi << QString::number(p.percentuali[b]);
    mostra_percentuali(p.nomi, testi);
    if (!p.avviso.isEmpty())
        msgbox(vm::lingua::traduci(QStringLiteral("Il file qorv%.dat è incompleto: i valori che mancano valgono 0.")) + "\n" + p.avviso,
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Nessuno, this);
}

// Shows the panel in percentage mode, from the file or from the texts of a failed write. Names
// become read-only and visibility is locked, since only the percentages can change here.
void form_qorv1::mostra_percentuali(const QStringList& nomi, const QStringList& testi) {
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        // value() gives an empty string beyond the end of a list, so a short list leaves boxes
        // empty instead of failing.
        txtbook[b]->setText(nomi.value(b));
        txtbook[b]->setReadOnly(true);
        Check1[b]->setEnabled(false);
        lblPercQorv[b]->show();
        TxtPercQorv[b]->show();
        TxtPercQorv[b]->setText(testi.value(b));
    }
    Command5->setEnabled(false);
    Command2->setEnabled(false);
    Frame_book->move((width() - Frame_book->width()) / 2, (height() - Frame_book->height()) / 2);
    Frame_book->show();
    Frame_book->raise();
    modo_pannello = ModoPannello::Percentuali;
    abilita_dopo_pannello(false);
    // The buttons of the calculation are in this frame, "% Var. &Bookmakers" among them, and must
    // not be pressed while the panel is open. Command3_Click() enables it again.
    Frame7->setEnabled(false);
}

// ---------------------------------------------------------------- editors

void form_qorv1::nascondi_editor() {
    // Closes both editors without losing what was typed, because each keystroke is already in the
    // cell. clear() does not emit textEdited, so emptying the box leaves the cell alone.
    for (QLineEdit* e : {txttemp, txtpart}) {
        e->hide();
        e->clear();
    }
}

// Gives the focus back after a question answered with No. Its callers ask before they close the
// editors, so the one in use is still open at that point.
void form_qorv1::torna_all_editor() {
    if (txttemp->isVisible()) txttemp->setFocus();
    else if (txtpart->isVisible()) txtpart->setFocus();
}

// Lays an editor exactly over the current cell of g, in the cell's colour, and selects its text so
// that the first key replaces it. The cell must already be scrolled into view, since the position
// is taken once, here.
void form_qorv1::apri_editor(QLineEdit* editor, FlexGrid* g) {
    // The header draws the grid's row 0, so the model starts from row 1: grid row 2, the first
    // match, is model row 1.
    const QRect cella = g->visualRect(g->model()->index(g->Row() - 1, g->Col()));
    const QPoint p = g->viewport()->mapTo(this, cella.topLeft());
    // The height is kept to at least 1 for a very low cell.
    editor->setGeometry(p.x(), p.y(), cella.width(), std::max(cella.height() - 2, 1));
    const QColor sfondo = g->CellBackColor();
    editor->setStyleSheet(sfondo.isValid() ? QStringLiteral("background: %1;").arg(sfondo.name())
                                           : QStringLiteral("background: #FFFFC0;"));
    // Kept for annulla_editor(). It is taken at each opening, so Esc restores the current cell and
    // not the ones edited before it.
    testo_prima_ = g->Text();
    editor->setText(testo_prima_);
    editor->selectAll();
    editor->show();
    editor->raise();
    editor->setFocus();
}

// Esc in an open editor: its cell gets back the text it had as the editor opened there, the editor
// closes and the focus goes back to the cell's grid.
void form_qorv1::annulla_editor() {
    FlexGrid* g = txttemp->isVisible() ? MSFlexGrid1 : MSFlexGrid2;
    g->setText(testo_prima_);
    nascondi_editor();
    g->setFocus(Qt::OtherFocusReason);
}

// Opens the odds editor on the current cell, for a mouse click and for muovi_editor() alike.
// Nothing opens without matches, on a heading, on a hidden row or in a column whose second heading
// is empty, such as an excluded X.
void form_qorv1::MSFlexGrid1_Click() {
    auto* g = MSFlexGrid1;
    if (g->Rows() <= 2 || g->TextMatrix(1, g->Col()).isEmpty() || g->Row() < 2 || g->RowHeight(g->Row()) == 0) return;
    // Remembers which grid was edited last: cmdelimna_Click() uses it to decide whose current row
    // to delete.
    griglia_in_modifica_ = 1;
    txtpart->hide();
    txtpart->clear();
    // The scroll has to come before the editor is opened. It may set off the scroll handlers,
    // which hide the editors, and it moves the cell whose rectangle apri_editor() measures.
    g->scrollTo(g->model()->index(g->Row() - 1, g->Col()));
    apri_editor(txttemp, g);
}

// The same for the match grid, except that no column is closed: series and both teams can be
// edited whether or not the X is excluded.
void form_qorv1::MSFlexGrid2_Click() {
    auto* g = MSFlexGrid2;
    if (g->Rows() <= 2 || g->Row() < 2 || g->RowHeight(g->Row()) == 0) return;
    griglia_in_modifica_ = 2;
    txttemp->hide();
    txttemp->clear();
    g->scrollTo(g->model()->index(g->Row() - 1, g->Col()));
    apri_editor(txtpart, g);
}

// Brings a typed odd to its final form, in the box and in the cell; code columns are left as they
// are. It acts on the grid's current cell, so it has to run before the row or the column changes.
void form_qorv1::valida_txttemp() {
    if (!txttemp->isVisible() || cq::colonna_codice(MSFlexGrid1->Col())) return;
    const QString t = cq::valida_quota(txttemp->text());
    if (t != txttemp->text()) {
        txttemp->setText(t);
        MSFlexGrid1->setText(t);
    }
}

// Moves the editor to the next visible cell, which can be in the other grid. The destination comes
// from mappe_, so hidden rows and bookmakers are passed over. With no destination the editor stays
// where it is.
void form_qorv1::muovi_editor(cq::Tasto tasto, cq::Griglia da) {
    // While this is set, the scroll handlers leave the editors open: choosing the new cell can
    // scroll the grid, and the editor would vanish in the middle of the move.
    spostamento_da_tastiera_ = true;
    FlexGrid* g = da == cq::Griglia::Quote ? MSFlexGrid1 : MSFlexGrid2;
    // Done first, while the current cell is still the one that was typed in.
    if (da == cq::Griglia::Quote) valida_txttemp();
    const auto dove = cq::cella_successiva(mappe_, {da, g->Row(), g->Col()}, tasto, escludi_x_);
    if (dove) {
        FlexGrid* verso = dove->griglia == cq::Griglia::Quote ? MSFlexGrid1 : MSFlexGrid2;
        verso->setRow(dove->riga);
        verso->setCol(dove->colonna);
        if (dove->griglia == cq::Griglia::Quote) MSFlexGrid1_Click();
        else MSFlexGrid2_Click();
    }
    spostamento_da_tastiera_ = false;
}

// Handles the keys of the two cell editors and of the insertion boxes. Returning true keeps a key
// from the box, false lets the box treat it as usual. The name boxes also have this filter but
// match none of the cases, so their keys pass through.
bool form_qorv1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == txttemp || o == txtpart) {
        const cq::Griglia g = o == txttemp ? cq::Griglia::Quote : cq::Griglia::Partite;
        // Shift+Tab goes back a cell as Left does, never out of the grid to a heading button.
        const bool indietro = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if (indietro) {
            muovi_editor(cq::Tasto::Sinistra, g);
            return true;
        }
        // The arrows move between cells and not inside the text. Tab is caught here as well,
        // before Qt can use it to move the focus to another control.
        switch (k->key()) {
        case Qt::Key_Tab: muovi_editor(cq::Tasto::Tab, g); return true;
        case Qt::Key_Right: muovi_editor(cq::Tasto::Destra, g); return true;
        case Qt::Key_Left: muovi_editor(cq::Tasto::Sinistra, g); return true;
        case Qt::Key_Down: muovi_editor(cq::Tasto::Giu, g); return true;
        case Qt::Key_Up: muovi_editor(cq::Tasto::Su, g); return true;
        case Qt::Key_Backspace: case Qt::Key_Delete: return false;
        default: break;
        }
        // A key without a printable character is left to the box, which keeps the editing
        // shortcuts working. Return and Enter are the exception: they are swallowed and do nothing
        // in a cell.
        if (k->text().isEmpty() || k->text()[0].category() == QChar::Other_Control) return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        auto* editor = static_cast<QLineEdit*>(o);
        const QChar c = k->text()[0];
        // The two functions decide whether a character is accepted and in what form. For a match,
        // the text before the cursor counts too, so the same key can give a different character
        // depending on where it is typed.
        const auto preso = o == txttemp ? cq::carattere_quota(c) : cq::carattere_partita(editor->text().left(editor->cursorPosition()), c);
        if (preso) editor->insert(QString(*preso));
        if (preso) emit editor->textEdited(editor->text());
        // True also for a refused character, otherwise the box would insert it by itself.
        return true;
    }
    for (int i = 0; i < 7; ++i)
        if (o == txtnew[i]) {
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
                // Tells cerca_partita() not to complete the name after a deletion. Without it, a
                // letter just deleted would be filled in again at once.
                tasto_cancellazione_ = true;
                // Once a team's name is being erased, the match found before no longer holds, so
                // the other six boxes are emptied with it.
                if (i == 1 || i == 2)
                    for (int j = 0; j < 7; ++j)
                        if (j != i) txtnew[j]->clear();
                return false;
            }
            tasto_cancellazione_ = false;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Return goes to the next box, from 3 to 4 for example, and in the last one it
                // inserts the odds and clears the row for a new match. In box 0 it does nothing.
                if (i == 6) cmdinserisci_Click(0);
                else if (i >= 1) txtnew[i + 1]->setFocus();
                return true;
            }
            // Code and odds accept digits, and the odds a comma too; a typed point becomes a
            // comma, so "2.5" is entered as "2,5". Other printable characters are dropped. The
            // code, box 3, takes digits alone.
            if (i >= 3 && !k->text().isEmpty() && k->text()[0].category() != QChar::Other_Control) {
                QChar c = k->text()[0];
                if (c == u'.') c = u',';
                if (!(c.isDigit() || (c == u',' && i > 3))) return true;
                txtnew[i]->insert(QString(c));
                return true;
            }
            return false;
        }
    return false;
}

// ---------------------------------------------------------------- sorts, switch, autosave

void form_qorv1::cmdord_Click(int index) {
    // Two heading rows and a single match make 3, and one match needs no sorting.
    if (MSFlexGrid1->Rows() < 4) return;
    Operazione op(this);
    nascondi_editor();
    // The button's "Tag" holds the direction used last. The first click finds none and sorts
    // ascending, the second finds "asc" and sorts descending, the third goes back to ascending.
    // Each of the three buttons keeps its own.
    const bool discendente = cmdord[index]->property("Tag").toString() == QLatin1String("asc");
    cmdord[index]->setProperty("Tag", discendente ? QStringLiteral("desc") : QStringLiteral("asc"));
    cq::GruppoQuote g = gruppo();
    cq::ordina_per_testo(g.righe, index, !discendente);
    riordina(g.righe);
}

// Sorts the matches by the code of one bookmaker. Whole rows are moved, so series, teams and the
// odds of the other bookmakers stay with their match. Unlike the team headings, it keeps no
// direction between clicks.
void form_qorv1::cmdord2_Click(int index) {
    if (MSFlexGrid1->Rows() < 4) return;
    Operazione op(this);
    nascondi_editor();
    cq::GruppoQuote g = gruppo();
    cq::ordina_per_codice(g.righe, index);
    riordina(g.righe);
}

// The sorted rows back into the grids, the window frozen and the progress shown meanwhile.
void form_qorv1::riordina(const QList<cq::RigaQuote>& righe) {
    auto* progresso = Registry::instance().get<form_progress>(finestre::form_progress::id);
    if (progresso) progresso->avvia(this, int(righe.size()));
    {
        FinestraBloccata blocco(this);
        riempi_righe(righe, progresso);
    }
    if (progresso) progresso->hide();
    // Hidden matches may have moved with the sort, so the map of visible rows has to be made
    // again.
    CREA_MATRICE_CELLE();
    MSFlexGrid1->verticalScrollBar()->setValue(0);
}

// Runs after the box has already changed, hence the flip back when the user says No; setChecked()
// does not emit clicked, so the question is not asked twice. With no matches in the grid there is
// nothing to lose and no question.
void form_qorv1::Check2_Click() {
    const bool nuovo = Check2->isChecked();
    if (MSFlexGrid1->Rows() > 2 &&
        !domanda(QStringLiteral("Attenzione modificando la visibilità del segno X tutte le quote inserite verranno perse. Proseguire?"),
                 TitoloMessaggio::Programma, this)) {
        Check2->setChecked(!nuovo);
        torna_all_editor();
        return;
    }
    escludi_x_ = nuovo;
    inizializza_griglia();
    // inizializza_griglia() has just put back default names and full widths; this applies the
    // stored list of bookmakers again.
    controllo_qorv();
}

// Called once a minute. From a count of 0, four calls raise the count and the fifth saves, so an
// autosave comes about every five minutes.
void form_qorv1::Timer1_Timer() {
    if (contatore_timer < 4) {
        ++contatore_timer;
        return;
    }
    // only between operations, and never an empty group: the last autosave keeps its matches
    if (operazioni_ > 0 || MSFlexGrid1->Rows() <= cq::righe_intestazione) return;
    // Reset only here, past the checks: a save put off by an operation in progress or by an empty
    // grid leaves the count at 4 and is tried again a minute later.
    contatore_timer = 0;
    scrivi_dati(QStringLiteral("~autosave"));  // not a save of the user's: what was saved stays
}

// Writes the group as name.qorv in the systems folder and says whether it succeeded. silenzioso
// suppresses the message and not the result, so a silent caller still has to look at the return
// value.
bool form_qorv1::scrivi_dati(const QString& nome, bool silenzioso) {
    const QString file = QDir(vm::programma::stato().percorso_sistemi).filePath(nome + ".qorv");
    bool completo = false;
    const QByteArray dati = cq::scrivi_gruppo(gruppo(), true, &completo);
    // If the group could not be put together in full, the write is not attempted, and a file saved
    // earlier under that name keeps its contents.
    if (completo && vm::file::scrivi_sicuro(file.toStdString(), dati)) return true;
    if (!silenzioso)
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile salvare il gruppo di quote:")) + " " + nome + ".qorv",
               QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, this);
    return false;
}

// One button with two meanings. In the calculation view it goes back to the odds, swapping the
// buttons of Frame7; otherwise it closes the window and ends the program, unless closeEvent()
// refuses.
void form_qorv1::Command1_Click() {
    if (MSFlexGrid3->isVisible()) {
        for (QWidget* w : {static_cast<QWidget*>(MSFlexGrid3), static_cast<QWidget*>(MSFlexGrid4),
                           static_cast<QWidget*>(Command12), static_cast<QWidget*>(Command13),
                           static_cast<QWidget*>(Command14), static_cast<QWidget*>(Command15),
                           static_cast<QWidget*>(Command16)})
            w->hide();
        for (QWidget* w : {static_cast<QWidget*>(Command17), static_cast<QWidget*>(Command18), static_cast<QWidget*>(cmdimporta_quote),
                           static_cast<QWidget*>(Check2)})
            w->show();
        return;
    }
    // Asked where odds typed since the user's last save would be lost; No keeps them.
    if (!close()) return;
    termina_programma();
}

// ---------------------------------------------------------------- rows and the insertion panel

void form_qorv1::cmdnuova_Click() {
    // Adds an empty match at the end of both grids and opens the editor on its series.
    nascondi_editor();
    // The old row count is also the index of the row about to be added.
    const int r = MSFlexGrid1->Rows();
    MSFlexGrid1->setRows(r + 1);
    MSFlexGrid2->setRows(r + 1);
    MSFlexGrid1->setRowHeight(r, altezza_riga);
    MSFlexGrid2->setRowHeight(r, altezza_riga);
    erase_campionati();
    // The map must know the new row before the editor opens, or the arrow keys could not move
    // through it.
    CREA_MATRICE_CELLE();
    MSFlexGrid2->setRow(r);
    MSFlexGrid2->setCol(0);
    MSFlexGrid2_Click();
}

void form_qorv1::cmdelimna_Click() {
    // The row comes from the grid edited last, since each grid has a current row of its own. It is
    // then removed from both, so that matches and odds stay side by side.
    const int r = griglia_in_modifica_ == 1 ? MSFlexGrid1->Row() : MSFlexGrid2->Row();
    nascondi_editor();
    // Three rows mean a single match, which is removed whatever the current row is.
    if (MSFlexGrid1->Rows() == 3) {
        MSFlexGrid1->setRows(2);
        MSFlexGrid2->setRows(2);
    } else if (r >= cq::righe_intestazione && r < MSFlexGrid1->Rows()) {
        MSFlexGrid1->RemoveItem(r);
        MSFlexGrid2->RemoveItem(r);
    }
    erase_campionati();
    CREA_MATRICE_CELLE();
}

void form_qorv1::cmdeliminatutto_Click() {
    // Asked where odds typed since the user's last save would be lost, as before a group replaces
    // them; No keeps them, and the editor they were being typed in.
    if (!lascia_lavoro({this}, QStringLiteral("Eliminare tutte le partite? Le quote non salvate andranno perse."))) {
        torna_all_editor();
        return;
    }
    lavoro_trattenuto(this);  // the window stays: odds typed next are asked over again
    nascondi_editor();
    MSFlexGrid1->setRows(2);
    MSFlexGrid2->setRows(2);
    // Fixed percentages are reset here as they are in mostra_gruppo(), because the matches they
    // were set with are gone.
    cq::stato_calcolo().azzera_percentuali_fisse();
    erase_campionati();
    CREA_MATRICE_CELLE();
}

// Opens the insertion panel in place of the grids and makes the window shorter to fit it. It needs
// at least one match, since odds can be inserted only for matches already in the grid.
void form_qorv1::Command7_Click() {
    if (MSFlexGrid1->Rows() < 3) return;
    nascondi_editor();
    const cq::CaricamentoElenco c = cq::carica_elenco(cartella_programma());
    // The names are read from the stored list each time the panel opens, so the radio buttons
    // follow a list confirmed in the meantime.
    for (int b = 0; b < cq::numero_bookmaker; ++b) optBook[b]->setText(cq::nome_mostrato(c.elenco, b));
    MSFlexGrid1->hide();
    MSFlexGrid2->hide();
    // Saved before the window is shortened; Command8_Click() restores this height.
    altezza_prima_ins_ = height();
    posa(Frame_ins, 195, 100, 11355, 4920);
    Frame_ins->show();
    Frame_ins->raise();
    // 4920 for the panel plus 750 around it, so the window becomes 5670 twips high.
    setFixedHeight(twips(4920 + 750));
    abilita_dopo_pannello(false);
}

// Undoes Command7_Click() step by step. It relies on altezza_prima_ins_ having been set there, so
// it makes sense only while the insertion panel is open.
void form_qorv1::Command8_Click() {
    MSFlexGrid1->show();
    MSFlexGrid2->show();
    setFixedHeight(altezza_prima_ins_);
    Frame_ins->hide();
    abilita_dopo_pannello(true);
}

// Empties the typed row and keeps the chosen bookmaker. The row number stored with the series box
// remains, but cmdinserisci_Click() refuses to work with empty names.
void form_qorv1::Command6_Click() {
    for (QLineEdit* t : txtnew) t->clear();
}

void form_qorv1::optBook_Click(int index) {
    txtqorv->setText(optBook[index]->text());
    // The index is kept on the box as its "Tag". Until a first choice is made the property does
    // not exist, and the methods that read it treat an invalid value as no bookmaker.
    txtqorv->setProperty("Tag", index);
    Frame8->hide();
    // Code and odds of the previous bookmaker must not be inserted under the new one. The search
    // that follows fills the boxes with the new bookmaker's values for the match in the "Squadra
    // A" box.
    for (int i = 3; i < 7; ++i) txtnew[i]->clear();
    cerca_partita(1);
    txtnew[1]->setFocus();
}

// The match whose home or away team begins with the text typed, read from the grids as they
// stand (odds inserted a moment ago included).
void form_qorv1::cerca_partita(int box) {
    // The seven boxes share this handler, but only the two team names start a search.
    if (box != 1 && box != 2) return;
    QLineEdit* t = txtnew[box];
    const int L = int(t->text().size());
    // The first letter is made a capital. setText() does not emit textEdited, so this does not
    // call the method again.
    if (L == 1 && t->text() != t->text().toUpper()) t->setText(t->text().toUpper());
    if (tasto_cancellazione_ || t->text().isEmpty()) return;
    const cq::GruppoQuote g = gruppo();
    const auto i = cq::trova_partita(g.righe, box, t->text());
    if (!i) return;
    const cq::RigaQuote& r = g.righe[*i];
    for (int j = 0; j < 3; ++j) txtnew[j]->setText(r.testi[j]);
    // The row in the grid goes with the series box, for cmdinserisci_Click() to write to: the
    // first match found, index 0, is row 2.
    txtnew[0]->setProperty("Tag", *i + cq::righe_intestazione);
    // If a bookmaker is chosen, its four values for the match are shown too. For bookmaker 2, box
    // 5 takes column 4 * 2 + 5 - 3 = 10, its X.
    const QVariant b = txtqorv->property("Tag");
    if (b.isValid())
        for (int k = 3; k < 7; ++k) txtnew[k]->setText(r.quota(4 * b.toInt() + k - 3));
    // The part added by the search is selected, so the next letter typed replaces it. With "Rom"
    // typed and "Roma" found, the selection starts at 3 and covers one letter.
    t->setSelection(L, int(t->text().size()) - L);
}

// Writes code and odds into the grid for the chosen match and bookmaker. Index 0 then empties the
// boxes for a new match; index 1 keeps them, so that the same match can be filled in for another
// bookmaker.
void form_qorv1::cmdinserisci_Click(int index) {
    if (txtnew[0]->text().isEmpty() || txtnew[1]->text().isEmpty() || txtnew[2]->text().isEmpty()) return;
    const QVariant b = txtqorv->property("Tag");
    const int r = txtnew[0]->property("Tag").toInt();
    // The stored row number may be older than the grid, so it is checked against the headings and
    // the current row count before use.
    if (!b.isValid() || r < cq::righe_intestazione || r >= MSFlexGrid1->Rows()) return;
    for (int k = 3; k < 7; ++k) {
        // Done again here because Return in the last box reaches this method directly from the key
        // filter, while the box still has the focus and its own conversion on leaving has not run.
        if (k >= 4) txtnew[k]->setText(cq::quota_in_centesimi(txtnew[k]->text()));
        MSFlexGrid1->setTextMatrix(r, 4 * b.toInt() + k - 3, txtnew[k]->text());
    }
    if (index == 0)
        for (int k = 0; k < 7; ++k) {
            // Copied to the row of last insertions before the box is emptied.
            txtnew1[k]->setText(txtnew[k]->text());
            txtnew[k]->clear();
        }
    txtqorv1->setText(txtqorv->text());
    txtnew[1]->setFocus();
}

// ---------------------------------------------------------------- printout

void form_qorv1::Command4_Click() {
    // Prints what is visible: hidden matches and hidden bookmakers are left out, because rows and
    // columns are taken from mappe_. The list is built in full before the printer is asked for.
    nascondi_editor();
    vm::print::ListaQuote lista;
    const cq::ElencoBookmaker e = elenco_dai_box();
    // A bookmaker counts as visible when its first column has a width, as set by applica_elenco().
    // The names have to match the columns in mappe_, or the printed headings would not stand over
    // their odds.
    for (int b = 0; b < cq::numero_bookmaker; ++b)
        if (MSFlexGrid1->ColWidth(4 * b) > 0) lista.bookmaker << cq::nome_mostrato(e, b);
    // Both lists of the map are read from index 1 and element 0 is skipped; the order of the print
    // is that of the grid.
    for (int k = 1; k < mappe_.righe_visibili.size(); ++k) {
        const int r = mappe_.righe_visibili[k];
        lista.partite.append({MSFlexGrid2->TextMatrix(r, 0), MSFlexGrid2->TextMatrix(r, 1), MSFlexGrid2->TextMatrix(r, 2)});
        QStringList quote;
        for (int c = 1; c < mappe_.colonne_visibili.size(); ++c) quote << MSFlexGrid1->TextMatrix(r, mappe_.colonne_visibili[c]);
        lista.quote.append(quote);
    }
    lista.data = QDate::currentDate();
    std::unique_ptr<vm::print::Printer> stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Quote")));
    // Without a printer nothing is printed, and the return comes before the cursor and the grids
    // are touched, so there is nothing to put back.
    if (!stampante) return;
    Operazione op(this);
    // Override cursors are kept on a stack, so this call needs its matching restore below; a
    // return added in between would leave the wait cursor on the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MSFlexGrid1->hide();
    MSFlexGrid2->hide();
    {
        // The window stays locked for the whole print, and the grids are shown again inside the
        // same block, before the lock is released.
        FinestraBloccata blocco(this);
        vm::print::stampa_lista_quote(*stampante, lista);
        stampante->endDoc();
        MSFlexGrid1->show();
        MSFlexGrid2->show();
    }
    QApplication::restoreOverrideCursor();
    esito_stampa(*stampante, this);
}

} // namespace vm::ui::compagno
