// Every window of the main program, in both languages, shown in the running program as its menus
// show it: each access key of the window, pressed with Alt where the focus is, acts on the
// window's own control, never on the main menu bar (whose letters many of them share).
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/tasti_accesso.h"
#include "ui/filters/and_link2_tot.h"
#include "ui/filters/form_ANDLINK.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace {

namespace finestre = vm::ui::shell::finestre;

class StradaTasti : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {};

TEST_P(StradaTasti, OgniTastoDAccessoAgisceSulControlloDellaSuaFinestra) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    // Each window as its menu item opens it (its controls set for the work it opens for), on its
    // own: the windows of the one before are closed, so that the menus are free again.
    const auto mostra = [m](vm::ui::IdFinestra id) -> QWidget* {
        auto& r = vm::ui::Registry::instance();
        if (id == finestre::MDIForm1::id) return nullptr;
        for (const vm::ui::IdFinestra& altra : vm::ui::shell::catalogo().finestre)
            if (!(altra == finestre::MDIForm1::id)) r.unload(altra);
        smaltisci();
        // The editor's range and T-Link dialog, opened over its editor as the editor opens it.
        for (const vm::ui::filtri::VarianteEditore* v :
             {&vm::ui::filtri::variante_sviluppo, &vm::ui::filtri::variante_scommessa, &vm::ui::filtri::variante_gp})
            if (id == v->dialogo) {
                auto* e = qobject_cast<vm::ui::filtri::form_ANDLINK*>(vm::ui::shell::mostra_figlia(v->id));
                auto* d = r.get<vm::ui::filtri::and_link2_tot>(id);
                if (!e || !d) return nullptr;
                smaltisci();
                d->apri(e, 0);
                return d;
            }
        if (id == finestre::frmSplash::id) {
            QWidget* s = r.get(id);
            s->show();
            return s;
        }
        for (const vm::ui::Accesso& a : vm::ui::shell::catalogo().accessi) {
            QAction* voce = m->voce(a.controllo);
            if (!a.apre.contains(id) || !voce || !voce->isEnabled()) continue;
            voce->trigger();
            smaltisci();
            if (QPointer<QWidget> w = r.find(id); w && w->isVisible()) {
                // Opened behind the first window of its route (the betting window behind the
                // chooser): that one done and closed, as the user meets it next.
                if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget()); s && s->mdiArea()->activeSubWindow() != s) {
                    for (const vm::ui::IdFinestra& altra : vm::ui::shell::catalogo().finestre)
                        if (!(altra == finestre::MDIForm1::id) && !(altra == id) && r.find(altra) && r.find(altra)->isVisible())
                            r.unload(altra);
                    smaltisci();
                }
                if (w) return w;
            }
            break;
        }
        // A window that its route shows later (behind the route's first window): on its own.
        for (const vm::ui::IdFinestra& altra : vm::ui::shell::catalogo().finestre)
            if (!(altra == finestre::MDIForm1::id) && !(altra == id)) r.unload(altra);
        smaltisci();
        return vm::ui::shell::mostra_figlia(id);
    };
    const ::StradaTasti esito = strada_dei_tasti(vm::ui::shell::catalogo(), mostra, m->menuBar());
    EXPECT_TRUE(esito.difetti.isEmpty()) << esito.difetti.join(u'\n').toStdString();
    // The road met the menu bar's letters: the keys it shares with the windows were pressed too.
    EXPECT_GT(esito.premuti, 40);
    EXPECT_GT(esito.pannelli, 0);
    EXPECT_GT(esito.esc, 15);  // windows, panels and faces whose way out Esc pressed
    EXPECT_GT(esito.caselle, 5);  // windows closed by their ×
    // The windows of work, opened empty, hold nothing to lose: none asks (their own tests press Esc
    // with work in them).
    EXPECT_EQ(esito.chieste.join(u' ').toStdString(), "");
    EXPECT_GT(esito.anche_nel_menu.size(), 5) << esito.anche_nel_menu.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lingue, StradaTasti, ::testing::Values("italiano", "inglese"));

} // namespace
