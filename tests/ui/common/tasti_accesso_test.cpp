// Every window of the main program, in both languages: no two of its controls showing together
// share an access key, so each Alt+letter reaches its control.
#include "support/ui/programma.h"
#include "support/ui/tasti_accesso.h"
#include "ui/shell/finestre.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

using TastiAccesso = ProgrammaDiProva;

TEST_F(TastiAccesso, NessunaFinestraDelProgrammaHaUnTastoDAccessoCondiviso) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const QStringList condivisi = tasti_accesso_condivisi(vm::ui::shell::catalogo(), QString::fromLatin1(lingua));
        EXPECT_TRUE(condivisi.isEmpty()) << condivisi.join(u'\n').toStdString();
    }
}

// Inside one menu: two items with one letter, in a submenu too, an item of the menu bar's menus
// without a key, and the same in a menu the window opens itself (where items may go without one).
TEST(TastiMenu, DueVociDiUnMenuConLaStessaLetteraOSenzaTastoSonoSegnalate) {
    QMainWindow w;
    QMenu* archivi = w.menuBar()->addMenu(QStringLiteral("&Archivi"));
    archivi->addAction(QStringLiteral("Gestione Archivi &Formula 1"));
    archivi->addSeparator();
    archivi->addAction(QStringLiteral("&Fonti dei Risultati..."));
    archivi->addAction(QStringLiteral("Aggiorna &Risultati"))->setVisible(false);
    QMenu* lingua = w.menuBar()->addMenu(QStringLiteral("&File"))->addMenu(QStringLiteral("&Lingua"));
    lingua->addAction(QStringLiteral("&Italiano"));
    lingua->addAction(QStringLiteral("&Inglese"));
    lingua->addAction(QStringLiteral("Tedesco"));
    auto* griglia = new QMenu(&w);
    griglia->addAction(QStringLiteral("&Elimina"));
    griglia->addAction(QStringLiteral("&Esporta"));
    griglia->addAction(QStringLiteral("Dettaglio"));
    EXPECT_EQ(tasti_menu_difettosi(&w, QStringLiteral("finestra")),
              QStringList({QStringLiteral("finestra: menu \"&Archivi\": f: \"Gestione Archivi &Formula 1\", \"&Fonti dei Risultati...\""),
                           QStringLiteral("finestra: menu \"&File\": menu \"&Lingua\": \"Tedesco\" has no access key"),
                           QStringLiteral("finestra: menu \"&File\": menu \"&Lingua\": i: \"&Italiano\", \"&Inglese\""),
                           QStringLiteral("finestra: menu \"\": e: \"&Elimina\", \"&Esporta\"")}));
    lingua->actions().at(1)->setText(QStringLiteral("I&nglese"));
    lingua->actions().at(2)->setText(QStringLiteral("&Tedesco"));
    archivi->actions().at(2)->setText(QStringLiteral("F&onti dei Risultati..."));
    griglia->actions().at(1)->setText(QStringLiteral("E&sporta"));
    EXPECT_TRUE(tasti_menu_difettosi(&w, QStringLiteral("finestra")).isEmpty());
}

} // namespace
