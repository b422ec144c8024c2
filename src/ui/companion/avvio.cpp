#include "ui/companion/avvio.h"

#include "core/shell/avvio.h"

#include "ui/common/avvio_programma.h"
#include "ui/common/cartella_rifiutata.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"

#include <QDir>
#include <QWidget>

namespace vm::ui::compagno {

namespace {

BloccoDellaCorsa& blocco() {
    static BloccoDellaCorsa b(QStringLiteral("Vantaggio Matematico è già aperto in questa cartella."));
    return b;
}

} // namespace

int uscita_compagno_rifiutato() { return blocco().uscita(); }

bool avvia_compagno(const QString& cartella_programma, bool archivi_aggiunti) {
    prepara_interfaccia(cartella_programma);
    // One companion per folder: a second one says so and ends, before any window of its own.
    const QString cartella = QDir(cartella_programma).absolutePath();
    if (!blocco().gia_tenuto(cartella)) {
        vm::shell::CartellaBloccata perche = vm::shell::CartellaBloccata::altro_programma;
        auto file = vm::shell::blocca_cartella_compagno(cartella, &perche);
        if (!blocco().tieni(cartella, std::move(file), perche)) return false;
    }
    QWidget* w = Registry::instance().get(finestre::form_qorv1::id);
    if (w) {
        centra_form(w);
        w->show();
    }
    // The folder's lock (made durable by a forced write) and what it guards run off the interface
    // thread once the window is up: the window is drawn meanwhile (not frozen) and takes no input
    // until done (a step), and nothing is read or written there without the lock.
    lavoro_in_background([archivi_aggiunti] { vm::shell::ripresa_compagno_nelle_cartelle(archivi_aggiunti); });
    return true;
}

} // namespace vm::ui::compagno
