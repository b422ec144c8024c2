#include "ui/shared/Form_scelta_camp.h"

#include "core/analysis/ricerca.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace vm::ui::analisi {

namespace {

using fmt::twips;
using vm::analisi::numero_campionati;

// The championship page and the cup panel, in twips.
constexpr int larghezza_pagina = 11445, altezza_pagina = 8400;
constexpr int larghezza_coppe = 11115, altezza_coppe = 6960;
// The width the prediction menus give the window: "CALCOLO" then also closes what it opened.
constexpr int larghezza_compatta = 3730;

// Row i's place: the left column holds rows 0..22, the right one 23, 24 and 26..44 (row 25 is
// hidden and placed after the last).
struct PostoRiga {
    bool destra;
    int k;  // position in its column
};
PostoRiga posto(int i) {
    if (i <= 22) return {false, i};
    if (i <= 24) return {true, i - 23};
    if (i == 25) return {true, 21};
    return {true, i - 24};
}

QFrame* barra(QWidget* padre, const QString& nome, int left, int top, int width, int height, const QColor& colore) {
    auto* b = crea_riquadro(padre, nome, left, top, width, height);
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, colore);
    b->setPalette(p);
    return b;
}

QLabel* testo_a_capo(QWidget* padre, const char* nome, const QString& testo, int left, int top, int width, int height) {
    QLabel* l = crea_etichetta(padre, nome, testo, left, top, width, height, Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

// A row's coloured band (Shape3) and its series code (lblserie), never changed once made.
struct FasciaSerie {
    QRect fascia;
    QColor colore;
    QRect testo;
    QString serie;
};

// The 44 shown rows' bands and codes painted by one control, as a plain label over a filled
// panel paints each (the series codes are the program's and never translated); mouse input goes
// through to the page, as it went through the labels and panels.
class FasceSerie : public QWidget {
public:
    FasceSerie(QWidget* pagina, std::vector<FasciaSerie> fasce) : QWidget(pagina), fasce_(std::move(fasce)) {
        setObjectName(QStringLiteral("FasceSerie"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        non_tradurre(this);
        QRect area;
        for (const auto& f : fasce_) area |= f.fascia | f.testo;
        setGeometry(area);
        for (auto& f : fasce_) {
            f.fascia.translate(-area.topLeft());
            f.testo.translate(-area.topLeft());
        }
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const int allineamento = int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                                 (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        for (const auto& f : fasce_) {
            if (!e->rect().intersects(f.fascia) && !e->rect().intersects(f.testo)) continue;
            p.fillRect(f.fascia, f.colore);
            // Within the label's place, as a label clips what it draws.
            p.setClipRect(f.testo);
            style()->drawItemText(&p, f.testo, allineamento, palette(), isEnabled(), f.serie, QPalette::WindowText);
            p.setClipping(false);
        }
    }

private:
    std::vector<FasciaSerie> fasce_;
};

} // namespace

Form_scelta_camp::Form_scelta_camp(AzioniScelta azioni) : azioni_(std::move(azioni)) {
    setWindowTitle(QStringLiteral("Selezione Campionati da Analizzare"));
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    crea_pagina();
    crea_pannello_coppe();
    crea_progresso_grande();
    // Esc: the cup page's "Annulla" back to the championships, the championship page's "Esci".
    esc_preme(this, {cmdannulla, Command5[0]});
    traduci_finestra(this);

    // Load: the championship page in front, the cup panel set up with the archives of list2.dat.
    mostra_pagina(Picture6);
    CMBCAMPIONATOB3->setCurrentIndex(0);
    inizializza_griglia();
    carica_msflexgrid();
    carica_griglia();
    Combo1->addItem(vm::lingua::traduci(QStringLiteral("Default")));
    Combo1->setCurrentIndex(0);
    cmbGG->setCurrentIndex(1);
    txtData->setText(fmt::date(QDate::currentDate()));
    // A new window analyses by date; a reopened system sets its own mode afterwards. Without
    // date controls it analyses by match day.
    if (azioni_.controlli_data) {
        Option1[1]->setChecked(true);
    } else {
        Picture1->hide();
    }
}

QCalendarWidget* Form_scelta_camp::MonthView1() {
    if (calendario_) return calendario_;
    // Made when the date box first opens it (it is the page's costliest control, and hidden). It
    // opens above the date box's panel, clear of "Esci" and the confirm button: over the two check
    // boxes and the match-day controls (whole, none cut across), as wide as the right-hand column
    // so that its day names show whole.
    calendario_ = crea_controllo<QCalendarWidget>(Picture6, "MonthView1", 7860, 2265, 3570, 4920 - 2265);
    calendario_->hide();
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario_->setSelectedDate(QDate::currentDate());
    calendario_->installEventFilter(this);
    // The calendar names its months and days in the interface's locale by itself.
    for (QObject* o : calendario_->findChildren<QObject*>()) non_tradurre(o);
    // Tab goes through it after the day box's panel, as on a page made with it.
    QWidget::setTabOrder(cmbGG, calendario_);
    connect(calendario_, &QCalendarWidget::clicked, this, &Form_scelta_camp::MonthView1_DateClick);
    return calendario_;
}

bool Form_scelta_camp::calendario_aperto() const { return calendario_ && calendario_->isVisible(); }

QString Form_scelta_camp::serie_riga(int i) const {
    return i >= 0 && i < numero_campionati ? serie_[size_t(i)] : QString();
}

QWidget* Form_scelta_camp::cornice() { return azioni_.cornice ? azioni_.cornice(this) : nullptr; }

bool Form_scelta_camp::compatta() const {
    const QWidget* quadro = azioni_.cornice ? azioni_.cornice(const_cast<Form_scelta_camp*>(this)) : nullptr;
    return (quadro && quadro->width() == twips(larghezza_compatta)) || width() == twips(larghezza_compatta);
}

Form_scelta_camp::~Form_scelta_camp() = default;

std::filesystem::path Form_scelta_camp::cartella_archivi() const {
    return std::filesystem::path(QFile::encodeName(vm::programma::stato().percorso_archivi).toStdString());
}

void Form_scelta_camp::crea_pagina() {
    Picture6 = crea_riquadro(this, "Picture6", 100, 100, larghezza_pagina, altezza_pagina);
    crea_righe();

    Label3 = testo_a_capo(Picture6, "Label3",
                          QStringLiteral("Seleziona il Campionato e le Giornate per cui ottenere le Previsioni Statistiche"),
                          7860, 30, 3570, 660);
    Label5 = crea_etichetta(Picture6, "Label5", QStringLiteral("Campionato"), 7860, 720, 1560, 285);
    CMBCAMPIONATOB2 = crea_controllo<QComboBox>(Picture6, "CMBCAMPIONATOB2", 9450, 690, 1980, 330);
    Label6 = testo_a_capo(Picture6, "Label6", QStringLiteral("Seleziona il Campionato da cui far partire l'analisi"),
                          7860, 1080, 3570, 480);
    CMBCAMPIONATOB = crea_controllo<QComboBox>(Picture6, "CMBCAMPIONATOB", 9450, 1560, 1980, 330);
    CMBCAMPIONATOB->setEnabled(false);
    CMBCAMPIONATOB2->setEnabled(false);
    chkPartitaInEsame = crea_controllo<QCheckBox>(Picture6, "chkPartitaInEsame", 7860, 1950, 3570, 285);
    chkPartitaInEsame->setText(QStringLiteral("Analizza solo partita in esame"));
    chkPartitaInEsame->hide();
    Check3 = crea_controllo<QCheckBox>(Picture6, "Check3", 7860, 2265, 3570, 285);
    Check3->setText(QStringLiteral("Analizza solo partite senza risultato"));
    Check4 = crea_controllo<QCheckBox>(Picture6, "Check4", 7860, 2565, 3570, 285);
    Check4->setText(QStringLiteral("Analizza solo partite con risultato"));
    Label7 = testo_a_capo(
        Picture6, "Label7",
        QStringLiteral("Ai fini pratici, per ogni Serie viene proposta la prima giornata senza risultati archiviati."),
        7860, 2910, 3570, 735);
    Label8 = crea_etichetta(Picture6, "Label8", QStringLiteral("Scelta Giornata"), 7860, 3750, 1680, 285);
    Combo1 = crea_controllo<QComboBox>(Picture6, "Combo1", 9600, 3720, 1830, 330);
    Command2 = crea_pulsante(Picture6, "Command2", QStringLiteral("Aggiorna Archivi On Line"), 7860, 4200, 3570, 450);
    // Until the online update is there to run, the button stays disabled.
    // A program without an online update does not show the button.
    Command2->setEnabled(azioni_.aggiornamento_possibile && azioni_.aggiornamento_possibile());
    Command2->setVisible(bool(azioni_.aggiornamento_possibile));

    crea_pannello_modo();

    Command5[0] = crea_pulsante(Picture6, "Command5_0", QStringLiteral("Esci"), 8040, 6240, 1335, 495);
    cmdconferma_camp = crea_pulsante(Picture6, "cmdconferma_camp",
                                     azioni_.testo_conferma.isEmpty() ? QStringLiteral("CALCOLO") : azioni_.testo_conferma,
                                     9555, 6240, 1695, 495);
    lblapri = crea_etichetta(Picture6, "lblapri", QString(), 0, 0, 15, 15);
    lblapri->hide();

    connect(Command1, &QPushButton::clicked, this, &Form_scelta_camp::Command1_Click);
    connect(Command7, &QPushButton::clicked, this, &Form_scelta_camp::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &Form_scelta_camp::Command2_Click);
    connect(Command5[0], &QPushButton::clicked, this, &Form_scelta_camp::Command5_Click);
    connect(cmdconferma_camp, &QPushButton::clicked, this, &Form_scelta_camp::cmdconferma_camp_Click);
    connect(Combo1, &QComboBox::activated, this, &Form_scelta_camp::Combo1_Click);
    connect(CMBCAMPIONATOB, &QComboBox::currentIndexChanged, this, &Form_scelta_camp::CMBCAMPIONATOB_Click);
}

void Form_scelta_camp::crea_righe() {
    const char* intestazioni[4] = {"Campionati", "Giornate", "Campionati", "Giornate"};
    const int x_intestazioni[4] = {165, 1935, 4035, 5805};
    for (int h = 0; h < 4; ++h)
        Label1[size_t(h)] = crea_etichetta(Picture6, QStringLiteral("Label1_%1").arg(h), QString::fromLatin1(intestazioni[h]),
                                           x_intestazioni[h], 30, h % 2 ? 1620 : 1725, 270);
    Command1 = crea_pulsante(Picture6, "Command1", QStringLiteral("..."), 3600, 15, 375, 285);
    non_tradurre(Command1);
    std::vector<FasciaSerie> fasce;

    for (int i = 0; i < numero_campionati; ++i) {
        const auto [destra, k] = posto(i);
        const int x = destra ? 3870 : 0;
        const int top = 330 + 345 * k;
        if (i != 25) {
            serie_[size_t(i)] = vm::analisi::serie_abbr(i);
            fasce.push_back({rettangolo_twips(120 + x, top, 3810, 330), QColor(QRgb(i % 2 ? 0xE8F4FFu : 0xD6EAFAu)),
                             rettangolo_twips(165 + x, top + 30, 1725, 270), serie_[size_t(i)]});
        }
        cmbgior_camp[size_t(i)] =
            crea_controllo<QComboBox>(Picture6, QStringLiteral("cmbgior_camp_%1").arg(i), 1935 + x, top, 1620, 330);
        Check1[size_t(i)] = crea_controllo<QCheckBox>(Picture6, QStringLiteral("Check1_%1").arg(i), 3645 + x, top + 30, 270, 270);
        Check1[size_t(i)]->setEnabled(false);
        connect(Check1[size_t(i)], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        connect(cmbgior_camp[size_t(i)], &QComboBox::activated, this, [this, i](int p) { cmbgior_camp_Click(i, p); });
        if (i == 25) {
            // A row without a championship of its own: it takes part in everything, unseen.
            for (QWidget* w : std::initializer_list<QWidget*>{cmbgior_camp[25], Check1[25]}) w->hide();
        }
    }
    // Under every other control of the page (as the bands were, made first on it).
    (new FasceSerie(Picture6, std::move(fasce)))->lower();
    Command7 = crea_pulsante(Picture6, "Command7", QStringLiteral("Coppe && Competizioni Varie"), 4035, 7680, 3315, 420);
    Check1[45] = crea_controllo<QCheckBox>(Picture6, "Check1_45", 7530, 7755, 270, 270);
    connect(Check1[45], &QCheckBox::clicked, this, [this] { Check1_Click(45); });
}

void Form_scelta_camp::crea_pannello_modo() {
    Picture1 = crea_riquadro(Picture6, "Picture1", 7950, 4920, 3405, 1080);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);  // the compact layout lays it over the rows
    Option1[0] = crea_controllo<QRadioButton>(Picture1, "Option1_0", 90, 45, 3255, 270);
    Option1[0]->setText(QStringLiteral("Analisi per giornata"));
    Option1[1] = crea_controllo<QRadioButton>(Picture1, "Option1_1", 90, 330, 3255, 270);
    Option1[1]->setText(QStringLiteral("Analisi per data"));
    Option1[0]->setChecked(true);
    Label9 = crea_etichetta(Picture1, "Label9", QStringLiteral("Data"), 90, 690, 600, 285);
    txtData = crea_casella(Picture1, "txtData", QString(), 705, 660, 1320, 330);
    txtData->setMaxLength(10);
    testo_sostituito(txtData);  // a typed date replaces the shown one, the box entered by a click too
    Label10 = crea_etichetta(Picture1, "Label10", QStringLiteral("+"), 2070, 690, 180, 285, Qt::AlignCenter);
    non_tradurre(Label10);
    cmbGG = crea_controllo<QComboBox>(Picture1, "cmbGG", 2265, 660, 645, 330);
    for (int g = 0; g <= 6; ++g) cmbGG->addItem(QString::number(g));
    Label11 = crea_etichetta(Picture1, "Label11", QStringLiteral("GG"), 2925, 690, 465, 285);
    txtData->setEnabled(false);
    cmbGG->setEnabled(false);
    txtData->installEventFilter(this);
    connect(Option1[0], &QRadioButton::toggled, this, &Form_scelta_camp::Option1_Click);

    // The search's progress band, in the same place, hidden until the search shows it.
    Pic_progress = crea_riquadro(Picture6, "Pic_progress", 7950, 4920, 3405, 1080);
    Pic_progress->setFrameShape(QFrame::Box);
    Pic_progress->setAutoFillBackground(true);
    // The heading twice, the second one pixel up and left over the first: raised lettering.
    for (int i = 0; i < 2; ++i) {
        QLabel* l = crea_etichetta(Pic_progress, i == 0 ? "Label3_5" : "Label3_6", QString(), 105 - 15 * i,
                                   45 - 15 * i, 3225, 255, Qt::AlignCenter);
        QFont grassetto = l->font();
        grassetto.setBold(true);
        l->setFont(grassetto);
        QPalette colori = l->palette();
        colori.setColor(QPalette::WindowText, i == 0 ? QColor(128, 128, 128) : QColor(0, 0, 128));
        l->setPalette(colori);
        non_tradurre(l);
        Label3_progresso[size_t(i)] = l;
    }
    Label2[0] = testo_a_capo(Pic_progress, "Label2_0", QString(), 90, 300, 3225, 345);
    non_tradurre(Label2[0]);
    pic_est = crea_riquadro(Pic_progress, "pic_est", 90, 690, 3225, 300);
    pic_est->setFrameShape(QFrame::Box);
    pic_barra = barra(pic_est, "pic_barra", 0, 0, 15, 300, QColor(0, 0, 192));
    Pic_progress->hide();
}

void Form_scelta_camp::crea_progresso_grande() {
    pic_bigprogress = crea_riquadro(this, "pic_bigprogress", 100, 100, 10140, 540);
    lblmsgprogress[0] = crea_etichetta(pic_bigprogress, "lblmsgprogress_0", QString(), 0, 0, 10140, 240);
    pic_bigest = crea_riquadro(pic_bigprogress, "pic_bigest", 0, 270, 10140, 270);
    pic_bigest->setFrameShape(QFrame::Box);
    pic_bigbarra = barra(pic_bigest, "pic_bigbarra", 0, 0, 0, 270, QColor(0, 0, 192));
    lblmsgprogress[1] = crea_etichetta(pic_bigest, "lblmsgprogress_1", QString(), 0, 0, 10140, 270, Qt::AlignCenter);
    pic_bigprogress->hide();
}

void Form_scelta_camp::mostra_pagina(QWidget* pagina) {
    FinestraBloccata b(this);
    for (QWidget* p : std::initializer_list<QWidget*>{Picture6, Frame_comp}) p->setVisible(p == pagina);
    const bool coppe = pagina == Frame_comp;
    const QSize dentro(twips((coppe ? larghezza_coppe : larghezza_pagina) + 200),
                       twips((coppe ? altezza_coppe : altezza_pagina) + 200));
    resize(dentro);
    if (QWidget* s = cornice()) {
        s->resize(dentro + (s->size() - size()));
        centra_form(this);
    }
    if (isVisible()) DoEventsOra();
}

// ---- The championship rows -------------------------------------------------------------------

void Form_scelta_camp::mostra_riga(int i) {
    const vm::analisi::RigaCampionato& r = elenco_.righe[size_t(i)];
    QCheckBox* c = Check1[size_t(i)];
    QComboBox* l = cmbgior_camp[size_t(i)];
    const QSignalBlocker b1(c), b2(l);
    c->setEnabled(r.abilitata);
    c->setChecked(r.spuntata);
    const int voci = r.giornate + (r.terminato ? 1 : 0);
    if (l->count() != voci) {
        l->clear();
        for (int g = 1; g <= r.giornate; ++g) l->addItem(QString::number(g));
        // "Terminato" is told by its position (after the match days), never by its caption.
        if (r.terminato) l->addItem(vm::lingua::traduci(QStringLiteral("Terminato")));
    }
    l->setCurrentIndex(r.selezione);
}

void Form_scelta_camp::mostra_righe() {
    for (int i = 0; i < numero_campionati; ++i) mostra_riga(i);
}

void Form_scelta_camp::campionati_tutti() {
    {
        CursoreAttesa attesa;
        pic_barra->resize(1, pic_barra->height());
        elenco_ = vm::analisi::ElencoCampionati::campionati_tutti(cartella_archivi());
        mostra_righe();
        carica_cmbanno();
        DoEventsOra();
    }
    if (elenco_.errori.isEmpty()) return;
    // The box over the windows drawn: a window frozen meanwhile is drawn first.
    sblocca_finestra();
    msgbox(QStringLiteral("Elenco degli archivi illeggibile"), QMessageBox::Warning);
}

void Form_scelta_camp::carica_combo_scelta_giornata() {
    Combo1->addItems(elenco_.voci_spostamento());
}

void Form_scelta_camp::carica_cmbanno() {
    const auto offerte = elenco_.carica_cmbanno();
    if (offerte == vm::analisi::StagioniOfferte::nessuna) {
        CMBCAMPIONATOB->setEnabled(false);
        CMBCAMPIONATOB2->setEnabled(false);
        return;
    }
    for (QComboBox* c : {CMBCAMPIONATOB, CMBCAMPIONATOB2}) {
        const QSignalBlocker b(c);
        c->setEnabled(true);
        c->clear();
        c->addItem(vm::lingua::traduci(QStringLiteral("In Corso")));
        if (offerte == vm::analisi::StagioniOfferte::anche_precedente)
            c->addItem(vm::lingua::traduci(QStringLiteral("Precedente")));
        c->setCurrentIndex(0);
    }
    CMBCAMPIONATOB_Click();  // the season choice is back on "In Corso"
}

void Form_scelta_camp::Check1_Click(int indice) {
    if (indice < numero_campionati) {
        elenco_.spunta(indice, Check1[size_t(indice)]->isChecked());
        mostra_riga(indice);
        carica_cmbanno();
        return;
    }
    // The cup box stands for the chosen cup matches: without any it cannot stay ticked, and
    // ticking it leads to the panel where they are chosen.
    if (scelte_.isEmpty()) {
        const QSignalBlocker b(Check1[45]);
        Check1[45]->setChecked(false);
        if (!da_command1_) Command7_Click();
    }
}

void Form_scelta_camp::cmbgior_camp_Click(int indice, int posizione) {
    elenco_.righe[size_t(indice)].selezione = posizione;
}

void Form_scelta_camp::Combo1_Click() {
    if (!isVisible()) return;
    elenco_.sposta(Combo1->currentIndex());
    mostra_righe();
    carica_cmbanno();
}

void Form_scelta_camp::Command1_Click() {
    elenco_.inverti();
    mostra_righe();
    carica_cmbanno();
    da_command1_ = true;
    Check1[45]->setChecked(!Check1[45]->isChecked());
    Check1_Click(45);
    da_command1_ = false;
}

void Form_scelta_camp::CMBCAMPIONATOB_Click() {
    chkPartitaInEsame->setChecked(false);
    chkPartitaInEsame->setVisible(CMBCAMPIONATOB->currentIndex() == 1);
}

// ---- Mode and date ---------------------------------------------------------------------------

void Form_scelta_camp::imposta_analisi_per_giornata(bool per_giornata) {
    Option1[per_giornata ? 0 : 1]->setChecked(true);
    Option1_Click();
}

void Form_scelta_camp::Option1_Click() {
    const bool per_giornata = Option1[0]->isChecked();
    for (QComboBox* c : cmbgior_camp) c->setEnabled(per_giornata);
    Combo1->setEnabled(per_giornata);
    txtData->setEnabled(!per_giornata);
    cmbGG->setEnabled(!per_giornata);
    if (per_giornata && calendario_) calendario_->hide();
}

bool Form_scelta_camp::eventFilter(QObject* o, QEvent* e) {
    // Esc over the open calendar closes the calendar, not the window (the key below).
    const bool calendario = o == txtData || (calendario_ && o == calendario_);
    if (calendario && e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        calendario_aperto()) {
        e->accept();
        return true;
    }
    if (calendario && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        calendario_aperto()) {
        chiudi_calendario();
        return true;
    }
    if (o == txtData) {
        if (e->type() == QEvent::FocusIn) {
            // The calendar opens beside the box; the box keeps the focus for typing.
            const auto r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !senza_calendario_)
                mostra_calendario();
        } else if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) txtData_LostFocus();
        }
    }
    return QWidget::eventFilter(o, e);
}

void Form_scelta_camp::mostra_calendario() {
    QCalendarWidget* c = MonthView1();
    const QDate d = fmt::parseDate(txtData->text().trimmed());
    if (d.isValid()) {
        c->setSelectedDate(d);
        c->setCurrentPage(d.year(), d.month());
    }
    c->raise();
    c->show();
}

void Form_scelta_camp::chiudi_calendario() {
    // Hidden with the focus in it, the calendar passes the focus on: it goes back to the box,
    // which does not open the calendar again for it.
    senza_calendario_ = true;
    const bool dal_calendario = !txtData->hasFocus();
    if (calendario_) calendario_->hide();
    if (dal_calendario) txtData->setFocus(Qt::OtherFocusReason);
    senza_calendario_ = false;
}

void Form_scelta_camp::txtData_LostFocus() {
    const QDate d = fmt::parseDate(txtData->text().trimmed());
    if (d.isValid()) {
        txtData->setText(fmt::date(d));
        if (calendario_ && !calendario_->hasFocus()) calendario_->hide();
        return;
    }
    // A text that is no date is not taken: the box gets the focus back, after the click that took
    // it away has been handled.
    QPointer<Form_scelta_camp> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->isVisible()) return;
        self->txtData->setFocus(Qt::OtherFocusReason);
        self->txtData->selectAll();
        msgbox(QStringLiteral("Data non valida: scrivere la data nella forma gg/mm/aaaa."), QMessageBox::Warning);
    });
}

void Form_scelta_camp::MonthView1_DateClick() {
    txtData->setText(fmt::date(calendario_->selectedDate()));
    calendario_->hide();
    // The calendar names its months and days in the interface's locale by itself.
    for (QObject* o : calendario_->findChildren<QObject*>()) non_tradurre(o);
}

vm::analisi::SceltaAnalisi Form_scelta_camp::scelta() const {
    using vm::analisi::Stagione;
    auto s = vm::analisi::SceltaAnalisi::da_elenco(elenco_);
    const auto stagione = [](const QComboBox* c) { return c->currentIndex() == 1 ? Stagione::precedente : Stagione::in_corso; };
    s.coppe = Check1[45]->isChecked();
    s.per_data = !Option1[0]->isChecked();
    s.data = fmt::parseDate(txtData->text().trimmed());
    s.giorni = cmbGG->currentText().toInt();
    s.stagione_da = stagione(CMBCAMPIONATOB2);
    s.stagione_a = stagione(CMBCAMPIONATOB);
    s.partita_in_esame = chkPartitaInEsame->isChecked();
    s.solo_senza_risultato = Check3->isChecked();
    s.solo_con_risultato = Check4->isChecked();
    s.stagione_coppe = stagione(CMBCAMPIONATOB3);
    s.partite_coppa = confermate_;
    return s;
}

void Form_scelta_camp::progresso_ricerca(int fatti, int totale, const QString& testo) {
    if (totale <= 0) {
        Pic_progress->hide();
        return;
    }
    // The search reports every thousandth: the bar moves at most once per refresh of the screen,
    // at once for its two ends and for a new step's text.
    if (fatti > 0 && fatti < totale && testo == Label2[0]->text() && !ritmo_barra_.adesso()) return;
    Label2[0]->setText(testo);
    const int larghezza = pic_est->width();
    pic_barra->resize(std::clamp(int(qint64(larghezza) * std::clamp(fatti, 0, totale) / totale), 0, larghezza),
                      pic_est->height());
    Pic_progress->raise();
    Pic_progress->show();
    if (progresso_mostrato) progresso_mostrato();
    DoEvents();
}

void Form_scelta_camp::fase_ricerca(int fase) {
    const vm::analisi::TestiFase t = vm::analisi::testi_fase(vm::analisi::FaseRicerca(fase));
    const auto tradotto = [](const QString& testo) { return testo.isEmpty() ? testo : vm::lingua::traduci(testo); };
    if (t.titolo)
        for (QLabel* l : Label3_progresso) l->setText(tradotto(*t.titolo));
    if (t.messaggio) Label2[0]->setText(tradotto(*t.messaggio));
    if (t.pannello)
        for (QLabel* l : lblmsgprogress) l->setText(tradotto(*t.pannello));
    if (t.barra_vuota) pic_barra->resize(0, pic_est->height());
    if (t.barra_grande_vuota) pic_bigbarra->resize(0, pic_bigest->height());
    Pic_progress->raise();
    Pic_progress->show();
    if (progresso_mostrato) progresso_mostrato();
}

// ---- Buttons ---------------------------------------------------------------------------------

void Form_scelta_camp::cmdconferma_camp_Click() {
    if (azioni_.conferma) azioni_.conferma(*this);
}

void Form_scelta_camp::esci(bool poi_aggiorna) {
    if (azioni_.esci) azioni_.esci(poi_aggiorna);
}

void Form_scelta_camp::Command5_Click() { esci(false); }

void Form_scelta_camp::Command4_Click() {
    FinestraBloccata b(azioni_.principale ? azioni_.principale() : nullptr);
    esci(false);
    DoEventsOra();
}

void Form_scelta_camp::Command2_Click() { esci(true); }

void Form_scelta_camp::cmdannulla_Click() { mostra_pagina(Picture6); }

void Form_scelta_camp::Command7_Click() { mostra_pagina(Frame_comp); }

void Form_scelta_camp::closeEvent(QCloseEvent* e) {
    if (azioni_.chiusa) azioni_.chiusa();
    e->accept();
}

} // namespace vm::ui::analisi
