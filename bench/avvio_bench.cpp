// The main program's start as the user meets it, against two trivial Qt windows started in the
// same run: from the exec of the program until its first window is drawn (the first flush of the
// splash to the screen, which Qt's painting log names), each start in a round with one of each
// trivial window of the splash's size (bench/finestra_banale): the window linked with every shared
// library the program names (finestra_collegata, the floor the program can reach without dropping
// a library) and the bare one, linked with Qt Widgets alone (finestra_banale). The folder is one
// the program made at a first start (untimed) from the build's program folder, named with
// --cartella as a user's own folder is: the start checks what the shipped data delivered into it.
// Target: the program's median within 1.3 times the linked window's ("rapporto_collegata", the
// median of the rounds' ratios); the bare window's ratio ("rapporto_banale") printed beside it.
// Counters: the medians ("mediana_ms", "collegata_ms", "banale_ms"), the slowest start
// ("massimo_ms") and the processor time of the program until then ("cpu_ms", user and system).
//
// Under bench/schermo.sh (an X server with a window manager, QT_QPA_PLATFORM=xcb) each start is
// timed instead from the exec to the last paint the X server records once the screen is quiet
// (schermo_x.h: the splash or the window drawn whole, the window manager's frame with it), and
// the paints seen are counted ("pitture_schermo", the program's; "primo_ms", its first paint).
//
// Then the command line's import of a file that does not exist (`--importa`): exec to exit, the
// whole start of a run without windows on the same folder ("cpu_ms" as above).
#include "cartella_programma.h"
#include "passo_finestra.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace {

double adesso_ms() { return ora_ms(); }

struct Esito {
    double ms = -1;      // exec until the line was seen (or until exit); negative when neither came
    double cpu_ms = 0;   // the child's user and system time
    double primo_ms = -1;  // on the screen: exec until its first paint, and the paints seen
    int pitture = -1;
};

// Starts `argomenti` (the program first) with its standard error on `errore` (on /dev/null when
// negative).
pid_t avvia(const std::vector<std::string>& argomenti, int errore, bool registro_pitture) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (errore < 0) errore = open("/dev/null", O_WRONLY);
        dup2(errore, STDERR_FILENO);
        if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (registro_pitture) setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
        std::vector<char*> argv;
        for (const std::string& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return figlio;
}

// The child ended (when `termina`) and waited for; its processor time.
double attendi_figlio(pid_t figlio, bool termina) {
    if (termina) kill(figlio, SIGKILL);
    int stato = 0;
    rusage uso{};
    wait4(figlio, &stato, 0, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
}

// On the X server: the start of `argomenti` timed from its exec to the last paint once the screen
// is quiet, then the child ended.
Esito a_schermo(const std::vector<std::string>& argomenti) {
    pid_t figlio = -1;
    const MisuraSchermo m = SchermoX::attivo()->misura([&] { figlio = avvia(argomenti, -1, false); });
    Esito esito;
    if (figlio < 0) return esito;
    esito.cpu_ms = attendi_figlio(figlio, true);
    // Its window taken off the screen before the next start is timed.
    SchermoX::attivo()->attendi_dopo_input();
    esito.ms = m.ms;
    esito.primo_ms = m.primo_ms;
    esito.pitture = m.pitture;
    return esito;
}

// Starts `argomenti` (the program first) with its standard error on a pipe, on the offscreen
// platform with Qt's painting log; waits until a line of standard error holds every text of
// `segni` (then the child is ended), or, with no `segni`, until it exits. Ten seconds at most.
// On the X server a start with `segni` (a window drawn) is timed on the screen instead.
Esito esegui(const std::vector<std::string>& argomenti, const std::vector<std::string>& segni) {
    if (!segni.empty() && SchermoX::attivo()) return a_schermo(argomenti);
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const double inizio = adesso_ms();
    const pid_t figlio = avvia(argomenti, tubo[1], true);
    close(tubo[1]);
    Esito esito;
    std::string letto;
    bool visto = false, finito = false;
    while (!visto && !finito && adesso_ms() - inizio < 10000) {
        pollfd p{tubo[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[65536];
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) {
            finito = true;
            break;
        }
        letto.append(buf, size_t(n));
        for (size_t fine; !visto && (fine = letto.find('\n')) != std::string::npos; letto.erase(0, fine + 1)) {
            const std::string riga = letto.substr(0, fine);
            bool tutti = !segni.empty();
            for (const std::string& s : segni) tutti = tutti && riga.find(s) != std::string::npos;
            visto = tutti;
        }
    }
    const double fine = adesso_ms();
    esito.cpu_ms = attendi_figlio(figlio, visto);
    close(tubo[0]);
    if (visto || (finito && segni.empty())) esito.ms = (segni.empty() ? adesso_ms() : fine) - inizio;
    return esito;
}

std::string programma(const char* nome) { return (cartella_programma_bench() / nome).string(); }

// A trivial window of bench/finestra_banale: "finestra_banale" or "finestra_collegata".
std::string finestra(const char* nome) {
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "programmi" / nome).string();
}

// The folder the starts work on: made by a first start of the program (its language chosen
// beforehand, as a user did at that start), the lock it left removed.
const QTemporaryDir& cartella_avvio() {
    static QTemporaryDir dir = [] {
        QTemporaryDir d;
        QDir().mkpath(d.path() + "/utente");
        QFile lingua(d.path() + "/utente/lang");
        if (lingua.open(QIODevice::WriteOnly)) lingua.write("\"italiano\"\r\n");
        return d;
    }();
    return dir;
}

std::string cartella_utente() { return (cartella_avvio().path() + "/utente").toStdString(); }

// A start of the program on the folder, until its splash is drawn; the lock the ended program
// left removed, as a program that ends removes it.
Esito avvio_programma() {
    const Esito e = esegui({programma("velmar_eng"), "--cartella", cartella_utente()}, {"Flushing", "frmSplash"});
    QFile::remove(QString::fromStdString(cartella_utente()) + "/velmar_eng.lock");
    return e;
}

Esito avvio_finestra(const char* nome) { return esegui({finestra(nome)}, {"Flushing", "finestra_banale"}); }

void BM_AvvioSplash(benchmark::State& state) {
    // The three starts of a round: the program, the linked window, the bare window.
    const std::function<Esito()> avvii[] = {avvio_programma, [] { return avvio_finestra("finestra_collegata"); },
                                            [] { return avvio_finestra("finestra_banale"); }};
    for (const auto& avvio : avvii)  // the folder made, all three warm
        if (avvio().ms < 0) {
            state.SkipWithError("the splash or a trivial window was not drawn");
            return;
        }
    Tempi tempi;
    std::vector<double> collegate, banali, rapporti_collegata, rapporti_banale, cpu;
    for (auto _ : state) {
        // Each in turn first, second and third, so that none always meets another's leftovers.
        Esito esiti[3];
        const size_t primo = tempi.size() % 3;
        for (size_t i = 0; i < 3; ++i) esiti[(primo + i) % 3] = avvii[(primo + i) % 3]();
        const Esito& p = esiti[0];
        const Esito& c = esiti[1];
        const Esito& b = esiti[2];
        if (p.ms < 0 || c.ms < 0 || b.ms < 0) {
            state.SkipWithError("the splash or a trivial window was not drawn");
            break;
        }
        state.SetIterationTime(p.ms / 1000);
        tempi.aggiungi({p.ms, p.primo_ms, p.pitture});
        collegate.push_back(c.ms);
        banali.push_back(b.ms);
        rapporti_collegata.push_back(p.ms / c.ms);
        rapporti_banale.push_back(p.ms / b.ms);
        cpu.push_back(p.cpu_ms);
    }
    riporta_tempi(state, tempi);
    state.counters["collegata_ms"] = mediana(collegate);
    state.counters["banale_ms"] = mediana(banali);
    state.counters["rapporto_collegata"] = mediana(rapporti_collegata);
    state.counters["rapporto_banale"] = mediana(rapporti_banale);
    state.counters["cpu_ms"] = mediana(cpu);
}
BENCHMARK(BM_AvvioSplash)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_ImportaInesistente(benchmark::State& state) {
    const std::vector<std::string> comando{programma("velmar_eng"), "--cartella", cartella_utente(), "--importa",
                                           cartella_avvio().path().toStdString() + "/inesistente.csv"};
    if (esegui(comando, {}).ms < 0) {
        state.SkipWithError("the command did not end");
        return;
    }
    std::vector<double> tempi, cpu;
    for (auto _ : state) {
        const Esito e = esegui(comando, {});
        if (e.ms < 0) {
            state.SkipWithError("the command did not end");
            break;
        }
        state.SetIterationTime(e.ms / 1000);
        tempi.push_back(e.ms);
        cpu.push_back(e.cpu_ms);
    }
    riporta_tempi(state, tempi);
    state.counters["cpu_ms"] = mediana(cpu);
}
BENCHMARK(BM_ImportaInesistente)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    annuncia_misura("from the exec until Qt's painting log names the window's first flush");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
