// The command line's import (`velmar_eng --importa`, exec to exit) of football-data seasons of
// Serie A onto a folder that already holds them, as a re-import is: each file read, its names
// matched through the club table, compared with the archive, nothing new written. Beside it in the
// same run, its yardstick: a Python script with SQLite doing the plainest form of the same job (the
// club table read and folded, each file's rows read, their names looked up, the rows written into
// a table in one transaction), started the same way, in turn with the program. Counters: the
// medians of the processor time (user and system) of the program ("cpu_ms") and of the script
// ("riferimento_cpu_ms"), and of their ratio pair by pair ("rapporto_riferimento"). The script
// runs only where /usr/bin/python3 has its sqlite3 module; else only the program is timed.
#include "cartella_programma.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* python = "/usr/bin/python3";

// The yardstick: argv is the club table, the database, then the season files.
constexpr const char* script = R"PY(
import csv, sqlite3, sys, unicodedata
tabella, db, *files = sys.argv[1:]
def piega(n):
    n = unicodedata.normalize('NFKD', n).casefold()
    n = ''.join(c for c in n if not unicodedata.combining(c) and c not in ".'`")
    return ' '.join(n.replace('-', ' ').split())
club = {}
with open(tabella, encoding='utf-8') as f:
    for r in f:
        c = r.rstrip('\n').split('\t')
        if r.startswith('#') or len(c) < 2: continue
        for n in c[1:]: club.setdefault((c[0], piega(n)), c[1])
con = sqlite3.connect(db)
con.execute('create table if not exists partite (stagione text, data text, casa text, fuori text, '
            'gol_casa int, gol_fuori int, primary key (stagione, data, casa))')
with con:
    for f in files:
        with open(f, encoding='cp1252', newline='') as fh:
            for r in csv.DictReader(fh):
                casa = club.get(('it', piega(r['HomeTeam'])), r['HomeTeam'])
                fuori = club.get(('it', piega(r['AwayTeam'])), r['AwayTeam'])
                con.execute('insert or replace into partite values (?, ?, ?, ?, ?, ?)',
                            (f, r['Date'], casa, fuori, r['FTHG'], r['FTAG']))
con.close()
)PY";

// The processor time (user and system, milliseconds) of `argomenti` run to its end with its output
// passed over; negative when it did not end well.
double cpu_di(const std::vector<std::string>& argomenti) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nulla = open("/dev/null", O_RDWR);
        dup2(nulla, STDIN_FILENO);
        dup2(nulla, STDOUT_FILENO);
        dup2(nulla, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (figlio < 0 || wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return -1;
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A user's folder made from the build's program folder (its archives, club table, settings and
// language table), with the first `stagioni` seasons of Serie A of the test data named as the
// command line takes them.
struct Prova {
    QTemporaryDir dir;
    std::vector<std::string> file;
    std::string cartella() const { return (fs::path(dir.path().toStdString()) / "utente").string(); }

    explicit Prova(int stagioni) {
        const fs::path da = cartella_programma_bench(), a = cartella();
        std::error_code ec;
        fs::create_directories(a, ec);
        fs::copy(da / "archivi", a / "archivi", fs::copy_options::recursive, ec);
        for (const char* f : {"nomi_club.tsv", "velmar.ini", "lang.mdb"}) fs::copy_file(da / f, a / f, ec);
        const fs::path dati = fs::path(VELMAR_SOURCE_DIR) / "tests/core/archives/dati/football-data/serie-a";
        const char* nomi[][2] = {{"season-2324.csv", "A_2023-2024.csv"}, {"season-2425.csv", "A_2024-2025.csv"},
                                 {"season-2526.csv", "A_2025-2026.csv"}};
        for (int i = 0; i < stagioni && i < 3; ++i) {
            const fs::path f = fs::path(dir.path().toStdString()) / nomi[i][1];
            fs::copy_file(dati / nomi[i][0], f, ec);
            file.push_back(f.string());
        }
    }
    std::vector<std::string> programma() const {
        std::vector<std::string> a{(cartella_programma_bench() / "velmar_eng").string(), "--cartella", cartella(), "--importa"};
        a.insert(a.end(), file.begin(), file.end());
        a.insert(a.end(), {"--serie", "A"});
        return a;
    }
    std::vector<std::string> riferimento() const {
        std::vector<std::string> a{python, "-c", script, cartella() + "/nomi_club.tsv", dir.path().toStdString() + "/riferimento.db"};
        a.insert(a.end(), file.begin(), file.end());
        return a;
    }
};

bool riferimento_pronto() {
    static const bool pronto = access(python, X_OK) == 0 && cpu_di({python, "-c", "import csv, sqlite3, unicodedata"}) >= 0;
    return pronto;
}

void BM_ImportaStagioni(benchmark::State& state) {
    const Prova prova(int(state.range(0)));
    // Both warm, the archive and the script's table holding the seasons.
    if (cpu_di(prova.programma()) < 0) {
        state.SkipWithError("the import did not end well");
        return;
    }
    const bool riferimento = riferimento_pronto() && cpu_di(prova.riferimento()) >= 0;
    std::vector<double> cpu, rif, rapporti;
    for (auto _ : state) {
        // In turn first and second, so that neither always meets the other's leftovers.
        const bool prima_riferimento = riferimento && cpu.size() % 2 == 0;
        const double r1 = prima_riferimento ? cpu_di(prova.riferimento()) : 0;
        const double p = cpu_di(prova.programma());
        const double r = !riferimento ? 0 : prima_riferimento ? r1 : cpu_di(prova.riferimento());
        if (p < 0 || r < 0) {
            state.SkipWithError("a run did not end well");
            break;
        }
        state.SetIterationTime(p / 1000);
        cpu.push_back(p);
        if (riferimento) {
            rif.push_back(r);
            rapporti.push_back(p / r);
        }
    }
    state.counters["cpu_ms"] = mediana(cpu);
    if (riferimento) {
        state.counters["riferimento_cpu_ms"] = mediana(rif);
        state.counters["rapporto_riferimento"] = mediana(rapporti);
    }
}
BENCHMARK(BM_ImportaStagioni)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

BENCHMARK_MAIN();
