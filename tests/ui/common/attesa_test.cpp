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
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

// A window with a start button, a box holding the focus and a stop button; the step puts another
// button ("dopo") where the start button was, as a window shown by the step would.
struct Finestra {
    Finestra() {
        w = std::make_unique<QWidget>();
        w->resize(300, 160);
        prima = new QPushButton(QStringLiteral("Vai"), w.get());
        prima->setGeometry(10, 10, 120, 30);
        dopo = new QPushButton(QStringLiteral("Altro"), w.get());
        dopo->setGeometry(10, 10, 120, 30);
        dopo->hide();
        casella = new QLineEdit(w.get());
        casella->setGeometry(10, 60, 120, 30);
        ferma = new QPushButton(QStringLiteral("&Annulla"), w.get());
        ferma->setGeometry(150, 10, 120, 30);
        for (QPushButton* b : {prima, dopo, ferma}) b->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(prima, &QPushButton::clicked, [this] { ++clic_prima; });
        QObject::connect(dopo, &QPushButton::clicked, [this] { ++clic_dopo; });
        QObject::connect(ferma, &QPushButton::clicked, [this] { ++arresti; });
        EXPECT_TRUE(utente::mostra(w.get()));
        casella->setFocus();
    }
    // What the step changes in the window.
    void cambia() {
        prima->hide();
        dopo->show();
    }
    std::unique_ptr<QWidget> w;
    QPushButton *prima, *dopo, *ferma;
    QLineEdit* casella;
    int clic_prima = 0, clic_dopo = 0, arresti = 0;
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

struct Passo {
    const char* nome;
    // The step, with the window it changes; `fine` ends it early (a box answered, a stop).
    std::function<void(Finestra&, const std::function<bool()>& fine)> lavora;
};

const Passo passi[] = {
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

std::string nome_passo(const ::testing::TestParamInfo<Passo>& i) { return i.param.nome; }

class InputDuranteIlPasso : public ::testing::TestWithParam<Passo> {};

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
            risposta = box.exec();
        });
        QElapsedTimer t;
        t.start();
        // The step goes on until the box is answered, as one waiting for a network answer would.
        GetParam().lavora(f, [&] { return risposta >= 0; });
        if (risposta < 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return risposta >= 0; }, 2000));
        }
        EXPECT_EQ(risposta, r.attesa);
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Attesa, InputDuranteIlPasso, ::testing::ValuesIn(passi), nome_passo);

// The step's stop button takes its click, its accelerator and Space at once.
TEST(Attesa, IlPulsanteDiArrestoFermaIlPasso) {
    struct Modo {
        const char* nome;
        std::function<void(Finestra&)> ferma;
    };
    const Modo modi[] = {
        {"clic", [](Finestra& f) { EXPECT_TRUE(utente::clicca_in_coda(f.ferma)); }},
        {"acceleratore", [](Finestra& f) { QTest::keyClick(f.w.get(), Qt::Key_A, Qt::AltModifier); }},
        {"spazio",
         [](Finestra& f) {
             f.ferma->setFocus();
             EXPECT_TRUE(utente::premi_in_coda(f.w.get(), Qt::Key_Space, QStringLiteral(" ")));
         }},
    };
    for (const Modo& m : modi) {
        SCOPED_TRACE(m.nome);
        Finestra f;
        QTimer::singleShot(20, [&] { m.ferma(f); });
        CursoreAttesa c;
        PulsanteArresto a(f.ferma);
        lavora_con_eventi(2000, [&] { return f.arresti > 0; });
        EXPECT_EQ(f.arresti, 1);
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
