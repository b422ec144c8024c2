/*
 * Makes the saved-systems folder along with its missing parents, and succeeds when it is already
 * there.
 */
#include "core/programma/cartelle.h"

#include "core/programma/stato.h"

#include <QDir>

namespace vm::programma {

bool crea_cartelle_programma() {
    const QString& sistemi = stato().percorso_sistemi;
    return !sistemi.isEmpty() && QDir().mkpath(sistemi);
}

} // namespace vm::programma
