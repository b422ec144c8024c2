// Work done on the interface thread lets the window paint and its timers run while it goes on,
// but no user input: a click, a key or a close request made meanwhile reaches its window once the
// work is over, in order, and never runs a handler in the middle of the work.
#include "ui/common/attesa.h"
#include "ui/common/lavoro_in_background.h"

#include "support/ui/coda_utente.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vm::ui;

namespace {

// A window with a button and a box, shown where the screen can find them.
struct Finestra {
    Finestra() {
        w.resize(300, 120);
        b.setGeometry(10, 10, 120, 30);
        e.setGeometry(10, 60, 120, 30);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        e.setFocus();
        QObject::connect(&b, &QPushButton::clicked, [this] { ++clic; });
    }
    QWidget w;
    QPushButton b{&w};
    QLineEdit e{&w};
    int clic = 0;
};

void tasto_in_coda(QWidget* w, QEvent::Type t, Qt::Key k, const QString& testo) {
    auto* e = new QKeyEvent(t, k, Qt::NoModifier, testo);
    QSpontaneKeyEvent::setSpontaneous(e);
    QCoreApplication::postEvent(w, e);
}

struct Passo {
    const char* nome;
    std::function<void()> lavora;  // the step, letting events run as it goes
};

class InputDuranteIlLavoro : public ::testing::TestWithParam<Passo> {};

TEST_P(InputDuranteIlLavoro, AttendeLaFineDelPassoEArrivaUnaVoltaSola) {
    Finestra f;
    ASSERT_TRUE(coda_utente::clic(&f.b));
    tasto_in_coda(&f.e, QEvent::KeyPress, Qt::Key_A, "a");
    tasto_in_coda(&f.e, QEvent::KeyRelease, Qt::Key_A, "a");
    GetParam().lavora();
    EXPECT_EQ(f.clic, 0);
    EXPECT_TRUE(f.e.text().isEmpty());

    QCoreApplication::processEvents();  // the step is over: the input arrives
    EXPECT_EQ(f.clic, 1);
    EXPECT_EQ(f.e.text(), "a");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.clic, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Attesa, InputDuranteIlLavoro,
    ::testing::Values(Passo{"DoEventsOra", [] { DoEventsOra(); }},
                      Passo{"DoEventsRipetuto", [] { for (int i = 0; i < 3; ++i) DoEventsOra(); }},
                      Passo{"GuardieAnnidate",
                            [] {
                                InputTrattenuto esterna;
                                DoEventsOra();
                                DoEventsOra();
                            }},
                      Passo{"LavoroInBackground", [] { lavoro_in_background([] { return 1; }); }}),
    [](const auto& i) { return std::string(i.param.nome); });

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

} // namespace
