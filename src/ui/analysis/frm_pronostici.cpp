/*
 * Turns the betting window's probability table into a list of predictions and into random bets of
 * three matches. A search collects the rows that reach a minimum, then sorts and stores them, and
 * only then draws the bets, because a bet refers to its matches by their position in the stored
 * list. The table and the two panels of bets are stacked in one frame and slide together under a
 * single scroll bar. Printing reshapes this same window page by page, takes its image each time,
 * and then puts everything back.
 */
#include "ui/analysis/frm_pronostici.h"

#include "core/analysis/date_partite.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"
#include "printing/printer.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/common/stampa_immagine.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <chrono>

namespace vm::ui::analisi {

VM_REGISTER_WINDOW(frm_pronostici);

namespace {

namespace f = shell::finestre;
using vm::analisi::Pronostico;

// One value shared by all windows of this class. The constructor reads it once, so a change
// reaches only the windows made afterwards.
std::optional<unsigned>& seme_prova() {
    static std::optional<unsigned> seme;
    return seme;
}

// Heights in twips, like the other measures of this window, except righe_pagina, which is the
// number of matches on a printed page.
constexpr int altezza_intestazione = 500;
constexpr int altezza_riga = 255;
constexpr int righe_pagina = 30;
constexpr int altezza_picture2 = 6975;
constexpr int altezza_picture3 = 9135;
constexpr int altezza_titolo = 1515;

struct Colonna {
    int larghezza;
    const char* intestazione;  // Italian; "\n" splits the lines
    bool traduci;              // the parts before and after "\n" that are interface texts
};
// Indexed by grid column. Columns 0 to 2 hold the date, series and match, and column c from 3 to
// 12 shows eventi[c - 3], so a column moved here must also move in the array that prevedi returns.
constexpr std::array<Colonna, 13> colonne = {{{1000, "Data", true},
                                              {1000, "Serie", true},
                                              {2730, "Partite", true},
                                              {700, "Segno", true},
                                              {800, "Doppia\nChance", false},
                                              {800, "Segna Casa", true},
                                              {800, "Segna F.Casa", true},
                                              {800, "Under/ Over", false},
                                              {800, "Pari/ Dispari", false},
                                              {800, "GG/NG", false},
                                              {800, "Somma\nGol", false},
                                              {900, "Risultato\n45°/90°", false},
                                              {1550, "Risultati\nEsatti", false}}};

// The columns with their own case build the heading from pieces and ignore the text in `colonne`;
// the others translate that text. "Chance", "Gol", "Under/Over", "GG/NG" and "45°/90°" stay the
// same in both languages.
QString intestazione(int c) {
    using vm::lingua::traduci;
    switch (c) {
    case 4: return traduci(QStringLiteral("Doppia")) + u'\n' + QStringLiteral("Chance");
    case 7: return QStringLiteral("Under/\nOver");
    case 8: return traduci(QStringLiteral("Pari")) + QStringLiteral("/\n") + traduci(QStringLiteral("Dispari"));
    case 9: return QStringLiteral("GG/NG");
    case 10: return traduci(QStringLiteral("Somma")) + u'\n' + QStringLiteral("Gol");
    case 11: return traduci(QStringLiteral("Risultato")) + u'\n' + QStringLiteral("45°/90°");
    case 12: {
        QString t = traduci(QStringLiteral("Risultati Esatti"));
        // Only the first space becomes a line break, so a longer translation still takes two
        // lines.
        t.replace(t.indexOf(u' '), 1, u'\n');
        return t;
    }
    default: {
        // Narrow columns: a two-word heading goes on two lines.
        QString t = traduci(QString::fromUtf8(colonne[size_t(c)].intestazione));
        if (c == 5 || c == 6) t.replace(t.indexOf(u' '), 1, u'\n');
        return t;
    }
    }
}

// scrivi_note sets the first 22 characters, up to and including the colon, in bold. If the opening
// words change, that count must change too; the English text below has its own count, 25.
const char* const nota_italiana =
    "Note e Considerazioni: Sopra vengono proposte 24 selezioni multiple (a terzine), dove gli eventi vengono scelti "
    "fra quelli più probabili statisticamente, nel Tabulato Pronostici individuato. Se ad esempio ci sono 200 possibili "
    "scommesse multiple che scaturiscono dagli eventi statistici più probabili, vengono selezionate da un algoritmo "
    "dedicato, quelle con la stessa probabilità di esito vincente (in media la metà di quelle possibili "
    "matematicamente), e ne vengono infine proposte casualmente 24 di esse, (che ovviamente hanno la stessa "
    "probabilità statistica di esito vincente). La casualità nel proporre le 24 scommesse multiple da giocare, su "
    "quelle con la stessa probabilità, è il meccanismo che rende ottimale questo tipo di gioco. Con la casualità "
    "applicata alla probabilità, infatti si ottengono 24 scommesse che non hanno alcuna relazione sistemistica fra di "
    "loro, cosa che permette una migliore resa finale. Con un sistema tradizionale infatti, ogni singolo errore "
    "comporta un numero esponenziale di scommesse che risulteranno perdenti. In tal modo invece, ogni errore porta a "
    "rendere perdenti solo poche scommesse nel gruppo proposto. Bastano infatti poche scommesse azzeccate nel gruppo "
    "delle 24 per avere il recupero della spesa.";

const char* const nota_inglese =
    "Notes and Considerations: Above are 24 proposed multiple selections (triplets), whose events are chosen among "
    "the statistically most likely ones of the predictions table. If, for example, the most likely statistical events "
    "give 200 possible multiple bets, a dedicated algorithm selects those with the same chance of winning (on average "
    "half of those mathematically possible), and 24 of them are then proposed at random (all of them, of course, with "
    "the same statistical chance of winning). Choosing at random the 24 multiple bets to play among those with the "
    "same probability is what makes this kind of play work best: randomness applied to probability gives 24 bets "
    "with no system relation to one another, which allows a better final result. With a traditional system every "
    "single mistake makes an exponential number of bets lose. This way, instead, each mistake makes only a few bets "
    "of the proposed group lose. A few winning bets among the 24 are enough to recover the cost.";

// The panel fills its own background, so what lies behind it does not show through.
QWidget* pannello(QWidget* padre, const char* nome, int left, int top, int width, int height) {
    auto* p = crea_controllo<QWidget>(padre, nome, left, top, width, height);
    p->setAutoFillBackground(true);
    return p;
}

} // namespace

// An empty value brings back seeding from the clock. A fixed one makes the draws repeatable,
// provided it is set before the window is made.
void frm_pronostici::imposta_seme(std::optional<unsigned> seme) { seme_prova() = seme; }

frm_pronostici::frm_pronostici() {
    setWindowTitle(QStringLiteral("TABELLA PRONOSTICI - Probabilità segno \"ALTA\""));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    setFixedSize(fmt::twips(14475), fmt::twips(7380));
    // One generator per window, seeded once: rejected draws are followed by different ones.
    generatore_.seed(seme_prova().value_or(unsigned(std::chrono::steady_clock::now().time_since_epoch().count())));

    Frame1 = crea_riquadro(this, "Frame1", 120, 120, 14235, 6465);
    Picture1 = pannello(Frame1, "Picture1", 0, 0, 13815, 1680);
    MSFlexGrid1 = crea_controllo<FlexGrid>(Picture1, "MSFlexGrid1", 360, 0, 13455, 375);
    Frametitolo = crea_riquadro(Picture1, "Frametitolo", 1920, 0, 11085, altezza_titolo);
    Frametitolo->setAutoFillBackground(true);
    const std::array<const char*, 4> titoli = {"Velmora Zentar 2012", "Velmora Zentar 2012", "Pronostici Probabilistici",
                                               "Pronostici Probabilistici"};
    // Each title is made twice: even labels in red, odd ones in navy, 15 twips to the right and 30
    // down, which gives the red text a shadow. The second title, for instance, stands at 120, 600
    // and its shadow at 135, 630.
    for (int i = 0; i < 4; ++i) {
        Label2[size_t(i)] = crea_etichetta(Frametitolo, QStringLiteral("Label2_%1").arg(i), QString::fromUtf8(titoli[size_t(i)]),
                                           120 + (i % 2 ? 15 : 0), (i < 2 ? 60 : 600) + (i % 2 ? 30 : 0), 10800, 540, Qt::AlignCenter);
        QFont font = Label2[size_t(i)]->font();
        font.setBold(true);
        font.setPointSizeF(i < 2 ? 20 : 14);
        Label2[size_t(i)]->setFont(font);
        QPalette p = Label2[size_t(i)]->palette();
        p.setColor(QPalette::WindowText, i % 2 ? QColor(0x00, 0x00, 0x80) : QColor(0xFF, 0x00, 0x00));
        Label2[size_t(i)]->setPalette(p);
    }
    // A widget made later lies above its earlier siblings, so the shadows have to be sent below
    // the red labels.
    Label2[1]->lower();
    Label2[3]->lower();
    non_tradurre(Label2[0]);
    non_tradurre(Label2[1]);
    Label5 = crea_etichetta(Frametitolo, "Label5", QStringLiteral("Probabilità segno \"ALTA\""), 120, 1140, 10800, 300,
                            Qt::AlignCenter);
    // The title block covers the top of Picture1, where the table stands on screen. It appears
    // only while printing, when the table is moved down below it.
    Frametitolo->hide();

    Picture2 = pannello(Frame1, "Picture2", 0, 1680, 13900, altezza_picture2);
    Picture3 = pannello(Frame1, "Picture3", 0, 8640, 13900, altezza_picture3);
    Label1 = crea_etichetta(Picture2, "Label1", QStringLiteral("SCOMMESSE MULTIPLE PROPOSTE"), 240, 300, 13575, 375,
                            Qt::AlignCenter);
    Label3 = crea_etichetta(Picture3, "Label3", QStringLiteral("SCOMMESSE MULTIPLE PROPOSTE"), 240, 300, 13575, 375,
                            Qt::AlignCenter);
    for (QLabel* l : {Label1, Label3}) {
        QFont font = l->font();
        font.setBold(true);
        font.setPointSizeF(12);
        l->setFont(font);
    }
    RichTextBox1 = crea_controllo<QTextEdit>(Picture3, "RichTextBox1", 240, 6960, 13575, 1815);
    RichTextBox1->setReadOnly(true);
    // It starts at 13920, just right of the panels, which are at most 13900 wide, so they never
    // slide over it.
    VScroll1 = crea_controllo<QScrollBar>(Frame1, "VScroll1", 13920, 0, 300, 6495);
    VScroll1->setOrientation(Qt::Vertical);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frm_pronostici::VScroll1_Change);

    Command2 = crea_pulsante(this, "Command2", QStringLiteral("STAMPA"), 10680, 6840, 1455, 375);
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("CHIUDI"), 12600, 6840, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, &frm_pronostici::Command1_Click);
    esc_preme(this, {Command1});
    connect(Command2, &QPushButton::clicked, this, &frm_pronostici::Command2_Click);

    inizializza_griglia();
    traduci_finestra(this);
    Command2->setText(Command2->text().toUpper());  // the table row is shared with mixed-case captions
    scrivi_note();
    // Comes last because it places the table, the panels and the scroll bar, which must all exist
    // by now.
    impila_pannelli();
}

// Prepares the heading row and one blank row, which is what the window shows until a search has
// found something.
void frm_pronostici::inizializza_griglia() {
    using vm::lingua::traduci;
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setCols(13);
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setWordWrap(true);
    MSFlexGrid1->setRowHeight(0, altezza_intestazione);
    for (int c = 0; c < 13; ++c) {
        MSFlexGrid1->setColWidth(c, colonne[size_t(c)].larghezza);
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
        MSFlexGrid1->setCellFontBold(0, c, true);
        MSFlexGrid1->setCellBackColor(0, c, FlexGrid::bgr(0x80C0FF));
        MSFlexGrid1->setTextMatrix(0, c, intestazione(c));
    }
    MSFlexGrid1->setRowHeight(1, altezza_riga);
    // The grid is always made as high as its rows, and VScroll1 moves it together with the panels,
    // so it needs no scroll bars of its own.
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Makes the 24 small grids the first time a draw gives any bets. They are created together, so the
// first pointer tells whether all of them exist, and later searches only rewrite their cells.
void frm_pronostici::crea_multiple() {
    using vm::lingua::traduci;
    if (MSFlexGrid2[0]) return;
    const std::array<int, 3> sinistre = {240, 4800, 9360};
    // The rows of Picture3 are spaced wider, 1560 against 1440. Its last grid ends at 5640 + 1095
    // = 6735, above the notes that begin at 6960.
    const std::array<int, 4> cime2 = {960, 2400, 3840, 5280}, cime3 = {960, 2520, 4080, 5640};
    const std::array<int, 4> larghezze = {800, 800, 1890, 970};
    for (int g = 0; g < 24; ++g) {
        QWidget* padre = g < 12 ? Picture2 : Picture3;
        // Twelve grids to a panel, in four rows of three. For g = 16, k is 4: second row and
        // second column of Picture3, at left 4800 and top 2520, with the caption "SCOMMESSA N. 17"
        // 255 higher.
        const int k = g % 12;
        const int cima = (g < 12 ? cime2 : cime3)[size_t(k / 3)];
        Label4[size_t(g)] = crea_etichetta(padre, QStringLiteral("Label4_%1").arg(g), QString(), sinistre[size_t(k % 3)],
                                           cima - 255, 4455, 255);
        non_tradurre(Label4[size_t(g)]);
        FlexGrid* m = crea_controllo<FlexGrid>(padre, QStringLiteral("MSFlexGrid2_%1").arg(g), sinistre[size_t(k % 3)],
                                               cima, 4455, 1095);
        MSFlexGrid2[size_t(g)] = m;
        punti_carattere(m, 7);
        m->setFixedCols(0);
        m->setFixedRows(0);
        m->setRows(4);
        m->setCols(4);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int c = 0; c < 4; ++c) {
            m->setColWidth(c, larghezze[size_t(c)]);
            m->setColAlignment(c, Qt::AlignCenter);
            m->setCellFontBold(0, c, true);
        }
        for (int r = 0; r < 4; ++r) m->setRowHeight(r, altezza_riga);
        m->setTextMatrix(0, 0, traduci(QStringLiteral("Data")));
        m->setTextMatrix(0, 1, traduci(QStringLiteral("Serie")));
        m->setTextMatrix(0, 2, traduci(QStringLiteral("Partita")));
        m->setTextMatrix(0, 3, traduci(QStringLiteral("Evento")));
        Label4[size_t(g)]->setText(traduci(QStringLiteral("SCOMMESSA N.")).toUpper() + u' ' + QString::number(g + 1));
        // Made after the window may have been shown: shown with their panel.
        Label4[size_t(g)]->show();
        m->show();
    }
}

void frm_pronostici::scrivi_note() {
    const bool inglese = vm::programma::stato().lingua == vm::lingua::kInglese;
    const QString nota = QString::fromUtf8(inglese ? nota_inglese : nota_italiana);
    // The text is cut before it is escaped, because escaping can lengthen it and the count would
    // then no longer fall on the colon.
    const int grassetto = inglese ? 25 : 22;  // "Notes and Considerations:" / "Note e Considerazioni:"
    RichTextBox1->setHtml(QStringLiteral("<p align=\"justify\"><b>%1</b>%2</p>")
                              .arg(nota.left(grassetto).toHtmlEscaped(), nota.mid(grassetto).toHtmlEscaped()));
}

// The translation pass rewrites the button's caption, so the capitals are applied again after it,
// and the notes are rewritten because they are chosen by language. Every event still goes on to
// QWidget.
void frm_pronostici::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        traduci_finestra(this);
        Command2->setText(Command2->text().toUpper());
        scrivi_note();
    }
    QWidget::changeEvent(e);
}

// Sizes and stacks the three parts for the current number of matches, keeping the scroll position.
// An empty list is laid out as one blank row. It must run after the list changes and after the bet
// panels are shown or hidden, since both decide the scroll range.
void frm_pronostici::impila_pannelli() {
    const int d = std::max(1, partite());
    const int tabella = altezza_intestazione + d * altezza_riga;
    posa(MSFlexGrid1, 360, 0, 13455, tabella);
    // The 1680 already includes one match row, so only the others add height. With 40 matches
    // Picture1 is 1680 + 39 * 255 = 11625 high, and Picture2 starts one row lower, at 11880.
    const int altezza1 = 1680 + (d - 1) * altezza_riga;
    posa(Picture1, 0, -VScroll1->value(), 13815, altezza1);
    const int cima2 = -VScroll1->value() + 1680 + (d - 1) * altezza_riga + altezza_riga;
    posa(Picture2, 0, cima2, 13900, altezza_picture2);
    posa(Picture3, 0, cima2 + altezza_picture2, 13900, altezza_picture3);
    // No limit on the range: every prediction can be reached.
    const int massimo = altezza1 + (Picture2->isHidden() ? 0 : altezza_picture2 + altezza_picture3) + 255 - 6465;
    // The range ends where the bottom of the content meets the bottom of the 6465 high frame. With
    // 40 matches and the bet panels it is 11625 + 16110 + 255 - 6465 = 21525, without them 5415;
    // content that fits gives 0. If the current value is beyond the new range, Qt lowers it and
    // the change signal moves the panels.
    VScroll1->setRange(0, std::max(0, massimo));
    // A short range would give steps of 0, hence the minimum of 1.
    VScroll1->setPageStep(std::max(1, VScroll1->maximum() / 10));
    VScroll1->setSingleStep(std::max(1, VScroll1->maximum() / 100));
}

// The value is in twips. Each panel is placed from the pixel position and height of the one above
// it, so Picture1 must move first and the heights must already be those set by impila_pannelli.
void frm_pronostici::VScroll1_Change(int valore) {
    Picture1->move(0, fmt::twips(-valore));
    Picture2->move(0, Picture1->y() + Picture1->height() + fmt::twips(altezza_riga));
    Picture3->move(0, Picture2->y() + Picture2->height());
}

// Collects the rows of the betting window's table whose percentages reach `minimo` and hands them
// to mostra_pronostici. Besides selecting the matches, `minimo` decides the wording: minimo_media
// gives "MEDIO/ALTA", any other value "ALTA".
void frm_pronostici::Pronostici_CercaPartite(int minimo) {
    using vm::lingua::traduci;
    CursoreAttesa attesa;
    if (minimo == vm::analisi::minimo_media) {
        setWindowTitle(traduci(QStringLiteral("TABELLA PRONOSTICI - Probabilità segno ")) + QStringLiteral("\"MEDIO/ALTA\""));
        Label5->setText(traduci(QStringLiteral("Probabilità segno ")) + QStringLiteral("\"MEDIO/ALTA\""));
    } else {
        Label5->setText(traduci(QStringLiteral("Probabilità segno ")) + QStringLiteral("\"ALTA\""));
    }
    std::vector<Pronostico> trovati;
    auto* v = Registry::instance().find<scommessa::frmvelmora>(f::frmvelmora::id);
    const auto* scelta = v ? v->scelta_pronostici() : nullptr;
    // Without the betting window or its choice nothing is collected. The empty list is still
    // shown, which clears the results of an earlier search.
    if (v && scelta) {
        const std::filesystem::path archivi = vm::programma::stato().percorso_archivi.toStdString();
        QString serie_prec;
        bool idonea = false;
        // The probability table as its grid shows it, row by row, read from its records.
        for (int i = 0; i < v->righe_griglia().size(); ++i) {
            DoEvents();
            const QString serie = v->serie_riga(i);
            // Looked up again only when the label changes: the table lists a championship's
            // matches together.
            if (i == 0 || serie != serie_prec) idonea = vm::analisi::serie_idonea(archivi, *scelta, serie);
            // Updated before the skip below, so that the following rows of an unsuitable series
            // reuse the answer instead of asking the archives again.
            serie_prec = serie;
            if (!idonea) continue;
            vm::analisi::PercentualiIntere p{};
            // The array keeps the index c while cella takes c - 1: p[3] comes from cell 2 and
            // p[65] from cell 64. Entries 0 to 2 are not read from the table and stay zero.
            for (int c = 3; c <= 65; ++c) p[size_t(c)] = vm::analisi::percentuale_cella(v->cella(i, c - 1).testo);
            // Tested before the date is looked up, so the archives are searched only for matches
            // that will be listed.
            if (!vm::analisi::partita_prevista(p, minimo)) continue;
            const auto& sistema = v->righe_griglia()[i];
            Pronostico riga;
            riga.serie = serie;
            riga.partita = v->partita_riga(i);
            // A date that no archive gives stays empty; the search goes on.
            riga.data = v->data_partita(sistema.ordine, sistema.casa.value_or(QString()), sistema.fuori.value_or(QString()));
            riga.eventi = vm::analisi::prevedi(p, minimo);
            trovati.push_back(std::move(riga));
        }
    }
    mostra_pronostici(std::move(trovati), minimo);
}

// Replaces whatever the window showed before with the given predictions and a new draw of bets.
// The list is passed by value because it is sorted here and then moved into righe_.
void frm_pronostici::mostra_pronostici(std::vector<Pronostico> righe, int minimo) {
    (void)minimo;
    // Sorting has to come before the draw: the numbers in multiple[g].righe are positions in
    // righe_, and a later change of order would make them point to other matches.
    vm::analisi::ordina_pronostici(righe);
    righe_ = std::move(righe);
    riempi_tabella();
    const auto multiple = vm::analisi::estrai_multiple(partite(), generatore_);
    if (!multiple.empty()) crea_multiple();
    // With no bets drawn both panels are hidden, and impila_pannelli then leaves them out of the
    // scroll range.
    Picture2->setVisible(!multiple.empty());
    Picture3->setVisible(!multiple.empty());
    for (size_t g = 0; g < multiple.size() && g < MSFlexGrid2.size(); ++g) {
        for (int k = 0; k < 3; ++k) {
            const Pronostico& r = righe_[size_t(multiple[g].righe[size_t(k)])];
            FlexGrid* m = MSFlexGrid2[g];
            m->setTextMatrix(k + 1, 0, r.data);
            m->setTextMatrix(k + 1, 1, r.serie);
            m->setTextMatrix(k + 1, 2, r.partita);
            // The event comes from the same generator as the draw, so a fixed seed repeats both
            // the matches and their events as long as the calls keep this order.
            m->setTextMatrix(k + 1, 3, vm::analisi::evento_multipla(r, multiple[g].segno, generatore_));
        }
    }
    // Back to the top before the panels are stacked, since their positions are worked out from the
    // scroll value.
    VScroll1->setValue(0);
    impila_pannelli();
}

void frm_pronostici::riempi_tabella() {
    // A new search starts from an empty table.
    MSFlexGrid1->setRows(std::max(2, partite() + 1));
    // With no matches the loop below writes nothing, and row 1 would keep the first match of the
    // previous search.
    for (int c = 0; c < 13; ++c) MSFlexGrid1->setTextMatrix(1, c, QString());
    for (int i = 0; i < partite(); ++i) {
        const Pronostico& p = righe_[size_t(i)];
        const int r = i + 1;
        MSFlexGrid1->setRowHeight(r, altezza_riga);
        MSFlexGrid1->setTextMatrix(r, 0, p.data);
        MSFlexGrid1->setTextMatrix(r, 1, p.serie);
        MSFlexGrid1->setTextMatrix(r, 2, p.partita);
        for (int c = 3; c <= 12; ++c) MSFlexGrid1->setTextMatrix(r, c, p.eventi[size_t(c - 3)]);
        MSFlexGrid1->setCellBackColor(r, 3, FlexGrid::bgr(65535));
    }
}

void frm_pronostici::Command1_Click() { close(); }

// Prints the table in pages of 30 matches, then each bet panel on a page of its own. Every page is
// an image of this window resized to fit it, so the size and scroll position are kept first and
// restored at the end. If no printer is obtained it returns before anything has been touched.
void frm_pronostici::Command2_Click() {
    auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Pronostici")));
    if (!stampante) return;
    FinestraBloccata blocco(shell::principale());
    const QSize dimensione = size();
    const int scorrimento = VScroll1->value();
    stampante->setOrientation(print::Orientation::Landscape);
    VScroll1->setValue(0);
    // Only the table goes on the first pages; the scroll bar and the buttons stay out of every
    // printed image.
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll1, Picture2, Picture3, Command1, Command2}) w->hide();
    Frametitolo->show();

    // Table pages: the heading block and up to 30 matches each.
    const int d = partite();
    // Rounds up: 65 matches give (65 + 29) / 30 = 3 pages, with 30, 30 and 5 matches. An empty
    // list still prints one page, with the title and a blank row.
    const int pagine = std::max(1, (d + righe_pagina - 1) / righe_pagina);
    for (int k = 0; k < pagine; ++k) {
        const int prima = k * righe_pagina, ultima = std::min(d, prima + righe_pagina);
        // Hides every match outside this page, so that the grid, cut to the height of the page's
        // rows, shows just those from `prima` up to but not including `ultima`.
        for (int i = 0; i < d; ++i) MSFlexGrid1->setRowHidden(i, i < prima || i >= ultima);
        const int tabella = altezza_intestazione + std::max(1, ultima - prima) * altezza_riga;
        posa(MSFlexGrid1, 360, altezza_titolo, 13455, tabella);
        posa(Picture1, 0, 0, 13815, altezza_titolo + tabella);
        posa(Frame1, 120, 120, 14235, altezza_titolo + tabella);
        // The extra 240 is the frame's margin of 120 above and below.
        setFixedSize(fmt::twips(14475), fmt::twips(altezza_titolo + tabella + 240));
        if (k > 0) stampante->newPage();
        stampa_immagine_finestra(*stampante, this);
    }
    // All rows must be visible again, or the table on screen would keep only the matches of the
    // last page.
    for (int i = 0; i < d; ++i) MSFlexGrid1->setRowHidden(i, false);
    Frametitolo->hide();

    // The two pages of selections, each panel on its own.
    if (d >= vm::analisi::partite_minime_multiple) {
        Picture1->hide();
        for (auto [pannello_pagina, altezza] : {std::pair{Picture2, altezza_picture2}, std::pair{Picture3, altezza_picture3}}) {
            // One panel is visible at a time, and the frame grows to its height plus 300: 200
            // above the panel and 100 below. For Picture2 that makes a frame of 7275 in a window
            // of 7575.
            Picture2->setVisible(pannello_pagina == Picture2);
            Picture3->setVisible(pannello_pagina == Picture3);
            posa(pannello_pagina, 0, 200, 13900, altezza);
            posa(Frame1, 120, 120, 14235, altezza + 300);
            setFixedSize(fmt::twips(14475), fmt::twips(altezza + 600));
            stampante->newPage();
            stampa_immagine_finestra(*stampante, this);
        }
        // Shown again before impila_pannelli runs below, because it reads Picture2's state to
        // decide the scroll range. After a list too short for bets both panels simply stay hidden.
        Picture2->show();
        Picture3->show();
    }
    stampante->endDoc();

    // The window as it was, printed or not.
    Picture1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll1, Command1, Command2}) w->show();
    setFixedSize(dimensione);
    posa(Frame1, 120, 120, 14235, 6465);
    // Puts the table back at the top of Picture1 and rebuilds the range. The old scroll value has
    // to be set after this, or it could be cut to a range that no longer applies.
    impila_pannelli();
    VScroll1->setValue(scorrimento);
    // setValue sends no signal when the value does not change, so the panels are also placed by a
    // direct call.
    VScroll1_Change(scorrimento);
    DoEventsOra();
    // The outcome is reported only now, when the job is closed and the window is back in its usual
    // shape.
    esito_stampa(*stampante, this);
}

} // namespace vm::ui::analisi
