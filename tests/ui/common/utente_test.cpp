// The user-driven helper refuses what a user could not do: a click on a covered, hidden or
// disabled control, or on a window behind a modal box, fails the test; menus and message boxes
// are worked through where they are drawn.
#include "support/ui/utente.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Finestra {
    Finestra() {
        w = std::make_unique<QWidget>();
        w->setWindowTitle(QStringLiteral("Prova"));
        w->resize(300, 200);
        pulsante = new QPushButton(QStringLiteral("Vai"), w.get());
        pulsante->setObjectName(QStringLiteral("Command1"));
        pulsante->setGeometry(20, 20, 100, 30);
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        casella = new QLineEdit(w.get());
        casella->setGeometry(20, 80, 200, 24);
    }
    std::unique_ptr<QWidget> w;
    QPushButton* pulsante;
    QLineEdit* casella;
    int clic = 0;
};

TEST(Utente, ClickFailsWhereTheUserCouldNotClick) {
    struct Caso {
        const char* nome;
        std::function<void(Finestra&)> prepara;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"covered by a sibling",
         [](Finestra& f) {
             auto* sopra = new QWidget(f.w.get());
             sopra->setObjectName(QStringLiteral("coperchio"));
             sopra->setGeometry(0, 0, 200, 60);
             sopra->show();
         },
         "reaches QWidget \"coperchio\""},
        {"hidden", [](Finestra& f) { f.pulsante->hide(); }, "is not shown"},
        {"disabled", [](Finestra& f) { f.pulsante->setEnabled(false); }, "is disabled"},
        {"parent disabled", [](Finestra& f) { f.w->setEnabled(false); }, "is disabled"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        ASSERT_TRUE(utente::mostra(f.w.get()));
        c.prepara(f);
        EXPECT_NONFATAL_FAILURE(utente::clicca(f.pulsante), c.messaggio);
        EXPECT_EQ(f.clic, 0);
    }
}

TEST(Utente, ClickAndKeysReachTheControlShown) {
    Finestra f;
    ASSERT_TRUE(utente::mostra(f.w.get()));
    ASSERT_TRUE(utente::clicca(f.w.get(), QStringLiteral("Command1")));
    EXPECT_EQ(f.clic, 1);
    ASSERT_TRUE(utente::clicca(f.casella));
    ASSERT_EQ(QApplication::focusWidget(), f.casella);
    ASSERT_TRUE(utente::scrivi(QStringLiteral("1,85")));
    ASSERT_TRUE(utente::premi(Qt::Key_Backspace));
    EXPECT_EQ(f.casella->text(), QStringLiteral("1,8"));
    EXPECT_NONFATAL_FAILURE(utente::trova(f.w.get(), QStringLiteral("Command9")), "has no control \"Command9\"");

    auto* lista = new QComboBox(f.w.get());
    lista->setGeometry(20, 140, 120, 24);
    for (int i = 1; i <= 40; ++i) lista->addItem(QString::number(i));
    lista->show();
    int scelta = -1;
    QObject::connect(lista, &QComboBox::activated, [&](int i) { scelta = i; });
    ASSERT_TRUE(utente::scegli_voce(lista, QStringLiteral("33")));
    EXPECT_EQ(scelta, 32);
    EXPECT_FALSE(lista->view()->isVisible());
}

TEST(Utente, MessageBoxAnsweredByItsButtonAndWindowsBehindItRefuseClicks) {
    Finestra f;
    ASSERT_TRUE(utente::mostra(f.w.get()));
    QMessageBox::StandardButton scelta = QMessageBox::NoButton;
    bool rifiutato = false;
    QObject::connect(f.pulsante, &QPushButton::clicked, [&] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Titolo"), QStringLiteral("Cancellare?"),
                        QMessageBox::Yes | QMessageBox::No, f.w.get());
        box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
        QTimer::singleShot(0, &box, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            EXPECT_NONFATAL_FAILURE(utente::clicca(f.casella), "is behind the modal window");
            rifiutato = true;
        });
        scelta = static_cast<QMessageBox::StandardButton>(box.exec());
    });
    {
        utente::Risposta r(QStringLiteral("No"));
        ASSERT_TRUE(utente::clicca(f.pulsante));
        EXPECT_TRUE(r.arrivata());
        EXPECT_EQ(r.testo, QStringLiteral("Cancellare?"));
    }
    EXPECT_EQ(scelta, QMessageBox::No);
    EXPECT_TRUE(rifiutato);
    EXPECT_NONFATAL_FAILURE({ utente::Risposta r(QStringLiteral("OK")); }, "no window came");
}

TEST(Utente, MenuPickedWhereItIsDrawn) {
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Apri"));
    QMenu* sotto = file->addMenu(QStringLiteral("Nuova &Scommessa"));
    QAction* calcio = sotto->addAction(QStringLiteral("Calcio\tCtrl+K"));
    QAction* spenta = sotto->addAction(QStringLiteral("Formula 1"));
    spenta->setEnabled(false);
    int scelte = 0;
    QObject::connect(calcio, &QAction::triggered, [&] { ++scelte; });
    w.setCentralWidget(new QWidget);
    w.resize(400, 300);
    ASSERT_TRUE(utente::mostra(&w));

    ASSERT_TRUE(utente::scegli_menu(w.menuBar(), {QStringLiteral("File"), QStringLiteral("Nuova Scommessa"), QStringLiteral("Calcio")}));
    EXPECT_EQ(scelte, 1);
    EXPECT_FALSE(file->isVisible());
    ASSERT_TRUE(utente::scegli_menu(w.menuBar(), QList<QAction*>{file->menuAction(), sotto->menuAction(), calcio}));
    EXPECT_EQ(scelte, 2);
    EXPECT_NONFATAL_FAILURE(utente::scegli_menu(w.menuBar(), {QStringLiteral("File"), QStringLiteral("Nuova Scommessa"), QStringLiteral("Formula 1")}),
                            "\"Formula 1\" is disabled");
    sotto->close();
    file->close();
    EXPECT_NONFATAL_FAILURE(utente::scegli_menu(w.menuBar(), {QStringLiteral("Archivi")}), "no menu item \"Archivi\" among: File");
}

} // namespace
