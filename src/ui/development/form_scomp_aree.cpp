// The areas of the development window that the win checks, the odds entry, the viewer, the
// printout and the reduction notice use: made with their captions and first states, hidden or
// disabled until those features drive them.
#include "ui/development/form_scomp.h"

#include "core/translation/traduci.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/pannello_stampa.h"
#include "ui/common/traduzione_finestra.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

namespace vm::ui::sviluppo {

namespace {

constexpr int passo = 255;  // twips between rows, as the match table

// The panel is hidden as soon as it is made, before it has children. Controls added later appear
// with it when it is shown, so callers need not hide them one by one. The filled background
// matters because these panels lie over other controls, which would otherwise show through.
QFrame* pannello(QWidget* padre, const char* nome, int left, int top, int width, int height) {
    QFrame* f = crea_riquadro(padre, QString::fromLatin1(nome), left, top, width, height);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

// Makes an empty, sunken field for a figure that is filled in later. The height is fixed at 255
// twips and the text sits on the right, so a caller that needs another alignment sets it
// afterwards.
QLabel* valore(QWidget* padre, const QString& nome, int left, int top, int width) {
    QLabel* l = crea_etichetta(padre, nome, QString(), left, top, width, 255, Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

// Must run before crea_controlli_controllo, which moves, styles and connects controls made here
// through their member pointers. frame3 and frameint must already exist, because they are used as
// parents.
void form_scomp::crea_aree_successive() {
    // ---- win-check panel, over the match table ----
    pic_vincite = pannello(this, "pic_vincite", 4820, 420, 7360, 4350);
    // The positions inside this panel are only first values: crea_controlli_controllo lays out the
    // panel, the grid and Frame6 with its contents again.
    MSFlexGrid2 = crea_controllo<QTableView>(pic_vincite, "MSFlexGrid2", 60, 60, 7240, 3500);
    Frame6 = crea_riquadro(pic_vincite, "Frame6", 60, 3620, 7240, 660);
    Label23[0] = crea_etichetta(Frame6, "Label23_0", QStringLiteral("Totale Scommesse Vincenti"), 0, 60, 2700, 255);
    // esegui_controllo writes the number of winning rows here and the total amount in
    // lbltotalevincita.
    lbltotalevincenti = valore(Frame6, "lbltotalevincenti", 2750, 60, 1000);
    Label23[1] = crea_etichetta(Frame6, "Label23_1", QStringLiteral("Totale Vincita  "), 0, 360, 2700, 255);
    lbltotalevincita = valore(Frame6, "lbltotalevincita", 2750, 360, 1000);
    Command16 = crea_pulsante(Frame6, "Command16", QStringLiteral("Esci"), 5800, 120, 1400, 375);

    // ---- odds entry, over the group table and the match table ----
    Framequote = pannello(this, "Framequote", 60, 420, 12120, 2500);
    Label24 = crea_etichetta(Framequote, "Label24", QStringLiteral("Inserimento Quote"), 60, 60, 3000, 255);
    Label16 = crea_etichetta(Framequote, "Label16", QStringLiteral("Partita"), 3200, 60, 1100, 255, Qt::AlignRight | Qt::AlignVCenter);
    lblpartita = valore(Framequote, "lblpartita", 4400, 60, 4000);
    // Replaces the right alignment that valore gives, since this field holds text and not a
    // figure.
    lblpartita->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int b = 0; b < 10; ++b) {
        // Columns are 1200 twips apart and 1140 wide, leaving a gap of 60. The last, b = 9, starts
        // at 10860 and ends at 12000, inside the panel's 12120.
        const int left = 60 + b * 1200;
        const QString n = QString::number(b);
        lblnum[size_t(b)] = crea_etichetta(Framequote, "lblnum_" + n,
                                           vm::lingua::traduci(QStringLiteral("BookMaker")) + QLatin1Char(' ') + QString::number(b + 1),
                                           left, 420, 1140, 255, Qt::AlignCenter);
        // The caption is already translated and has its number appended, as in "BookMaker 1" for b
        // = 0, so it is kept out of the window's own translation.
        non_tradurre(lblnum[size_t(b)]);
        punti_carattere(lblnum[size_t(b)], 7);
        txtqorv[size_t(b)] = crea_casella(Framequote, "txtqorv_" + n, QString(), left, 700, 1140, 300);
        crea_etichetta(Framequote, "lblcodq_" + n, QStringLiteral("Cod."), left, 1060, 560, 255, Qt::AlignCenter);
        crea_etichetta(Framequote, "lblquotaq_" + n, QStringLiteral("Quota"), left + 580, 1060, 560, 255, Qt::AlignCenter);
        // The code and odds boxes share one column: 560 + 20 + 560 = 1140, the width of the box
        // above them.
        txtcod[size_t(b)] = crea_casella(Framequote, "txtcod_" + n, QString(), left, 1340, 560, 300);
        txtquota[size_t(b)] = crea_casella(Framequote, "txtquota_" + n, QString(), left + 580, 1340, 560, 300,
                                           Qt::AlignRight | Qt::AlignVCenter);
    }
    Command6 = crea_pulsante(Framequote, "Command6", QStringLiteral("Conferma"), 8460, 1980, 1700, 375);
    Command7 = crea_pulsante(Framequote, "Command7", QStringLiteral("Annulla"), 10260, 1980, 1700, 375);

    // ---- viewer of the bets, over the whole window (form_scomp_vista.cpp) ----
    crea_vista();

    // ---- print options, over the summary ----
    pic_stampa = pannello(frame3, "pic_stampa", 0, 0, 8600, 2300);
    // The panel is a child of frame3, so it also disappears when esegui_controllo hides frame3 to
    // list the winners.
    Label10 = crea_etichetta(pic_stampa, "Label10", QStringLiteral("Opzioni di Stampa"), 60, 60, 4000, 255);
    const char* opzioni[] = {"Riepilogo Scommesse", "Riepilogo + Sviluppo", "Sviluppo Scommesse"};
    for (int i = 0; i < 3; ++i)
        Option1[size_t(i)] = crea_controllo<QRadioButton>(pic_stampa, "Option1_" + QString::number(i), 240, 420 + i * 330, 3500, 300);
    for (int i = 0; i < 3; ++i) Option1[size_t(i)]->setText(QString::fromUtf8(opzioni[i]));
    // Radio buttons with the same parent exclude each other, so starting with one checked means
    // there is always a choice.
    Option1[0]->setChecked(true);
    crea_intervallo_stampa(pic_stampa, 4000, 1800, Label13, txtdalla, Label14, txtalla, cmdstampa, cmdannullastampa);
    ProgressBar2 = crea_controllo<QProgressBar>(pic_stampa, "ProgressBar2", 240, 1880, 8100, 240);
    ProgressBar2->setTextVisible(false);

    // ---- notice before reducing a filtered system ----
    Frame_msg = pannello(this, "Frame_msg", 2650, 2200, 7000, 2100);
    Label5 = crea_etichetta(Frame_msg, "Label5",
                            QStringLiteral("La riduzione di un sistema filtrato può comportare l'esclusione di combinazioni che rispettano "
                                           "il filtro"),
                            120, 120, 6760, 900, Qt::AlignCenter);
    // A QLabel does not wrap by default, and this sentence needs more than one line.
    Label5->setWordWrap(true);
    Check_msg = crea_controllo<QCheckBox>(Frame_msg, "Check_msg", 120, 1140, 6760, 300);
    Check_msg->setText(QStringLiteral("Non visualizzare più questo messaggio"));
    Command4 = crea_pulsante(Frame_msg, "Command4", QStringLiteral("Ok"), 2900, 1560, 1200, 375);

    // ---- simulated check: one box per match row, over the odds and share columns ----
    frameSimul = crea_riquadro(frameint, "frameSimul", 5700, passo, 1360, 20 * passo);
    frameSimul->setAutoFillBackground(true);
    for (int i = 0; i < 20; ++i) {
        // All twenty boxes are made once; Command3_Click then shows only as many as there are
        // matches.
        Checksimul[size_t(i)] = crea_controllo<QCheckBox>(frameSimul, "Checksimul_" + QString::number(i), 40, i * passo, 280, 240);
        lblsimulato[size_t(i)] = crea_etichetta(frameSimul, "lblsimulato_" + QString::number(i), QString(), 340, i * passo, 1000, 240);
    }
    frameSimul->hide();
    const char* controlli_simulazione[] = {"Annulla Simulazione", "Controllo"};
    // Beside the window's title "Scommessa", clear of the sort hint.
    for (int i = 0; i < 2; ++i) {
        // The index is what lblctrlsimul_Click receives, and controllo_simulato passes 1 to run
        // the check, so the order of the captions must stay. The first label ends at 3350 and the
        // second starts at 3400.
        lblctrlsimul[size_t(i)] = crea_etichetta(this, "lblctrlsimul_" + QString::number(i), QString::fromUtf8(controlli_simulazione[i]),
                                                 1450 + i * 1950, 100, i == 0 ? 1900 : 1380, 255, Qt::AlignCenter);
        // These labels belong to the window and not to frameSimul, so hiding that frame does not
        // hide them.
        lblctrlsimul[size_t(i)]->hide();
    }
}

} // namespace vm::ui::sviluppo
