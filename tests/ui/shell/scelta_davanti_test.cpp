// The menu items that open the betting window behind the analysis chooser leave the chooser in
// front: the user reaches its controls with a click where the screen shows them.
#include "core/analysis/archivi_prova.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"

#include <QMenuBar>
#include <QRadioButton>

namespace finestre = vm::ui::shell::finestre;

namespace {

struct Via {
    const char* nome;
    QStringList menu;
};

class SceltaDavanti : public ProgrammaDiProva, public ::testing::WithParamInterface<Via> {};

TEST_P(SceltaDavanti, TheChooserComesInFront) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), GetParam().menu));
    auto* scelta = vm::ui::Registry::instance().find<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(vm::ui::form_caricata(finestre::frmvelmora::id));
    // "Analisi per data" is offered by the full and by the compact chooser alike.
    ASSERT_TRUE(utente::clicca(scelta->Option1[1]));
    EXPECT_TRUE(scelta->Option1[1]->isChecked());
}

INSTANTIATE_TEST_SUITE_P(, SceltaDavanti,
                         ::testing::Values(Via{"Calcio", {"Gestione Scommesse", "Calcio"}},
                                           Via{"NuovaScommessa", {"File", "Nuova Scommessa Calcio"}},
                                           Via{"ProbabilitaAlta", {"Pronostici", "Probabilità Alta"}},
                                           Via{"ProbabilitaMedioAlta", {"Pronostici", "Probabilità Medio/Alta"}}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
