// The football entry panel as a user fills it: the schedule, code and odds boxes each take what is
// typed in place of what they show ("------"), whether entered by a click, by Tab or Shift+Tab, or
// by Enter from the box before; the pick is stored as typed. A "Scomposizione" disabled by a match
// holding two events says why.
#include "core/betting/selezioni.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/flexgrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace sc = vm::scommessa;
using vm::ui::scommessa::frmvelmora;

namespace {

class CaselleScommessa : public FinestraScommesseDiProva {
protected:
    int riga_di(int ordine) const {
        for (int r = 2; r < w->MSFlexGrid1->Rows(); ++r)
            if (w->ordine_riga(r) == ordine) return r;
        return -1;
    }
    // The event cell of match `ordine`, code `codice`, clicked where the grid shows it.
    bool apri_pannello(int ordine, int codice) {
        const int r = riga_di(ordine), c = codice - 1;
        if (r < 2) return false;
        w->HScroll1->setValue(std::max(0, c - 2));
        const QRect cella = w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(r - 1, c - 1));
        return utente::clicca_in(w->MSFlexGrid1->viewport(), cella.center()) && w->picquote->isVisible();
    }
    void controlla(int ordine, int codice, const QString& quota, const QString& codice_partita, const QString& palinsesto) {
        EXPECT_FALSE(w->picquote->isVisible());
        const auto p = sc::Selezioni(w->tabella_tmp.database()).partita(ordine);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->scelto(codice));
        EXPECT_EQ(p->quota(codice), quota);
        EXPECT_EQ(p->codice_partita, codice_partita);
        EXPECT_EQ(p->palinsesto, palinsesto);
    }
};

TEST_F(CaselleScommessa, OgniCasellaPrendeIlTestoDigitatoComunqueViSiEntri) {
    ASSERT_NE(w = cerca_finestra_scommesse(dir, 2), nullptr);

    // Each box entered by a click.
    ASSERT_TRUE(apri_pannello(1, 3));
    ASSERT_TRUE(utente::clicca(w->txtPalinsesto));
    ASSERT_TRUE(utente::scrivi("77"));
    ASSERT_TRUE(utente::clicca(w->cmbevento->lineEdit()));
    ASSERT_TRUE(utente::scrivi("12"));
    ASSERT_TRUE(utente::clicca(w->cmbquota->lineEdit()));
    ASSERT_TRUE(utente::scrivi("1,25"));
    ASSERT_TRUE(utente::clicca(w->Command4));
    controlla(1, 3, "1,25", "0012", "77");

    // Back with Shift+Tab from the odds, forward with Tab, Enter confirming.
    ASSERT_TRUE(apri_pannello(2, 4));
    ASSERT_EQ(utente::fuoco(), w->cmbquota) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::premi(Qt::Key_Tab, Qt::ShiftModifier));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab, Qt::ShiftModifier));
    ASSERT_EQ(utente::fuoco(), w->txtPalinsesto) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::scrivi("78"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    ASSERT_EQ(utente::fuoco(), w->cmbevento) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::scrivi("13"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    ASSERT_EQ(utente::fuoco(), w->cmbquota) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::scrivi("1,30"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    controlla(2, 4, "1,30", "0013", "78");

    // Enter from each box to the next.
    ASSERT_TRUE(apri_pannello(3, 5));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab, Qt::ShiftModifier));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab, Qt::ShiftModifier));
    ASSERT_TRUE(utente::scrivi("79"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    ASSERT_EQ(utente::fuoco(), w->cmbevento) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::scrivi("14"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    ASSERT_EQ(utente::fuoco(), w->cmbquota) << utente::fuoco()->objectName().toStdString();
    ASSERT_TRUE(utente::scrivi("2"));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    controlla(3, 5, "2,00", "0014", "79");
}

TEST_F(CaselleScommessa, ScomposizioneDisabilitataDiceIlPerche) {
    ASSERT_NE(w = cerca_finestra_scommesse(dir, 2), nullptr);
    for (const int codice : {3, 4}) {
        ASSERT_TRUE(apri_pannello(1, codice));
        ASSERT_TRUE(utente::scrivi("2"));
        ASSERT_TRUE(utente::premi(Qt::Key_Return));
    }
    const auto p = sc::Selezioni(w->tabella_tmp.database()).partita(1);
    ASSERT_TRUE(p);
    EXPECT_FALSE(w->Cmdscomposizione->isEnabled());
    const QString motivo = "La partita " + p->casa + " - " + p->fuori +
                           " ha più di un evento in gioco: la scomposizione ne accetta uno solo per partita.";
    EXPECT_EQ(w->Cmdscomposizione->toolTip(), motivo);
    EXPECT_EQ(w->Cmdscomposizione->statusTip(), motivo);
    // The second event taken off: offered again, nothing more to say.
    ASSERT_TRUE(apri_pannello(1, 4));
    ASSERT_TRUE(utente::clicca(w->Command7));
    EXPECT_TRUE(w->Cmdscomposizione->isEnabled());
    EXPECT_TRUE(w->Cmdscomposizione->toolTip().isEmpty());
}

} // namespace
