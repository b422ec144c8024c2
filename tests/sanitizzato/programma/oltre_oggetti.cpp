/*
 * Does the same read with long, instantiating Fila<long>::voce here.
 */
#include "sanitizzato/fila.h"

namespace vm::sentinella {

long leggi_oltre_la_fine_oggetti() {
    const Fila<long> fila(10, 6);
    return fila.voce(fila.quante());
}

} // namespace vm::sentinella
