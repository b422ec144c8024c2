/*
 * Runs the handicap settings window inside the started program and judges it by the bytes left in
 * archivi/hnd.dat. The shared state is that file: one line for the side, where 1 selects
 * Option1[0] and another number Option1[1], then one line with the quoted value shown in Combo1. A
 * test enters the program first, because start-up itself writes the file, then stores its own
 * content, and only then opens the window, which reads the file on opening. Messages raised on the
 * way collect in risposte.ricevuti, so their count and text show whether a confirm was refused.
 */
#include "support/disco_pieno.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/betting/Form_handicap.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>


namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::scommessa::Form_handicap;
using vm::ui::shell::MDIForm1;

namespace {

class FormHandicap : public ProgrammaDiProva {
protected:
    // Program start in `lingua`, then the user enters with the splash window's button.
    MDIForm1* entra(const char* lingua = "italiano") { return entra_nel_programma(dir, lingua); }
    // The user chooses "Configurazione Handicap" in the File menu.
    Form_handicap* apri(MDIForm1* m) {
        QAction* voce = m->voce("mnuhandicap");
        // A null return covers a missing or disabled entry as well as a window that is loaded but
        // hidden, so callers assert on the pointer before touching any control.
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        auto* w = Registry::instance().find<Form_handicap>(finestre::Form_handicap::id);
        return w && w->isVisible() ? w : nullptr;
    }
    // Replaces the whole file with raw bytes, without text translation, so the \r\n endings arrive
    // exactly as given. The file is closed when f goes out of scope, before the caller opens the
    // window. A failed ASSERT here leaves only this helper, not the calling test.
    void scrivi_hnd(const QByteArray& byte) {
        QFile f(file("archivi/hnd.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }
    // Static and without arguments so that it can be handed to QTest::qWaitFor, which calls it
    // repeatedly; smaltisci therefore runs before each look at whether the form is still loaded.
    static bool chiusa() {
        smaltisci();
        return !vm::ui::form_caricata(finestre::Form_handicap::id);
    }
    // The three menus a working window disables.
    static bool menu_attivi(MDIForm1* m) {
        // True only when all three are enabled, so an expected false shows that at least one is
        // disabled, not that all are.
        return m->voce("mnufile")->isEnabled() && m->voce("mnuarchivi")->isEnabled() &&
               m->voce("mnu_velmora")->isEnabled();
    }
};

TEST_F(FormHandicap, OpensFromTheMenuChangesTheSettingAndReadsItBack) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(leggi("archivi/hnd.dat"), "1\r\n\"-1\"\r\n");  // written at start-up
    Form_handicap* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Configurazione Handicap");
    EXPECT_FALSE(menu_attivi(m));
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_EQ(w->Combo1->currentText(), "-1");
    ASSERT_EQ(w->Combo1->count(), 20);
    // The list is not in ascending order here: 1 comes before 0.5, and there is no 0 between -0.5
    // and 1. The key presses and indexes used in these tests depend on that order.
    EXPECT_EQ(w->Combo1->itemText(10), "1");
    EXPECT_EQ(w->Combo1->itemText(11), "0.5");

    // A radio button reacts only on its indicator and caption, not over its full width, so the
    // click goes near the left edge instead of the default centre.
    QTest::mouseClick(w->Option1[1], Qt::LeftButton, {}, QPoint(8, w->Option1[1]->height() / 2));
    EXPECT_TRUE(w->Option1[1]->isChecked());
    w->Combo1->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(w->Combo1, Qt::Key_Down);  // -0.5, 1, 0.5
    EXPECT_EQ(w->Combo1->currentText(), "0.5");
    QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    // Once this wait succeeds the old window is gone, so w must be assigned again before further
    // use.
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_EQ(leggi("archivi/hnd.dat"), "2\r\n\"0.5\"\r\n");
    EXPECT_TRUE(menu_attivi(m));

    w = apri(m);  // a new instance reads the file afresh
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_EQ(w->Combo1->currentIndex(), 11);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

TEST_F(FormHandicap, OpensOnWhatTheFileHoldsAndConfirmsItAsShown) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const struct {
        const char* file;
        bool casa;
        int indice;
        const char* confermato;  // null: no value chosen, so nothing is confirmed
    } casi[] = {
        {"1\r\n\"-4.5\"\r\n", true, 1, "1\r\n\"-4.5\"\r\n"},
        {"2\r\n\"5\"\r\n", false, 19, "2\r\n\"5\"\r\n"},
        {"1\r\n\"0\"\r\n", true, -1, nullptr},    // not in the list: no value chosen
        {"7\r\n\"abc\"\r\n", false, -1, nullptr},  // any side but 1 is the away team
        {"\"1\"\r\n\"2\"\r\n", true, 13, "1\r\n\"2\"\r\n"},  // a side written as a text is read all the same
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        // Messages pile up across the cases; without this, the refusal of an earlier case would
        // spoil the counts below.
        risposte.ricevuti.clear();
        scrivi_hnd(c.file);
        Form_handicap* w = apri(m);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Option1[0]->isChecked(), c.casa);
        EXPECT_EQ(w->Option1[1]->isChecked(), !c.casa);
        EXPECT_EQ(w->Combo1->currentIndex(), c.indice);
        QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
        // A refused confirm leaves the window open, so Cancel has to close it before the common
        // wait below can succeed.
        if (!c.confermato) {
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_EQ(risposte.ricevuti[0].testo, "Scegliere il valore dell'handicap.");
            QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
        }
        ASSERT_TRUE(QTest::qWaitFor(chiusa));
        // After a refusal the file must still hold the bytes it was given. In the last case the
        // side goes in as \"1\" and comes back as a plain 1, so confirming also normalises the
        // format.
        EXPECT_EQ(leggi("archivi/hnd.dat"), c.confermato ? c.confermato : c.file);
        if (c.confermato) {
            EXPECT_TRUE(risposte.ricevuti.isEmpty());
        }
    }
}

TEST_F(FormHandicap, CancelAndTheCloseBoxWriteNothing) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    scrivi_hnd("2\r\n\"1.5\"\r\n");
    for (const bool annulla : {true, false}) {
        SCOPED_TRACE(annulla ? "Annulla" : "close box");
        Form_handicap* w = apri(m);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, w->Option1[0]->height() / 2));
        w->Combo1->setFocus();
        QTest::keyClick(w->Combo1, Qt::Key_Up);
        // From 1.5 at index 12, one Up reaches 0.5 at index 11. This proves there is a pending
        // change to discard; otherwise an unchanged file would show nothing.
        ASSERT_EQ(w->Combo1->currentText(), "0.5");
        if (annulla) QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
        else w->close();
        ASSERT_TRUE(QTest::qWaitFor(chiusa));
        // The second pass relies on this too, since the file is stored only once, before the loop.
        EXPECT_EQ(leggi("archivi/hnd.dat"), "2\r\n\"1.5\"\r\n");
        EXPECT_TRUE(menu_attivi(m));
    }
}

TEST_F(FormHandicap, UnreadableFileOffersTheStartUpSetting) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    for (const char* contenuto : {"", "1\r\n"}) {
        SCOPED_TRACE(contenuto);
        risposte.ricevuti.clear();
        scrivi_hnd(contenuto);
        Form_handicap* w = apri(m);
        ASSERT_NE(w, nullptr);
        // The warning is counted before any click, so it comes from opening the window, not from
        // confirming.
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Warning);
        EXPECT_TRUE(w->Option1[0]->isChecked());
        EXPECT_EQ(w->Combo1->currentText(), "-1");
        QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(chiusa));
        EXPECT_EQ(leggi("archivi/hnd.dat"), contenuto);  // left for the user to confirm
    }
}

TEST_F(FormHandicap, AStoredValueOutsideTheListIsNotConfirmedEmpty) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    scrivi_hnd("1\r\n\"7\"\r\n");
    Form_handicap* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Combo1->currentIndex(), -1);
    QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Scegliere il valore dell'handicap.");
    EXPECT_EQ(leggi("archivi/hnd.dat"), "1\r\n\"7\"\r\n");
    // The refusal must leave this same window loaded, because the lines below go on using w.
    ASSERT_TRUE(vm::ui::form_caricata(finestre::Form_handicap::id));
    // findText gives -1 when the text is absent, which would leave nothing chosen and make the
    // wait below fail.
    w->Combo1->setCurrentIndex(w->Combo1->findText("-1"));
    QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_EQ(leggi("archivi/hnd.dat"), "1\r\n\"-1\"\r\n");
}

TEST_F(FormHandicap, FailedSaveIsReportedAndKeepsTheOldFile) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    scrivi_hnd("2\r\n\"1.5\"\r\n");
    Form_handicap* w = apri(m);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, w->Option1[0]->height() / 2));
    {
        // The failure condition lasts only for this block; the second confirm, after it, is
        // expected to succeed.
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    }
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Impossibile salvare l'impostazione dell'handicap.");
    EXPECT_EQ(leggi("archivi/hnd.dat"), "2\r\n\"1.5\"\r\n");
    // Nothing else starting with hnd may remain beside the file, such as a partly written copy.
    EXPECT_EQ(QDir(file("archivi")).entryList({"hnd*"}, QDir::Files), QStringList{"hnd.dat"});
    ASSERT_TRUE(vm::ui::form_caricata(finestre::Form_handicap::id));  // the choice is still there to retry
    QTest::mouseClick(w->cmdconferma, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    // The side comes from the click made before the failed save and the 1.5 from the stored file,
    // so the retry wrote what the window still showed.
    EXPECT_EQ(leggi("archivi/hnd.dat"), "1\r\n\"1.5\"\r\n");
}

TEST_F(FormHandicap, EveryCaptionFitsInBothLanguages) {
    const struct {
        const char* lingua;
        const char* titolo;
        const char* casa;
    } lingue[] = {{"italiano", "Configurazione Handicap", "Squadra in casa"},
                  {"inglese", "Handicap Settings", "Home team"}};
    for (const auto& l : lingue) {
        SCOPED_TRACE(l.lingua);
        MDIForm1* m = entra(l.lingua);
        ASSERT_NE(m, nullptr);
        Form_handicap* w = apri(m);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), l.titolo);
        EXPECT_EQ(w->Option1[0]->text(), l.casa);
        // Pictures are saved only when this variable names a folder; the checks do not depend on
        // it.
        if (qEnvironmentVariableIsSet("VM_CATTURE"))
            w->grab().save(qEnvironmentVariable("VM_CATTURE") + "/Form_handicap_" + l.lingua + ".png");
        for (QLabel* c : w->findChildren<QLabel*>()) {
            const QFontMetrics fm = c->fontMetrics();
            EXPECT_LE(fm.horizontalAdvance(c->text()), c->contentsRect().width()) << c->text().toStdString();
            EXPECT_LE(fm.height(), c->contentsRect().height()) << c->text().toStdString();
        }
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            // The & marks the shortcut letter and is not drawn, so it is removed before measuring;
            // the 8 pixels leave room around the text.
            const QString t = QString(b->text()).remove('&');
            EXPECT_LE(b->fontMetrics().horizontalAdvance(t) + 8, b->width()) << t.toStdString();
        }
        for (QRadioButton* o : w->Option1) {
            // The size hint includes the indicator as well as the caption, so measuring the text
            // alone would not be enough here.
            EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
            EXPECT_LE(o->sizeHint().height(), o->height()) << o->text().toStdString();
        }
        EXPECT_LE(w->Combo1->sizeHint().width(), w->Combo1->width());
        // Both windows are unloaded so that the next language starts the program again and builds
        // them anew with its own captions.
        Registry::instance().unload(finestre::MDIForm1::id);
        Registry::instance().unload(finestre::Form_handicap::id);
        smaltisci();
    }
}

} // namespace
