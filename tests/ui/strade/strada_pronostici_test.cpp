// The predictions road: Pronostici > Probabilità Alta, the compact chooser in front, a date of
// the shipped seasons typed, CALCOLO, the predictions window with its rows.
#include "strada.h"

#include "support/ui/didascalie.h"
#include "ui/analysis/frm_pronostici.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/finestre.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace finestre = vm::ui::shell::finestre;

namespace {

using StradaPronostici = Strada;

TEST_P(StradaPronostici, FromTheCompactChooserToThePredictions) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(menu(m, {"    &Pronostici", "Probabilità &Alta"}));
    auto* scelta = finestra<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(scelta->compatta());
    // Every caption the compact chooser shows whole, "Esci" and "CALCOLO" to their bottoms (the
    // rest of its page stands outside the window, unseen).
    QStringList tagliati;
    QWidget* vista = scelta;
    for (QWidget* c : vista->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(vista) || !vista->rect().intersects(QRect(c->mapTo(vista, QPoint()), c->size()))) continue;
        const auto* l = qobject_cast<QLabel*>(c);
        const auto* b = qobject_cast<QAbstractButton*>(c);
        if (!l && !b) continue;
        // A button cut by the window's edge (the date panel covers the list's labels by design),
        // or a control too small for its own text.
        const bool troncato = b && c->visibleRegion() != QRegion(c->rect());
        if (troncato || (l && didascalie::etichetta_tagliata(l)) || (b && didascalie::pulsante_tagliato(b)))
            tagliati << c->objectName();
    }
    EXPECT_EQ(tagliati.join(' ').toStdString(), "");
    // The empty betting window behind it shows its match details at the left, against the grid
    // (as the statistics view will), not apart beyond the grid's scroll bar.
    {
        auto* v = finestra<vm::ui::scommessa::frmvelmora>(finestre::frmvelmora::id);
        ASSERT_NE(v, nullptr);
        const QRect dettagli = v->pic_cod->geometry(), griglia = v->Picture1->geometry();
        EXPECT_LT(dettagli.left(), griglia.left());
        EXPECT_GE(dettagli.right(), griglia.left() - 1);
        EXPECT_EQ(dettagli.top(), griglia.top());
    }
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        scelta->window()->grab().save(QStringLiteral("%1/scelta_compatta_%2.png").arg(cartella, GetParam()));

    // A day of the last match days of the shipped seasons, and the three days after it.
    ASSERT_TRUE(utente::clicca(scelta->Option1[1]));
    ASSERT_TRUE(utente::clicca(scelta->txtData));
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(utente::scrivi("16/05/2026"));
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma_camp));

    auto* p = finestra<vm::ui::analisi::frm_pronostici>(finestre::frm_pronostici::id);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(utente::attendi([p] { return p->isVisible(); }, "the predictions window"));
    EXPECT_GT(p->partite(), 0);
    EXPECT_GT(p->MSFlexGrid1->Rows(), 1);
    EXPECT_FALSE(p->MSFlexGrid1->TextMatrix(1, 2).isEmpty());
    // The predictions window is where the user acts now.
    EXPECT_TRUE(utente::clicca(p->MSFlexGrid1));
}

VM_STRADA_IN_DUE_LINGUE(StradaPronostici);

} // namespace
