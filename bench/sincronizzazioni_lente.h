#pragma once
// A slow disk played inside a benchmark program: every forced write of the process (fsync,
// fdatasync, syncfs, sync, msync, sync_file_range), on any thread and from any library (the
// program's own, the toolkit's lock file), waits `ritardo_ms` before it is made. The program's
// definitions stand in for the C library's (the dynamic linker takes the program's first), the
// real call is made through the next definition. Include it in one file of one benchmark only.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <type_traits>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace sincronizzazioni_lente {

inline std::atomic<int> ritardo_ms{0};
// The forced writes made, and when the first and the last of them ended (steady clock,
// nanoseconds; 0 for none): azzera() starts a count.
inline std::atomic<int> fatte{0};
inline std::atomic<long long> prima_fine_ns{0}, ultima_fine_ns{0};
inline void azzera() {
    fatte = 0;
    prima_fine_ns = 0;
    ultima_fine_ns = 0;
}

inline long long adesso_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The call named, made after the delay; each wrapper keeps its own real function.
template <class F> F* reale(const char* nome) { return reinterpret_cast<F*>(dlsym(RTLD_NEXT, nome)); }
inline void finita() {
    const long long t = adesso_ns();
    long long nessuna = 0;
    prima_fine_ns.compare_exchange_strong(nessuna, t);
    ultima_fine_ns = t;
    ++fatte;
}
template <class F, class... A> auto rallentata(F* chiamata, A... argomenti) {
    if (const int r = ritardo_ms.load()) std::this_thread::sleep_for(std::chrono::milliseconds(r));
    if constexpr (std::is_void_v<decltype(chiamata(argomenti...))>) {
        chiamata(argomenti...);
        finita();
    } else {
        auto esito = chiamata(argomenti...);
        finita();
        return esito;
    }
}


// The short mode of CI (a small --benchmark_min_time), where the benchmarks play a less slow disk.
inline bool modo_corto(int argc, char** argv) {
    const char* chiave = "--benchmark_min_time=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], chiave, std::strlen(chiave)) == 0) return std::atof(argv[i] + std::strlen(chiave)) < 0.1;
    return false;
}

} // namespace sincronizzazioni_lente

#define SINCRONIZZAZIONE_LENTA(tipo, nome, firma, ...)                                        \
    {                                                                                            \
        static auto* const r = sincronizzazioni_lente::reale<firma>(#nome);                       \
        return sincronizzazioni_lente::rallentata(r, __VA_ARGS__);                               \
    }

extern "C" {
int fsync(int fd) SINCRONIZZAZIONE_LENTA(int, fsync, int(int), fd)
int fdatasync(int fd) SINCRONIZZAZIONE_LENTA(int, fdatasync, int(int), fd)
int syncfs(int fd) noexcept SINCRONIZZAZIONE_LENTA(int, syncfs, int(int), fd)
int msync(void* indirizzo, size_t quanti, int modo) SINCRONIZZAZIONE_LENTA(int, msync, int(void*, size_t, int), indirizzo, quanti, modo)
int sync_file_range(int fd, off_t da, off_t quanti, unsigned int modo)
    SINCRONIZZAZIONE_LENTA(int, sync_file_range, int(int, off_t, off_t, unsigned int), fd, da, quanti, modo)
void sync() noexcept {
    static auto* const r = sincronizzazioni_lente::reale<void()>("sync");
    sincronizzazioni_lente::rallentata(r);
}
}
#undef SINCRONIZZAZIONE_LENTA
