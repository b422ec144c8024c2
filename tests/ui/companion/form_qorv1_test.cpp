// The companion's main window: titled as the companion, and "&ESCI" ends the program. Only the
// companion's windows are declared in it, and its catalogue resolves.
#include "support/ui/catalogo.h"
#include "support/ui/programma.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "core/shell/avvio.h"
#include "ui/companion/avvio.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;

class FormQorv1 : public ProgrammaDiProva {};

TEST_F(FormQorv1, IsTitledAsTheCompanionAndEndsTheProgramFromEsci) {
    auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velmora Zentar"));
    w->show();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(terminazioni, 1);
    Registry::instance().unload(finestre::form_qorv1::id);
}

TEST_F(FormQorv1, OnlyTheCompanionsWindowsAreDeclared) {
    EXPECT_TRUE(Registry::instance().declared(finestre::form_qorv1::id));
    // every window of the main program's catalogue, built or pending
    const CatalogoScritto principale = leggi_catalogo(VELMAR_SOURCE_DIR "/src/ui/shell/finestre.h");
    EXPECT_TRUE(principale.errori.isEmpty()) << principale.errori.join(u'\n').toStdString();
    ASSERT_TRUE(principale.finestre.contains("MDIForm1"));
    ASSERT_TRUE(principale.finestre.contains("frmcampionati"));
    const vm::ui::Catalogo& proprio = vm::ui::compagno::catalogo();
    for (const QString& n : principale.finestre) {
        const QByteArray nome = n.toLatin1();
        // a window both programs show is in both catalogues
        if (std::find(proprio.finestre.begin(), proprio.finestre.end(), vm::ui::IdFinestra{nome.constData()}) !=
            proprio.finestre.end())
            continue;
        EXPECT_FALSE(Registry::instance().declared(vm::ui::IdFinestra{nome.constData()})) << nome.constData();
    }
}

TEST_F(FormQorv1, EveryNameOfTheCompanionResolves) {
    EXPECT_EQ(verifica_catalogo(vm::ui::compagno::catalogo()), QStringList());
    EXPECT_EQ(confronta_catalogo(vm::ui::compagno::catalogo(), VELMAR_SOURCE_DIR "/src/ui/companion/finestre.h"),
              QStringList());
}

// The companion only reads the archives: it starts on a program folder whose main program holds
// the folder's lock, and leaves that lock to the main program (its own is the companion's lock).
TEST_F(FormQorv1, StartsBesideAMainProgramThatHoldsTheFolder) {
    auto blocco = vm::shell::blocca_cartella_programma(dir.path());
    ASSERT_TRUE(blocco);
    vm::ui::compagno::avvia_compagno(dir.path());
    auto* w = Registry::instance().find<form_qorv1>(finestre::form_qorv1::id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(vm::shell::blocca_cartella_programma(dir.path()) == nullptr) << "the main program's lock was lost";
    Registry::instance().unload(finestre::form_qorv1::id);
}

// Started first on a fresh program folder, the companion makes the folder of saved systems, where
// its autosave writes.
TEST_F(FormQorv1, StartedFirstMakesTheSystemsFolder) {
    ASSERT_FALSE(QDir(dir.filePath("sistemi")).exists());
    vm::ui::compagno::avvia_compagno(dir.path());
    EXPECT_TRUE(QDir(dir.filePath("sistemi")).exists());
    Registry::instance().unload(finestre::form_qorv1::id);
}

// One companion per program folder: with another companion running on the folder (its lock held),
// a start says so in the interface language and ends, its window taken away, as a program of
// this machine holding the folder (status 0); once that one has ended, a start goes ahead and holds
// the folder in its turn, as long as its window lives.
TEST_F(FormQorv1, ASecondCompanionOnTheFolderSaysSoAndEnds) {
    const struct {
        QByteArray lingua;
        QString testo;
    } casi[] = {
        {"\"italiano\"\r\n", "Vantaggio Matematico è già aperto in questa cartella."},
        {"\"inglese\"\r\n", "Sure Bet is already open in this folder."},
    };
    {
        // The other companion, a process of this machine that runs.
        QLockFile altro(dir.filePath(vm::shell::nome_blocco_compagno));
        ASSERT_TRUE(altro.tryLock(0));
        for (const auto& c : casi) {
            SCOPED_TRACE(c.testo.toStdString());
            QFile lang(dir.filePath("lang"));
            ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
            lang.write(c.lingua);
            lang.close();
            risposte.ricevuti.clear();
            EXPECT_FALSE(vm::ui::compagno::avvia_compagno(dir.path()));
            EXPECT_EQ(vm::ui::compagno::uscita_compagno_rifiutato(), 0);
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_EQ(risposte.ricevuti[0].testo, c.testo);
            EXPECT_FALSE(Registry::instance().loaded(finestre::form_qorv1::id));
        }
    }
    risposte.ricevuti.clear();
    EXPECT_TRUE(vm::ui::compagno::avvia_compagno(dir.path()));
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    auto* w = Registry::instance().find<form_qorv1>(finestre::form_qorv1::id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Held by this one now: another companion's start on the folder is refused, until its window
    // (the companion) has ended.
    EXPECT_TRUE(vm::shell::blocca_cartella_compagno(dir.path()) == nullptr);
    Registry::instance().unload(finestre::form_qorv1::id);
    EXPECT_TRUE(vm::shell::blocca_cartella_compagno(dir.path()) != nullptr);
}
