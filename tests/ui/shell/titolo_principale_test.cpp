// The main window's caption follows the working window in front: a route's caption (a saved bet
// opened) goes with the windows of that route, the windows opened from the menus show the
// program's title, and with every working window closed the program's title comes back.
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;
using vm::ui::shell::cornice;

namespace {

constexpr vm::ui::IdFinestra kSviluppo{"frmtitolo_sviluppo"};
constexpr vm::ui::IdFinestra kFiltro{"frmtitolo_filtro"};

// A development window with a button that opens another window from it.
class SviluppoDiProva : public QWidget {
public:
    SviluppoDiProva() {
        resize(240, 120);
        auto* b = new QPushButton(QStringLiteral("Filtro"), this);
        b->setObjectName("cmdfiltro");
        b->setGeometry(20, 20, 120, 30);
        connect(b, &QPushButton::clicked, this, [] {
            if (QWidget* f = vm::ui::shell::mostra_figlia(kFiltro)) vm::ui::shell::sposta_figlia(f, 300, 0);
        });
    }
};

class TitoloPrincipale : public ProgrammaDiProva {};

TEST_F(TitoloPrincipale, TheCaptionFollowsTheWindowInFront) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    m->resize(1000, 720);
    ASSERT_TRUE(utente::mostra(m));
    Registry::instance().declare("frmtitolo_sviluppo", &QWidget::staticMetaObject, [] { return new SviluppoDiProva; });
    Registry::instance().declare("frmtitolo_filtro", &QWidget::staticMetaObject, [] {
        auto* w = new QWidget;
        w->resize(240, 120);
        return w;
    });
    const QString programma = QStringLiteral("Velmora Zentar 2012");
    const QString sistema = QStringLiteral("Velmora Zentar - Scommessa in linea:   gpsvil");
    EXPECT_EQ(m->windowTitle(), programma);

    // A saved bet opened: its name in the caption, its development in front.
    vm::ui::shell::imposta_titolo_principale(sistema);
    QWidget* sviluppo = vm::ui::shell::mostra_figlia(kSviluppo);
    ASSERT_NE(sviluppo, nullptr);
    vm::ui::shell::sposta_figlia(sviluppo, 0, 0);
    EXPECT_EQ(m->windowTitle(), sistema);
    // A window opened from the development carries its caption.
    ASSERT_TRUE(utente::clicca(sviluppo->findChild<QPushButton*>("cmdfiltro")));
    ASSERT_TRUE(vm::ui::form_caricata(kFiltro));
    EXPECT_EQ(m->windowTitle(), sistema);
    // A window from the menus: the program's title while it is in front.
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnufile"), m->voce("mnuhandicap")}));
    QWidget* handicap = Registry::instance().find(finestre::Form_handicap::id);
    ASSERT_NE(handicap, nullptr);
    vm::ui::shell::sposta_figlia(handicap, 0, 300);
    EXPECT_EQ(m->windowTitle(), programma);
    // The development clicked: in front again, with its caption.
    ASSERT_TRUE(utente::clicca_in(cornice(sviluppo), QPoint(cornice(sviluppo)->width() / 2, 6)));
    EXPECT_EQ(m->area()->activeSubWindow(), cornice(sviluppo));
    EXPECT_EQ(m->windowTitle(), sistema);

    // The development and its filter closed: the window left in front shows the program's title,
    // and so does the workspace with no window.
    ASSERT_TRUE(utente::chiudi(vm::ui::Registry::instance().find(kFiltro)));
    ASSERT_TRUE(utente::clicca_in(cornice(sviluppo), QPoint(cornice(sviluppo)->width() / 2, 6)));
    EXPECT_EQ(m->windowTitle(), sistema);
    cornice(sviluppo)->close();  // as a development's own Esci closes it
    smaltisci();
    ASSERT_FALSE(vm::ui::form_caricata(kSviluppo));
    EXPECT_EQ(m->windowTitle(), programma);
    ASSERT_TRUE(utente::chiudi(handicap));
    smaltisci();
    EXPECT_EQ(m->windowTitle(), programma);
    // The cup archive from the menus after it.
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnuarchivi"), m->voce("mnucompetizioni")}));
    EXPECT_TRUE(vm::ui::form_caricata(finestre::Form_coppa::id));
    EXPECT_EQ(m->windowTitle(), programma);
    Registry::instance().unload(finestre::Form_coppa::id);
    smaltisci();
}

} // namespace
