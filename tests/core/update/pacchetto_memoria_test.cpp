// A small package whose data inflates to hundreds of megabytes is judged without holding them:
// the peak memory of a child process that receives it is measured (max RSS), not its time.
#include "core/programma/stato.h"
#include "core/update/aggiornamento.h"
#include "core/update/pacchetto.h"
#include "support/aggiornamento_prova.h"

#include <QDir>
#include <QFileInfo>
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
#if !defined(VELMAR_SANITIZZATO)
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

// Rows of 2,000 empty fields, a legal shape: 32,767 of them in each block (66 MB of commas). A
// block for an archive there is refused at its header, its table having fewer fields; one for an
// archive still to be made is kept without its empty values, and four of them too. Each within a
// little memory, nothing landed when refused.
TEST(PacchettoGonfio, RowsOfThousandsOfEmptyFieldsAreJudgedWithinLittleMemory) {
    const struct {
        QStringList nomi;
        bool accettato;
    } casi[] = {
        {{"ca0001.mdb"}, false},
        {{"ca0001.mdb", "ca0002.mdb", "ca0003.mdb", "ca0004.mdb"}, false},
        {{"ca0901.mdb"}, true},
        {{"ca0901.mdb", "ca0902.mdb", "ca0903.mdb", "ca0904.mdb"}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nomi.join(u' ').toStdString());
        const QByteArray p = prova_agg::pacchetto_di_campi_vuoti(c.nomi);
        ASSERT_LT(p.size(), 512 * 1024);
        ASSERT_LE(qFromLittleEndian<qint32>(p.constData()), agg::massimo_dati);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString archivi = dir.path() + QStringLiteral("/archivi/");
        ASSERT_TRUE(QDir().mkpath(archivi));
        ASSERT_TRUE(prova_agg::copia_campioni(archivi, prova_agg::stagioni_campione()));
        const auto prima = prova_agg::istantanea(archivi);
        const long long kib = crescita_picco_kib([&] {
            vm::programma::stato().percorso_archivi = archivi;
            try {
                const agg::DatiAggiornamento d = agg::ricevi_pacchetto(p, std::nullopt, {});
                if (!c.accettato || d.blocchi.size() != c.nomi.size()) return false;
                for (const auto& b : d.blocchi)
                    if (b.righe.size() != 32767 || b.righe[32766].size() != 1) return false;
                return true;
            } catch (const agg::ErroreAggiornamento& e) {
                return !c.accettato && e.dettaglio().contains(QStringLiteral("2000 fields given, the table of ca0001.mdb has"));
            } catch (const std::bad_alloc&) {
                return false;
            }
        });
        EXPECT_GE(kib, 0) << "not judged as expected";
#if !defined(VELMAR_SANITIZZATO)
        // Not under the sanitizer, which keeps freed blocks in quarantine: there only the judgement counts.
        EXPECT_LT(kib, 32 * 1024);
#endif
        if (c.accettato) {
            EXPECT_EQ(QFileInfo(archivi + agg::nome_dati).size(), qFromLittleEndian<qint32>(p.constData()));
        } else {
            EXPECT_EQ(prova_agg::istantanea(archivi), prima);
        }
    }
}
