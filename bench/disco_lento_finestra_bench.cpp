// The main program's betting road on a slow disk: every forced write of the process delayed
// (sincronizzazioni_lente.h; 400 ms, 250 in the short mode), against the same steps with no delay
// ("lento" 0), both in one run. Timed inside the process from the paints.
//  - BM_LinguaDiscoLento: the language switch (Lingua > Inglese, then Italiano: `lang` written),
//    from the menu item's action to the main window's first paint once the action has returned
//    (the iteration's time).
//  - BM_SalvaDiscoLento: "Salva Scommessa" of a 13-match football bet in the saved-systems window
//    (the system file written, the overwrite answered Yes), from the click on its button to the
//    first paint of any window once the click has returned (the iteration's time: the screen
//    answering), and to the saved-systems window's close ("salvata_ms": the save said done once
//    it is on disk).
//  - BM_DialogoFileDiscoLento: the close of a file dialog opened over the main window (Apri of a
//    file, in the program's folder), from Esc in the dialog to the main window's first paint once
//    the dialog has returned (the iteration's time): the toolkit writes its dialog's state
//    (QtProject.conf, a lock file and a safe save) when a dialog is destroyed.
//  - BM_PrimoAvvioDiscoLento: the main program's first start on a new folder (--cartella), the
//    shipped data brought in from the folder the benchmark lies in (run a copy of it placed in a
//    program folder: its shipped files, a few seasons; VELMAR_PROGRAM_DIR names the program folder
//    of the other steps), from the choice of the folder (scegli_cartella) to the splash's first
//    paint (the iteration's time); "salvata_ms": to the main window's, once the splash is entered.
//    It runs first, before the other steps start the program on their own folder.
// For all: when the first and the last forced write of the step ended ("prima_scrittura_ms",
// "ultima_scrittura_ms"), how many were made ("scritture"), and the share of the steps drawn
// before the first forced write ended ("disegnata_prima", 1 when all were).
#include "passo_finestra.h"
#include "programma_bench.h"
#include "sistema_tredici.h"
#include "sincronizzazioni_lente.h"

#include "core/analysis/scelta.h"
#include "core/betting/scommessa_salvata.h"
#include "core/files/scritture_in_coda.h"
#include "ui/betting/frmapri.h"
#include "ui/betting/frmvelmora.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/dialogo_file.h"
#include "ui/common/flexgrid.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/procedure.h"
#include "ui/shell/avvio.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

namespace f = vm::ui::shell::finestre;
namespace lente = sincronizzazioni_lente;
using vm::ui::scommessa::frmvelmora;

int ritardo_lento_ms = 400;
void ritardo(benchmark::State& state) { lente::ritardo_ms = state.range(0) ? ritardo_lento_ms : 0; }

double ms_da(long long inizio_ns, long long fine_ns) { return fine_ns ? double(fine_ns - inizio_ns) / 1e6 : -1; }

// The first paint of a window after `inizio` (`finestra` null: of any window).
class PrimaPittura : public QObject {
public:
    PrimaPittura(long long inizio_ns, QWidget* finestra) : inizio_(inizio_ns), finestra_(finestra) { qApp->installEventFilter(this); }
    ~PrimaPittura() override { qApp->removeEventFilter(this); }
    double ms = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The first event after the paint: that paint is done.
        if (dipinta_ && ms < 0) ms = ms_da(inizio_, lente::adesso_ns());
        if (e->type() == QEvent::Paint && o->isWidgetType() && (!finestra_ || static_cast<QWidget*>(o)->window() == finestra_))
            dipinta_ = true;
        return false;
    }

private:
    long long inizio_;
    QWidget* finestra_;
    bool dipinta_ = false;
};

struct Figure {
    std::vector<double> disegno, salvata, prima_scrittura, ultima_scrittura, scritture;
    int prima_delle_scritture = 0;
    int ritardo_ms = 0;
    void aggiungi(long long inizio_ns, double disegnata_ms, double salvata_ms = -1) {
        ritardo_ms = lente::ritardo_ms.load();
        vm::file::attendi_scritture();
        fino_a_quiete();
        disegno.push_back(disegnata_ms);
        salvata.push_back(salvata_ms);
        const double prima = ms_da(inizio_ns, lente::prima_fine_ns.load());
        prima_scrittura.push_back(prima);
        ultima_scrittura.push_back(ms_da(inizio_ns, lente::ultima_fine_ns.load()));
        scritture.push_back(lente::fatte.load());
        if (prima < 0 || disegnata_ms < prima) ++prima_delle_scritture;
    }
    // The iteration's time is the drawing's; the rest, untimed, waits for the writes and counts them,
    // the disk's delay then set back to none.
    void misurata(benchmark::State& state, long long inizio_ns, double disegnata_ms, double salvata_ms = -1) {
        state.SetIterationTime(disegnata_ms / 1000);
        state.PauseTiming();
        aggiungi(inizio_ns, disegnata_ms, salvata_ms);
        lente::ritardo_ms = 0;
    }
    void riporta(benchmark::State& state) const {
        riporta_tempi(state, disegno);
        if (!salvata.empty() && salvata.front() >= 0) state.counters["salvata_ms"] = mediana(salvata);
        state.counters["prima_scrittura_ms"] = mediana(prima_scrittura);
        state.counters["ultima_scrittura_ms"] = mediana(ultima_scrittura);
        state.counters["scritture"] = mediana(scritture);
        state.counters["disegnata_prima"] = double(prima_delle_scritture) / std::max<double>(1, double(disegno.size()));
        state.counters["ritardo_ms"] = ritardo_ms;
    }
};

// ---------------------------------------------------------------- a folder's first start

void BM_PrimoAvvioDiscoLento(benchmark::State& state) {
    namespace shell = vm::ui::shell;
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    QApplication::setQuitOnLastWindowClosed(false);
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        lente::ritardo_ms = 0;
        auto dir = std::make_unique<QTemporaryDir>();
        const QString nuova = dir->filePath(QStringLiteral("nuova"));
        ritardo(state);
        lente::azzera();
        state.ResumeTiming();
        const long long inizio = lente::adesso_ns();
        PrimaPittura pittura(inizio, nullptr);  // the splash is the first window drawn
        QTimer battito;  // a paint is seen done at the next event: one every few milliseconds
        battito.start(2);
        const auto cartella = vm::ui::scegli_cartella({QStringLiteral("velmar_eng"), QStringLiteral("--cartella"), nuova});
        const bool avviato = shell::avvia_programma_principale(cartella.cartella);
        auto* s = vm::ui::Registry::instance().find<shell::frmSplash>(f::frmSplash::id);
        while (avviato && s && pittura.ms < 0 && ms_da(inizio, lente::adesso_ns()) < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!avviato || !s || pittura.ms < 0) {
            state.SkipWithError("no splash drawn");
            break;
        }
        s->Command1->click();  // entered: the rest brought in, the lists made, the main window shown
        fino_a_quiete();
        const double principale = ms_da(inizio, lente::adesso_ns());
        if (!shell::principale() || !shell::principale()->isVisible() || !QFile::exists(nuova + QStringLiteral("/fornitura_vista.txt"))) {
            state.SkipWithError("no main window, or the folder not brought in");
            break;
        }
        figure.misurata(state, inizio, pittura.ms, principale);
        vm::ui::Registry::instance().unload(f::MDIForm1::id);
        vm::ui::Registry::instance().unload(f::frmSplash::id);
        fino_a_quiete();
        state.ResumeTiming();
    }
    lente::ritardo_ms = 0;
    figure.riporta(state);
}

// ---------------------------------------------------------------- the language switch

void BM_LinguaDiscoLento(benchmark::State& state) {
    QWidget* m = programma_bench().principale;
    Figure figure;
    bool inglese = true;
    for (auto _ : state) {
        state.PauseTiming();
        lente::ritardo_ms = 0;
        fino_a_quiete();
        vm::file::attendi_scritture();
        QAction* voce = programma_bench().principale->voce(inglese ? QStringLiteral("mnuInglese") : QStringLiteral("mnuItaliano"));
        ritardo(state);
        lente::azzera();
        state.ResumeTiming();
        const long long inizio = lente::adesso_ns();
        voce->trigger();
        PrimaPittura pittura(inizio, m);  // the first paint once the action has returned
        fino_a_quiete();
        if (pittura.ms < 0) {
            state.SkipWithError("the main window was not drawn");
            break;
        }
        figure.misurata(state, inizio, pittura.ms);
        inglese = !inglese;
        state.ResumeTiming();
    }
    lente::ritardo_ms = 0;
    figure.riporta(state);
}
BENCHMARK(BM_LinguaDiscoLento)->ArgNames({"lento"})->Arg(0)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- Salva Scommessa

using bench_sistema::colonna_segno_1;
using bench_sistema::finestra_sistema;
using bench_sistema::partite_sistema;
using bench_sistema::punto_cella;

void BM_SalvaDiscoLento(benchmark::State& state) {
    finestra_sistema();
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        lente::ritardo_ms = 0;
        fino_a_quiete();
        vm::file::attendi_scritture();
        vm::ui::scommessa::nuovosistema(vm::scommessa::sistema_calcio);
        QPointer<vm::ui::scommessa::frmapri> a = vm::ui::Registry::instance().find<vm::ui::scommessa::frmapri>(f::frmapri::id);
        if (!a || !a->isVisible()) {
            state.SkipWithError("no saved-systems window");
            break;
        }
        a->txtsistema->setText(QStringLiteral("banco"));
        fino_a_quiete();
        ritardo(state);
        lente::azzera();
        state.ResumeTiming();
        const long long inizio = lente::adesso_ns();
        QTest::mouseClick(a->Command4, Qt::LeftButton);
        PrimaPittura pittura(inizio, nullptr);  // the first paint once the click has returned
        if (a) a->update();                     // the list as it answers (gone when the save closed it)
        fino_a_quiete();
        while (a && a->isVisible() && ms_da(inizio, lente::adesso_ns()) < 10000) {
            QThread::msleep(1);
            fino_a_quiete();
        }
        const double salvata = ms_da(inizio, lente::adesso_ns());
        if (pittura.ms < 0 || (a && a->isVisible())) {
            state.SkipWithError("the save drew nothing or its window stayed");
            break;
        }
        figure.misurata(state, inizio, pittura.ms, salvata);
        state.ResumeTiming();
    }
    lente::ritardo_ms = 0;
    figure.riporta(state);
}
BENCHMARK(BM_SalvaDiscoLento)->ArgNames({"lento"})->Arg(0)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- a file dialog's close

void BM_DialogoFileDiscoLento(benchmark::State& state) {
    QWidget* m = programma_bench().principale;
    // the toolkit's dialog state in the benchmark's folder, not the user's
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cartella_bench().path());
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        lente::ritardo_ms = 0;
        fino_a_quiete();
        vm::file::attendi_scritture();
        long long inizio = 0;
        bool aperto = false;
        QTimer guarda;
        guarda.setInterval(10);
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || aperto) return;
            aperto = true;
            guarda.stop();
            fino_a_quiete();  // drawn and its folder listed
            ritardo(state);
            lente::azzera();
            inizio = lente::adesso_ns();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        guarda.start();
        state.ResumeTiming();
        vm::ui::scegli_file(m, vm::ui::SceltaFile::Apri, QStringLiteral("Apri"), cartella_bench().path() + u'/');
        PrimaPittura pittura(inizio, m);  // the first paint once the dialog has returned
        m->update();
        fino_a_quiete();
        if (!aperto || pittura.ms < 0) {
            state.SkipWithError("no dialog, or the main window was not drawn");
            break;
        }
        figure.misurata(state, inizio, pittura.ms);
        state.ResumeTiming();
    }
    lente::ritardo_ms = 0;
    figure.riporta(state);
}
BENCHMARK(BM_DialogoFileDiscoLento)->ArgNames({"lento"})->Arg(0)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (sincronizzazioni_lente::modo_corto(argc, argv)) ritardo_lento_ms = 250;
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
