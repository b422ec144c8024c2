// A window both programs show is declared by each program with its own actions: here the
// companion's.
#include "support/ui/finestra_condivisa.h"
#include "support/ui/programma.h"
#include "ui/common/registry.h"

namespace {
constexpr vm::ui::IdFinestra kCondivisa{"frmprova_condivisa"};
QStringList eseguite;
} // namespace

VM_REGISTER_WINDOW_WITH(frmprova_condivisa, [] {
    return new frmprova_condivisa({
        .nuova_ricerca = [] { eseguite << "compagno: nuova ricerca"; },
        .apri = [](int riga) { eseguite << QStringLiteral("compagno: apri %1").arg(riga); },
    });
});

class FinestraCondivisa : public ProgrammaDiProva {};

TEST_F(FinestraCondivisa, RunsTheActionsItsProgramGaveIt) {
    eseguite.clear();
    ASSERT_TRUE(usa_finestra_condivisa(kCondivisa));
    EXPECT_EQ(eseguite, QStringList({"compagno: apri 3", "compagno: nuova ricerca"}));
}
