#pragma once
// Parts of the programs kept in libraries of their own in the folder "parti" beside the programs
// (parti/libvelmar_rete.so for "velmar_rete"): loaded at their first use, with the system libraries they need, instead of at
// every start. A part that cannot be loaded is said, never taken as missing data.
#include "core/translation/traduci.h"

#include <QString>

#include <atomic>
#include <mutex>

namespace vm::programma {

// What a caller says when a part cannot be loaded (an Italian text for traduci), followed by the
// detail simbolo_della_parte gives.
inline constexpr const char* parte_non_caricata = vm::lingua::da_tradurre("Il programma non può caricare una sua parte");

// The address of `simbolo` in the part `nome`, loaded on the first call: the library in "parti"
// beside the running program, else one on the program's library path (the build's "parti" for
// the tests, benchmarks and tools, through their run path). Null, with the library's name and the loader's reason in `dettaglio`,
// when it cannot be loaded or lacks the symbol.
void* simbolo_della_parte(const char* nome, const char* simbolo, QString* dettaglio);

// The operations the part `nome` gives through its function `simbolo` (which returns them as a
// `const Operazioni*`), loaded on the first call from any thread; null, with `dettaglio` as
// simbolo_della_parte says it, while the part cannot be loaded (tried again at the next call).
template <class Operazioni>
const Operazioni* operazioni_della_parte(const char* nome, const char* simbolo, QString* dettaglio) {
    static std::atomic<const Operazioni*> caricate{nullptr};
    static std::mutex mutex;
    if (const Operazioni* o = caricate.load(std::memory_order_acquire)) return o;
    const std::lock_guard lock(mutex);
    if (!caricate.load(std::memory_order_relaxed))
        if (auto dai = reinterpret_cast<const Operazioni* (*)()>(simbolo_della_parte(nome, simbolo, dettaglio)))
            caricate.store(dai(), std::memory_order_release);
    return caricate.load(std::memory_order_relaxed);
}

} // namespace vm::programma
