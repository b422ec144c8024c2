/*
 * Turns a table of grand-prix drivers into a system of bets: a press on an event cell opens a
 * small panel for code and odds, and the odds entered are combined into bets, priced, stabilised
 * and viewed one by one. tabella_ holds drivers and picks, righe_ links shown rows to its records,
 * integrali_ holds the generated bets and importi_ their single stakes. A change of picks goes
 * through scarta_scommesse, so that bets never outlive the picks they came from, and ends in
 * aggiorna_prospetto, which derives figures and button states from those members. imposta_tabella
 * starts a new table.
 */
#include "ui/grandprix/Form_f1g.h"

#include "core/betting/denaro.h"
#include "core/betting/prospetto.h"
#include "core/betting/selezioni.h"
#include "core/betting/vincita_massima.h"
#include "core/grandprix/salvataggio_gp.h"
#include "core/development/stabilizzazione.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/betting/vincita_massima_finestra.h"
#include "ui/common/attesa.h"
#include "ui/common/cifra.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/motivo_disabilitato.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/video_scommessa.h"
#include "ui/common/tasto_esc.h"
#include "ui/filters/via_quadri.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1g);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;
namespace sc = vm::scommessa;
using vm::lingua::traduci;
using vm::gp::RecordGp;

// Column bands of the probability grid (&HBBGGRR), by field 0..7; the red of an event in play.
unsigned colore_banda(int campo) {
    // One number serves both text fields and events: carica_griglia passes 0 to 3 for the text
    // columns and the event number itself for the others. Events 6 and 7 take the default band.
    switch (campo) {
    case 0: case 1: return 0xFDEAEA;
    case 2: case 3: return 0xC0FFFF;
    case 4: case 5: return 0xC0FFC0;
    default: return 0xC0E0FF;
    }
}
constexpr unsigned rosso = 255;

// Grid column widths (twips): column 0 (competition), then the columns of headings 0..7.
constexpr int larghezza_campionato = 1500;
// Entry i belongs to heading i and to grid column i + 1, since column 0 is the competition. The
// button loop and setColWidth both read this list, so a width changed here moves heading and
// column together.
constexpr std::array<int, 8> larghezze{700, 1700, 1800, 1600, 1450, 1450, 1450, 1450};
// Indexed like cmdprob2: 0 to 7 stand over grid columns 1 to 8, while 8 stands over column 0. The
// order must follow larghezze and the event numbers, because a heading's index is also what
// cmdprob2_Click receives.
constexpr const char* intestazioni[10] = {"N. GP",        "Gran Premio",      "Pilota",      "Scuderia",
                                          "Classificato", "Non Classificato", "Vincente GP", "Pole Position",
                                          "Campionato",   "Pole Position"};

// Without autoFillBackground a child frame would not paint its Window colour and the parent would
// show through. Inside this function f is the frame and hides the namespace alias of the same
// name.
void colora(QFrame* f, unsigned bgr) {
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, FlexGrid::bgr(bgr));
    f->setPalette(p);
}

} // namespace

// The order of the crea_ calls matters: the odds panel is made a child of the grid, and
// crea_prospetto measures pic_f1, so crea_controlli has to run first. The translation and the Esc
// exits come after the controls they work on.
Form_f1g::Form_f1g() {
    ui::shell::disabilita_menu(this);
    setWindowTitle(QStringLiteral("Velmora Zentar"));
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    crea_controlli();
    crea_pannello_quote();
    crea_prospetto();
    crea_visore();
    crea_controlli_vincite();
    crea_controlli_stampa();
    collega_scomposizione();
    traduci_finestra(this);
    // Esc: the way out of the panel shown (the bets' view, the notice, the printouts, the odds); last the
    // window's "Esci", which asks where picks would be lost.
    esc_uscite(this, {{Command15},
                      // The notice of drivers without a result: gone, the window given back as its "Ok" does.
                      {nullptr, [this] { return pic_aggiornate->isVisible(); },
                       [this] {
                           pic_aggiornate->hide();
                           Command17_Click();
                       }},
                      {cmdannulla_st_pr},
                      {cmdannullastampa},
                      {Command2},
                      {cmdesci}});
    // Work to lose: the system its save would write, while an event is chosen.
    registra_lavoro(this, QStringLiteral("Uscire dalla scommessa? Quanto non è stato salvato andrà perso."), [this] {
        const vm::gp::SistemaGpSalvato s = sistema_in_memoria();
        return s.eventi > 0 ? vm::gp::scrivi_salvataggio_gp(s) : QByteArray();
    });
    // Set again after traduci_finestra: the plain title is what gets translated, and the suffix is
    // joined to the result, so it never becomes part of the text looked up.
    setWindowTitle(traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
}

void Form_f1g::crea_controlli() {
    // The common width of the bands in twips: 1500 + 330 for the competition column and a spare
    // margin, plus 11600 for the eight columns, makes 13430.
    int larghezza = larghezza_campionato + 330;
    for (int l : larghezze) larghezza += l;
    Picture5 = crea_riquadro(this, "Picture5", 105, 105, larghezza, 420);
    colora(Picture5, 0xF2D7D2);
    lbltitolo = crea_etichetta(Picture5, "lbltitolo", QString(), 90, 90, larghezza - 2600, 260);
    lblverris0 = crea_etichetta(Picture5, "lblverris_0", QStringLiteral("Verifica Risultati"), larghezza - 2400, 90,
                                2300, 260, Qt::AlignRight | Qt::AlignVCenter);
    lblverris0->hide();
    lblverris0->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the release of the mouse is caught in eventFilter, which
    // calls lblverris_Click.
    lblverris0->installEventFilter(this);

    pic_f1 = crea_riquadro(this, "pic_f1", 105, 525, larghezza, 4900);
    // The buttons act as the grid's headings, so each starts where its column starts. Heading 4,
    // the first event, begins at 1500 + 700 + 1700 + 1800 + 1600 = 7300 twips.
    int x = larghezza_campionato;
    for (int i = 0; i < 8; ++i) {
        cmdprob2[std::size_t(i)] = crea_pulsante(pic_f1, QStringLiteral("cmdprob2_%1").arg(i),
                                                 QString::fromUtf8(intestazioni[i]), x, 0, larghezze[std::size_t(i)], 450);
        x += larghezze[std::size_t(i)];
    }
    cmdprob2[8] = crea_pulsante(pic_f1, "cmdprob2_8", QString::fromUtf8(intestazioni[8]), 0, 0, larghezza_campionato, 450);
    cmdprob2[9] = crea_pulsante(pic_f1, "cmdprob2_9", QString::fromUtf8(intestazioni[9]), 0, 0, 100, 100);
    cmdprob2[9]->hide();
    for (int i = 0; i < 9; ++i) {
        // A press on a heading leaves the keyboard focus where it was.
        cmdprob2[std::size_t(i)]->setFocusPolicy(Qt::NoFocus);
        punti_carattere(cmdprob2[std::size_t(i)], 8);
        connect(cmdprob2[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdprob2_Click(i); });
    }
    MSFlexGridF1 = new FlexGrid(pic_f1);
    MSFlexGridF1->setObjectName("MSFlexGridF1");
    posa(MSFlexGridF1, 0, 450, larghezza, 4450);
    MSFlexGridF1->setFixedRows(1);
    MSFlexGridF1->setFixedCols(0);
    MSFlexGridF1->setCols(11);
    MSFlexGridF1->setRows(1);
    // Row 0 is the fixed heading row, flattened to nothing because the buttons above take its
    // place. It still counts, so the data rows start at 1 and the row count is one more than the
    // drivers shown.
    MSFlexGridF1->setRowHeight(0, 0);
    MSFlexGridF1->setColWidth(0, larghezza_campionato);
    for (int c = 1; c <= 8; ++c) MSFlexGridF1->setColWidth(c, larghezze[std::size_t(c - 1)]);
    // Columns 9 and 10 have no width but are filled by carica_griglia with the archive and the
    // frequent-driver mark of the row.
    MSFlexGridF1->setColWidth(9, 0);
    MSFlexGridF1->setColWidth(10, 0);
    for (int c = 0; c < 11; ++c) MSFlexGridF1->setColAlignment(c, Qt::AlignCenter);
    // Presses anywhere in the grid arrive here; premi_cella itself turns away the rows and columns
    // that hold no event.
    connect(MSFlexGridF1, &FlexGrid::MouseDown, this, [this](Qt::MouseButton) {
        premi_cella(MSFlexGridF1->Row(), MSFlexGridF1->Col());
    });

    Picture8 = crea_riquadro(this, "Picture8", 105, 5480, larghezza, 480);
    colora(Picture8, 0xF2D7D2);
    Check1 = crea_controllo<QCheckBox>(Picture8, "Check1", 120, 90, 1800, 300);
    Check1->setText(QStringLiteral("Piloti Frequenti"));
    Command20 = crea_pulsante(Picture8, "Command20", QStringLiteral("Piloti in Gioco"), 1950, 60, 1750, 360);
    Command19 = crea_pulsante(Picture8, "Command19", QStringLiteral("Quote Inserite"), 3750, 60, 1750, 360);
    Command11 = crea_pulsante(Picture8, "Command11", QStringLiteral("Cancella Selezioni"), 5550, 60, 1750, 360);
    Command10 = crea_pulsante(Picture8, "Command10", QStringLiteral("Stampa Probabilità"), 7350, 60, 1750, 360);
    // The row a size smaller: "Stampa Probabilità" is wider than its button at the frame's size.
    for (QPushButton* c : {Command20, Command19, Command11, Command10}) punti_carattere(c, 7.5);
    Picture3 = crea_riquadro(Picture8, "Picture3", 9200, 30, larghezza - 9250, 420);
    Label_eventi = crea_etichetta(Picture3, "Label_eventi", QStringLiteral("Eventi Selezionati"), 0, 60, 1550, 300);
    lbleventisel = crea_cifra(Picture3, "lbleventisel", 1550, 60, 400, 300, Qt::AlignLeft | Qt::AlignVCenter);
    Label_piloti = crea_etichetta(Picture3, "Label_piloti", QStringLiteral("Piloti Selezionati"), 2000, 60, 1550, 300);
    lblpartsel = crea_cifra(Picture3, "lblpartsel", 3550, 60, 400, 300, Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* l : {Label_eventi, lbleventisel, Label_piloti, lblpartsel}) punti_carattere(l, 8);

    connect(Command20, &QPushButton::clicked, this, &Form_f1g::Command20_Click);
    connect(Command19, &QPushButton::clicked, this, &Form_f1g::Command19_Click);
    connect(Command11, &QPushButton::clicked, this, &Form_f1g::Command11_Click);
}

void Form_f1g::crea_pannello_quote() {
    // A child of the grid, not of the window: its position is in grid coordinates, which is what
    // premi_cella computes when it places the panel next to the pressed cell.
    picquote2 = crea_riquadro(MSFlexGridF1, "picquote2", 0, 0, 2900, 1500);
    picquote2->setFrameShape(QFrame::Box);
    colora(picquote2, 0xE0E0E0);
    lblsdescrserie2 = crea_etichetta(picquote2, "lblsdescrserie2", QString(), 60, 45, 2780, 260);
    Label_codice = crea_etichetta(picquote2, "Label_codice", QStringLiteral("Codice Evento"), 60, 330, 1350, 240);
    Label_quota = crea_etichetta(picquote2, "Label_quota", QStringLiteral("Quota"), 1490, 330, 1350, 240);
    cmbevento2 = crea_controllo<QComboBox>(picquote2, "cmbevento2", 60, 570, 1350, 330);
    cmbquota2 = crea_controllo<QComboBox>(picquote2, "cmbquota2", 1490, 570, 1350, 330);
    for (QComboBox* c : {cmbevento2, cmbquota2}) {
        c->setEditable(true);
        // What is typed stays as typed: completed from the list, "11" would become "1100".
        c->setCompleter(nullptr);
        c->setInsertPolicy(QComboBox::NoInsert);
        testo_sostituito(c);
        c->installEventFilter(this);  // the Enter chain
    }
    cmbevento2->addItems(sc::lista_codici_partita());
    cmbquota2->addItems(sc::lista_quote());
    Command1 = crea_pulsante(picquote2, "Command1", QStringLiteral("Conferma"), 60, 1020, 1350, 375);
    Command2 = crea_pulsante(picquote2, "Command2", QStringLiteral("Annulla"), 1490, 1020, 1350, 375);
    // Tab goes through the panel in its order: the lists' typing boxes were made after the buttons.
    setTabOrder(cmbevento2, cmbquota2);
    setTabOrder(cmbquota2, Command1);
    setTabOrder(Command1, Command2);
    picquote2->hide();
    connect(Command1, &QPushButton::clicked, this, &Form_f1g::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form_f1g::Command2_Click);
}

void Form_f1g::crea_prospetto() {
    // Converted back from the real width of pic_f1, so this band ends level with the grid above.
    // It needs crea_controlli to have made pic_f1.
    const int larghezza = fmt::twips_di(pic_f1->width());
    Picture7 = crea_riquadro(this, "Picture7", 105, 6020, larghezza, 2250);
    colora(Picture7, 0xFFF0E0);
    // Three bands: the money lists, the figures, the commands.
    const int la = 2900, xa = 3050, lc = 1500;
    Label7 = crea_etichetta(Picture7, "Label7", QStringLiteral("Importo Unitario Scommessa"), 120, 90, la, 280);
    cmbScomm = crea_controllo<QComboBox>(Picture7, "cmbScomm", xa, 60, lc, 330);
    Label_bonus = crea_etichetta(Picture7, "Label_bonus", QStringLiteral("Bonus %"), 120, 510, la, 280);
    cmbbonus = crea_controllo<QComboBox>(Picture7, "cmbbonus", xa, 480, lc, 330);
    Label_tassa = crea_etichetta(Picture7, "Label_tassa", QStringLiteral("Tassa sulla Giocata %"), 120, 930, la, 280);
    cmbtassap = crea_controllo<QComboBox>(Picture7, "cmbtassap", xa, 900, lc, 330);
    Label_vinmax = crea_etichetta(Picture7, "Label_vinmax", QStringLiteral("Vincita Massima Pagabile € "), 120, 1350,
                                  la, 280);
    cmbvinmax = crea_controllo<QComboBox>(Picture7, "cmbvinmax", xa, 1320, lc, 330);
    Label_stab = crea_etichetta(Picture7, "Label_stab", QStringLiteral("Stabilizzazione"), 120, 1770, la, 280);
    cmbstabilizza = crea_controllo<QComboBox>(Picture7, "cmbstabilizza", xa, 1740, lc, 330);
    cmbstabilizza->addItem(traduci(QStringLiteral("Normale")));
    cmbstabilizza->addItem(traduci(QStringLiteral("Multipli di 3")));

    const int x = 4700, lf = 2300, xv = x + lf + 50, lv = 1200;
    Label8_0 = crea_etichetta(Picture7, "Label8_0", QStringLiteral("Scommesse Generate N."), x, 90, lf, 280);
    lblscomgen = crea_cifra(Picture7, "lblscomgen", xv, 90, lv, 280, Qt::AlignLeft | Qt::AlignVCenter);
    Label_totale = crea_etichetta(Picture7, "Label_totale", QStringLiteral("Totale da Pagare"), x, 510, lf, 280);
    lbltotoalescomm0 = crea_cifra(Picture7, "lbltotoalescomm_0", xv, 510, lv, 280, Qt::AlignLeft | Qt::AlignVCenter);
    Label_vincite = crea_etichetta(Picture7, "Label_vincite", QStringLiteral("Vincita Min. / Max."), x, 930, lf, 280);
    lblvinmin = crea_cifra(Picture7, "lblvinmin", xv, 930, lv, 280, Qt::AlignLeft | Qt::AlignVCenter);
    lblvinmax = crea_cifra(Picture7, "lblvinmax", xv + lv, 930, lv, 280, Qt::AlignLeft | Qt::AlignVCenter);
    Label_rese = crea_etichetta(Picture7, "Label_rese", QStringLiteral("Resa Min. / Max."), x, 1350, lf, 280);
    lblresamin = crea_cifra(Picture7, "lblresamin", xv, 1350, lv, 280, Qt::AlignLeft | Qt::AlignVCenter);
    lblresamax = crea_cifra(Picture7, "lblresamax", xv + lv, 1350, lv, 280, Qt::AlignLeft | Qt::AlignVCenter);

    // Two columns of buttons are measured from the right edge. Video and Tabulato share one
    // button's width: (1700 - 60) / 2 = 820 each, and 820 + 60 + 820 gives 1700 again.
    const int lb = 1700, xb = larghezza - 2 * lb - 130, xb2 = xb + lb + 60, mezzo = (lb - 60) / 2;
    Command12 = crea_pulsante(Picture7, "Command12", QStringLiteral("Integrali"), xb, 60, lb, 375);
    // Command13 and Command18 lie on the same spot; aggiorna_prospetto shows the first while
    // importi_ is empty and the second once the stakes are stabilised.
    Command13 = crea_pulsante(Picture7, "Command13", QStringLiteral("Stabilizza Resa"), xb, 480, lb, 375);
    Command18 = crea_pulsante(Picture7, "Command18", QStringLiteral("Annulla Stabilizzazione"), xb, 480, lb, 375);
    Command8 = crea_pulsante(Picture7, "Command8", QStringLiteral("Filtro And/Link"), xb, 900, lb, 375);
    Command14 = crea_pulsante(Picture7, "Command14", QStringLiteral("Controllo Vincita"), xb, 1320, lb, 375);
    Cmdscomposizione = crea_pulsante(Picture7, "Cmdscomposizione", QStringLiteral("Scomposizione"), xb, 1740, lb, 375);
    cmdvideo = crea_pulsante(Picture7, "cmdvideo", QStringLiteral("Video"), xb2, 60, mezzo, 375);
    cmdtabulato = crea_pulsante(Picture7, "cmdtabulato", QStringLiteral("Tabulato"), xb2 + mezzo + 60, 60, mezzo, 375);
    Command9 = crea_pulsante(Picture7, "Command9", QStringLiteral("Salva Scommessa"), xb2, 480, lb, 375);
    Command3 = crea_pulsante(Picture7, "Command3", QStringLiteral("Nuova Ricerca"), xb2, 1320, lb, 375);
    cmdesci = crea_pulsante(Picture7, "cmdesci", QStringLiteral("Esci"), xb2, 1740, lb, 375);
    for (QPushButton* p : {Command12, Command13, Command18, Command8, Command14, Cmdscomposizione, cmdvideo, cmdtabulato,
                           Command9, Command3, cmdesci})
        punti_carattere(p, 8);
    {
        // Its caption is the longest of the column: the same letters at their neighbours' size,
        // set narrower, not smaller.
        QFont stretto = Command18->font();
        stretto.setStretch(QFont::Condensed);
        Command18->setFont(stretto);
    }
    Command18->hide();

    cmbScomm->addItems(sc::lista_puntate_scommessa());
    // The entries run from 0 to 100 in steps of one, so the index is the percentage itself.
    // denaro() and Command13_Click read the index and not the text; a step of another size would
    // break both.
    for (int i = 0; i <= 100; ++i) cmbbonus->addItem(QString::number(i));
    cmbtassap->addItems(sc::lista_tasse());
    cmbvinmax->addItems(sc::lista_vincita_massima());

    // The lists are connected after they are filled: addItems makes the first entry current, which
    // would otherwise start a refresh for each list during construction.
    connect(cmbScomm, &QComboBox::currentIndexChanged, this, &Form_f1g::cmbScomm_Click);
    connect(cmbbonus, &QComboBox::currentIndexChanged, this, [this] { aggiorna_prospetto(); });
    connect(cmbtassap, &QComboBox::currentIndexChanged, this, [this] { aggiorna_prospetto(); });
    // activated is sent for a choice by the user and not for setCurrentIndex, so a value set from
    // code is not written back to disk. Where iniz_f1 does need the write, it calls the slot
    // itself.
    connect(cmbvinmax, &QComboBox::activated, this, &Form_f1g::cmbvinmax_Click);
    connect(Command12, &QPushButton::clicked, this, &Form_f1g::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &Form_f1g::Command13_Click);
    connect(Command18, &QPushButton::clicked, this, &Form_f1g::Command18_Click);
    connect(cmdvideo, &QPushButton::clicked, this, &Form_f1g::cmdvideo_Click);
    connect(Command3, &QPushButton::clicked, this, &Form_f1g::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &Form_f1g::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form_f1g::Command9_Click);
    connect(cmdesci, &QPushButton::clicked, this, &Form_f1g::cmdesci_Click);
}

void Form_f1g::crea_visore() {
    pic_video = crea_riquadro(this, "pic_video", 0, 0, 10215, 4290);
    pic_video->setFrameShape(QFrame::Box);
    Label_vai = crea_etichetta(pic_video, "Label_vai", QStringLiteral("Vai alla Scommessa N."), 0, 0, 100, 100);
    txtvai = crea_casella(pic_video, "txtvai", QString(), 0, 0, 100, 100);
    cmdvai = crea_pulsante(pic_video, "cmdvai", QStringLiteral("Vai"), 0, 0, 100, 100);
    cmdindietrovideo = crea_pulsante(pic_video, "cmdindietrovideo", QStringLiteral("Indietro"), 0, 0, 100, 100);
    Cmdavantivideo = crea_pulsante(pic_video, "Cmdavantivideo", QStringLiteral("Avanti"), 0, 0, 100, 100);
    Command15 = crea_pulsante(pic_video, "Command15", QStringLiteral("Esci"), 0, 0, 100, 100);
    // A driver's line: its event code, driver and racing team (its name split at the first "-"),
    // the event bet on and its odds.
    video_ = new PannelloVideo({pic_video, Label_vai, txtvai, cmdvai, Cmdavantivideo, cmdindietrovideo, Command15},
                               {{"lblcod", 0, 1260, true},
                                {"lblpartiteA", 1245, 1680, false},
                                {"lblpartiteB", 2910, 1680, false},
                                {"lblevento", 4575, 2265, true},
                                {"lblquota", 6825, 735, false}},
                               {{"Codice Evento", 1, 0, 1260},
                                {"Pilota", 0, 1245, 1680},
                                {"Scuderia", 5, 2910, 1680},
                                {"Evento", 3, 4575, 2265},
                                {"Quote", 4, 6825, 735}},
                               [this](long long k) { carica_video(k); },
                               [this] { return integrali_ ? static_cast<long long>(integrali_->scommesse()) : 0LL; });
    pic_video->hide();
    connect(Command15, &QPushButton::clicked, this, &Form_f1g::Command15_Click);
}

void Form_f1g::iniz_f1() {
    generazione_annullata = false;
    // The kept maximum win, the file written off the interface thread only when it held none.
    const auto [tenuta, da_scrivere] = scommessa::vincita_massima_tenuta();
    {
        const QSignalBlocker b(cmbvinmax);
        cmbvinmax->setCurrentIndex(tenuta);
    }
    // The index was set with signals blocked, so the save is called by hand, and just when the
    // kept value still has to be written.
    if (da_scrivere) cmbvinmax_Click();
    cmbstabilizza->setCurrentIndex(0);
}

// The window has a fixed size that follows the grid's width. The height is the top of the last
// band, its own height and a margin: 6020 + 2250 + 150 = 8420 twips.
void Form_f1g::disegna() {
    lbltitolo->setText(traduci(QStringLiteral("Previsioni Statistiche per i Gran Premi Selezionati")));
    const int l = 105 * 2 + fmt::twips_di(pic_f1->width()) + 60;
    setFixedSize(twips(l), twips(6020 + 2250 + 150));
}

// Takes over a new work table and drops what was derived from the old one: bets, filter mark,
// stakes and view settings. The panels are rebuilt last, from the new table.
void Form_f1g::imposta_tabella(std::vector<RecordGp> tabella) {
    tabella_ = std::move(tabella);
    integrali_.reset();
    filtrate_ = false;
    importi_.clear();
    vista_ = {};
    disegna();
    {
        // Three index changes would each run aggiorna_prospetto with the other lists still at
        // their old values; the one call at the end replaces them.
        const QSignalBlocker a(cmbScomm), b(cmbbonus), c(cmbtassap);
        cmbScomm->setCurrentIndex(sc::puntata_scommessa_iniziale);
        cmbbonus->setCurrentIndex(0);
        cmbtassap->setCurrentIndex(sc::tassa_iniziale);
    }
    // Heading 8, the competition, gives the first view. This call fills righe_, which
    // controllo_eventi_piloti reads on the next line, so the two cannot be swapped.
    cmdprob2_Click(8);
    controllo_eventi_piloti();
    aggiorna_prospetto();
}

// Rebuilds the grid for the heading pressed, taking the "Piloti Frequenti" box as it stands at
// that moment. Headings 4 to 7 are the events, and these can offer the check against the results.
void Form_f1g::cmdprob2_Click(int Index) {
    CursoreAttesa c;
    vista_.colonna = Index;
    vista_.solo_frequenti = Check1->isChecked();
    carica_griglia();
    if (Index >= 4 && Index <= 7) {
        // The positions are read into tabella_ first and risultati_noti looks at them afterwards;
        // the short circuit of && keeps that order and skips the second test when the reading
        // fails.
        if (vm::gp::leggi_posizioni(std::filesystem::path(vm::programma::stato().percorso_archivi.toStdString()), tabella_) &&
            vm::gp::risultati_noti(tabella_, Index))
            lblverris0->show();
    } else {
        lblverris0->hide();
    }
}

// Redraws the grid from tabella_ and vista_. Cell colours painted elsewhere, such as the red of an
// opened cell or the marks of the results check, last until the next call.
void Form_f1g::carica_griglia() {
    // Grid row i + 1 shows record righe_[i] of tabella_. Code that starts from a grid row has to
    // go through this list, since filters and sorting make the two orders differ.
    righe_ = vm::gp::righe_visibili(tabella_, vista_);
    MSFlexGridF1->setRows(int(righe_.size()) + 1);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const RecordGp& r = tabella_[std::size_t(righe_[i])];
        const int riga = int(i) + 1;
        MSFlexGridF1->setTextMatrix(riga, 0, r.campionato);
        const QString testi[4] = {r.gpn, r.circuito, r.pilota, r.team};
        for (int j = 0; j < 4; ++j) {
            MSFlexGridF1->setTextMatrix(riga, j + 1, testi[j]);
            MSFlexGridF1->setCellBackColor(riga, j + 1, FlexGrid::bgr(colore_banda(j)));
        }
        for (int e = vm::gp::primo_evento_gp; e <= vm::gp::ultimo_evento_gp; ++e) {
            // evento_corrente goes back from column to event by subtracting one, so this mapping
            // has to stay event + 1: event 4 in column 5, event 7 in column 8.
            const int col = vm::gp::evento_colonna_gp(e);
            MSFlexGridF1->setTextMatrix(riga, col, vm::gp::testo_cella_evento(r, e, vista_.quote));
            // An event is in play when the driver has odds for it; there is no separate flag. The
            // event number doubles as the band number when it is not.
            MSFlexGridF1->setCellBackColor(riga, col, FlexGrid::bgr(r.quota(e) ? rosso : colore_banda(e)));
            // Set back to black on each redraw, because lblverris_Click turns the text of events
            // that came true white.
            MSFlexGridF1->setCellForeColor(riga, col, Qt::black);
        }
        MSFlexGridF1->setTextMatrix(riga, 9, r.archivio);
        MSFlexGridF1->setTextMatrix(riga, 10, r.frequente ? QStringLiteral("si") : QStringLiteral("no"));
    }
    MSFlexGridF1->scrollToTop();
}

void Form_f1g::Command19_Click() {
    vista_.quote = !vista_.quote;
    // The caption names the view the next press will bring, not the one on screen.
    Command19->setText(traduci(vista_.quote ? QStringLiteral("Probabilità") : QStringLiteral("Quote Inserite")));
    carica_griglia();
}

void Form_f1g::Command20_Click() {
    // The test applies while the filter is off, so it can always be switched off again, even after
    // the last pick has been removed.
    if (!vista_.solo_in_gioco && vm::gp::conta_gp(tabella_).piloti == 0) return;  // nobody in play: nothing changes
    vista_.solo_in_gioco = !vista_.solo_in_gioco;
    Command20->setText(traduci(vista_.solo_in_gioco ? QStringLiteral("Tutti i Piloti") : QStringLiteral("Piloti in Gioco")));
    // Passing through cmdprob2_Click with the same heading keeps the sort and rebuilds righe_
    // under the new filter.
    cmdprob2_Click(vista_.colonna);
}

// Record in tabella_ of the row the odds panel was opened on, or -1 when that row is outside the
// rows shown. Row 3 gives righe_[2]. Callers must test for -1 before using it as an index.
int Form_f1g::record_corrente() const {
    return riga_pannello_ >= 1 && riga_pannello_ <= int(righe_.size()) ? righe_[std::size_t(riga_pannello_ - 1)] : -1;
}

// The inverse of evento_colonna_gp for columns 5 to 8, which give events 4 to 7.
int Form_f1g::evento_corrente() const { return colonna_pannello_ - 1; }

// Opens the odds panel on an event cell. riga_pannello_ and colonna_pannello_ are fixed here, and
// Command1_Click and Command2_Click work on that pair, not on the grid's current cell.
void Form_f1g::premi_cella(int riga, int colonna) {
    // While the panel is open further presses are ignored: they would redirect its confirmation to
    // another driver with the odds already typed for the first.
    if (colonna < 5 || colonna > 8 || riga < 1 || riga > int(righe_.size()) || picquote2->isVisible()) return;
    riga_pannello_ = riga;
    colonna_pannello_ = colonna;
    const int rec = record_corrente();
    const int evento = evento_corrente();
    // Asked before anything is painted or shown, so a refused driver leaves the grid as it was.
    if (vm::gp::verifica_presa(tabella_, rec, evento) == vm::gp::EsitoPresa::oltre_13_piloti) {
        msgbox(QStringLiteral("Sono ammesse massimo 13 partite contemporaneamente."));
        return;
    }
    const RecordGp& r = tabella_[std::size_t(rec)];
    MSFlexGridF1->setCellBackColor(riga, colonna, FlexGrid::bgr(rosso));
    lblsdescrserie2->setText(r.pilota);
    cmbevento2->setCurrentText(r.codice ? fmt::format(*r.codice, "0000") : QString::fromLatin1(sc::nessuna_scelta));
    cmbquota2->setCurrentText(r.quota(evento) ? fmt::money(double(*r.quota(evento))) : QString::fromLatin1(sc::nessuna_scelta));
    // The model's rows leave out the fixed heading row, hence riga - 1; there are no fixed
    // columns, so colonna goes in unchanged.
    const QRect cella = MSFlexGridF1->visualRect(MSFlexGridF1->model()->index(riga - 1, colonna));
    QPoint p = MSFlexGridF1->viewport()->mapTo(MSFlexGridF1, cella.center());
    // The panel opens down and to the right of the cell's centre and flips to the other side where
    // it would not fit. In a grid 900 pixels wide, a panel of 190 at x = 800 moves to 610;
    // std::max then keeps it from starting before 0.
    if (p.x() + picquote2->width() > MSFlexGridF1->width()) p.rx() -= picquote2->width();
    if (p.y() + picquote2->height() > MSFlexGridF1->height()) p.ry() -= picquote2->height();
    picquote2->move(std::max(p.x(), 0), std::max(p.y(), 0));
    picquote2->show();
    picquote2->raise();
    // The headings stay disabled while the panel is open. Sorting would rebuild righe_, and
    // riga_pannello_ would then point to another driver. chiudi_pannello enables them again.
    for (int i = 0; i < 9; ++i) cmdprob2[std::size_t(i)]->setEnabled(false);
    cmbquota2->setFocus();
    cmbquota2->lineEdit()->selectAll();  // also when the focus was already there
    // This is a notice alone: the panel stays open, so the user can still remove the event or
    // change its odds.
    if (conta_gp(tabella_).scommesse > sc::massimo_scommesse)
        msgbox(traduci(QStringLiteral("E' possibile generare un massimo di 20.000 scommesse integrali.")) + '\n' +
               QString::fromUtf8(sc::messaggio_20000_seconda_riga));
}

// The shared end of both panel buttons. The redraw also removes the red that premi_cella gave the
// cell when no odds were stored for it.
void Form_f1g::chiudi_pannello() {
    picquote2->hide();
    for (int i = 0; i < 9; ++i) cmdprob2[std::size_t(i)]->setEnabled(true);
    carica_griglia();
    controllo_eventi_piloti();
}

// Stores code and odds of the panel's event. Some exits leave the panel open so the entry can be
// corrected: a code the user declines to take from another driver, and missing odds.
void Form_f1g::Command1_Click() {
    const int rec = record_corrente();
    if (rec < 0) return;
    // A refusal here closes the panel with tabella_ and the generated bets untouched; the same
    // rule holds in Command2_Click.
    if (!filtri::via_quadri_and_link()) {
        chiudi_pannello();
        return;
    }
    const QString codice_testo = sc::normalizza_codice_partita(cmbevento2->currentText());
    cmbevento2->setCurrentText(codice_testo);
    cmbquota2->setCurrentText(sc::normalizza_quota(cmbquota2->currentText()));
    // No value means no code was entered. The text is normalised before the comparison, so the
    // list's "no choice" entry is recognised and not converted to a number.
    std::optional<int> codice;
    if (codice_testo != QLatin1String(sc::nessuna_scelta)) codice = codice_testo.toInt();
    if (codice)
        if (const auto altro = vm::gp::codice_occupato(tabella_, rec, *codice)) {
            if (!domanda(traduci(QStringLiteral("Il codice evento specificato è stato già assegnato al pilota")) +
                         QStringLiteral("  ") + tabella_[std::size_t(*altro)].pilota + QStringLiteral(".\n") +
                         traduci(QStringLiteral("Vuoi sostituirlo?"))))
                return;
            // Taken from the other driver before the new assignment, so that one code is not held
            // by two drivers.
            vm::gp::libera_codice(tabella_, *altro);
        }
    // Missing odds return at once and keep the panel and the bets. The other outcomes, limits
    // included, go on to drop the generated bets, close the panel and refresh the figures.
    switch (vm::gp::imposta_quota(tabella_, rec, evento_corrente(), cmbquota2->currentText(), codice)) {
    case vm::gp::EsitoQuota::quota_vuota:
        msgbox(QStringLiteral("Selezionare un valore valido per la quota o cliccare su Annulla."));
        return;
    case vm::gp::EsitoQuota::oltre_20000:
        msgbox(traduci(QStringLiteral("E' possibile generare un massimo di 20.000 scommesse integrali.")) + '\n' +
               QString::fromUtf8(sc::messaggio_20000_seconda_riga));
        break;
    case vm::gp::EsitoQuota::oltre_13_piloti:
        msgbox(QStringLiteral("Sono ammesse massimo 13 partite contemporaneamente."));
        break;
    case vm::gp::EsitoQuota::scritta:
        // New odds change the possible win, so an earlier yes to the payable-win question no
        // longer counts and genera may ask again.
        vincita_accettata_ = false;
        break;
    }
    // The generated bets were built from the former picks and go first; genera below may then
    // build the single bet anew, and aggiorna_prospetto comes last because it reads integrali_.
    scarta_scommesse();
    chiudi_pannello();
    if (conta_gp(tabella_).scommesse == 1) genera();  // a single bet is generated as it arises
    aggiorna_prospetto();
}

// "Annulla" does more than close the panel: it takes the event away from the driver, even if its
// odds were entered earlier. The same happens when Esc uses this button as the panel's exit.
void Form_f1g::Command2_Click() {
    const int rec = record_corrente();
    if (rec < 0) return;
    if (!filtri::via_quadri_and_link()) {
        chiudi_pannello();
        return;
    }
    vm::gp::togli_evento(tabella_, rec, evento_corrente());
    scarta_scommesse();
    chiudi_pannello();
    if (conta_gp(tabella_).scommesse == 1) genera();
    aggiorna_prospetto();
}

// Works on the whole of tabella_, so picks of drivers hidden by the current filter are cleared
// too.
void Form_f1g::Command11_Click() {
    vm::gp::cancella_selezioni(tabella_);
    scarta_scommesse();
    carica_griglia();
    controllo_eventi_piloti();
    aggiorna_prospetto();
}

void Form_f1g::controllo_eventi_piloti() {
    const auto c = vm::gp::conta_gp(tabella_);
    lbleventisel->setText(c.eventi ? QString::number(c.eventi) : QString());
    lblpartsel->setText(c.piloti ? QString::number(c.piloti) : QString());
    // The development takes one event a driver: offered only while the two counts agree; refused,
    // the button names the first driver holding more.
    QString motivo;
    for (const auto& p : vm::gp::piloti_in_gioco(tabella_, righe_))
        if (motivo.isEmpty() && p.eventi.size() > 1) motivo = motivo_un_evento(tabella_.at(std::size_t(p.ordine)).pilota);
    // Three drivers with three events leave the button enabled; three drivers with four events
    // mean one of them holds two, and it is disabled with that driver as the reason. With no picks
    // the counts are 0 and 0, which also agree.
    abilita_con_motivo(Cmdscomposizione, c.piloti == c.eventi, motivo);
}

// Drops the bets and what depends on them: the filter mark, the failed-stabilisation mark and the
// single stakes. It does not refresh the figures, so callers have to end with aggiorna_prospetto.
void Form_f1g::scarta_scommesse() {
    integrali_.reset();
    stabilizzazione_fallita_ = false;
    filtrate_ = false;
    if (!importi_.empty()) {
        importi_.clear();
        // Stabilisation moved the stake list to its own index, and the user's choice is put back
        // here. Signals are blocked because the figures would be recalculated halfway through the
        // change.
        const QSignalBlocker b(cmbScomm);
        if (indice_stake_iniziale_ >= 0) cmbScomm->setCurrentIndex(indice_stake_iniziale_);
    }
    // -1 means that no stake choice is waiting to be restored.
    indice_stake_iniziale_ = -1;
    video_->chiudi();  // the viewer of the dropped bets closes with the window given back
}

// The amounts come from list positions, not from texts: stake index 4 means 5 units, while tax and
// bonus index 4 mean 4 per cent. The lists must keep that order and step.
sc::DenaroProspetto Form_f1g::denaro() const {
    return {double(cmbScomm->currentIndex() + 1), double(cmbtassap->currentIndex()), double(cmbbonus->currentIndex())};
}

// Derives every figure and button state afresh from the picks, integrali_, importi_ and the marks,
// so it can be called at any time and must be called after any of them changes.
void Form_f1g::aggiorna_prospetto() {
    const auto c = vm::gp::conta_gp(tabella_);
    // Before generation the figures come from the number of bets alone; afterwards they come from
    // the bets themselves, with their own stakes when importi_ is filled.
    const sc::FigureProspetto fig =
        integrali_ ? sc::figure_generate(*integrali_, denaro(), importi_) : sc::figure_conteggio(c.scommesse, denaro());
    Label8_0->setText(traduci(filtrate_ ? QStringLiteral("Scommesse Filtrate N.") : QStringLiteral("Scommesse Generate N.")) +
                      ' ');
    lblscomgen->setText(fig.testo_scommesse);
    lbltotoalescomm0->setText(fig.testo_totale);
    lbltotoalescomm0->setProperty("Tag", fig.tag_totale);
    lblvinmin->setText(fig.testo_vincita_minima);
    lblvinmax->setText(fig.testo_vincita_massima);
    lblresamin->setText(fig.testo_resa_minima);
    lblresamax->setText(fig.testo_resa_massima);
    if (integrali_ && integrali_->scommesse() == 0)  // a filter that nothing passed: an empty panel
        for (QLabel* l : {lblscomgen, lbltotoalescomm0, lblvinmin, lblvinmax, lblresamin, lblresamax}) l->clear();
    const bool generate = integrali_.has_value();
    // A filtered system is generated whole again by "Integrali" or by the next filter.
    Command12->setEnabled(c.scommesse >= 1 && (!generate || filtrate_));
    Command8->setEnabled(c.scommesse >= 2);
    Command9->setEnabled(c.scommesse >= 1);
    Command11->setEnabled(c.scommesse >= 1);  // nothing to clear without a pick
    // A filled importi_ is what marks a system as stabilised, and it decides which of the paired
    // controls are visible.
    Command13->setVisible(importi_.empty());
    Command18->setVisible(!importi_.empty());
    // Evening out returns needs at least two bets. After a failure the button stays off until
    // scarta_scommesse clears the mark.
    Command13->setEnabled(generate && integrali_->scommesse() > 1 && !stabilizzazione_fallita_);
    cmbstabilizza->setVisible(importi_.empty());
    Label_stab->setVisible(importi_.empty());
    // Stabilised, every bet has its own stake: the unit-stake list has nothing to say.
    cmbScomm->setVisible(importi_.empty());
    Label7->setText(traduci(importi_.empty() ? QStringLiteral("Importo Unitario Scommessa")
                                             : QStringLiteral("Scommesse ad Importo Variabile")));
    // The longer caption takes the place of the hidden list too.
    Label7->resize(importi_.empty() ? Label_bonus->width() : cmbScomm->geometry().right() - Label7->x(), Label7->height());
    cmdvideo->setEnabled(generate && integrali_->scommesse() > 0);
    cmdtabulato->setEnabled(cmdvideo->isEnabled());
    Command14->setEnabled(generate && integrali_->scommesse() > 0);
}

// Reached when the stake changes with signals on; changes made by the code itself are blocked. A
// choice made on a system that is not stabilised leaves nothing to restore.
void Form_f1g::cmbScomm_Click() {
    if (importi_.empty()) indice_stake_iniziale_ = -1;
    aggiorna_prospetto();
}

void Form_f1g::cmbvinmax_Click() {
    const int p = cmbvinmax->currentIndex();
    if (p < 0) return;
    scommessa::salva_vincita_massima(this, p);
}

// Builds the bets from the present picks and may ask the user about a win above the payable
// maximum. Afterwards integrali_ can be empty, so callers must not assume a result, and they
// refresh the figures themselves.
void Form_f1g::genera() {
    generazione_annullata = false;
    // Clears importi_ as well, so the win tested below is worked out on the unit stake and not on
    // stakes that belonged to the former bets.
    scarta_scommesse();
    integrali_ = vm::gp::genera_gp(tabella_);
    if (!integrali_) return;
    const auto fig = sc::figure_generate(*integrali_, denaro());
    const double pagabile = sc::importo_vincita_massima(cmbvinmax->currentIndex());
    // vincita_accettata_ carries an earlier yes into the test, so that the same question is not
    // put again at each generation; new odds reset it.
    if (fig.vincita_massima && sc::avviso_vincita_massima(*fig.vincita_massima, pagabile, vincita_accettata_)) {
        QStringList righe;
        for (const QString& r : sc::messaggio_vincita_massima()) righe << traduci(r);
        if (domanda(righe.join('\n'), TitoloMessaggio::Programma)) {
            vincita_accettata_ = true;
        } else {
            // A no throws the new bets away, leaving the window as before generation, and
            // generazione_annullata records that this was the user's choice and not a lack of
            // picks.
            integrali_.reset();
            generazione_annullata = true;
        }
    }
}

void Form_f1g::Command12_Click() {
    if (vm::gp::conta_gp(tabella_).piloti == 0) return;
    // Disabled while the bets are built, so that no input can change the picks under genera. The
    // inner block ends the wait cursor before the window is enabled again.
    setEnabled(false);
    {
        CursoreAttesa c;
        genera();
    }
    setEnabled(true);  // restored whatever the answer to the payable-win question
    aggiorna_prospetto();
}

// Replaces the unit stake by one stake for each bet. On success importi_ is filled and the stake
// list moved; on failure bets and stakes remain as they were.
void Form_f1g::Command13_Click() {
    if (!integrali_ || integrali_->scommesse() < 2) return;
    const QStringList puntate = sc::lista_puntate_scommessa();
    vm::sviluppo::RichiestaStabilizzazione r;
    r.quote = integrali_->quote_totali();
    // A view of the local list and not a copy: puntate has to stay alive and unchanged until
    // stabilizza has returned.
    r.puntate = std::span<const QString>(puntate.data(), std::size_t(puntate.size()));
    r.indice = cmbScomm->currentIndex();
    r.tassa = double(cmbtassap->currentIndex());
    r.bonus = double(cmbbonus->currentIndex());
    r.modo = cmbstabilizza->currentIndex() == 1 ? vm::sviluppo::ModoStabilizzazione::multipli_di_3
                                                : vm::sviluppo::ModoStabilizzazione::normale;
    // The user's own stake index, kept before the list is moved, so that Command18_Click or
    // scarta_scommesse can put it back.
    const int prima = cmbScomm->currentIndex();
    vm::sviluppo::Stabilizzazione s;
    {
        CursoreAttesa c;
        s = vm::sviluppo::stabilizza(r);
    }
    if (!s.riuscita()) {
        // Tried again only on other bets: a new generation or a filter.
        stabilizzazione_fallita_ = true;
        Command13->setEnabled(false);
        msgbox(vm::sviluppo::messaggio_stabilizzazione_fallita());
        return;
    }
    importi_ = s.importi;
    indice_stake_iniziale_ = prima;
    {
        const QSignalBlocker b(cmbScomm);
        // Blocked so that the figures are refreshed once, by the call below, with the new stakes
        // and the new index together.
        cmbScomm->setCurrentIndex(s.indice);
    }
    aggiorna_prospetto();
    if (s.esito == vm::sviluppo::EsitoStabilizzazione::stabilizzata_con_avviso)
        msgbox(vm::sviluppo::messaggio_multipli_di_3());
}

// Undoes the stabilisation alone: the generated bets stay in integrali_ and are priced again at
// the unit stake chosen before.
void Form_f1g::Command18_Click() {
    importi_.clear();
    {
        const QSignalBlocker b(cmbScomm);
        if (indice_stake_iniziale_ >= 0) cmbScomm->setCurrentIndex(indice_stake_iniziale_);
    }
    indice_stake_iniziale_ = -1;
    aggiorna_prospetto();
}

void Form_f1g::cmdvideo_Click() {
    if (!integrali_ || integrali_->scommesse() == 0) return;
    video_->apri(this, {Picture7, Picture5, Picture8, Picture3, pic_f1}, 0, 0, lblscomgen->text(), lbltotoalescomm0->text());
    txtvai->setFocus();
}

// Fills the viewer with bet k, the callback handed to PannelloVideo. The figures are computed at
// each call from the present stake and bonus lists.
void Form_f1g::carica_video(long long k) {
    // Bets are numbered from 1 here, so 0 and numbers beyond the last are ignored and the page
    // shown stays.
    if (!integrali_ || k < 1 || std::size_t(k) > integrali_->scommesse()) return;
    const sc::Integrali& g = *integrali_;
    // importi_ counts from 0 while quota_totale takes the bet number: bet 3 uses importi_[2] and
    // quota_totale(3). Without stabilisation each bet has the unit stake.
    const double puntata = importi_.empty() ? denaro().unitario : double(importi_[std::size_t(k - 1)]);
    const auto soldi = sc::denaro_video(puntata, g.quota_totale(std::size_t(k)), denaro().bonus);
    QList<QStringList> linee;
    const auto nessuna = [](int) { return QString(); };  // the page shows no event type
    const auto evento = [](int e) { return traduci(vm::gp::evento_testo_gp(e)); };
    for (const auto& r : righe_video_scommessa(g, std::size_t(k), nessuna, evento)) {
        const auto [pilota, scuderia] = dividi_partita(r.partita);
        linee << QStringList{codice_video(r.codice), pilota, scuderia, r.evento, r.quota};
    }
    video_->mostra(k, soldi, linee);
}

void Form_f1g::Command15_Click() { video_->chiudi(); }

// Serves the two kinds of object that installed it: the results label, which needs a click, and
// the two lists of the odds panel, which need Enter to move forward.
bool Form_f1g::eventFilter(QObject* o, QEvent* e) {
    if (o == lblverris0 && e->type() == QEvent::MouseButtonRelease) lblverris_Click(0);
    // The odds panel's Enter chain, as in the football one: the code, then the odds, then Conferma.
    if ((o == cmbevento2 || o == cmbquota2) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // False lets the other keys through to the list, so typing and the arrows work as usual.
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        if (o == cmbevento2) {
            cmbquota2->setFocus();
        } else {
            Command1->setFocus();
            Command1_Click();
        }
        // Enter has been used up here; passed on, it would reach the list as well.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Marks the events that came true for the heading on show. It paints cells and stores no result of
// its own, so the next redraw of the grid removes the marks.
void Form_f1g::lblverris_Click(int index) {
    if (index != 0) return;
    vm::gp::leggi_posizioni(std::filesystem::path(vm::programma::stato().percorso_archivi.toStdString()), tabella_);
    const int e = vista_.colonna;
    // The heading on show may be a text column or the competition, which have no outcome to check.
    if (!vm::gp::evento_gp_valido(e)) return;
    const int col = vm::gp::evento_colonna_gp(e);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const RecordGp& r = tabella_[std::size_t(righe_[i])];
        if (!vm::gp::evento_avverato(e, r.partenza, r.arrivo)) continue;
        // Colours are written blue, green, red, so 0xFF0000 is blue here, distinct from the value
        // 255, the red of an event in play. Both can concern the same cell, and this mark covers
        // the red.
        MSFlexGridF1->setCellBackColor(int(i) + 1, col, FlexGrid::bgr(0xFF0000));
        MSFlexGridF1->setCellForeColor(int(i) + 1, col, Qt::white);
    }
}

// If the user refuses to lose the work, nothing has been closed or queued yet.
void Form_f1g::Command3_Click() {
    if (!lascia_lavoro(this)) return;
    cmdesci_Click();
    // Once this window is gone, a new analysis starts from the main menu's procedure.
    QTimer::singleShot(0, [] { chiama(f::MDIForm1::mnuscformula1_Click); });
}

void Form_f1g::cmdesci_Click() { close(); }

void Form_f1g::closeEvent(QCloseEvent* e) {
    // Every way out asks where the events chosen would be lost; an unload by another window has
    // asked already.
    if (!in_scaricamento(this) && !lascia_lavoro(this)) {
        // An ignored close event leaves the window open, and the return keeps the menu and the
        // set-up window as they are.
        e->ignore();
        return;
    }
    // A maximum win still on its way to the disk is written before the window goes, a failure said.
    scommessa::attendi_vincita_massima(this);
    // Gives back the menu the constructor disabled. It comes after the question, so a cancelled
    // close leaves the menu disabled while the window is still open.
    ui::shell::abilita_menu(this);
    // The set-up window goes too, once this close is over (it may be the one closing us).
    QTimer::singleShot(0, [] { Registry::instance().unload(f::Form_f1e::id); });
    e->accept();
}

} // namespace vm::ui::gp
