#include "support/rapporti_figli.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace vm::prove {

namespace {

fs::path& cartella_rapporti() {
    static fs::path c;
    return c;
}

// Adds `aggiunte` to the options the variable `nome` holds (the later options win).
void aggiungi_opzioni(const char* nome, const std::string& aggiunte) {
    const char* prima = std::getenv(nome);
    std::string valore = prima && *prima ? std::string(prima) + ':' + aggiunte : aggiunte;
    ::setenv(nome, valore.c_str(), 1);
}

// Every report written so far, each file read and removed.
std::string raccogli() {
    std::string testo;
    std::error_code e;
    std::vector<fs::path> file;
    for (fs::directory_iterator i(cartella_rapporti(), e), fine; !e && i != fine; i.increment(e)) file.push_back(i->path());
    for (const fs::path& p : file) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream letto;
        letto << in.rdbuf();
        testo += "---- " + p.filename().string() + '\n' + letto.str() + '\n';
        fs::remove(p, e);
    }
    return testo;
}

class DopoOgniProva : public ::testing::EmptyTestEventListener {
    // Called before gtest's own printer takes the test's end (the listeners' ends run in the
    // reverse of their order), so the failure is counted and printed with the test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::string rapporti = raccogli();
        if (!rapporti.empty())
            ADD_FAILURE() << "a sanitizer report in a program the test started (the test fails whatever status it expected):\n"
                          << rapporti;
    }
};

} // namespace

void controlla_rapporti_figli() {
    std::error_code e;
    std::string modello = (fs::temp_directory_path(e) / "velmar-rapporti-XXXXXX").string();
    if (!::mkdtemp(modello.data())) {
        std::fprintf(stderr, "No folder for the children's sanitizer reports could be made in %s\n", modello.c_str());
        std::exit(2);
    }
    cartella_rapporti() = modello;
    // Open to every user: a child that runs as another user writes its report there too.
    fs::permissions(modello, fs::perms::all | fs::perms::sticky_bit, e);
    const std::string comuni =
        "log_path=" + (cartella_rapporti() / "rapporto").string() + ":exitcode=" + std::to_string(stato_rapporto_figlio);
    aggiungi_opzioni("ASAN_OPTIONS", comuni);
    aggiungi_opzioni("UBSAN_OPTIONS", comuni + ":halt_on_error=1:print_stacktrace=1");
    aggiungi_opzioni("LSAN_OPTIONS", comuni);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DopoOgniProva);
}

bool nessun_rapporto_rimasto() {
    const std::string rapporti = raccogli();
    if (!rapporti.empty())
        std::fprintf(stderr, "A sanitizer report in a program a test started, after the last test:\n%s", rapporti.c_str());
    std::error_code e;
    fs::remove_all(cartella_rapporti(), e);
    return rapporti.empty();
}

} // namespace vm::prove
