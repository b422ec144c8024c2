#include "ui/common/stampa.h"
#include "ui/common/adatta_schermo.h"
#include "ui/shell/MDIForm1.h"
#include "ui/common/procedure.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/programma/impostazioni.h"
#include "core/text/formats.h"
#include "ui/common/carattere.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/messaggi.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "ui/shell/titolo_principale.h"
#include "ui/common/lingua_qt.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vm::ui::shell {
namespace {

// Top menu titles that get four more spaces after translation (case counts).
const QStringList kTitoliSpaziati = {
    "    &Archivi", "    &File", "    &Gestione Scommesse", "    &Pronostici", "    &Risultati in Tempo Reale",
    "    &Vantaggio Matematico", "    G&uida", "    &Archives", "    &Betting Management", "    &Predictions",
    "    &Live Results", "    &Sure Bet", "    &Guide"};

} // namespace

MDIForm1::MDIForm1() {
    imposta_sistema_in_memoria(this);
    setWindowTitle(QStringLiteral("Velmora Zentar 2012"));
    auto* centro = new QWidget(this);
    auto* l = new QVBoxLayout(centro);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    area_ = new QMdiArea(centro);
    area_->setObjectName("area");
    area_->setBackground(QGuiApplication::palette().brush(QPalette::Dark));  // application workspace
    new TitoloPrincipale(this, area_);
    crea_avviso_e_banda();
    l->addWidget(Pct_big);
    l->addWidget(Picture1);
    l->addWidget(Picture2);
    l->addWidget(area_, 1);
    setCentralWidget(centro);
    crea_menu();
    registra_menu_lavoro({voce("mnufile"), voce("mnuarchivi"), voce("mnu_velmora")});

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, &MDIForm1::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &MDIForm1::Timer2_Timer);

    adatta_allo_schermo(this, dimensione_voluta);
    MDIForm_Initialize();
    MDIForm_Load();
}

// Shown for the first time, the window has the frame the desktop gives it: fitted again with it.
void MDIForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (std::exchange(adattata_, true)) return;
    adatta_allo_schermo(this, dimensione_voluta);
    QTimer::singleShot(0, this, [this] {
        const QScreen* s = screen();
        if (s && !s->availableGeometry().contains(frameGeometry())) adatta_allo_schermo(this, dimensione_voluta);
    });
}

void MDIForm1::crea_avviso_e_banda() {
    // The notice: a light orange band under the progress band, its text blinking.
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedHeight(vm::fmt::twips(375));
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background: rgb(255, 192, 128); }"));
    Label1 = new QLabel(QStringLiteral("NUOVO AGGIORNAMENTO ARCHIVI DISPONIBILE"), Picture1);
    Label1->setObjectName("Label1");
    Label1->setFont(carattere(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label1->setStyleSheet(QStringLiteral("color: rgb(192, 64, 0); background: transparent;"));
    Label1->setGeometry(0, vm::fmt::twips(45), vm::fmt::twips(6255), vm::fmt::twips(330));
    Picture1->hide();

    // The notice of new results: the same band, its text steady, "Aggiorna Risultati" at its end.
    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    Picture2->setFixedHeight(vm::fmt::twips(375));
    Picture2->setStyleSheet(QStringLiteral("#Picture2 { background: rgb(255, 192, 128); }"));
    auto* riga = new QHBoxLayout(Picture2);
    riga->setContentsMargins(0, 0, 0, 0);
    Label2 = new QLabel(Picture2);
    Label2->setObjectName("Label2");
    Label2->setFont(carattere(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label2->setStyleSheet(QStringLiteral("color: rgb(192, 64, 0); background: transparent;"));
    non_tradurre(Label2);  // filled in with the series
    cmdrisultati = new QPushButton(QStringLiteral("Aggiorna Risultati"), Picture2);
    cmdrisultati->setObjectName("cmdrisultati");
    riga->addWidget(Label2, 1);
    riga->addWidget(cmdrisultati);
    connect(cmdrisultati, &QPushButton::clicked, this, &MDIForm1::mnuaggiorna_risultati_Click);
    Picture2->hide();

    // The progress band: white text on dark blue, and over it the filled part pct_small, in the
    // window colour, whose own label repeats the text in dark blue at the same place, so that the
    // text reads dark blue on the filled part and white on the rest.
    Pct_big = new QFrame(this);
    Pct_big->setObjectName("Pct_big");
    Pct_big->setFixedHeight(vm::fmt::twips(315));
    Pct_big->setStyleSheet(QStringLiteral("#Pct_big { background: rgb(0, 0, 128); } #pct_small { background: palette(base); }"));
    const QFont arial = carattere(QStringLiteral("Arial"), 9.75, true);
    lblprogress_1 = new QLabel(QStringLiteral("Download Aggiornamento."), Pct_big);
    lblprogress_1->setObjectName("lblprogress_1");
    pct_small = new QFrame(Pct_big);
    pct_small->setObjectName("pct_small");
    lblprogress_0 = new QLabel(QStringLiteral("Label2"), pct_small);
    lblprogress_0->setObjectName("lblprogress_0");
    non_tradurre(lblprogress_0);  // a placeholder: the update fills it in
    non_tradurre(lblprogress_1);  // likewise
    for (auto [l, colore] : {std::pair{lblprogress_0, "rgb(0, 0, 128)"}, std::pair{lblprogress_1, "white"}}) {
        l->setFont(arial);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colore)));
    }
    pct_small->hide();
    // At the end of the band while a download goes on (the online update, Aggiorna Risultati show
    // it); Esc presses it too (SoloControllo).
    auto* cmdannulla = new QPushButton(QStringLiteral("A&nnulla"), Pct_big);
    cmdannulla->setObjectName("cmdannulla");
    cmdannulla->hide();
    Pct_big->installEventFilter(this);
    Pct_big->hide();
}

bool MDIForm1::eventFilter(QObject* o, QEvent* e) {
    if (o == Pct_big && e->type() == QEvent::Resize) disponi_banda();
    return QMainWindow::eventFilter(o, e);
}

void MDIForm1::disponi_banda() {
    const QSize banda = Pct_big->size();
    lblprogress_1->setGeometry(QRect(QPoint(0, 0), banda));
    lblprogress_0->setGeometry(QRect(QPoint(0, 0), banda));
    pct_small->setGeometry(0, 0, qBound(0, qRound(banda.width() * frazione_banda_), banda.width()), banda.height());
    if (auto* cmdannulla = Pct_big->findChild<QPushButton*>(QStringLiteral("cmdannulla"))) {
        const int larghezza = std::max(vm::fmt::twips(1215), cmdannulla->sizeHint().width());
        cmdannulla->setGeometry(banda.width() - larghezza, 0, larghezza, banda.height());
        cmdannulla->raise();
    }
}

void MDIForm1::crea_progress() {
    const QString testo = vm::lingua::traduci(QStringLiteral("Aggiornamento in corso. Attendere Prego"));
    lblprogress_0->setText(testo);
    lblprogress_1->setText(testo);
    frazione_banda_ = 0;
    pct_small->hide();
    Pct_big->show();
    disponi_banda();
}

void MDIForm1::imposta_avanzamento(double frazione) {
    frazione_banda_ = frazione;
    pct_small->show();
    disponi_banda();
}

void MDIForm1::MDIForm_Initialize() {
    auto& s = vm::programma::stato();
    if (s.lingua_origine.isEmpty()) s.lingua_origine = vm::lingua::kItaliano;
    traduci_finestra(this);
    for (QAction* a : voci())
        if (kTitoliSpaziati.contains(a->text())) a->setText(a->text() + QStringLiteral("    "));
    voce("mnuprimoutilizzo")->setVisible(s.lingua == vm::lingua::kItaliano);
    setWindowTitle(TitoloPrincipale::titolo_programma());
    imposta_didascalia_aggiornamento();
    mostra_avviso_risultati(serie_avviso_);
    // The maker's name, its first letter the item's access key; an '&' of the name shows as itself.
    QString produttore = vm::programma::impostazione(QStringLiteral("produttore/nome"), QStringLiteral("Velmora Zentar"));
    produttore.replace(u'&', QStringLiteral("&&"));
    voce("mnulink")->setText(produttore.isEmpty() ? produttore : u'&' + produttore);
    aggiorna_voci();
}

void MDIForm1::imposta_didascalia_aggiornamento() {
    if (const auto ultimo = vm::shell::data_ultimo_aggiornamento())
        voce("mnuaggiorna")->setText(vm::lingua::traduci(QStringLiteral("Aggiorna Archivi &on Line")) + QStringLiteral("  ") +
                                     vm::lingua::traduci(QStringLiteral("(Ultimo Agg.")) + u' ' + *ultimo + u')');
}

void MDIForm1::mostra_avviso_risultati(const QStringList& serie) {
    serie_avviso_ = serie;
    Label2->setText(u' ' + vm::lingua::traduci(QStringLiteral("NUOVI RISULTATI DISPONIBILI:")) + u' ' + serie.join(QStringLiteral(", ")));
    Picture2->setVisible(!serie.isEmpty());
}

void MDIForm1::MDIForm_Load() {
    // The language ticks follow the language file; an unknown language leaves them as designed.
    const QString letta = vm::lingua::leggi_lingua_programma();
    if (vm::lingua::lingua_valida(letta)) {
        voce("mnuItaliano")->setChecked(letta == vm::lingua::kItaliano);
        voce("mnuInglese")->setChecked(letta == vm::lingua::kInglese);
    }
    vm::shell::prepara_cartella_sistemi();
    imposta_didascalia_aggiornamento();
    vm::shell::ripara_ca0261(std::filesystem::path(vm::programma::stato().cartella_programma.toStdString()) / "archivi");
    const bool notifica = vm::shell::notifica_aggiornamenti_attiva();
    voce("mnuNotificaAggiornamenti")->setChecked(notifica);
    if (notifica) Timer1->start();
    Timer2->start();
}

void MDIForm1::Timer1_Timer() { esegui_comando(QStringLiteral("Timer1_Timer")); }

void MDIForm1::Timer2_Timer() {
    if (Pct_big->isVisibleTo(this)) {
        Picture1->hide();
        mostra_avviso_risultati({});
    } else Label1->setVisible(!Label1->isVisibleTo(Picture1));
}

void MDIForm1::mnuNotificaAggiornamenti_Click() {
    QAction* v = voce("mnuNotificaAggiornamenti");
    const bool attiva = !vm::shell::notifica_aggiornamenti_attiva();
    if (!vm::shell::imposta_notifica_aggiornamenti(attiva)) msgbox(QStringLiteral("Impossibile salvare l'impostazione."), QMessageBox::Warning);
    const bool ora = vm::shell::notifica_aggiornamenti_attiva();
    v->setChecked(ora);
    if (ora) {
        Timer1->start();
    } else {
        // The user does not want the notice: the one up now goes too.
        Timer1->stop();
        Picture1->hide();
        mostra_avviso_risultati({});
    }
}

void MDIForm1::cambia_lingua_interfaccia(const QString& lingua) {
    // The file written off the interface thread; a failure said once the disk has answered.
    vm::lingua::cambia_lingua(lingua).then(this, [](bool salvata) {
        if (!salvata) msgbox(QStringLiteral("Impossibile salvare la lingua scelta."), QMessageBox::Warning);
    });
    voce("mnuItaliano")->setChecked(lingua == vm::lingua::kItaliano);
    voce("mnuInglese")->setChecked(lingua == vm::lingua::kInglese);
    installa_traduzioni_qt(lingua);
    MDIForm_Initialize();
}

void MDIForm1::mnuItaliano_Click() { cambia_lingua_interfaccia(vm::lingua::kItaliano); }
void MDIForm1::mnuInglese_Click() { cambia_lingua_interfaccia(vm::lingua::kInglese); }

void MDIForm1::mnuesci_Click() { close(); }

void MDIForm1::closeEvent(QCloseEvent* e) {
    // Work that would be lost is asked for once (No the default, No keeps the program running with
    // it); an unload by the program has asked already, for its windows too.
    if (in_scaricamento(this)) {
        for (QWidget* w : finestre_di_lavoro()) lavoro_lasciato(w);
    } else if (!lascia_lavoro(finestre_di_lavoro(), QStringLiteral("Uscire dal programma? Quanto non è stato salvato andrà perso."), this)) {
        e->ignore();
        return;
    }
    // The working windows unload first, each with its own unload step; one that refuses keeps
    // the program running, and the work left asks again the next time.
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
        for (QWidget* w : finestre_di_lavoro()) lavoro_trattenuto(w);
        e->ignore();
        return;
    }
    Registry::instance().unload(finestre::frmSplash::id);
    Timer1->stop();
    Timer2->stop();
    QMainWindow::closeEvent(e);
    termina_programma();
}

} // namespace vm::ui::shell

using vm::ui::shell::MDIForm1;
VM_REGISTER_WINDOW(MDIForm1);
