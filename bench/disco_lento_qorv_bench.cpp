// The companion on a slow disk: every forced write of the process delayed (sincronizzazioni_lente.h;
// 400 ms, 250 in the short mode), against the same steps with no delay ("ritardo_ms" 0), both in
// one run. Timed inside the process from the paints, as the other window steps are
// (passo_finestra.h).
//  - BM_ImportaDiscoLento: "Importa Quote..." on the tests' season of 218 played matches, from
//    Alt+I in the import window to the first paint of its advantage table ("tabella_ms", the
//    iteration's time; "primo_ms": the first paint of any window after the key), the group's file
//    and the bookmaker list being written on the way.
//  - BM_ConfermaDiscoLento: "Con&ferma" of the bookmakers' panel, in list mode ("percentuali" 0,
//    qorv.dat written) or in percentage mode ("percentuali" 1, qorv%.dat written), from the click to
//    the first paint of what the panel covered ("primo_ms": the first paint of any window).
//  - BM_AvvioDiscoLento: the companion's start on a folder it used before (its list there,
//    "lista" 1) or on one with no list yet ("lista" 0), from the start (avvia_compagno) to the
//    first paint of its window ("primo_ms", the iteration's time).
//  - BM_PrimoAvvioDiscoLento: the companion's first start on a new folder (--cartella), the
//    shipped data brought in from the folder the benchmark lies in (run a copy of it placed in a
//    program folder: its shipped files, a few seasons), from the choice of the folder
//    (scegli_cartella) to the first paint of its window (the iteration's time); "quiete_ms" until
//    the start is done and the folder brought in whole.
// For all: when the first and the last forced write of the step ended ("prima_scrittura_ms",
// "ultima_scrittura_ms"), how many were made ("scritture"), and the share of the steps whose
// window was drawn before the first forced write ended ("disegnata_prima", 1 when all were): the
// screen never waits for the disk. "quiete_ms": until the program is idle and every write done.
#include "passo_finestra.h"
#include "sincronizzazioni_lente.h"

#include "core/companion/bookmaker.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/companion/avvio.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"
#include "ui/companion/frmimporta_quote.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vm::ui::Registry;
namespace finestre = vm::ui::compagno::finestre;
namespace lente = sincronizzazioni_lente;

// The delay of the slowed runs: set by main (shorter in the short mode).
int ritardo_lento_ms = 400;

double ms_da(long long inizio_ns, long long fine_ns) { return fine_ns ? double(fine_ns - inizio_ns) / 1e6 : -1; }

// The first paint after `inizio` of any window, and the first of the windows that `cercata` takes.
class PrimePitture : public QObject {
public:
    using Cercata = bool (*)(QWidget*, QPaintEvent*);
    PrimePitture(long long inizio_ns, Cercata cercata) : inizio_(inizio_ns), cercata_(cercata) { qApp->installEventFilter(this); }
    ~PrimePitture() override { qApp->removeEventFilter(this); }
    double primo_ms = -1, cercata_ms = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The first event after the paint: that paint is done.
        if (dipinta_ >= 0) {
            const double ms = ms_da(inizio_, lente::adesso_ns());
            if (primo_ms < 0) primo_ms = ms;
            if (dipinta_ == 1 && cercata_ms < 0) cercata_ms = ms;
            dipinta_ = -1;
        }
        if (e->type() == QEvent::Paint && o->isWidgetType())
            dipinta_ = cercata_(static_cast<QWidget*>(o), static_cast<QPaintEvent*>(e)) ? 1 : 0;
        return false;
    }

private:
    long long inizio_;
    Cercata cercata_;
    int dipinta_ = -1;
};

// The step's figures, one entry per iteration.
struct Figure {
    std::vector<double> disegno, primo, prima_scrittura, ultima_scrittura, quiete, scritture;
    int prima_delle_scritture = 0;
    int ritardo_ms = 0;

    // The window drawn at `disegnata_ms`; the writes as the slowed calls counted them.
    void aggiungi(long long inizio_ns, double disegnata_ms, double primo_ms) {
        ritardo_ms = lente::ritardo_ms.load();
        // Every write asked done, the program idle.
        vm::file::attendi_scritture();
        fino_a_quiete();
        quiete.push_back(ms_da(inizio_ns, lente::adesso_ns()));
        disegno.push_back(disegnata_ms);
        primo.push_back(primo_ms);
        const double prima = ms_da(inizio_ns, lente::prima_fine_ns.load());
        prima_scrittura.push_back(prima);
        ultima_scrittura.push_back(ms_da(inizio_ns, lente::ultima_fine_ns.load()));
        scritture.push_back(lente::fatte.load());
        if (prima < 0 || disegnata_ms < prima) ++prima_delle_scritture;
    }
    void riporta(benchmark::State& state) const {
        riporta_tempi(state, disegno);
        state.counters["primo_ms"] = mediana(primo);
        state.counters["prima_scrittura_ms"] = mediana(prima_scrittura);
        state.counters["ultima_scrittura_ms"] = mediana(ultima_scrittura);
        state.counters["quiete_ms"] = mediana(quiete);
        state.counters["scritture"] = mediana(scritture);
        state.counters["disegnata_prima"] = double(prima_delle_scritture) / std::max<double>(1, double(disegno.size()));
        state.counters["ritardo_ms"] = ritardo_ms;
    }
};

void ritardo(benchmark::State& state) { lente::ritardo_ms = state.range(0) ? ritardo_lento_ms : 0; }

// ---------------------------------------------------------------- the import

struct Importazione {
    QTemporaryDir dir;
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    QString file;
};

Importazione& importazione() {
    static Importazione k;
    static const bool pronta = [] {
        QDir(k.dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(k.dir.path());
        k.file = k.dir.filePath("stagione.csv");
        return QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/I1_2020-21.csv"), k.file);
    }();
    if (!pronta) throw std::runtime_error("no I1_2020-21.csv");
    return k;
}

bool tabella(QWidget* w, QPaintEvent* e) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* f = qobject_cast<vm::ui::compagno::form_qorv2*>(p)) return w == f->MSFlexGrid1->viewport() && e->rect() == w->rect();
    return false;
}

void BM_ImportaDiscoLento(benchmark::State& state) {
    Importazione& k = importazione();
    vm::ui::compagno::frmimporta_quote::imposta_dialogo_file([&k](QWidget*, const QString&) { return k.file; });
    auto& registro = Registry::instance();
    Figure figure;
    for (auto _ : state) {
        // The odds window shown and its import window opened on the file, on a fast disk (untimed).
        state.PauseTiming();
        lente::ritardo_ms = 0;
        registro.unload(finestre::form_qorv2::id);
        auto* w = registro.get<vm::ui::compagno::form_qorv1>(finestre::form_qorv1::id);
        w->show();
        fino_a_quiete();
        if (!clic(w->cmdimporta_quote)) {
            state.SkipWithError("\"Importa Quote...\" is not where the window shows it");
            break;
        }
        fino_a_quiete();
        auto* f = registro.find<vm::ui::compagno::frmimporta_quote>(finestre::frmimporta_quote::id);
        if (!f || !f->windowHandle()) {
            state.SkipWithError("no import window");
            break;
        }
        f->activateWindow();
        fino_a_quiete();
        QFile::remove(QDir(vm::programma::stato().percorso_sistemi).filePath(f->txtnome->text() + ".qorv"));
        ritardo(state);
        lente::azzera();
        state.ResumeTiming();
        const long long inizio = lente::adesso_ns();
        PrimePitture pitture(inizio, tabella);
        QTest::keyClick(f->windowHandle(), Qt::Key_I, Qt::AltModifier);
        fino_a_quiete();
        auto* t = registro.find<vm::ui::compagno::form_qorv2>(finestre::form_qorv2::id);
        if (pitture.cercata_ms < 0 || !t || !t->isVisible()) {
            state.SkipWithError("Alt+I drew no advantage table");
            break;
        }
        state.SetIterationTime(pitture.cercata_ms / 1000);
        state.PauseTiming();
        figure.aggiungi(inizio, pitture.cercata_ms, pitture.primo_ms);
        lente::ritardo_ms = 0;
        state.ResumeTiming();
    }
    figure.riporta(state);
}
BENCHMARK(BM_ImportaDiscoLento)->ArgName("lento")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the panel's confirm

// What the panel covered, drawn again once it is hidden: a paint of the companion's window outside
// the panel (its own button's pressed state is not the step's end).
bool sotto_il_pannello(QWidget* w, QPaintEvent*) {
    auto* f = qobject_cast<vm::ui::compagno::form_qorv1*>(w->window());
    return f && !f->Frame_book->isAncestorOf(w) && w != f->Frame_book && !f->Frame_book->isVisible();
}

void BM_ConfermaDiscoLento(benchmark::State& state) {
    importazione();
    const bool percentuali = state.range(1) != 0;
    auto& registro = Registry::instance();
    Figure figure;
    for (auto _ : state) {
        // The window shown with its panel open on the list or on the percentages (untimed).
        state.PauseTiming();
        lente::ritardo_ms = 0;
        registro.unload(finestre::form_qorv2::id);
        auto* w = registro.get<vm::ui::compagno::form_qorv1>(finestre::form_qorv1::id);
        w->show();
        w->activateWindow();
        fino_a_quiete();
        vm::file::attendi_scritture();
        // "% Var. Bookmakers" shows only in the calculation view, which a development opens: its
        // handler opens the panel here
        if (percentuali) w->Command12_Click();
        else if (!clic(w->cmdrinomina)) {
            state.SkipWithError("\"Rinomina\" is not where the window shows it");
            break;
        }
        fino_a_quiete();
        if (!w->Frame_book->isVisible()) {
            state.SkipWithError("no bookmakers' panel");
            break;
        }
        // a change to write: the first name, or the first percentage
        if (percentuali) w->TxtPercQorv[0]->setText(w->TxtPercQorv[0]->text() == "1" ? "2" : "1");
        else w->txtbook[0]->setText(w->txtbook[0]->text() == "Alfa" ? "Beta" : "Alfa");
        fino_a_quiete();
        QPoint globale;
        if (!punto_visibile(w->cmdconferma, w->cmdconferma->rect().center(), globale)) {
            state.SkipWithError("\"Conferma\" is not where the window shows it");
            break;
        }
        ritardo(state);
        lente::azzera();
        state.ResumeTiming();
        const long long inizio = lente::adesso_ns();
        PrimePitture pitture(inizio, sotto_il_pannello);
        // through the window, as the import's key is given (a click through the X server waits
        // out the double-click time first)
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->mapFromGlobal(globale));
        fino_a_quiete();
        if (pitture.cercata_ms < 0 || w->Frame_book->isVisible()) {
            state.SkipWithError("the confirm drew no window without its panel");
            break;
        }
        state.SetIterationTime(pitture.cercata_ms / 1000);
        state.PauseTiming();
        figure.aggiungi(inizio, pitture.cercata_ms, pitture.primo_ms);
        lente::ritardo_ms = 0;
        state.ResumeTiming();
    }
    figure.riporta(state);
}
// A fixed count: the step's time (a paint) is a few ms, each slowed step waits most of a second
// for its writes, and a count set by the time would be hundreds of them.
BENCHMARK(BM_ConfermaDiscoLento)
    ->ArgNames({"lento", "percentuali"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the start

bool finestra_compagno(QWidget* w, QPaintEvent*) { return qobject_cast<vm::ui::compagno::form_qorv1*>(w->window()) != nullptr; }

// Untimed: the companion's window of the last start let go, and a new folder for the next.
std::unique_ptr<QTemporaryDir> cartella_nuova(benchmark::State& state) {
    state.PauseTiming();
    lente::ritardo_ms = 0;
    Registry::instance().unload(finestre::form_qorv1::id);
    fino_a_quiete();
    return std::make_unique<QTemporaryDir>();
}

// One timed start (the timing paused on the way in and out): from `avvia` to the companion's window
// drawn, then the window let go untimed. False, with `errore` said, when the window was not drawn
// or `riuscito` says the start did not do its work. `battito`: a start that waits meanwhile, whose
// paint is seen done at the next event, gets one every few milliseconds.
bool avvio_misurato(benchmark::State& state, Figure& figure, const std::function<void()>& avvia,
                    const std::function<bool()>& riuscito, const char* errore, bool battito = false) {
    lente::azzera();
    state.ResumeTiming();
    const long long inizio = lente::adesso_ns();
    PrimePitture pitture(inizio, finestra_compagno);
    QTimer eventi;
    if (battito) eventi.start(2);
    avvia();
    fino_a_quiete();
    if (pitture.cercata_ms < 0 || !riuscito()) {
        state.SkipWithError(errore);
        return false;
    }
    state.SetIterationTime(pitture.cercata_ms / 1000);
    state.PauseTiming();
    figure.aggiungi(inizio, pitture.cercata_ms, pitture.primo_ms);
    lente::ritardo_ms = 0;
    Registry::instance().unload(finestre::form_qorv1::id);
    fino_a_quiete();
    state.ResumeTiming();
    return true;
}

void BM_AvvioDiscoLento(benchmark::State& state) {
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    const bool con_lista = state.range(1) != 0;
    Figure figure;
    for (auto _ : state) {
        // A folder of its own, with its language (and its list) as a user's folder has them (untimed).
        auto dir = cartella_nuova(state);
        QFile lingua(dir->filePath("lang"));
        if (!lingua.open(QIODevice::WriteOnly) || lingua.write("\"italiano\"\r\n") < 0) {
            state.SkipWithError("cannot write the language file");
            break;
        }
        lingua.close();
        if (con_lista) vm::compagno::carica_elenco(dir->path());
        ritardo(state);
        const bool misurato = avvio_misurato(
            state, figure, [&] { vm::ui::compagno::avvia_compagno(dir->path()); }, [] { return true; },
            "the companion's window was not drawn");
        if (!misurato) break;
    }
    figure.riporta(state);
}
BENCHMARK(BM_AvvioDiscoLento)
    ->ArgNames({"lento", "lista"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PrimoAvvioDiscoLento(benchmark::State& state) {
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    Figure figure;
    for (auto _ : state) {
        auto dir = cartella_nuova(state);
        const QString nuova = dir->filePath(QStringLiteral("nuova"));
        ritardo(state);
        const bool misurato = avvio_misurato(
            state, figure,
            [&] {
                const auto cartella = vm::ui::scegli_cartella({QStringLiteral("qorv"), QStringLiteral("--cartella"), nuova});
                vm::ui::compagno::avvia_compagno(cartella.cartella, cartella.archivi_aggiunti());
            },
            [&] { return QFile::exists(nuova + QStringLiteral("/fornitura_vista.txt")); },
            "the companion's window was not drawn, or the folder not brought in", true);
        if (!misurato) break;
    }
    figure.riporta(state);
}

} // namespace

int main(int argc, char** argv) {
    if (sincronizzazioni_lente::modo_corto(argc, argv)) ritardo_lento_ms = 250;
    // On a real display when one is named (QT_QPA_PLATFORM=xcb), offscreen otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A folder's first start brings in the shipped data of the folder the benchmark lies in: run
    // only from a program folder (a copy of the benchmark placed there).
    if (QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/lang.mdb")))
        benchmark::RegisterBenchmark("BM_PrimoAvvioDiscoLento", BM_PrimoAvvioDiscoLento)
            ->ArgName("lento")->Arg(0)->Arg(1)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
