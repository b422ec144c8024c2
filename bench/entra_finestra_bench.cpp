// "Entra" on the splash to the main window, as the user meets it at every start: the program
// started on a scratch copy of the program folder (the shipped seasons in its archives), its splash
// drawn (the main window loaded behind it, as once the splash is on the screen), then the click on
// "Entra" timed as the other window steps are (passo_finestra.h): the start's rebuild of the lists
// on a worker thread, until the main window is drawn and the program idle. Each step starts again
// from the splash, the main window unloaded (untimed). Target: under 0.1 s. Counters: the paints
// per step ("pitture") and the steps that showed the busy window ("attesa", per step).
// Offscreen unless QT_QPA_PLATFORM names another platform.
#include "cartella_programma.h"
#include "passo_finestra.h"

#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/form_ProgressBar.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace f = vm::ui::shell::finestre;
using vm::ui::Registry;

// Every paint of the program's windows, and whether the busy window was shown, from the click on.
class Osservatore : public QObject {
public:
    Osservatore() { qApp->installEventFilter(this); }
    ~Osservatore() override { qApp->removeEventFilter(this); }
    int pitture = 0;
    bool attesa = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pitture;
        if (e->type() == QEvent::Show && qobject_cast<vm::ui::shell::form_ProgressBar*>(o)) attesa = true;
        return false;
    }
};

// The program folder copied without its programs, in Italian.
bool prepara_cartella(const QTemporaryDir& dir) {
    namespace fs = std::filesystem;
    const fs::path origine = cartella_programma_bench(), cartella = QFile::encodeName(dir.path()).toStdString();
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(origine, ec)) {
        const auto nome = voce.path().filename();
        if (nome == "velmar_eng" || nome == "qorv" || nome == "lang") continue;
        fs::copy(voce.path(), cartella / nome, fs::copy_options::recursive, ec);
        if (ec) return false;
    }
    QFile lingua(dir.path() + "/lang");
    if (!lingua.open(QIODevice::WriteOnly)) return false;
    lingua.write("\"italiano\"\r\n");
    return true;
}

void BM_Entra(benchmark::State& state) {
    static QTemporaryDir dir;
    static const bool pronta = dir.isValid() && prepara_cartella(dir);
    if (!pronta) {
        state.SkipWithError("no program folder");
        return;
    }
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    // The main window unloaded between the steps closes without ending the run.
    const auto termina = vm::ui::imposta_terminazione([] {});
    auto& registro = Registry::instance();
    std::vector<double> tempi;
    int pitture = 0, attese = 0;
    for (auto _ : state) {
        state.PauseTiming();
        registro.unload(f::MDIForm1::id);
        registro.unload(f::frmSplash::id);
        fino_a_quiete();
        vm::ui::shell::avvia_programma_principale(dir.path());
        fino_a_quiete();
        auto* splash = registro.find<vm::ui::shell::frmSplash>(f::frmSplash::id);
        if (!splash || !splash->isVisible() || !registro.loaded(f::MDIForm1::id)) {
            state.SkipWithError("no splash with the main window loaded behind it");
            break;
        }
        state.ResumeTiming();
        double ms = -1;
        {
            Osservatore o;
            ms = passo(splash->Command1);
            pitture += o.pitture;
            attese += o.attesa ? 1 : 0;
        }
        QWidget* m = vm::ui::shell::principale();
        if (ms < 0 || !m || !m->isVisible() || registro.loaded(f::frmSplash::id)) {
            state.SkipWithError("\"Entra\" did not lead to the main window");
            break;
        }
        state.SetIterationTime(ms / 1000);
        tempi.push_back(ms);
    }
    riporta_tempi(state, tempi);
    const double passi = std::max<double>(1, double(tempi.size()));
    state.counters["pitture"] = double(pitture) / passi;
    state.counters["attesa"] = double(attese) / passi;
    registro.unload(f::MDIForm1::id);
    vm::ui::imposta_terminazione(termina);
}
BENCHMARK(BM_Entra)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
