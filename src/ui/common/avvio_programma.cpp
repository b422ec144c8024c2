#include "ui/common/avvio_programma.h"

#include "core/programma/cartelle.h"
#include "core/programma/stato.h"
#include "core/translation/lingua.h"
#include "ui/common/icona.h"
#include "ui/common/invio_pulsante.h"
#include "ui/common/lingua_qt.h"

#include <QApplication>

namespace vm::ui {

void prepara_interfaccia(const QString& cartella_programma) {
    vm::programma::imposta_cartelle(cartella_programma);
    vm::programma::crea_cartelle_programma();
    vm::lingua::carica_lingua();
    installa_traduzioni_qt(vm::programma::stato().lingua);
    QApplication::setWindowIcon(icona_programma());
    invio_preme_pulsanti();
}

} // namespace vm::ui
