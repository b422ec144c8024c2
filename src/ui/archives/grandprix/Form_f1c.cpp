/*
 * Shows the standings of one season in two grids, with the points legend that suits the kind of
 * championship. The constructor builds both legends once, translates them and only then lays their
 * lines out in columns. mostra must follow before the window is shown: it fills the grids, picks
 * the legend, and computes every position and the window size from the grids' measures. Closing by
 * any route goes through closeEvent, which calls the archive window back.
 */
#include "ui/archives/grandprix/Form_f1c.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/archives/grandprix/Form_f1.h"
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
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1c);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;

const QColor blu_notte(0, 0, 128);
const QColor celeste(225, 247, 255);
const QColor sfondo_legenda(191, 235, 255);
const QColor riga_chiara(242, 255, 255);

// Each line needs a dash with blanks on both sides, which is where in_colonne splits it; the other
// blanks are trimmed there.
const char* const righe_f1[] = {
    " 1° Classificato    -    Punti 25  ", " 2° Classificato    -    Punti 18  ", " 3° Classificato    -    Punti 15  ",
    " 4° Classificato    -    Punti 12  ", "5° Classificato    -    Punti 10 ",   " 6° Classificato    -    Punti  8   ",
    " 7° Classificato    -    Punti  6   ", " 8° Classificato    -    Punti  4   ", " 9° Classificato    -    Punti  2   ",
    "   10° Classificato    -    Punti  1       "};
// Tops in twips inside Frame1, one for each line of righe_f1. The constructor walks both arrays
// with one index up to 10, so they must stay the same length.
const int alto_f1[] = {375, 615, 855, 1100, 1330, 1580, 1800, 2030, 2260, 2510};
const char* const righe_moto[] = {
    " 1° Class.  - Punti   25 ", " 2° Class.  - Punti   20 ", "3° Class.  - Punti   16",  " 4° Class.  - Punti   13",
    " 5° Class.  - Punti   11",  " 6° Class.  - Punti   10",  " 7° Class.  - Punti   9",  " 8° Class.  - Punti   8",
    " 9° Class.  - Punti   7",   "10° Class.  - Punti   6",   " 11° Class.  - Punti   5", " 12° Class.  - Punti   4",
    " 13° Class.  - Punti   3",  " 14° Class.  - Punti   2",  " 15° Class.  - Punti   1"};

// Builds a grid that has only its heading row; riempi adds the rest. Titles and widths are read in
// step, so larghezze must have at least as many entries as titoli.
FlexGrid* griglia(QWidget* padre, const char* nome, const QStringList& titoli, const QList<int>& larghezze) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(nome);
    g->setCols(int(titoli.size()));
    g->setRows(1);
    g->setFixedCols(0);
    QPalette p = g->palette();
    p.setColor(QPalette::Base, celeste);
    p.setColor(QPalette::Text, blu_notte);
    g->setPalette(p);
    for (int c = 0; c < titoli.size(); ++c) {
        g->setColWidth(c, larghezze[c]);
        g->setColAlignment(c, Qt::AlignCenter);
        g->setTextMatrix(0, c, vm::lingua::traduci(titoli[c]));
    }
    return g;
}

// Caption shared by the two legends; its 3810 twips match the width riquadro gives their frames.
QLabel* titolo(QFrame* frame, const char* nome) {
    QLabel* l = crea_etichetta(frame, nome, QStringLiteral("Criterio assegnazione punti"), 0, 0, 3810, 285,
                              Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, blu_notte);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// The index becomes part of the object name. Formula 1 uses 0 to 9 and the motorcycle legend 10 to
// 24, so no two lines share a name.
QLabel* riga_legenda(QFrame* frame, int i, const char* testo, int left, int top, int width, const QColor& sfondo) {
    QLabel* l = crea_etichetta(frame, QStringLiteral("Label2_%1").arg(i), QString::fromUtf8(testo), left, top, width, 255);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::WindowText, blu_notte);
    l->setPalette(p);
    return l;
}

// A legend line, once translated, in three columns: the place at the left, the dash, the points
// at the right. Its text lines the words up with blanks, which a proportional face does not
// keep in line from one line to the next.
void in_colonne(QLabel* l) {
    // The first group is greedy, so the split falls at the last dash with blanks around it. " 1°
    // Class.  - Punti   25 " gives "1° Class." and "Punti   25", which simplified() then reduces
    // to single blanks.
    static const QRegularExpression parti(QStringLiteral("^\\s*(.*\\S)\\s+-\\s+(.*\\S)\\s*$"));
    const QRegularExpressionMatch m = parti.match(l->text());
    // A translation without such a dash stays as plain text.
    if (!m.hasMatch()) return;
    // From here the text is markup, so both parts are escaped: an ampersand or an angle bracket in
    // a translation would otherwise be read as HTML. The two-argument arg fills both places in one
    // pass, and leaves alone the percent signs of the widths, as no digit follows them.
    l->setTextFormat(Qt::RichText);
    l->setText(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                              "<td width=\"58%\">&nbsp;%1</td><td width=\"8%\" align=\"center\">-</td>"
                              "<td align=\"right\">%2&nbsp;</td></tr></table>")
                   .arg(m.captured(1).simplified().toHtmlEscaped(), m.captured(2).simplified().toHtmlEscaped()));
}

// Only the height is the caller's; the frame starts at 0, 0 and mostra gives it its place.
QFrame* riquadro(QWidget* padre, const char* nome, int altezza) {
    QFrame* fr = crea_riquadro(padre, nome, 0, 0, 3810, altezza);
    fr->setAutoFillBackground(true);
    QPalette p = fr->palette();
    p.setColor(QPalette::Window, sfondo_legenda);
    fr->setPalette(p);
    return fr;
}

// With con_squadra a row has four cells, position, name, team and points; without it three. This
// must agree with the headings given to griglia, four for the drivers and three for the teams.
void riempi(FlexGrid* g, const QList<vm::gp::VoceClassifica>& voci, bool con_squadra) {
    g->setRows(int(voci.size()) + 1);
    for (int i = 0; i < voci.size(); ++i) {
        const int r = i + 1;
        // The place shown comes from the entry itself, not from its index in the list.
        QStringList celle{QString::number(voci[i].posizione), voci[i].nome};
        if (con_squadra) celle << voci[i].squadra;
        celle << QString::number(voci[i].punti);
        for (int c = 0; c < celle.size(); ++c) {
            g->setTextMatrix(r, c, celle[c]);
            // Row 0 is the heading, so the tint falls on rows 2, 4, 6 and so on, the second,
            // fourth and sixth entries.
            if (r % 2 == 0) g->setCellBackColor(r, c, giallo_pallido());
        }
    }
}

} // namespace

// In blue-green-red order 13172479 is 0xC8FEFF: red 255, green 254, blue 200. It stands outside
// the unnamed namespace because the header declares it for other files.
QColor giallo_pallido() { return FlexGrid::bgr(13172479); }

Form_f1c::Form_f1c() {
    setWindowTitle(QStringLiteral("Classifiche"));
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    MSFlexGrid1 = griglia(this, "MSFlexGrid1", {"Posizione", "Pilota", "Scuderia", "Punti"}, {1000, 2000, 2000, 1000});
    MSFlexGrid2 = griglia(this, "MSFlexGrid2", {"Posizione", "Scuderia", "Punti"}, {1000, 2000, 1000});
    Frame1 = riquadro(this, "Frame1", 2880);
    Shape1 = crea_riquadro(Frame1, "Shape1", 0, 0, 100, 100);
    Shape1->setFrameShape(QFrame::Box);
    Label1 = titolo(Frame1, "Label1");
    for (int i = 0; i < 10; ++i)
        legenda_f1 << riga_legenda(Frame1, i, righe_f1[i], 150, alto_f1[i], 3495, i % 2 == 0 ? riga_chiara : celeste);
    Frame2 = riquadro(this, "Frame2", 2685);
    Shape2 = crea_riquadro(Frame2, "Shape2", 0, 0, 100, 100);
    Shape2->setFrameShape(QFrame::Box);
    // The member Label2 has the object name Label3, so a search by object name must use the
    // latter.
    Label2 = titolo(Frame2, "Label3");
    for (int i = 0; i < 15; ++i) {
        // Fills two columns row by row, with the colours in a chequerboard. For i = 5 the row is 2
        // and the column 1, so the line sits at 1905, 495 + 480 = 975, and 2 + 1 is odd, which
        // gives celeste. The last, i = 14, is alone in row 7.
        const int linea = i / 2, colonna = i % 2;
        legenda_moto << riga_legenda(Frame2, 10 + i, righe_moto[i], colonna ? 1905 : 90, 495 + 240 * linea, 1830,
                                     (linea + colonna) % 2 == 0 ? riga_chiara : celeste);
        punti_carattere(legenda_moto.last(), 8.25);
    }
    cmdesci = crea_pulsante(this, "cmdesci", QStringLiteral("&Chiudi"), 0, 0, 1320, 375);
    // Has to precede in_colonne, which rewrites the labels as HTML; in the other order the
    // translation would meet markup instead of the legend's words.
    traduci_finestra(this);
    for (QLabel* l : legenda_f1) in_colonne(l);
    for (QLabel* l : legenda_moto) in_colonne(l);
    bordo_cornice(Shape1, Frame1);
    bordo_cornice(Shape2, Frame2);
    connect(cmdesci, &QPushButton::clicked, this, &Form_f1c::cmdesci_Click);
    esc_preme(this, {cmdesci});
}

// Can be called again for another season: the grids are filled anew, and the visible legend, the
// geometry and the title are all set from the arguments.
void Form_f1c::mostra(const QList<vm::gp::VoceClassifica>& piloti, const QList<vm::gp::VoceClassifica>& squadre,
                      vm::gp::Tipo tipo, const QString& serie, const QString& stagione) {
    riempi(MSFlexGrid1, piloti, true);
    riempi(MSFlexGrid2, squadre, false);
    // The drivers' row height serves to measure both grids.
    const int h = MSFlexGrid1->RowHeight(0);
    const auto m1 = vm::gp::misura_griglia_piloti(MSFlexGrid1->Rows(), h);
    const auto m2 = vm::gp::misura_griglia_squadre(MSFlexGrid2->Rows(), h);
    const bool moto = tipo == vm::gp::Tipo::moto;
    QFrame* legenda = moto ? Frame2 : Frame1;
    (moto ? Frame1 : Frame2)->hide();
    legenda->show();
    // Drivers left, teams to their right at the same top, the legend centred under the teams.
    const int alto = 250, sinistra = 350;
    posa(MSFlexGrid1, sinistra, alto, m1.larghezza, m1.altezza);
    posa(MSFlexGrid2, sinistra + m1.larghezza + 200, alto, m2.larghezza, m2.altezza);
    const int legenda_alto = alto + m2.altezza + 100;
    // The middle of the teams' grid less half of 3810. With drivers 6000 wide and teams 4000, the
    // teams start at 6550, their middle is 8550 and the legend starts at 6645.
    posa(legenda, sinistra + m1.larghezza + 200 + m2.larghezza / 2 - 3810 / 2, legenda_alto, 3810, moto ? 2685 : 2880);
    const int larghezza = sinistra + m1.larghezza + 200 + std::max(m2.larghezza, 3810) + 350;
    // The lower of the two columns sets the bottom. Drivers 6000 high end at 6250; teams 2500 high
    // put the Formula 1 legend at 2850, ending at 5730. So fondo is 6250 and the window is 7075
    // high.
    const int fondo = std::max(alto + m1.altezza, legenda_alto + (moto ? 2685 : 2880));
    const int altezza = fondo + 250 + 375 + 200;
    posa(cmdesci, larghezza / 2 - 660, fondo + 250, 1320, 375);
    setFixedSize(twips(larghezza), twips(altezza));
    // The fixed words are translated piece by piece, while series and season go in as received.
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Classifiche - Campionato")) + ' ' + serie +
                   vm::lingua::traduci(QStringLiteral(" - Stagione")) + ' ' + stagione);
}

void Form_f1c::cmdesci_Click() { close(); }

void Form_f1c::closeEvent(QCloseEvent* e) {
    // Every close brings the archive window back, the title bar's too.
    FinestraBloccata b(ui::shell::principale());
    // The archive window is called back before the close is accepted; if it is no longer
    // registered, find gives null and this window simply closes.
    if (auto* archivio = Registry::instance().find<Form_f1>(f::Form_f1::id)) archivio->riappari();
    e->accept();
}

} // namespace vm::ui::gp
