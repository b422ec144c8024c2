// Matches loaded from the archives through the chooser both programs show: the companion's own
// chooser (no date controls, "Conferma"), the rows appended after those there, a day loaded twice
// leaving each match once, the main window back however the chooser closes.
#include "core/analysis/archivi_prova.h"
#include "core/companion/gruppo_quote.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "support/ui/programma.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/shared/Form_scelta_camp.h"
#include "support/ui/utente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QTest>

using vm::ui::Registry;
using vm::ui::analisi::Form_scelta_camp;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

// Fixture for the two windows the registry keeps under their ids. Each test gets its own copy of
// the archives, and whatever window a test leaves loaded is unloaded by id at the end.
class FormQorv1Partite : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        std::filesystem::path cartella;
        // cartella is there only to be filled by the helper; the tests reach the files through
        // dir. Archives and the sistemi folder are in place before the interface is prepared on
        // that directory.
        prova::copia_archivi_del_programma(dir, cartella);
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
    }
    void TearDown() override {
        Registry::instance().unload(finestre::Form_scelta_camp::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    form_qorv1* apri() {
        auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    // "Aggiungi &Campionato o Competizione": the chooser, shown on its own.
    Form_scelta_camp* scelta(form_qorv1* w) {
        // The click itself has to load the chooser, so it is looked up with find and not made with
        // get. A null is returned to the caller, which asserts on it before use.
        QTest::mouseClick(w->cmdaggiungi, Qt::LeftButton);
        auto* s = Registry::instance().find<Form_scelta_camp>(finestre::Form_scelta_camp::id);
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Only Serie A ticked, on match day g.
    static void scegli_serie_a(Form_scelta_camp* s, int g) {
        // Whatever was ticked is clicked off first, so that the click on Check1[0] ticks it and
        // leaves it the only choice among the enabled boxes.
        for (QCheckBox* c : s->Check1)
            if (c->isChecked() && c->isEnabled()) QTest::mouseClick(c, Qt::LeftButton);
        QTest::mouseClick(s->Check1[0], Qt::LeftButton);
        ASSERT_TRUE(s->Check1[0]->isChecked());
        // Match day g stands at index g - 1, so day 5 is index 4. setCurrentIndex does not emit
        // activated, which Qt keeps for a choice made by the user, so the signal is emitted by
        // hand.
        s->cmbgior_camp[0]->setCurrentIndex(g - 1);
        emit s->cmbgior_camp[0]->activated(g - 1);
    }
    // The home teams in grid order. Rows 0 and 1 are headings, so the matches start at row 2.
    static QStringList casa(form_qorv1* w) {
        QStringList l;
        for (int r = 2; r < w->MSFlexGrid2->Rows(); ++r) l << w->MSFlexGrid2->TextMatrix(r, 1);
        return l;
    }
};

} // namespace

TEST_F(FormQorv1Partite, AMatchDayComesAfterTheRowsThereAndTwiceLeavesEachMatchOnce) {
    form_qorv1* w = apri();
    cq::GruppoQuote g;
    cq::RigaQuote r;
    r.testi = {"X", "Prima", "Seconda"};
    r.quota(1) = "1,50";
    // This row carries odds of its own, so the test can tell later that it kept both its place and
    // its odds.
    g.righe << r;
    w->mostra_gruppo(g);

    Form_scelta_camp* s = scelta(w);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(s->Picture1->isVisible()) << "the companion's chooser has no date controls";
    EXPECT_TRUE(s->cmbgior_camp[0]->isEnabled());
    EXPECT_EQ(s->cmdconferma_camp->text(), "Conferma");
    scegli_serie_a(s, 5);
    QTest::mouseClick(s->cmdconferma_camp, Qt::LeftButton);
    // The chooser is unloaded some time after the click, so the test waits for it, up to five
    // seconds, before it looks at the grids.
    ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_scelta_camp::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_scelta_camp::id)"), 5000));
    EXPECT_TRUE(w->isVisible());
    // Two heading rows, the row already there and the ten matches of the day: 13.
    ASSERT_EQ(w->MSFlexGrid2->Rows(), 2 + 1 + 10);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "Prima");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,50");
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, 0), "A");
    EXPECT_EQ(w->MSFlexGrid1->Rows(), w->MSFlexGrid2->Rows());
    const QStringList prima = casa(w);

    // the same day twice more: every later copy goes, with its empty odds row
    for (int volta = 0; volta < 2; ++volta) {
        // The earlier chooser has been unloaded, so s must be taken afresh on each pass.
        s = scelta(w);
        ASSERT_NE(s, nullptr);
        scegli_serie_a(s, 5);
        QTest::mouseClick(s->cmdconferma_camp, Qt::LeftButton);
        ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_scelta_camp::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_scelta_camp::id)"), 5000));
    }
    // Comparing the whole list checks the order as well as the number of matches.
    EXPECT_EQ(casa(w), prima);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), w->MSFlexGrid2->Rows());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,50");
    EXPECT_TRUE(w->lista_campionati.isEmpty());
    // The two heading rows count as one entry here, followed by the 11 matches: the first row and
    // the ten loaded.
    EXPECT_EQ(w->mappe().righe_visibili.size(), 1 + 11);
}

// "Esci" and the window's close box both bring the main window back, rows unchanged.
TEST_F(FormQorv1Partite, TheMainWindowComesBackHoweverTheChooserCloses) {
    // One main window serves both passes, so the second also shows that the chooser can be opened
    // again after the first has closed.
    form_qorv1* w = apri();
    for (bool chiusura : {false, true}) {
        Form_scelta_camp* s = scelta(w);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(w->isVisible());
        if (chiusura) s->close();
        else QTest::mouseClick(s->Command5[0], Qt::LeftButton);
        ASSERT_TRUE(utente::attendi([&] { return w->isVisible(); }, QStringLiteral("w->isVisible()"), 5000));
        // Unloaded on each pass, so that the next click on cmdaggiungi starts with no chooser left
        // from this one.
        Registry::instance().unload(finestre::Form_scelta_camp::id);
        EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
    }
}

TEST_F(FormQorv1Partite, LooksRightInItalianAndEnglish) {
    for (const char* lingua : {"italiano", "inglese"}) {
        // The language is set and the translations are reset before the windows are built, since
        // the texts are checked on windows made afterwards.
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv1* w = apri();
        Form_scelta_camp* s = scelta(w);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
        // Pictures are saved only when VM_GRAB_DIR names a folder; the check on the button's text
        // runs either way.
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) s->grab().save(cartella + QStringLiteral("/scelta_qorv_%1.png").arg(lingua));
        EXPECT_EQ(s->cmdconferma_camp->text(), QString(lingua) == "inglese" ? "Confirm" : "Conferma");
        // Both windows go before the next pass, so that get builds them again in the other
        // language.
        Registry::instance().unload(finestre::Form_scelta_camp::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        smaltisci();
    }
}
