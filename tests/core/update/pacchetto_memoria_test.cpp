// A small package whose data inflates to hundreds of megabytes is refused without holding them:
// the peak memory of a child process that receives it is measured (max RSS), not its time.
#include "core/programma/stato.h"
#include "core/update/aggiornamento.h"
#include "core/update/pacchetto.h"
#include "support/aggiornamento_prova.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace agg = vm::aggiornamento;

namespace {

// Runs `lavoro` in a child process; what the child sends back: the growth of its peak resident
// memory in KiB, or -1 when `lavoro` answered false. A child that dies answers -2.
long long crescita_picco_kib(const std::function<bool()>& lavoro) {
    int tubo[2];
    if (pipe(tubo) != 0) return -2;
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
#if !defined(__SANITIZE_ADDRESS__)
        // A fault must not take the machine's memory: the child's address space gets 1 GiB more
        // than it has (the sanitizer reserves far more, so not under it).
        long pagine = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pagine) != 1) pagine = 0;
            std::fclose(f);
        }
        if (pagine > 0) {
            const rlim_t limite = rlim_t(pagine) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
            const rlimit r{limite, limite};
            setrlimit(RLIMIT_AS, &r);
        }
#endif
        rusage prima{};
        getrusage(RUSAGE_SELF, &prima);
        long long esito = -1;
        if (lavoro()) {
            rusage dopo{};
            getrusage(RUSAGE_SELF, &dopo);
            esito = dopo.ru_maxrss - prima.ru_maxrss;
        }
        (void)!write(tubo[1], &esito, sizeof esito);
        _exit(0);
    }
    close(tubo[1]);
    long long esito = -2;
    if (read(tubo[0], &esito, sizeof esito) != sizeof esito) esito = -2;
    close(tubo[0]);
    int stato = 0;
    waitpid(pid, &stato, 0);
    return esito;
}

} // namespace

TEST(PacchettoGonfio, ACraftedPackageIsRefusedWithinLittleMemory) {
    const QByteArray p = prova_agg::pacchetto_di_virgole();
    ASSERT_LT(p.size(), 1024 * 1024);
    ASSERT_LE(qFromLittleEndian<qint32>(p.constData()), agg::massimo_dati);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const long long kib = crescita_picco_kib([&] {
        vm::programma::stato().percorso_archivi = dir.path() + u'/';
        try {
            agg::ricevi_pacchetto(p, std::nullopt, {});
        } catch (const agg::ErroreAggiornamento&) {
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
        return false;
    });
    EXPECT_GE(kib, 0) << "not refused";
    EXPECT_LT(kib, 100 * 1024);
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
