/*
 * Checks three windows of the shell as they are shown on screen: the progress window, the
 * home/away statistics and the live results. Each test opens its window through the shared
 * registry, or through the window's own opener, then reads the captions, grid cells and opened
 * pages straight from its controls. The language is program state that a test sets before it opens
 * a window. The last test runs once in Italian and once in English.
 */
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "core/text/formats.h"
#include "ui/shell/finestre.h"

#include "core/programma/stato.h"
#include "ui/common/flexgrid.h"
#include "ui/common/grprogress.h"
#include "ui/shell/form_ProgressBar.h"
#include "ui/shell/frmCasaFuoricasa.h"
#include "ui/shell/frmRisultatiTempoReale.h"
#include "ui/common/registry.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace finestre = vm::ui::shell::finestre;

using namespace vm::ui;
using namespace vm::ui::shell;

namespace {
class Viste : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        vm::programma::imposta_cartelle(dir.path());
    }
    void TearDown() override {
        // The registry outlives a single test, so the windows are unloaded here, while the base
        // fixture is still up. The list is the same for each test, so it also names windows that
        // the test did not open.
        for (IdFinestra f : {finestre::form_ProgressBar::id, finestre::frmCasaFuoricasa::id, finestre::frmRisultatiTempoReale::id})
            Registry::instance().unload(f);
        ProgrammaDiProva::TearDown();
    }
};
} // namespace

TEST_F(Viste, InEnglishTheTextsAreTranslatedButTheBarMessagesStayItalian) {
    // Set before the first window opens: the texts are read right after opening, with no later
    // step to translate them again.
    vm::programma::stato().lingua = "inglese";
    form_ProgressBar* busy = form_ProgressBar::mostra();
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->findChild<QLabel*>("Label52")->text(), "Processing data, please wait...");
    EXPECT_EQ(busy->GRProgress1->MaxMessage(), "ELABORAZIONE COMPLETATA");
    EXPECT_EQ(busy->GRProgress1->MinMessage(), "VALORE MINIMO RAGGIUNTO");

    auto* cf = Registry::instance().get<frmCasaFuoricasa>(finestre::frmCasaFuoricasa::id);
    EXPECT_EQ(cf->windowTitle(), "HOME/AWAY TEAM STATISTICS");
    EXPECT_EQ(cf->findChild<QLabel*>("SkinLabel1")->text(), "HOME TEAM RESULTS");
    EXPECT_EQ(cf->findChild<QLabel*>("SkinLabel2")->text(), "AWAY TEAM RESULTS");
    EXPECT_EQ(cf->findChild<QPushButton*>("Command1")->text(), "CLOSE");
    EXPECT_EQ(cf->MSFlexGrid2->TextMatrix(0, 0), "Date");
    EXPECT_EQ(cf->MSFlexGrid2->TextMatrix(0, 2), "HT");
    // The two narrow result columns keep their headings whole.
    for (int c : {2, 3}) {
        const QString t = cf->MSFlexGrid2->TextMatrix(0, c);
        // The heading's width is in pixels and the column's in twips, so the column is converted
        // before the two are compared.
        EXPECT_LE(cf->MSFlexGrid2->fontMetrics().horizontalAdvance(t), vm::fmt::twips(cf->MSFlexGrid2->ColWidth(c))) << t.toStdString();
    }
}

TEST_F(Viste, TheLiveResultsLinkOpensThePageInTheUsersBrowser) {
    auto* w = Registry::instance().get<frmRisultatiTempoReale>(finestre::frmRisultatiTempoReale::id);
    ASSERT_NE(w, nullptr);
    w->show();
    QTextBrowser* b = w->WebBrowser1;
    const QString testo = b->toPlainText();
    ASSERT_TRUE(testo.contains("/Livescore-italia.htm")) << testo.toStdString();
    QTextCursor c(b->document());
    // Position 2 lies inside the opening text, so the click lands on the link and not at its edge.
    // The cursor's rectangle is in viewport coordinates, hence the click on the viewport.
    c.setPosition(2);
    const QPoint sul_link = b->cursorRect(c).center();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, sul_link);
    // Asserted, not expected, because the next line reads the first entry.
    ASSERT_EQ(pagine.aperte.size(), 1);
    EXPECT_EQ(pagine.aperte[0].path(), "/Livescore-italia.htm");
    EXPECT_TRUE(form_caricata(finestre::frmRisultatiTempoReale::id));  // the window stays
}

namespace {

// The home/away window with a row on each side: headings ("R.Fin." too) and captions whole.
class VisteInLingua : public Viste, public ::testing::WithParamInterface<const char*> {};

TEST_P(VisteInLingua, TheHomeAwayWindowShowsEveryTextWhole) {
    vm::programma::stato().lingua = GetParam();
    auto* cf = Registry::instance().get<frmCasaFuoricasa>(finestre::frmCasaFuoricasa::id);
    ASSERT_NE(cf, nullptr);
    const vm::shell::Partita p{QDate(2011, 10, 2), "Inter", "Napoli", 0, 1, 3, 1};
    cf->aggiungi(vm::shell::Lato::Casa, p);
    cf->aggiungi(vm::shell::Lato::Fuori, p);
    cf->show();
    // Joined into one string so that a failure prints the controls that were cut.
    EXPECT_EQ(controlli_tagliati(cf).join(' ').toStdString(), "");
    // A picture is saved only when the variable names a folder, one for each language, such as
    // casa_fuori_inglese.png.
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        cf->grab().save(QStringLiteral("%1/casa_fuori_%2.png").arg(cartella, GetParam()));
    // The language is shared by the whole process, so it goes back to Italian for the tests that
    // follow.
    vm::programma::stato().lingua = "italiano";
}

INSTANTIATE_TEST_SUITE_P(Lingue, VisteInLingua, ::testing::Values("italiano", "inglese"));

} // namespace
