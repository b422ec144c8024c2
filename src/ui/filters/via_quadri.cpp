#include "ui/filters/via_quadri.h"

#include "core/filters/tabelle_and_link.h"
#include "core/translation/traduci.h"
#include "ui/common/messaggi.h"

namespace vm::ui::filtri {

bool via_quadri_and_link(QWidget* padre) {
    auto& t = vm::filtri::tabelle_and_link();
    if (t.num_and_link[0] <= 0) return true;
    using vm::lingua::traduci;
    const QString testo = traduci(QStringLiteral("Attenzione! La modifica, conferma o aggiunta di eventi comporta "
                                                 "l'eliminazione dei quadri And/Link impostati.")) +
                          QLatin1Char('\n') + traduci(QStringLiteral("Confermi Modifica?"));
    if (!domanda(testo, TitoloMessaggio::Programma2012, padre)) return false;
    vm::filtri::azzera_filtri(t);
    return true;
}

} // namespace vm::ui::filtri
