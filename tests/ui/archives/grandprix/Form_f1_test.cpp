/*
 * Drives the windows of the race archive as a user would, with Google Test and Qt's event
 * simulation, and checks grids, messages, files and stored rows. A test starts the program through
 * the splash window, puts a season on disk, then opens the archive window from the menu; the
 * season has to exist before that window lists it. The other windows open from the archive
 * window's buttons, hide it and give it back on closing. Windows are found by id in the Registry,
 * so pointers are fetched again after such a return. Messages the program shows are read back from
 * risposte.ricevuti.
 */
#include "support/ui/tasti_accesso.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/archives/grandprix/Form_f1.h"
#include "ui/archives/grandprix/Form_f1a.h"
#include "ui/archives/grandprix/Form_f1b.h"
#include "ui/archives/grandprix/Form_f1c.h"
#include "ui/archives/grandprix/Form_f1d.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/text/formats.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/tasti_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
namespace fs = std::filesystem;

using vm::gp::RigaGp;
using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::gp::Form_f1;
using vm::ui::gp::Form_f1a;
using vm::ui::gp::Form_f1b;
using vm::ui::gp::Form_f1c;
using vm::ui::gp::Form_f1d;
using vm::ui::shell::MDIForm1;

namespace {

// Fixture shared by the tests here. The usual order is entra, stagione, apri: entra gives the main
// window, stagione writes an archive into the folder that archivi names, and apri opens the window
// that lists it. The helpers report failure with a null pointer, so callers assert on the result
// before using it.
class FormF1 : public ProgrammaDiProva {
protected:
    void TearDown() override {
        // Form_f1 is unloaded last, after the four windows that are opened from it. The list is
        // the same for all tests, so it also names windows that a given test did not open.
        for (auto id : {finestre::Form_f1a::id, finestre::Form_f1b::id, finestre::Form_f1c::id, finestre::Form_f1d::id,
                        finestre::Form_f1::id})
            Registry::instance().unload(id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // Writes the language file, starts the program on the test folder and clicks the splash
    // window's button. The file has to be there before the start, which is given only the folder.
    // For the default argument it holds "italiano" in double quotes, then CR LF. Returns null if
    // the file cannot be opened or the splash window is not registered.
    MDIForm1* entra(const char* lingua = "italiano") {
        QFile f(file("lang"));
        if (!f.open(QIODevice::WriteOnly)) return nullptr;
        // The QByteArray makes + join text; two plain char pointers could not be added.
        f.write(QByteArray("\"") + lingua + "\"\r\n");
        f.close();
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = Registry::instance().find<vm::ui::shell::frmSplash>(finestre::frmSplash::id);
        if (!s) return nullptr;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        smaltisci();
        return vm::ui::shell::principale();
    }
    fs::path archivi() const { return fs::path(dir.filePath("archivi").toStdString()); }
    // Goes through the menu action, as a user does. QAction::trigger does nothing on a disabled
    // action, so the state is checked first and gives null, as a missing entry does. A window that
    // is registered but hidden counts as not opened.
    Form_f1* apri(MDIForm1* m) {
        QAction* voce = m->voce("mnuformula1");
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        auto* w = Registry::instance().find<Form_f1>(finestre::Form_f1::id);
        return w && w->isVisible() ? w : nullptr;
    }
    // Waits for the archive window to come back after another window closes. The Registry is asked
    // on each pass because the window may be a new object or not be there yet. In the lambda the
    // comma first assigns w, then yields the test. The wait's own result is dropped since the last
    // line tests the same condition.
    Form_f1* archivio_visibile() {
        Form_f1* w = nullptr;
        (void)QTest::qWaitFor([&] { return w = Registry::instance().find<Form_f1>(finestre::Form_f1::id), w && w->isVisible(); });
        return w && w->isVisible() ? w : nullptr;
    }
    // A season through the creator and the session: `piloti` drivers in `gp` grands prix.
    QString stagione(const QString& serie, bool moto, int gp, int piloti, int squadre = 0) {
        // The season is fixed at 2008; tests rely on that for the duplicate check and for dates.
        // The name that crea_archivio returns is what the session has to open.
        const QString nome = vm::gp::crea_archivio(archivi(), serie, "2008", moto);
        vm::gp::Sessione s;
        s.apri(archivi(), nome);
        for (int g = 0; g < gp; ++g)
            for (int p = 0; p < piloti; ++p) {
                // Grands prix are 14 days apart: 16 March, 30 March, 13 April. The second is at
                // "Monza", the others at "Circuito 0", "Circuito 2" and so on. Without squadre,
                // drivers pair up by p / 2; with 11 teams and 20 drivers, p % 11 fills all 11. The
                // last value shifts by one each race: with three drivers, the second race gives 2,
                // 3, 1, so the results are not a copy of the order before them.
                RigaGp r{0, QString::number(g + 1), QDate(2008, 3, 16).addDays(14 * g),
                         g == 1 ? QStringLiteral("Monza") : QStringLiteral("Circuito %1").arg(g),
                         QStringLiteral("Pilota %1").arg(p, 2, 10, QChar('0')),
                         QStringLiteral("Team %1").arg(squadre ? p % squadre : p / 2), QString::number(p + 1),
                         QString::number((p + g) % piloti + 1)};
                s.salva_riga(r);
            }
        return nome;
    }
    static void scegli(QTreeWidget* v, int riga) {
        QTreeWidgetItem* it = v->topLevelItem(riga);
        v->setCurrentItem(it);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualItemRect(it).center());
    }
    // Grid rows count the header as row 0, while the model starts at the first data row: row 1 of
    // the grid is row 0 of the model. Hence riga must be at least 1.
    static QPoint centro(FlexGrid* g, int riga, int colonna) {
        return g->visualRect(g->model()->index(riga - 1, colonna)).center();
    }
    static void clicca_cella(FlexGrid* g, int riga, int colonna, bool doppio = false) {
        // Scrolling comes first because centro is computed from the current scroll position; for a
        // row out of view the point would lie outside the viewport and the click would miss the
        // cell.
        g->scrollTo(g->model()->index(riga - 1, colonna));
        if (doppio) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro(g, riga, colonna));
        else QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro(g, riga, colonna));
    }
    // Kept for a look only when VM_GRAB_DIR names a folder: a run leaves nothing behind.
    static void salva_immagine(QWidget* w, const QString& nome) {
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) w->grab().save(cartella + "/" + nome + ".png");
    }
};

// Takes the creation window through two refusals, one success and one cancel. The seeded Formula 1
// 2008 is what the first refusal collides with, and the check that f10002.mdb does not exist shows
// that neither refusal left a file behind.
TEST_F(FormF1, CreationRefusalsAndTheProposedSeason) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    stagione("Formula 1", false, 1, 3);
    Form_f1* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Gestione Archivi  Formula 1");
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Tag(), "f10001.mdb");
    // One grand prix of three drivers, plus the header row.
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 4);

    QTest::mouseClick(w->cmdnuovacomp, Qt::LeftButton);
    auto* d = Registry::instance().find<Form_f1a>(finestre::Form_f1a::id);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w->isVisible());
    // The new archive offers the MotoGP series first, without the free-name box.
    EXPECT_EQ(d->Combo2->currentText(), "Motomondiale - MotoGP");
    EXPECT_FALSE(d->txtcomp->isVisible());
    // The date is passed in, so the proposed season does not depend on the day of the run. On 10
    // March 2012 the offer is still 2011, on 10 July it is 2012; the turning point lies between
    // and is not pinned here.
    d->carica_stagioni({2012, 3, 10});
    EXPECT_EQ(d->Cmbstagione->currentText(), "2011");
    d->carica_stagioni({2012, 7, 10});
    EXPECT_EQ(d->Cmbstagione->currentText(), "2012");
    salva_immagine(d, "Form_f1a_it");

    // Formula 1 2008 is there: refused.
    d->Cmbstagione->setCurrentText("2008");
    d->Combo2->setCurrentIndex(0);
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    // Asserted, not just expected, because last() on an empty list is not allowed.
    ASSERT_FALSE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(risposte.ricevuti.last().testo, "La Competizione scelta è già presente in archivio.");
    // The untouched prompt is no name.
    d->Combo2->setCurrentIndex(vm::gp::voce_altro);
    // setCurrentIndex does not emit QComboBox::activated, the signal of a user's own choice, so
    // the handler is called by hand to bring the free-name box up to date with the new entry.
    d->Combo2_Click();
    EXPECT_EQ(d->txtcomp->text(), "Nome Competizione");
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.last().testo, "Inserire un nome valido per la competizione");
    EXPECT_FALSE(fs::exists(archivi() / "f10002.mdb"));

    // "Motomondiale - 250" 2008: created, marked moto, and the archive window opens anew.
    d->Combo2->setCurrentIndex(2);
    d->Combo2_Click();
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    smaltisci();
    ASSERT_TRUE(fs::exists(archivi() / "f10002.mdb"));
    // The window has been opened anew, so the earlier pointer is replaced before it is used again.
    w = archivio_visibile();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(0), "Motomondiale - 250");
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(3), "moto");

    // Annulla shows the archive window as it was.
    QTest::mouseClick(w->cmdnuovacomp, Qt::LeftButton);
    d = Registry::instance().find<Form_f1a>(finestre::Form_f1a::id);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    smaltisci();
    EXPECT_TRUE(w->isVisible());
}

// Follows one row set through insertion, refusal, editing, marking and deletion. The session holds
// 6 rows at the start (two races of three drivers), 7 after "Nuovo" is saved, still 7 after the
// refused duplicate and the edit, and 6 after the deletion. The grid shows one more each time, for
// its header.
TEST_F(FormF1, RowsAreEnteredWithCompletionEditedMarkedAndDeleted) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    stagione("Formula 1", false, 2, 3);
    Form_f1* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 7);
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(1, 0), Form_f1::colorecella(1));

    // A new row: the last row's number, date and circuit offered, the focus on the driver.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_EQ(w->frame_modifica->height(), vm::fmt::twips(3840));
    // "Monza" is the circuit of the second and last grand prix in the seeded season.
    EXPECT_EQ(w->txtarchivio[2]->text(), "Monza");
    EXPECT_TRUE(w->txtarchivio[3]->hasFocus());
    EXPECT_FALSE(w->cmdesci->isEnabled());
    EXPECT_EQ(tasti_in_vista_condivisi(w).join('\n').toStdString(), "");  // each key shown acts on its control
    salva_immagine(w, "Form_f1_pannello_it");
    // One letter is completed to the first matching driver, taking over the stored capital. Only
    // the added part is selected, so a further keystroke replaces the suggestion and leaves the
    // typed letter in place.
    QTest::keyClicks(w->txtarchivio[3], "p");
    EXPECT_EQ(w->txtarchivio[3]->text(), "Pilota 00");
    EXPECT_EQ(w->txtarchivio[3]->selectedText(), "ilota 00");
    w->txtarchivio[3]->setText("Nuovo");
    w->txtarchivio[4]->setText("Team Nuovo");
    w->txtarchivio[6]->setFocus();
    QTest::keyClicks(w->txtarchivio[6], "n");
    EXPECT_EQ(w->txtarchivio[6]->text(), "N");
    // The date box: digits only, separators by themselves, an impossible date emptied.
    w->txtarchivio[1]->clear();
    w->txtarchivio[1]->setFocus();
    // The letter is dropped, the typed slash does not end up doubled, and the slash before 2006 is
    // supplied although it was not typed.
    QTest::keyClicks(w->txtarchivio[1], "12a/052006");
    EXPECT_EQ(w->txtarchivio[1]->text(), "12/05/2006");
    w->txtarchivio[1]->setText("31/02/2006");
    // The focus leaves the date box before the check, as it would when a user moves on; 31
    // February passes as text but is no date.
    w->txtarchivio[5]->setFocus();
    EXPECT_EQ(w->txtarchivio[1]->text(), "");
    // This is the date of the second grand prix, and the next step depends on it: the new row
    // offers the last row's date again, and the duplicate is judged on that date.
    w->txtarchivio[1]->setText("30/03/2008");
    // The handler is called directly, not clicked, because its return value tells a stored row
    // from a refused one.
    ASSERT_TRUE(w->CmdSalva_Click());
    EXPECT_FALSE(w->pannello_aperto());
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 8);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(7, 3), "Nuovo");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(7, 6), "N");
    // The position is stored as a number in text form: the "N" typed and shown in the grid is
    // "100" in the session.
    EXPECT_EQ(w->sessione().righe().last().pos_a, "100");

    // The same driver again on that date: the message, nothing stored, no placeholder left.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Lower case on purpose: "nuovo" has to be recognised as the stored "Nuovo".
    w->txtarchivio[3]->setText("nuovo");
    w->txtarchivio[4]->setText("X");
    EXPECT_FALSE(w->CmdSalva_Click());
    EXPECT_EQ(risposte.ricevuti.last().testo, "Impossibile inserire. Nome Pilota presente nel Gran Premio.");
    EXPECT_FALSE(w->pannello_aperto());
    // Opening the panel for a new row puts a placeholder row into the session; the refusal has to
    // take it out again, which leaves the 6 seeded rows and "Nuovo".
    EXPECT_EQ(w->sessione().righe().size(), 7);

    // Edit by double click: the panel opens on the clicked column, 2955 high.
    clicca_cella(w->MSFlexGrid1, 2, 4, true);
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_EQ(w->frame_modifica->height(), vm::fmt::twips(2955));
    EXPECT_TRUE(w->txtarchivio[4]->hasFocus());
    w->txtarchivio[4]->setText("Rossa");
    ASSERT_TRUE(w->CmdSalva_Click());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 4), "Rossa");

    // Mark, unmark, mark and delete: the mark goes with the row.
    clicca_cella(w->MSFlexGrid1, 3, 2);
    EXPECT_TRUE(w->riga_selezionata());
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(3, 0), vm::ui::FlexGrid::bgr(0xFFFF00));
    // A second click on the marked row takes the mark off and restores the ordinary row colour;
    // the third click, further down, marks it again for the deletion.
    clicca_cella(w->MSFlexGrid1, 3, 2);
    EXPECT_FALSE(w->riga_selezionata());
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(3, 0), Form_f1::colorecella(1));
    // Read before the deletion, since afterwards row 3 holds another driver or none.
    const QString pilota = w->MSFlexGrid1->TextMatrix(3, 3);
    clicca_cella(w->MSFlexGrid1, 3, 2);
    QTest::mouseClick(w->cmdelimina, Qt::LeftButton);
    EXPECT_TRUE(risposte.ricevuti.last().testo.startsWith("Eliminare "));
    EXPECT_EQ(risposte.ricevuti.last().predefinito, QMessageBox::No);  // a deletion: Enter keeps
    EXPECT_TRUE(risposte.ricevuti.last().testo.endsWith(pilota + " ?"));
    // The question was answered with consent although its default is No, so the row is gone: 7
    // becomes 6.
    EXPECT_EQ(w->sessione().righe().size(), 6);
    EXPECT_FALSE(w->riga_selezionata());
    // With no row marked, the button must not even ask. The count of messages is kept because
    // last() alone could not tell an old question from a new one.
    const int domande = int(risposte.ricevuti.size());
    QTest::mouseClick(w->cmdelimina, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.size(), domande);  // nothing offered
    EXPECT_EQ(w->sessione().righe().size(), 6);
}

// With the entry panel open, in both languages, the panel holds the window: "Classifica Piloti",
// "Riepilogo" and "Visualizza per Gran Premio" behind it are disabled and their keys reach nothing
// (Alt+R once moved the focus onto "Riepilogo" behind the panel), the panel's own keys act, and
// Esc is its "Annulla": the window is given back, with its keys.
class FormF1InLingua : public FormF1, public ::testing::WithParamInterface<const char*> {
protected:
    // The archive window in the language of the run, on a season of two grands prix, shown.
    Form_f1* apri_in_lingua() {
        MDIForm1* m = entra(GetParam());
        if (!m) return nullptr;
        stagione("Formula 1", false, 2, 3);
        Form_f1* w = apri(m);
        // A window that utente::mostra fails to show is reported as null too, so the tests need a
        // single check.
        return w && utente::mostra(w) ? w : nullptr;
    }
};

// Keys are taken from the button texts, so the same steps work in both languages. Qt::Key values
// of letters equal their upper-case character codes, so the cast depends on tasto_di giving an
// upper-case letter.
TEST_P(FormF1InLingua, ThePanelHoldsTheWindowAndEscClosesIt) {
    const QPointer<Form_f1> w = apri_in_lingua();  // guarded: a key that closed the window deletes it
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(w->Command1->text()).unicode()), Qt::AltModifier));
    ASSERT_TRUE(utente::attendi([w] { return w->pannello_aperto(); }, QStringLiteral("the panel")));
    EXPECT_EQ(tasti_in_vista_condivisi(w).join('\n').toStdString(), "");
    // The same five buttons are checked twice, disabled behind the open panel and enabled after
    // Esc. They are plain pointers to the window's controls, so they may be used only while w is
    // still there, which is asserted before the second loop.
    const std::initializer_list<QPushButton*> dietro{w->cmdpiloti, w->cmdriepilogo, w->cmdvis_gp, w->Command1, w->cmdesci};
    for (QPushButton* b : dietro) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The button's own handler is removed so that the last key press can be counted without
    // opening the summary window. The order matters: a disconnect with no receiver given would
    // also cut off the spy if the spy were attached first.
    QObject::disconnect(w->cmdriepilogo, &QPushButton::clicked, nullptr, nullptr);
    QSignalSpy riepilogo(w->cmdriepilogo, &QPushButton::clicked);
    ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(w->cmdriepilogo->text()).unicode()), Qt::AltModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(riepilogo.count(), 0);
    EXPECT_TRUE(w->frame_modifica->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(w->pannello_aperto());
    // Alt+A: the panel's "Annulla"; opened again, Esc is the same.
    ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(w->cmdannulla->text()).unicode()), Qt::AltModifier));
    // The wait also ends when the window is gone. The next assertion then reports that it closed,
    // and no null pointer is followed.
    ASSERT_TRUE(utente::attendi([w] { return !w || !w->pannello_aperto(); }, QStringLiteral("the panel to close")));
    ASSERT_FALSE(w.isNull()) << "Annulla closed the window";
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_TRUE(w->pannello_aperto());
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_TRUE(utente::attendi([w] { return !w || !w->pannello_aperto(); }, QStringLiteral("Esc to close the panel")));
    ASSERT_TRUE(w && w->isVisible()) << "Esc closed the window";
    for (QPushButton* b : dietro) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(w->cmdriepilogo->text()).unicode()), Qt::AltModifier));
    QCoreApplication::processEvents();
    // The spy counts from its creation, so 1 means that the press behind the panel added nothing
    // and only this last one clicked.
    EXPECT_EQ(riepilogo.count(), 1);
}

// "Visualizza per Gran Premio" with the focus on its list of grands prix: Alt with a letter that
// no control of the window shows moves the list to no grand prix (Alt+C once chose "Catalunya"
// there), whichever item it is on.
TEST_P(FormF1InLingua, AnAltLetterThatNoControlShowsLeavesTheGrandPrixList) {
    Form_f1* w = apri_in_lingua();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdvis_gp));
    auto* b = Registry::instance().find<Form_f1b>(finestre::Form_f1b::id);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(utente::attendi([b] { return b->isVisible(); }, QStringLiteral("the grand-prix view")));
    ASSERT_EQ(b->Combo1->count(), 2);
    b->Combo1->setFocus(Qt::TabFocusReason);
    // Each letter belongs to the circuit the list is not on: C fits "Circuito 0" while the list
    // stands on item 1, M fits "Monza" while it stands on item 0. A key that reached the list
    // would therefore change the index.
    for (const auto& [voce, tasto] : {std::pair{1, Qt::Key_C}, std::pair{0, Qt::Key_M}}) {
        b->Combo1->setCurrentIndex(voce);
        // Checked on each pass because utente::premi names no target; the key goes wherever the
        // focus is.
        ASSERT_EQ(utente::fuoco(), b->Combo1);
        ASSERT_TRUE(utente::premi(tasto, Qt::AltModifier));
        QCoreApplication::processEvents();
        EXPECT_EQ(b->Combo1->currentIndex(), voce) << b->Combo1->currentText().toStdString();
        EXPECT_TRUE(b->isVisible());
    }
}

// A TEST_P runs only through such a line. Each value is handed to entra, which writes it into the
// language file, so the two tests above run once per language.
INSTANTIATE_TEST_SUITE_P(Lingue, FormF1InLingua, ::testing::Values("italiano", "inglese"));

// Checks that a whole grand prix can be added from the panel and that the grid can be narrowed to
// one driver or one race and widened again.
TEST_F(FormF1, NewGrandPrixAndDetailViews) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    stagione("Formula 1", false, 2, 4);
    Form_f1* w = apri(m);
    ASSERT_NE(w, nullptr);

    // A refused "Nuovo GP" leaves archive and panel as they were.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    w->txtarchivio[0]->setText("3");
    // Number 3 and "Sepang" are both new, but 30 March is the date of the second grand prix.
    // Changing nothing but the date to 13 April lets the same entry through.
    w->txtarchivio[1]->setText(vm::fmt::date(QDate(2008, 3, 30)));
    w->txtarchivio[2]->setText("Sepang");
    // Taken while the panel is open, so it includes the placeholder: 8 seeded rows and 1. After
    // the success 9 - 1 + 4 gives 12.
    const int prima = int(w->sessione().righe().size());
    QTest::mouseClick(w->cmdnuovogp, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.last().testo,
              "Il Numero del Gran Premio indicato è già presente in archivio. Impossibile creare.");
    EXPECT_TRUE(w->pannello_aperto());
    EXPECT_EQ(w->sessione().righe().size(), prima);
    w->txtarchivio[1]->setText(vm::fmt::date(QDate(2008, 4, 13)));
    QTest::mouseClick(w->cmdnuovogp, Qt::LeftButton);
    EXPECT_FALSE(w->pannello_aperto());
    EXPECT_EQ(w->sessione().righe().size(), prima - 1 + 4);  // placeholder gone, four drivers added
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(w->MSFlexGrid1->Rows() - 1, 2), "Sepang");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(w->MSFlexGrid1->Rows() - 1, 6), "");

    // Detail by driver, then "Annulla Dettaglio".
    w->MSFlexGrid1->setRow(1);
    const QString pilota = w->MSFlexGrid1->TextMatrix(1, 3);
    EXPECT_EQ(w->menu_griglia(), w->mnudettaglio);
    w->mnudettpilota->trigger();
    EXPECT_TRUE(w->dettaglio_attivo());
    EXPECT_EQ(w->menu_griglia(), w->mnuannulla);
    // One row for each of the three grands prix, plus the header.
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 4);
    for (int r = 1; r < 4; ++r) EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, 3), pilota);
    w->mnuannulladet->trigger();
    EXPECT_FALSE(w->dettaglio_attivo());
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 13);
    // Rows 1 to 4 are the first race's four drivers, so row 5 is the first of "Monza". The detail
    // then shows those four and the header.
    w->MSFlexGrid1->setRow(5);
    w->mnudettgp->trigger();
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 5);
    for (int r = 1; r < 5; ++r) EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, 2), "Monza");
}

// Shows that the race window writes into the session of the hidden archive window at each
// keystroke, with no save step, and that closing it brings the archive back where it was. The 42
// seeded rows give the grid enough length to scroll.
TEST_F(FormF1, RunWindowStoresEachKeystrokeAndReturns) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    stagione("Formula 1", false, 2, 21);
    Form_f1* w = apri(m);
    ASSERT_NE(w, nullptr);
    w->MSFlexGrid1->verticalScrollBar()->setValue(5);
    QTest::mouseClick(w->cmdvis_gp, Qt::LeftButton);
    auto* b = Registry::instance().find<Form_f1b>(finestre::Form_f1b::id);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->isVisible(); }));
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(b->Combo1->count(), 2);
    EXPECT_EQ(b->MSFlexGrid1[0]->height(), vm::fmt::twips(21 * b->MSFlexGrid1[0]->RowHeight(0) + 40));
    salva_immagine(b, "Form_f1b_it");

    // Arrival order: "n" stores "100", "1" then "2" "12", emptied "200".
    const QString pilota = b->MSFlexGrid1[1]->TextMatrix(1, 1);
    clicca_cella(b->MSFlexGrid1[1], 1, 0);
    ASSERT_TRUE(b->Text1[1]->isVisible());
    // Reads the session again on each call, so it sees what the last keystroke stored. It goes
    // through w, which is hidden at this point but still holds the session.
    auto pos_a = [&] { return w->sessione().righe_pilota(pilota).first().pos_a; };
    QTest::keyClicks(b->Text1[1], "n");
    EXPECT_EQ(pos_a(), "100");
    EXPECT_EQ(b->MSFlexGrid1[1]->TextMatrix(1, 0), "N");
    b->Text1[1]->selectAll();
    // The selection is replaced by "1", the "N" after a digit is refused, and the "2" that follows
    // makes "12".
    QTest::keyClicks(b->Text1[1], "1N");
    QTest::keyClicks(b->Text1[1], "2");
    EXPECT_EQ(b->Text1[1]->text(), "12");
    EXPECT_EQ(pos_a(), "12");
    b->Text1[1]->selectAll();
    QTest::keyClick(b->Text1[1], Qt::Key_Delete);
    EXPECT_EQ(pos_a(), "200");
    // The starting grid takes digits only.
    clicca_cella(b->MSFlexGrid1[0], 2, 0);
    EXPECT_FALSE(b->Text1[1]->isVisible());
    QTest::keyClicks(b->Text1[0], "n");
    // The letter is refused and the box still shows the cell's own value, so the refused key has
    // not wiped it either.
    EXPECT_EQ(b->Text1[0]->text(), b->MSFlexGrid1[0]->TextMatrix(2, 0));

    // The title bar's close returns as "Esci" does: reloaded at the same top row, shown.
    const int cima = 5;
    b->close();
    w = archivio_visibile();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFlexGrid1->verticalScrollBar()->value(), cima);

    // A second opening lists each grand prix once.
    QTest::mouseClick(w->cmdvis_gp, Qt::LeftButton);
    b = Registry::instance().find<Form_f1b>(finestre::Form_f1b::id);
    ASSERT_NE(b, nullptr);
    // Two entries, not four: the list is built afresh and not added to the one from the first
    // opening.
    EXPECT_EQ(b->Combo1->count(), 2);
    QTest::mouseClick(b->Command1, Qt::LeftButton);
    EXPECT_NE(archivio_visibile(), nullptr);
}

// Adds only the language parameter to the fixture; its values come from the instantiation below
// the test.
class ClassificheF1 : public FormF1, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClassificheF1, StandingsAndSummaryWindows) {
    {
        const char* lingua = GetParam();
        MDIForm1* m = entra(lingua);
        ASSERT_NE(m, nullptr);
        // Three races, 20 drivers and 11 teams: the drivers' grid then has 21 rows and the teams'
        // grid 12, headers included. The moto flag is what makes the window show Frame2 and not
        // Frame1.
        stagione("Motomondiale - 250", true, 3, 20, 11);
        Form_f1* w = apri(m);
        ASSERT_NE(w, nullptr);
        salva_immagine(w, QStringLiteral("Form_f1_%1").arg(lingua));
        QTest::mouseClick(w->cmdpiloti, Qt::LeftButton);
        auto* c = Registry::instance().find<Form_f1c>(finestre::Form_f1c::id);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->isVisible(); }));
        EXPECT_FALSE(w->isVisible());
        const int h = c->MSFlexGrid1->RowHeight(0);
        EXPECT_EQ(c->MSFlexGrid1->Rows(), 21);
        EXPECT_EQ(c->MSFlexGrid1->width(), vm::fmt::twips(6025));
        EXPECT_EQ(c->MSFlexGrid1->height(), vm::fmt::twips(21 * h + 50));
        EXPECT_EQ(c->MSFlexGrid2->Rows(), 12);
        EXPECT_EQ(c->MSFlexGrid2->width(), vm::fmt::twips(4275));
        EXPECT_EQ(c->MSFlexGrid1->cellBackColor(2, 3), vm::ui::gp::giallo_pallido());
        EXPECT_NE(c->MSFlexGrid1->cellBackColor(1, 3), vm::ui::gp::giallo_pallido());
        EXPECT_TRUE(c->Frame2->isVisible());
        EXPECT_FALSE(c->Frame1->isVisible());
        // Each legend line in its three columns, whatever blanks its text carries.
        const struct {
            QLabel* riga;
            const char *it, *en;
        } righe[] = {{c->legenda_moto[13], "14° Class.|-|Punti 2", "14th Pl.|-|Points 2"},
                     {c->legenda_f1[4], "5° Classificato|-|Punti 10", "5th Place|-|Points 10"},
                     {c->legenda_f1[9], "10° Classificato|-|Punti 1", "10th Place|-|Points 1"}};
        for (const auto& r : righe) {
            QTextDocument d;
            d.setHtml(r.riga->text());
            // The HTML's blocks become lines of plain text, one for each column. Trimming the
            // whole and then each part leaves, for instance, "5th Place|-|Points 10" once joined.
            QStringList celle = d.toPlainText().replace(QChar::Nbsp, u' ').trimmed().split(u'\n');
            for (QString& t : celle) t = t.trimmed();
            EXPECT_EQ(celle.join(u'|').toStdString(), QString(lingua) == "italiano" ? r.it : r.en);
        }
        salva_immagine(c, QStringLiteral("Form_f1c_%1").arg(lingua));
        c->close();  // the title bar's way
        w = archivio_visibile();
        ASSERT_NE(w, nullptr);

        QTest::mouseClick(w->cmdriepilogo, Qt::LeftButton);
        auto* d = Registry::instance().find<Form_f1d>(finestre::Form_f1d::id);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->isVisible(); }));
        // One column in front and one for each of the three grands prix, so column 2 is the second
        // race, with "Monza" cut to "Mon".
        EXPECT_EQ(d->MSFlexGrid1->Cols(), 4);
        EXPECT_EQ(d->MSFlexGrid1->TextMatrix(0, 2), "Mon");
        const QString primo = d->MSFlexGrid1->TextMatrix(1, 1);
        d->cmbvisualizza->setCurrentIndex(2);
        // Called by hand after the index is set by program, as with the series list in the
        // creation window; the first cell then has to show another value for the same season.
        d->cmbvisualizza_Click();
        EXPECT_NE(d->MSFlexGrid1->TextMatrix(1, 1), primo);
        salva_immagine(d, QStringLiteral("Form_f1d_%1").arg(lingua));
        QTest::mouseClick(d->cmdesci, Qt::LeftButton);
        EXPECT_NE(archivio_visibile(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, ClassificheF1, ::testing::Values("italiano", "inglese"));

} // namespace

// The real seasons the build puts into the program folder, listed as a new user first sees them.
TEST_F(FormF1, TheProgramFolderListsTheSampleSeasonsAtFirstStart) {
    const QDir campioni(QStringLiteral(VELMAR_PROGRAM_DIR) + "/archivi");
    const QStringList files = campioni.entryList({"f1*.mdb"}, QDir::Files);
    // A build without the sample archives skips the test and does not fail it.
    if (files.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    // The copies are made before the program starts, so the folder has to be created here:
    // QFile::copy creates no folders. It also returns false if the target exists, which the
    // assertion in the loop would report.
    fs::create_directories(archivi());
    for (const auto& f : files) ASSERT_TRUE(QFile::copy(campioni.filePath(f), QString::fromStdString((archivi() / f.toStdString()).string())));
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    Form_f1* w = apri(m);
    ASSERT_NE(w, nullptr);
    QStringList stagioni;
    for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = w->ListView1->topLevelItem(i);
        EXPECT_EQ(it->text(0), "Formula 1");
        stagioni << it->text(1);
    }
    // Sorted so that the order of the list does not matter, while a missing, extra or repeated
    // season still fails the comparison.
    stagioni.sort();
    EXPECT_EQ(stagioni, QStringList({"2024", "2025", "2026"}));
}

// The editor's boxes take what is typed in place of what they show, whether entered by a click or
// by Tab; the row is stored as typed.
TEST_F(FormF1, EditorBoxesTakeTheTypedTextHoweverEntered) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    stagione("Formula 1", false, 2, 3);
    Form_f1* w = apri(m);
    ASSERT_NE(w, nullptr);
    clicca_cella(w->MSFlexGrid1, 2, 4, true);
    ASSERT_TRUE(w->pannello_aperto());
    ASSERT_TRUE(utente::mostra(w));
    // From here text goes to whatever holds the focus, since utente::scrivi names no box. Qt
    // selects a line edit's text when Tab enters it but not on a mouse click, so the clicked boxes
    // depend on the window itself to have the old text replaced.
    ASSERT_TRUE(utente::clicca(w->txtarchivio[3]));
    ASSERT_TRUE(utente::scrivi("Verdi"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    // Makes sure Tab led from box 3 to box 4; otherwise "Blu" would be typed somewhere else.
    ASSERT_EQ(utente::fuoco(), w->txtarchivio[4]);
    ASSERT_TRUE(utente::scrivi("Blu"));
    ASSERT_TRUE(utente::clicca(w->txtarchivio[5]));
    ASSERT_TRUE(utente::scrivi("7"));
    ASSERT_TRUE(utente::clicca(w->CmdSalva));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 3), "Verdi");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 4), "Blu");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 5), "7");
}
