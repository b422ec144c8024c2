#include "core/programma/parte_caricata.h"

#include <dlfcn.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace vm::programma {

namespace {

// The folders the running program's own libraries are looked for in (its run path among them), in
// their order. Looked up here rather than left to the loader: a sanitized build's loader takes
// the sanitizer's run path for the caller's.
std::vector<std::filesystem::path> cartelle_di_ricerca() {
    std::vector<std::filesystem::path> cartelle;
    void* programma = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo misura;
    if (!programma || dlinfo(programma, RTLD_DI_SERINFOSIZE, &misura) != 0) return cartelle;
    std::vector<std::max_align_t> spazio(misura.dls_size / sizeof(std::max_align_t) + 1);
    auto* info = reinterpret_cast<Dl_serinfo*>(spazio.data());
    if (dlinfo(programma, RTLD_DI_SERINFOSIZE, info) != 0 || dlinfo(programma, RTLD_DI_SERINFO, info) != 0) return cartelle;
    for (unsigned i = 0; i < info->dls_cnt; ++i) cartelle.emplace_back(info->dls_serpath[i].dls_name);
    return cartelle;
}

void* apri(const std::string& file) {
    std::error_code ec;
    std::vector<std::filesystem::path> cartelle{std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "parti"};
    for (const auto& c : cartelle_di_ricerca()) cartelle.push_back(c);
    for (const auto& c : cartelle)
        if (std::filesystem::exists(c / file, ec)) return dlopen((c / file).c_str(), RTLD_NOW | RTLD_LOCAL);
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);  // not found: the loader says so
}

} // namespace

void* simbolo_della_parte(const char* nome, const char* simbolo, QString* dettaglio) {
    const std::string file = std::string("lib") + nome + ".so";
    void* libreria = apri(file);
    void* indirizzo = libreria ? dlsym(libreria, simbolo) : nullptr;
    if (!indirizzo && dettaglio) {
        const char* perche = dlerror();
        *dettaglio = perche ? QString::fromLocal8Bit(perche) : QString::fromStdString(file);
    }
    return indirizzo;
}

} // namespace vm::programma
