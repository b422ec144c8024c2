// The statistical pyramid: the ten picks in their slots, scrolling by levels, the one-page
// printout, and the betting window shown again however the pyramid is closed.
#include "core/text/formats.h"
#include "printing/recording.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/analysis/Form_piramide.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::analisi::Form_piramide;

namespace {

// Fixture for the pyramid window. A test calls apri() first and asserts on its result, because
// scommessa stays null until then and scommessa_visibile() would hand that null pointer to
// cornice().
class FormPiramide : public ProgrammaDiProva {
protected:
    // The betting window hidden behind the pyramid, as its "Piramide" leaves it.
    Form_piramide* apri(const char* lingua = "italiano") {
        // Any stage that fails makes apri() return nullptr, so the caller's ASSERT_NE stops the
        // test before a widget is touched.
        if (!entra_nel_programma(dir, lingua)) return nullptr;
        scommessa = vm::ui::shell::mostra_figlia(finestre::frmvelmora::id);
        if (!scommessa) return nullptr;
        // The frame is hidden, not just the widget inside it, so scommessa_visibile() has to look
        // at both.
        vm::ui::shell::cornice(scommessa)->hide();
        auto* w = qobject_cast<Form_piramide*>(vm::ui::shell::mostra_figlia(finestre::Form_piramide::id));
        vm::analisi::SceltePiramide scelte;
        for (int p = 0; p < 10; ++p)
            scelte.scelte[size_t(p)] = {QStringLiteral("Casa%1").arg(p), QStringLiteral("Fuori%1").arg(p),
                                        QStringLiteral("Ita - A")};
        // Pick 3 gets names too long for a slot: ten characters are kept and a full stop added,
        // giving "Internazio.". The other names, such as "Casa0", are short enough to appear
        // whole.
        scelte.scelte[3].casa = QStringLiteral("Internazionale");  // 14 characters
        scelte.scelte[3].fuori = QStringLiteral("Sampdoria12");    // 11 characters
        if (!vm::ui::chiama(finestre::Form_piramide::riempi_piramide, scelte)) return nullptr;
        return w;
    }
    bool scommessa_visibile() const { return vm::ui::shell::cornice(scommessa)->isVisible() && scommessa->isVisible(); }
    // Static and without parameters, so that QTest::qWaitFor can take it as its condition and call
    // it again until the pyramid has left the registry.
    static bool chiusa() {
        smaltisci();
        return !vm::ui::form_caricata(finestre::Form_piramide::id);
    }
    QWidget* scommessa = nullptr;
};

TEST_F(FormPiramide, EachPickFillsItsSlotOnEveryLevelWithLongNamesCut) {
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    // Level i has i slots, so ten levels make 55 slots in all.
    for (int i = 1; i <= 10; ++i) {
        for (int j = 0; j < i; ++j) {
            SCOPED_TRACE(QStringLiteral("level %1 slot %2").arg(i).arg(j).toStdString());
            // The levels above take 1 + 2 + ... + (i - 1) = i(i - 1)/2 labels, and j is added to
            // that. Level 4, slot 3 is label 6 + 3 = 9.
            EXPECT_EQ(w->lblserie[size_t(i * (i - 1) / 2 + j)]->text(), "Ita - A");
            const QString casa = j == 3 ? "Internazio." : QStringLiteral("Casa%1").arg(j);
            const QString fuori = j == 3 ? "Sampdoria1." : QStringLiteral("Fuori%1").arg(j);
            // A slot has two team labels, so the index is twice that of the series label: level 4,
            // slot 3 has the home team at 12 + 6 = 18 and the away team at 19.
            EXPECT_EQ(w->lblpartite[size_t(i * (i - 1) + 2 * j)]->text(), casa);
            EXPECT_EQ(w->lblpartite[size_t(i * (i - 1) + 2 * j + 1)]->text(), fuori);
            // The event caption depends on the slot j alone and repeats from level to level.
            EXPECT_EQ(w->Label1[size_t(i * (i - 1) / 2 + j)]->text(), Form_piramide::eventi[size_t(j)]);
            // Slot j stands at the same offset from its level's first slot on every level.
            EXPECT_EQ(w->lblserie[size_t(i * (i - 1) / 2 + j)]->x() - w->lblserie[size_t(i * (i - 1) / 2)]->x(),
                      j * vm::fmt::twips(1050));
        }
    }
    EXPECT_EQ(w->Label6[0]->text(), "Scommessa Base");
    EXPECT_EQ(w->Label6[9]->text(), "Scommessa da 10 Eventi");
}

TEST_F(FormPiramide, ScrollingMovesThePanelOneLevelAStep) {
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->VScroll1->maximum(), 5);
    EXPECT_EQ(w->FramePiramide->y(), vm::fmt::twips(-60));
    w->VScroll1->setValue(5);
    // One step is 1275 twips upwards: -60 - 5 * 1275 = -6435.
    EXPECT_EQ(w->FramePiramide->y(), vm::fmt::twips(-6435));
    // At the last step the panel's bottom meets the viewport's.
    EXPECT_NEAR(w->FramePiramide->geometry().bottom() + 1, w->Frame1->height(), 2);
    // Going straight back to 0 shows that the position follows from the bar's value and does not
    // build up from earlier moves.
    w->VScroll1->setValue(0);
    EXPECT_EQ(w->FramePiramide->y(), vm::fmt::twips(-60));
}

TEST_F(FormPiramide, PrintsOnePageAndComesBackAsItWas) {
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    // Printing starts from a scrolled position, so that a panel put back at the top would not pass
    // for a restored one.
    w->VScroll1->setValue(3);
    const QSize prima = w->size();
    // The recorder must be in place before the click, since the print runs inside it.
    vm::print::RecordingScope destinazione;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    const auto& r = destinazione.recording();
    EXPECT_EQ(r.pages(), 1);
    EXPECT_TRUE(r.ended());
    const auto immagini = r.of(vm::print::RecordedOp::Kind::Picture);
    // An assertion that stops the test, because the first picture is read right after.
    ASSERT_EQ(immagini.size(), 1u);
    // The whole pyramid under the heading block: 11435 by 15975 twips.
    EXPECT_EQ(immagini[0].pictureSize, QSize(vm::fmt::twips(11435), vm::fmt::twips(15975)));
    EXPECT_EQ(w->size(), prima);
    // isHidden() reads the widget's own state, whatever its parents show, so these checks hold on
    // any scroll position.
    EXPECT_TRUE(w->Frametitolo->isHidden());
    EXPECT_TRUE(w->Frame6->isHidden());
    EXPECT_FALSE(w->VScroll1->isHidden());
    EXPECT_FALSE(w->Command1->isHidden());
    EXPECT_FALSE(w->Command2->isHidden());
    EXPECT_EQ(w->FramePiramide->y(), vm::fmt::twips(-60 - 3 * 1275));  // in step with the scroll bar
    // Updates left disabled would keep the main window from repainting after the print.
    EXPECT_TRUE(vm::ui::shell::principale()->updatesEnabled());
}

TEST_F(FormPiramide, AFailedPrintIsToldOnceAndLeavesEverythingRestored) {
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    vm::print::RecordingScope destinazione;
    destinazione.recording().failWith = vm::print::PrintError::Refused;
    // Messages from opening the program are dropped, so the count below belongs to this print
    // alone.
    risposte.ricevuti.clear();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(w->Frametitolo->isHidden());
    EXPECT_FALSE(w->Command1->isHidden());
    EXPECT_TRUE(vm::ui::shell::principale()->updatesEnabled());
}

TEST_F(FormPiramide, ThePrintedPageKeepsItsTextsAsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    vm::print::RecordingScope senza_stampante;
    // With no printer the print goes to a PDF file, whose path comes from the dialog replaced
    // below.
    senza_stampante.recording().failWith = vm::print::PrintError::NoPrinter;
    const QString pdf = dir.filePath("piramide.pdf");
    vm::ui::imposta_dialogo_file_pdf([&](QWidget*, const QString&, const QString&) { return pdf; });
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // The replacement holds a reference to the local pdf, so it is taken away before the test ends
    // and cannot be called by a later one.
    vm::ui::imposta_dialogo_file_pdf({});
    QProcess testo;
    // The final "-" makes pdftotext write to standard output, where the text is read.
    testo.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString out = QString::fromUtf8(testo.readAllStandardOutput());
    // pdftotext ends a page with a form feed, so one form feed means one page.
    EXPECT_EQ(out.count('\f'), 1) << "one page";
    for (const char* t : {"Scommessa da 10 Eventi", "Internazio.", "ZENTAR 2012", "Filtro AND3"})
        EXPECT_TRUE(out.contains(t)) << t << "\n" << out.toStdString();
    // The caption of a screen button must not reach the paper.
    EXPECT_FALSE(out.contains("Chiudi Piramide"));
}

TEST_F(FormPiramide, ChiudiPiramideShowsTheBettingWindowAgain) {
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    // Checked before the click: were the betting window already visible, the last check would
    // prove nothing.
    ASSERT_FALSE(scommessa_visibile());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // The window may be unloaded after the click returns, hence the wait. From here on w may be
    // gone, and only scommessa is used.
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_TRUE(scommessa_visibile());
    EXPECT_TRUE(vm::ui::shell::principale()->updatesEnabled());
}

TEST_F(FormPiramide, ClosingByTheTitleBarShowsTheBettingWindowToo) {
    Form_piramide* w = apri();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(scommessa_visibile());
    // Closing the frame takes the path of the title bar, without passing through Command1.
    vm::ui::shell::cornice(w)->close();
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_TRUE(scommessa_visibile());
}

} // namespace
