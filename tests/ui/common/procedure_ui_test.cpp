/*
 * Tests the window helpers: centring, fitting a form inside a frame, freezing a window's drawing
 * and choosing a folder. Freezing is state shared by the whole program: one window holds it at a
 * time, and requests for another are ignored until it is released. The folder chooser is tested
 * through a replaceable dialog function, so no real dialog opens.
 */
#include "ui/common/procedure.h"

#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vm::ui;

TEST(ProcedureFinestre, CentraForm) {
    QWidget area;
    area.resize(600, 400);
    QWidget piccola(&area), larga(&area);
    piccola.resize(200, 100);
    larga.resize(800, 100);
    centra_form(&piccola, &area);
    // Half of what is left over on each side: (600 - 200) / 2 = 200 and (400 - 100) / 2 = 150.
    EXPECT_EQ(piccola.pos(), QPoint(200, 150));
    centra_form(&larga, &area);
    EXPECT_EQ(larga.pos(), QPoint(-100, 150));  // wider than the area: negative left edge
}

TEST(ProcedureFinestre, BordoCornice) {
    QFrame cornice;
    cornice.resize(300, 120);
    QFrame forma(&cornice);
    bordo_cornice(&forma, &cornice);
    // One pixel is kept at the left and top, so 300 x 120 leaves 299 x 119; an empty frame gives
    // size 0 rather than -1.
    EXPECT_EQ(forma.geometry(), QRect(1, 1, 299, 119));
    cornice.resize(0, 0);
    bordo_cornice(&forma, &cornice);
    EXPECT_EQ(forma.geometry(), QRect(1, 1, 0, 0));
}

TEST(ProcedureFinestre, BloccaUnaFinestraAllaVolta) {
    QWidget a, b;
    {
        FinestraBloccata guardia(&a);
        EXPECT_FALSE(a.updatesEnabled());
        FinestraBloccata seconda(&b);  // another window while one is frozen: no effect
        EXPECT_TRUE(b.updatesEnabled());
        EXPECT_EQ(finestra_bloccata(), &a);
    }
    // The second guard froze nothing, and leaving the block releases the first one's window.
    EXPECT_TRUE(a.updatesEnabled());
    EXPECT_EQ(finestra_bloccata(), nullptr);
    blocca_finestra(&b);
    blocca_finestra(&a);
    sblocca_finestra();  // releases whichever is frozen
    EXPECT_TRUE(b.updatesEnabled());
    EXPECT_TRUE(a.updatesEnabled());
}

namespace {

class ContaDisegni : public QObject {
public:
    int disegni = 0;
    // Returns false so that the paint event, once counted, still reaches the widget.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++disegni;
        return false;
    }
};

} // namespace

// A menu item that freezes its window and lets window events run while it works (as the main
// menus do): once released, the window goes on drawing its changes.
TEST(ProcedureFinestre, DopoLoSbloccoLaFinestraRidisegna) {
    QMainWindow finestra;
    finestra.resize(600, 400);
    QMenu* menu = finestra.menuBar()->addMenu(QStringLiteral("Archivi"));
    QAction* voce = menu->addAction(QStringLiteral("Apri"));
    QObject::connect(voce, &QAction::triggered, &finestra, [&] {
        FinestraBloccata blocco(&finestra);
        QCoreApplication::processEvents();
    });
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QTest::mouseClick(finestra.menuBar(), Qt::LeftButton, {}, finestra.menuBar()->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    bool eseguita = false;
    // Connected after the freezing slot and therefore run after it: once the flag is set, the
    // window has already been released.
    QObject::connect(voce, &QAction::triggered, &finestra, [&eseguita] { eseguita = true; });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voce).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return eseguita && !menu->isVisible(); }));

    ContaDisegni conta;
    // Installed only after the menu has closed, so paints from opening and closing it are not
    // counted.
    finestra.menuBar()->installEventFilter(&conta);
    finestra.menuBar()->update();
    EXPECT_TRUE(QTest::qWaitFor([&conta] { return conta.disegni > 0; }));
}

TEST(ProcedureFinestre, SfogliaCartella) {
    QString titolo, iniziale;
    QString risposta;
    imposta_dialogo_cartella([&](QWidget*, const QString& t, const QString& i) {
        titolo = t;
        iniziale = i;
        return risposta;
    });
    EXPECT_EQ(sfoglia_cartella(nullptr, "Scegli", "/tmp"), "");  // cancelled
    EXPECT_EQ(titolo, "Scegli");
    EXPECT_EQ(iniziale, "/tmp");
    risposta = "/home/utente/sistemi/";
    EXPECT_EQ(sfoglia_cartella(nullptr, "Scegli", "/tmp"), "/home/utente/sistemi");
    // The root keeps its slash, while other folders lose a trailing one; stripping it would leave
    // an empty path, which means cancelled.
    risposta = "/";
    EXPECT_EQ(sfoglia_cartella(nullptr, "Scegli", "/tmp"), "/");
    // The function captures this test's local variables by reference, so it must be replaced
    // before they go out of scope.
    imposta_dialogo_cartella({});
}
