// What the user does while the statistics search runs: "Esci" of the betting window waits for
// the search to end; the window then closes with the search's table whole and nothing left
// running in it.
#include "support/ui/coda_utente.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "ui/common/flexgrid.h"
#include "ui/shared/Form_scelta_camp.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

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
};

TEST_F(RicercaInput, EsciDuranteLaRicercaChiudeDopoLaRicerca) {
    QPointer<frmvelmora> w = cerca_finestra_scommesse(dir, 2);
    ASSERT_TRUE(w);
    const int righe = w->MSFlexGrid1->Rows();
    ASSERT_GT(righe, 2);
    ASSERT_TRUE(coda_utente::clic(w->cmdesci)) << "Esci is not where the screen shows it";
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

} // namespace
