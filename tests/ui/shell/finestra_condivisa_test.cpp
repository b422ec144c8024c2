// A window both programs show is declared by each program with its own actions: here the main
// program's, whose "Nuova Ricerca" runs the main window's typed procedure for a new football
// system.
#include "support/ui/finestra_condivisa.h"
#include "support/ui/programma.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>

namespace {
constexpr vm::ui::IdFinestra kCondivisa{"frmprova_condivisa"};
QList<int> righe_aperte;
} // namespace

VM_REGISTER_WINDOW_WITH(frmprova_condivisa, [] {
    namespace f = vm::ui::shell::finestre;
    return new frmprova_condivisa({
        .nuova_ricerca = [] { vm::ui::chiama(f::MDIForm1::mnusccalcio_Click); },
        .apri = [](int riga) { righe_aperte << riga; },
    });
});

class FinestraCondivisa : public ProgrammaDiProva {};

TEST_F(FinestraCondivisa, RunsTheActionsItsProgramGaveIt) {
    auto* m = vm::ui::Registry::instance().get<vm::ui::shell::MDIForm1>(vm::ui::shell::finestre::MDIForm1::id);
    ASSERT_NE(m, nullptr);
    righe_aperte.clear();
    ASSERT_TRUE(usa_finestra_condivisa(kCondivisa));
    EXPECT_EQ(righe_aperte, QList<int>({3}));
    // the new football system starts: the working menus are off while its windows are pending
    EXPECT_FALSE(m->voce("mnufile")->isEnabled());
}
