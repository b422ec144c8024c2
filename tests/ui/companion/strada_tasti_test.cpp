// Every window of the companion, in both languages, with each of its hidden panels raised as the
// window raises it: each access key, pressed with Alt where the focus is, acts on the window's own
// control (the odds-entry panel's two "Inserisci" once shared their I). The bookmakers' panel
// raised over the main window takes its keys before the window's buttons with the same letters.
#include "avvio_in_lingua.h"
#include "support/ui/programma.h"
#include "support/ui/tasti_accesso.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/common/tasti_finestra.h"
#include "ui/companion/avvio.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;

class StradaTastiCompagno : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        for (const vm::ui::IdFinestra& id : vm::ui::compagno::catalogo().finestre) Registry::instance().unload(id);
        ProgrammaDiProva::TearDown();
    }
    form_qorv1* avvia() {
        return avvia_compagno_in_lingua(dir.path(), GetParam());
    }
};

TEST_P(StradaTastiCompagno, OgniTastoDAccessoAgisceSulControlloDellaSuaFinestra) {
    ASSERT_NE(avvia(), nullptr);
    // Each window shown as the window it stands over opens it: that one in front first.
    const auto mostra = [](vm::ui::IdFinestra id) -> QWidget* {
        QWidget* w = Registry::instance().get(id);
        if (!w) return nullptr;
        if (QWidget* sopra = w->parentWidget() ? w->parentWidget()->window() : nullptr; sopra && sopra->isVisible()) {
            sopra->activateWindow();
            QApplication::setActiveWindow(sopra);
            if (!QTest::qWaitForWindowActive(sopra)) return nullptr;
        }
        w->show();
        return w;
    };
    const ::StradaTasti esito = strada_dei_tasti(vm::ui::compagno::catalogo(), mostra, nullptr);
    EXPECT_TRUE(esito.difetti.isEmpty()) << esito.difetti.join(u'\n').toStdString();
    EXPECT_GT(esito.premuti, 25);
    EXPECT_GT(esito.pannelli, 0);
    EXPECT_GT(esito.esc, 4);
    EXPECT_GT(esito.caselle, 0);  // windows closed by their ×
    // The odds window, whose "ESCI" ends the program, holds no odds typed: it does not ask.
    EXPECT_EQ(esito.chieste.size(), 0) << esito.chieste.join(u'\n').toStdString();
}

// Opened by its key, the bookmakers' panel holds the window: its "Annulla", "Conferma" and
// "Chiudi" are pressed by their keys, the window's "Apri", "Apri finestra di calcolo" and
// "Download" with the same letters are disabled meanwhile, and enabled again once it closes, the
// focus back on "BookMakers".
TEST_P(StradaTastiCompagno, IlPannelloDeiBookmakerPrendeISuoiTastiPrimaDellaFinestra) {
    form_qorv1* w = avvia();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    const auto premi = [](QPushButton* b) { return utente::premi(Qt::Key(vm::ui::tasto_di(b->text()).unicode()), Qt::AltModifier); };
    ASSERT_TRUE(w->cmdapri->isEnabled() && w->Command17->isEnabled() && w->Command18->isEnabled());
    QSignalSpy apri(w->cmdapri, &QPushButton::clicked), calcolo(w->Command17, &QPushButton::clicked);
    QSignalSpy scarica(w->Command18, &QPushButton::clicked), annulla(w->Command2, &QPushButton::clicked);
    QSignalSpy conferma(w->cmdconferma, &QPushButton::clicked), chiudi(w->Command3, &QPushButton::clicked);
    ASSERT_TRUE(premi(w->cmdrinomina));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->Frame_book->isVisible(); }));
    for (QPushButton* b : {w->cmdapri, w->Command17, w->Command18}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton* b : {w->Command2, w->cmdconferma}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_TRUE(premi(b));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(annulla.count(), 1);
    EXPECT_EQ(conferma.count(), 1);
    EXPECT_FALSE(w->Frame_book->isVisible());  // "Conferma" saved the list and closed the panel
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->cmdrinomina->hasFocus(); }));
    for (QPushButton* b : {w->cmdapri, w->Command17, w->Command18}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    ASSERT_TRUE(premi(w->cmdrinomina));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->Frame_book->isVisible(); }));
    ASSERT_TRUE(premi(w->Command3));
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Frame_book->isVisible(); }));
    EXPECT_EQ(chiudi.count(), 1);
    EXPECT_EQ(apri.count() + calcolo.count() + scarica.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lingue, StradaTastiCompagno, ::testing::Values("italiano", "inglese"));

} // namespace
