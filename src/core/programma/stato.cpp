/*
 * Keeps one program-wide state, created at the first call of stato(), and derives its folder paths
 * from a single base.
 */
#include "core/programma/stato.h"

namespace vm::programma {

StatoProgramma& stato() {
    static StatoProgramma s;
    return s;
}

void imposta_cartelle(const QString& cartellaProgramma) {
    QString base = cartellaProgramma;
    if (!base.endsWith('/')) base += '/';
    auto& s = stato();
    s.cartella_programma = base;
    s.percorso_sistemi = base + "sistemi/";
    s.percorso_archivi = base + "archivi/";
}

} // namespace vm::programma
