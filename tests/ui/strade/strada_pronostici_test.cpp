// The predictions road: Pronostici > Probabilità Alta, the compact chooser in front, a date of
// the shipped seasons typed, CALCOLO, the predictions window with its rows.
#include "strada.h"

#include "support/ui/didascalie.h"
#include "ui/analysis/frm_pronostici.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/grprogress.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/finestre.h"
#include "ui/shell/form_ProgressBar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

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

// What the busy window does while it is watched: the paints of its bar and the ticks of its timers.
class AttivitaBarra : public QObject {
public:
    explicit AttivitaBarra(vm::ui::shell::form_ProgressBar* finestra) : barra_(finestra->GRProgress1) {
        qApp->installEventFilter(this);
        for (QTimer* t : finestra->findChildren<QTimer*>()) connect(t, &QTimer::timeout, this, [this] { ++scatti; });
    }
    ~AttivitaBarra() override { qApp->removeEventFilter(this); }
    int pitture = 0, scatti = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && barra_ && o->isWidgetType() &&
            (o == barra_ || barra_->isAncestorOf(static_cast<QWidget*>(o))))
            ++pitture;
        return false;
    }

private:
    QPointer<QWidget> barra_;
};

// Probabilità Alta on a day without matches: the search says so, then the predictions say that
// none can be derived. Behind each box, while it waits for the user, the busy bar stands still:
// no paint of it and no tick of its timers.
TEST_P(StradaPronostici, BehindTheBoxesOfADayWithoutMatchesTheBusyBarStandsStill) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(menu(m, {"    &Pronostici", "Probabilità &Alta"}));
    auto* scelta = finestra<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(utente::clicca(scelta->Option1[1]));
    ASSERT_TRUE(utente::clicca(scelta->txtData));
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(utente::scrivi("01/07/2026"));

    struct Vista {
        QString testo;
        bool barra_visibile = false, barra_in_moto = false;
        int pitture = -1, scatti = -1;
    };
    std::vector<Vista> viste;
    const auto osserva = [&viste](QWidget* box) {
        Vista v;
        if (auto* b = qobject_cast<QMessageBox*>(box)) v.testo = b->text();
        auto* attesa = finestra<vm::ui::shell::form_ProgressBar>(finestre::form_ProgressBar::id);
        if (attesa) {
            v.barra_visibile = attesa->GRProgress1->isVisible();
            v.barra_in_moto = attesa->GRProgress1->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
            AttivitaBarra attivita(attesa);
            QTest::qWait(300);  // thirty steps of a moving bar
            v.pitture = attivita.pitture;
            v.scatti = attivita.scatti;
        }
        viste.push_back(v);
    };
    {
        utente::Risposta prima(t("OK")), seconda(t("OK"));
        prima.alla_vista = seconda.alla_vista = osserva;
        ASSERT_TRUE(utente::clicca(scelta->cmdconferma_camp));
        ASSERT_TRUE(utente::attendi([&] { return prima.arrivata() && seconda.arrivata(); }, "both boxes"));
    }
    ASSERT_EQ(viste.size(), 2u);
    EXPECT_TRUE(viste[0].testo.startsWith(t("Nessuna partita da mostrare per la data %1 (entro %2 giorni).").left(20)))
        << viste[0].testo.toStdString();
    EXPECT_EQ(viste[1].testo, t("Pronostici Statisticamente non Ricavabili"));
    for (const Vista& v : viste) {
        SCOPED_TRACE(v.testo.toStdString());
        EXPECT_TRUE(v.barra_visibile);  // the busy window stands behind the box
        EXPECT_FALSE(v.barra_in_moto);
        EXPECT_EQ(v.pitture, 0);
        EXPECT_EQ(v.scatti, 0);
    }
    EXPECT_EQ(finestra<vm::ui::analisi::frm_pronostici>(finestre::frm_pronostici::id), nullptr);
}

VM_STRADA_IN_DUE_LINGUE(StradaPronostici);

} // namespace
