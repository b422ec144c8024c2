/*
 * Runs a season archive in one window with three panels: a list of seasons with their match days,
 * a form that creates a season, and the standings. The field modo_ says which panel is in use, and
 * Command1 acts according to it. Seasons travel from the list file through iniz_cmpionati into
 * tree rows that carry their archive's file name; opening a row feeds sessione_, from which match
 * days and standings are drawn. The calls that open, show, reset and close a season share
 * giornata_, modificata_ and the open-row pointer, which chiudi_campionato resets together.
 * Controls must be built and translated before they are measured, and the list file must be
 * rebuilt before the trees are reloaded.
 */
#include "ui/archives/championship/frmcampionati.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/compattazione.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "core/archives/championship/elenco.h"
#include "ui/archives/errore_archivio.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/shell/MDIForm1.h"
#include "ui/common/messaggi.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace fs = std::filesystem;

namespace vm::ui::campionato {

VM_REGISTER_WINDOW(frmcampionati);

namespace {

using fmt::twips;
using fmt::twips_di;

// The folder is taken from the program state at each call and not kept, so an operation follows
// the path that is set when it runs.
fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }

// The 44 series offered for a new season.
const char* const serie_offerte[] = {
    "Argentina (First Division)", "Austria - Max Bundesliga", "Austria - Erste Bundesliga", "Belgium Jupiler League",
    "Brasile (Serie A)", "China S.L.", "Cipro First Division", "Croazia 1.NHL", "Czech Rep. - Gambrinus Liga",
    "Denmark - Sas Ligaen", "EIRE Airtricity League", "English Premier League", "English Championship",
    "English Division One", "English Division Two", "Finland - Veikkausliiga", "French Le Championnat",
    "French Second Division", "GALLES Premier League", "German Bundesliga", "German Bundesliga 2",
    "Greece National League", "Holland Eredivisie", "Holland II Totodivisie", "Italy A", "Italy B", "Italy C-A",
    "Italy C-B", "Italy C-C", "Japan J.L.", "Messico (1^ Divisione)", "Norwegian Tippeligaen",
    "Norwegian Adeccoligaen", "Polonia Ekstraklasa", "Portuguese Liga I", "Romania - Liga I",
    "Russia - Premier Liga", "Scozia (Premier League)", "Spanish La Liga", "Spanish Segunda Division",
    "Sweden Allsvenskan", "Sweden Superettan", "Switzerland - Super League", "Turkish Super Ligi"};

// Fifteen pairs, code then country name. The loop in crea_controlli and the height sums in
// adatta_testi both use a literal 15, and Label3 takes two labels a row, so adding a country means
// changing all of these together.
const char* const legenda_paesi[][2] = {
    {"Ita", vm::lingua::da_tradurre("Italy")}, {"Fra", vm::lingua::da_tradurre("France")}, {"Ger", vm::lingua::da_tradurre("Germany")},
    {"Eng", vm::lingua::da_tradurre("England")}, {"Esp", vm::lingua::da_tradurre("Spain")}, {"Por", vm::lingua::da_tradurre("Portugal")},
    {"Bel", vm::lingua::da_tradurre("Belgium")}, {"Nor", vm::lingua::da_tradurre("Norway")}, {"Swe", vm::lingua::da_tradurre("Sweden")},
    {"Gre", vm::lingua::da_tradurre("Greece")}, {"Tur", vm::lingua::da_tradurre("Turkey")}, {"Hol", vm::lingua::da_tradurre("Holland")},
    {"Den", vm::lingua::da_tradurre("Denmark")}, {"Rom", vm::lingua::da_tradurre("Romania")}, {"Cze", vm::lingua::da_tradurre("Czech R.")}};

// A list of seasons (ListView1, ListView2): no tree, one row picked at a time, not editable.
QTreeWidget* elenco_stagioni(QWidget* parent, const char* nome, int left, int top, int width, int height) {
    auto* v = crea_controllo<QTreeWidget>(parent, nome, left, top, width, height);
    v->setRootIsDecorated(false);
    // Column 0 holds the teams, 1 the series, 2 the season and 3 the series number. iniz_cmpionati
    // hides 0 and 3, which leaves the two columns that the widths below are about.
    v->setColumnCount(4);
    // The season column starts 1000 twips wide (wider when its texts need it), the series
    // takes the rest of the row (a series cut short shows whole in its tooltip); the small
    // font leaves room for both.
    punti_carattere(v, 8);
    // Qt would otherwise stretch the last visible section, which is the season, and the width
    // computed for it would not hold.
    v->header()->setStretchLastSection(false);
    v->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    v->setColumnWidth(1, twips(2200));
    v->setColumnWidth(2, twips(1000));
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return v;
}

// The width a season list needs to show each series label of the code table and a season whole
// beside its scroll bar, in its own font.
int larghezza_elenco(const QTreeWidget* v) {
    // The margin is the room a style leaves on both sides of an item's text, plus two spare
    // pixels: with a focus margin of 2 it comes to 2 * (2 + 1) + 2 = 8.
    const QFontMetrics fm = v->fontMetrics();
    const int margine = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1) + 2;
    int serie = v->header()->sectionSizeHint(1);
    // The labels are measured from the code table and not from the rows, because adatta_testi
    // calls this from the constructor, before iniz_cmpionati has filled the lists.
    for (const auto& c : vm::campionato::codici_campionato())
        serie = std::max(serie, fm.horizontalAdvance(vm::campionato::sigla_nazione(QString::fromLatin1(c.codice))) + margine);
    const int stagione = std::max({twips(1000), v->header()->sectionSizeHint(2), fm.horizontalAdvance(QStringLiteral("0000/0000")) + margine});
    // The scroll bar is counted even when it is not showing, so a list that grows long enough to
    // need one does not cut its texts.
    return 2 * v->frameWidth() + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v) + serie + stagione;
}

// Where a season stands in ListView1: latest season first, then by series number (series
// without a number first); the list file's order otherwise.
bool prima_in_archivio(const QStringList& a, const QStringList& b) {
    // The indexes are those of the string lists built in iniz_cmpionati: 2 is the season, 3 the
    // series number. Both compare as text, so "2012/2013" comes before "2009/2010". Equal pairs
    // return false both ways, and the stable sort then leaves them in file order.
    if (a[2] != b[2]) return a[2] > b[2];
    return a[3] < b[3];
}

} // namespace

QWidget* finestra_principale() {
    QWidget* m = ui::shell::principale();
    return m;
}

frmcampionati::frmcampionati() {
    setWindowTitle(QStringLiteral("Velmora Zentar - Archivio Campionati"));
    setWindowIcon(icona_programma());
    // A child window without border or control box: the workspace gives it no title bar.
    stile_cornice(this, Qt::FramelessWindowHint);
    // The order counts: adatta_testi measures the labels' texts, so it must follow the
    // translation, or the widths would fit the untranslated strings. The lists are still empty at
    // the end of the constructor; iniz_cmpionati fills them.
    crea_controlli();
    dimensiona_lista();
    traduci_controlli();
    adatta_testi();
}

frmcampionati::~frmcampionati() = default;

// Builds the panels once as children of the window; the modes then only show, hide and move them.
// The positions are design values in twips, relative to each control's parent, and adatta_testi
// replaces many of them once fonts and translated texts can be measured.
void frmcampionati::crea_controlli() {
    pic_campionato = crea_riquadro(this, "pic_campionato", 120, 120, 13200, 6975);
    Label1[4] = crea_etichetta(pic_campionato, "Label1_4", QStringLiteral("CAMPIONATO"), 60, 60, 2700, 300);
    Label6[0] = crea_etichetta(pic_campionato, "Label6_0", QStringLiteral("Serie"), 60, 360, 1600, 240);
    Label6[1] = crea_etichetta(pic_campionato, "Label6_1", QStringLiteral("Stagione"), 1700, 360, 1000, 240);
    ListView1 = elenco_stagioni(pic_campionato, "ListView1", 60, 600, 3300, 2700);
    Label1[3] = crea_etichetta(pic_campionato, "Label1_3", QStringLiteral("Giornate"), 3420, 360, 1500, 240);
    List1 = crea_controllo<QListWidget>(pic_campionato, "List1", 3420, 600, 1500, 5200);

    piclegenda = crea_riquadro(pic_campionato, "piclegenda", 60, 3360, 3300, 2460);
    for (int r = 0; r < 15; ++r) {
        const QString sfondo = r % 2 ? QStringLiteral("background:#dfe8f5") : QStringLiteral("background:#f5f0df");
        // Even indexes hold the codes and odd ones the names: row 3 puts "Eng" in Label3[6] and
        // "England" in Label3[7]. The 164 twip row height is provisional, since adatta_testi
        // raises it when the font needs more.
        Label3[2 * r] = crea_etichetta(piclegenda, QStringLiteral("Label3_%1").arg(2 * r), legenda_paesi[r][0], 0, 164 * r, 600, 164);
        Label3[2 * r + 1] = crea_etichetta(piclegenda, QStringLiteral("Label3_%1").arg(2 * r + 1), legenda_paesi[r][1], 600, 164 * r, 2700, 164);
        for (QLabel* l : {Label3[2 * r], Label3[2 * r + 1]}) {
            l->setStyleSheet(sfondo + QStringLiteral(";font-size:8pt"));
            l->setAutoFillBackground(true);
        }
    }
    Picture2 = crea_riquadro(pic_campionato, "Picture2", 60, 5880, 3300, 500);
    Command7 = crea_pulsante(Picture2, "Command7", QStringLiteral("Elimina Campionato"), 0, 60, 3300, 375);

    crea_griglia();

    pic_salva = crea_riquadro(pic_campionato, "pic_salva", 5070, 5700, 3480, 1200);
    shapesalva = crea_riquadro(pic_salva, "shapesalva", 0, 0, 1305, 555);
    shapesalva->setAutoFillBackground(true);
    Command2 = crea_pulsante(pic_salva, "Command2", QStringLiteral("Salva"), 60, 60, 1185, 435);
    Command6 = crea_pulsante(pic_salva, "Command6", QStringLiteral("Azzera Risultati"), 1365, 0, 2100, 300);
    Command3 = crea_pulsante(pic_salva, "Command3", QStringLiteral("Azzera Partite"), 1365, 300, 2100, 300);
    imposta_colore_salva(FlexGrid::bgr(0xFF8080));

    crea_pannello_crea();
    crea_pannello_classifica();

    picbutton = crea_riquadro(this, "picbutton", 9000, 6360, 4170, 585);
    Command1 = crea_pulsante(picbutton, "Command1", QStringLiteral("Classifica"), 120, 90, 1785, 375);
    Command4 = crea_pulsante(picbutton, "Command4", QStringLiteral("Esci"), 2280, 90, 1785, 375);
    pic_st_cl = crea_riquadro(this, "pic_st_cl", 6240, 6360, 2685, 585);
    Command5 = crea_pulsante(pic_st_cl, "Command5", QStringLiteral("Stampa Classifica"), 120, 90, 2445, 375);
    pic_st_cl->hide();

    // The timer is created stopped. chiudi_campionato stops it in the same step that clears
    // modificata_, so it does not go on ticking for a season that is no longer open.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmcampionati::Timer1_Timer);

    connect(Command1, &QPushButton::clicked, this, &frmcampionati::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &frmcampionati::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmcampionati::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmcampionati::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmcampionati::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmcampionati::Command7_Click);
    // The click signal is used and not the one for a changed current item, so the program can move
    // the highlight itself, as iniz_cmpionati does, without opening a season through this path.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        if (it != nullptr) serie_scelta();
    });
    // A key that moves the highlight (arrows, pages, a typed letter) opens the season it reaches,
    // once the list has moved.
    ListView1->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        // List rows count from 0 and giornata_ from 1, so row 4 is match day 5. A click on the
        // match day already shown does nothing unless it has unsaved changes. With giornata_ at 0,
        // meaning none loaded, a click on any row goes through.
        if (List1->currentRow() + 1 != giornata_ || modificata_) giornata_scelta();
    });
    // The match-day list likewise: a key that moves its highlight loads the match day reached.
    List1->installEventFilter(this);
}

void frmcampionati::crea_pannello_crea() {
    // The panel sits at the same origin as pic_campionato, so only one of the two may be visible
    // at a time; it starts hidden and modo_crea swaps them.
    pic_crea = crea_riquadro(this, "pic_crea", 120, 120, 9345, 2295);
    pic_crea->setStyleSheet(QStringLiteral("QLabel{font-size:8pt}"));
    pic_crea->hide();
    Label4[2] = crea_etichetta(pic_crea, "Label4_2", QStringLiteral("Campionato"), 120, 60, 3200, 240);
    cmbserie = crea_controllo<QComboBox>(pic_crea, "cmbserie", 120, 300, 3200, 330);
    for (const char* s : serie_offerte) cmbserie->addItem(QString::fromUtf8(s));
    Label4[1] = crea_etichetta(pic_crea, "Label4_1", QStringLiteral("Stagione"), 120, 700, 1500, 240);
    cmbstagione = crea_controllo<QComboBox>(pic_crea, "cmbstagione", 120, 940, 1500, 330);
    Label4[0] = crea_etichetta(pic_crea, "Label4_0", QStringLiteral("Numero di squadre partecipanti al campionato"), 120, 1290, 3300, 345);
    Label4[0]->setWordWrap(true);
    cmbsquadre = crea_controllo<QComboBox>(pic_crea, "cmbsquadre", 120, 1650, 900, 330);
    // The entries start at 6, so an index is the number less 6. cmbserie_Click relies on this here
    // and in the match-day list below: index 12 means 18 teams and index 21 means 27 match days. A
    // different first number would shift both defaults.
    for (int n = 6; n <= 30; ++n) cmbsquadre->addItem(QString::number(n));
    Label4[3] = crea_etichetta(pic_crea, "Label4_3", QStringLiteral("Numero di giornate"), 1800, 700, 1600, 240);
    cmbGiornate = crea_controllo<QComboBox>(pic_crea, "cmbGiornate", 1800, 940, 900, 330);
    for (int n = 6; n <= 50; ++n) cmbGiornate->addItem(QString::number(n));
    Label5 = crea_etichetta(pic_crea, "Label5", {}, 3480, 60, 2600, 2160, Qt::AlignLeft | Qt::AlignTop);
    Label5->setWordWrap(true);
    Label1[5] = crea_etichetta(pic_crea, "Label1_5", QStringLiteral("Elenco Campionati"), 6200, 60, 3000, 240);
    ListView2 = elenco_stagioni(pic_crea, "ListView2", 6200, 300, 3060, 1920);
    // The activated signal comes from the user's choice only, not from setCurrentIndex, which is
    // why modo_crea calls cmbserie_Click itself after picking the first series.
    connect(cmbserie, &QComboBox::activated, this, &frmcampionati::cmbserie_Click);
}

void frmcampionati::traduci_controlli() {
    esc_preme(this, {Command4});  // "Esci" asks first when a change would be lost
    traduci_finestra(this);
    // Label5 is created empty and gets its text here, as two separately translated sentences
    // joined by a space. adatta_testi then uses this text to find the label's width.
    Label5->setText(vm::lingua::traduci(QStringLiteral("Per  creare  un  nuovo  campionato   si   devono   indicare  la stagione, il numero di  squadre  partecipanti  al  campionato,   il   numero di  giornate  e   la   serie    a    cui  si     riferisce il campionato.")) +
                    ' ' + vm::lingua::traduci(QStringLiteral("L'elenco   a  destra  mostra   i   campionati   già   inseriti in archivio.")));
}

void frmcampionati::adatta_colonne(QTreeWidget* v) {
    // Starts from the larger of 1000 twips and the header's own need, then widens to the longest
    // season in the rows, so it must run after the list is filled. The series column stretches, so
    // it gives up whatever the season column gains.
    int larga = std::max(twips(1000), v->header()->sectionSizeHint(2));
    for (int r = 0; r < v->topLevelItemCount(); ++r)
        larga = std::max(larga, v->sizeHintForIndex(v->model()->index(r, 2)).width());
    v->setColumnWidth(2, larga);
}

void frmcampionati::adatta_testi() {
    // Fonts set by style sheets, such as the 8 point legend, apply only when a widget is polished,
    // which normally happens at its first show. Without this loop the measurements below could be
    // taken in the wrong font.
    for (QWidget* c : findChildren<QWidget*>()) c->ensurePolished();

    // The match-day list as wide as its longest entry (up to 50 match days) beside its scroll
    // bar, taken from the column of the season list on its left.
    int testo = 0;
    const QString giornata = QStringLiteral("   ") + vm::lingua::traduci(QStringLiteral("Giornata")) + ' ';
    // Every number is measured because digits may differ in width. The limit of 50 matches the
    // highest entry of cmbGiornate.
    for (int i = 1; i <= 50; ++i) testo = std::max(testo, List1->fontMetrics().horizontalAdvance(giornata + QString::number(i)));
    const int voluta = testo + 2 * List1->frameWidth() + List1->verticalScrollBar()->sizeHint().width() + 12;
    const int destra = List1->x() + List1->width();
    const int larga = std::max(List1->width(), voluta);
    // The season list keeps what its series and seasons need: when the two lists need more than
    // the design's room, the rest of the window moves right by the difference.
    int sinistra = destra - larga - twips(60) - ListView1->x();
    // The right edge of List1 stays put and the list grows leftwards. By design 4920 - 1500 - 60 -
    // 60 leaves the season list 3300 twips. If List1 needs 1800, only 3000 are left; should the
    // season list then need 3200, everything from the old right edge on moves by 200.
    if (const int serve = larghezza_elenco(ListView1); serve > sinistra) {
        allarga(destra, serve - sinistra);
        sinistra = serve;
    }
    List1->setGeometry(ListView1->x() + sinistra + twips(60), List1->y(), larga, List1->height());
    Label1[3]->setGeometry(List1->x(), Label1[3]->y(), larga, Label1[3]->height());
    // The match-day grid's panel holds its headings whole (the last reaches past its design edge).
    int fine = Picture1->width();
    // QRect::right() is x + width - 1, hence the + 1: a label at 100 with width 50 gives 149, and
    // the panel must reach 150.
    for (QLabel* l : Picture1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) fine = std::max(fine, l->geometry().right() + 1);
    Picture1->resize(fine, Picture1->height());
    Picture2->resize(sinistra, Picture2->height());
    Command7->resize(sinistra, Command7->height());
    Label1[4]->resize(sinistra, Label1[4]->height());

    // The country legend: rows as high as their letters, above the delete button; the season
    // list takes the height left.
    int alta = twips(164);
    for (QLabel* l : Label3) alta = std::max(alta, l->fontMetrics().height() + 2);
    // The legend is placed upwards from the delete button's panel. At the design row height this
    // gives 5880 - 60 - 15 * 164 = 3360, the design position; taller rows move the top up, and
    // ListView1 loses that height below.
    const int top = Picture2->y() - twips(60) - 15 * alta;
    piclegenda->setGeometry(piclegenda->x(), top, sinistra, 15 * alta);
    for (int r = 0; r < 15; ++r) {
        Label3[2 * r]->setGeometry(0, alta * r, twips(600), alta);
        Label3[2 * r + 1]->setGeometry(twips(600), alta * r, sinistra - twips(600), alta);
    }
    ListView1->setGeometry(ListView1->x(), ListView1->y(), sinistra, top - twips(60) - ListView1->y());

    // The standings legend: each label as wide as its text, the room left shared out evenly.
    std::array<QLabel*, 7> legenda = Label2;
    // The labels are laid out again in their left-to-right order, whatever their indexes are. The
    // array is a copy, so sorting it leaves the indexes of Label2 as they were.
    std::sort(legenda.begin(), legenda.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    int occupata = 0;
    for (QLabel* l : legenda) occupata += l->fontMetrics().horizontalAdvance(l->text()) + 4;
    // The spare width is split in seven whole parts: 710 pixels with 500 occupied give 30 to each
    // label. The remainder of the division, at most 6 pixels, stays empty on the right, and the
    // maximum with 0 keeps a label from becoming narrower than its text.
    const int resto = std::max(0, framelegenda->width() - occupata) / 7;
    int xl = 0;
    for (QLabel* l : legenda) {
        const int ampiezza = l->fontMetrics().horizontalAdvance(l->text()) + 4 + resto;
        l->setGeometry(xl, 0, ampiezza, l->height());
        xl += ampiezza;
    }

    // The create panel: the series over its list, then one row for each other list with its
    // caption on the left, as high as the caption's lines.
    const int x = twips(120), colonna = twips(3200), spazio = twips(90);
    int y = twips(60);
    Label4[2]->setGeometry(x, y, colonna, Label4[2]->fontMetrics().height() + 2);
    y += Label4[2]->height();
    cmbserie->setGeometry(x, y, colonna, cmbserie->sizeHint().height());
    y += cmbserie->height() + spazio;
    struct Riga { QLabel* l; QComboBox* c; int larga; };
    for (const Riga& r : {Riga{Label4[1], cmbstagione, twips(1400)}, Riga{Label4[0], cmbsquadre, twips(900)},
                          Riga{Label4[3], cmbGiornate, twips(900)}}) {
        // Each combo box ends at the column's right edge and its caption takes the rest. For the
        // season, 120 + 3200 - 1400 = 1920 is the combo's left edge and 1920 - 60 - 120 = 1740
        // twips remain for the caption.
        const int xc = x + colonna - r.larga;
        const int ll = xc - twips(60) - x;
        r.l->setWordWrap(true);
        r.l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Word wrap is set first so that this height counts the wrapped lines. The row is as high
        // as the taller of caption and combo, and the combo is then centred in it.
        const int h = std::max(r.c->sizeHint().height(), r.l->heightForWidth(ll));
        r.l->setGeometry(x, y, ll, h);
        r.c->setGeometry(xc, y + (h - r.c->sizeHint().height()) / 2, r.larga, r.c->sizeHint().height());
        y += h + spazio;
    }
    // The instruction text beside the lists, widened until it fits the panel's height; the
    // list of seasons already in the archive after it.
    const int alto = std::max(pic_crea->height(), y) - 2 * twips(60);
    // The label widens ten pixels at a time until its wrapped text fits. The bound of 6000 twips
    // ends the loop even for a text that would still be too tall.
    int lt = Label5->width();
    while (Label5->heightForWidth(lt) > alto && lt < twips(6000)) lt += 10;
    Label5->setGeometry(x + colonna + twips(160), twips(60), lt, alto);
    const int xv = Label5->x() + lt + twips(120);
    const int lv = std::max(ListView2->width(), larghezza_elenco(ListView2));
    Label1[5]->setGeometry(xv, Label1[5]->y(), lv, Label1[5]->height());
    ListView2->setGeometry(xv, ListView2->y(), lv, alto - (ListView2->y() - twips(60)));
    // modo_crea takes the button's position and the window's size from this final panel size, so
    // the panel must have been laid out before that mode is entered.
    pic_crea->resize(xv + ListView2->width() + twips(85), alto + 2 * twips(60));
}

void frmcampionati::allarga(int da, int di) {
    // Only direct children are moved, because nested controls follow their parent. picbutton
    // belongs to the window and not to this panel, so it is shifted separately.
    for (QWidget* c : pic_campionato->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->x() >= da) c->move(c->x() + di, c->y());
    pic_campionato->resize(pic_campionato->width() + di, pic_campionato->height());
    picbutton->move(picbutton->x() + di, picbutton->y());
    // The widening is kept in pixels and adds up over calls. dimensiona_lista and modo_lista
    // convert it to twips, so that returning to the list restores the widened layout and not the
    // design one.
    allargamento_ += di;
    dimensiona_lista();
}

// The base width equals 3 * 120 + 13200, the same sum of panel offset and panel width that
// Command1_Click uses when it comes back from the standings.
void frmcampionati::dimensiona_lista() { dimensiona(13560 + twips_di(allargamento_), 7215); }

void frmcampionati::dimensiona(int larghezza, int altezza) {
    // Both arguments are twips. The size is fixed, so the user cannot resize the window, and a
    // surrounding MDI frame has to be told to adjust since it does not take the new size from here
    // otherwise.
    setFixedSize(twips(larghezza), twips(altezza));
    if (auto* c = qobject_cast<QMdiSubWindow*>(parentWidget())) c->adjustSize();
}

void frmcampionati::centra() {
    auto* c = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Inside the workspace it is the MDI frame that has a position to centre; this widget only
    // fills it. Without a frame the window itself is centred.
    centra_form(c ? static_cast<QWidget*>(c) : this);
}

void frmcampionati::errore(const QString& testo, const QString& dettaglio) {
    archivi::errore_archivio(this, testo, dettaglio);
}

// --- Season lists -------------------------------------------------------------------------

void frmcampionati::iniz_cmpionati(int flag) {
    // The value -1 asks for the one-time setup of headings, hidden columns and the names file;
    // other values only load the rows. Rows are appended, so a caller that loads again must clear
    // both trees first, as ricarica_elenco does.
    if (flag == -1) {
        for (QTreeWidget* v : {ListView1, ListView2}) {
            v->setHeaderLabels({QString(), vm::lingua::traduci(QStringLiteral("Serie")), vm::lingua::traduci(QStringLiteral("Stagione")), QString()});
            v->setColumnHidden(0, true);
            v->setColumnHidden(3, true);
        }
        nomi_.apri(archivi() / vm::campionato::nome_drawtc);  // without names typing and saving still work
    }
    QList<vm::campionato::RigaElenco> righe;
    // When the list cannot be read, the error is shown and righe stays empty, so the window goes
    // on with no seasons and opens nothing.
    try {
        righe = vm::campionato::leggi_elenco(archivi() / vm::campionato::nome_list_dat);
    } catch (const std::exception& e) {
        errore(QStringLiteral("Impossibile leggere l'elenco dei campionati"), QString::fromStdString(e.what()));
    }
    QList<QStringList> elenco;
    for (const auto& r : righe) {
        // A kept file name is stored in its row and later handed to the calls that open or delete
        // the archive, so an entry whose name fails the check gets no row in either list.
        if (!vm::campionato::nome_archivio_valido(r.file)) continue;
        // The first four strings are the tree columns in order, which is why mid(0, 4) can make a
        // row from them. The fifth, the file name, goes into the user data of column 0.
        elenco << QStringList{r.squadre, vm::campionato::sigla_nazione(r.serie), r.stagione, vm::campionato::sigla_nazione2(r.serie), r.file};
    }
    QList<QStringList> archivio = elenco;
    std::stable_sort(archivio.begin(), archivio.end(), prima_in_archivio);
    for (const auto& r : archivio) {
        auto* it = new QTreeWidgetItem(ListView1, r.mid(0, 4));
        it->setData(0, Qt::UserRole, r[4]);
        it->setToolTip(1, r[1]);
    }
    // The second list is in alphabetical order by series, ignoring case. The sort is stable, so
    // the seasons of one series keep the order of the list file.
    std::stable_sort(elenco.begin(), elenco.end(), [](const QStringList& a, const QStringList& b) {
        return a[1].compare(b[1], Qt::CaseInsensitive) < 0;
    });
    // These rows carry no file name: ListView2 only shows what the archive already holds, and
    // nothing is opened or deleted from it.
    for (const auto& r : elenco) (new QTreeWidgetItem(ListView2, r.mid(0, 4)))->setToolTip(1, r[1]);
    adatta_colonne(ListView1);
    adatta_colonne(ListView2);
    if (ListView1->topLevelItemCount() > 0) {
        // Row 0 is the latest season because of the sort above. Setting the current item emits no
        // click, so the opening is called explicitly.
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
        ListView1_Click();
    }
}

QTreeWidgetItem* frmcampionati::riga_scelta() const { return ListView1->currentItem(); }

QTreeWidgetItem* frmcampionati::riga_aperta() const {
    // The open season's row is kept as a raw pointer in a property, because the highlight can
    // already be on another row. A property not yet set reads as null, and the highlighted row
    // then stands in. The pointer must be cleared before its row is deleted.
    auto* r = static_cast<QTreeWidgetItem*>(ListView1->property("aperta").value<void*>());
    return r ? r : riga_scelta();
}

QTreeWidgetItem* frmcampionati::riga_di(const QString& nome) const {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString() == nome) return ListView1->topLevelItem(i);
    // When no row has this file name the highlighted one is returned, which is null if nothing is
    // highlighted, so callers must allow for null.
    return riga_scelta();
}

void frmcampionati::ricarica_elenco() {
    // Closing comes first because it clears the open-row pointer, which would dangle once clear()
    // deletes the rows. The 0 passed at the end skips the one-time setup, so the names file is not
    // opened again.
    chiudi_campionato();
    ListView1->clear();
    ListView2->clear();
    List1->clear();
    mostra_giornata(vm::campionato::GiornataTesti());
    iniz_cmpionati(0);
}

// --- Modes --------------------------------------------------------------------------------

void frmcampionati::modo_crea() {
    modo_ = Modo::Crea;
    pic_campionato->hide();
    pic_crea->show();
    picbutton->move(pic_crea->x() + pic_crea->width() - picbutton->width(), pic_crea->y() + pic_crea->height() + twips(50));
    // dimensiona expects twips while widget geometry is in pixels, hence the conversions. The
    // width is the panel's plus three times its left offset, and the height reaches just below the
    // buttons.
    dimensiona(3 * twips_di(pic_crea->x()) + twips_di(pic_crea->width()), twips_di(picbutton->y() + picbutton->height()) + 500);
    Command1->setText(vm::lingua::traduci(QStringLiteral("&Crea")));
    cmbserie->setCurrentIndex(0);
    cmbserie_Click();
    // This must follow cmbserie_Click, which sets 18 teams: the form opens with 15 teams and 27
    // match days, and picking a series by hand afterwards brings 18 back.
    cmbsquadre->setCurrentText(QStringLiteral("15"));
    // Every season up to the one that starts this year, so that the season being played can
    // be entered.
    cmbstagione->clear();
    for (int y = 1998; y <= QDate::currentDate().year(); ++y)
        cmbstagione->addItem(QStringLiteral("%1/%2").arg(y).arg(y + 1));
    cmbstagione->setCurrentIndex(0);
}

void frmcampionati::cmbserie_Click() {
    // The defaults are the same for every series and overwrite numbers already chosen, so the
    // series has to be picked before them.
    cmbGiornate->setCurrentIndex(21);  // 27 match days
    cmbsquadre->setCurrentIndex(12);   // 18 teams
    cmbsquadre->setEnabled(true);
}

void frmcampionati::modo_lista() {
    modo_ = Modo::Lista;
    pic_crea->hide();
    picclssifica->hide();
    pic_st_cl->hide();
    pic_campionato->show();
    pic_salva->show();
    piclegenda->show();
    // The buttons are placed again because modo_crea and the standings mode move them. Window size
    // and title are not touched here; each caller sets its own.
    posa(picbutton, 9000 + twips_di(allargamento_), 6360, 4170, 585);
    Command1->setText(vm::lingua::traduci(QStringLiteral("Classifica")));
}

void frmcampionati::Command1_Click() {
    // Asked before the main window freezes: while the question is open the window is drawn
    // and the unsaved frame goes on blinking.
    if (modo_ == Modo::Lista && (!conferma_abbandono() || !sessione_.aperta())) return;
    // Both objects last until the method ends, so the early returns of the create case release
    // them too.
    CursoreAttesa attesa;
    FinestraBloccata blocco(finestra_principale());
    switch (modo_) {
    case Modo::Lista: {
        modo_ = Modo::Classifica;
        pic_campionato->hide();
        pic_salva->hide();
        piclegenda->hide();
        iniz_classifica();
        Command1->setText(vm::lingua::traduci(QStringLiteral("Campionati")));
        setWindowTitle(vm::lingua::traduci(QStringLiteral("Classifica")) + ' ' + sessione_.sigla() + QStringLiteral(" - ") +
                       vm::lingua::traduci(QStringLiteral("Stagione")) + ' ' + sessione_.stagione());
        dimensiona(3 * twips_di(picclssifica->x()) + twips_di(picclssifica->width()), twips_di(height()));
        centra();
        break;
    }
    case Modo::Classifica: {
        modo_lista();
        setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + ' ' + vm::lingua::traduci(QStringLiteral("Archivio Campionati")));
        picbutton->move(pic_campionato->x() + pic_campionato->width() - picbutton->width() - twips(150), twips(6260));
        pic_st_cl->move(picbutton->x() - pic_st_cl->width() - twips(100), picbutton->y());
        dimensiona(3 * twips_di(pic_campionato->x()) + twips_di(pic_campionato->width()), 7415);
        centra();
        // The match day is saved before giornata_ is reset below, so that the user returns to the
        // one left. The maximum turns 0, none loaded, into 1. carica_giornata_numero counts from
        // 0, so match day 5 is asked for as 4.
        const int giornata = std::max(giornata_, 1);
        classifica_.clear();
        try {
            // Off the interface thread; the main window stays frozen as while the work ran here.
            lavoro_in_background([this] { sessione_.compatta(); }, finestra_principale());
        } catch (const vm::campionato::ErroreArchivio& e) {
            errore(e.testo(), e.dettaglio());
        }
        giornata_ = 0;
        disponi_griglia();
        // A failed compaction is reported and the list still comes back, but a match day is loaded
        // only while the session is open.
        if (sessione_.aperta()) carica_giornata_numero(giornata - 1);
        break;
    }
    case Modo::Crea:
        // ctrl_becmp returns true when the series and season are free. On a duplicate, as on a
        // failed creation, the method returns with modo_ still at Crea, so the user can change the
        // choices and try again.
        if (!ctrl_becmp()) {
            msgbox(vm::lingua::traduci(QStringLiteral("Il campionato di serie")) + ' ' + cmbserie->currentText() + ' ' +
                       vm::lingua::traduci(QStringLiteral("per la stagione")) + ' ' + cmbstagione->currentText() + ' ' +
                       vm::lingua::traduci(QStringLiteral("è già presente in archivio.")),
                   QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
            return;
        }
        if (!creazione_campionato()) return;
        modo_lista();
        setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar - Archivio Campionati")));
        dimensiona_lista();
        centra();
        // The reload comes after creazione_campionato has rebuilt the list file, and it opens the
        // first row. That is the latest season, not necessarily the new one: creating 1998/1999
        // beside later seasons opens one of those.
        ricarica_elenco();
        break;
    }
}

// --- Creation and deletion ----------------------------------------------------------------

void frmcampionati::aggiorna_elenchi() {
    const vm::archivi::EsitoListe esito = lavoro_in_background(
        [] {
            vm::archivi::EsitoListe e = vm::archivi::crea_liste();
            // The lists are sorted only if they were built. A failure is shown but not returned,
            // so the callers carry on, and a season just created still counts as created.
            if (e) e = vm::archivi::ordina_liste();
            return e;
        },
        finestra_principale());
    if (!esito) errore(QStringLiteral("Impossibile aggiornare l'elenco dei campionati"), esito.errori.join('\n'));
}

bool frmcampionati::ctrl_becmp() {
    try {
        return vm::campionato::ctrl_becmp(archivi() / vm::campionato::nome_list_dat, vm::campionato::codice_serie_desc(cmbserie->currentText()), cmbstagione->currentText());
    } catch (const std::exception&) {
        return true;  // an unreadable list holds no season; the lists are rebuilt after creating
    }
}

bool frmcampionati::creazione_campionato() {
    try {
        vm::campionato::crea_archivio(archivi(), {vm::campionato::codice_serie_desc(cmbserie->currentText()), cmbstagione->currentText(),
                                  cmbsquadre->currentText().toInt(), cmbGiornate->currentText().toInt()});
    } catch (const vm::campionato::ErroreArchivio& e) {
        if (e.dettaglio().isEmpty())  // the limit: the one message without a title of its own
            msgbox(vm::lingua::traduci(e.testo()), QMessageBox::NoIcon, QMessageBox::Ok, TitoloMessaggio::Nessuno, this);
        else
            errore(e.testo(), e.dettaglio());
        return false;
    }
    aggiorna_elenchi();
    return true;
}

void frmcampionati::Command7_Click() {
    QTreeWidgetItem* r = riga_scelta();
    if (!r) return;
    // The name is copied out of the row now because it is needed again after the season is closed,
    // both for the deletion and for reopening on failure.
    const QString nome = r->data(0, Qt::UserRole).toString();
    const QString testo = vm::lingua::traduci(QStringLiteral("Si è scelto di eliminare il campionato di serie")) + ' ' + r->text(1) +
                          QStringLiteral(" stagione ") + r->text(2) + QStringLiteral("\r\n") +
                          vm::lingua::traduci(QStringLiteral("Una volta eliminato il campionato non sarà possibile recuperarne i dati.")) +
                          QStringLiteral("\r\n") + vm::lingua::traduci(QStringLiteral("Si conferma l'eliminazione?"));
    // A deletion: Enter keeps the season.
    if (msgbox(testo, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, TitoloMessaggio::Programma2012, this,
               QMessageBox::No) != QMessageBox::Yes)
        return;
    // The session is closed before the deletion so that it does not hold the archive while the
    // files are removed. If the deletion fails, the same season is opened again at its first match
    // day.
    chiudi_campionato();
    try {
        vm::campionato::elimina_archivio(archivi(), nome);
    } catch (const vm::campionato::ErroreArchivio& e) {
        errore(e.testo(), e.dettaglio());
        apri(nome);
        if (sessione_.aperta()) carica_giornata_numero(0);
        return;
    }
    // The list file has to be rebuilt before ricarica_elenco reads it, or the deleted season would
    // show up again.
    aggiorna_elenchi();
    modo_lista();
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar - Archivio Campionati")));
    ricarica_elenco();
}

// --- Closing ------------------------------------------------------------------------------

void frmcampionati::chiudi_campionato() {
    // Resets everything tied to the open season and asks nothing: pending changes are forgotten
    // with modificata_, so a caller that wants to offer saving must call conferma_abbandono first.
    // It is also called when no season is open, and twice in a row when the window closes from
    // "Esci".
    Timer1->stop();
    sessione_.chiudi();
    classifica_.clear();
    giornata_ = 0;
    modificata_ = false;
    ListView1->setProperty("aperta", QVariant::fromValue<void*>(nullptr));
}

void frmcampionati::Command4_Click() {
    if (!conferma_abbandono()) return;
    chiudi_campionato();
    nomi_.chiudi();
    Registry::instance().unload(ui::shell::finestre::frmCasaFuoricasa::id);
    // close() leads to closeEvent, which runs the same question and tidying again; by then
    // modificata_ is already false.
    close();
}

void frmcampionati::closeEvent(QCloseEvent* e) {
    // Unloaded by another window the close goes ahead whatever happens: the window still tidies
    // up (and gives the menus back) even when saving failed.
    const bool rifiutabile = !in_scaricamento(this);
    // The question stands first in the condition so that it is asked even when the close cannot be
    // refused; with the operands swapped, an unload would skip it and the chance to save. Only a
    // refusable close is stopped by the answer.
    if (!conferma_abbandono(rifiutabile) && rifiutabile) {
        e->ignore();
        return;
    }
    chiudi_campionato();
    nomi_.chiudi();
    ui::shell::abilita_menu(this);
    e->accept();
}

} // namespace vm::ui::campionato
