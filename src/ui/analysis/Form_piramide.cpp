#include "ui/analysis/Form_piramide.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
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

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

namespace vm::ui::analisi {

VM_REGISTER_WINDOW(Form_piramide);

const std::array<const char*, 10> Form_piramide::eventi = {
    "R.F. (1)", "R.F. (1)", "R.F. (1)", "R.F. (2)", "Gol/Gol", "Over", "Under", "Under", "Gol/Gol", "No/Gol"};

namespace {

namespace f = shell::finestre;

constexpr int larghezza_vista = 11010;
constexpr int larghezza_finestra = 11130;
constexpr int altezza_finestra = 7050;
constexpr int larghezza_slot = 1005;
constexpr int altezza_riga = 255;
constexpr int passo_slot = 1050;
constexpr std::array<int, 10> cima_livello = {285, 1575, 2835, 4110, 5385, 6675, 7950, 9225, 10500, 11775};

void sfondo(QWidget* w, unsigned bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, FlexGrid::bgr(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void testo_colore(QWidget* w, unsigned bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, FlexGrid::bgr(bgr));
    w->setPalette(p);
}

QFrame* forma(QWidget* padre, const QString& nome, int left, int top, int width, int height) {
    auto* s = crea_controllo<QFrame>(padre, nome, left, top, width, height);
    s->setFrameShape(QFrame::Box);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    return s;
}

// A team name as a slot shows it: longer than 10 characters, its first 10 and ".".
QString nome_slot(const QString& squadra) { return squadra.size() > 10 ? squadra.left(10) + u'.' : squadra; }

// The betting window comes back whichever way the pyramid goes away.
void mostra_scommessa() {
    QWidget* v = Registry::instance().find(f::frmvelmora::id);
    if (!v) return;
    if (QMdiSubWindow* s = shell::cornice(v)) s->show();
    v->show();
    v->raise();
}

} // namespace

Form_piramide::Form_piramide() {
    setWindowTitle(QStringLiteral("Piramide Statistica   "));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    setFixedSize(fmt::twips(larghezza_finestra), fmt::twips(altezza_finestra));

    Frame1 = crea_riquadro(this, "Frame1", 0, 0, larghezza_vista, altezza_vista);
    sfondo(Frame1, 0xC0FFFF);
    VScroll1 = crea_controllo<QScrollBar>(Frame1, "VScroll1", 10730, 0, 300, altezza_vista);
    VScroll1->setOrientation(Qt::Vertical);
    VScroll1->setRange(0, 5);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    FramePiramide = crea_riquadro(Frame1, "FramePiramide", 0, -60, larghezza_pannello, altezza_pannello);
    sfondo(FramePiramide, 0xFEEED8);
    Shape4 = forma(FramePiramide, "Shape4", 0, 0, 0, 0);
    bordo_cornice(Shape4, FramePiramide);
    Label11 = crea_etichetta(FramePiramide, "Label11", QStringLiteral("Piramide Statistica"), 240, 60, 3600, 285);
    QFont grande = Label11->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    Label11->setFont(grande);
    crea_livelli();
    crea_consigli();

    Command2 = crea_pulsante(this, "Command2", QStringLiteral("Stampa"), 7275, 6540, 1800, 390);
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("Chiudi Piramide"), 9180, 6540, 1800, 390);
    connect(Command2, &QPushButton::clicked, this, &Form_piramide::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form_piramide::Command1_Click);
    esc_preme(this, {Command1});
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form_piramide::VScroll1_Change);

    crea_intestazione();
    traduci_finestra(this);
}

void Form_piramide::crea_livelli() {
    for (int i = 1; i <= 10; ++i) {
        const int cima = cima_livello[size_t(i - 1)];
        const int larghezza = (i - 1) * passo_slot + larghezza_slot;
        const int sinistra = (larghezza_pannello - larghezza) / 2;
        Shape12[size_t(i - 1)] = forma(FramePiramide, QStringLiteral("Shape12_%1").arg(i - 1), sinistra - 60,
                                       cima - 255, larghezza + 120, 5 * altezza_riga);
        Label6[size_t(i - 1)] = crea_etichetta(
            FramePiramide, QStringLiteral("Label6_%1").arg(i - 1),
            i == 1 ? QStringLiteral("Scommessa Base") : QStringLiteral("Scommessa da %1 Eventi").arg(i),
            sinistra, cima - 250, std::max(larghezza, 2600), 240);
        punti_carattere(Label6[size_t(i - 1)], 7);
        for (int j = 0; j < i; ++j) {
            const int x = sinistra + j * passo_slot;
            const int s = i * (i - 1) / 2 + j;
            const int p = i * (i - 1) + 2 * j;
            auto* serie = crea_etichetta(FramePiramide, QStringLiteral("lblserie_%1").arg(s), QString(), x, cima,
                                         larghezza_slot, altezza_riga, Qt::AlignCenter);
            sfondo(serie, 0xC0C0FF);
            for (int k = 0; k < 2; ++k) {
                auto* squadra = crea_etichetta(FramePiramide, QStringLiteral("lblpartite_%1").arg(p + k), QString(), x,
                                               cima + (k + 1) * altezza_riga, larghezza_slot, altezza_riga, Qt::AlignCenter);
                sfondo(squadra, 0xFFFFFF);
                testo_colore(squadra, 0x800000);
                lblpartite[size_t(p + k)] = squadra;
            }
            auto* evento = crea_etichetta(FramePiramide, QStringLiteral("Label1_%1").arg(s),
                                          QString::fromLatin1(eventi[size_t(j)]), x, cima + 3 * altezza_riga,
                                          larghezza_slot, altezza_riga, Qt::AlignCenter);
            sfondo(evento, 0xFFFFC0);
            lblserie[size_t(s)] = serie;
            Label1[size_t(s)] = evento;
            for (QLabel* l : {serie, lblpartite[size_t(p)], lblpartite[size_t(p + 1)], evento}) {
                l->setFrameShape(QFrame::Box);
                punti_carattere(l, 7);
            }
        }
    }
}

void Form_piramide::crea_consigli() {
    Frame2 = crea_riquadro(FramePiramide, "Frame2", 7005, 75, 3645, 1455);
    Frame2->setFrameShape(QFrame::Box);
    auto etichetta = [this](int n, const char* testo, int left, int top, int width, bool grassetto = false) {
        QLabel* l = crea_etichetta(Frame2, QStringLiteral("Label3_%1").arg(n), QString::fromUtf8(testo), left, top, width,
                                   grassetto ? 420 : 240, Qt::AlignCenter);
        l->setWordWrap(grassetto);
        punti_carattere(l, 6);
        if (grassetto) {
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
        }
    };
    etichetta(0, "Consigli per la Scomposizione della scommessa con 10 eventi", 30, 45, 3585, true);
    etichetta(1, "Condizioni Statistiche Applicabili", 30, 465, 3585);
    const std::array<std::array<const char*, 3>, 3> tabella = {{{"Filtro AND1", "Prime 2 Partite", "Ammesse da 2 a 2"},
                                                                {"Filtro AND2", "Prime 5 Partite", "Ammesse da 4 a 5"},
                                                                {"Filtro AND3", "Prime 8 Partite", "Ammesse da 6 a 8"}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            etichetta(2 + r * 3 + c, tabella[size_t(r)][size_t(c)], 30 + c * 1195, 720 + r * 240, 1195);

    // The maker's box, shown on paper only.
    Frame6 = crea_riquadro(FramePiramide, "Frame6", 15, 360, 2340, 3255);
    sfondo(Frame6, 0xFFFFFF);
    Frame6->setFrameShape(QFrame::Box);
    for (const auto& [n, testo, cima] : {std::tuple{0, "Velmora", 1200}, std::tuple{1, "ZENTAR 2012", 1500},
                                         std::tuple{2, "Velmora Zentar 2012", 2400}}) {
        QLabel* l = crea_etichetta(Frame6, QStringLiteral("Label7_%1").arg(n), QString::fromLatin1(testo), 60, cima, 2220,
                                   255, Qt::AlignCenter);
        non_tradurre(l);
    }
    Frame6->hide();
}

void Form_piramide::crea_intestazione() {
    Frametitolo = crea_riquadro(this, "Frametitolo", 0, 0, 11085, 2625);
    sfondo(Frametitolo, 0xFFFFFF);
    const std::array<const char*, 4> testi = {"Velmora", "Velmora", "ZENTAR 2012", "ZENTAR 2012"};
    for (int i = 0; i < 4; ++i) {
        // Each text twice: red, and dark blue a little lower and to the right as its shadow.
        const int ombra = i % 2 == 0 ? 15 : 0;
        Label2[size_t(i)] = crea_etichetta(Frametitolo, QStringLiteral("Label2_%1").arg(i), QString::fromLatin1(testi[size_t(i)]),
                                           240 + ombra, (i < 2 ? 300 : 1350) + (ombra ? 30 : 0), 10000, 900);
        QFont font = Label2[size_t(i)]->font();
        font.setBold(true);
        font.setPointSizeF(i < 2 ? 36 : 24);
        Label2[size_t(i)]->setFont(font);
        testo_colore(Label2[size_t(i)], i % 2 == 0 ? 0x800000 : 0x0000FF);
        non_tradurre(Label2[size_t(i)]);
    }
    // The shadow lies below the text it repeats.
    Label2[0]->lower();
    Label2[2]->lower();
    Frametitolo->hide();
}

void Form_piramide::riempi_piramide(vm::analisi::SceltePiramide scelte) {
    for (int i = 1; i <= 10; ++i) {
        for (int j = 0; j < i; ++j) {
            const auto& s = scelte.scelte[size_t(j)];
            lblserie[size_t(i * (i - 1) / 2 + j)]->setText(s.serie);
            lblpartite[size_t(i * (i - 1) + 2 * j)]->setText(nome_slot(s.casa));
            lblpartite[size_t(i * (i - 1) + 2 * j + 1)]->setText(nome_slot(s.fuori));
        }
    }
}

void Form_piramide::VScroll1_Change(int valore) {
    FramePiramide->move(FramePiramide->x(), fmt::twips(-60 - passo_livello * valore));
}

void Form_piramide::Command2_Click() {
    auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Piramide")));
    if (!stampante) return;
    FinestraBloccata blocco(shell::principale());
    const QSize dimensione = size();
    const QPalette tavolozza = palette();
    const bool sfondo_auto = autoFillBackground();

    // The page: the heading block, and under it the whole panel with the maker's box, without
    // buttons, scroll bar or the panel's border.
    Frametitolo->move(fmt::twips(250), 0);
    setFixedSize(fmt::twips(11085 + 350), fmt::twips(2625 + (altezza_pannello - 60) + 600));
    sfondo(this, 0xFFFFFF);
    Frametitolo->show();
    posa(Frame1, 250 + 200, 2625, 11085, altezza_pannello - 60);
    sfondo(Frame1, 0xFFFFFF);
    sfondo(FramePiramide, 0xFFFFFF);
    FramePiramide->move(0, fmt::twips(-60));
    Frame6->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, VScroll1, Command1, Command2}) w->hide();

    stampa_immagine_finestra(*stampante, this);
    stampante->endDoc();

    // Back as it was, printed or not.
    Command1->show();
    Command2->show();
    Frametitolo->hide();
    setPalette(tavolozza);
    setAutoFillBackground(sfondo_auto);
    setFixedSize(dimensione);
    posa(Frame1, 0, 0, larghezza_vista, altezza_vista);
    sfondo(Frame1, 0xC0FFFF);
    sfondo(FramePiramide, 0xFEEED8);
    VScroll1_Change(VScroll1->value());
    Shape4->show();
    VScroll1->show();
    Frame6->hide();
    DoEventsOra();
    esito_stampa(*stampante, this);
}

void Form_piramide::Command1_Click() {
    FinestraBloccata blocco(shell::principale());
    close();
    DoEventsOra();
}

void Form_piramide::closeEvent(QCloseEvent* e) {
    mostra_scommessa();
    e->accept();
}

} // namespace vm::ui::analisi
