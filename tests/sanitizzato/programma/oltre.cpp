/*
 * Reads index 10 of ten ints through the out-of-line voce.
 */
#include "sanitizzato/fila.h"

namespace vm::sentinella {

int leggi_oltre_la_fine() {
    const Fila<int> fila(10, 6);
    return fila.voce(fila.quante());
}

} // namespace vm::sentinella
