// "Entra" on the splash to the main window, as the user meets it at every start: the program
// started on a scratch copy of the program folder (the shipped seasons in its archives), its splash
// drawn (the main window loaded behind it, as once the splash is on the screen), then the click on
// "Entra" timed as the other window steps are (passo_finestra.h): the start's rebuild of the lists
// on a worker thread, until the main window is drawn and the program idle. Each step starts again
// from the splash, the main window unloaded (untimed). Target: under 0.1 s. Counters: the paints
// per step ("pitture") and the steps that showed the busy window ("attesa", per step); against a
// trivial box's step measured first ("rapporto_info"). Under bench/schermo.sh from the click sent
// through the X server to the last paint it records; offscreen, inside the process.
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

// The floor: a trivial box of the Info box's size (the program's own Info box needs the main
// window, which each step here unloads).
BENCHMARK(BM_InfoBanale)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    Tempi tempi;
    int pitture = 0, attese = 0;
    for (auto _ : state) {
        state.PauseTiming();
        registro.unload(f::MDIForm1::id);
        registro.unload(f::frmSplash::id);
        fino_a_quiete();
        vm::ui::shell::avvia_programma_principale(dir.path());
        // On a window system the splash is mapped, and the main window loaded behind it, a little
        // after the start returns: waited for (untimed), within a bound.
        QElapsedTimer attesa_splash;
        attesa_splash.start();
        vm::ui::shell::frmSplash* splash = nullptr;
        do {
            fino_a_quiete();
            splash = registro.find<vm::ui::shell::frmSplash>(f::frmSplash::id);
        } while ((!splash || !splash->isVisible() || !registro.loaded(f::MDIForm1::id)) && attesa_splash.elapsed() < 5000 &&
                 (QThread::msleep(5), true));
        if (!splash || !splash->isVisible() || !registro.loaded(f::MDIForm1::id)) {
            state.SkipWithError("no splash with the main window loaded behind it");
            break;
        }
        state.ResumeTiming();
        Tempo t;
        {
            Osservatore o;
            t = passo(splash->Command1);
            pitture += o.pitture;
            attese += o.attesa ? 1 : 0;
        }
        QWidget* m = vm::ui::shell::principale();
        if (t.ms < 0 || !m || !m->isVisible() || registro.loaded(f::frmSplash::id)) {
            state.SkipWithError("\"Entra\" did not lead to the main window");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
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

int main(int argc, char** argv) { return esegui_passi_finestra(argc, argv); }
