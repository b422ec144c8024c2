// Esc in an editor of the odds window's grids, in both languages: the cell's edit is given up
// (the cell shows again what it had as the editor opened there), the editor closes, the focus goes
// back to its grid and the program asks nothing (the window's own Esc would ask to end it).
#include "avvio_in_lingua.h"
#include "core/companion/gruppo_quote.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
namespace cq = vm::compagno;

class EscGriglia : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        for (const vm::ui::IdFinestra& id : vm::ui::compagno::catalogo().finestre) Registry::instance().unload(id);
        ProgrammaDiProva::TearDown();
    }
};

TEST_P(EscGriglia, EscGivesUpTheCellsEditAndAsksNothing) {
    form_qorv1* w = avvia_compagno_in_lingua(dir.path(), GetParam());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    cq::GruppoQuote g;
    cq::RigaQuote r;
    r.testi[0] = QStringLiteral("A");
    r.testi[1] = QStringLiteral("Casa");
    r.testi[2] = QStringLiteral("Fuori");
    g.righe << r;
    w->mostra_gruppo(g);
    w->MSFlexGrid1->setTextMatrix(2, 1, QStringLiteral("2,10"));
    risposte.risposta = QMessageBox::No;
    struct Caso {
        const char* nome;
        QLineEdit* editor;
        FlexGrid* griglia;
        int riga, colonna;
        std::function<bool()> apri;  // as the user opens the editor there
    };
    const auto cella = [](FlexGrid* gr, int riga, int colonna) {
        return utente::clicca_in(gr->viewport(), gr->visualRect(gr->model()->index(riga - 1, colonna)).center());
    };
    const Caso casi[] = {
        {"an odds cell", w->txttemp, w->MSFlexGrid1, 2, 1, [&] { return cella(w->MSFlexGrid1, 2, 1); }},
        {"a new row's series", w->txtpart, w->MSFlexGrid2, 3, 0, [&] { return utente::clicca(w->cmdnuova); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.apri());
        ASSERT_TRUE(c.editor->isVisible());
        ASSERT_EQ(c.griglia->Row(), c.riga);
        ASSERT_EQ(c.griglia->Col(), c.colonna);
        const QString prima = c.griglia->TextMatrix(c.riga, c.colonna);
        ASSERT_EQ(utente::fuoco(), c.editor);
        ASSERT_TRUE(utente::scrivi(QStringLiteral("15")));
        ASSERT_NE(c.griglia->TextMatrix(c.riga, c.colonna), prima);  // the typing shows in the cell
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        QCoreApplication::processEvents();
        EXPECT_TRUE(risposte.ricevuti.isEmpty()) << risposte.ricevuti.front().testo.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(c.editor->isVisible());
        EXPECT_EQ(c.griglia->TextMatrix(c.riga, c.colonna), prima);
        EXPECT_EQ(utente::fuoco(), c.griglia);
        risposte.ricevuti.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, EscGriglia, ::testing::Values("italiano", "inglese"));

} // namespace
