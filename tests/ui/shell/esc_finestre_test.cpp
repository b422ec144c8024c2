// Esc in the windows opened to do one thing is their way out, as the user meets it: the window
// opened as the program opens it, the focus where the window puts it, Esc pressed there; the
// window's own "Annulla" (or close button) is pressed and the window is gone.
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalSpy>

#include <string>

namespace finestre = vm::ui::shell::finestre;

namespace {

struct Caso {
    vm::ui::IdFinestra finestra;
    const char* pulsante;      // the button Esc presses (its objectName)
    const char* voce = nullptr;  // the main-menu item that opens the window, when one does
};

const Caso casi[] = {
    {finestre::Form_handicap::id, "cmdannulla", "mnuhandicap"},
    {finestre::frmapri::id, "Command2", "mnuapri"},
    {finestre::frmimporta::id, "cmdchiudi", "mnuimporta"},
    {finestre::frmfonti::id, "cmdchiudi", "mnufonti"},
    {finestre::Form_coppa2::id, "Command1"},
    {finestre::Form_f1a::id, "Command1"},
    {finestre::Form_f1c::id, "cmdesci"},
    {finestre::Form_f1d::id, "cmdesci"},
    {finestre::Form_piramide::id, "Command1"},
    {finestre::frm_pronostici::id, "Command1"},
    {finestre::frmCasaFuoricasa::id, "Command1"},
    {finestre::frmRisultatiTempoReale::id, "Command1"},
};

class EscFinestre : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscFinestre, EscPressesTheWayOutOfAWindowOpenedToDoOneThing) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra.nome);
        QWidget* w = nullptr;
        if (c.voce) {
            QAction* a = m->voce(c.voce);
            ASSERT_TRUE(a && a->isEnabled());
            a->trigger();
            w = vm::ui::Registry::instance().find(c.finestra);
        } else {
            w = vm::ui::shell::mostra_figlia(c.finestra);
        }
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(utente::attendi([w] { return w->isVisible(); }, "the window"));
        // The focus where the window puts it, or on the window itself when it has no place for it.
        if (!w->isAncestorOf(QApplication::focusWidget())) w->setFocus(Qt::OtherFocusReason);
        auto* via = w->findChild<QAbstractButton*>(QString::fromLatin1(c.pulsante));
        ASSERT_NE(via, nullptr);
        QSignalSpy premuto(via, &QAbstractButton::clicked);
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        EXPECT_EQ(premuto.count(), 1);
        EXPECT_TRUE(utente::attendi(
            [&c] {
                smaltisci();
                return !vm::ui::form_caricata(c.finestra) || !vm::ui::Registry::instance().find(c.finestra)->isVisible();
            },
            "the window to close"));
        vm::ui::Registry::instance().unload(c.finestra);
        smaltisci();
    }
}

INSTANTIATE_TEST_SUITE_P(, EscFinestre, ::testing::Values("italiano", "inglese"),
                         [](const auto& i) { return std::string(i.param); });

} // namespace
