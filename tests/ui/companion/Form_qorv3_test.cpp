// "Fusione Quote": the running total, the merge in the chosen order, the name refused or the
// replacement asked, and the groups list told when the dialog ends.
#include "support/ui/programma.h"
#include "core/companion/gruppo_quote.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/registry.h"
#include "ui/companion/Form_qorv3.h"
#include "ui/companion/finestre.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using vm::ui::Registry;
using vm::ui::compagno::Form_qorv3;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

// Tests the merge window on real files: the fixture saves two groups, alfa with 12 rows and beta
// with 25, in the folder "sistemi", and the tests read the results back from there. In the window,
// cmdacc 0 and 1 move the chosen group or all groups into the merge, 2 and 3 take them back, and 4
// writes the merged file. Messages raised on the way are collected, and answered, through
// risposte. The window is unloaded before the base fixture is torn down.
class FormQorv3 : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        // salva opens its files without creating folders, so this one has to exist first.
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
        // The two groups differ in the prima_riga flag, so the merge reads files written both
        // ways.
        salva("alfa", 12, true);
        salva("beta", 25, false);
    }
    void TearDown() override {
        Registry::instance().unload(finestre::Form_qorv3::id);
        ProgrammaDiProva::TearDown();
    }
    // The group's name goes into the first bookmaker and into each row, so a merged file shows
    // which group came first.
    void salva(const QString& nome, int partite, bool prima_riga) {
        cq::GruppoQuote g;
        g.bookmaker[0].nome = nome;
        for (int i = 0; i < partite; ++i) {
            cq::RigaQuote r;
            r.testi[0] = nome;
            g.righe << r;
        }
        QFile f(file("sistemi/" + nome + ".qorv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cq::scrivi_gruppo(g, prima_riga));
    }
    Form_qorv3* apri() {
        auto* w = Registry::instance().get<Form_qorv3>(finestre::Form_qorv3::id);
        w->show();
        return w;
    }
    static void scegli(QListWidget* l, int riga) {
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(riga)).center());
    }
};

} // namespace

TEST_F(FormQorv3, MovesKeepTheTotalAndTheMergeWritesTheChosenOrder) {
    Form_qorv3* w = apri();
    ASSERT_EQ(w->List1->count(), 2);
    int terminato = 0;
    w->al_termine = [&] { ++terminato; };
    scegli(w->List1, 1);   // beta first
    QTest::mouseClick(w->cmdacc[0], Qt::LeftButton);
    EXPECT_EQ(w->lbltot->text(), "25");
    scegli(w->List2, 0);
    QTest::mouseClick(w->cmdacc[2], Qt::LeftButton);
    EXPECT_EQ(w->lbltot->text(), "0");
    // Moving everything gives 12 + 25 = 37.
    QTest::mouseClick(w->cmdacc[1], Qt::LeftButton);
    EXPECT_EQ(w->lbltot->text(), "37");
    QTest::mouseClick(w->cmdacc[3], Qt::LeftButton);
    EXPECT_EQ(w->lbltot->text(), "0");
    // beta is moved alone and alfa follows with the rest, so the merge order is the reverse of the
    // list's.
    scegli(w->List1, 1);
    QTest::mouseClick(w->cmdacc[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdacc[1], Qt::LeftButton);
    QTest::keyClicks(w->txtacc, "Tutte");
    QTest::mouseClick(w->cmdacc[4], Qt::LeftButton);
    // A new, valid name is written without any question.
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(terminato, 1);
    const cq::GruppoQuote g = cq::leggi_gruppo(leggi("sistemi/Tutte.qorv"));
    ASSERT_EQ(g.righe.size(), 37);
    EXPECT_EQ(g.righe[0].testi[0], "beta");
    EXPECT_EQ(g.bookmaker[0].nome, "beta");
    EXPECT_TRUE(leggi("sistemi/Tutte.qorv").startsWith("37\r\n"));
}

TEST_F(FormQorv3, NamesAreCheckedAndAReplacementAsked) {
    Form_qorv3* w = apri();
    // Fills the merge first, so that only the name can stop the writing.
    QTest::mouseClick(w->cmdacc[1], Qt::LeftButton);
    const struct {
        const char* nome;
        QMessageBox::StandardButton risposta;
        int messaggi;
        bool scritto;
    } casi[] = {
        {"", QMessageBox::Ok, 1, false},
        {"../x", QMessageBox::Ok, 1, false},
        {"alfa", QMessageBox::No, 1, false},
        {"alfa", QMessageBox::Yes, 1, true},
    };
    for (const auto& c : casi) {
        risposte.ricevuti.clear();
        risposte.risposta = c.risposta;
        // The bytes before the attempt tell a refused replacement from a done one, since alfa
        // exists either way.
        const QByteArray prima = leggi("sistemi/alfa.qorv");
        w->txtacc->setText(c.nome);
        w->cmdacc_Click(4);
        EXPECT_EQ(risposte.ricevuti.size(), c.messaggi) << c.nome;
        EXPECT_EQ(leggi("sistemi/alfa.qorv") != prima, c.scritto) << c.nome;
        if (c.scritto) break;
        // Still only alfa and beta: a refused name leaves no new file in the folder.
        EXPECT_EQ(QDir(file("sistemi")).entryList({"*.qorv"}).size(), 2) << c.nome;
    }
    // alfa is both a source and the target: 37 rows mean its own 12 were read before the file was
    // replaced.
    EXPECT_EQ(cq::leggi_gruppo(leggi("sistemi/alfa.qorv")).righe.size(), 37);
}

TEST_F(FormQorv3, LooksRightInItalianAndEnglish) {
    for (const char* lingua : {"italiano", "inglese"}) {
        vm::programma::stato().lingua = lingua;
        // Clears the translations already loaded, before the window is built in the new language.
        vm::lingua::azzera_traduzioni();
        Form_qorv3* w = apri();
        // The title is expected to be the same in both languages.
        EXPECT_EQ(w->windowTitle(), "Fusione Quote");
        // Pictures are saved only when this variable names a folder; otherwise just the title is
        // checked.
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) w->grab().save(cartella + QStringLiteral("/Form_qorv3_%1.png").arg(lingua));
        // Without unloading, the next language would get the window already built for this one.
        Registry::instance().unload(finestre::Form_qorv3::id);
        smaltisci();
    }
}
