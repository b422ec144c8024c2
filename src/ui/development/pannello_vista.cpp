/*
 * Draws the viewer panel and steps through a bet list one card at a time. Each step asks lista_
 * for a fresh list, turns a position inside a group size into a bet number, and gives that to
 * scheda_, whose text mostra_scheda writes into the labels. tipo_, gruppo_ and posizione_ record
 * where the view stands; until apri has found a bet gruppo_ is 0, and pagina and ridisegna do
 * nothing. mostra_su and chiudi_su are a pair: the first stores the window's size and the panels
 * it hides, the second puts them back.
 */
#include "ui/development/pannello_vista.h"

#include "ui/common/controlli.h"
#include "ui/common/nome_a_misura.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/principale.h"
#include "core/betting/denaro.h"
#include "core/text/formats.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>

#include <initializer_list>
#include <stdexcept>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;

namespace {

constexpr int passo_scheda = 255;  // twips between the card's rows
// Tops of the group buttons, "Ambi" to "Gruppi da 13".
constexpr std::array<int, 12> top_gruppi = {420, 810, 1185, 1575, 1965, 2340, 2730, 3120, 3495, 3885, 4275, 4665};
constexpr int altezza_gruppo = 300;

QLabel* cifra(QWidget* padre, const QString& nome, int left, int top, int width) {
    QLabel* l = crea_etichetta(padre, nome, QString(), left, top, width, 255, Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A child widget paints no background of its own by default; without this the red that
    // mostra_scheda puts in the palette of lblvalore would not show.
    l->setAutoFillBackground(true);
    non_tradurre(l);
    return l;
}

// The style's icon of a page button, made once: the style reads and scales its image files for
// each icon it makes, and every development window opened makes its viewer again.
const QIcon& icona(const QStyle* stile, QStyle::StandardPixmap quale) {
    // The icons come from the style passed on the first call; later calls return the same three
    // whatever `stile` is.
    static const QIcon indietro = stile->standardIcon(QStyle::SP_ArrowLeft);
    static const QIcon avanti = stile->standardIcon(QStyle::SP_ArrowRight);
    static const QIcon chiudi = stile->standardIcon(QStyle::SP_DialogCloseButton);
    return quale == QStyle::SP_ArrowLeft ? indietro : quale == QStyle::SP_ArrowRight ? avanti : chiudi;
}

} // namespace

// The column descriptions are copied, so the caller's array need not outlive the call. Names,
// headings and places are used only here; `allineamento` and `campo` are read again for each card
// drawn.
PannelloVista::PannelloVista(QWidget* padre, std::span<const ColonnaVista> colonne, Lista lista, Scheda scheda)
    : QFrame(padre), colonne_(colonne.begin(), colonne.end()), lista_(std::move(lista)), scheda_(std::move(scheda)) {
    setObjectName(QStringLiteral("pctvisualizzazione"));
    posa(this, 0, 0, larghezza, altezza);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The explicit hide sets the flag that isHidden() reports, which ridisegna, mostra_su and
    // chiudi_su use to tell whether the view is open.
    hide();
    lbltitolo = crea_etichetta(this, "lbltitolo", QStringLiteral("Sviluppo Scommesse - Visualizzazione Video"), 1700, 60, 8990, 330,
                               Qt::AlignCenter);

    // The marker first, so that the buttons stand over it.
    Shape6 = crea_controllo<QFrame>(this, "Shape6", 75, 360, 1590, 420);
    Shape6->setStyleSheet(QStringLiteral("QFrame#Shape6{border:2px solid #c00000;background:transparent;}"));
    const char* tipi[] = {"Ambi", "Terni", "Quaterne", "Cinquine", "Sestine", "Settine",
                          "Gruppi da 8", "Gruppi da 9", "Gruppi da 10", "Gruppi da 11", "Gruppi da 12", "Gruppi da 13"};
    // Button g stands for group size g + 2, from 0 for pairs to 11 for groups of 13. All start
    // disabled; apri enables those whose size has bets.
    for (int g = 0; g < 12; ++g) {
        cmdtipovis[size_t(g)] = crea_pulsante(this, "cmdtipovis_" + QString::number(g), QString::fromUtf8(tipi[g]), 135,
                                              top_gruppi[size_t(g)], 1470, altezza_gruppo);
        cmdtipovis[size_t(g)]->setEnabled(false);
        connect(cmdtipovis[size_t(g)], &QPushButton::clicked, this, [this, g] { cmdtipovis_Click(g); });
    }

    // The card: the window's columns of 13 rows under their headings.
    Frame4 = crea_riquadro(this, "Frame4", 1700, 420, 7560, 14 * passo_scheda + 120);
    Frame4->setFrameShape(QFrame::Box);
    for (std::size_t c = 0; c < colonne_.size(); ++c) {
        const ColonnaVista& k = colonne_[c];
        Label15.push_back(crea_etichetta(Frame4, "Label15_" + QString::number(c), QString::fromUtf8(k.titolo), k.left, 40, k.width, 255,
                                         Qt::AlignCenter));
        // Slot 0 stays null, so that array index, label suffix and card row are the same number.
        std::array<QLabel*, 14> colonna{};
        // Row 1 starts at 40 + 255 = 295 twips, just under the heading; row 13 starts at 3355 and
        // ends at 3595, inside the frame's height of 3690.
        for (int r = 1; r <= sv::righe_scheda; ++r) {
            QLabel* l = crea_etichetta(Frame4, QStringLiteral("%1_%2").arg(QLatin1String(k.nome)).arg(r), QString(), k.left,
                                       40 + r * passo_scheda, k.width, 240, k.allineamento | Qt::AlignVCenter);
            non_tradurre(l);
            punti_carattere(l, 8);
            colonna[size_t(r)] = l;
        }
        // Pushed in the order of colonne_: mostra_scheda uses one index for both, and the football
        // window picks its columns out of `celle` by position.
        celle.push_back(colonna);
    }

    // The bet's figures, the totals and the bookmaker lines below the card.
    const int riga[] = {4170, 4470, 4770};
    // One caption and figure pair. The double pointers let the loop below fill the panel's own
    // members, and `riga` is an index into the three tops above. "Quota Totale" starts at 4400,
    // its figure at 4400 + 1250 + 20 = 5670 and ends at 7470, short of the next pair at 7550.
    struct Cifra {
        QLabel** titolo;
        const char* nome_titolo;
        const char* caption;
        QLabel** valore;
        const char* nome_valore;
        int left, riga, larghezza_titolo, larghezza_valore;
    };
    const Cifra cifre[] = {{&Label17, "Label17", "Scommessa N.", &lblnscomm, "lblnscomm", 1700, 0, 1450, 1150},
                           {&Label20, "Label20", "Importo", &lblnimporto, "lblnimporto", 1700, 1, 1450, 1150},
                           {&Label22, "Label22", "Bookmaker", &lblqorv, "lblqorv", 1700, 2, 1450, 1150},
                           {&Label18, "Label18", "Quota Totale", &lblquotatot, "lblquotatot", 4400, 0, 1250, 1800},
                           {&Label19, "Label19", "Vincita", &lblvalore, "lblvalore", 4400, 1, 1250, 1800},
                           {&Label26, "Label26", "Bonus", &lblqorv2, "lblqorv2", 4400, 2, 1250, 1800},
                           {&Label28, "Label28", "Totale Scommesse", &lbltotsc, "lbltotsc", 7550, 0, 1700, 1440},
                           {&Label29, "Label29", "Totale Importo", &lbltotimp, "lbltotimp", 7550, 1, 1700, 1440}};
    for (const Cifra& c : cifre) {
        *c.titolo = crea_etichetta(this, QString::fromLatin1(c.nome_titolo), QString::fromUtf8(c.caption), c.left, riga[c.riga],
                                   c.larghezza_titolo, 255);
        *c.valore = cifra(this, QString::fromLatin1(c.nome_valore), c.left + c.larghezza_titolo + 20, riga[c.riga], c.larghezza_valore);
    }
    // Hidden until mostra_scheda gets a card with con_bookmaker set.
    for (QWidget* c : std::initializer_list<QWidget*>{Label22, lblqorv, Label26, lblqorv2}) c->hide();

    // The page buttons right of the card, each with its caption to its left.
    struct Freccia {
        QPushButton** pulsante;
        const char* nome;
        QStyle::StandardPixmap icona;
        int top;
        const char* caption;
    };
    const Freccia frecce[] = {{&cmdindietrovideo, "cmdindietrovideo", QStyle::SP_ArrowLeft, 900, "Indietro"},
                              {&Cmdavantivideo, "Cmdavantivideo", QStyle::SP_ArrowRight, 1700, "Avanti"},
                              {&cmdescivis, "cmdescivis", QStyle::SP_DialogCloseButton, 3300, "Esci"}};
    for (int i = 0; i < 3; ++i) {
        const Freccia& f = frecce[i];
        *f.pulsante = crea_pulsante(this, QString::fromLatin1(f.nome), QString(), 10140, f.top, 540, 540);
        (*f.pulsante)->setIcon(icona(style(), f.icona));
        Label2[size_t(i)] = crea_etichetta(this, "Label2_" + QString::number(i), QString::fromUtf8(f.caption), 9300, f.top + 140, 820, 255,
                                           Qt::AlignRight | Qt::AlignVCenter);
    }
    cmdindietrovideo->setEnabled(false);
    connect(Cmdavantivideo, &QPushButton::clicked, this, [this] { pagina(+1); });
    connect(cmdindietrovideo, &QPushButton::clicked, this, [this] { pagina(-1); });
}

std::uint32_t PannelloVista::conta_Scommesse(int k) const { return lista_(tipo_).conta_scommesse(k); }

bool PannelloVista::apri(sv::TipoInsieme tipo) {
    const sv::ListaScommesse lista = lista_(tipo);
    const int k = lista.primo_gruppo();
    // Group size 0 means that no size has bets. Leaving before tipo_ changes keeps a view that is
    // already open consistent with its list.
    if (k == 0) return false;
    tipo_ = tipo;
    cmdescivis->setProperty("Tag", tipo == sv::TipoInsieme::filtrato  ? QStringLiteral("f")
                                   : tipo == sv::TipoInsieme::ridotto ? QStringLiteral("r")
                                                                      : QString());
    for (int g = 0; g < 12; ++g) cmdtipovis[size_t(g)]->setEnabled(lista.conteggio(g + 2) > 0);
    lbltotsc->setText(QString::number(lista.totale()));
    // Turns the size back into a button index, so a first size of 3 presses button 1. tipo_ must
    // be set by now, because the click builds its list from it.
    cmdtipovis_Click(k - 2);
    return true;
}

void PannelloVista::marcatore_su(int indice) {
    const QPushButton* b = cmdtipovis[size_t(indice)];
    // Centres the marker on the button; both are children of the panel, so their coordinates
    // compare directly. In design twips the first button gives 420 + 150 - 210 = 360, the top set
    // in the constructor.
    Shape6->move(Shape6->x(), b->y() + b->height() / 2 - Shape6->height() / 2);
}

void PannelloVista::cmdtipovis_Click(int indice) {
    if (indice < 0 || indice > 11) return;
    const int k = indice + 2;
    const sv::ListaScommesse lista = lista_(tipo_);
    marcatore_su(indice);
    // Set here as well as in visualizza, so that the group follows the marker even when the size
    // yields no bet to show.
    gruppo_ = k;
    setProperty("Tag", QString::number(k));
    if (const auto numero = lista.numero(k, 1)) visualizza(*numero, k, 1);
    Cmdavantivideo->setEnabled(lista.conteggio(k) > 1);
    cmdindietrovideo->setEnabled(false);
}

void PannelloVista::visualizza(std::uint32_t numero, int k, std::uint32_t posizione) {
    try {
        // The card is built before any label is written, so an exception from scheda_ leaves the
        // old card whole.
        mostra_scheda(scheda_(k, numero, lista_(tipo_).progressivo(k, posizione)));
    } catch (const std::out_of_range&) {
        return;  // no such bet: the card keeps what it showed
    }
    // Recorded only once the card is drawn; after a failed lookup group and position still
    // describe the bet on screen.
    gruppo_ = k;
    posizione_ = posizione;
}

void PannelloVista::mostra_scheda(const sv::SchedaScommessa& s) {
    for (int r = 1; r <= sv::righe_scheda; ++r) {
        // The card's rows count from 0 and the labels from 1: label row 1 takes righe[0].
        const sv::RigaScheda& riga = s.righe[size_t(r - 1)];
        for (std::size_t c = 0; c < colonne_.size(); ++c) {
            QLabel* cella = celle[c][size_t(r)];
            // Names (the left-aligned columns) are cut to their column; codes and figures never are.
            if (colonne_[c].allineamento & Qt::AlignLeft) nome_a_misura(cella, riga.*(colonne_[c].campo));
            else cella->setText(riga.*(colonne_[c].campo));
        }
    }
    lblnscomm->setText(s.numero);
    lblnimporto->setText(s.importo);
    lblquotatot->setText(s.quota_totale);
    // Every cell is written: a bet that wins nothing says so, it never keeps the previous win.
    lblvalore->setText(s.vincita);
    // Starts from the palette of a neighbouring figure, not from lblvalore's own, so the red of a
    // won bet is gone when the next card is not won.
    QPalette p = lblnscomm->palette();
    if (s.vincente) p.setColor(QPalette::Window, QColor(0xff, 0, 0));
    lblvalore->setPalette(p);
    lblqorv->setText(s.bookmaker);
    lblqorv2->setText(s.bonus);
    for (QWidget* c : std::initializer_list<QWidget*>{Label22, lblqorv, Label26, lblqorv2}) c->setVisible(s.con_bookmaker);
}

void PannelloVista::pagina(int passo) {
    if (gruppo_ == 0) return;
    const sv::ListaScommesse lista = lista_(tipo_);
    const std::uint32_t c = lista.conteggio(gruppo_);
    // Signed and wider than the position, so a step below zero or past the 32-bit range cannot
    // wrap round. From position 1 a step of -1 gives 0, which the test below refuses.
    const std::int64_t p = std::int64_t(posizione_) + passo;
    if (p < 1 || p > std::int64_t(c)) return;
    // The buttons are then set from posizione_, not from p: if no card was drawn they still fit
    // the bet shown. Moving from 2 to 3 of 3 turns forward off and leaves back on.
    if (const auto numero = lista.numero(gruppo_, std::uint32_t(p))) visualizza(*numero, gruppo_, std::uint32_t(p));
    // Paging stays inside the group size: the next size is reached by its button.
    Cmdavantivideo->setEnabled(posizione_ < c);
    cmdindietrovideo->setEnabled(posizione_ > 1);
}

void PannelloVista::ridisegna() {
    if (isHidden() || gruppo_ == 0) return;
    // The bet is looked up again by position, so after a change of the list the card shows
    // whichever bet now stands there; if none does, the card stays.
    if (const auto numero = lista_(tipo_).numero(gruppo_, posizione_)) visualizza(*numero, gruppo_, posizione_);
}

void PannelloVista::mostra_su(QWidget* finestra, std::initializer_list<QWidget*> pannelli) {
    const QSize prima = finestra->size();
    // Only the first opening records the size and the hidden panels. Changing kind calls this
    // again with the view open, and recording then would take the panel's size for the working
    // size and lose the list of panels to restore.
    if (isHidden()) {
        dimensione_lavoro_ = prima;
        nascosti_.clear();
        for (QWidget* w : pannelli)
            if (w && !w->isHidden()) {
                // Panels already hidden are not recorded, so closing the view does not bring them
                // up.
                w->hide();
                nascosti_.push_back(w);
            }
    }
    move(0, 0);
    finestra->setFixedSize(fmt::twips(larghezza + margine_destro), fmt::twips(altezza + margine_basso));
    show();
    raise();
    // The frame keeps its borders: its old size minus the window's old size is added to the new
    // one. A window of 800 x 600 in a frame of 810 x 640 keeps 10 and 40.
    if (QMdiSubWindow* s = shell::cornice(finestra)) s->resize(finestra->size() + (s->size() - prima));
}

// apri writes only the number of bets, so the window calls this after it to keep the amount in
// step.
void PannelloVista::mostra_totale(const vm::sviluppo::Riepilogo& r) {
    lbltotimp->setText(r.scommesse ? vm::scommessa::testo_importo(r.totale_da_pagare) + QStringLiteral(" €") : vm::sviluppo::niente);
}

void PannelloVista::chiudi_su(QWidget* finestra, const std::function<bool(QWidget*)>& torna) {
    // Before the first opening dimensione_lavoro_ is an invalid QSize, which must not reach
    // setFixedSize.
    if (isHidden()) return;
    const QSize prima = finestra->size();
    hide();
    finestra->setFixedSize(dimensione_lavoro_);
    // A panel that `torna` turns down stays hidden and is forgotten with the rest; showing it
    // again is then up to the window.
    for (QWidget* w : nascosti_)
        if (!torna || torna(w)) w->show();
    nascosti_.clear();
    if (QMdiSubWindow* s = shell::cornice(finestra)) s->resize(finestra->size() + (s->size() - prima));
}

} // namespace vm::ui::sviluppo
