#include "core/programma/parte_caricata.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vm::programma {

namespace {

void* apri(const std::string& file) {
    std::error_code ec;
    const std::filesystem::path accanto = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "parti" / file;
    if (!ec && std::filesystem::exists(accanto, ec)) return dlopen(accanto.c_str(), RTLD_NOW | RTLD_LOCAL);
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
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
