/*
 * Builds the bet viewer's panel, opens and closes it over its window, and pages through the bets.
 * The number in txtvai is the paging state: the step buttons change it, txtvai_LostFocus brings it
 * into range, and cmdvai_Click turns it into a bet number and hands that to the carica_ callback.
 * The callback is expected to answer by calling mostra(), which fills the figures and rows. apri()
 * saves the window's size and the visibility of the widgets it hides, and chiudi() puts them back.
 */
#include "ui/common/video_scommessa.h"

#include "core/text/formats.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/procedure.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/traduzione_finestra.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace vm::ui {

namespace sc = vm::scommessa;

namespace {

// Design of the panel, twips: the rows as the window always had them inside pic_video_int, the
// figures in two bands under it and the paging controls along the foot.
constexpr int top_int = 300;        // pic_video_int in pic_video
constexpr int top_intestazioni = 345;
// Row i starts at 600 + 225 * i and is 240 high, so neighbouring frames overlap by 15 twips
// instead of showing a double line. The last of the 13 rows ends at 600 + 2700 + 240 = 3540, which
// is 3840 in pic_video, just above the figures at 3960.
constexpr int top_righe = 600, passo_righe = 225, altezza_riga = 240;
constexpr int top_figure = 3960, top_totali = 4290, top_pulsanti = 4650, altezza_pannello = 5145;

// Sets both the Window and the Button role, so the same helper serves labels and push buttons.
// Without autoFillBackground a label would not paint its background colour.
void sfondo(QWidget* w, const QColor& c, const QColor* testo = nullptr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    if (testo) p.setColor(QPalette::WindowText, *testo);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* valore(QWidget* padre, const QString& nome, int l, int t, int w) {
    QLabel* e = crea_etichetta(padre, nome, QString(), l, t, w, 255, Qt::AlignRight | Qt::AlignVCenter);
    e->setFrameShape(QFrame::Panel);
    e->setFrameShadow(QFrame::Sunken);
    sfondo(e, Qt::white);
    // The figures are data: without this mark a translation pass would record the first one and
    // put it back later.
    non_tradurre(e);
    return e;
}

} // namespace

print::righe_stampa righe_video_scommessa(const sc::Integrali& g, std::size_t k, const std::function<QString(int)>& tipologia,
                                          const std::function<QString(int)>& valore) {
    const int p = g.partite();
    print::righe_stampa righe(p + 1);  // element 0 unused, as the printouts keep it
    for (int i = 1; i <= p; ++i) {
        const sc::PartitaInGioco& m = g.partita_in_gioco(i);
        const int codice = g.codice(k, i);
        print::riga_stampa& r = righe[i];
        r.palinsesto = m.palinsesto;
        bool ok = false;
        const int numero = m.codice_partita.toInt(&ok);
        // A text that is not a number, or one outside 0..9999, becomes -1: "12" gives 12, "12345"
        // gives -1.
        r.codice = ok && numero >= 0 && numero <= 9999 ? std::int16_t(numero) : std::int16_t(-1);
        r.partita = m.nome;
        r.tipologia = tipologia(codice);
        r.evento = valore(codice);
        r.quota = m.testi_quote[std::size_t(g.indice_evento(k, i))];
    }
    // The sort covers records 1..p only, leaving out the unused element 0.
    print::ordina_SCOMMESSA(righe, 1, p);
    print::righe_stampa linee;
    for (int i = p; i >= 1; --i) linee << righe[i];
    return linee;
}

std::pair<QString, QString> dividi_partita(const QString& partita) {
    // Only the first hyphen splits: "A-B-C" gives "A" and "B-C".
    const qsizetype trattino = partita.indexOf(QLatin1Char('-'));
    if (trattino < 0) return {partita, QString()};
    return {partita.left(trattino), partita.mid(trattino + 1)};
}

QString codice_video(int codice) { return codice < 0 ? QStringLiteral("...") : fmt::format(codice, QStringLiteral("0000")); }

// The object is a child of pic_video and is deleted with it. The controls passed in must already
// exist, since they are moved, connected and kept by pointer.
PannelloVideo::PannelloVideo(const Controlli& c, std::vector<ColonnaVideo> colonne,
                             const std::vector<IntestazioneVideo>& intestazioni, std::function<void(long long)> carica,
                             std::function<long long()> scommesse)
    : QObject(c.pic_video), c_(c), colonne_(std::move(colonne)), carica_(std::move(carica)),
      scommesse_(std::move(scommesse)) {
    QFrame* p = c.pic_video;
    const int larghezza = fmt::twips_di(p->width());
    posa(p, fmt::twips_di(p->x()), fmt::twips_di(p->y()), larghezza, altezza_pannello);
    sfondo(p, sfondo_pannello());

    QLabel* titolo = crea_etichetta(p, QStringLiteral("Label16"), QStringLiteral("Sviluppo Scommesse - Visualizzazione Video"),
                                    0, 60, larghezza, 255, Qt::AlignCenter);
    titolo->setFont(carattere(QStringLiteral("Arial"), 9.75, true));

    // The inner panel is as wide as the right edge of its furthest column and is centred: with
    // 9000 twips of columns in a panel of 10200, it starts at 600.
    int larghezza_int = 0;
    for (const ColonnaVideo& col : colonne_) larghezza_int = std::max(larghezza_int, col.left + col.width);
    pic_video_int_ = crea_riquadro(p, QStringLiteral("pic_video_int"), (larghezza - larghezza_int) / 2, top_int,
                                   larghezza_int, top_righe + passo_righe * (righe_video - 1) + altezza_riga);
    const QColor bianco(Qt::white), blu(0, 0, 192);
    const QFont grassetto = carattere(QStringLiteral("Arial"), 8.25, true);
    for (const IntestazioneVideo& i : intestazioni) {
        QLabel* l = crea_etichetta(pic_video_int_, QStringLiteral("Label15_%1").arg(i.indice), QString::fromUtf8(i.testo),
                                   i.left, top_intestazioni, i.width, altezza_riga, Qt::AlignCenter);
        l->setFont(grassetto);
        l->setFrameShape(QFrame::Box);
        sfondo(l, blu, &bianco);
    }
    // The labels are stored by column first, then row: righe_[k][r]. The order of colonne_ is also
    // the order in which mostra() expects the texts of a line.
    for (const ColonnaVideo& col : colonne_) {
        std::array<QLabel*, righe_video> r{};
        for (int i = 0; i < righe_video; ++i) {
            QLabel* l = crea_etichetta(pic_video_int_, QStringLiteral("%1_%2").arg(QLatin1String(col.nome)).arg(i), QString(),
                                       col.left, top_righe + passo_righe * i, col.width, altezza_riga, Qt::AlignCenter);
            l->setFont(grassetto);
            l->setFrameShape(QFrame::Box);
            non_tradurre(l);
            r[std::size_t(i)] = l;
        }
        righe_.push_back(r);
    }

    // The bet's figures in three slots, its win and the system's totals in the band under them.
    const int slot = larghezza / 3;
    // The caption takes 57% of the slot. With a panel 9000 wide, a slot is 3000 and didascalia
    // 1710: the caption runs from 60 to 1710, the value from 1770 to 2880, leaving 120 before the
    // next slot.
    const int didascalia = slot * 57 / 100;
    const auto coppia = [&](const char* nome_d, const char* testo, const char* nome_v, int s, int top) {
        crea_etichetta(p, QString::fromLatin1(nome_d), QString::fromUtf8(testo), s * slot + 60, top, didascalia - 60, 255,
                       Qt::AlignRight | Qt::AlignVCenter);
        return valore(p, QString::fromLatin1(nome_v), s * slot + 60 + didascalia, top, slot - didascalia - 180);
    };
    lblnscomm_ = coppia("Label17", "Scommessa N.", "lblnscomm", 0, top_figure);
    lblnimporto_ = coppia("Label20", "Importo", "lblnimporto", 1, top_figure);
    lblquotatot_ = coppia("Label18", "Quota Totale", "lblquotatot", 2, top_figure);
    lblvalore_ = coppia("Label19", "Vincita", "lblvalore", 0, top_totali);
    lbltotsc_ = coppia("Label28", "Totale Scommesse", "lbltotsc", 1, top_totali);
    lbltotimp_ = coppia("Label29", "Totale Importo", "lbltotimp", 2, top_totali);
    lblconta_ = crea_etichetta(p, QStringLiteral("lblconta"), QString(), 0, 0, 100, 100);
    lblconta_->hide();
    non_tradurre(lblconta_);

    // The paging controls along the foot: the box on the left, the steps and "Esci" on the right.
    posa(c.cmdvai, 120, top_pulsanti, 900, 375);
    c.lblvai->setText(QStringLiteral("Vai alla Scommessa N."));
    posa(c.lblvai, 1080, top_pulsanti + 60, 2280, 255);
    c.lblvai->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    posa(c.txtvai, 3420, top_pulsanti + 30, 900, 315);
    posa(c.cmdindietrovideo, larghezza - 4455, top_pulsanti, 1200, 375);
    posa(c.Cmdavantivideo, larghezza - 3195, top_pulsanti, 1200, 375);
    posa(c.Command15, larghezza - 1320, top_pulsanti, 1200, 375);
    for (QPushButton* b : {c.Cmdavantivideo, c.cmdindietrovideo}) colore_pulsante(b, false);

    // Catches the box losing the focus. The filter added by testo_sostituito returns false for its
    // events, so both filters see them.
    c.txtvai->installEventFilter(this);
    testo_sostituito(c.txtvai);  // a typed bet number replaces the shown one
    connect(c.cmdvai, &QPushButton::clicked, this, &PannelloVideo::cmdvai_Click);
    // Enter in the box goes to the typed bet, as leaving it for "Vai" does.
    connect(c.txtvai, &QLineEdit::returnPressed, this, [this] {
        // Enter does not take the focus off the box, so the range check that FocusOut would
        // trigger is run by hand before the bet is loaded.
        txtvai_LostFocus();
        cmdvai_Click();
    });
    connect(c.Cmdavantivideo, &QPushButton::clicked, this, &PannelloVideo::Cmdavantivideo_Click);
    connect(c.cmdindietrovideo, &QPushButton::clicked, this, &PannelloVideo::cmdindietrovideo_Click);
    // Must come after the rows and figure labels are made, because it writes to them.
    svuota();
}

bool PannelloVideo::eventFilter(QObject* o, QEvent* e) {
    // The event is passed on afterwards, so the box still does its own handling of the lost focus.
    if (o == c_.txtvai && e->type() == QEvent::FocusOut) txtvai_LostFocus();
    return QObject::eventFilter(o, e);
}

void PannelloVideo::colore_pulsante(QPushButton* b, bool attivo) {
    b->setEnabled(attivo);
    sfondo(b, attivo ? sfondo_pulsante() : sfondo_pannello());
}

// A null colore restores the column's design background. The text is set to black in either case.
void PannelloVideo::colora_riga(int riga, const QColor* colore) {
    const QColor nero(Qt::black);
    for (std::size_t k = 0; k < colonne_.size(); ++k) {
        const QColor design = colonne_[k].azzurra ? azzurro() : QColor(Qt::white);
        sfondo(righe_[k][std::size_t(riga)], colore ? *colore : design, &nero);
    }
}

namespace {
// A window's fixed size, its MDI frame following.
void fissa_dimensioni(QWidget* finestra, const QSize& dimensioni) {
    // The old size is read before it changes: the frame's size less this one is the room its
    // borders and title take, which is added to the new size. A window whose parent is not an MDI
    // frame is just resized.
    const QSize prima = finestra->size();
    finestra->setFixedSize(dimensioni);
    if (auto* s = qobject_cast<QMdiSubWindow*>(finestra->parentWidget())) s->resize(dimensioni + (s->size() - prima));
}
} // namespace

void PannelloVideo::apri(QWidget* finestra, const std::vector<QWidget*>& nascosti, int left, int top,
                         const QString& totale_scommesse, const QString& totale_importo) {
    // A second opening would save the already reduced window size and the already hidden widgets
    // as the state to restore.
    if (c_.pic_video->isVisible()) return;
    FinestraBloccata b(finestra);
    finestra_ = finestra;
    dimensioni_finestra_ = finestra->size();
    visibili_.clear();
    for (QWidget* w : nascosti) {
        // isVisibleTo gives the widget's state relative to the window, so it holds even if the
        // window itself is not on screen. It has to be read before hide().
        visibili_.emplace_back(w, w->isVisibleTo(finestra));
        w->hide();
    }
    QFrame* p = c_.pic_video;
    posa(p, left, top, fmt::twips_di(p->width()), fmt::twips_di(p->height()));
    // The panel's x and y already contain the left and top margins; adding them again leaves the
    // same margin on the right and at the bottom.
    fissa_dimensioni(finestra, QSize(p->x() + p->width() + fmt::twips(left), p->y() + p->height() + fmt::twips(top)));
    p->show();
    p->raise();
    c_.txtvai->setText(QStringLiteral("1"));
    lbltotsc_->setText(totale_scommesse);
    lbltotimp_->setText(QStringLiteral("€ ") + totale_importo);
    colore_pulsante(c_.Cmdavantivideo, scommesse_() >= 2);
    colore_pulsante(c_.cmdindietrovideo, false);
    // Bet 1 is requested without testing N, unlike in cmdvai_Click, so the callback has to cope
    // with being asked for it whenever the panel opens.
    carica_(1);
    DoEventsOra();
}

void PannelloVideo::chiudi() {
    // isVisible() also depends on the parents, so closing must happen while the window is still
    // shown for its state to be restored.
    if (!c_.pic_video->isVisible() || !finestra_) return;
    FinestraBloccata b(finestra_);
    c_.pic_video->hide();
    for (const auto& [w, visibile] : visibili_) w->setVisible(visibile);
    visibili_.clear();
    svuota();
    fissa_dimensioni(finestra_, dimensioni_finestra_);
    DoEventsOra();
}

void PannelloVideo::mostra(long long n, const sc::DenaroVideo& denaro, const QList<QStringList>& righe) {
    conta_ = n;
    lblconta_->setText(QString::number(n));
    lblnscomm_->setText(QString::number(n));
    lblquotatot_->setText(denaro.quota);
    lblnimporto_->setText(denaro.importo);
    lblvalore_->setText(denaro.vincita);
    const QColor grigio_ = grigio();
    for (int r = 0; r < righe_video; ++r) {
        const bool piena = r < righe.size();
        // A null pointer selects the design colours, so only rows past the lines turn grey.
        colora_riga(r, piena ? nullptr : &grigio_);
        // value() gives an empty text when a line has fewer entries than there are columns.
        for (std::size_t k = 0; k < colonne_.size(); ++k)
            righe_[k][std::size_t(r)]->setText(piena ? righe[r].value(qsizetype(k)) : QString::fromLatin1(riga_vuota_video));
    }
}

// The totals, conta_ and lblconta_ are not touched, so conta() still answers the last bet shown
// after closing.
void PannelloVideo::svuota() {
    for (int r = 0; r < righe_video; ++r) {
        colora_riga(r, nullptr);
        for (auto& col : righe_) col[std::size_t(r)]->clear();
    }
    for (QLabel* l : {lblvalore_, lblquotatot_, lblnimporto_, lblnscomm_}) l->clear();
    c_.txtvai->clear();
}

void PannelloVideo::Cmdavantivideo_Click() {
    const long long n = scommesse_();
    const double x = sc::numero_vai(c_.txtvai->text());
    // At or past the last bet the step does nothing. With N = 5 and "4" in the box, the box
    // becomes 5, "Avanti" is disabled and bet 5 is loaded.
    if (x >= double(n)) return;
    c_.txtvai->setText(QString::number(x + 1));
    if (x + 1 >= double(n)) colore_pulsante(c_.Cmdavantivideo, false);
    txtvai_LostFocus();
    cmdvai_Click();
}

void PannelloVideo::cmdindietrovideo_Click() {
    const double x = sc::numero_vai(c_.txtvai->text());
    // Bet 1 is the lower end, so a box holding 1 or less is left alone.
    if (x <= 1) return;
    c_.txtvai->setText(QString::number(x - 1));
    txtvai_LostFocus();
    cmdvai_Click();
}

void PannelloVideo::txtvai_LostFocus() {
    // One call yields the corrected text and both button states, so the three agree. It runs on
    // leaving the box, on Enter and on each step that changes the number.
    const sc::PaginaVai p = sc::lascia_vai(c_.txtvai->text(), scommesse_());
    c_.txtvai->setText(p.testo);
    colore_pulsante(c_.cmdindietrovideo, p.indietro);
    colore_pulsante(c_.Cmdavantivideo, p.avanti);
}

void PannelloVideo::cmdvai_Click() {
    // N is asked of the window on each call rather than stored, so paging follows its current
    // number of bets.
    const long long n = scommesse_();
    if (n < 1) return;
    const long long k = sc::scommessa_vai(c_.txtvai->text(), n);
    carica_(k);
    // The buttons follow the bet now shown.
    colore_pulsante(c_.Cmdavantivideo, k < n);
    // With N = 5, bet 5 leaves only "Indietro" enabled and bet 1 only "Avanti"; with a single bet
    // both are disabled.
    colore_pulsante(c_.cmdindietrovideo, k > 1);
}

} // namespace vm::ui
