// The controls of the football betting window, placed as its design places them (twips).
#include "ui/betting/frmvelmora.h"
#include "ui/betting/frmvelmora_griglie.h"

#include "core/betting/eventi.h"
#include "core/text/formats.h"
#include "ui/common/cifra.h"
#include "ui/common/controlli.h"
#include "ui/common/didascalia_a_capo.h"
#include "ui/common/flexgrid.h"
#include "ui/common/traduzione_finestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace vm::ui::scommessa {

// Builds the child controls of the betting window and sets the state each one starts in.
// crea_controlli is the entry point: it makes the title strip, then calls crea_griglia,
// crea_pannelli_inferiori and crea_pannelli_nascosti, and ends with a few loose controls and a
// timer. The small helpers at the top fix the look of panels, outlines, lists and figures.
// Creation order matters throughout, because Qt stacks a later sibling above an earlier one and
// the layout relies on overlaps. Positions are relative to the parent passed in, so moving a panel
// moves its contents. The signals connected here concern only scrolling and column widths.
QFrame* riquadro_pannello(QWidget* padre, const char* nome, int l, int t, int w, int h, bool bordo) {
    QFrame* f = crea_riquadro(padre, nome, l, t, w, h);
    f->setFrameShape(bordo ? QFrame::Box : QFrame::NoFrame);
    f->setAutoFillBackground(true);  // panels shown over the grid hide what is under them
    return f;
}

namespace {

// Draws an outline around a group of controls. The outlines are created after the controls they
// enclose, so they lie on top of them; without the mouse-transparent attribute they would swallow
// the clicks meant for the lists and buttons inside. The background is left unfilled for the same
// reason, so the controls stay visible.
QFrame* forma(QWidget* padre, const char* nome, int l, int t, int w, int h) {
    auto* s = crea_controllo<QFrame>(padre, nome, l, t, w, h);
    s->setFrameShape(QFrame::Box);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    return s;
}

// Makes a drop-down list of fixed height, 315 twips. By default the user can only pick an existing
// entry; with modificabile set, free text is accepted too. setEditable has to come before
// setCompleter, because it creates the line edit, with a default completer, that
// setCompleter(nullptr) then strips.
QComboBox* lista(QWidget* padre, const char* nome, int l, int t, int w, bool modificabile = false) {
    auto* c = crea_controllo<QComboBox>(padre, nome, l, t, w, 315);
    c->setEditable(modificabile);
    if (modificabile) {
        // What is typed stays as typed until the box is left: no completion, no new entries.
        c->setCompleter(nullptr);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    c->setMaxVisibleItems(12);
    return c;
}

// Makes a sunken box for a computed figure. It is marked with non_tradurre because its text is a
// value and not a caption.
QLabel* etichetta_valore(QWidget* padre, const char* nome, int l, int t, int w) {
    QLabel* e = crea_cifra(padre, nome, l, t, w, 255);
    e->setFrameShape(QFrame::Panel);
    e->setFrameShadow(QFrame::Sunken);
    non_tradurre(e);
    return e;
}

} // namespace

// Members are filled in as the calls proceed, so a control must be created after the panel that is
// its parent. The order of the calls is also the stacking order and the default tab order.
void frmvelmora::crea_controlli() {
    Picture5 = riquadro_pannello(this, "Picture5", 105, 105, 10215, 300, false);
    lbltitolo = crea_etichetta(Picture5, "lbltitolo", QString(), 0, 0, 4500, 300);
    const char* verifiche[3] = {"Verifica Risultati sulla Colonna Ordinata", "Verifica Risultati Generale",
                                "Verifica Percentuale"};
    for (int i = 0; i < 3; ++i) {
        // The three captions sit side by side, 1900 twips apart: they start at 4560, 6460 and
        // 8360, and the last ends at 10210, just inside the 10215 of Picture5. A longer caption or
        // a fourth one would be clipped by the panel.
        lblverris[size_t(i)] = crea_etichetta(Picture5, QStringLiteral("lblverris_%1").arg(i),
                                              QString::fromUtf8(verifiche[i]), 4560 + i * 1900, 0, 1850, 300);
        // An explicit hide() is remembered by Qt: showing the window reveals its other children
        // but leaves these hidden until they are shown by name. The same holds for every hide()
        // below.
        lblverris[size_t(i)]->hide();
    }
    crea_griglia();
    crea_pannelli_inferiori();
    crea_pannelli_nascosti();

    cmd_probMedia = crea_pulsante(this, "cmd_probMedia", QStringLiteral("Probab. Medio/Alta"), 7800, 8250, 1800, 375);
    cmd_probAlta = crea_pulsante(this, "cmd_probAlta", QStringLiteral("Probab. Alta"), 9660, 8250, 1650, 375);
    Check4 = crea_controllo<QCheckBox>(this, "Check4", 10500, 6000, 2100, 255);
    Check4->setText(QStringLiteral("Analizza solo partite con risultato"));
    Check3 = crea_controllo<QCheckBox>(this, "Check3", 10500, 6300, 2100, 255);
    Check3->setText(QStringLiteral("Analizza solo partite senza risultato"));
    Check4->hide();
    Check3->hide();
    // The window owns the timer and deletes it. It is only prepared here, with a period of 300
    // milliseconds, and does not tick until start() is called.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(300);
    lblvalorescommessainiziale = crea_etichetta(this, "lblvalorescommessainiziale", QString(), 0, 0, 100, 100);
    lblvincitamassima = crea_etichetta(this, "lblvincitamassima", QString(), 0, 0, 100, 100);
    lblnumpartite = crea_etichetta(this, "lblnumpartite", QString(), 0, 0, 100, 100);
    // These labels start hidden, so their shared 100 by 100 place in the corner does not show.
    for (QLabel* l : {lblvalorescommessainiziale, lblvincitamassima, lblnumpartite}) l->hide();
}

void frmvelmora::crea_griglia() {
    Picture1 = riquadro_pannello(this, "Picture1", 105, 405, 8430, 3750, false);
    MSFlexGrid1 = crea_controllo<FlexGrid>(Picture1, "MSFlexGrid1", 0, 0, 8430, 3750);
    // The fixed rows and columns first, while the grid has its two columns: changing them lays
    // every cell and column out again.
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setFixedRows(2);
    MSFlexGrid1->setFixedCols(2);
    MSFlexGrid1->setCols(90);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Connected after the rows and columns are set, so the layout work above cannot call
    // disponi_intestazioni before the headings and buttons exist. From here on a changed column
    // width moves them again, unless intestazioni_sospese_ is set, which lets a run of width
    // changes pass without a new layout for each one.
    connect(MSFlexGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!intestazioni_sospese_) disponi_intestazioni();
    });

    // The merged group headings over row 0 and the buttons over row 1 of the event columns.
    for (size_t g = 0; g < intestazioni_gruppi.size(); ++g) {
        // The parent is the header's viewport and not the grid, so the label is positioned in
        // header coordinates and clipped to the header. It gets no geometry here.
        auto* l = new QLabel(MSFlexGrid1->horizontalHeader()->viewport());
        l->setObjectName(QStringLiteral("intestazione_gruppo_%1").arg(g));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        // Lets the mouse through to the header underneath, so the labels do not block its own
        // handling of clicks and drags.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        non_tradurre(l);
        intestazioni_gruppi[g] = l;
    }
    for (int c = vm::scommessa::primo_evento; c <= vm::scommessa::ultimo_evento; ++c) {
        // Column 3 maps to button 0, column 4 to button 1, and so on. The event columns must stay
        // within 3 to 86: a lower one would give a negative index, a higher one would run into
        // slots 84, 85 and 86, which hold the heading buttons created further down.
        const int i = c - 3;
        const QString testo = vm::scommessa::evento_pulsante(c);
        // The first button starts at 3000, right of the area for the two fixed columns, and each
        // next one 600 further on: button 2 stands at 4200. The top of 240 leaves room for the
        // group headings above.
        auto* b = crea_pulsante(Picture1, QStringLiteral("cmdprob_%1").arg(i), testo, 3000 + i * 600, 240, 600, 240);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();  // shown over the columns in view by disponi_intestazioni
        // An event whose caption is the single letter A keeps it in either language.
        if (testo == QLatin1String("A")) non_tradurre(b);
        cmdprob[size_t(i)] = b;
    }
    cmdprob[84] = crea_pulsante(Picture1, "cmdprob_84", QStringLiteral("Partite"), 0, 240, 3000, 240);
    cmdprob[84]->hide();  // the grid's own heading row shows "Squadra A" and "Squadra B" under it

    // Created after the grid and the event buttons, so that it covers them when shown. It is a
    // child of Picture1 and is therefore clipped to the grid's area.
    picquote = riquadro_pannello(Picture1, "picquote", 120, 0, 2760, 1980);
    lblPalinsesto = crea_etichetta(picquote, "lblPalinsesto", QStringLiteral("Palinsesto"), 120, 120, 1200, 255);
    txtPalinsesto = crea_casella(picquote, "txtPalinsesto", QString(), 1380, 120, 1260, 315);
    // Events of this box pass through the window's eventFilter before the box itself sees them.
    txtPalinsesto->installEventFilter(this);
    lblCodicePartita = crea_etichetta(picquote, "lblCodicePartita", QStringLiteral("Codice Partita"), 120, 520, 1200, 255);
    cmbevento = lista(picquote, "cmbevento", 1380, 520, 1260, true);
    lblQuota = crea_etichetta(picquote, "lblQuota", QStringLiteral("Quota"), 120, 920, 1200, 255);
    cmbquota = lista(picquote, "cmbquota", 1380, 920, 1260, true);
    lblsdescrserie = crea_etichetta(picquote, "lblsdescrserie", QString(), 120, 1280, 2520, 255);
    Command4 = crea_pulsante(picquote, "Command4", QStringLiteral("Conferma"), 120, 1560, 1200, 330);
    Command7 = crea_pulsante(picquote, "Command7", QStringLiteral("Annulla"), 1440, 1560, 1200, 330);
    picquote->hide();

    // The details beside the grid, row for row: the heading over row 0, the buttons over row 1.
    pic_cod = riquadro_pannello(this, "pic_cod", 8640, 405, 1965, 3750, false);
    Frame2[0] = riquadro_pannello(pic_cod, "Frame2_0", 0, 0, 1965, 3750, false);
    MSFlexGrid3 = crea_controllo<FlexGrid>(Frame2[0], "MSFlexGrid3", 0, 0, 1965, 3500);
    // Created after the grid so that it lies over row 0. A label is transparent by default, so the
    // filled background on the next line is what hides the cells below.
    Label31 = crea_etichetta(Frame2[0], "Label31", QStringLiteral("Dettagli Partite"), 15, 15, 1935, 240, Qt::AlignCenter);
    Label31->setAutoFillBackground(true);
    // The two buttons are children of pic_cod, created after Frame2[0], and so stay above the grid
    // inside it. Their widths join up: 15 + 800 = 815, where the second starts, and 815 + 1135 =
    // 1950, the right edge of Label31.
    cmdprob[85] = crea_pulsante(pic_cod, "cmdprob_85", QStringLiteral("       Codice"), 15, 255, 800, 240);
    cmdprob[86] = crea_pulsante(pic_cod, "cmdprob_86", QStringLiteral("                  Serie"), 815, 255, 1135, 240);
    // Two columns, the grid's own count: the code and the series.
    MSFlexGrid3->setRows(2);
    MSFlexGrid3->setFixedRows(2);
    MSFlexGrid3->setFixedCols(2);
    MSFlexGrid3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The details follow the main grid's rows, and the main grid theirs (the wheel or the keys
    // over the details), never beyond the main grid's own end.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, MSFlexGrid3->verticalScrollBar(),
            &QScrollBar::setValue);
    // The two connections form a loop that ends by itself, since a scroll bar emits valueChanged
    // only when its value really changes.
    connect(MSFlexGrid3->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valore) {
        QScrollBar* principale = MSFlexGrid1->verticalScrollBar();
        principale->setValue(valore);
        // setValue clamps to the main grid's range. If that ends at 40, is already there, and the
        // details move to 42, the main bar stays at 40 and emits nothing, so this line has to
        // bring the details back to 40.
        if (principale->value() != valore) MSFlexGrid3->verticalScrollBar()->setValue(principale->value());
    });

    Frame2[1] = riquadro_pannello(this, "Frame2_1", 105, 4160, 8430, 255, false);
    // Stands in for the main grid's own horizontal bar, which is switched off. It starts at 3000,
    // like the first event button, and ends at 8430 with the grid, so it spans only the event
    // columns.
    HScroll1 = crea_controllo<QScrollBar>(Frame2[1], "HScroll1", 3000, 0, 5430, 255);
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setRange(0, 54);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmvelmora::HScroll1_Change);
}

void frmvelmora::crea_pannelli_inferiori() {
    Picture3 = riquadro_pannello(this, "Picture3", 105, 5415, 1350, 540);
    Label3[4] = crea_etichetta(Picture3, "Label3_4", QStringLiteral("Partite"), 60, 30, 700, 240);
    lblpartsel = etichetta_valore(Picture3, "lblpartsel", 780, 30, 500);
    Label3[2] = crea_etichetta(Picture3, "Label3_2", QStringLiteral("Eventi"), 60, 270, 700, 240);
    lbleventisel = etichetta_valore(Picture3, "lbleventisel", 780, 270, 500);

    // Starts 15 twips before Picture3 ends (105 + 1350 = 1455), so the borders overlap and the
    // later panel is drawn on top.
    Picture8 = riquadro_pannello(this, "Picture8", 1440, 5400, 8775, 540);
    cmd_pronostici = crea_pulsante(Picture8, "cmd_pronostici", QStringLiteral("Pronostici"), 60, 60, 1140, 420);
    cmd_piramide = crea_pulsante(Picture8, "cmd_piramide", QStringLiteral("Piramide"), 1230, 60, 1080, 420);
    Command20 = crea_pulsante(Picture8, "Command20", QStringLiteral("Partite in Gioco"), 2340, 60, 1500, 420);
    Command19 = crea_pulsante(Picture8, "Command19", QStringLiteral("Quote Inserite"), 3870, 60, 1500, 420);
    Command11 = crea_pulsante(Picture8, "Command11", QStringLiteral("Cancella Selezioni"), 5400, 60, 1620, 420);
    Command10 = crea_pulsante(Picture8, "Command10", QStringLiteral("Stampa Probabilità"), 7050, 60, 1665, 420);
    // Spans exactly the row of six buttons, from 60 to 8715, and is created after them. While
    // shown, it hides them behind the message and takes the mouse clicks in their place.
    pic_cancella = riquadro_pannello(Picture8, "pic_cancella", 60, 60, 8655, 420);
    lblcancella = crea_etichetta(pic_cancella, "lblcancella", QStringLiteral("Cancellazione Eventi in Corso"), 0, 0, 8655,
                                 420, Qt::AlignCenter);
    pic_cancella->hide();

    Picture7 = riquadro_pannello(this, "Picture7", 75, 5910, 10140, 2070);
    // Amounts of a bet, on the left.
    Label7 = crea_etichetta(Picture7, "Label7", QStringLiteral("Importo Unitario Scommessa"), 120, 120, 2700, 255);
    cmbScomm = lista(Picture7, "cmbScomm", 2880, 90, 1200);
    Label8[6] = crea_etichetta(Picture7, "Label8_6", QStringLiteral("€"), 4140, 120, 200, 255);
    Label8[4] = crea_etichetta(Picture7, "Label8_4", QStringLiteral("Tassa sulla Puntata(%) "), 120, 480, 2700, 255);
    cmbtassap = lista(Picture7, "cmbtassap", 2880, 450, 1200);
    Label8[2] = crea_etichetta(Picture7, "Label8_2", QStringLiteral("Bonus (%) "), 120, 840, 2700, 255);
    cmbbonus = lista(Picture7, "cmbbonus", 2880, 810, 1200);
    Label8[3] = crea_etichetta(Picture7, "Label8_3", QStringLiteral("Vincita Massima Pagabile € "), 120, 1200, 2700, 255);
    cmbvinmax = lista(Picture7, "cmbvinmax", 2880, 1170, 1200);
    // Encloses the four rows of amounts above; a row added below them needs a taller outline.
    Shape7 = forma(Picture7, "Shape7", 60, 60, 4380, 1500);
    // The summary, in the middle.
    Label9[1] = crea_etichetta(Picture7, "Label9_1", QStringLiteral("Riepilogo Scommesse"), 4560, 60, 3000, 255, Qt::AlignCenter);
    Label8[0] = crea_etichetta(Picture7, "Label8_0", QStringLiteral("Scommesse Generate   N."), 4620, 360, 1900, 255);
    punti_carattere(Label8[0], 7);  // whole before its figure
    lblscomgen = etichetta_valore(Picture7, "lblscomgen", 6540, 360, 960);
    Label8[1] = crea_etichetta(Picture7, "Label8_1", QStringLiteral("Totale da Pagare"), 4620, 660, 1700, 255);
    Label8[5] = crea_etichetta(Picture7, "Label8_5", QStringLiteral("€"), 6330, 660, 200, 255);
    lbltotoalescomm[0] = etichetta_valore(Picture7, "lbltotoalescomm_0", 6540, 660, 960);
    Label9[0] = crea_etichetta(Picture7, "Label9_0", QStringLiteral("Vincita Max. € "), 4620, 960, 1300, 255);
    lblvinmax = etichetta_valore(Picture7, "lblvinmax", 5940, 960, 960);
    Label9[3] = crea_etichetta(Picture7, "Label9_3", QStringLiteral("Resa"), 6930, 960, 500, 255);
    lblresamax = etichetta_valore(Picture7, "lblresamax", 7440, 960, 960);
    Label11 = crea_etichetta(Picture7, "Label11", QStringLiteral("Vincita Min.  €"), 4620, 1260, 1300, 255);
    lblvinmin = etichetta_valore(Picture7, "lblvinmin", 5940, 1260, 960);
    Label12 = crea_etichetta(Picture7, "Label12", QStringLiteral("Resa"), 6930, 1260, 500, 255);
    lblresamin = etichetta_valore(Picture7, "lblresamin", 7440, 1260, 960);
    Shape8 = forma(Picture7, "Shape8", 4500, 30, 3960, 1530);
    // Generation, on the right.
    // The width of its frame, not only of the buttons under it.
    Label9[2] = crea_etichetta(Picture7, "Label9_2", QStringLiteral("Genera Scommesse"), 8540, 60, 1520, 255, Qt::AlignCenter);
    Command12 = crea_pulsante(Picture7, "Command12", QStringLiteral("Integrali"), 8580, 360, 1440, 375);
    Command8 = crea_pulsante(Picture7, "Command8", QStringLiteral("Filtro And/Link"), 8580, 780, 1440, 375);
    Cmdscomposizione = crea_pulsante(Picture7, "Cmdscomposizione", QStringLiteral("Scomposizione"), 8580, 1200, 1440, 375);
    Shape9 = forma(Picture7, "Shape9", 8520, 30, 1560, 1530);
    // Output of the generated bets, along the bottom.
    cmdvideo = crea_pulsante(Picture7, "cmdvideo", QStringLiteral("Video"), 120, 1620, 1200, 375);
    cmdtabulato = crea_pulsante(Picture7, "cmdtabulato", QStringLiteral("Tabulato"), 1380, 1620, 1200, 375);
    // Lies over the bottom strip, to the right of cmdvideo and cmdtabulato, which end at 2580 and
    // so stay reachable while it is shown.
    pic_stampa = riquadro_pannello(Picture7, "pic_stampa", 2700, 1590, 7380, 435);
    cmdstampa = crea_pulsante(pic_stampa, "cmdstampa", QStringLiteral("Stampa"), 30, 30, 1200, 375);
    cmdannullastampa = crea_pulsante(pic_stampa, "cmdannullastampa", QStringLiteral("Annulla"), 1290, 30, 1200, 375);
    pic_stampa->hide();

    Picture4 = riquadro_pannello(this, "Picture4", 75, 8100, 10140, 540);
    cmbstabilizza = lista(Picture4, "cmbstabilizza", 60, 105, 1500);
    Command13 = crea_pulsante(Picture4, "Command13", QStringLiteral("Stabilizza Resa"), 1620, 60, 1380, 420);
    Command18 = crea_pulsante(Picture4, "Command18", QStringLiteral("Annulla Stabilizzazione"), 3060, 60, 1860, 420);
    Command14 = crea_pulsante(Picture4, "Command14", QStringLiteral("Controllo Vincita"), 4980, 60, 1440, 420);
    Command9 = crea_pulsante(Picture4, "Command9", QStringLiteral("Salva Scommessa"), 6480, 60, 1380, 420);
    Command3 = crea_pulsante(Picture4, "Command3", QStringLiteral("Nuova Ricerca"), 7920, 60, 1200, 420);
    cmdesci = crea_pulsante(Picture4, "cmdesci", QStringLiteral("Esci"), 9180, 60, 900, 420);
    // The other buttons keep their places, so a gap from 3060 to 4920 remains while this one is
    // hidden.
    Command18->hide();
    // "Salva Scommessa" is wider than its button: on two lines, the button where it stands.
    didascalia_a_capo(Command9);
}

// Makes the panels that appear over the others on demand. It runs after the grid and the lower
// panels so that these lie on top: pic_st_pr, for one, covers parts of the main grid, of the
// details and of the scroll bar under the grid.
void frmvelmora::crea_pannelli_nascosti() {
    // The bet viewer's panel pic_video is made by its first "Video" (frmvelmora_video.cpp).
    pic_st_pr = riquadro_pannello(this, "pic_st_pr", 3240, 2040, 5625, 2430);
    crea_etichetta(pic_st_pr, "Label_st_pr", QStringLiteral("Tabulato Probabilità Eventi"), 120, 120, 5385, 255, Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        check_st_pr[size_t(i)] = crea_controllo<QCheckBox>(pic_st_pr, QStringLiteral("check_st_pr_%1").arg(i), 240 + i * 1800, 480, 1700, 255);
        check_st_pr[size_t(i)]->setText(QStringLiteral("Sezione %1").arg(i + 1));
    }
    txtdallapart = crea_casella(pic_st_pr, "txtdallapart", QString(), 1200, 960, 900, 315);
    txtallapart = crea_casella(pic_st_pr, "txtallapart", QString(), 3300, 960, 900, 315);
    cmd_stampa_pr = crea_pulsante(pic_st_pr, "cmd_stampa_pr", QStringLiteral("Stampa"), 1200, 1800, 1400, 420);
    cmdannulla_st_pr = crea_pulsante(pic_st_pr, "cmdannulla_st_pr", QStringLiteral("Annulla"), 3000, 1800, 1400, 420);
    crea_etichetta(pic_st_pr, "Label30_0", QStringLiteral("dalla Partita N."), 120, 180, 1400, 255);
    crea_etichetta(pic_st_pr, "Label30_1", QStringLiteral("alla Partita N."), 2760, 180, 1400, 255);
    // The print panel keeps its Italian captions in either language.
    for (QWidget* c : pic_st_pr->findChildren<QWidget*>()) non_tradurre(c);
    pic_st_pr->hide();

    pic_bigprogress = riquadro_pannello(this, "pic_bigprogress", 105, 720, 10140, 540);
    lblmsgprogress[0] = crea_etichetta(pic_bigprogress, "lblmsgprogress_0", QString(), 60, 30, 10020, 240, Qt::AlignCenter);
    pic_bigest = riquadro_pannello(pic_bigprogress, "pic_bigest", 60, 300, 10020, 180);
    // The bar starts with zero width, so nothing of it shows. Its parent pic_bigest clips it,
    // which makes 10020 twips the widest it can appear.
    pic_bigbarra = riquadro_pannello(pic_bigest, "pic_bigbarra", 0, 0, 0, 180, false);
    // Takes the same rectangle as lblmsgprogress[0] and lies above it. With both shown the two
    // texts would be drawn over each other, so this one starts hidden.
    lblmsgprogress[1] = crea_etichetta(pic_bigprogress, "lblmsgprogress_1", QString(), 60, 30, 10020, 240, Qt::AlignCenter);
    lblmsgprogress[1]->hide();
    pic_bigprogress->hide();
}

} // namespace vm::ui::scommessa
