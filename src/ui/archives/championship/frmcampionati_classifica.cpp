// The championship archive window: the standings panel and its printout.
#include "ui/archives/championship/frmcampionati.h"

#include "core/archives/championship/archivio.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "printing/stampa_classifica.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/stampa.h"
#include "ui/common/procedure.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace vm::ui::campionato {

namespace {

using fmt::twips;
using fmt::twips_di;

// The title picture over the standings grid: group titles on the first line, column letters on
// the second, with the grid's column borders.
QPixmap titolo_classifica(bool inglese) {
    QPixmap p(618, 35);
    p.fill(QColor(0xE8, 0xEE, 0xF8));
    QPainter g(&p);
    QFont f = g.font();
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(0x00, 0x00, 0x80));
    // Edges in pixels that must follow the column widths set in iniz_classifica, at 15 twips a
    // pixel: 1600 twips for the team column is about 106, and each 450-twip column is 30. The
    // group from 136 to 256 therefore covers four columns and the one from 256 to 316 covers two.
    const int bordo[] = {0, 106, 136, 256, 316, 406, 466, 556, 616};  // column groups, pixels
    const char* it[] = {"Squadre", "Pt", "Partite", "Gol", "Casa", "Gol", "Trasferta", "Gol"};
    const char* en[] = {"TEAMS", "Pt", "MATCHES", "Gol", "HOME", "Gol", "AWAY", "Gol"};
    for (int i = 0; i < 8; ++i) {
        // The first two groups have no letter under them, so their text is centred over both
        // lines; the others keep to the upper 17 pixels.
        const QRect r(bordo[i], 0, bordo[i + 1] - bordo[i], i < 2 ? 35 : 17);
        g.drawText(r, Qt::AlignCenter, QString::fromLatin1(inglese ? en[i] : it[i]));
        g.drawLine(bordo[i], 0, bordo[i], 34);
    }
    g.drawLine(616, 0, 616, 34);
    g.drawLine(136, 17, 616, 17);
    // One letter for each grid column from 2 to 17: six for all matches, five for home, five for
    // away. Letter j belongs to column j + 2, so j = 4 (F) heads column 6, at pixel 256.
    const QString lettere = QStringLiteral("GVNPFSVNPFSVNPFS");
    for (int j = 0; j < 16; ++j) g.drawText(QRect(136 + 30 * j, 17, 30, 18), Qt::AlignCenter, QString(lettere[j]));
    return p;
}

} // namespace

// Builds the panel once and leaves it hidden. The grid and its frame start with no height because
// the number of teams is not known yet; iniz_classifica sizes them and moves the legend below
// them.
void frmcampionati::crea_pannello_classifica() {
    picclssifica = crea_riquadro(this, "picclssifica", 135, 120, 9270, 5595);
    picclssifica->hide();
    // The title picture is 618 by 35 pixels, the panel's width.
    imgtit = crea_etichetta(picclssifica, "imgtit", {}, 0, 0, 9270, 525);
    imgtit->setPixmap(titolo_classifica(vm::programma::stato().lingua == QLatin1String("inglese")));
    MSFlexGrid1 = crea_controllo<FlexGrid>(picclssifica, "MSFlexGrid1", 0, 525, 9250, 0);  // as high as its rows
    // No fixed rows or columns: the headings are the picture above, so row 0 is already the first
    // team.
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setCols(18);
    MSFlexGrid1->setRows(0);
    MSFlexGrid1->setFrameShape(QFrame::NoFrame);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->setTextElideMode(Qt::ElideRight);
    punti_carattere(MSFlexGrid1, 8);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created after the grid so that it lies over it; letting the mouse through keeps the grid
    // reachable underneath.
    Shape1 = crea_riquadro(picclssifica, "Shape1", 0, 525, 9250, 0);  // round the grid
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    framelegenda = crea_riquadro(picclssifica, "framelegenda", 0, 0, 9270, 300);
    struct Voce { int indice; const char* testo; };
    const Voce voci[] = {{0, vm::lingua::da_tradurre("Pt = Punti")},
                         {1, vm::lingua::da_tradurre("G = Giocate")},
                         {2, vm::lingua::da_tradurre("V = Vinte")},
                         {3, vm::lingua::da_tradurre("N = Pareggiate")},
                         {4, vm::lingua::da_tradurre("P = Perse")},
                         {6, vm::lingua::da_tradurre("S = Subiti")},
                         {5, vm::lingua::da_tradurre("F = Fatti")}};
    int left = 0;
    // The position follows the order of the list while the name and the array slot follow indice,
    // so entry 6 stands to the left of entry 5. Seven captions of 1320 twips take 9240 of the 9270
    // available.
    for (const auto& v : voci) {
        Label2[v.indice] = crea_etichetta(framelegenda, QStringLiteral("Label2_%1").arg(v.indice), QString::fromLatin1(v.testo),
                                          left, 0, 1320, 300, Qt::AlignCenter);
        left += 1320;
    }
    Picture3 = crea_riquadro(picclssifica, "Picture3", 2000, 1500, 5000, 900);
    Picture3->setStyleSheet(QStringLiteral("background:#ffffe0;border:2px solid #000080"));
    Label7 = crea_etichetta(Picture3, "Label7", QStringLiteral("Invio Dati alla Stampante. Attendere!"), 0, 0, 5000, 900, Qt::AlignCenter);
    Picture3->hide();
}

// Recomputes the standings from the open season and lays the whole panel out again. If the
// computation throws, classifica_ stays empty, the error is shown and the panel appears with no
// rows.
void frmcampionati::iniz_classifica() {
    classifica_.clear();
    try {
        classifica_ = sessione_.classifica();
    } catch (const vm::campionato::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
    }
    const auto& classifica = classifica_;
    FlexGrid* g = MSFlexGrid1;
    g->setRows(static_cast<int>(classifica.size()));
    g->setColWidth(0, 1600);
    for (int c = 1; c <= 17; ++c) g->setColWidth(c, 450);
    for (int c = 0; c <= 17; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int r = 0; r < classifica.size(); ++r) {
        g->setCellBackColor(r, 1, FlexGrid::bgr(65535));
        g->setCellForeColor(r, 1, FlexGrid::bgr(8388608));
        // The goal columns, F and S of each of the three groups.
        for (int c : {6, 7, 11, 12, 16, 17}) g->setCellBackColor(r, c, FlexGrid::bgr(65280));
        g->setTextMatrix(r, 0, classifica[r].squadra);
        for (int c = 1; c <= 17; ++c) g->setTextMatrix(r, c, QString::number(classifica[r].valore(c)));
    }
    // Row 0 gives the height for every row and is asked for only when it exists. For example, 18
    // rows of 300 twips make 5400 twips, or 360 pixels.
    const int altezza_griglia = static_cast<int>(classifica.size()) * (classifica.isEmpty() ? 0 : g->RowHeight(0));
    g->resize(twips(9250), twips(altezza_griglia));
    Shape1->setGeometry(g->geometry());
    const int alto_titolo = twips_di(imgtit->height());
    picclssifica->resize(picclssifica->width(), twips(altezza_griglia + alto_titolo + twips_di(framelegenda->height()) - 10));
    framelegenda->move(0, twips(altezza_griglia + alto_titolo - 10));
    // The buttons hang from the panel's lower right corner, so this must come after the panel is
    // resized; pic_st_cl in turn is placed from picbutton.
    picbutton->move(picclssifica->x() + picclssifica->width() - picbutton->width(),
                    picclssifica->y() + picclssifica->height() + twips(50));
    pic_st_cl->move(picbutton->x() - pic_st_cl->width() - twips(100), picbutton->y());
    pic_st_cl->show();
    picclssifica->show();
    // Last, because the window's height is taken from the final place of the buttons; its width is
    // kept.
    dimensiona(twips_di(width()), twips_di(picbutton->y() + picbutton->height()) + 550);
}

void frmcampionati::AvviaClassifica() {
    // Must run first: it opens the highlighted season in sessione_, from which the standings are
    // computed.
    ListView1_Click();
    Command1_Click();
}

// Prints classifica_ as iniz_classifica left it, without computing it again, so the paper agrees
// with the grid on screen.
void frmcampionati::Command5_Click() {
    const auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Classifica")));
    if (!stampante) return;  // no printer, and no PDF file chosen
    CursoreAttesa attesa;
    Picture3->show();
    Picture3->raise();
    // Gives the notice the chance to be painted before the main window is frozen below.
    DoEventsOra();
    {
        FinestraBloccata blocco(finestra_principale());
        stampa_classifica(*stampante, windowTitle(), classifica_);
        Picture3->hide();
        DoEventsOra();
    }
    esito_stampa(*stampante, this);  // a failure is told once the main window draws again
}

} // namespace vm::ui::campionato
