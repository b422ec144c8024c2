// The grand-prix odds panel as a user fills it: the code and odds boxes take what is typed in place
// of "------", whether entered by a click, by the panel opening on it or by Enter from the code; Enter moves from
// the code to the odds and confirms from there, as in the football panel.
#include "support/ui/scommessa_gp_prova.h"
#include "support/ui/utente.h"
#include "ui/common/flexgrid.h"

#include <QComboBox>
#include <QLineEdit>

using vm::ui::FlexGrid;
using vm::ui::gp::Form_f1g;

namespace {

class CaselleGp : public ScommessaGpDiProva {
protected:
    bool apri_pannello(int riga, int colonna) {
        FlexGrid* f = g->MSFlexGridF1;
        f->scrollTo(f->model()->index(riga - 1, colonna));
        return utente::clicca_in(f->viewport(), f->visualRect(f->model()->index(riga - 1, colonna)).center()) &&
               g->picquote2->isVisible();
    }
    void controlla(int riga, int colonna, float quota, int codice) {
        EXPECT_FALSE(g->picquote2->isVisible());
        const auto& r = g->tabella().at(std::size_t(g->righe().at(std::size_t(riga - 1))));
        EXPECT_EQ(r.quota(colonna - 1), quota);
        EXPECT_EQ(r.codice, codice);
    }
    Form_f1g* g = nullptr;
};

TEST_F(CaselleGp, LeCasellePrendonoIlTestoDigitatoEInvioConferma) {
    nome_archivio = stagione();
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    ASSERT_NE(g = analizza("italiano"), nullptr);

    // Both boxes entered by a click, "Conferma" clicked.
    ASSERT_TRUE(apri_pannello(1, 5));
    ASSERT_TRUE(utente::clicca(g->cmbevento2->lineEdit()));
    ASSERT_TRUE(utente::scrivi("12"));
    ASSERT_TRUE(utente::clicca(g->cmbquota2->lineEdit()));
    ASSERT_TRUE(utente::scrivi("1,25"));
    ASSERT_TRUE(utente::clicca(g->Command1));
    controlla(1, 5, 1.25f, 12);

    // The code entered by a click, Enter to the odds, Enter confirms.
    ASSERT_TRUE(apri_pannello(2, 5));
    ASSERT_TRUE(utente::clicca(g->cmbevento2->lineEdit()));
    ASSERT_TRUE(utente::scrivi("13"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    ASSERT_EQ(utente::fuoco(), g->cmbquota2) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::scrivi("2,5"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    controlla(2, 5, 2.5f, 13);

    // The odds alone, typed where the panel opens, Enter confirming.
    ASSERT_TRUE(apri_pannello(3, 5));
    ASSERT_TRUE(utente::scrivi("3"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    const auto& r = g->tabella().at(std::size_t(g->righe().at(2)));
    EXPECT_EQ(r.quota(4), 3.0f);
}

} // namespace
