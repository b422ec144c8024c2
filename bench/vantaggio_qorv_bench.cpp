// The companion's "Importa Quote..." as the user meets it: the import window open on a file of
// odds of a played season (every match and the six bookmakers it proposes), then the step timed
// as the main program's window steps are (passo_finestra.h): from the click on "Importa" (the
// group made, its advantage table computed and filled) until the advantage table is drawn (its
// last paint done); "quiete_ms" goes on until the program is idle, the group's file written. The
// files: the first 12 matches of Serie A 2020-21 (football-data, the tests' copy), and a whole
// season of 380, its 218 played matches and 162 of them again a year later. Target: under 0.1 s
// for 380. Counters: the matches of the file ("partite"), the table's rows with its two heading
// rows ("righe"), the paints of the table's area per step ("pitture_tabella", one: it is drawn
// filled, once) and the progress windows shown per step ("progressi_mostrati", one at most).
// Under bench/schermo.sh the step is timed from the click sent through the X server to the last
// paint it records (passo_finestra.h; "quiete_ms" left out), against a trivial box shown by a
// click measured first (BM_InfoBanale, "rapporto_info": the companion has no Info box).
#include "passo_finestra.h"

#include "core/programma/stato.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"
#include "ui/companion/frmimporta_quote.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using vm::ui::Registry;
namespace finestre = vm::ui::compagno::finestre;

// Paints of the area of the advantage table (most of the grid of form_qorv2, made during the
// step), and when the last of them was done, from `inizio`; the progress windows shown.
class ContaPittureTabella : public QObject {
public:
    explicit ContaPittureTabella(const QElapsedTimer& inizio) : inizio_(inizio) { qApp->installEventFilter(this); }
    ~ContaPittureTabella() override { qApp->removeEventFilter(this); }
    int pitture = 0;
    double ultima_ms = -1;
    int progressi = 0;   // progress windows shown

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The first event after the table's paint: that paint is done.
        if (dipinta_) {
            dipinta_ = false;
            ultima_ms = double(inizio_.nsecsElapsed()) / 1e6;
        }
        if (e->type() == QEvent::Show && qobject_cast<vm::ui::compagno::form_progress*>(o)) ++progressi;
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* f = qobject_cast<vm::ui::compagno::form_qorv2*>(p)) {
                const QRect r = static_cast<QPaintEvent*>(e)->rect();
                if (w == f->MSFlexGrid1->viewport() && 2 * r.width() * r.height() >= w->width() * w->height()) {
                    ++pitture;
                    dipinta_ = true;
                }
                break;
            }
        return false;
    }

private:
    const QElapsedTimer& inizio_;
    bool dipinta_ = false;
};

struct Compagno {
    QTemporaryDir dir;
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    QString dodici, stagione;
};

// The season's file as the tests keep it: its header and its 218 matches.
QStringList righe_stagione() {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/I1_2020-21.csv"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no I1_2020-21.csv");
    QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (righe.size() < 13) throw std::runtime_error("I1_2020-21.csv too short");
    return righe;
}

void scrivi(const QString& file, const QStringList& righe) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n") < 0)
        throw std::runtime_error("cannot write the odds file");
}

Compagno& compagno() {
    static Compagno k;
    static const bool pronto = [] {
        QDir(k.dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(k.dir.path());
        const QStringList righe = righe_stagione();
        k.dodici = k.dir.filePath("dodici.csv");
        scrivi(k.dodici, righe.mid(0, 13));
        // 380: the 218 played matches, then the first 162 again a year later.
        const int data = int(righe[0].split(u',').indexOf(QStringLiteral("Date")));
        QStringList tutte = righe;
        for (int i = 1; i <= 162; ++i) {
            QStringList v = righe[i].split(u',');
            v[data] = QDate::fromString(v[data], QStringLiteral("dd/MM/yyyy")).addYears(1).toString(QStringLiteral("dd/MM/yyyy"));
            tutte << v.join(u',');
        }
        k.stagione = k.dir.filePath("stagione.csv");
        scrivi(k.stagione, tutte);
        return true;
    }();
    (void)pronto;
    return k;
}

BENCHMARK(BM_InfoBanale)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportaVantaggio(benchmark::State& state) {
    Compagno& c = compagno();
    const QString file = state.range(0) == 12 ? c.dodici : c.stagione;
    vm::ui::compagno::frmimporta_quote::imposta_dialogo_file([file](QWidget*, const QString&) { return file; });
    auto& registro = Registry::instance();
    Tempi tempi;
    std::vector<double> fine;
    int pitture = 0, righe = 0, progressi = 0;
    for (auto _ : state) {
        // The odds window shown and its import window opened on the file (untimed).
        state.PauseTiming();
        registro.unload(finestre::form_qorv2::id);
        auto* w = registro.get<vm::ui::compagno::form_qorv1>(finestre::form_qorv1::id);
        w->show();
        // on a window system the window is on the screen once the server says so
        if (!QTest::qWaitForWindowExposed(w)) {
            state.SkipWithError("the odds window is not shown");
            break;
        }
        fino_a_quiete();
        if (!clic(w->cmdimporta_quote)) {
            state.SkipWithError("\"Importa Quote...\" is not where the window shows it");
            break;
        }
        fino_a_quiete();
        auto* f = registro.find<vm::ui::compagno::frmimporta_quote>(finestre::frmimporta_quote::id);
        if (!f) {
            state.SkipWithError("no import window");
            break;
        }
        if (!QTest::qWaitForWindowExposed(f)) {
            state.SkipWithError("the import window is not shown");
            break;
        }
        fino_a_quiete();
        QFile::remove(QDir(vm::programma::stato().percorso_sistemi).filePath(f->txtnome->text() + ".qorv"));
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        ContaPittureTabella conta(t);
        Tempo passo_t = passo(f->cmdimporta);
        if (!SchermoX::attivo()) {
            // The table on the screen: its last whole paint (the group's save may still be running).
            fine.push_back(passo_t.ms);
            if (passo_t.ms >= 0) passo_t.ms = conta.ultima_ms;
        }
        auto* tabella = registro.find<vm::ui::compagno::form_qorv2>(finestre::form_qorv2::id);
        if (passo_t.ms < 0 || !tabella || !tabella->isVisible()) {
            state.SkipWithError("\"Importa\" drew no advantage table");
            break;
        }
        state.SetIterationTime(passo_t.ms / 1000);
        tempi.aggiungi(passo_t);
        righe = tabella->MSFlexGrid1->Rows();
        pitture += conta.pitture;
        progressi += conta.progressi;
    }
    riporta_tempi(state, tempi);
    if (!fine.empty()) state.counters["quiete_ms"] = mediana(fine);
    state.counters["partite"] = double(state.range(0));
    state.counters["righe"] = righe;
    state.counters["pitture_tabella"] = double(pitture) / std::max<double>(1, double(tempi.size()));
    state.counters["progressi_mostrati"] = double(progressi) / std::max<double>(1, double(tempi.size()));
}
BENCHMARK(BM_ImportaVantaggio)->ArgName("partite")->Arg(12)->Arg(380)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_passi_finestra(argc, argv); }
