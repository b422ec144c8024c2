/*
 * Drives the cup panel of the match chooser with mouse clicks and direct handler calls, on two
 * small archives written to disk afresh for each test. Loading an archive from ListView1 fills
 * MSFlexGrid1 with its matches; the ticked ones join the chosen list in MSFlexGrid2, and their
 * flags are stored in the archive itself. Confirming turns that list into the chooser's choice and
 * writes it to templist.dat, while removals are logged in cancel.dat. The tests therefore compare
 * three places: the grids, the database flags and the files. The archives and list2.dat have to
 * exist before the window is opened.
 */
#include "core/analysis/archivi_prova.h"
#include "core/analysis/elenco_coppe.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "support/ui/programma.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::analisi::Form_scelta_camp;
using vm::analisi::PartitaScelta;

namespace {

// Two cup archives of the same season whose matches of 10/03/2026 have the same teams.
class PannelloCoppe : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        // Points the program at the test's own folder, so the window opened later reads and writes
        // the archives made here.
        vm::programma::imposta_cartelle(dir.path());
        archivi = dir.path() + "/archivi/";
        // Stored order: played, the first unplayed (D = 10/03), D, D + 1, D + 2.
        prova::crea_coppa(prova::in(archivi, "cl0001.mdb"),
                          {{QDate(2026, 3, 1), "Alfa", "Beta", "2", "1", "1", "0", true},
                           {QDate(2026, 3, 10), "Gamma", "Delta", {}, {}, {}, {}, false},
                           {QDate(2026, 3, 10), "Epsilon", "Zeta", " ", " ", {}, {}, false},
                           {QDate(2026, 3, 11), "Eta", "Theta", {}, {}, {}, {}, false},
                           {QDate(2026, 3, 12), "Iota", "Kappa", {}, {}, {}, {}, true}});
        // Same date and teams as the second match of cl0001.mdb: only the archive's file name
        // tells the two apart.
        prova::crea_coppa(prova::in(archivi, "cl0002.mdb"), {{QDate(2026, 3, 10), "Gamma", "Delta", {}, {}, {}, {}, false}});
        // The list of cup archives: its line order is the row order of ListView1, so carica(w, 0)
        // loads cl0001.mdb and carica(w, 1) loads cl0002.mdb.
        QFile f(archivi + "list2.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"cl0001.mdb\",\"Coppa Italia\",\"2025/2026\",\"\"\r\n"
                "\"cl0002.mdb\",\"Europa League\",\"2025/2026\",\"\"\r\n");
    }
    void TearDown() override {
        // The registry is shared by the whole process, so the chooser is unloaded here and the
        // next test gets one built on its own archives.
        Registry::instance().unload(finestre::Form_scelta_camp::id);
        ProgrammaDiProva::TearDown();
    }
    Form_scelta_camp* apri() {
        auto* w = Registry::instance().get<Form_scelta_camp>(finestre::Form_scelta_camp::id);
        w->show();
        // Command7 leads from the championship page to the cup panel.
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        return w;
    }
    // Loads the archive on row riga, counted from 0. The item's rectangle is in viewport
    // coordinates, which is why the click goes to the viewport and not to the tree.
    static void carica(Form_scelta_camp* w, int riga) {
        QTreeWidgetItem* it = w->ListView1->topLevelItem(riga);
        const QRect r = w->ListView1->visualItemRect(it);
        QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A click on the "Analizzare?" cell of a row of the match grid, then on the tick box.
    static void spunta(Form_scelta_camp* w, int riga) {
        // riga counts the heading as row 0, as TextMatrix does, but the model has no heading row:
        // grid row 1 is model row 0.
        const QRect r = w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(riga - 1, 4));
        QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, r.center());
        // Inside a helper a failed ASSERT leaves only the helper, and the calling test goes on to
        // its own checks.
        ASSERT_TRUE(w->Check2->isVisible());
        // The click lands near the left edge, on the indicator, and not in the middle of the box,
        // which may be beyond its text.
        QTest::mouseClick(w->Check2, Qt::LeftButton, {}, QPoint(6, w->Check2->height() / 2));
    }
    // Reads the flags from the archive on disk, in stored order. The match grid runs the other
    // way, so the last flag belongs to grid row 1.
    QList<bool> flag(const char* file) {
        auto db = vm::db::Database::open(prova::in(archivi, file));
        QList<bool> f;
        for (const auto& r : db.select("SELECT analizza FROM archivio ORDER BY rowid")) f << (r[0].toLongLong() != 0);
        return f;
    }
    // The chosen matches as archive file, date and first team, from row 1 because row 0 is the
    // heading.
    QList<QStringList> scelte(Form_scelta_camp* w) {
        QList<QStringList> righe;
        for (int r = 1; r < w->MSFlexGrid2->Rows(); ++r)
            righe << QStringList{w->MSFlexGrid2->TextMatrix(r, 2), w->MSFlexGrid2->TextMatrix(r, 4), w->MSFlexGrid2->TextMatrix(r, 5)};
        return righe;
    }
    // Ends with a slash, so a file name can be appended directly.
    QString archivi;
};

TEST_F(PannelloCoppe, TheFirstLoadTicksTheUnplayedMatchesOfTheFirstOpenDayAndTheNextAndConfirmWritesThem) {
    Form_scelta_camp* w = apri();
    ASSERT_TRUE(w->Frame_comp->isVisible());
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), "Coppa Italia");
    carica(w, 0);

    // Five matches and the heading row.
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 6);
    // The last stored match first.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 0), "5");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 1), "12/03/2026");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 4), "");
    // Row 2 is match 4, of 11/03: the day after the first open day, 10/03, is still ticked, while
    // 12/03 in row 1 is not.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 4), "SI");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(5, 4), "");  // a played match is unticked at the first load
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(1, 0), vm::ui::FlexGrid::bgr(0x800000));
    // The rows were created with true, false, false, false, true, so the first load has to turn
    // over every one of them, clearing as well as setting.
    EXPECT_EQ(flag("cl0001.mdb"), (QList<bool>{false, true, true, true, false}));
    EXPECT_EQ(scelte(w), (QList<QStringList>{{"cl0001.mdb", "11/03/2026", "Eta"},
                                             {"cl0001.mdb", "10/03/2026", "Epsilon"},
                                             {"cl0001.mdb", "10/03/2026", "Gamma"}}));
    EXPECT_EQ(w->lbltitologriglia->text(), "Partite Selezionate  (3)");
    carica(w, 0);  // a second load adds nothing
    EXPECT_EQ(scelte(w).size(), 3);

    QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    EXPECT_TRUE(w->Picture6->isVisible());
    EXPECT_TRUE(w->Check1[45]->isChecked());
    // The first line is the number of matches. The fourth field is the match's place in its
    // archive, so the last stored comes first: 4, 3, 2.
    EXPECT_EQ(leggi("archivi/templist.dat"),
              QByteArray("3\r\n"
                         "\"Coppa Italia\",\"2025/2026\",\"cl0001.mdb\",\"4\",\"11/03/2026\",\"Eta\",\"Theta\"\r\n"
                         "\"Coppa Italia\",\"2025/2026\",\"cl0001.mdb\",\"3\",\"10/03/2026\",\"Epsilon\",\"Zeta\"\r\n"
                         "\"Coppa Italia\",\"2025/2026\",\"cl0001.mdb\",\"2\",\"10/03/2026\",\"Gamma\",\"Delta\"\r\n"));
    EXPECT_TRUE(w->scelta().coppe);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

// A click where the screen shows `w`: whatever covers it there takes the click instead.
void clicca_dove_si_vede(QWidget* w) {
    const QPoint centro = w->mapToGlobal(w->rect().center());
    QWidget* sotto = QApplication::widgetAt(centro);
    // widgetAt may return a child of w, which counts as w itself. Where no widget is found the
    // pointer is null, and the assertion stops before it is used.
    ASSERT_TRUE(sotto == w || w->isAncestorOf(sotto)) << "covered or hidden: " << w->objectName().toStdString();
    QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFromGlobal(centro));
}

// The other program's chooser replacing templist.dat with its own choice changes nothing of what
// the search here takes: the matches this chooser confirmed, and only once confirmed.
TEST_F(PannelloCoppe, TheSearchTakesTheChoiceConfirmedHereNotTheSharedFile) {
    Form_scelta_camp* w = apri();
    carica(w, 0);
    EXPECT_TRUE(w->scelta().partite_coppa.isEmpty());  // ticked, not confirmed yet
    clicca_dove_si_vede(w->cmdconferma);
    const QList<PartitaScelta> confermate = w->scelta().partite_coppa;
    ASSERT_EQ(confermate.size(), 3);
    EXPECT_EQ(confermate[0].squadra_a, "Eta");
    // Writes the cl0002.mdb match over the three just confirmed, so a choice read back from the
    // file would differ in both size and content.
    ASSERT_TRUE(vm::analisi::scrivi_templist(prova::in(archivi, "templist.dat"),
                                             {{"Europa League", "2025/2026", "cl0002.mdb", "1", "10/03/2026", "Gamma", "Delta"}}));
    EXPECT_EQ(w->scelta().partite_coppa, confermate);
}

// The lock of templist.dat held by another user's program that cannot be judged (unwritten) is
// not taken over: the confirmation writes nothing, says who holds the lock and which file it is,
// and the panel stays.
TEST_F(PannelloCoppe, AConfirmThatAnotherUsersLockKeepsOutSaysWhoHoldsItAndWritesNothing) {
    const QString blocco = archivi + "templist.dat.lock";
    {
        // Creates the lock empty; the inner block closes the file before its owner is changed.
        QFile f(blocco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Giving a file to another user needs root, so elsewhere the test is skipped and not failed.
    // User 65534 is the "nobody" expected in the message.
    if (::chown(QFile::encodeName(blocco).constData(), 65534, 65534) != 0) {
        GTEST_SKIP() << "not root: no lock of another user to make";
    }
    Form_scelta_camp* w = apri();
    carica(w, 0);
    clicca_dove_si_vede(w->cmdconferma);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Impossibile scrivere l'elenco delle partite scelte.\nLa cartella è in uso da un altro utente: "
                                          "nobody (file " + blocco + ").");
    EXPECT_FALSE(QFile::exists(archivi + "templist.dat"));
    EXPECT_TRUE(w->Frame_comp->isVisible());
    // The three ticked matches do not become the choice when the file could not be written.
    EXPECT_TRUE(w->scelta().partite_coppa.isEmpty());
}

TEST_F(PannelloCoppe, AReopenedSystemsMatchesAreListedAndTheCupBoxStaysTicked) {
    Form_scelta_camp* w = apri();
    const PartitaScelta p{"Europa League", "2025/2026", "cl0002.mdb", "1", "10/03/2026", "Gamma", "Delta"};
    // Hands over the matches directly, with no archive loaded, as when a saved system is opened
    // again.
    w->imposta_partite_scelte({p});
    QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
    EXPECT_TRUE(w->Check1[45]->isChecked());
    QTest::mouseClick(w->Check1[45], Qt::LeftButton);  // with chosen matches the box follows the user
    EXPECT_FALSE(w->Check1[45]->isChecked());
    EXPECT_TRUE(w->Picture6->isVisible());
    EXPECT_EQ(scelte(w), (QList<QStringList>{{"cl0002.mdb", "10/03/2026", "Gamma"}}));
    // The match stays listed, but the choice follows the box: unticked, it leaves the cups out.
    EXPECT_FALSE(w->scelta().coppe);
}

TEST_F(PannelloCoppe, AnEmptyConfirmLeavesTheFileAsItWas) {
    QFile f(archivi + "templist.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray prima("1\r\n\"X\",\"2010\",\"cl0009.mdb\",\"1\",\"01/01/2010\",\"A\",\"B\"\r\n");
    f.write(prima);
    // Closed before the window opens, so the content is on disk when the chooser runs.
    f.close();
    Form_scelta_camp* w = apri();
    // No archive has been loaded, so the chosen list is empty: confirming goes back to the first
    // page, leaves the cup box unticked and does not replace the file with an empty list.
    QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    EXPECT_TRUE(w->Picture6->isVisible());
    EXPECT_FALSE(w->Check1[45]->isChecked());
    EXPECT_EQ(leggi("archivi/templist.dat"), prima);
}

TEST_F(PannelloCoppe, UntickingTakesOutTheMatchOfTheShownArchiveOnly) {
    Form_scelta_camp* w = apri();
    carica(w, 0);
    carica(w, 1);  // its Gamma - Delta of 10/03 joins the list too
    // Three from cl0001.mdb and one from cl0002.mdb: the equal date and teams do not make the last
    // a duplicate.
    ASSERT_EQ(scelte(w).size(), 4);
    ASSERT_EQ(w->MSFlexGrid1->TextMatrix(1, 4), "SI");
    // MSFlexGrid1 now shows cl0002.mdb, the archive loaded last, so row 1 is its only match.
    spunta(w, 1);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 4), "");
    EXPECT_EQ(flag("cl0002.mdb"), QList<bool>{false});
    EXPECT_EQ(scelte(w), (QList<QStringList>{{"cl0001.mdb", "11/03/2026", "Eta"},
                                             {"cl0001.mdb", "10/03/2026", "Epsilon"},
                                             {"cl0001.mdb", "10/03/2026", "Gamma"}}));
    // The archive's row in the list counts its chosen matches, and has to follow the tick.
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(4), "0");
    spunta(w, 1);  // ticked again: back in the list, last
    EXPECT_EQ(scelte(w).last(), (QStringList{"cl0002.mdb", "10/03/2026", "Gamma"}));
    EXPECT_EQ(flag("cl0002.mdb"), QList<bool>{true});
}

TEST_F(PannelloCoppe, ARemovalClearsTheFlagAndIsLoggedOrIsReportedAndChangesNothing) {
    Form_scelta_camp* w = apri();
    carica(w, 0);
    // The menu handlers are called directly and act on the current row, so it is set first. Row 1
    // is Eta - Theta.
    w->MSFlexGrid2->setRow(1);
    w->mnueliminaselezionata_Click();
    EXPECT_EQ(leggi("archivi/cancel.dat"), QByteArray("\"11/03/2026\",\"Eta\",\"Theta\"\r\n"));
    EXPECT_EQ(flag("cl0001.mdb"), (QList<bool>{false, true, true, false, false}));
    // Match 4 stands in row 2 of the match grid, which also has to lose its "SI".
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 4), "");
    EXPECT_EQ(scelte(w).size(), 2);
    EXPECT_EQ(w->lbltitologriglia->text(), "Partite Selezionate  (2)");

    // An archive that cannot be opened: the user is told, the row, the log and the flags stay.
    ASSERT_TRUE(QFile::rename(archivi + "cl0001.mdb", archivi + "cl0001.bak"));
    w->MSFlexGrid2->setRow(1);
    w->mnututte_Click();
    // The messages were not cleared earlier, so a count of one also shows that the first removal
    // raised none.
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(scelte(w).size(), 2);
    EXPECT_EQ(leggi("archivi/cancel.dat"), QByteArray("\"11/03/2026\",\"Eta\",\"Theta\"\r\n"));
    // The archive gets its name back, so the same command can now succeed on the two rows left.
    ASSERT_TRUE(QFile::rename(archivi + "cl0001.bak", archivi + "cl0001.mdb"));

    w->mnututte_Click();
    EXPECT_EQ(scelte(w).size(), 0);
    // Only the heading row is left.
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 1);
    // The log grows by appending: the earlier removal stays first, and the other two follow in
    // list order.
    EXPECT_EQ(leggi("archivi/cancel.dat"), QByteArray("\"11/03/2026\",\"Eta\",\"Theta\"\r\n"
                                                      "\"10/03/2026\",\"Epsilon\",\"Zeta\"\r\n"
                                                      "\"10/03/2026\",\"Gamma\",\"Delta\"\r\n"));
    EXPECT_EQ(flag("cl0001.mdb"), (QList<bool>{false, false, false, false, false}));
}

} // namespace
