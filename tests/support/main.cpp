// Test main shared by every test program: a QApplication exists for the whole run, offscreen,
// under the locale VELMAR_TEST_LOCALE names (C.UTF-8 when unset), so that a run does not depend
// on the developer's locale and a run under another one (it_IT.UTF-8) really uses it.
// The run ends only once every other thread has gone (see attendi_fili). A sanitizer report in a
// program a test starts fails that test (rapporti_figli.h).
#include "support/rapporti_figli.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

int fili_del_processo() {
    std::error_code errore;
    int n = 0;
    for (std::filesystem::directory_iterator i("/proc/self/task", errore), fine; !errore && i != fine; i.increment(errore)) ++n;
    return errore ? 1 : n;
}

// A thread of Qt's pools ends a moment after its pool has let it go and freed its object: the
// last reference to its thread data is its own, dropped as it leaves. This runs at exit before
// the sanitizer's leak check (which was registered earlier, when the sanitizer started), so the
// check sees only what a run really left, not the data of a thread that had not yet left. A
// thread that never ends holds the run for at most ten seconds.
void attendi_fili() {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fili_del_processo() > 1 && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

int main(int argc, char** argv) {
    std::atexit(attendi_fili);  // after the static objects made later (the pools) are destroyed
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const char* locale = std::getenv("VELMAR_TEST_LOCALE");
    if (!locale || !*locale) locale = "C.UTF-8";
    setenv("LC_ALL", locale, 1);  // before QApplication, which takes the process locale from it
    if (!std::setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "The locale %s is not installed (locale -a lists those that are)\n", locale);
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    vm::prove::controlla_rapporti_figli();
    QApplication app(argc, argv);
    const int esito = RUN_ALL_TESTS();
    return vm::prove::nessun_rapporto_rimasto() ? esito : 1;
}
