// The main program's chooser: "CALCOLO" hands the choice to the football betting window's
// statistics search; closing it unloads the betting window too and gives the menus back.
#include "core/programma/stato.h"
#include "ui/common/attesa.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/form_ProgressBar.h"
#include "ui/shell/principale.h"
#include "ui/update/aggiornamento_online.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace vm::ui::analisi {

namespace {

namespace f = shell::finestre;

// The chooser and the betting window are unloaded once the click that asks for it is over (the
// window cannot be destroyed inside its own handler), and before anything opens a new chooser.
void esci(bool poi_aggiorna) {
    QMetaObject::invokeMethod(
        qApp,
        [poi_aggiorna] {
            auto& registro = Registry::instance();
            {
                // Both leave the screen with their frames in one redraw of the main window: each
                // frame hidden at once (it would otherwise stay up, empty, until the event loop
                // gets back to it, all through the update below) and gone before the redraw.
                FinestraBloccata b(shell::principale());
                for (IdFinestra id : {f::Form_scelta_camp::id, f::frmvelmora::id}) {
                    if (QMdiSubWindow* s = shell::cornice(registro.find(id))) s->hide();
                    registro.unload(id);
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            if (!poi_aggiorna) return;
            DoEventsOra();
            chiama(f::MDIForm1::mnuaggiorna_Click);
            chiama(f::MDIForm1::mnusccalcio_Click);  // a new system on the lists just rebuilt
        },
        Qt::QueuedConnection);
}

void conferma(Form_scelta_camp& scelta) {
    const bool compatta = scelta.compatta();
    const vm::analisi::SceltaAnalisi s = scelta.scelta();
    auto& registro = Registry::instance();
    if (!registro.get(f::frmvelmora::id)) return;  // no betting window in this program yet
    if (!compatta) {
        chiama(f::frmvelmora::Command6_Click, s);
        return;
    }
    // The predictions window takes the betting window's place: the table is made out of sight.
    if (QWidget* v = registro.find(f::frmvelmora::id)) {
        if (QMdiSubWindow* cornice = shell::cornice(v)) cornice->hide();
        else v->hide();
    }
    shell::form_ProgressBar::mostra();
    DoEventsOra();
    chiama(f::frmvelmora::RicercaPronostici, s);
    // The forecasts over the table just built; the predictions window they open stays.
    if (vm::programma::stato().tipo_pronostici == QLatin1String("Alta")) chiama(f::frmvelmora::AvviaPronosticiAlti);
    else chiama(f::frmvelmora::AvviaPronosticiMedi);
    vm::programma::stato().tipo_pronostici.clear();
    registro.unload(f::frmcampionati::id);
    registro.unload(f::frmCasaFuoricasa::id);
    shell::form_ProgressBar::scarica();
    esci(false);
}

AzioniScelta azioni() {
    return {
        .controlli_data = true,
        .testo_conferma = QStringLiteral("CALCOLO"),
        .conferma = conferma,
        .esci = esci,
        .aggiornamento_possibile =
            [] { return shell::comando_dichiarato(QStringLiteral("mnuaggiorna_Click")) && !aggiornamento::in_corso(); },
        .chiusa = [] { shell::abilita_menu(Registry::instance().find(f::Form_scelta_camp::id)); },
        .principale = [] { return static_cast<QWidget*>(shell::principale()); },
        .cornice = [](QWidget* w) { return static_cast<QWidget*>(shell::cornice(w)); },
    };
}

} // namespace

VM_REGISTER_WINDOW_WITH(Form_scelta_camp, [] { return new Form_scelta_camp(azioni()); });

} // namespace vm::ui::analisi
