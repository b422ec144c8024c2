// The working menus and the work database while working windows come and go, as the user meets
// them: the standings over the betting window, a saved grand-prix development reopened, the Info
// box closed with a key, a new system after a saved one.
#include "core/betting/selezioni.h"
#include "core/programma/stato.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "support/ui/salva_sistema_prova.h"
#include "support/ui/sviluppo_gp_prova.h"
#include "support/ui/utente.h"
#include "ui/betting/frmapri.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmCasaFuoricasa.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
namespace sc = vm::scommessa;
using vm::ui::Registry;
using vm::ui::shell::MDIForm1;

namespace {

bool menu_di_lavoro_attivi(MDIForm1* m) {
    const bool attivi = m->voce("mnufile")->isEnabled();
    EXPECT_EQ(m->voce("mnuarchivi")->isEnabled(), attivi);
    EXPECT_EQ(m->voce("mnu_velmora")->isEnabled(), attivi);
    return attivi;
}

class MenuLavoro : public SviluppoGpDiProva {
protected:
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::frmCasaFuoricasa::id, finestre::frmcampionati::id, finestre::frmvelmora::id,
                                      finestre::Form_scelta_camp::id, finestre::Form_f1g::id, finestre::Form_f1e::id,
                                      finestre::frmSplash::id})
            Registry::instance().unload(id);
        SviluppoGpDiProva::TearDown();
        EXPECT_EQ(vm::ui::shell::menu_trattenuti(), 0);
    }
    // A menu item as the menu bar offers it.
    static void menu(MDIForm1* m, const char* titolo, const char* voce) {
        ASSERT_TRUE(utente::mostra(m));
        ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce(titolo), m->voce(voce)}));
    }
    // The saved-systems window of File > Apri opens the entry named `nome`.
    void apri_salvato(MDIForm1* m, const QString& nome) {
        menu(m, "mnufile", "mnuapri");
        auto* a = Registry::instance().find<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
        ASSERT_NE(a, nullptr);
        QTreeWidgetItem* voce = nullptr;
        for (int i = 0; i < a->ListView1->topLevelItemCount(); ++i)
            if (a->ListView1->topLevelItem(i)->text(0) == nome) voce = a->ListView1->topLevelItem(i);
        ASSERT_NE(voce, nullptr) << nome.toStdString();
        ASSERT_TRUE(utente::clicca_in(a->ListView1->viewport(), a->ListView1->visualItemRect(voce).center()));
        ASSERT_TRUE(utente::clicca(a->cmdapri));
        smaltisci();
    }
};

// The standings opened from a team cell and closed with CHIUDI leave the menus off beside the
// betting window: Calcio would set the live window up again, Archivi reach its season.
TEST_F(MenuLavoro, TheStandingsClosedBesideTheBettingWindowLeaveTheMenusOff) {
    auto* v = cerca_finestra_scommesse(dir, 1);
    ASSERT_NE(v, nullptr);
    MDIForm1* m = vm::ui::shell::principale();
    EXPECT_FALSE(menu_di_lavoro_attivi(m));
    const QRect cella = v->MSFlexGrid1->visualRect(v->MSFlexGrid1->model()->index(2 - 1, 0));
    ASSERT_TRUE(utente::clicca_in(v->MSFlexGrid1->viewport(), cella.center()));
    auto* risultati = Registry::instance().find<vm::ui::shell::frmCasaFuoricasa>(finestre::frmCasaFuoricasa::id);
    ASSERT_NE(risultati, nullptr);
    ASSERT_TRUE(utente::clicca(risultati->findChild<QPushButton*>("Command1")));  // CHIUDI
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmcampionati::id));
    EXPECT_FALSE(menu_di_lavoro_attivi(m));
    ASSERT_TRUE(utente::clicca(v->cmdesci));
    smaltisci();
    EXPECT_TRUE(menu_di_lavoro_attivi(m));
}

// A development reopened from File > Apri stands alone: the menus stay off until its Esci, which
// shows no betting window behind it; the next system starts without the reopened one's name.
TEST_F(MenuLavoro, AReopenedGrandPrixDevelopmentHoldsTheMenusAndANewSystemIsNameless) {
    ASSERT_NE(apri(righe_gp_prova(4)), nullptr);
    MDIForm1* m = vm::ui::shell::principale();
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/corsascf.dat").toStdString()));
    Registry::instance().unload(finestre::form_f1L::id);
    smaltisci();
    ASSERT_TRUE(menu_di_lavoro_attivi(m));

    apri_salvato(m, "corsa");
    w = Registry::instance().find<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(m->Tag, "corsa");  // the printouts name it
    EXPECT_FALSE(menu_di_lavoro_attivi(m));
    EXPECT_FALSE(m->voce("mnu_velmora")->isEnabled());  // no Formula 1 beside it
    ASSERT_TRUE(utente::clicca(w->cmdesci));
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_f1g::id));
    EXPECT_TRUE(menu_di_lavoro_attivi(m));

    menu(m, "mnufile", "mnunuovasc");
    smaltisci();
    EXPECT_TRUE(m->Tag.isEmpty());
    EXPECT_FALSE(menu_di_lavoro_attivi(m));
}

// File > Nuova Scommessa Calcio after a betting window: a fresh window, not the old one with its
// picks, and the system has no name.
TEST_F(MenuLavoro, ANewFootballSystemStartsFromAFreshWindow) {
    QPointer<vm::ui::scommessa::frmvelmora> vecchia = cerca_finestra_scommesse(dir, 1);
    ASSERT_NE(vecchia, nullptr);
    MDIForm1* m = vm::ui::shell::principale();
    m->Tag = QStringLiteral("prova1");
    // Only a menu that came back by mistake reaches this; the new system must not build on the old.
    m->mnunuovasc_Click();
    smaltisci();
    EXPECT_TRUE(vecchia.isNull());
    EXPECT_TRUE(m->Tag.isEmpty());
    EXPECT_TRUE(vm::ui::form_caricata(finestre::frmvelmora::id));
}

// The Info box closed with a key only closes: the start-up, run again, would remove the open
// betting window's work database under it and every later pick would fail.
class MenuLavoroLingua : public MenuLavoro, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuLavoroLingua, TheInfoBoxClosedWithAKeyLeavesTheBettingWindowWorking) {
    auto* v = cerca_finestra_scommesse(dir, 1, GetParam());
    ASSERT_NE(v, nullptr);
    MDIForm1* m = vm::ui::shell::principale();
    const QString tmp = vm::programma::stato().percorso_archivi + QStringLiteral("tmp.mdb");
    ASSERT_TRUE(QFile::exists(tmp));
    menu(m, "mnuguida", "mnuinfo");
    auto* info = Registry::instance().find<vm::ui::shell::frmSplash>(finestre::frmSplash::id);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isVisible());
    info->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    QWidget* tasti = QApplication::focusWidget() ? QApplication::focusWidget() : info;
    ASSERT_TRUE(tasti == info || info->isAncestorOf(tasti));
    QTest::keyClick(tasti, Qt::Key_A);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmSplash::id));
    EXPECT_TRUE(QFile::exists(tmp));
    sc::Selezioni s(v->tabella_tmp.database());
    EXPECT_EQ(s.conferma(1, 3, "1,50", "------", ""), sc::EsitoConferma::scritta);
    ASSERT_TRUE(utente::clicca(v->cmdesci));
    smaltisci();
    EXPECT_TRUE(menu_di_lavoro_attivi(m));
}

INSTANTIATE_TEST_SUITE_P(Lingue, MenuLavoroLingua, ::testing::Values("italiano", "inglese"));

} // namespace
