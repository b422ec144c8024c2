#include "ui/companion/avvio.h"

#include "core/shell/avvio.h"

#include "ui/common/avvio_programma.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"

#include <QWidget>

namespace vm::ui::compagno {

void avvia_compagno(const QString& cartella_programma, bool archivi_aggiunti) {
    prepara_interfaccia(cartella_programma);
    vm::shell::ripresa_compagno(cartella_programma, archivi_aggiunti);
    QWidget* w = Registry::instance().get(finestre::form_qorv1::id);
    if (!w) return;
    centra_form(w);
    w->show();
}

} // namespace vm::ui::compagno
