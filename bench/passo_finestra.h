#pragma once
// A step of a program's window timed as the user sees it; a run of steps reports its median
// ("mediana_ms"), its slowest ("massimo_ms") and its ratio to the run's floor ("rapporto_info",
// the median of a step that does next to nothing, measured first in the same run).
//
// On an X server (QT_QPA_PLATFORM=xcb, as bench/schermo.sh runs the window benchmarks) the input
// goes through the server and the step ends at the last paint the server records (schermo_x.h);
// such a run also reports the paints seen per step ("pitture_schermo") and the median time to the
// first ("primo_ms"). Offscreen (no X server), the step is timed inside the process: from the
// input event (a click delivered through the window system's queue to the window, as the screen
// shows the control) until the program is idle again, its last paint done. The benchmark's output
// says which ("misura" in its context).
#include "schermo_x.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include <dirent.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// Everything the step left to do done: posted events, the window system's, timers due, paints;
// idle once two rounds in a row find nothing.
inline void fino_a_quiete() {
    QAbstractEventDispatcher* d = QThread::currentThread()->eventDispatcher();
    for (int vuoti = 0; vuoti < 2;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vuoti = d->processEvents(QEventLoop::AllEvents) ? 0 : vuoti + 1;
    }
}

// One step's time: `ms` negative when the step found no control or drew nothing; on the screen,
// the time to the first paint and the paints seen, which stay negative offscreen.
struct Tempo {
    double ms = -1;
    double primo_ms = -1;
    int pitture = -1;
};

// What a step spent its time on, told on standard error when it passes a tenth of a second, so
// that a slow step now and then shows what it waited for: the interface thread's own CPU time and
// the time it spent blocked in an event loop of the step (waiting for a thread, a lock released by
// one, a timer), the time the program was idle before its last paint (waiting likewise, from the
// benchmark's loop), the CPU time of the whole process (its other threads' work), the time its
// threads were ready to run but waited for a CPU (a loaded machine), and on the screen each paint. VELMAR_SOGLIA_PARTI_MS sets another threshold (0: every step).
class PartiPasso {
public:
    static double soglia_ms() {
        static const double s = qEnvironmentVariableIsSet("VELMAR_SOGLIA_PARTI_MS") ? qEnvironmentVariable("VELMAR_SOGLIA_PARTI_MS").toDouble() : 100;
        return s;
    }

    PartiPasso()
        : cpu_filo_(cpu_ms(CLOCK_THREAD_CPUTIME_ID)), cpu_processo_(cpu_ms(CLOCK_PROCESS_CPUTIME_ID)),
          coda_filo_(coda_ms("/proc/thread-self/schedstat")), coda_fili_(coda_fili()) {
        getrusage(RUSAGE_SELF, &uso_);
        if (QAbstractEventDispatcher* d = QThread::currentThread()->eventDispatcher()) {
            blocco_ = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] { da_ = ora_ms(); });
            sveglia_ = QObject::connect(d, &QAbstractEventDispatcher::awake, [this] {
                if (da_ < 0) return;
                attese_.push_back({da_, ora_ms()});
                da_ = -1;
            });
        }
    }
    ~PartiPasso() {
        QObject::disconnect(blocco_);
        QObject::disconnect(sveglia_);
    }
    PartiPasso(const PartiPasso&) = delete;
    PartiPasso& operator=(const PartiPasso&) = delete;

    // The step of `ms`, begun at `inizio` (ora_ms), its paints and idle time when on the screen.
    void riporta(double ms, double inizio, const MisuraSchermo* schermo) const {
        if (ms < soglia_ms()) return;
        // the waits up to the step's end only
        double bloccato = 0, piu_lungo = 0, piu_lungo_da = 0;
        int attese = 0;
        for (const auto& [da, a] : attese_) {
            const double fine = std::min(a, inizio + ms);
            if (fine <= da) continue;
            ++attese;
            bloccato += fine - da;
            if (fine - da > piu_lungo) {
                piu_lungo = fine - da;
                piu_lungo_da = da - inizio;
            }
        }
        std::fprintf(stderr, "slow step %.1f ms, %.1f s after the process started: the interface thread blocked %.1f ms in %d waits (longest %.1f ms, from %.1f ms)", ms,
                     secondi_dall_avvio(), bloccato, attese, piu_lungo, piu_lungo_da);
        if (schermo) std::fprintf(stderr, ", idle %.1f ms", schermo->inattivo_ms);
        // CPU is read once the screen is quiet again
        rusage ora{};
        getrusage(RUSAGE_SELF, &ora);
        std::fprintf(stderr,
                     "; until quiet: CPU of the interface thread %.1f ms, of the process %.1f ms; the process's reads from the disk %ld, "
                     "page faults that read it %ld, waits of its threads %ld, preemptions %ld; waiting for a CPU: the interface thread "
                     "%.1f ms, the threads alive at both ends %.1f ms\n",
                     cpu_ms(CLOCK_THREAD_CPUTIME_ID) - cpu_filo_, cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu_processo_,
                     ora.ru_inblock - uso_.ru_inblock, ora.ru_majflt - uso_.ru_majflt, ora.ru_nvcsw - uso_.ru_nvcsw,
                     ora.ru_nivcsw - uso_.ru_nivcsw, coda_ms("/proc/thread-self/schedstat") - coda_filo_, coda_fili_ms());
        if (schermo)
            for (const auto& p : schermo->elenco)
                std::fprintf(stderr, "  paint %8.2f-%8.2f ms: %4d rectangles in %d,%d-%d,%d\n", p.da_ms, p.a_ms, p.rettangoli, p.x0,
                             p.y0, p.x1, p.y1);
    }

private:
    // From the process's start time (/proc/self/stat, clock ticks since boot); 0 when unknown.
    static double secondi_dall_avvio() {
        FILE* f = std::fopen("/proc/self/stat", "r");
        if (!f) return 0;
        char riga[1024] = {};
        const size_t n = std::fread(riga, 1, sizeof riga - 1, f);
        std::fclose(f);
        const char* p = std::strrchr(riga, ')');  // the command's name may hold blanks
        if (!n || !p) return 0;
        unsigned long long avvio = 0;
        // fields 3 .. 21 skipped, 22 is the start time
        if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu", &avvio) != 1) return 0;
        timespec t{};
        clock_gettime(CLOCK_BOOTTIME, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9 - double(avvio) / double(sysconf(_SC_CLK_TCK));
    }
    static double cpu_ms(clockid_t orologio) {
        timespec t{};
        clock_gettime(orologio, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    // The time a thread was ready to run but waited for a CPU (the second field of the kernel's
    // schedstat, in ns); 0 when the kernel does not say.
    static double coda_ms(const char* file) {
        FILE* f = std::fopen(file, "r");
        if (!f) return 0;
        unsigned long long cpu = 0, attesa = 0;
        const int letti = std::fscanf(f, "%llu %llu", &cpu, &attesa);
        std::fclose(f);
        return letti == 2 ? double(attesa) / 1e6 : 0;
    }
    // The same for each thread of the process alive now, by its id.
    static std::map<std::string, double> coda_fili() {
        std::map<std::string, double> fili;
        if (DIR* d = opendir("/proc/self/task")) {
            while (const dirent* e = readdir(d))
                if (e->d_name[0] != '.') fili[e->d_name] = coda_ms(("/proc/self/task/" + std::string(e->d_name) + "/schedstat").c_str());
            closedir(d);
        }
        return fili;
    }
    // What the threads alive at both ends waited since the step began (one that began or ended
    // meanwhile is not counted).
    double coda_fili_ms() const {
        double somma = 0;
        for (const auto& [filo, ms] : coda_fili()) {
            const auto prima = coda_fili_.find(filo);
            if (prima != coda_fili_.end()) somma += ms - prima->second;
        }
        return somma;
    }
    double cpu_filo_, cpu_processo_, coda_filo_;
    std::map<std::string, double> coda_fili_;
    rusage uso_{};
    double da_ = -1;
    std::vector<std::pair<double, double>> attese_;  // blocked (from, to)
    QMetaObject::Connection blocco_, sveglia_;
};

// A step: on an X server, `invia_x` sends the input through the server and the step is timed to
// its last paint; offscreen, `in_processo` gives the input inside the process (and waits for what
// the step ends on, as fino_a_quiete) and the step is timed until it returns. The form other
// benchmarks reuse (a key through SchermoX::tasti, a click, a program started); `quiete_ms` as
// SchermoX::misura's.
inline Tempo passo_schermo(const std::function<void()>& invia_x, const std::function<void()>& in_processo, double quiete_ms = 0) {
    if (SchermoX* x = SchermoX::attivo()) {
        x->attendi_quiete();  // untimed, as misura's own wait (the parts count from the input)
        const double inizio = ora_ms();
        const PartiPasso parti;
        const MisuraSchermo m = x->misura(invia_x, 10000, quiete_ms);
        parti.riporta(m.ms, inizio, &m);
        return {m.ms, m.primo_ms, m.pitture};
    }
    QElapsedTimer t;
    const double inizio = ora_ms();
    const PartiPasso parti;
    t.start();
    in_processo();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    parti.riporta(ms, inizio, nullptr);
    return {ms};
}

// Where the screen shows the point `locale` of `controllo`, when the screen shows the control
// there (not covered, not hidden) in a window of the window system.
inline bool punto_visibile(QWidget* controllo, QPoint locale, QPoint& globale) {
    globale = controllo->mapToGlobal(locale);
    return QApplication::widgetAt(globale) == controllo && controllo->window()->windowHandle();
}

// A left click (untimed) at the point `locale` of `controllo` (its centre when unsaid), through its
// top-level window, or through the X server and the screen left to settle; false when the screen
// shows something else there (the control is covered or hidden).
inline bool clic(QWidget* controllo, QPoint locale = {-1, -1}) {
    if (locale == QPoint(-1, -1)) locale = controllo->rect().center();
    SchermoX* x = SchermoX::attivo();
    if (x) x->attendi_dopo_input();
    QPoint globale;
    if (!punto_visibile(controllo, locale, globale)) return false;
    if (x) {
        x->punta(globale.x(), globale.y());
        x->attendi_clic_singolo();
        x->premi_pulsante();
        x->attendi_dopo_input();
        return true;
    }
    QWidget* finestra = controllo->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, finestra->mapFromGlobal(globale));
    return true;
}

// One step: a left click at the point `locale` of `controllo` (its centre when unsaid), timed.
// On an X server the pointer is moved there first (untimed, its hover drawn), then the button
// pressed and released. Offscreen the click goes through the control's top-level window, or, with
// `in_processo`, that runs in its place (a benchmark that times a handler, as it did before it
// clicked). A negative time when the screen shows something else there.
inline Tempo passo(QWidget* controllo, QPoint locale = {-1, -1}, const std::function<void()>& in_processo = {}) {
    if (locale == QPoint(-1, -1)) locale = controllo->rect().center();
    SchermoX* x = SchermoX::attivo();
    if (x) x->attendi_dopo_input();  // a window just shown placed by the window manager
    QPoint globale;
    if ((x || !in_processo) && !punto_visibile(controllo, locale, globale)) return {};
    if (x) {
        x->punta(globale.x(), globale.y());
        x->attendi_dopo_input();
        x->attendi_clic_singolo();
    }
    QWidget* finestra = controllo->window();
    const std::function<void()> clic_in_processo = [&] {
        QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, finestra->mapFromGlobal(globale));
        fino_a_quiete();
    };
    // A click that did not reach the button is no step (its press counted: a click that closes the
    // button's window ends the signal of the click before it reaches a slot made here).
    int cliccato = 0;
    auto* pulsante = qobject_cast<QAbstractButton*>(controllo);
    const QMetaObject::Connection c = pulsante ? QObject::connect(pulsante, &QAbstractButton::pressed, [&cliccato] { ++cliccato; })
                                               : QMetaObject::Connection();
    const Tempo t = passo_schermo([] { SchermoX::attivo()->premi_pulsante(); }, in_processo ? in_processo : clic_in_processo);
    QObject::disconnect(c);
    return pulsante && !cliccato && (x || !in_processo) ? Tempo{} : t;
}

// Paints of one window and of one of its controls (either may be null), counted inside the
// process from its making on.
class ContaPitture : public QObject {
public:
    ContaPitture(QWidget* finestra, QWidget* barra) : finestra_(finestra), barra_(barra) { qApp->installEventFilter(this); }
    ~ContaPitture() override { qApp->removeEventFilter(this); }
    int pitture = 0, pitture_barra = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (finestra_ && (w == finestra_ || finestra_->isAncestorOf(w))) ++pitture;
        if (barra_ && (w == barra_ || barra_->isAncestorOf(w))) ++pitture_barra;
        return false;
    }

private:
    QWidget* finestra_;
    QWidget* barra_;
};

inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The floor of this run: the median of its step that does next to nothing, measured first.
inline double& mediana_info() {
    static double m = 0;
    return m;
}

// The steps of a run.
struct Tempi {
    std::vector<double> ms, primi;
    int pitture = 0;
    bool schermo = false;
    void aggiungi(const Tempo& t) {
        ms.push_back(t.ms);
        if (t.pitture < 0) return;
        schermo = true;
        primi.push_back(t.primo_ms);
        pitture += t.pitture;
    }
    size_t size() const { return ms.size(); }
};

// The median and the slowest of the steps of a run.
inline void riporta_tempi(benchmark::State& state, const std::vector<double>& tempi) {
    state.counters["mediana_ms"] = mediana(tempi);
    state.counters["massimo_ms"] = tempi.empty() ? 0.0 : *std::max_element(tempi.begin(), tempi.end());
}

// The same, with the ratio to the floor (once measured) and, on the screen, the paints per step
// and the median first paint.
inline void riporta_tempi(benchmark::State& state, const Tempi& tempi) {
    riporta_tempi(state, tempi.ms);
    if (mediana_info() > 0) state.counters["rapporto_info"] = mediana(tempi.ms) / mediana_info();
    if (!tempi.schermo) return;
    state.counters["pitture_schermo"] = double(tempi.pitture) / std::max<double>(1, double(tempi.size()));
    state.counters["primo_ms"] = mediana(tempi.primi);
}

// The floor of a program with no Info box of its own (the companion): a trivial box of the Info
// box's size shown by a click on a button of a trivial window, both made here, shown once first. A benchmark
// registers it first, as a main program's registers BM_Info.
inline void BM_InfoBanale(benchmark::State& state) {
    QWidget ospite;
    ospite.setWindowTitle(QStringLiteral("Info"));
    auto* pulsante = new QPushButton(QStringLiteral("Info"), &ospite);
    pulsante->setGeometry(20, 20, 160, 40);
    ospite.resize(200, 80);
    QLabel scatola(QStringLiteral("Info"));
    scatola.setFixedSize(600, 406);
    QObject::connect(pulsante, &QPushButton::clicked, &scatola, &QWidget::show);
    ospite.show();
    fino_a_quiete();
    Tempi tempi;
    mediana_info() = 0;
    // A first showing (untimed), as the main program's floor has its box made first.
    if (passo(pulsante).ms >= 0) scatola.hide();
    fino_a_quiete();
    for (auto _ : state) {
        const Tempo t = passo(pulsante);
        if (t.ms < 0 || !scatola.isVisible()) {
            state.SkipWithError("the trivial box was not shown");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        scatola.hide();
        fino_a_quiete();
    }
    riporta_tempi(state, tempi);
    mediana_info() = mediana(tempi.ms);
}

// How this run times its steps, in the benchmark's context and on standard error.
inline void annuncia_misura(const char* fuori_schermo = "inside the process, from the input event until idle") {
    std::string come = "offscreen (not on an X server): ";
    if (SchermoX::attivo()) come = SchermoX::attivo()->descrizione();
    else come.append(fuori_schermo);
    benchmark::AddCustomContext("misura", come);
    std::fprintf(stderr, "window steps timed %s\n", come.c_str());
}

// The main of a window-step benchmark: offscreen unless QT_QPA_PLATFORM names another platform
// (xcb under bench/schermo.sh).
template <class Applicazione = QApplication> int esegui_passi_finestra(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    annuncia_misura();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
