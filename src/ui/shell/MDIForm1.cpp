#include "ui/shell/MDIForm1.h"
#include "ui/common/procedure.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/programma/impostazioni.h"
#include "core/text/formats.h"
#include "ui/common/messaggi.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "ui/common/lingua_qt.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vm::ui::shell {
namespace {

// Top menu titles that get four more spaces after translation (case counts).
const QStringList kTitoliSpaziati = {
    "    &Archivi", "    &File", "    &Gestione Scommesse", "    &Pronostici", "    &Risultati in Tempo Reale",
    "    &Vantaggio Matematico", "    G&uida", "    &Archives", "    &Betting Management", "    &Predictions",
    "    &Live Results", "    &Sure Bet", "    &Guide"};

QLabel* etichetta_banda(QWidget* padre, const char* nome, const QString& testo) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

} // namespace

MDIForm1::MDIForm1() {
    setWindowTitle(QStringLiteral("Velmora Zentar 2012"));
    auto* centro = new QWidget(this);
    auto* l = new QVBoxLayout(centro);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    area_ = new QMdiArea(centro);
    area_->setObjectName("area");
    area_->setBackground(QGuiApplication::palette().brush(QPalette::Dark));  // application workspace
    crea_avviso_e_banda();
    l->addWidget(Pct_big);
    l->addWidget(area_, 1);
    l->addWidget(Picture1);
    setCentralWidget(centro);
    crea_menu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, &MDIForm1::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &MDIForm1::Timer2_Timer);

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        resize(qMin(1100, g.width()), qMin(760, g.height()));
        move(g.center() - rect().center());
    }
    MDIForm_Initialize();
    MDIForm_Load();
}

void MDIForm1::crea_avviso_e_banda() {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedHeight(28);
    Picture1->setStyleSheet(QStringLiteral("background: rgb(255, 255, 200);"));
    auto* lp = new QHBoxLayout(Picture1);
    lp->setContentsMargins(8, 2, 8, 2);
    Label1 = new QLabel(QStringLiteral("NUOVO AGGIORNAMENTO ARCHIVI DISPONIBILE"), Picture1);
    Label1->setObjectName("Label1");
    Label1->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    lp->addWidget(Label1);
    Picture1->hide();

    Pct_big = new QFrame(this);
    Pct_big->setObjectName("Pct_big");
    Pct_big->setFixedHeight(vm::fmt::twips(315));
    Pct_big->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128);"));
    auto* lb = new QHBoxLayout(Pct_big);
    lb->setContentsMargins(4, 1, 4, 1);
    lblprogress_0 = etichetta_banda(Pct_big, "lblprogress_0", QStringLiteral("Label2"));
    non_tradurre(lblprogress_0);  // a placeholder: the download fills it in
    pct_small = new QFrame(Pct_big);
    pct_small->setObjectName("pct_small");
    lblprogress_1 = etichetta_banda(Pct_big, "lblprogress_1", QStringLiteral("Download Aggiornamento."));
    lb->addWidget(lblprogress_1);
    lb->addWidget(pct_small, 1);
    lb->addWidget(lblprogress_0);
    Pct_big->hide();
}

void MDIForm1::MDIForm_Initialize() {
    auto& s = vm::programma::stato();
    if (s.lingua_origine.isEmpty()) s.lingua_origine = vm::lingua::kItaliano;
    traduci_finestra(this);
    for (QAction* a : voci())
        if (kTitoliSpaziati.contains(a->text())) a->setText(a->text() + QStringLiteral("    "));
    voce("mnuprimoutilizzo")->setVisible(s.lingua == vm::lingua::kItaliano);
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
    imposta_didascalia_aggiornamento();
    voce("mnulink")->setText(vm::programma::impostazione(QStringLiteral("produttore/nome"), QStringLiteral("Velmora Zentar")));
    aggiorna_voci();
}

void MDIForm1::imposta_didascalia_aggiornamento() {
    if (const auto ultimo = vm::shell::data_ultimo_aggiornamento())
        voce("mnuaggiorna")->setText(vm::lingua::traduci(QStringLiteral("Aggiorna Archivi &on Line")) + QStringLiteral("  ") +
                                     vm::lingua::traduci(QStringLiteral("(Ultimo Agg.")) + u' ' + *ultimo + u')');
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
    if (Pct_big->isVisibleTo(this)) Picture1->hide();
    else Label1->setVisible(!Label1->isVisibleTo(Picture1));
}

void MDIForm1::mnuNotificaAggiornamenti_Click() {
    QAction* v = voce("mnuNotificaAggiornamenti");
    const bool attiva = !vm::shell::notifica_aggiornamenti_attiva();
    if (!vm::shell::imposta_notifica_aggiornamenti(attiva)) msgbox(QStringLiteral("Impossibile salvare l'impostazione."), QMessageBox::Warning);
    const bool ora = vm::shell::notifica_aggiornamenti_attiva();
    v->setChecked(ora);
    if (ora) Timer1->start();
    else Timer1->stop();
}

void MDIForm1::cambia_lingua_interfaccia(const QString& lingua) {
    if (!vm::lingua::cambia_lingua(lingua)) msgbox(QStringLiteral("Impossibile salvare la lingua scelta."), QMessageBox::Warning);
    voce("mnuItaliano")->setChecked(lingua == vm::lingua::kItaliano);
    voce("mnuInglese")->setChecked(lingua == vm::lingua::kInglese);
    installa_traduzioni_qt(lingua);
    MDIForm_Initialize();
}

void MDIForm1::mnuItaliano_Click() { cambia_lingua_interfaccia(vm::lingua::kItaliano); }
void MDIForm1::mnuInglese_Click() { cambia_lingua_interfaccia(vm::lingua::kInglese); }

void MDIForm1::disabilita_menu() {
    for (const char* n : {"mnufile", "mnuarchivi", "mnu_velmora"}) voce(n)->setEnabled(false);
}

void MDIForm1::abilita_menu() {
    for (const char* n : {"mnufile", "mnuarchivi", "mnu_velmora"}) voce(n)->setEnabled(true);
}

void MDIForm1::mnuesci_Click() { close(); }

void MDIForm1::closeEvent(QCloseEvent* e) {
    // The working windows unload first, each with its own unload step; one that refuses keeps
    // the program running.
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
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
