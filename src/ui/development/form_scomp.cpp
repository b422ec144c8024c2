/*
 * Shows one development, 3 to 20 matches combined into groups of 2 to 13, with its stakes,
 * winnings and percentages, and saves and reopens it. The rows in righe_ feed crea_sviluppo, which
 * gives them with the money and the ticks to stato_; ricalcola then has the groups worked out and
 * rewrites the labels from the results. sviluppo_ is a plain pointer into stato_, and most
 * handlers return while it is null. Text kept in the widgets' "Tag" property carries figures that
 * file_corrente later saves. carica_quote has to fill the money lists before a development is
 * made, since denaro reads them. in_carica_ and riapertura_ silence the handlers while code, not
 * the user, moves the controls.
 */
#include "ui/development/form_scomp.h"

#include "core/companion/bookmaker.h"
#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/betting/scommessa_salvata.h"
#include "core/development/ordinamento.h"
#include "core/files/blocco_file.h"
#include "core/files/scrittura_tenuta.h"
#include "core/development/stabilizza_sviluppo.h"
#include "core/development/stabilizzazione.h"
#include "core/development/vincite.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/barra_leggibile.h"
#include "ui/common/attesa.h"
#include "ui/common/ritmo_schermo.h"
#include "ui/common/cifra.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/registry.h"
#include "ui/common/testo_intero.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <span>
#include <stdexcept>

namespace vm::ui::sviluppo {

VM_REGISTER_WINDOW(form_scomp);

namespace sv = vm::sviluppo;
namespace sc = vm::scommessa;
namespace f = vm::ui::shell::finestre;

namespace {

// The group rows of Frame2 and of Frame_rid use the same step, and so does each notch of VScroll1,
// so changing it moves all of them together.
constexpr int passo_riga = 255;       // twips between match rows
// It is also the largest number of matches for which the reduction frame, Frame7, is shown.
constexpr int righe_minime = 13;      // rows up to 13 are dotted when N is smaller
// These dots are not just decoration: file_corrente saves the text of the unused rows as it stands
// on the labels, so they end up in the file.
const QString puntini = QStringLiteral(". . . . .");
const QString puntini_gruppo = QStringLiteral(". . . . . .");

const std::array<const char*, 10> bookmaker_iniziali = {"Snai", "Match Point", "Strike", "Globet", "Eurobet",
                                                        "Paradisebet", "Betandwin", "William Hill", "SSP", "CBM"};

// The number is added after the translation, so only the fixed words are looked up. Row g of the
// group table asks for g + 2: the first row reads 2, the twelfth 13.
QString nome_gruppo(int k) { return vm::lingua::traduci(QStringLiteral("Gr. da")) + QLatin1Char(' ') + QString::number(k); }

// "Si" and "No" of a group row as shown; the file keeps the Italian words.
QString si_no(bool si) { return vm::lingua::traduci(si ? QStringLiteral("Si") : QStringLiteral("No")); }

// A tag keeps a value beside the text a label shows, often the same figure written in another
// form. It is a dynamic property, so reading one that was never set gives an empty string.
void imposta_tag(QWidget* w, const QString& t) { w->setProperty("Tag", t); }
QString tag_di(const QWidget* w) { return w->property("Tag").toString(); }

// Text that does not parse counts as 0 instead of failing. file_corrente relies on this when it
// tests whether a filtered count is above 0 on labels that may be blank.
double numero(const QString& testo) {
    bool ok = false;
    const double x = fmt::parseItalian(testo.trimmed(), &ok);
    return ok ? x : 0.0;
}

// The fixed height of 240 twips leaves a gap of 15 between rows set passo_riga apart; a taller
// cell would overlap the next one.
QLabel* cella(QWidget* padre, const QString& nome, const QString& testo, int left, int top, int width,
              Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = crea_etichetta(padre, nome, testo, left, top, width, 240, a);
    return l;
}

// The arrow over the sort buttons, drawn once: drawn again for every window, it would leave one
// more name in Qt's pixmap cache each time, and emptying that cache leaves the names behind.
const QPixmap& freccia_giu(const QStyle* stile) {
    // The static is filled by the first call, so the style of the first window decides the arrow
    // and the argument of later calls is not used.
    static const QPixmap freccia = stile->standardIcon(QStyle::SP_ArrowDown).pixmap(fmt::twips(240), fmt::twips(240));
    return freccia;
}

} // namespace

// The order matters: controls are created before they are connected, and traduci_finestra runs
// when the captions are in place. What is added after it, such as the two entries of
// cmbstabilizza, has to call traduci itself.
form_scomp::form_scomp() {
    setWindowTitle(QStringLiteral("Scomposizione Scommessa"));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    setFixedSize(fmt::twips(12300), fmt::twips(7250));
    crea_controlli();
    collega();
    crea_controlli_controllo();
    collega_quote();
    collega_vantaggio();
    traduci_finestra(this);
    // Esc: the way out of the notice before a reduction (closed, reducing nothing), of the print
    // options, of the winners' page or of the odds' panel shown; last the window's "Esci", which
    // asks where a change would be lost.
    esc_uscite(this, {{nullptr, [this] { return Frame_msg->isVisible(); }, [this] { Frame_msg->hide(); }},
                      {cmdannullastampa},
                      {Command16},
                      {Command7},
                      {cmdesci}});

    // Form_Load.
    leggi_nomi_bookmaker();
    shell::disabilita_menu(this);
    // The position of the entries carries the meaning: stab_int takes index 1 as multiples of 3
    // whatever the language, and the saved file keeps the index, not the words.
    cmbstabilizza->addItem(vm::lingua::traduci(QStringLiteral("Normale")));
    cmbstabilizza->addItem(vm::lingua::traduci(QStringLiteral("Multipli di 3")));
    cmbstabilizza->setCurrentIndex(0);
    // The sort works in memory; a scratch database an older version left behind goes.
    QFile::remove(vm::programma::stato().percorso_sistemi + QStringLiteral("tmpscp.mdb"));
    for (int i = 1; i <= sv::partite_massime; ++i) punti_carattere(lbldesc[size_t(i)], 8);
    Timer2->start();
    // Work to lose: the development its save would write, changed since it was made or saved.
    registra_lavoro(this, QStringLiteral("Uscire dallo sviluppo? Quanto non è stato salvato andrà perso."),
                    [this] { return sv::scrivi_file_sviluppo(file_corrente()); });
}

form_scomp::~form_scomp() {
    // The controls still send events while they are destroyed (focus, hide): nothing of this
    // window may handle them any more.
    delete filtro_quote_;
}

// ---- controls ----

void form_scomp::crea_controlli() {
    // As wide as its title: the simulation's commands stand beside it.
    Label1[0] = crea_etichetta(this, "Label1_0", QStringLiteral("Scommessa"), 60, 100, 1380, 280);
    crea_gruppi();
    crea_partite();
    crea_riepilogo();
    crea_comandi();
    crea_aree_successive();

    FrameAttesa = crea_riquadro(this, "FrameAttesa", 2033, 1980, 5000, 900);
    FrameAttesa->setFrameShape(QFrame::Box);
    Label7 = crea_etichetta(FrameAttesa, "Label7", QStringLiteral("Attendere. Elaborazione in corso."), 120, 300, 4760, 300,
                            Qt::AlignCenter);
    FrameAttesa->hide();

    // The list is never shown by this code: it is the store that leggi_nomi_bookmaker fills and
    // nomi_bookmaker reads.
    List1 = crea_controllo<QListWidget>(this, "List1", 0, 0, 1000, 1000);
    List1->hide();
    lblaprisistema = crea_etichetta(this, "lblaprisistema", QString(), 0, 0, 100, 100);
    // A hidden label used as a variable: it holds the index of the unit stake chosen before a
    // stabilisation. Empty means that none has been kept, and stab_int and Command18_Click both
    // branch on that.
    lblvalorescommessainiziale = crea_etichetta(this, "lblvalorescommessainiziale", QString(), 0, 0, 100, 100);
    lblaprisistema->hide();
    lblvalorescommessainiziale->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
}

// Row g stands for the groups of g + 2 matches in each of these arrays, and index 12 is the row of
// totals. The indices from 14 up belong to headings, so loops over the groups must stop at 11.
void form_scomp::crea_gruppi() {
    Frame2 = crea_riquadro(this, "Frame2", 60, 420, 4700, 4350);
    Frame2->setFrameShape(QFrame::Box);
    Label1[1] = cella(Frame2, "Label1_1", QStringLiteral("Gruppi"), 60, 40, 4500);
    lbltipo[14] = cella(Frame2, "lbltipo_14", QStringLiteral("Tipo"), 60, 300, 900);
    lblint[14] = cella(Frame2, "lblint_14", QStringLiteral("Integrali"), 1200, 300, 850, Qt::AlignRight | Qt::AlignVCenter);
    lblfiltrate[15] = cella(Frame2, "lblfiltrate_15", QStringLiteral("Filtrate"), 2080, 300, 850, Qt::AlignRight | Qt::AlignVCenter);
    lblridotte[16] = cella(Frame2, "lblridotte_16", QStringLiteral("Sviluppo"), 2960, 300, 1000, Qt::AlignCenter);
    for (QLabel* l : {lbltipo[14], lblint[14], lblfiltrate[15], lblridotte[16]}) punti_carattere(l, 7);
    for (int g = 0; g < 12; ++g) {
        const int top = 560 + g * passo_riga;
        const QString n = QString::number(g);
        lbltipo[size_t(g)] = cella(Frame2, "lbltipo_" + n, nome_gruppo(g + 2), 60, top, 900);
        // nome_gruppo has already translated the caption; the mark keeps the later pass of
        // traduci_finestra off it.
        non_tradurre(lbltipo[size_t(g)]);
        Check1[size_t(g)] = crea_controllo<QCheckBox>(Frame2, "Check1_" + n, 960, top, 280, 240);
        lblint[size_t(g)] = cella(Frame2, "lblint_" + n, QString(), 1200, top, 850, Qt::AlignRight | Qt::AlignVCenter);
        lblfiltrate[size_t(g)] = cella(Frame2, "lblfiltrate_" + n, QString(), 2080, top, 850, Qt::AlignRight | Qt::AlignVCenter);
        lblsvil[size_t(g)] = cella(Frame2, "lblsvil_" + n, QStringLiteral("Si"), 2960, top, 1000, Qt::AlignCenter);
    }
    const int totali = 560 + 12 * passo_riga;
    lbltotale[15] = cella(Frame2, "lbltotale_15", QStringLiteral("Totale"), 60, totali, 1000);
    lblint[12] = cella(Frame2, "lblint_12", QString(), 1200, totali, 850, Qt::AlignRight | Qt::AlignVCenter);
    lblfiltrate[12] = cella(Frame2, "lblfiltrate_12", QString(), 2080, totali, 850, Qt::AlignRight | Qt::AlignVCenter);
    cmdinverti = crea_pulsante(Frame2, "cmdinverti", QStringLiteral("Inverti"), 60, 3900, 1000, 375);
    cmdfiltro = crea_pulsante(Frame2, "cmdfiltro", QStringLiteral("&Filtro AND/LINK"), 1100, 3900, 1900, 375);
    Command2 = crea_pulsante(Frame2, "Command2", QStringLiteral("&Elimina Filtro"), 3040, 3900, 1600, 375);
    // Both start disabled because there is nothing to filter yet; mostra_totali enables cmdfiltro
    // as soon as a counted group exists.
    cmdfiltro->setEnabled(false);
    Command2->setEnabled(false);

    // The frame stands 280 twips down and its own rows start at 280, so they line up with the
    // group rows at 560. The total also agrees: 280 + 280 + 12 * 255 = 3620, the value of totali.
    Frame_rid = crea_riquadro(Frame2, "Frame_rid", 3980, 280, 680, 3600);
    lblserie2_17 = cella(Frame_rid, "lblserie2_17", QStringLiteral("Ridotte"), 0, 20, 680, Qt::AlignCenter);
    for (int g = 0; g <= 12; ++g)
        lblridotte[size_t(g)] = cella(Frame_rid, "lblridotte_" + QString::number(g), QString(), 0, 280 + g * passo_riga, 640,
                                      Qt::AlignRight | Qt::AlignVCenter);
    Frame_rid->hide();
}

void form_scomp::crea_partite() {
    // The rows scroll inside a frame of their own; VScroll1 moves them.
    contenitore_righe = crea_riquadro(this, "contenitore_righe", 4820, 420, 7100, 3830);
    contenitore_righe->setFrameShape(QFrame::Box);
    // It is 21 rows high: the headings in row 0 and one row for each of the 20 possible matches.
    // It is taller than the frame around it, which clips it.
    frameint = crea_riquadro(contenitore_righe, "frameint", 0, 0, 7100, 21 * passo_riga);
    struct Colonna {
        std::array<QLabel*, 21>* etichette;
        const char* nome;
        int left, width;
    };
    // The name builds the object name of each cell, such as lblcod_1. A null pointer stands for
    // lblsel, which cannot be pointed to like the others because its array is larger: it also
    // holds the heading at index 30.
    const Colonna colonne[] = {{&lblPalinsesto, "lblPalinsesto", 0, 500}, {&lblcod, "lblcod", 30, 580},
                               {&lblserie, "lblserie", 630, 1140},      {&lbldesc, "lbldesc", 1790, 2300},
                               {nullptr, "lblsel", 4110, 950},          {&lblev, "lblev", 5080, 600},
                               {&lblquote, "lblquote", 5700, 700},      {&lblperc, "lblperc", 6420, 620}};
    for (const Colonna& c : colonne)
        for (int i = 1; i <= sv::partite_massime; ++i) {
            QLabel* l = cella(frameint, QStringLiteral("%1_%2").arg(QLatin1String(c.nome)).arg(i), QString(), c.left,
                              i * passo_riga, c.width);
            // These cells show the data of the matches, which must stay as they were given in any
            // language.
            non_tradurre(l);
            (c.etichette ? (*c.etichette)[size_t(i)] : lblsel[size_t(i)]) = l;
        }
    for (int i = 1; i <= sv::partite_massime; ++i) {
        lblPalinsesto[size_t(i)]->hide();
        // The tag "0" means not verified; mostra_righe turns it to "1", with a red ground, for a
        // verified match.
        imposta_tag(lblev[size_t(i)], QStringLiteral("0"));
        lblev[size_t(i)]->setAutoFillBackground(true);
        lblquote[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblperc[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblPalinsesto[0] = cella(frameint, "lblPalinsesto_0", QString(), 0, 0, 500);
    lblPalinsesto[0]->hide();
    lblcod[0] = cella(frameint, "lblcod_0", QStringLiteral("Cod."), 30, 0, 580);
    lblserie[0] = cella(frameint, "lblserie_0", QStringLiteral("Serie"), 630, 0, 1140);
    lbldesc[0] = cella(frameint, "lbldesc_0", QStringLiteral("Partite"), 1790, 0, 2300);
    lblsel[0] = cella(frameint, "lblsel_0", QStringLiteral("Tipologia"), 4110, 0, 950);
    lblsel[30] = cella(frameint, "lblsel_30", QStringLiteral("Evento"), 5080, 0, 600);
    punti_carattere(lblsel[30], 7.5);  // "Evento" whole between "Tipologia" and "Quota"
    lblquote[0] = cella(frameint, "lblquote_0", QStringLiteral("Verificato"), 5700, 0, 700);
    lblpercentuale[15] = cella(frameint, "lblpercentuale_15", QStringLiteral("%"), 6420, 0, 620, Qt::AlignCenter);
    struct Ordine {
        int indice;
        const char* caption;
        const char* suggerimento;
        int left, width;
    };
    // The first number is what cmdord_Click casts to sv::ColonnaOrdine, so it cannot be renumbered
    // freely. collega connects exactly the indices 0, 1, 5 and 7, and a column added here needs
    // its index there too.
    const Ordine ordini[] = {{0, "Cod.", "   Ordina per Codice   ", 30, 580},
                             {1, "Serie", "   Ordina per Serie   ", 630, 1140},
                             {5, "Quota", "   Ordina per Quota   ", 5700, 700},
                             {7, "Partite", "   Riporta all'ordinamento iniziale   ", 1790, 2300}};
    for (const Ordine& o : ordini) {
        QPushButton* b = crea_pulsante(frameint, "cmdord_" + QString::number(o.indice), QString::fromUtf8(o.caption), o.left, 0,
                                       o.width, 250);
        b->setToolTip(vm::lingua::traduci(QString::fromUtf8(o.suggerimento)));
        cmdord[size_t(o.indice)] = b;
    }
    for (int i = 1; i <= sv::partite_massime; ++i) {
        // The dot fills the 120 twips before the type column, from 3990 to 4110, and is centred in
        // the 240 of a cell with 60 above and below. It overlaps the match name, so marcatori
        // raises it before showing it.
        auto* s = crea_controllo<QFrame>(frameint, "ShapeSVE_" + QString::number(i), 1790 + 2200, i * passo_riga + 60, 120, 120);
        s->setStyleSheet(QStringLiteral("background:#ff0000;border-radius:4px;"));
        s->hide();
        ShapeSVE[size_t(i)] = s;
    }
    VScroll1 = crea_controllo<QScrollBar>(this, "VScroll1", 11930, 420, 255, 3830);
    VScroll1->setOrientation(Qt::Vertical);
    // The frame of 3830 twips shows 3830 / 255 = 15 whole rows out of 21, so 6 steps bring the
    // last match into view. A change of the frame's height or of the row step needs a new range.
    VScroll1->setRange(0, 6);
    barra_leggibile(VScroll1);

    Frame8 = crea_riquadro(this, "Frame8", 4820, 50, 7360, 330);
    // The hint blinks white and yellow: on a dark ground both read.
    Frame8->setAutoFillBackground(true);
    QPalette fondo = Frame8->palette();
    fondo.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    Frame8->setPalette(fondo);
    lblmessaggio = crea_etichetta(Frame8, "lblmessaggio",
                                  QStringLiteral("Clicca sulle intestazioni di colonna per ordinare la scommessa."), 0, 0,
                                  7360, 330, Qt::AlignRight | Qt::AlignVCenter);
    lblmessaggio->setStyleSheet(QStringLiteral("color:#ffffff;"));
    // Four arrows down towards the sort buttons, left of the hint.
    for (int i = 0; i < 4; ++i) {
        QLabel* f = crea_etichetta(Frame8, "Image3_" + QString::number(i), QString(), 60 + i * 300, 30, 270, 270, Qt::AlignCenter);
        f->setPixmap(freccia_giu(style()));
        Image3[size_t(i)] = f;
    }

    Frame7 = crea_riquadro(this, "Frame7", 4820, 4330, 7360, 440);
    Label4[0] = crea_etichetta(Frame7, "Label4_0", QStringLiteral("Riduzione Scelta"), 60, 100, 1700, 255);
    Label4[1] = crea_etichetta(Frame7, "Label4_1", QStringLiteral("(Garanzia Minima)"), 1700, 100, 2080, 255);
    Combo1 = crea_controllo<QComboBox>(Frame7, "Combo1", 3800, 60, 1780, 315);
    cmdriduzione = crea_pulsante(Frame7, "cmdriduzione", QStringLiteral("Riduzione"), 5600, 40, 1650, 360);
    // The reduction controls start disabled, as no group has been developed yet.
    Combo1->setEnabled(false);
    cmdriduzione->setEnabled(false);
}

void form_scomp::crea_riepilogo() {
    frame3 = crea_riquadro(this, "frame3", 60, 4860, 8600, 2300);
    frame3->setFrameShape(QFrame::Box);
    Label21 = crea_etichetta(frame3, "Label21", QStringLiteral("Importo Unitario Scommessa"), 60, 90, 2900, 255);
    cmbScomm = crea_controllo<QComboBox>(frame3, "cmbScomm", 3000, 60, 1100, 315);
    Label8[6] = crea_etichetta(frame3, "Label8_6", QStringLiteral("€"), 4130, 90, 200, 255);
    Label8[4] = crea_etichetta(frame3, "Label8_4", QStringLiteral("Tassa sulla Puntata(%) "), 60, 450, 2900, 255);
    cmbtassap = crea_controllo<QComboBox>(frame3, "cmbtassap", 3000, 420, 800, 315);
    Label8[2] = crea_etichetta(frame3, "Label8_2", QStringLiteral("Bonus (%) "), 4400, 450, 1350, 255);
    cmbbonus = crea_controllo<QComboBox>(frame3, "cmbbonus", 5800, 420, 1000, 315);
    Label8[0] = crea_etichetta(frame3, "Label8_0", QStringLiteral("Scommesse Generate   N."), 60, 790, 2900, 255);
    lblscomgen = crea_cifra(frame3, "lblscomgen", 3000, 790, 1100, 255, Qt::AlignRight | Qt::AlignVCenter);
    // Up to its amount's box, not under it: the caption and the figure read apart, the caption a
    // size smaller to fit there.
    Label8[1] = crea_etichetta(frame3, "Label8_1", QStringLiteral("Totale da Pagare"), 4400, 790, 1400, 255);
    punti_carattere(Label8[1], 7);
    lbltotoalescomm[0] = crea_cifra(frame3, "lbltotoalescomm_0", 5800, 790, 900, 255, Qt::AlignRight | Qt::AlignVCenter);
    Label8[5] = crea_etichetta(frame3, "Label8_5", QStringLiteral("€"), 6720, 790, 130, 255);
    Label3 = crea_etichetta(frame3, "Label3", QStringLiteral("Vincita per Singola Scommessa "), 60, 1130, 4200, 255);
    Label9[0] = crea_etichetta(frame3, "Label9_0", QStringLiteral("Massima € "), 240, 1420, 1160, 255);
    lblvinmax = crea_cifra(frame3, "lblvinmax", 1400, 1420, 1000, 255, Qt::AlignRight | Qt::AlignVCenter);
    Label9[2] = crea_etichetta(frame3, "Label9_2", QStringLiteral("Resa %"), 2550, 1420, 750, 255);
    lblresamax = crea_cifra(frame3, "lblresamax", 3300, 1420, 900, 255, Qt::AlignRight | Qt::AlignVCenter);
    Label11 = crea_etichetta(frame3, "Label11", QStringLiteral("Minima  €"), 240, 1710, 1160, 255);
    lblvinmin = crea_cifra(frame3, "lblvinmin", 1400, 1710, 1000, 255, Qt::AlignRight | Qt::AlignVCenter);
    Label9[3] = crea_etichetta(frame3, "Label9_3", QStringLiteral("Resa %"), 2550, 1710, 750, 255);
    lblresamin = crea_cifra(frame3, "lblresamin", 3300, 1710, 900, 255, Qt::AlignRight | Qt::AlignVCenter);
    Label6 = crea_etichetta(frame3, "Label6", QStringLiteral("Totale Vincita Possibile"), 4400, 1130, 2440, 255);
    Label9[1] = crea_etichetta(frame3, "Label9_1", QStringLiteral("Importo € "), 4580, 1420, 1200, 255);
    lblvinmaxott = crea_cifra(frame3, "lblvinmaxott", 5800, 1420, 1000, 255, Qt::AlignRight | Qt::AlignVCenter);
    Label12 = crea_etichetta(frame3, "Label12", QStringLiteral("Resa %"), 4580, 1710, 1200, 255);
    lblresatotale = crea_cifra(frame3, "lblresatotale", 5800, 1710, 1000, 255, Qt::AlignRight | Qt::AlignVCenter);

    const char* sviluppi[] = {"Sviluppo Integrale", " Sviluppo Filtrato", " Sviluppo Ridotto"};
    // Each button sits 420 twips below the one before, at 780, 1200 and 1620. They stay disabled
    // here and are enabled through abilita_sviluppi, called at the end of mostra_totali.
    for (int i = 0; i < 3; ++i) {
        cmdsviluppo[size_t(i)] = crea_pulsante(frame3, "cmdsviluppo_" + QString::number(i), QString::fromUtf8(sviluppi[i]),
                                               6850, 780 + i * 420, 1700, 375);
        punti_carattere(cmdsviluppo[size_t(i)], 7);
        cmdsviluppo[size_t(i)]->setEnabled(false);
    }
    cmdsviluppo[0]->hide();
    cmdsviluppo[2]->hide();
    Command1 = crea_pulsante(frame3, "Command1", QStringLiteral("Stampa"), 7150, 60, 1360, 330);
    Command5 = crea_pulsante(frame3, "Command5", QStringLiteral("SVE"), 7150, 420, 1360, 330);
    Command5->setToolTip(vm::lingua::traduci(QStringLiteral("Sviluppo a Vantaggio Economico")));
    Command1->setEnabled(false);
    Command5->setEnabled(false);
    // The bar starts at 1900, while the third development button reaches down to 1620 + 375 =
    // 1995. They overlap, which is why ricalcola hides the buttons before it shows the bar and
    // puts them back after.
    ProgressBar1 = crea_controllo<QProgressBar>(frame3, "ProgressBar1", 6950, 1900, 1560, 240);
    ProgressBar1->setTextVisible(false);
}

void form_scomp::crea_comandi() {
    Frame5 = crea_riquadro(this, "Frame5", 8720, 4860, 3460, 2300);
    Frame5->setFrameShape(QFrame::Box);
    cmdsalva = crea_pulsante(Frame5, "cmdsalva", QStringLiteral("Salva Scommessa"), 60, 60, 3340, 375);
    Command13 = crea_pulsante(Frame5, "Command13", QStringLiteral("Stabilizza Resa"), 60, 500, 1800, 375);
    cmbstabilizza = crea_controllo<QComboBox>(Frame5, "cmbstabilizza", 1900, 530, 1500, 315);
    // It covers the place of both Command13 and cmbstabilizza, from 60 to 3400, so it must not be
    // visible together with them. aspetto_stabilizzato makes the exchange.
    Command18 = crea_pulsante(Frame5, "Command18", QStringLiteral("Annulla Stabilizzazione"), 60, 500, 3340, 375);
    Command18->hide();
    cmdcontrollo = crea_pulsante(Frame5, "cmdcontrollo", QStringLiteral("Controllo Vincita (Reale)"), 60, 940, 3340, 375);
    Command3 = crea_pulsante(Frame5, "Command3", QStringLiteral("Controllo Vincita (Simulato)"), 60, 1380, 3340, 375);
    cmdesci = crea_pulsante(Frame5, "cmdesci", QStringLiteral("Esci"), 60, 1820, 3340, 375);
    cmdcontrollo->setEnabled(false);
    Command3->setEnabled(false);
}

void form_scomp::collega() {
    for (int g = 0; g < 12; ++g)
        connect(Check1[size_t(g)], &QCheckBox::toggled, this, [this, g] {
            // toggled is emitted when code calls setChecked as well as on a user's click. The
            // guard lets cmdinverti_Click and carica_dati change many boxes without a
            // recalculation for each.
            if (!in_carica_) Check1_Click(g);
        });
    connect(cmdinverti, &QPushButton::clicked, this, &form_scomp::cmdinverti_Click);
    connect(cmbScomm, &QComboBox::currentIndexChanged, this, [this] {
        // The guard matters most for this list: stab_int moves it to the stake it has found, and
        // letting the handler run would put the stakes back to a single unit.
        if (!in_carica_) cmbScomm_Click();
    });
    connect(cmbtassap, &QComboBox::currentIndexChanged, this, [this] {
        if (!in_carica_) cmbtassap_Click();
    });
    connect(cmbbonus, &QComboBox::currentIndexChanged, this, [this] {
        if (!in_carica_) cmbbonus_Click();
    });
    for (int c : {0, 1, 5, 7})
        connect(cmdord[size_t(c)], &QPushButton::clicked, this, [this, c] { cmdord_Click(c); });
    connect(Command13, &QPushButton::clicked, this, &form_scomp::Command13_Click);
    connect(Command18, &QPushButton::clicked, this, &form_scomp::Command18_Click);
    connect(cmdsalva, &QPushButton::clicked, this, &form_scomp::cmdsalva_Click);
    connect(cmdesci, &QPushButton::clicked, this, &form_scomp::cmdesci_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar counts rows, not pixels. At 6 the inner frame stands six rows higher, so rows 6
        // to 20 are in view; the headings and sort buttons lie in the same frame and scroll away
        // with the matches.
        const QRect r = frameint->geometry();
        frameint->move(r.x(), -fmt::twips(passo_riga) * v);
    });
    connect(Timer2, &QTimer::timeout, this, &form_scomp::Timer2_Timer);
    collega_vista();
    crea_controlli_filtro();
    crea_controlli_riduzione();
    collega_stampa();
}

void form_scomp::Timer2_Timer() {
    // The hint blinks for ten seconds, then goes for the life of the window.
    ++tick_;
    // isHidden tells whether the arrows themselves were hidden. isVisible would also be false
    // while a parent is not shown, and the blinking would then lose its alternation.
    const bool frecce = !Image3[0]->isHidden();
    for (QLabel* f : Image3) f->setVisible(!frecce);
    lblmessaggio->setStyleSheet(frecce ? QStringLiteral("color:#ffff00;") : QStringLiteral("color:#ffffff;"));
    // Twenty ticks of the 500 ms set in crea_controlli make the ten seconds.
    if (tick_ == 20) {
        Timer2->stop();
        Frame8->hide();
    }
}

// ---- bookmaker names (qorv2.dat) ----

void form_scomp::leggi_nomi_bookmaker() {
    const QString nome = vm::programma::stato().cartella_programma + QStringLiteral("qorv2.dat");
    const std::filesystem::path file = nome.toStdString();
    // The writes of the file queued off the interface thread: a later opening reads what they wrote.
    static vm::file::ScritturaTenuta in_coda;
    // The queue is static and so shared by the windows opened one after another. Without this
    // wait, a window opened right after the first could find the file still missing or half
    // written.
    in_coda.attendi();
    if (!QFile::exists(nome)) {
        // The initial names shown at once; the file made off the interface thread (an opening
        // that wrote it waited for the disk). One not made is made at the next opening.
        seq::Writer w;
        for (const char* b : bookmaker_iniziali) {
            List1->addItem(QString::fromUtf8(b));
            w.text(QString::fromUtf8(b)).endLine();
        }
        // The writer and the path are captured by value and nothing of the window is, because the
        // write may still be running when the window has been closed.
        in_coda.accoda([w, file] { return w.save(file); });
        return;
    }
    try {
        // The names the user has typed, one a line: far fewer than this bound holds.
        constexpr qint64 limite_qorv2 = 1024 * 1024;
        seq::Reader r = seq::Reader::fromFile(file, limite_qorv2);
        while (!r.atEnd()) List1->addItem(r.text());
    } catch (const seq::DamagedFile&) {
        // An unreadable list keeps the names read so far.
    }
}

QStringList form_scomp::nomi_bookmaker() const {
    QStringList l;
    for (int i = 0; i < List1->count(); ++i) l << List1->item(i)->text();
    return l;
}

// ---- opening ----

void form_scomp::carica_quote() {
    // The flag stays up while the lists are filled, since each setCurrentIndex would otherwise
    // start a recalculation. puntate_ doubles as the sign that this has run: apri_sviluppo calls
    // it when the list is empty, and stab_int does nothing without it.
    in_carica_ = true;
    puntate_ = sc::lista_puntate_sviluppo();
    voci_lista(cmbScomm, puntate_);
    cmbScomm->setCurrentIndex(sc::puntata_sviluppo_iniziale);
    voci_lista(cmbbonus, sc::lista_bonus());
    cmbbonus->setCurrentIndex(sc::bonus_iniziale);
    voci_lista(cmbtassap, sc::lista_tasse());
    cmbtassap->setCurrentIndex(sc::tassa_iniziale);
    imposta_tag(cmbScomm, cmbScomm->currentText());
    in_carica_ = false;
}

void form_scomp::carica_partite_sviluppo(const std::vector<PartitaScomposizione>& partite) {
    const int n = static_cast<int>(partite.size());
    // The check comes before righe_ is cleared, so a refused list leaves the present development
    // as it was.
    if (n < sv::partite_minime || n > sv::partite_massime) throw std::invalid_argument("a development holds 3 to 20 matches");
    righe_.clear();
    for (int i = 0; i < n; ++i) {
        const PartitaScomposizione& p = partite[size_t(i)];
        Riga r;
        r.dati = {p.palinsesto, p.codice, p.partita, sc::evento_tipologia(p.codice_evento), sc::evento_valore(p.codice_evento),
                  p.serie, p.quota};
        r.archivio = p.archivio;
        r.giornata = p.giornata;
        // The place in the first order, counted from 1, follows the match through each sort. The
        // bookmakers' odds and ordine_partite are indexed by it and not by the row on screen.
        r.origine = i + 1;
        // The odds are kept twice: the text for the screen and the file, this number for the
        // calculations and the sort.
        r.quota = static_cast<float>(numero(p.quota));
        righe_.push_back(r);
    }
    // The rows and their tables come first, then the development, then the counts, because
    // calcolo_gruppi_int returns at once while sviluppo_ is null. No group is worked out here:
    // that waits for a tick.
    righe_impostate();
    crea_sviluppo();
    calcolo_gruppi_int();
    ProgressBar1->hide();
    for (QPushButton* b : cmdsviluppo) b->show();
    lavoro_salvato(this);  // the development as made: nothing of the user's yet
}

void form_scomp::righe_impostate() {
    const int n = numero_partite();
    mostra_righe();
    imposta_tag(Frame2, QString::number(n));
    Frame7->setVisible(n <= righe_minime);
    // The odds tables must have their size for n matches before anyone writes to them; carica_dati
    // fills them straight after this method returns.
    partite_.ridimensiona_quote(n);
    std::vector<sv::RigaPartita> dati;
    for (const Riga& r : righe_) dati.push_back(r.dati);
    // The flag is false for a new set of matches; cmdord_Click passes true when the same matches
    // come in another order.
    partite_.carica_strPartite(dati, false);
}

void form_scomp::mostra_righe() {
    const int n = numero_partite();
    for (int i = 1; i <= sv::partite_massime; ++i) {
        const auto u = size_t(i);
        QLabel* testi[] = {lblPalinsesto[u], lblcod[u], lblserie[u], lbldesc[u], lblsel[u], lblquote[u]};
        if (i <= n) {
            const Riga& r = righe_[u - 1];
            lblPalinsesto[u]->setText(r.dati.palinsesto);
            lblcod[u]->setText(r.dati.codice);
            // Ten characters fit the column, and the tooltip has the whole name. cmdord_Click
            // sorts on the same ten characters, so the order agrees with what is read, and
            // file_corrente saves the same cut.
            lblserie[u]->setText(r.dati.serie.left(10));
            lblserie[u]->setToolTip(r.dati.serie);
            testo_intero(lbldesc[u], r.dati.partita);  // the match whole, however long its names
            lblsel[u]->setText(r.dati.tipo_evento);
            lblev[u]->setText(r.dati.evento);
            lblquote[u]->setText(r.dati.quota);
            imposta_tag(lblcod[u], r.archivio);
            imposta_tag(lblserie[u], QString::number(r.giornata));
            imposta_tag(lblev[u], r.verificata ? QStringLiteral("1") : QStringLiteral("0"));
            lblev[u]->setStyleSheet(r.verificata ? QStringLiteral("background:#ff0000;") : QString());
        } else {
            // With 5 matches, rows 6 to 13 get the dots and rows 14 to 20 are left blank.
            for (QLabel* l : testi) l->setText(i <= righe_minime ? puntini : QString());
            testo_intero(lbldesc[u], lbldesc[u]->text());
            if (i > righe_minime) lblev[u]->clear();
            lblserie[u]->setToolTip(QString());
            imposta_tag(lblcod[u], QString());
            imposta_tag(lblserie[u], QString());
        }
    }
}

void form_scomp::crea_sviluppo() {
    std::vector<sv::Partita> p;
    for (const Riga& r : righe_) p.push_back({r.quota, r.verificata});
    // An existing state is kept and only its matches and money are replaced. A new one must also
    // be given the filter and the reduction, which imposta_filtro and imposta_riduzione may have
    // stored before there was a state to receive them.
    if (stato_) {
        stato_->sostituisci_partite(std::move(p));
        stato_->imposta_denaro(denaro());
    } else {
        stato_.emplace(std::move(p), denaro(), sv::RegolaCaselle::per_sistema);
        stato_->imposta_filtro(filtro_);
        stato_->imposta_riduzione(riduzione_);
    }
    // The development belongs to stato_. The pointer is taken again after each change of matches
    // and has to be dropped before stato_ is reset.
    sviluppo_ = &stato_->sviluppo_mut();
    stato_->imposta_spuntati(caselle_spuntate());
}

sv::Gruppi form_scomp::caselle_spuntate() const {
    // The bit number is the group size, so box 0 sets bit 2. Ticks are taken from disabled boxes
    // too; sizes above the number of matches are not sorted out here.
    sv::Gruppi g;
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (Check1[size_t(k - 2)]->isChecked()) g.set(size_t(k));
    return g;
}

const std::optional<sv::Filtrate>& form_scomp::insiemi_filtrate() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::optional<sv::Filtrate> nessuna;
    return stato_ ? stato_->filtrate() : nessuna;
}

const std::optional<sv::Ridotte>& form_scomp::insiemi_ridotte() const {
    static const std::optional<sv::Ridotte> nessuna;
    return stato_ ? stato_->ridotte() : nessuna;
}

// The money is read from the lists on each call and nothing is remembered. A changed list, or the
// economic-advantage development switched on or off, therefore counts only after the result is
// passed to imposta_denaro.
sv::Denaro form_scomp::denaro() const {
    // Under the economic-advantage development the bonus is inside each bet's product.
    return {numero(cmbScomm->currentText()), numero(cmbtassap->currentText()), sve_applicato() ? 0.0 : numero(cmbbonus->currentText())};
}

void form_scomp::calcolo_gruppi_int() {
    if (!sviluppo_) return;
    const int n = numero_partite();
    // This total adds up all the sizes possible with these matches, ticked or not. mostra_totali
    // later replaces it with the total of the ticked sizes.
    std::uint64_t totale = 0;
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k) {
        const auto g = size_t(k - 2);
        // A group cannot hold more matches than there are: with 5 matches, the rows for 2 to 5 get
        // a count and a live box, while those for 6 to 13 show dots and are disabled.
        if (k <= n) {
            lblint[g]->setText(QString::number(sviluppo_->conteggio(k)));
            totale += sviluppo_->conteggio(k);
            Check1[g]->setEnabled(true);
        } else {
            lblint[g]->setText(puntini_gruppo);
            Check1[g]->setEnabled(false);
            lblsvil[g]->setText(QStringLiteral("..."));
        }
    }
    lblint[12]->setText(totale ? QString::number(totale) : QString());
}

// ---- groups, money and the summary ----

sv::Gruppi form_scomp::gruppi_contati() const {
    // The state answers when there is one. Reading the boxes is the fallback before that, and it
    // leaves out the disabled ones.
    if (stato_) return stato_->contati();
    sv::Gruppi g;
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (Check1[size_t(k - 2)]->isChecked() && Check1[size_t(k - 2)]->isEnabled()) g.set(k);
    return g;
}

void form_scomp::mostra_gruppo(int g) {
    const int k = g + 2;
    // A size not worked out yet keeps the tags it has, because there are no figures to take for
    // it.
    if (!sviluppo_ || !sviluppo_->sviluppato(k)) return;
    const sv::Gruppo& gr = sviluppo_->gruppo(k);
    // Neither extreme is shown in the row: the lowest winning hides in the tag of the box and the
    // highest in the tag of the development label, where file_corrente looks for them.
    imposta_tag(Check1[size_t(g)], sv::testo_estremo(gr.vincita_minima));
    imposta_tag(lblsvil[size_t(g)], sv::testo_estremo(gr.vincita_massima));
}

void form_scomp::elabora_int(int g) {
    if (!sviluppo_) return;
    sv::Gruppi uno;
    uno.set(size_t(g + 2));
    ricalcola(uno);
}

void form_scomp::ricalcola(sv::Gruppi gruppi) {
    ricalcola(gruppi, [this, gruppi] {
        // The bar repaints itself at each new value: it takes one at most per refresh of the screen.
        RitmoSchermo ritmo;
        // The callback is run many times for each size, with the number of bets done so far.
        // DoEvents lets the window repaint and answer during a long calculation, so other handlers
        // can run in between.
        stato_->elabora(gruppi, [this, &ritmo](int k, std::uint32_t fatte) {
            if (ritmo.adesso()) {
                // The maximum is set with each value because every size has its own number of
                // bets; the bar starts again from the left at each one.
                ProgressBar1->setMaximum(int(sviluppo_->conteggio(k)));
                ProgressBar1->setValue(int(fatte));
            }
            DoEvents();
        });
    });
}

// The common course of a recalculation, with the work itself passed in as azione. It must be
// finished before the labels are written, since the tags, totals, percentages and summary are all
// read from what it leaves in stato_.
void form_scomp::ricalcola(sv::Gruppi gruppi, const std::function<void()>& azione) {
    if (!sviluppo_) return;
    ++ricalcoli_;
    CursoreAttesa attesa;
    ProgressBar1->setValue(0);
    for (QPushButton* b : cmdsviluppo) b->hide();
    ProgressBar1->show();
    azione();
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (gruppi.test(size_t(k))) mostra_gruppo(k - 2);
    mostra_totali();
    calcolo_percentuale();
    vincita_max_min();
    ProgressBar1->hide();
    frame3->show();
    for (QPushButton* b : cmdsviluppo) b->show();
}

// Totals go over the enabled rows. If sizes 2 and 3 are ticked with 10 bets each, and a filter
// keeps 4 and 6, the totals read 20 and 10; without a filter they read 20 and a blank.
void form_scomp::mostra_totali() {
    std::uint64_t totale = 0, filtrate = 0;
    for (int g = 0; g < 12; ++g) {
        QCheckBox* c = Check1[size_t(g)];
        if (!c->isEnabled()) continue;
        lblsvil[size_t(g)]->setText(si_no(c->isChecked()));
        // Without a filter this leaves each row before its count is added, which is why the loop
        // further down adds up the ticked sizes in that case. The two sums never both run, so
        // nothing is counted twice.
        if (!c->isChecked() || !insiemi_filtrate()) {
            lblfiltrate[size_t(g)]->clear();
            continue;
        }
        totale += sviluppo_->conteggio(g + 2);
        const std::uint32_t f = insiemi_filtrate()->conteggio(g + 2);
        lblfiltrate[size_t(g)]->setText(QString::number(f));
        filtrate += f;
    }
    if (!insiemi_filtrate())
        for (int g = 0; g < 12; ++g)
            if (Check1[size_t(g)]->isEnabled() && Check1[size_t(g)]->isChecked()) totale += sviluppo_->conteggio(g + 2);
    lblint[12]->setText(totale ? QString::number(totale) : QString());
    lblfiltrate[12]->setText(filtrate ? QString::number(filtrate) : QString());
    for (int g = 0; g <= 12; ++g) lblridotte[size_t(g)]->clear();
    const auto& ridotte = insiemi_ridotte();
    // A reduction concerns one size, so its number of bets appears in that row and again as the
    // total: for groups of 4 in row 2 and in row 12. The range test keeps the index inside the
    // rows.
    if (ridotte && ridotte->k >= sv::gruppo_minimo && ridotte->k <= sv::gruppo_massimo) {
        const QString n = QString::number(ridotte->numeri.size());
        lblridotte[size_t(ridotte->k - 2)]->setText(n);
        lblridotte[12]->setText(n);
    }
    abilita_sviluppi();
    // The editor filters the developed sizes: with none ticked it has nothing to work on.
    cmdfiltro->setEnabled(gruppi_contati().any());
}

sv::InVigore form_scomp::in_vigore() const {
    if (stato_) return stato_->in_vigore();
    // Before there is a state, the null pointers say that no filter or reduction applies, so the
    // bets in force are all those of the ticked groups.
    return {gruppi_contati(), nullptr, nullptr};
}

void form_scomp::imposta_filtro(FiltroSviluppo filtro) {
    // The copy held by the window outlives any state: if there is none yet, crea_sviluppo hands it
    // over when it makes one.
    filtro_ = std::move(filtro);
    if (stato_) stato_->imposta_filtro(filtro_);
    // The stakes were raised for the bets in force until now. With another set they no longer
    // level the returns, so they go back to the unit stake first.
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    // The empty set says that no group needs its figures tagged anew. The totals, percentages and
    // summary still change, because the filter has altered which bets count.
    ricalcola({});
}

void form_scomp::imposta_riduzione(RiduzioneSviluppo riduzione) {
    riduzione_ = std::move(riduzione);
    if (stato_) stato_->imposta_riduzione(riduzione_);
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    ricalcola({});
}

void form_scomp::Check1_Click(int g) {
    // While a file is being reopened, carica_dati works out all the groups by itself.
    if (riapertura_ || !sviluppo_) return;
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    // The state must know the tick before the calculation, because mostra_totali and the summary
    // ask it which sizes count.
    stato_->spunta(g + 2, Check1[size_t(g)]->isChecked());
    elabora_int(g);
}

void form_scomp::cmdinverti_Click() {
    if (!sviluppo_) return;
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    // The state makes the inversion and returns the sizes whose tick has changed; the boxes only
    // follow it. That way one recalculation serves for all of them.
    const sv::Gruppi cambiati = stato_->inverti();
    if (cambiati.none()) return;
    in_carica_ = true;
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (cambiati.test(size_t(k))) Check1[size_t(k - 2)]->setChecked(stato_->spuntato(k));
    in_carica_ = false;
    ricalcola(cambiati);
}

void form_scomp::ricalcolo_denaro() {
    if (!sviluppo_) return;
    ++ricalcoli_;
    // The unit stake puts the stakes back; a tax or bonus keeps them, stabilised or not.
    stato_->imposta_denaro(denaro());
    // Only the extremes of each group and the summary are read again. The number of bets and the
    // share of each match do not change with the money, so the totals and percentages stay as they
    // are.
    for (int g = 0; g < 12; ++g) mostra_gruppo(g);
    vincita_max_min();
}

void form_scomp::cmbScomm_Click() {
    imposta_tag(cmbScomm, cmbScomm->currentText());
    ricalcolo_denaro();
}

void form_scomp::cmbtassap_Click() {
    if (riapertura_ || !cmbtassap->isEnabled()) return;
    ricalcolo_denaro();
}

void form_scomp::cmbbonus_Click() {
    if (riapertura_) return;
    ricalcolo_denaro();
}

void form_scomp::vincita_max_min() {
    // During a reopening the summary would be worked out from a half-built development;
    // apri_sviluppo calls this again when all the parts are in place.
    if (!sviluppo_ || riapertura_) return;
    const sv::Riepilogo r = sv::vincita_max_min(*sviluppo_, in_vigore());
    const sv::TestiRiepilogo t = sv::testi_riepilogo(r);
    lblscomgen->setText(t.scommesse);
    imposta_tag(lblscomgen, t.scommesse);
    lbltotoalescomm[0]->setText(t.totale_da_pagare);
    // With no bets in force the tags are left empty, not zero, so that the saved file does not
    // show an amount for a development without bets.
    imposta_tag(lbltotoalescomm[0], r.scommesse ? sc::testo_numero(float(r.totale_da_pagare)) : QString());
    lblvinmin->setText(t.vincita_minima);
    lblvinmax->setText(t.vincita_massima);
    imposta_tag(lblvinmin, r.scommesse ? sv::testo_estremo(r.vincita_minima) : QString());
    imposta_tag(lblvinmax, r.scommesse ? sv::testo_estremo(r.vincita_massima) : QString());
    lblresamin->setText(t.resa_minima);
    lblresamax->setText(t.resa_massima);
    imposta_tag(lblresamin, t.resa_minima);
    imposta_tag(lblresamax, t.resa_massima);
    lblvinmaxott->setText(t.vincita_totale);
    lblresatotale->setText(t.resa_totale);
}

void form_scomp::calcolo_percentuale() {
    if (!sviluppo_) return;
    const sv::InVigore insieme = in_vigore();
    const auto testi = sv::calcolo_percentuale(sv::conta_partite(*sviluppo_, insieme), sv::totale(*sviluppo_, insieme));
    // The texts are indexed by row from 1, like the labels, so element 0 is not read.
    for (int i = 1; i <= numero_partite(); ++i) lblperc[size_t(i)]->setText(testi[size_t(i)]);
}

void form_scomp::imposta_verificata(int riga, bool verificata) {
    // riga counts from 1. at() throws for a row outside the list, 0 included, before anything has
    // changed.
    righe_.at(size_t(riga - 1)).verificata = verificata;
    // The development is told directly and not rebuilt, so the ticks and stakes stay; the
    // recalculation that follows covers the sizes that count.
    if (sviluppo_) sviluppo_->imposta_verificata(riga, verificata);
    mostra_righe();
    ricalcola(gruppi_contati());
}

// ---- reordering ----

void form_scomp::cmdord_Click(int indice) {
    if (!sviluppo_) return;
    auto& filtro = vm::filtri::tabelle_and_link();
    // Panels name matches by their row: a sort would make the filter name other matches.
    if (filtro.num_and_link[0] > 0) {
        if (!domanda(QStringLiteral("Ordinando le partite il filtro AND/LINK verrà eliminato. Continuare?"),
                     TitoloMessaggio::Programma2012, this))
            return;
        vm::filtri::azzera_filtri(filtro);
    }
    // The direction turns at each press, whichever column is pressed: ascending by code and then a
    // press on the odds gives descending odds. Any value other than "asc" leads to ascending.
    verso_ordine_ = verso_ordine_ == QLatin1String("asc") ? QStringLiteral("desc") : QStringLiteral("asc");
    std::vector<sv::ChiaveRiga> chiavi;
    for (const Riga& r : righe_) chiavi.push_back({r.dati.codice, r.dati.serie.left(10), r.quota, r.origine});
    const auto ordine = sv::ordina_righe(chiavi, static_cast<sv::ColonnaOrdine>(indice), verso_ordine_ == QLatin1String("asc"));
    std::vector<Riga> nuove;
    // ordine lists the old positions, from 0, in their new order: 2, 0, 1 puts the third match
    // first.
    for (int da : ordine) nuove.push_back(righe_[size_t(da)]);
    righe_ = std::move(nuove);

    std::vector<sv::RigaPartita> dati;
    for (const Riga& r : righe_) dati.push_back(r.dati);
    partite_.carica_strPartite(dati, true);
    // Each match by its first-order place, whatever its code.
    for (int r = 1; r <= numero_partite(); ++r) partite_.ordine_partite[size_t(righe_[size_t(r - 1)].origine)] = r;
    mostra_righe();
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    // The filtered counts belong to the old order and are wiped before the development takes the
    // new one; ricalcola writes them again if a filter is still in force.
    for (int g = 0; g < 12; ++g) lblfiltrate[size_t(g)]->clear();
    crea_sviluppo();
    ricalcola(gruppi_contati());
    marcatori();
    intestazione_scommesse();  // the filter may have gone with the old order
}

void form_scomp::marcatori() {
    for (int r = 1; r <= sv::partite_massime; ++r) ShapeSVE[size_t(r)]->hide();
    // p is the place in the first order, which indexes the odds, while r is the row where that
    // match now stands. The second bound covers an odds table with fewer entries than there are
    // matches.
    for (int p = 1; p <= numero_partite() && p < int(partite_.quote_bookmaker.size()); ++p) {
        const int r = partite_.ordine_partite[size_t(p)];
        // The dot needs odds from at least two bookmakers for the match.
        if (sv::quote_presenti(partite_, p) >= 2 && r >= 1 && r <= sv::partite_massime) {
            ShapeSVE[size_t(r)]->raise();
            ShapeSVE[size_t(r)]->show();
        }
    }
}

// ---- stabilisation ----

void form_scomp::tieni_riepilogo() {
    // The ten figures are stored by position and go into the file that way: four texts, then the
    // four tags in the same order, then the total with its tag before its text. Changing the order
    // would mix up developments already saved.
    riepilogo_salvato = {lblvinmin->text(),          lblvinmax->text(),          lblresamax->text(), lblresamin->text(),
                         tag_di(lblvinmin),          tag_di(lblvinmax),          tag_di(lblresamax), tag_di(lblresamin),
                         tag_di(lbltotoalescomm[0]), lbltotoalescomm[0]->text()};
}

void form_scomp::Command13_Click() {
    // Whatever set is in force: the integral, filtered or reduced bets.
    stab_int();
}

void form_scomp::stab_int() {
    if (!sviluppo_ || puntate_.isEmpty()) return;
    // An empty label means that the stake and summary before the stabilisation have not been kept
    // yet. On a reopening carica_dati has already put the saved ones there, and they must not be
    // overwritten with those of the raised stakes.
    if (lblvalorescommessainiziale->text().isEmpty()) {
        tieni_riepilogo();
        lblvalorescommessainiziale->setText(QString::number(cmbScomm->currentIndex()));
    }
    const auto modo = cmbstabilizza->currentIndex() == 1 ? sv::ModoStabilizzazione::multipli_di_3 : sv::ModoStabilizzazione::normale;
    // The search starts from the stake now chosen, and the index kept at the start goes along
    // separately; the two differ when a stabilised development is reopened.
    const sv::Stabilizzazione esito = stato_->stabilizza(puntate_, cmbScomm->currentIndex(), modo, {},
                                                         lblvalorescommessainiziale->text().toInt(), [](int, int) { DoEvents(); });
    if (!esito.riuscita()) {
        msgbox(sv::messaggio_stabilizzazione_fallita());
        // The raises were only tried: the unit stake stands where it was; the next press keeps
        // the summary anew.
        lblvalorescommessainiziale->clear();
        return;
    }
    // The result may rest on a unit stake other than the chosen one. The list follows it in
    // silence, because cmbScomm_Click would undo the stakes just found.
    if (esito.indice != cmbScomm->currentIndex()) {
        in_carica_ = true;
        cmbScomm->setCurrentIndex(esito.indice);
        in_carica_ = false;
        imposta_tag(cmbScomm, cmbScomm->currentText());
    }
    tag_Command13_ = QStringLiteral("stab");
    aspetto_stabilizzato(true);
    // The summary comes from the figures of the result, and vincita_max_min is not called here.
    const sv::TestiRiepilogo t = sv::testi_riepilogo(esito.figure);
    lbltotoalescomm[0]->setText(t.totale_da_pagare);
    // Here the tag holds the net total, which is not the figure written in the label beside it.
    imposta_tag(lbltotoalescomm[0], sc::testo_numero(float(esito.totale_netto)));
    lblvinmax->setText(t.vincita_massima);
    lblvinmin->setText(t.vincita_minima);
    lblresamax->setText(t.resa_massima);
    lblresamin->setText(t.resa_minima);
    lblvinmaxott->setText(t.vincita_totale);
    lblresatotale->setText(t.resa_totale);
    if (esito.esito == sv::EsitoStabilizzazione::stabilizzata_con_avviso) msgbox(sv::messaggio_multipli_di_3());
}

void form_scomp::aspetto_stabilizzato(bool stabilizzato) {
    Command13->setVisible(!stabilizzato);
    Command13->setEnabled(true);
    cmbstabilizza->setVisible(!stabilizzato);
    Command18->setVisible(stabilizzato);
    if (stabilizzato) Command18->raise();
    // Once the stakes differ from bet to bet, a single unit amount no longer describes them, so
    // the list and its euro sign go and the caption changes. file_corrente saves whether the two
    // are visible.
    cmbScomm->setVisible(!stabilizzato);
    Label8[6]->setVisible(!stabilizzato);
    Label21->setText(vm::lingua::traduci(stabilizzato ? QString::fromUtf8(sv::titolo_importo_variabile)
                                                      : QStringLiteral("Importo Unitario Scommessa")));
}

void form_scomp::Command18_Click() {
    // This text is the mark of a stabilised development. The other handlers test it before they
    // change the bets, so clearing it keeps them from coming back here.
    tag_Command13_.clear();
    aspetto_stabilizzato(false);
    // The list goes back to the stake chosen before the stabilisation, and the label is emptied so
    // that the next one keeps its own starting point.
    if (!lblvalorescommessainiziale->text().isEmpty()) {
        in_carica_ = true;
        cmbScomm->setCurrentIndex(lblvalorescommessainiziale->text().toInt());
        in_carica_ = false;
        imposta_tag(cmbScomm, cmbScomm->currentText());
        lblvalorescommessainiziale->clear();
    }
    if (!sviluppo_) return;
    // Every bet back at the unit stake; the summary is worked out again, not put back.
    stato_->annulla_stabilizzazione(puntate_);
    // denaro reads the stake from the list, so the list had to be put back first; otherwise the
    // bets would take the raised unit.
    stato_->imposta_denaro(denaro());
    for (int g = 0; g < 12; ++g) mostra_gruppo(g);
    vincita_max_min();
}

// ---- the development file ----

sv::FileSviluppo form_scomp::file_corrente() const {
    sv::FileSviluppo f;
    const int n = numero_partite();
    f.partite = QString::number(n);
    for (int i = 1; i <= sv::partite_massime; ++i) {
        const auto u = size_t(i);
        sv::RigaSalvata& s = f.righe[u - 1];
        if (i <= n) {
            const Riga& r = righe_[u - 1];
            s = {r.dati.codice, r.archivio, r.dati.serie.left(10), QString::number(r.giornata), r.dati.partita,
                 r.dati.tipo_evento, r.dati.evento, r.dati.quota, r.dati.palinsesto};
        } else {
            // Rows beyond the last match are saved as the screen shows them, dots included.
            s = {lblcod[u]->text(), QString(), lblserie[u]->text(), QString(), lbldesc[u]->text(), lblsel[u]->text(),
                 lblev[u]->text(), lblquote[u]->text(), lblPalinsesto[u]->text()};
        }
    }
    for (int g = 0; g < 12; ++g) {
        const auto u = size_t(g);
        // The words are written out here instead of being read from the labels, which show them
        // translated. A size too large for the matches gets the three dots.
        const QString sviluppo = !Check1[u]->isEnabled() ? QStringLiteral("...")
                                 : Check1[u]->isChecked() ? QStringLiteral("Si") : QStringLiteral("No");
        f.gruppi[u] = {lblint[u]->text(), QString(), lblfiltrate[u]->text(), tag_di(lblfiltrate[u]),
                       Check1[u]->isChecked() ? 1 : 0, tag_di(Check1[u]), sviluppo, tag_di(lblsvil[u])};
    }
    // While filtered bets are shown their total is also the tag the reopening reads; the title is
    // the one of the set in force.
    const auto [titolo, spazi] = titolo_scommesse();
    const bool filtrate = numero(lblfiltrate[12]->text()) > 0;
    f.riepilogo = {lblint[12]->text(), QString(), lblfiltrate[12]->text(),
                   filtrate ? lblfiltrate[12]->text() : tag_di(lblfiltrate[12]), titolo + spazi,
                   lblvinmin->text(), tag_di(lblvinmin), lblvinmax->text(), tag_di(lblvinmax), lblresamin->text(),
                   tag_di(lblresamin), lblresamax->text(), tag_di(lblresamax)};
    f.liste = {cmbScomm->currentIndex(), cmbbonus->currentIndex(), cmbtassap->currentIndex(), cmbstabilizza->currentIndex()};
    // A stabilised development stores the fixed title of the variable amount; otherwise the
    // caption goes through testo_design, as the label on screen may be translated.
    f.importi = {Label21->isHidden() ? QString() : (tag_Command13_.isEmpty() ? testo_design(Label21)
                                                                             : QString::fromUtf8(sv::titolo_importo_variabile)),
                 lblscomgen->text(), tag_di(lblscomgen), lbltotoalescomm[0]->text(), tag_di(lbltotoalescomm[0])};
    f.euro_visibile = !Label8[6]->isHidden();
    f.puntata_visibile = !cmbScomm->isHidden();
    const auto& t = vm::filtri::tabelle_and_link();
    if (t.num_and_link[0] > 0) {
        // Of the filtered groups, only those with a count above 0 on screen are carried; blank
        // rows read as 0 and are left out.
        sv::Gruppi mostrate;
        for (int g = 0; g < 12; ++g) mostrate.set(size_t(g + 2), numero(lblfiltrate[size_t(g)]->text()) > 0);
        f.filtro = sv::FiltroSalvato{t, {}};
        if (sviluppo_ && insiemi_filtrate()) f.filtro->filtrate = sv::filtrate_salvate(*sviluppo_, *insiemi_filtrate(), mostrate);
    }
    // The reduction is saved as the position in Combo1, not as its bets, and only when there are
    // reduced bets at all.
    if (voce_ridotta_ && insiemi_ridotte() && !insiemi_ridotte()->numeri.empty()) f.riduzione = Combo1->currentIndex();
    if (tag_Command13_ == QLatin1String("stab"))
        f.stabilizzazione = sv::StabilizzazioneSalvata{lblvalorescommessainiziale->text(), riepilogo_salvato};
    // The odds of each match in the order of the rows, so that they come back with their match.
    for (const Riga& r : righe_) {
        std::array<sv::QuotaBookmaker, 10> q{};
        // The odds are found by the first-order place and written in row order. A match without an
        // entry in the table still adds ten empty ones, so the list keeps one group of ten for
        // each row.
        const auto p = size_t(r.origine);
        if (p < partite_.quote_bookmaker.size())
            for (int b = 1; b <= 10; ++b)
                q[size_t(b - 1)] = {partite_.codici_bookmaker[p][size_t(b)], partite_.quote_bookmaker[p][size_t(b)]};
        f.bookmaker.push_back(q);
    }
    const std::filesystem::path qorv3 = (vm::programma::stato().cartella_programma + QStringLiteral("qorv3.dat")).toStdString();
    if (std::filesystem::exists(qorv3)) {
        try {
            seq::Reader r = seq::Reader::fromFile(qorv3, vm::compagno::limite_file_bookmaker);
            std::array<std::pair<QString, QString>, 10> l;
            for (auto& [nome, flag] : l) {
                nome = r.value().toString();
                flag = QString::number(vm::compagno::bookmaker_da_valori(nome, r.value()).visibile);
            }
            // The list is assigned after all ten names have been read, so one that breaks off
            // halfway is not carried in part.
            f.elenco_bookmaker = l;
        } catch (const seq::DamagedFile&) {
            // A short or damaged list is not carried: the reopened development keeps the list there
            // is then.
        }
    }
    // The caption tells whether the economic-advantage development is on: apri_sviluppo compares
    // it with "Annulla SVE".
    f.sve = caption_Command5_;
    return f;
}

bool form_scomp::scrivi_dati(const std::filesystem::path& file) { return sv::salva_file_sviluppo(file, file_corrente()); }

void form_scomp::carica_dati(const sv::FileSviluppo& f) {
    const int n = f.numero_partite();
    righe_.clear();
    for (int i = 1; i <= n; ++i) {
        const sv::RigaSalvata& s = f.righe[size_t(i - 1)];
        Riga r;
        r.dati = {s.palinsesto, s.codice, s.partita, s.tipo, s.evento, s.serie, s.quota};
        r.archivio = s.archivio;
        r.giornata = s.giornata.toInt();
        // The order in the file becomes the new first order. After a reopening, "Partite" thus
        // goes back to the order the development was saved in, not to the one it had before an
        // earlier sort.
        r.origine = i;
        r.quota = static_cast<float>(numero(s.quota));
        righe_.push_back(r);
    }
    // This sizes the odds tables, so it must come before the loop that copies the bookmakers' odds
    // into them.
    righe_impostate();
    for (int i = 1; i <= n; ++i)
        for (int b = 1; b <= 10; ++b) {
            partite_.codici_bookmaker[size_t(i)][size_t(b)] = f.bookmaker[size_t(i - 1)][size_t(b - 1)].codice;
            partite_.quote_bookmaker[size_t(i)][size_t(b)] = f.bookmaker[size_t(i - 1)][size_t(b - 1)].quota;
        }

    in_carica_ = true;
    // An index outside the list leaves the entry that is already chosen, so a list that has become
    // shorter does not end up with no choice.
    auto posa_lista = [](QComboBox* c, int i) {
        if (i >= 0 && i < c->count()) c->setCurrentIndex(i);
    };
    posa_lista(cmbScomm, f.liste[0]);
    posa_lista(cmbbonus, f.liste[1]);
    posa_lista(cmbtassap, f.liste[2]);
    posa_lista(cmbstabilizza, f.liste[3]);
    imposta_tag(cmbScomm, cmbScomm->currentText());
    for (int g = 0; g < 12; ++g) Check1[size_t(g)]->setChecked(f.gruppi[size_t(g)].spunta != 0);
    in_carica_ = false;

    // crea_sviluppo reads the stake, tax, bonus and ticks from the controls, so it has to wait
    // until they are all set.
    crea_sviluppo();
    calcolo_gruppi_int();
    // All the sizes are worked out, not just the ticked ones, so mostra_gruppo can then tag the
    // extremes of each.
    stato_->elabora(sv::tutti_i_gruppi());
    for (int g = 0; g < 12; ++g) mostra_gruppo(g);
    mostra_totali();
    // Only the starting point is put back here. The stakes are raised again later by stab_int,
    // which finds this label filled and so keeps the saved summary.
    if (f.stabilizzazione) {
        riepilogo_salvato = f.stabilizzazione->riepilogo;
        lblvalorescommessainiziale->setText(f.stabilizzazione->indice_iniziale);
    }
    if (f.elenco_bookmaker) {
        // The development's bookmaker list becomes the companion's list.
        const QString cartella = vm::programma::stato().cartella_programma;
        seq::Writer w;
        for (const auto& [nome, flag] : *f.elenco_bookmaker) w.text(nome).text(flag).endLine();
        // Only a list the companion reads whole replaces its own.
        // qorv.dat under the companion's lock, safely replaced; a copy that fails is said.
        if (vm::compagno::leggi_elenco_bookmaker(w.bytes()).avviso.isEmpty() && w.save((cartella + QStringLiteral("qorv3.dat")).toStdString()) &&
            !vm::compagno::copia_su_elenco(cartella + QStringLiteral("qorv3.dat"), cartella)) {
            const QString altro = vm::file::detto_modifica_di_altro_utente(vm::compagno::file_elenco(cartella).toStdString());
            msgbox(vm::lingua::traduci(QStringLiteral("Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era.")) +
                       (altro.isEmpty() ? QString() : QLatin1Char('\n') + altro),
                   QMessageBox::Critical);
        }
    }
    // Off until the reopening applies it again over the bets developed anew.
    caption_Command5_ = QStringLiteral("SVE");
    marcatori();
}

// An invalid name gives nothing without a message, while a file that cannot be read is reported.
// The reading touches no window, so the caller can decide before it closes the present one.
std::optional<sv::FileSviluppo> form_scomp::leggi_sviluppo(const QString& nome) {
    if (!sc::nome_valido(nome)) return std::nullopt;
    const auto file = sv::file_sviluppo(vm::programma::stato().percorso_sistemi, nome);
    try {
        return sv::carica_file_sviluppo(file);
    } catch (const std::exception&) {
        msgbox(vm::lingua::traduci(QStringLiteral("Il file della Scommessa è danneggiato:")) + QLatin1Char('\n') +
                   QString::fromStdString(file.filename().string()),
               QMessageBox::Critical);
        return std::nullopt;
    }
}

void form_scomp::apri_sviluppo(const sv::FileSviluppo& f) {
    if (puntate_.isEmpty()) carica_quote();
    // The flag covers carica_dati alone. It has to be down before the filter, reduction and
    // stabilisation are applied, because vincita_max_min does nothing while it is up.
    riapertura_ = true;
    lblaprisistema->setText(QStringLiteral("si"));
    FrameAttesa->show();
    FrameAttesa->raise();
    // The notice has to be painted now, since the loading that follows keeps the interface thread
    // busy.
    DoEventsOra();
    carica_dati(f);
    riapertura_ = false;
    lblaprisistema->clear();
    // Each step works on what the one before leaves: first the filter or reduction chooses the
    // bets, then the economic-advantage development applies, and the stabilisation comes last
    // because it finds stakes for the bets then in force.
    riapri_insiemi(f);
    if (f.sve == QLatin1String("Annulla SVE")) Command5_Click();
    // The summary is worked out again from the bets, never taken from the file.
    calcolo_percentuale();
    vincita_max_min();
    if (f.stabilizzazione) stab_int();
    ProgressBar1->hide();
    for (QPushButton* b : cmdsviluppo) b->show();
    FrameAttesa->hide();
    lavoro_salvato(this);  // the development as the file has it
}

// ---- saving and leaving ----

void form_scomp::cmdsalva_Click() {
    CursoreAttesa c;
    FinestraBloccata b(shell::principale());
    // Nothing is written here: this opens the window of the saved systems, which gets the content
    // through the function registered at the end.
    nuovosistema(QStringLiteral("nuovo"));
    DoEventsOra();
}

void form_scomp::nuovosistema(const QString& modo) {
    Q_UNUSED(modo);  // the saved-systems window's mode for a save is "nuovo"
    vm::ui::scommessa::nuovosistema(sc::sviluppo_calcio);
}

void form_scomp::cmdesci_Click() {
    // A refusal to give up unsaved work ends the exit here, with the window untouched.
    if (!lascia_lavoro(this)) return;
    CursoreAttesa c;
    close();
}

void form_scomp::closeEvent(QCloseEvent* e) {
    // Its close box, Alt+F4 or the main window's close ask as its "Esci" does; an unload by
    // another window has asked already.
    if (!in_scaricamento(this) && !lascia_lavoro(this)) {
        // The event is refused before anything is released, so a user who chooses to stay finds
        // the development as it was.
        e->ignore();
        return;
    }
    {
        FinestraBloccata b(shell::principale());
        // The pointer goes before the state it points into. From here on, a handler that still
        // runs finds it null and returns.
        sviluppo_ = nullptr;
        stato_.reset();
        righe_.clear();
        // The AND/LINK tables are shared by the whole program and not held by this window; left as
        // they are, the next development would start with this one's filter.
        vm::filtri::azzera_filtri();
        Timer2->stop();
        shell::imposta_titolo_principale(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
    }
    e->accept();
    // The betting window enumerates its own bets again and comes back, holding the menus itself.
    shell::abilita_menu(this);
    chiama(f::frmvelmora::ritorno_da_scomposizione);
    DoEventsOra();
}

// ---- the saved kind ----

namespace {

bool apri_sviluppo_salvato(const QString& nome) {
    // Read whole first: a damaged file is reported and changes nothing.
    const auto file = form_scomp::leggi_sviluppo(nome);
    if (!file) return false;
    auto& reg = Registry::instance();
    // A window already open is unloaded so that the file goes into a new one, with no state,
    // filter or stabilisation left over. It happens after the reading, so a damaged file does not
    // cost the user the open development.
    reg.unload(f::form_scomp::id);
    auto* w = qobject_cast<form_scomp*>(shell::mostra_figlia(f::form_scomp::id));
    if (!w) return false;
    // The lists have to be filled before the saved indices can be placed in them.
    w->carica_quote();
    w->apri_sviluppo(*file);
    return true;
}

// The initialiser runs while the program starts and registers how this kind of system is saved and
// reopened. The constant itself is just what makes it run.
const bool registrato = [] {
    vm::ui::scommessa::registra_tipo(
        sc::sviluppo_calcio,
        [] {
            auto* w = Registry::instance().find<form_scomp>(f::form_scomp::id);
            // With no development window open there is nothing to save, and an empty Salvataggio
            // says so.
            if (!w) return vm::ui::scommessa::Salvataggio{};
            // The content is taken now and held by the function itself, so the later write does
            // not go back to the window and stores the development as it was when the save was
            // asked for.
            return vm::ui::scommessa::salvataggio_di(w, [d = w->file_corrente()](const std::filesystem::path& file) {
                return sv::salva_file_sviluppo(file, d);
            });
        },
        &apri_sviluppo_salvato);
    return true;
}();

} // namespace

} // namespace vm::ui::sviluppo
