// The development on screen: the view panel pctvisualizzazione, one bet a page, opened by the
// three cmdsviluppo buttons (integral, filtered, reduced), a group size chosen by the column of
// cmdtipovis buttons, paged by "Avanti" and "Indietro", closed by "Esci". The list and the card
// come from the engine (core/development/vista.h): the window holds the kind, group size and
// position shown, and renders only the bet shown.
#include "ui/development/form_scomp.h"

#include "core/development/vincite.h"
#include "core/text/formats.h"
#include "ui/common/controlli.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <stdexcept>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;

namespace {

constexpr int larghezza_vista = 10770, altezza_vista = 5070;  // the panel, twips
constexpr int margine_destro = 200, margine_basso = 450;        // the window around it while it is open
constexpr int passo_scheda = 255;                               // twips between the card's rows
// Tops of the group buttons, "Ambi" to "Gruppi da 13".
constexpr std::array<int, 12> top_gruppi = {420, 810, 1185, 1575, 1965, 2340, 2730, 3120, 3495, 3885, 4275, 4665};
constexpr int altezza_gruppo = 300;

QLabel* cifra(QWidget* padre, const QString& nome, int left, int top, int width) {
    QLabel* l = crea_etichetta(padre, nome, QString(), left, top, width, 255, Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    non_tradurre(l);
    return l;
}

} // namespace

void form_scomp::crea_vista() {
    pctvisualizzazione = crea_riquadro(this, "pctvisualizzazione", 0, 0, larghezza_vista, altezza_vista);
    pctvisualizzazione->setFrameShape(QFrame::Box);
    pctvisualizzazione->setAutoFillBackground(true);
    pctvisualizzazione->hide();
    lbltitolo = crea_etichetta(pctvisualizzazione, "lbltitolo", QStringLiteral("Sviluppo Scommesse - Visualizzazione Video"), 1700, 60,
                               8990, 330, Qt::AlignCenter);

    // The marker first, so that the buttons stand over it.
    Shape6 = crea_controllo<QFrame>(pctvisualizzazione, "Shape6", 75, 360, 1590, 420);
    Shape6->setStyleSheet(QStringLiteral("QFrame#Shape6{border:2px solid #c00000;background:transparent;}"));
    const char* tipi[] = {"Ambi", "Terni", "Quaterne", "Cinquine", "Sestine", "Settine",
                          "Gruppi da 8", "Gruppi da 9", "Gruppi da 10", "Gruppi da 11", "Gruppi da 12", "Gruppi da 13"};
    for (int g = 0; g < 12; ++g) {
        cmdtipovis[size_t(g)] = crea_pulsante(pctvisualizzazione, "cmdtipovis_" + QString::number(g), QString::fromUtf8(tipi[g]), 135,
                                              top_gruppi[size_t(g)], 1470, altezza_gruppo);
        cmdtipovis[size_t(g)]->setEnabled(false);
    }

    // The card: six columns of 13 match rows under their headings.
    Frame4 = crea_riquadro(pctvisualizzazione, "Frame4", 1700, 420, 7560, 14 * passo_scheda + 120);
    Frame4->setFrameShape(QFrame::Box);
    struct Colonna {
        std::array<QLabel*, 14>* etichette;
        const char* nome;
        const char* titolo;
        int left, width;
        Qt::Alignment allineamento;
    };
    const Colonna colonne[] = {{&lblPal, "lblPal", "Pal.", 60, 680, Qt::AlignLeft},
                               {&lblcodv, "lblcodv", "Cod.", 760, 600, Qt::AlignHCenter},
                               {&lblpartiteA, "lblpartiteA", "Partite", 1400, 2580, Qt::AlignLeft},
                               {&lbltipov, "lbltipov", "Tipologia", 4020, 1540, Qt::AlignLeft},
                               {&lblevento, "lblevento", "Evento", 5580, 1000, Qt::AlignLeft},
                               {&lblquota, "lblquota", "Quote", 6600, 880, Qt::AlignRight}};
    for (int c = 0; c < 6; ++c) {
        const Colonna& k = colonne[c];
        Label15[size_t(c)] = crea_etichetta(Frame4, "Label15_" + QString::number(c), QString::fromUtf8(k.titolo), k.left, 40, k.width,
                                            255, Qt::AlignCenter);
        for (int r = 1; r <= sv::righe_scheda; ++r) {
            QLabel* l = crea_etichetta(Frame4, QStringLiteral("%1_%2").arg(QLatin1String(k.nome)).arg(r), QString(), k.left,
                                       40 + r * passo_scheda, k.width, 240, k.allineamento | Qt::AlignVCenter);
            non_tradurre(l);
            punti_carattere(l, 8);
            (*k.etichette)[size_t(r)] = l;
        }
    }

    // The bet's figures, the totals and the bookmaker lines below the card.
    const int riga[] = {4170, 4470, 4770};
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
        *c.titolo = crea_etichetta(pctvisualizzazione, QString::fromLatin1(c.nome_titolo), QString::fromUtf8(c.caption), c.left,
                                   riga[c.riga], c.larghezza_titolo, 255);
        *c.valore = cifra(pctvisualizzazione, QString::fromLatin1(c.nome_valore), c.left + c.larghezza_titolo + 20, riga[c.riga],
                          c.larghezza_valore);
    }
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
        *f.pulsante = crea_pulsante(pctvisualizzazione, QString::fromLatin1(f.nome), QString(), 10140, f.top, 540, 540);
        (*f.pulsante)->setIcon(style()->standardIcon(f.icona));
        Label2[size_t(i)] = crea_etichetta(pctvisualizzazione, "Label2_" + QString::number(i), QString::fromUtf8(f.caption), 9300, f.top + 140,
                                           820, 255, Qt::AlignRight | Qt::AlignVCenter);
    }
    cmdindietrovideo->setEnabled(false);
}

void form_scomp::collega_vista() {
    dimensione_lavoro_ = size();
    for (int i = 0; i < 3; ++i)
        connect(cmdsviluppo[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdsviluppo_Click(i); });
    for (int g = 0; g < 12; ++g)
        connect(cmdtipovis[size_t(g)], &QPushButton::clicked, this, [this, g] { cmdtipovis_Click(g); });
    connect(Cmdavantivideo, &QPushButton::clicked, this, &form_scomp::Cmdavantivideo_Click);
    connect(cmdindietrovideo, &QPushButton::clicked, this, &form_scomp::cmdindietrovideo_Click);
    connect(cmdescivis, &QPushButton::clicked, this, &form_scomp::cmdescivis_Click);
}

sv::ListaScommesse form_scomp::lista_vista(sv::TipoInsieme tipo) const {
    const sv::InVigore insieme = in_vigore();
    return sv::ListaScommesse(*sviluppo_, tipo, insieme.contati, insieme.filtrate, insieme.ridotte);
}

void form_scomp::abilita_sviluppi() {
    if (!sviluppo_) return;
    // While a reduction is in force only the reduced bets are viewed; the filtered view needs
    // bets that passed.
    const bool ridotto = in_vigore().tipo() == sv::TipoInsieme::ridotto;
    // Under the economic-advantage development of the filtered bets only those bets have a bookmaker.
    const bool sve_filtrato = sve_applicato() && in_vigore().tipo() == sv::TipoInsieme::filtrato;
    cmdsviluppo[0]->setEnabled(!ridotto && !sve_filtrato && lista_vista(sv::TipoInsieme::integrale).totale() > 0);
    cmdsviluppo[1]->setEnabled(!ridotto && lista_vista(sv::TipoInsieme::filtrato).totale() > 0);
    cmdsviluppo[2]->setEnabled(ridotto && lista_vista(sv::TipoInsieme::ridotto).totale() > 0);
}

std::uint32_t form_scomp::conta_Scommesse(int k) const {
    return sviluppo_ ? lista_vista(tipo_vista_).conta_scommesse(k) : 0;
}

void form_scomp::cmdsviluppo_Click(int indice) {
    if (!sviluppo_ || indice < 0 || indice > 2) return;
    const sv::TipoInsieme tipo = indice == 1 ? sv::TipoInsieme::filtrato : indice == 2 ? sv::TipoInsieme::ridotto : sv::TipoInsieme::integrale;
    const sv::ListaScommesse lista = lista_vista(tipo);
    // The first group size with bets of the kind (a ticked group left without filtered bets is passed over).
    const int k = lista.primo_gruppo();
    if (k == 0) return;
    tipo_vista_ = tipo;
    cmdescivis->setProperty("Tag", indice == 1 ? QStringLiteral("f") : indice == 2 ? QStringLiteral("r") : QString());
    for (int g = 0; g < 12; ++g) cmdtipovis[size_t(g)]->setEnabled(lista.conteggio(g + 2) > 0);

    // The totals of the list shown, by the money rules of the summary.
    const sv::Riepilogo r = tipo == sv::TipoInsieme::ridotto   ? sv::vincita_max_min_ridotte(*sviluppo_, *insiemi_ridotte())
                            : tipo == sv::TipoInsieme::filtrato ? sv::vincita_max_min_filtrate(*sviluppo_, gruppi_contati(), *insiemi_filtrate())
                                                              : sv::vincita_max_min(*sviluppo_, gruppi_contati());
    lbltotsc->setText(QString::number(lista.totale()));
    lbltotimp->setText(r.scommesse ? vm::scommessa::testo_importo(r.totale_da_pagare) + QStringLiteral(" €") : sv::niente);

    cmdtipovis_Click(k - 2);
    aspetto_vista(true);
}

void form_scomp::marcatore_su(int indice) {
    const QPushButton* b = cmdtipovis[size_t(indice)];
    Shape6->move(Shape6->x(), b->y() + b->height() / 2 - Shape6->height() / 2);
}

void form_scomp::cmdtipovis_Click(int indice) {
    if (!sviluppo_ || indice < 0 || indice > 11) return;
    const int k = indice + 2;
    const sv::ListaScommesse lista = lista_vista(tipo_vista_);
    marcatore_su(indice);
    gruppo_vista_ = k;
    pctvisualizzazione->setProperty("Tag", QString::number(k));
    if (const auto numero = lista.numero(k, 1)) visualizza(*numero, k, 1);
    Cmdavantivideo->setEnabled(lista.conteggio(k) > 1);
    cmdindietrovideo->setEnabled(false);
}

void form_scomp::visualizza(std::uint32_t numero, int k, std::uint32_t posizione) {
    if (!sviluppo_) return;
    std::optional<sv::VantaggioScheda> vantaggio;
    if (vantaggio_vista_) vantaggio = vantaggio_vista_(k, numero).value_or(sv::VantaggioScheda{});
    try {
        const std::uint32_t progressivo = lista_vista(tipo_vista_).progressivo(k, posizione);
        mostra_scheda(sv::scheda_scommessa(*sviluppo_, partite_, k, numero, progressivo, vantaggio ? &*vantaggio : nullptr));
    } catch (const std::out_of_range&) {
        return;  // no such bet: the card keeps what it showed
    }
    gruppo_vista_ = k;
    posizione_vista_ = posizione;
}

void form_scomp::mostra_scheda(const sv::SchedaScommessa& s) {
    for (int r = 1; r <= sv::righe_scheda; ++r) {
        const sv::RigaScheda& riga = s.righe[size_t(r - 1)];
        lblPal[size_t(r)]->setText(riga.palinsesto);
        lblcodv[size_t(r)]->setText(riga.codice);
        lblpartiteA[size_t(r)]->setText(riga.partita);
        lbltipov[size_t(r)]->setText(riga.tipologia);
        lblevento[size_t(r)]->setText(riga.evento);
        lblquota[size_t(r)]->setText(riga.quota);
    }
    lblnscomm->setText(s.numero);
    lblnimporto->setText(s.importo);
    lblquotatot->setText(s.quota_totale);
    lblvalore->setText(s.vincita);
    QPalette p = lblnscomm->palette();
    if (s.vincente) p.setColor(QPalette::Window, QColor(0xff, 0, 0));
    lblvalore->setPalette(p);
    lblqorv->setText(s.bookmaker);
    lblqorv2->setText(s.bonus);
    for (QWidget* c : std::initializer_list<QWidget*>{Label22, lblqorv, Label26, lblqorv2}) c->setVisible(s.con_bookmaker);
}

void form_scomp::pagina_vista(int passo) {
    if (!sviluppo_ || gruppo_vista_ == 0) return;
    const sv::ListaScommesse lista = lista_vista(tipo_vista_);
    const std::uint32_t c = lista.conteggio(gruppo_vista_);
    const std::int64_t p = std::int64_t(posizione_vista_) + passo;
    if (p < 1 || p > std::int64_t(c)) return;
    if (const auto numero = lista.numero(gruppo_vista_, std::uint32_t(p))) visualizza(*numero, gruppo_vista_, std::uint32_t(p));
    // Paging stays inside the group size: the next size is reached by its button.
    Cmdavantivideo->setEnabled(posizione_vista_ < c);
    cmdindietrovideo->setEnabled(posizione_vista_ > 1);
}

void form_scomp::Cmdavantivideo_Click() { pagina_vista(+1); }

void form_scomp::cmdindietrovideo_Click() { pagina_vista(-1); }

void form_scomp::cmdescivis_Click() { aspetto_vista(false); }

void form_scomp::imposta_vantaggio_vista(VantaggioVista vantaggio) {
    vantaggio_vista_ = std::move(vantaggio);
    if (!pctvisualizzazione->isHidden() && sviluppo_)
        if (const auto numero = lista_vista(tipo_vista_).numero(gruppo_vista_, posizione_vista_))
            visualizza(*numero, gruppo_vista_, posizione_vista_);
}

void form_scomp::aspetto_vista(bool aperta) {
    const QSize prima = size();
    if (aperta) {
        // The working panels go; those that were shown come back on closing. Frame5 and the
        // sort hint would show beside the panel in the smaller window.
        if (pctvisualizzazione->isHidden()) {
            nascosti_vista_.clear();
            for (QWidget* w : std::initializer_list<QWidget*>{Frame2, contenitore_righe, VScroll1, Frame7, Frame8, frame3, Frame5, Label1[0]})
                if (!w->isHidden()) {
                    w->hide();
                    nascosti_vista_.push_back(w);
                }
        }
        pctvisualizzazione->move(0, 0);
        setFixedSize(fmt::twips(larghezza_vista + margine_destro), fmt::twips(altezza_vista + margine_basso));
        pctvisualizzazione->show();
        pctvisualizzazione->raise();
    } else {
        pctvisualizzazione->hide();
        setFixedSize(dimensione_lavoro_);
        for (QWidget* w : nascosti_vista_)
            // The sort hint may have ended while the view was open.
            if (w != Frame8 || Timer2->isActive()) w->show();
        nascosti_vista_.clear();
    }
    if (QMdiSubWindow* s = shell::cornice(this)) s->resize(size() + (s->size() - prima));
}

} // namespace vm::ui::sviluppo
