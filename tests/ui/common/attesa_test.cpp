// Work done on the interface thread is a step: the window paints and its timers run while it goes
// on, but a click, a key or a wheel turn the user makes meanwhile is dropped, as by a disabled
// window, and never acts afterwards; a close asked meanwhile closes the window once the step is
// over; a box opened during the step answers its user; the step's stop button stops it.
#include "ui/common/attesa.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/solo_controllo.h"

#include "support/ui/utente.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

using namespace vm::ui;

namespace {

// A window with a menu command, a start button, a box holding the focus, a stop button, a button with
// an access key, a scroll bar and the window's "Chiudi" (named as every window names its way out);
// the step puts another button ("dopo") where the start button was, as a window shown by the step
// would.
struct Finestra {
    Finestra() {
        w = std::make_unique<QWidget>();
        w->resize(300, 240);
        // A menu's command, its shortcut live in the window as a menu bar's would be.
        menu = std::make_unique<QMenu>(QStringLiteral("&File"));
        QAction* comando = menu->addAction(QStringLiteral("&Fine"));
        comando->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        w->addAction(comando);
        prima = new QPushButton(QStringLiteral("Vai"), w.get());
        prima->setGeometry(10, 40, 120, 30);
        dopo = new QPushButton(QStringLiteral("Altro"), w.get());
        dopo->setGeometry(10, 40, 120, 30);
        dopo->hide();
        casella = new QLineEdit(w.get());
        casella->setGeometry(10, 90, 120, 30);
        ferma = new QPushButton(QStringLiteral("&Annulla"), w.get());
        ferma->setGeometry(150, 40, 120, 30);
        conta = new QPushButton(QStringLiteral("&Conta"), w.get());
        conta->setGeometry(150, 90, 120, 30);
        esci = new QPushButton(QStringLiteral("Chiudi"), w.get());
        esci->setObjectName(QStringLiteral("cmdesci"));
        esci->setGeometry(150, 140, 120, 30);
        barra_di_scorrimento = new QScrollBar(Qt::Vertical, w.get());
        barra_di_scorrimento->setGeometry(280, 40, 16, 190);
        barra_di_scorrimento->setRange(0, 100);
        for (QPushButton* b : {prima, dopo, ferma, conta, esci}) b->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(prima, &QPushButton::clicked, [this] { ++clic_prima; });
        QObject::connect(dopo, &QPushButton::clicked, [this] { ++clic_dopo; });
        QObject::connect(ferma, &QPushButton::clicked, [this] { ++arresti; });
        QObject::connect(conta, &QPushButton::clicked, [this] { ++conteggi; });
        QObject::connect(comando, &QAction::triggered, [this] { ++comandi; });
        QObject::connect(esci, &QPushButton::clicked, w.get(), &QWidget::close);
        EXPECT_TRUE(utente::mostra(w.get()));
        casella->setFocus();
    }
    // What the step changes in the window.
    void cambia() {
        prima->hide();
        dopo->show();
    }
    std::unique_ptr<QMenu> menu;
    std::unique_ptr<QWidget> w;
    QPushButton *prima, *dopo, *ferma, *conta, *esci;
    QLineEdit* casella;
    QScrollBar* barra_di_scorrimento;
    int clic_prima = 0, clic_dopo = 0, arresti = 0, conteggi = 0, comandi = 0;
};

// Events run for a while, as a long step lets them.
void lavora_con_eventi(int millisecondi, const std::function<bool()>& fine = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < millisecondi && !(fine && fine())) {
        DoEvents();
        QThread::msleep(2);
    }
}

struct PassoAtteso {
    const char* nome;
    // The step, with the window it changes; `fine` ends it early (a box answered, a stop).
    std::function<void(Finestra&, const std::function<bool()>& fine)> lavora;
};

const PassoAtteso passi_attesi[] = {
    {"PassoConEventi",
     [](Finestra& f, const auto& fine) {
         CursoreAttesa c;
         lavora_con_eventi(150, fine);
         f.cambia();
         lavora_con_eventi(50, fine);
     }},
    // No event runs in the step: what the user did waits for its end, and is dropped there.
    {"PassoSenzaEventi",
     [](Finestra& f, const auto&) {
         CursoreAttesa c;
         QThread::msleep(50);
         f.cambia();
     }},
    {"SoloDoEvents",
     [](Finestra& f, const auto& fine) {
         lavora_con_eventi(150, fine);
         f.cambia();
     }},
    {"LavoroInBackground",
     [](Finestra& f, const auto& fine) {
         std::atomic<bool> finito{false};
         // The box opened meanwhile is answered on the interface thread while the work waits.
         QTimer guarda;
         QObject::connect(&guarda, &QTimer::timeout, [&] { if (fine && fine()) finito = true; });
         guarda.start(5);
         lavoro_in_background([&finito] {
             for (int i = 0; i < 300 && !finito; ++i) QThread::msleep(2);
             return 0;
         });
         CursoreAttesa c;
         f.cambia();
     }},
    {"ConPulsanteDiArresto",
     [](Finestra& f, const auto& fine) {
         CursoreAttesa c;
         PulsanteArresto a(f.ferma);
         lavora_con_eventi(150, fine);
         f.cambia();
     }},
    // The update band's wait: an event loop where only the stop button takes input.
    {"AttesaConSoloControllo",
     [](Finestra& f, const auto& fine) {
         {
             QEventLoop attesa;
             SoloControllo solo(f.ferma);
             QTimer guarda;
             QElapsedTimer t;
             t.start();
             QObject::connect(&guarda, &QTimer::timeout, [&] {
                 if (t.elapsed() > 150 || (fine && fine())) attesa.quit();
             });
             guarda.start(5);
             attesa.exec();
         }
         CursoreAttesa c;
         f.cambia();
     }},
};

std::string nome_passo(const ::testing::TestParamInfo<PassoAtteso>& i) { return i.param.nome; }

class InputDuranteIlPasso : public ::testing::TestWithParam<PassoAtteso> {};

// A double click on a start button that a new control replaces: the second click, made during
// the step, neither reaches the new control nor the old one, neither then nor afterwards.
TEST_P(InputDuranteIlPasso, UnClicNonAgisceNeDuranteNeDopo) {
    Finestra f;
    ASSERT_TRUE(utente::clicca_in_coda(f.prima));
    GetParam().lavora(f, {});
    ASSERT_TRUE(f.dopo->isVisible());
    QTest::qWait(20);
    EXPECT_EQ(f.clic_prima, 0);
    EXPECT_EQ(f.clic_dopo, 0);
    EXPECT_FALSE(f.dopo->hasFocus());
    // Once the step is over the window takes clicks again.
    ASSERT_TRUE(utente::clicca(f.dopo));
    EXPECT_EQ(f.clic_dopo, 1);
}

TEST_P(InputDuranteIlPasso, UnTastoNonScriveNulla) {
    Finestra f;
    ASSERT_TRUE(utente::premi_in_coda(f.w.get(), Qt::Key_A, QStringLiteral("a")));
    GetParam().lavora(f, {});
    QTest::qWait(20);
    EXPECT_TRUE(f.casella->text().isEmpty());
    ASSERT_TRUE(utente::scrivi(QStringLiteral("b")));
    EXPECT_EQ(f.casella->text(), QStringLiteral("b"));
}

// A menu command's shortcut, a button's access key and a wheel turn on a scroll bar, made during the
// step, act neither then nor afterwards; once the step is over each acts again.
TEST_P(InputDuranteIlPasso, ScorciatoieTastiDiAccessoERotellaNonAgiscono) {
    struct Modo {
        const char* nome;
        std::function<bool(Finestra&)> in_coda, ora;
        std::function<int(const Finestra&)> effetto;
    };
    const auto centro = [](const Finestra& f) { return f.barra_di_scorrimento->rect().center(); };
    const Modo modi[] = {
        {"Ctrl+Q del menu", [](Finestra& f) { return utente::premi_in_coda(f.w.get(), Qt::Key_Q, Qt::ControlModifier); },
         [](Finestra&) { return utente::premi(Qt::Key_Q, Qt::ControlModifier); }, [](const Finestra& f) { return f.comandi; }},
        {"Alt+C del pulsante", [](Finestra& f) { return utente::premi_in_coda(f.w.get(), Qt::Key_C, Qt::AltModifier); },
         [](Finestra&) { return utente::premi(Qt::Key_C, Qt::AltModifier); }, [](const Finestra& f) { return f.conteggi; }},
        {"rotella", [&](Finestra& f) { return utente::rotella_in_coda(f.barra_di_scorrimento, centro(f), 2); },
         [&](Finestra& f) { return utente::rotella(f.barra_di_scorrimento, centro(f), 2); },
         [](const Finestra& f) { return f.barra_di_scorrimento->value(); }},
    };
    for (const Modo& m : modi) {
        SCOPED_TRACE(m.nome);
        Finestra f;
        ASSERT_TRUE(m.in_coda(f));
        GetParam().lavora(f, {});
        // Longer than a button pressed by its access key takes to click (its press is shown first).
        QTest::qWait(150);
        EXPECT_EQ(m.effetto(f), 0);
        ASSERT_TRUE(m.ora(f));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.effetto(f) > 0; }, 1000));
    }
}

// The close box (or Alt+F4) during the step: the window stays for the whole step and closes as
// soon as the program is back from it, with no further input.
TEST_P(InputDuranteIlPasso, UnaChiusuraChiudeDopoIlPasso) {
    Finestra f;
    ASSERT_TRUE(utente::chiudi_finestra_in_coda(f.w.get()));
    bool aperta_nel_passo = false;
    GetParam().lavora(f, [&] {
        aperta_nel_passo = f.w->isVisible();
        return false;
    });
    EXPECT_TRUE(aperta_nel_passo || std::string(GetParam().nome) == "PassoSenzaEventi");
    EXPECT_TRUE(f.w->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.w->isVisible());
}

// A box opened by a timer while the step runs takes its user's answer: a click on its button, Enter
// or Esc, each made through the window system as the others.
TEST_P(InputDuranteIlPasso, UnBoxApertoDuranteIlPassoRisponde) {
    if (std::string(GetParam().nome) == "PassoSenzaEventi") GTEST_SKIP() << "no timer runs in that step";
    struct Risposta {
        const char* nome;
        std::function<bool(QMessageBox*)> dai;
        QMessageBox::StandardButton attesa;
    };
    const Risposta risposte[] = {
        {"clic", [](QMessageBox* b) { return utente::clicca_in_coda(b->button(QMessageBox::No)); }, QMessageBox::No},
        {"Invio", [](QMessageBox* b) { return utente::premi_in_coda(b, Qt::Key_Return, QStringLiteral("\r")); }, QMessageBox::Yes},
        {"Esc", [](QMessageBox* b) { return utente::premi_in_coda(b, Qt::Key_Escape, QString()); }, QMessageBox::No},
    };
    for (const Risposta& r : risposte) {
        SCOPED_TRACE(r.nome);
        Finestra f;
        int risposta = -1;
        bool senza_risposta = false;
        QTimer::singleShot(20, [&] {
            QTimer utente;
            QObject::connect(&utente, &QTimer::timeout, [&] {
                auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!b || !b->isVisible()) return;
                utente.stop();
                EXPECT_TRUE(r.dai(b));
            });
            utente.start(10);
            QMessageBox box(QMessageBox::Question, QStringLiteral("Prova"), QStringLiteral("Continuare?"),
                            QMessageBox::Yes | QMessageBox::No, f.w.get());
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            // A box that takes no input would wait for ever: closed by the program after a while,
            // which fails the test instead of hanging it.
            QTimer guardia;
            guardia.setSingleShot(true);
            QObject::connect(&guardia, &QTimer::timeout, &box, [&] {
                senza_risposta = true;
                box.hide();  // ends its wait without a close, which the step might hold back too
            });
            guardia.start(5000);
            risposta = box.exec();
        });
        QElapsedTimer t;
        t.start();
        // The step goes on until the box is answered, as one waiting for a network answer would.
        GetParam().lavora(f, [&] { return risposta >= 0; });
        if (risposta < 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return risposta >= 0; }, 2000));
        }
        EXPECT_FALSE(senza_risposta) << "the box took none of its user's answers";
        EXPECT_EQ(risposta, r.attesa);
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Attesa, InputDuranteIlPasso, ::testing::ValuesIn(passi_attesi), nome_passo);

// The step's stop button takes its click, its accelerator and Space at once; closing its window
// (Alt+F4 or its "Chiudi") presses it too, and the window closes once the step has stopped.
TEST(Attesa, IlPulsanteDiArrestoFermaIlPasso) {
    struct Modo {
        const char* nome;
        std::function<void(Finestra&)> ferma;
        bool chiude;
    };
    const Modo modi[] = {
        {"clic", [](Finestra& f) { EXPECT_TRUE(utente::clicca_in_coda(f.ferma)); }, false},
        {"acceleratore", [](Finestra& f) { QTest::keyClick(f.w.get(), Qt::Key_A, Qt::AltModifier); }, false},
        {"acceleratore in coda", [](Finestra& f) { EXPECT_TRUE(utente::premi_in_coda(f.w.get(), Qt::Key_A, Qt::AltModifier)); }, false},
        {"spazio",
         [](Finestra& f) {
             f.ferma->setFocus();
             EXPECT_TRUE(utente::premi_in_coda(f.w.get(), Qt::Key_Space, QStringLiteral(" ")));
         },
         false},
        {"Alt+F4", [](Finestra& f) { EXPECT_TRUE(utente::chiudi_finestra_in_coda(f.w.get())); }, true},
        {"Chiudi", [](Finestra& f) { EXPECT_TRUE(utente::clicca_in_coda(f.esci)); }, true},
    };
    for (const Modo& m : modi) {
        SCOPED_TRACE(m.nome);
        Finestra f;
        QTimer::singleShot(20, [&] { m.ferma(f); });
        bool aperta_nel_passo = false;
        {
            CursoreAttesa c;
            PulsanteArresto a(f.ferma);
            lavora_con_eventi(2000, [&] { return f.arresti > 0; });
            aperta_nel_passo = f.w->isVisible();
        }
        EXPECT_EQ(f.arresti, 1);
        EXPECT_TRUE(aperta_nel_passo);
        if (m.chiude) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !f.w->isVisible(); }, 2000));
        }
    }
}

// A close asked during the step of a handler that then opens a box (the failure of its work) waits
// for the handler: the box is answered and the handler goes on with its window there; the window
// closes once the handler has returned.
TEST(Attesa, UnaChiusuraNelPassoAspettaLaFineDelGestoreCheApreUnBox) {
    struct Modo {
        const char* nome;
        std::function<bool(Finestra&)> chiudi;
    };
    const Modo modi[] = {
        {"Alt+F4", [](Finestra& f) { return utente::chiudi_finestra_in_coda(f.w.get()); }},
        {"Chiudi", [](Finestra& f) { return utente::clicca_in_coda(f.esci); }},
    };
    for (const Modo& m : modi) {
        SCOPED_TRACE(m.nome);
        Finestra f;
        bool aperta_al_box = false, aperta_dopo_il_box = false;
        QObject::connect(f.prima, &QPushButton::clicked, f.w.get(), [&] {
            EXPECT_TRUE(m.chiudi(f));
            lavora_con_eventi(60);
            aperta_al_box = f.w->isVisible();
            utente::Risposta ok(QStringLiteral("OK"));
            QMessageBox::information(f.w.get(), QStringLiteral("Prova"), QStringLiteral("Non riuscito."));
            EXPECT_TRUE(ok.arrivata());
            aperta_dopo_il_box = f.w->isVisible();
        });
        ASSERT_TRUE(utente::clicca(f.prima));
        EXPECT_TRUE(aperta_al_box);
        EXPECT_TRUE(aperta_dopo_il_box);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.w->isVisible(); }, 2000));
    }
}

class Dipinto : public QWidget {
public:
    int volte = 0;
protected:
    void paintEvent(QPaintEvent*) override { ++volte; }
};

TEST(Attesa, PitturaETimerProseguono) {
    Dipinto w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const int prima = w.volte;
    bool scattato = false;
    QTimer::singleShot(0, [&] { scattato = true; });
    w.update();
    DoEventsOra();
    EXPECT_TRUE(scattato);
    EXPECT_GT(w.volte, prima);
}

TEST(Attesa, IlCursoreDiAttesaMentreIlPassoDura) {
    EXPECT_FALSE(passo_in_corso());
    {
        CursoreAttesa c;
        EXPECT_TRUE(passo_in_corso());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(passo_in_corso());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
