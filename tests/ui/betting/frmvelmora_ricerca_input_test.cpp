// What the user does while the statistics search runs: "Esci" of the betting window (or its
// frame's close box) waits for the search to end; the window then closes with the search's table
// whole and nothing left running in it. A click on an event cell or a key typed meanwhile is
// dropped: no entry panel opens, nothing is typed, after the search as during it.
#include "support/ui/utente.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "ui/common/flexgrid.h"
#include "ui/shared/Form_scelta_camp.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;
using vm::ui::scommessa::frmvelmora;

namespace {

class RicercaInput : public ProgrammaDiProva {
protected:
    void TearDown() override {
        for (auto id : {finestre::Form_scelta_camp::id, finestre::frmvelmora::id}) Registry::instance().unload(id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // The window closed by the user while the search runs again: the click, queued by `chiudi`,
    // waits for the search to end; the window then closes with the search's table whole.
    void chiusa_durante_la_ricerca(const std::function<bool(frmvelmora*)>& chiudi) {
        QPointer<frmvelmora> w = cerca_finestra_scommesse(dir, 2);
        ASSERT_TRUE(w);
        const int righe = w->MSFlexGrid1->Rows();
        ASSERT_GT(righe, 2);
        ASSERT_TRUE(chiudi(w)) << "the close is not where the screen shows it";
        // "CALCOLO" again on the same choice, the click waiting meanwhile.
        ASSERT_NE(w->scelta_pronostici(), nullptr);
        w->Command6_Click(*w->scelta_pronostici());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->MSFlexGrid1->Rows(), righe);
        EXPECT_TRUE(vm::ui::form_caricata(finestre::frmvelmora::id));
        // Then the click arrives and the window goes.
        QCoreApplication::processEvents();
        smaltisci();
        EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
        EXPECT_FALSE(w);
    }
};

TEST_F(RicercaInput, EsciDuranteLaRicercaChiudeDopoLaRicerca) {
    chiusa_durante_la_ricerca([](frmvelmora* f) { return utente::clicca_in_coda(f->cmdesci); });
}

TEST_F(RicercaInput, UnClicSuUnaCellaOUnTastoDuranteLaRicercaNonAgiscono) {
    QPointer<frmvelmora> w = cerca_finestra_scommesse(dir, 2);
    ASSERT_TRUE(w);
    // The event cell of the first match, where the search draws it again.
    w->HScroll1->setValue(0);
    const QRect cella = w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(1, 1));
    ASSERT_TRUE(utente::clicca_in_coda(w->MSFlexGrid1->viewport(), cella.center()));
    ASSERT_TRUE(utente::premi_in_coda(w, Qt::Key_5, QStringLiteral("5")));
    w->Command6_Click(*w->scelta_pronostici());
    ASSERT_TRUE(w);
    QTest::qWait(50);
    EXPECT_FALSE(w->picquote->isVisible());
    EXPECT_TRUE(w->MSFlexGrid1->isEnabled());
    EXPECT_TRUE(w->txtPalinsesto->text().isEmpty());
    // Afterwards the same click opens the panel.
    ASSERT_TRUE(utente::clicca_in(w->MSFlexGrid1->viewport(), cella.center()));
    EXPECT_TRUE(w->picquote->isVisible());
}

} // namespace
