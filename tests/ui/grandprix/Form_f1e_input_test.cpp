// What the user does while the grand-prix analysis runs: a click where the betting window then
// shows, or a key, is dropped; its "Annulla" still stops it, by Space as by a click, and by its
// access key, which the main menu's "Archivi" shares.
#include "support/ui/scommessa_gp_prova.h"
#include "support/ui/utente.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace f = vm::ui::shell::finestre;
using vm::ui::Registry;
using vm::ui::gp::Form_f1e;
using vm::ui::gp::Form_f1g;

namespace {

class AnalisiGpInput : public ScommessaGpDiProva {
protected:
    // The analysis window with the season's first grand prix chosen.
    Form_f1e* scelta() {
        nome_archivio = stagione();
        if (!vm::archivi::aggiorna_lista_gp() || !entra_nel_programma(dir, "italiano")) return nullptr;
        vm::ui::shell::principale()->voce("mnuscformula1")->trigger();
        auto* e = Registry::instance().find<Form_f1e>(f::Form_f1e::id);
        if (!e || e->ListView1->topLevelItemCount() < 1) return nullptr;
        QTreeWidgetItem* it = e->ListView1->topLevelItem(0);
        e->ListView1->setCurrentItem(it);
        if (!utente::clicca_in(e->ListView1->viewport(), e->ListView1->visualItemRect(it).center())) return nullptr;
        return e;
    }
    // The betting window as the analysis leaves it: shown, nothing picked, no panel, no message.
    void intatta() {
        auto* g = Registry::instance().find<Form_f1g>(f::Form_f1g::id);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible());
        EXPECT_FALSE(g->picquote2->isVisible());
        EXPECT_EQ(vm::gp::conta_gp(g->tabella()).eventi, 0);
        EXPECT_TRUE(risposte.ricevuti.isEmpty());
    }
};

TEST_F(AnalisiGpInput, UnClicDoveAppareLaFinestraDelleScommesseNonAgisce) {
    Form_f1e* e = scelta();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(utente::clicca_in_coda(e->cmdconferma));
    ASSERT_TRUE(utente::clicca(e->cmdconferma));
    QTest::qWait(20);
    intatta();
}

TEST_F(AnalisiGpInput, UnTastoNonAgisce) {
    Form_f1e* e = scelta();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(utente::premi_in_coda(e, Qt::Key_Space, QStringLiteral(" ")));
    ASSERT_TRUE(utente::premi_in_coda(e, Qt::Key_2, QStringLiteral("2")));
    ASSERT_TRUE(utente::clicca(e->cmdconferma));
    QTest::qWait(20);
    intatta();
}

TEST_F(AnalisiGpInput, AnnullaFermaLAnalisiColTastoSpazio) {
    Form_f1e* e = scelta();
    ASSERT_NE(e, nullptr);
    QTimer::singleShot(0, e, [e] {
        e->cmdannulla->setFocus();
        EXPECT_TRUE(utente::premi_in_coda(e, Qt::Key_Space, QStringLiteral(" ")));
    });
    ASSERT_TRUE(utente::clicca(e->cmdconferma));
    auto* g = Registry::instance().find<Form_f1g>(f::Form_f1g::id);
    EXPECT_TRUE(!g || !g->isVisible());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->cmdconferma->isEnabled());
}

TEST_F(AnalisiGpInput, AnnullaFermaLAnalisiColSuoTastoDAccesso) {
    Form_f1e* e = scelta();
    ASSERT_NE(e, nullptr);
    // Pressed while the analysis runs, wherever the focus then is.
    QTimer::singleShot(0, e, [] { EXPECT_TRUE(utente::premi(Qt::Key_A, Qt::AltModifier)); });
    ASSERT_TRUE(utente::clicca(e->cmdconferma));
    auto* g = Registry::instance().find<Form_f1g>(f::Form_f1g::id);
    EXPECT_TRUE(!g || !g->isVisible());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->cmdconferma->isEnabled());
    EXPECT_EQ(vm::ui::shell::principale()->menuBar()->activeAction(), nullptr);
}

} // namespace
