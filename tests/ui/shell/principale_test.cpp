/*
 * Starts the program on the fixture's temporary folder, passes the splash window and drives the
 * main window through its menu actions. Most tests begin with entra(), which does the start and
 * the entering click and hands back the main window; those that look at the splash itself call the
 * start directly. Results are read from the files left in the folder, from the program state and
 * from the window registry. Pages opened, messages shown and requests to end the program are read
 * from the fixture's members pagine, risposte and terminazioni. Files that the start has to read
 * are written before it.
 */
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/shell/finestre.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/esterni.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::shell::frmSplash;
using vm::ui::shell::MDIForm1;
using vm::ui::Registry;

namespace {

// A bare window for the tests of the workspace. Its size is set here because
// ChildWindowsLiveInTheWorkspace expects the same 300 by 200 once the window sits in its frame.
class frmprova_shell : public QWidget {
public:
    frmprova_shell() { resize(300, 200); }
};
// The text must equal the name passed to declare() in the tests that use this window; an id that
// nobody declared makes mostra_figlia return null.
constexpr vm::ui::IdFinestra kProvaShell{"frmprova_shell"};

// The main menu bar: each top entry and its items, in order.
const QList<std::pair<QString, QStringList>> kMenu = {
    {"mnufile", {"mnuapri", "mnunuovasc", "mnunuovascF1", "mnuhandicap", "mnuLingua", "mnuesci"}},
    {"mnuarchivi", {"mnucampionato_crea", "mnucampionato_seleziona", "mnucompetizioni", "mnuformula1", "mnuimporta", "mnufonti",
                    "mnuaggiorna_risultati", "mnuaggiorna", "mnuNotificaAggiornamenti"}},
    {"mnu_velmora", {"mnusccalcio", "mnuscformula1"}},
    {"mnuqorv", {}},
    {"mnuguida", {"mnugiudalinea", "mnuprimoutilizzo", "mnuinfo", "mnulink"}},
    {"mnupronostici", {"mnuAlta", "mnuMedia"}},
    {"RisultatiTempoReale", {}},
};

// Adds to the fixture the usual way into the main window and a reader for menu contents. Nothing
// starts by itself: each test starts the program when its files are in place.
class Principale : public ProgrammaDiProva {
protected:
    // Program start, then the user enters with the splash window's button.
    MDIForm1* entra() {
        // The start shows the splash only. The click below does not wait for the main window to
        // load, so entering has to give a main window even when the user is that quick.
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
        // An ASSERT cannot be used in a function that returns a value, so a missing splash is
        // passed on as null and the caller's ASSERT_NE stops the test.
        if (!s) return nullptr;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        smaltisci();
        return vm::ui::shell::principale();
    }
    // Object names in menu order, without the separators. Names stay the same in both languages,
    // so the structure of a menu can be compared without its captions.
    static QStringList nomi(const QList<QAction*>& azioni) {
        QStringList l;
        for (QAction* a : azioni)
            if (!a->isSeparator()) l << a->objectName();
        return l;
    }
};

TEST_F(Principale, StartShowsTheSplashThenTheMainWindowWithItsMenus) {
    vm::ui::shell::avvia_programma_principale(dir.path());
    // The language is stored as one quoted word with a CRLF ending, and the file is there as soon
    // as the start returns, before the user enters.
    EXPECT_EQ(leggi("lang"), "\"italiano\"\r\n");
    auto* s = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->Command1->text(), "Entra");
    EXPECT_EQ(s->lblVersion->text(), "Versione " VELMAR_VERSIONE_PROVA);
    EXPECT_TRUE(s->Timer2->isActive());
    // In milliseconds, so the splash goes on by itself after 25 seconds. AnyKeyOrTheTimerEntersToo
    // checks what happens when it fires.
    EXPECT_EQ(s->Timer2->interval(), 25000);
    // The main window loads once the splash is drawn, hidden.
    EXPECT_EQ(vm::ui::shell::principale(), nullptr);
    ASSERT_TRUE(utente::attendi([] { return vm::ui::shell::principale() != nullptr; }, "the main window loaded"));
    auto* m = vm::ui::shell::principale();
    EXPECT_FALSE(m->isVisible());
    // The main window's own timer already runs while the window is hidden; it does not wait for
    // the user to enter.
    EXPECT_TRUE(m->Timer1->isActive());

    QTest::mouseClick(s->Command1, Qt::LeftButton);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmSplash::id));
    // Entering shows the main window loaded earlier; the pointer would differ if a second one had
    // been made.
    ASSERT_EQ(vm::ui::shell::principale(), m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "Velmora Zentar 2012");
    // The folder for the saved systems has to exist by the time the user is in.
    EXPECT_TRUE(QDir(file("sistemi")).exists());

    QStringList barra;
    for (const auto& [top, voci] : kMenu) {
        barra << top;
        QAction* a = m->voce(top);
        ASSERT_NE(a, nullptr) << top.toStdString();
        // Top entries such as mnuqorv may be plain items with nothing below them. For those only
        // the presence is checked here, since their enabled state can depend on what is installed.
        if (a->menu()) {
            EXPECT_TRUE(a->isEnabled());
            EXPECT_EQ(nomi(a->menu()->actions()), voci) << top.toStdString();
        }
    }
    // Compares the whole bar at once, so an extra, missing or moved top entry fails even if every
    // entry was found by name above.
    EXPECT_EQ(nomi(m->menuBar()->actions()), barra);
    // mnuLingua is itself an item of mnufile, so the table of top entries does not reach its two
    // languages.
    EXPECT_EQ(nomi(m->voce("mnuLingua")->menu()->actions()), QStringList({"mnuItaliano", "mnuInglese"}));
    EXPECT_EQ(m->voce("mnufile")->text(), "    &File    ");
    EXPECT_EQ(m->voce("mnucampionato_seleziona")->text(), "&Gestione Campionato e Classifica");
    EXPECT_TRUE(m->voce("mnuItaliano")->isChecked());
    EXPECT_FALSE(m->voce("mnuInglese")->isChecked());
    EXPECT_TRUE(m->voce("mnuNotificaAggiornamenti")->isChecked());
    EXPECT_TRUE(m->voce("mnuprimoutilizzo")->isVisible());
}

// Entering rebuilds the four archive list files from the archives of archivi/, in their formats
// and orders; a stale list.dat goes.
TEST_F(Principale, EnteringRebuildsTheArchiveListsFromTheArchives) {
    // Makes an archive with its one description row. A negative giornate leaves the calendario
    // table out, as for the cups and Formula 1 below; zero creates the table but leaves it empty,
    // which must be listed as "0" and not fail.
    const auto archivio = [&](const QString& nome, const QStringList& desc, int giornate) {
        auto db = vm::db::Database::create(std::filesystem::path(file("archivi/" + nome).toStdString()));
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES (?, ?, ?)", {desc[0], desc[1], desc[2]});
        if (giornate < 0) return;
        db.createTable("calendario", {{"c1"}, {"c2"}});
        for (int g = 1; g <= giornate; ++g) db.exec("INSERT INTO calendario (c1) VALUES (?)", {QString::number(g)});
    };
    // The five championships are numbered out of season order on purpose: file order and list
    // order then differ, and a list that merely followed the folder would fail.
    archivio("ca0001.mdb", {"A", "2010/2011", "18"}, 34);
    archivio("ca0002.mdb", {"GE1", "2011/2012", "18"}, 3);
    archivio("ca0003.mdb", {"DEN", "2011/2012", "12"}, 0);
    archivio("ca0004.mdb", {"CZE", "2011/2012", "16"}, 1);
    archivio("ca0005.mdb", {"A", "2011/2012", "20"}, 2);
    archivio("cl0001.mdb", {"Coppa Italia", "2010/2011", "16"}, -1);
    archivio("cl0002.mdb", {"Champions League", "2011/2012", "32"}, -1);
    archivio("f10001.mdb", {"Formula 1", "2011", "12"}, -1);
    archivio("f10002.mdb", {"MotoGP", "2010", "moto"}, -1);
    // The old list names ca0099.mdb, which has no archive behind it. It must vanish from the
    // result, which shows that the list is built anew and not added to.
    QFile vecchia(file("archivi/list.dat"));
    ASSERT_TRUE(vecchia.open(QIODevice::WriteOnly));
    vecchia.write("\"ca0099.mdb\",\"B\",\"2009/2010\",\"20\",2\r\n");
    vecchia.close();

    ASSERT_NE(entra(), nullptr);
    // Newest season first, and within a season by the rising number in the last field: for
    // 2011/2012 that gives 1, 10, 31, 32, hence ca0005, ca0002, ca0004, ca0003. ca0001 also has 1
    // but comes last, because its season is older.
    EXPECT_EQ(leggi("archivi/list.dat"), "\"ca0005.mdb\",\"A\",\"2011/2012\",\"20\",1\r\n"
                                         "\"ca0002.mdb\",\"GE1\",\"2011/2012\",\"18\",10\r\n"
                                         "\"ca0004.mdb\",\"CZE\",\"2011/2012\",\"16\",31\r\n"
                                         "\"ca0003.mdb\",\"DEN\",\"2011/2012\",\"12\",32\r\n"
                                         "\"ca0001.mdb\",\"A\",\"2010/2011\",\"18\",1\r\n");
    // This list keeps the order of the file names, and its last field is the number of rows in
    // calendario, in quotes: 34 rows in ca0001.mdb give "34", the empty table of ca0003.mdb gives
    // "0".
    EXPECT_EQ(leggi("archivi/list_day.dat"), "\"ca0001.mdb\",\"A\",\"2010/2011\",\"18\",\"34\"\r\n"
                                             "\"ca0002.mdb\",\"GE1\",\"2011/2012\",\"18\",\"3\"\r\n"
                                             "\"ca0003.mdb\",\"DEN\",\"2011/2012\",\"12\",\"0\"\r\n"
                                             "\"ca0004.mdb\",\"CZE\",\"2011/2012\",\"16\",\"1\"\r\n"
                                             "\"ca0005.mdb\",\"A\",\"2011/2012\",\"20\",\"2\"\r\n");
    EXPECT_EQ(leggi("archivi/list2.dat"), "\"cl0002.mdb\",\"Champions League\",\"2011/2012\",\"32\"\r\n"
                                          "\"cl0001.mdb\",\"Coppa Italia\",\"2010/2011\",\"16\"\r\n");
    // Unlike list.dat, this one does not put the newest season first: f10002.mdb of 2010 stands
    // before f10001.mdb of 2011.
    EXPECT_EQ(leggi("archivi/list3.dat"), "\"f10002.mdb\",\"MotoGP\",\"2010\",\"moto\"\r\n"
                                          "\"f10001.mdb\",\"Formula 1\",\"2011\",\"12\"\r\n");
    EXPECT_EQ(leggi("archivi/hnd.dat"), "1\r\n\"-1\"\r\n");
}

// Two full starts in one test: the first is entered with a letter key, the second by the splash
// timer. Both must end as the button does, with the splash unloaded and the main window visible.
TEST_F(Principale, AnyKeyOrTheTimerEntersToo) {
    for (int modo = 0; modo < 2; ++modo) {
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
        ASSERT_NE(s, nullptr);
        if (modo == 0) QTest::keyClick(s->Command1, Qt::Key_A);
        else s->Timer2_Timer();
        smaltisci();
        EXPECT_FALSE(vm::ui::form_caricata(finestre::frmSplash::id));
        ASSERT_NE(vm::ui::shell::principale(), nullptr);
        EXPECT_TRUE(vm::ui::shell::principale()->isVisible());
        // The main window must be gone before the next turn, or the second start would find the
        // first one's window and the check on it would prove nothing.
        Registry::instance().unload(finestre::MDIForm1::id);
        smaltisci();
    }
}

// The same splash class serves as the Info box. The hidden main window is the probe: entering
// makes it visible, so if it is still hidden after the box closes, the entering step did not run.
TEST_F(Principale, InfoShowsTheSplashAsAboutBox) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    m->hide();  // shown again only if the start-up step runs
    m->voce("mnuinfo")->trigger();
    auto* s = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
    ASSERT_NE(s, nullptr);
    // The button's caption tells the two uses apart: "Entra" at the start, "Esci" when opened from
    // the menu.
    EXPECT_EQ(s->Command1->text(), "Esci");
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmSplash::id));
    EXPECT_FALSE(m->isVisible());
    // a key closes it as the button does: the start-up step ran once, at start
    m->voce("mnuinfo")->trigger();
    QTest::keyClick(Registry::instance().find<frmSplash>(finestre::frmSplash::id), Qt::Key_Space);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmSplash::id));
    EXPECT_FALSE(m->isVisible());
}

TEST_F(Principale, EnglishSwitchesEveryCaptionAndBack) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // Keyed by the action itself, so the comparison after switching back also requires that the
    // switch changes captions in place and does not build new actions.
    QHash<QAction*, QString> italiano;
    for (QAction* a : m->voci()) italiano.insert(a, a->text());

    m->voce("mnuInglese")->trigger();
    EXPECT_EQ(leggi("lang"), "\"inglese\"\r\n");
    // lingua_origine holds the language that was left, not the one now shown: "italiano" after the
    // switch to English, "inglese" after the switch back.
    EXPECT_EQ(vm::programma::stato().lingua_origine, "italiano");
    EXPECT_TRUE(m->voce("mnuInglese")->isChecked());
    EXPECT_FALSE(m->voce("mnuItaliano")->isChecked());
    EXPECT_EQ(m->windowTitle(), "Velmora Zentar 2012");
    EXPECT_EQ(m->voce("mnuarchivi")->text(), "    &Archives    ");
    EXPECT_EQ(m->voce("mnuqorv")->text(), "    &Sure Bet    ");
    EXPECT_EQ(m->voce("mnuapri")->text(), "&Open Bet");
    EXPECT_FALSE(m->voce("mnuprimoutilizzo")->isVisible());
    for (QAction* a : m->voci()) {
        if (a->objectName() == "mnulink") continue;  // the maker's name, a setting
        // The table is asked for the design text and not for the text on screen, which is English
        // by now and would not serve as a key.
        EXPECT_TRUE(vm::lingua::traduzione_presente(vm::ui::testo_design(a))) << a->objectName().toStdString();
        // "&File" reads the same in both languages, so an unchanged caption proves nothing wrong
        // there.
        if (a->objectName() != "mnufile") {
            EXPECT_NE(a->text(), italiano[a]) << a->objectName().toStdString();
        }
    }

    m->voce("mnuItaliano")->trigger();
    EXPECT_EQ(leggi("lang"), "\"italiano\"\r\n");
    EXPECT_EQ(vm::programma::stato().lingua_origine, "inglese");
    // No exception is needed on the way back: mnulink and mnufile too must show exactly what they
    // showed before the first switch.
    for (QAction* a : m->voci()) EXPECT_EQ(a->text(), italiano[a]) << a->objectName().toStdString();
    EXPECT_TRUE(m->voce("mnuprimoutilizzo")->isVisible());
}

TEST_F(Principale, StartsInEnglishFromTheLanguageFile) {
    // Written and closed before the start, which reads it; the start must then keep this choice
    // and not fall back to Italian.
    QFile f(file("lang"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"inglese\"\r\n");
    f.close();
    vm::ui::shell::avvia_programma_principale(dir.path());
    auto* s = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Command1->text(), "Enter");
    EXPECT_EQ(s->lblVersion->text(), "Version " VELMAR_VERSIONE_PROVA);
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    smaltisci();
    MDIForm1* m = vm::ui::shell::principale();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    // No switch has taken place in this run, yet the language of origin is Italian, the language
    // in which the captions were designed.
    EXPECT_EQ(vm::programma::stato().lingua_origine, "italiano");
    EXPECT_EQ(m->voce("mnufile")->text(), "    &File    ");
    EXPECT_EQ(m->voce("mnu_velmora")->text(), "    &Betting Management    ");
    EXPECT_TRUE(m->voce("mnuInglese")->isChecked());
    EXPECT_FALSE(m->voce("mnuItaliano")->isChecked());
}

// An item is enabled only when every window it may lead to is declared in the registry, so the
// expected value is worked out from the registry and the test holds whichever windows are built
// in.
TEST_F(Principale, ItemsOpenOnlyWindowsThatExist) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    namespace f = finestre;
    // Each item with all the windows on its path. mnuAlta, for instance, needs three: if only
    // frm_pronostici were undeclared, the item would have to be off although the other two exist.
    const QList<std::pair<const char*, QList<vm::ui::IdFinestra>>> richieste = {
        {"mnuapri", {f::frmapri::id}},
        {"mnunuovasc", {f::Form_scelta_camp::id, f::frmvelmora::id}},
        {"mnusccalcio", {f::Form_scelta_camp::id, f::frmvelmora::id}},
        {"mnuAlta", {f::Form_scelta_camp::id, f::frmvelmora::id, f::frm_pronostici::id}},
        {"mnunuovascF1", {f::Form_f1e::id, f::Form_f1g::id}},
        {"mnuhandicap", {f::Form_handicap::id}},
        {"mnucampionato_crea", {f::frmcampionati::id}},
        {"mnucampionato_seleziona", {f::frmcampionati::id}},
        {"mnucompetizioni", {f::Form_coppa::id}},
        {"mnuformula1", {f::Form_f1::id}},
        {"mnuimporta", {f::frmimporta::id}},
        {"mnufonti", {f::frmfonti::id}},
    };
    // Works out the enabled states again from the present declarations, so that both sides of the
    // comparison below look at the same registry.
    m->aggiorna_voci();
    // Inside this loop finestre is the row's list of windows and hides the namespace of the same
    // name.
    for (const auto& [voce, finestre] : richieste) {
        bool dichiarate = true;
        for (const vm::ui::IdFinestra& w : finestre) dichiarate = dichiarate && Registry::instance().declared(w);
        EXPECT_EQ(m->voce(voce)->isEnabled(), dichiarate) << voce;
    }
    // programs of the program folder: not there, so their items are off
    EXPECT_FALSE(m->voce("mnuqorv")->isEnabled());
    EXPECT_FALSE(m->voce("mnugiudalinea")->isEnabled());
    // These two depend on a command declared under the handler's name, not on a window, so the
    // expectation asks for that instead.
    EXPECT_EQ(m->voce("mnuaggiorna")->isEnabled(), vm::ui::shell::comando_dichiarato("mnuaggiorna_Click"));
    EXPECT_EQ(m->voce("mnuaggiorna_risultati")->isEnabled(), vm::ui::shell::comando_dichiarato("mnuaggiorna_risultati_Click"));
    for (const char* v : {"mnuItaliano", "mnuInglese", "mnuesci", "mnuinfo", "mnulink", "mnuprimoutilizzo",
                          "mnuNotificaAggiornamenti", "RisultatiTempoReale"})
        EXPECT_TRUE(m->voce(v)->isEnabled()) << v;
}

TEST_F(Principale, ChildWindowsLiveInTheWorkspace) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // Declares the factory only; the window is created by the first mostra_figlia below.
    Registry::instance().declare("frmprova_shell", &QWidget::staticMetaObject, [] { return new frmprova_shell; });
    QWidget* w = vm::ui::shell::mostra_figlia(kProvaShell);
    ASSERT_NE(w, nullptr);
    // Asking for a window that is already open gives the same one back, and the count of frames
    // stays at one.
    EXPECT_EQ(vm::ui::shell::mostra_figlia(kProvaShell), w);
    ASSERT_EQ(m->area()->subWindowList().size(), 1);
    EXPECT_EQ(m->area()->subWindowList().first()->widget(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(300, 200));  // the window keeps its design size inside its frame
    const QRect cornice = m->area()->subWindowList().first()->geometry();
    // The frame is centred across the workspace; one pixel is allowed because halving an odd width
    // rounds.
    EXPECT_LE(std::abs(cornice.center().x() - m->area()->viewport()->width() / 2), 1);
    m->area()->subWindowList().first()->close();  // the frame's close button
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(kProvaShell));
    EXPECT_TRUE(m->area()->subWindowList().isEmpty());
    // The opposite direction: here the registry unloads the window and its frame must go with it,
    // or an empty frame would stay in the workspace.
    vm::ui::shell::mostra_figlia(kProvaShell);
    Registry::instance().unload(kProvaShell);
    smaltisci();
    EXPECT_TRUE(m->area()->subWindowList().isEmpty());
    EXPECT_EQ(vm::ui::shell::mostra_figlia(vm::ui::IdFinestra{"sconosciuta"}), nullptr);
}

TEST_F(Principale, ChampionshipArchiveOpensFromItsTwoItems) {
    if (!Registry::instance().declared(finestre::frmcampionati::id)) GTEST_SKIP() << "championship archive window not built";
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    m->voce("mnucampionato_seleziona")->trigger();
    // A QPointer turns null when the window is destroyed. Comparing addresses would not do, since
    // a new window may be given the old one's address.
    QPointer<QWidget> lista = Registry::instance().find(finestre::frmcampionati::id);
    ASSERT_NE(lista, nullptr);
    EXPECT_NE(vm::ui::shell::cornice(lista), nullptr);  // a child of the main window
    EXPECT_FALSE(m->voce("mnuarchivi")->isEnabled());
    // The open archive window has switched this menu off. It is switched on by hand to reach the
    // second item while the first window is still open.
    m->voce("mnuarchivi")->setEnabled(true);
    m->voce("mnucampionato_crea")->trigger();
    smaltisci();
    EXPECT_TRUE(lista.isNull());  // opened afresh
    QWidget* crea = Registry::instance().find(finestre::frmcampionati::id);
    ASSERT_NE(crea, nullptr);
    // The replaced window must take its frame with it; a leftover frame would make this two.
    EXPECT_EQ(m->area()->subWindowList().size(), 1);
    crea->close();
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmcampionati::id));
    EXPECT_TRUE(m->voce("mnuarchivi")->isEnabled());  // its unload step enables the menus again
}

TEST_F(Principale, WorkingWindowsDisableThreeMenus) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // Any widget can hold the menus; it is used only as the identity of the holder and is never
    // shown.
    QWidget finestra;
    vm::ui::shell::disabilita_menu(&finestra);
    for (const char* v : {"mnufile", "mnuarchivi", "mnu_velmora"}) EXPECT_FALSE(m->voce(v)->isEnabled()) << v;
    // Help, forecasts and live results do not touch the work in progress and stay available while
    // a window holds the other three.
    for (const char* v : {"mnuguida", "mnupronostici", "RisultatiTempoReale"}) EXPECT_TRUE(m->voce(v)->isEnabled()) << v;
    vm::ui::shell::abilita_menu(&finestra);
    for (const char* v : {"mnufile", "mnuarchivi", "mnu_velmora"}) EXPECT_TRUE(m->voce(v)->isEnabled()) << v;
}

// Windows A, B and C take and give back the menus in many orders: the menus come back with the
// last hold only, a window counts once however often it asks, and one destroyed without its
// close gives its hold back all the same.
TEST_F(Principale, TheMenusComeBackWithTheLastWindowThatHoldsThem) {
    enum Azione { prende, rende, distrutta };
    struct Passo {
        // Index into the three windows created for each case: 0, 1 and 2 stand for A, B and C.
        int finestra;
        Azione azione;
        bool menu_attivi;  // after the step
    };
    // In the standings case window 1 gives back twice. A plain counter would go 1, 2, 1, 0 and
    // free the menus too early; holds kept per window ignore the second return, and the menus wait
    // for window 0.
    const std::vector<std::pair<const char*, std::vector<Passo>>> casi = {
        {"closed in reverse order", {{0, prende, false}, {1, prende, false}, {1, rende, false}, {0, rende, true}}},
        {"closed in opening order", {{0, prende, false}, {1, prende, false}, {0, rende, false}, {1, rende, true}}},
        {"standings over the betting window",
         {{0, prende, false}, {1, prende, false}, {1, rende, false}, {1, rende, false}, {0, rende, true}}},
        {"a window that never held gives nothing back", {{0, prende, false}, {2, rende, false}, {0, rende, true}}},
        {"asked twice, given back once", {{0, prende, false}, {0, prende, false}, {0, rende, true}}},
        {"destroyed without its close", {{0, prende, false}, {1, prende, false}, {1, distrutta, false}, {0, distrutta, true}}},
        {"given back, then destroyed", {{0, prende, false}, {1, prende, false}, {0, rende, false}, {0, distrutta, false},
                                        {1, rende, true}}},
        {"three windows", {{0, prende, false}, {1, prende, false}, {2, prende, false}, {1, rende, false},
                           {0, distrutta, false}, {2, rende, true}}},
    };
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    for (const auto& [nome, passi] : casi) {
        SCOPED_TRACE(nome);
        // Fresh windows for each case, so a hold cannot be mistaken for one of an earlier case.
        std::vector<std::unique_ptr<QWidget>> finestre_aperte;
        for (int i = 0; i < 3; ++i) finestre_aperte.push_back(std::make_unique<QWidget>());
        for (std::size_t n = 0; n < passi.size(); ++n) {
            const Passo& p = passi[n];
            // A destroyed window leaves a null pointer here, so a case must not take or give back
            // with a window after its distrutta step.
            QWidget* w = finestre_aperte[std::size_t(p.finestra)].get();
            if (p.azione == prende) vm::ui::shell::disabilita_menu(w);
            else if (p.azione == rende) vm::ui::shell::abilita_menu(w);
            else finestre_aperte[std::size_t(p.finestra)].reset();
            for (const char* v : {"mnufile", "mnuarchivi", "mnu_velmora"})
                EXPECT_EQ(m->voce(v)->isEnabled(), p.menu_attivi) << "step " << n << ' ' << v;
        }
        // Destroys whatever windows are left. The count must then be zero, otherwise a forgotten
        // hold would keep the menus off in the next case.
        finestre_aperte.clear();
        EXPECT_EQ(vm::ui::shell::menu_trattenuti(), 0);
        EXPECT_TRUE(m->voce("mnufile")->isEnabled());
    }
}

TEST_F(Principale, PagesOpenAtTheAddressesOfTheSettings) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // The order of these calls is the order of the expected list. mnulink is triggered once in
    // each language because its address changes with the language.
    m->voce("RisultatiTempoReale")->trigger();
    m->voce("mnuprimoutilizzo")->trigger();
    m->voce("mnulink")->trigger();
    m->goto_velmora_HP();
    m->voce("mnuInglese")->trigger();
    m->voce("mnulink")->trigger();
    // With the interface in Italian this item stands for a program and is off when that program is
    // absent; in English it opens a page, so it must react here.
    m->voce("mnugiudalinea")->trigger();
    const QStringList attese = {
        "https://livescore.velmora-zentar.example/soccer/livescores/",
        "https://www.velmora-zentar.example/download/Primi_Passi.pdf",
        "https://www.velmora-zentar.example/",
        "https://www.velmora-zentar.example/velmora.htm",
        "https://en.velmora-zentar.example/",
        "https://en.velmora-zentar.example/download/manual.pdf",
    };
    QStringList aperte;
    for (const QUrl& u : pagine.aperte) aperte << u.toString();
    EXPECT_EQ(aperte, attese);
}

// An item whose page or program cannot be reached says why, in the interface language: no
// browser to show a page (its address is given so it can be copied), the splash window's updater
// button without the updater in the program folder.
TEST_F(Principale, ItemsThatCannotReachTheirPageOrProgramSayWhy) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    struct SenzaBrowser {
        SenzaBrowser() { vm::ui::shell::imposta_apertura_pagine([](const QUrl&) { return false; }); }
        // Runs even when an ASSERT leaves the test early, so the failing opener does not stay in
        // place for the tests that follow.
        ~SenzaBrowser() { vm::ui::shell::imposta_apertura_pagine({}); }
    } senza_browser;
    struct Caso {
        QList<QAction*> menu;
        QString atteso;
    };
    // An ASSERT inside the lambda leaves the lambda only: after a failure the remaining cases of
    // that call are skipped, but the test itself goes on.
    const auto prova = [&](const QList<Caso>& casi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.atteso.toStdString());
            // Each case must produce exactly one message, so those of the case before are removed
            // first.
            risposte.ricevuti.clear();
            ASSERT_TRUE(utente::mostra(m));
            // The last item of the bar lies in its overflow on the 800-pixel test screen: it is
            // triggered as the overflow list would.
            if (c.menu.size() == 1) c.menu[0]->trigger();
            else ASSERT_TRUE(utente::scegli_menu(m->menuBar(), c.menu));
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_EQ(risposte.ricevuti[0].testo, c.atteso);
            EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Warning);
        }
    };
    prova({
        {{m->voce("RisultatiTempoReale")},
         "Impossibile aprire la pagina: nessun browser web disponibile.\nhttps://livescore.velmora-zentar.example/soccer/livescores/"},
        {{m->voce("mnuguida"), m->voce("mnuprimoutilizzo")},
         "Impossibile aprire la pagina: nessun browser web disponibile.\nhttps://www.velmora-zentar.example/download/Primi_Passi.pdf"},
    });
    m->voce("mnuInglese")->trigger();
    prova({
        {{m->voce("RisultatiTempoReale")},
         "Unable to open the page: no web browser is available.\nhttps://livescore.velmora-zentar.example/soccer/livescores/"},
        {{m->voce("mnuguida"), m->voce("mnulink")}, "Unable to open the page: no web browser is available.\nhttps://en.velmora-zentar.example/"},
    });
    // Every request went to the failing opener; none was recorded as an opened page.
    EXPECT_TRUE(pagine.aperte.isEmpty());

    risposte.ricevuti.clear();
    // Guida > Info shows the splash window with its updater button.
    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnuguida"), m->voce("mnuinfo")}));
    auto* s = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(utente::mostra(s));
    ASSERT_TRUE(utente::clicca(s->Image2));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    // In English, because the switch above still holds.
    EXPECT_EQ(risposte.ricevuti[0].testo, "Program not found in the program folder: vmrupdate");
    // The updater could not be started, so the program must neither end nor close the splash.
    EXPECT_EQ(terminazioni, 0);
    EXPECT_TRUE(s->isVisible());
    s->close();
}

// The marker file works in reverse: nomess exists when the notice is off. Item, file and timer
// have to change together at each trigger.
TEST_F(Principale, UpdateNoticeSwitchAndBlinking) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    m->voce("mnuNotificaAggiornamenti")->trigger();
    EXPECT_FALSE(m->voce("mnuNotificaAggiornamenti")->isChecked());
    EXPECT_TRUE(QFile::exists(file("nomess")));
    EXPECT_FALSE(m->Timer1->isActive());
    m->voce("mnuNotificaAggiornamenti")->trigger();
    EXPECT_FALSE(QFile::exists(file("nomess")));
    EXPECT_TRUE(m->Timer1->isActive());

    m->Picture1->show();
    // isVisibleTo asks about the label within its parent, so the result does not depend on whether
    // the main window is really on screen.
    const bool prima = m->Label1->isVisibleTo(m->Picture1);
    m->Timer2_Timer();
    EXPECT_NE(m->Label1->isVisibleTo(m->Picture1), prima);
    // A tick with the big picture showing hides the small one instead of blinking it.
    m->Pct_big->show();
    m->Timer2_Timer();
    EXPECT_FALSE(m->Picture1->isVisibleTo(m));
}

TEST_F(Principale, LastUpdateDateAndNoticeMarkerAtStart) {
    QFile f(file("archivi/lstupd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("15/03/2012\r\n");
    f.close();
    // An empty file is enough: its presence alone turns the notice off, so the timer is idle and
    // the item unchecked right after the start.
    QFile n(file("nomess"));
    ASSERT_TRUE(n.open(QIODevice::WriteOnly));
    n.close();
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->voce("mnuaggiorna")->text(), "Aggiorna Archivi &on Line  (Ultimo Agg. 15/03/2012)");
    EXPECT_FALSE(m->Timer1->isActive());
    EXPECT_FALSE(m->voce("mnuNotificaAggiornamenti")->isChecked());
    m->voce("mnuInglese")->trigger();
    // The date has no translation of its own: the caption is put together again in the new
    // language and must keep the date.
    EXPECT_EQ(m->voce("mnuaggiorna")->text(), "Update Archives &on Line  (Last Update 15/03/2012)");
}

TEST_F(Principale, EsciClosesTheWorkingWindowsAndEndsTheProgram) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    Registry::instance().declare("frmprova_shell", &QWidget::staticMetaObject, [] { return new frmprova_shell; });
    vm::ui::shell::mostra_figlia(kProvaShell);
    m->voce("mnuesci")->trigger();
    smaltisci();
    // The request to end is counted and the test process goes on, which lets the checks below look
    // at the windows after it.
    EXPECT_EQ(terminazioni, 1);
    EXPECT_FALSE(vm::ui::form_caricata(kProvaShell));
    EXPECT_FALSE(vm::ui::form_caricata(finestre::MDIForm1::id));
}

TEST_F(Principale, MessageBoxesCarryTheProgramTitleAndTranslatedText) {
    vm::ui::shell::avvia_programma_principale(dir.path());
    // Set in the state directly, without the menu: the message functions must look at the current
    // language at each call.
    vm::programma::stato().lingua = "inglese";
    // The fixture answers the box itself. The untitled call also shows the default title, which
    // differs from the one given by TitoloMessaggio::Programma.
    EXPECT_EQ(vm::ui::msgbox("Entra"), QMessageBox::Yes);
    EXPECT_TRUE(vm::ui::domanda("Esci", vm::ui::TitoloMessaggio::Programma));
    // A text without a row in the translation table is shown as it stands, even in English, and
    // Nessuno leaves the title empty.
    vm::ui::msgbox("Testo senza riga", QMessageBox::Warning, QMessageBox::Ok, vm::ui::TitoloMessaggio::Nessuno);
    ASSERT_EQ(risposte.ricevuti.size(), 3);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Enter");
    EXPECT_EQ(risposte.ricevuti[0].titolo, "Velmora Zentar 2012");
    EXPECT_EQ(risposte.ricevuti[1].testo, "Exit");
    EXPECT_EQ(risposte.ricevuti[1].titolo, "Velmora Zentar");
    EXPECT_EQ(risposte.ricevuti[1].pulsanti, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(risposte.ricevuti[2].testo, "Testo senza riga");
    EXPECT_EQ(risposte.ricevuti[2].titolo, "");
}

} // namespace
