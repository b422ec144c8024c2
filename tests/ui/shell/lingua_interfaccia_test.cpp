// The interface language on screen: the splash window's captions and its product line of the
// settings file, and Qt's own texts following a change of language.
#include "support/ui/programma.h"
#include "core/programma/stato.h"
#include "core/translation/lingua.h"
#include "core/files/scritture_in_coda.h"
#include "support/ui/utente.h"
#include "ui/shell/finestre.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/frmSplash.h"
#include "ui/common/lingua_qt.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <thread>

using vm::ui::shell::frmSplash;

namespace {

class SplashLingua : public ProgrammaDiProva {
protected:
    frmSplash* apri(const QString& lingua) {
        // The language as a start leaves it: in the language file, which the main window reads.
        vm::programma::imposta_cartelle(dir.path());
        EXPECT_TRUE(vm::lingua::scrivi_file_lingua(vm::lingua::file_lingua(), lingua));
        vm::lingua::carica_lingua();
        return vm::ui::Registry::instance().get<frmSplash>(vm::ui::shell::finestre::frmSplash::id);
    }
    void chiudi() {
        vm::ui::Registry::instance().unload(vm::ui::shell::finestre::frmSplash::id);
        smaltisci();
    }
    void scrivi_impostazioni(const QByteArray& testo) {
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo);
    }
};

TEST_F(SplashLingua, EachLanguageShowsItsProductLineAndCaptions) {
    struct Caso {
        QString lingua, prodotto, entra, versione;
    };
    const QList<Caso> casi = {
        {vm::lingua::kInglese, "Velmora Zentar 2012 - Betting systems for football and Formula 1", "Enter", "Version"},
        {vm::lingua::kItaliano, "Velmora Zentar 2012 - Sistemi di scommesse su calcio e Formula 1", "Entra", "Versione"},
    };
    for (const auto& c : casi) {
        frmSplash* s = apri(c.lingua);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Label1->text(), c.prodotto) << c.lingua.toStdString();
        EXPECT_EQ(s->Label2->text(), "Velmora Zentar Software");
        EXPECT_EQ(s->Command1->text(), c.entra);
        EXPECT_TRUE(s->lblVersion->text().startsWith(c.versione + u' ')) << s->lblVersion->text().toStdString();
        chiudi();
    }
}

// A settings file of an older installation has the Italian line only: English shows it rather
// than nothing, and a line of the settings is never looked up in the translation table.
TEST_F(SplashLingua, WithoutAnEnglishLineTheItalianOneIsShown) {
    scrivi_impostazioni("[produttore]\nprodotto=Entra\nmarchio=Versione\nmarchio_inglese=\n");
    frmSplash* s = apri(vm::lingua::kInglese);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Label1->text(), "Entra");
    EXPECT_EQ(s->Label2->text(), "Versione");
    EXPECT_EQ(s->Command1->text(), "Enter");
    chiudi();
}

// Qt's standard texts (file dialog, standard buttons) follow the language items of the main window.
TEST_F(SplashLingua, QtsOwnTextsFollowTheChangeOfLanguage) {
    frmSplash* s = apri(vm::lingua::kItaliano);
    ASSERT_NE(s, nullptr);
    auto* m = vm::ui::Registry::instance().get<vm::ui::shell::MDIForm1>(vm::ui::shell::finestre::MDIForm1::id);
    ASSERT_NE(m, nullptr);
    auto annulla = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    m->mnuItaliano_Click();
    EXPECT_EQ(annulla(), "Annulla");
    m->mnuInglese_Click();
    EXPECT_EQ(annulla(), "Cancel");
    m->mnuItaliano_Click();
    EXPECT_EQ(annulla(), "Annulla");
    vm::ui::installa_traduzioni_qt(vm::lingua::kInglese);
    chiudi();
}

// The language switch writes `lang` off the interface thread: the menu answers and the language
// holds while the disk has not yet written it, and a file that cannot be written is still said.
TEST_F(SplashLingua, TheLanguageSwitchWritesOffTheInterfaceAndSaysAFailure) {
    frmSplash* s = apri(vm::lingua::kItaliano);
    ASSERT_NE(s, nullptr);
    auto* m = vm::ui::Registry::instance().get<vm::ui::shell::MDIForm1>(vm::ui::shell::finestre::MDIForm1::id);
    ASSERT_NE(m, nullptr);
    std::atomic<bool> libera{false};
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    m->voce("mnuInglese")->trigger();
    EXPECT_EQ(vm::programma::stato().lingua, vm::lingua::kInglese);
    EXPECT_TRUE(m->voce("mnuInglese")->isChecked());
    QFile f(file("lang"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "\"italiano\"\r\n");
    f.close();
    libera = true;
    EXPECT_EQ(leggi("lang"), "\"inglese\"\r\n");
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    ASSERT_TRUE(QFile::remove(file("lang")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("lang"));  // a folder where the file goes
    m->voce("mnuItaliano")->trigger();
    ASSERT_TRUE(utente::attendi([&] { return !risposte.ricevuti.isEmpty(); }, "the failure's message"));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Impossibile salvare la lingua scelta.");
    EXPECT_EQ(vm::programma::stato().lingua, vm::lingua::kItaliano);
    ASSERT_TRUE(QDir(file("lang")).removeRecursively());
    chiudi();
}

} // namespace
