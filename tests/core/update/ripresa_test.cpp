// A run killed while an update puts its archives in place: the next start of either program
// leaves every archive of one package, and nothing of the cut run behind.
#include "core/update/ripresa.h"

#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "core/update/aggiornamento.h"
#include "support/aggiornamento_prova.h"
#include "support/figlio.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace vm::aggiornamento;
namespace fs = std::filesystem;

namespace {

const QStringList& kArchivi = prova_agg::stagioni_campione();

class Ripresa : public prova_agg::CartellaCampione {
protected:
    void SetUp() override {
        CartellaCampione::SetUp();
        if (HasFatalFailure()) return;
        for (int p = 0; p < 2; ++p) {
            pacchetti[p] = DatiAggiornamento{"Velmora", {}, 4, p ? "16/03/2012" : "15/03/2012", {}};
            for (const QString& n : kArchivi) {
                BloccoArchivio b = blocco_da_archivio(cartella, n);
                b.righe.imposta(0, 5, QString::number(p + 7));  // c4 of the first match: which package
                pacchetti[p].blocchi << b;
            }
        }
        applica_aggiornamento(pacchetti[0]);
    }

    // The package each archive holds now (-1: neither), and lstupd's.
    QList<int> pacchetto_in_cartella() const {
        QList<int> da;
        for (const QString& n : kArchivi) {
            const QString c4 = blocco_da_archivio(cartella, n).righe[0][5];
            da << (c4 == "7" ? 0 : c4 == "8" ? 1 : -1);
        }
        QFile f(archivi + nome_lstupd);
        const QByteArray data = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        da << (data == "15/03/2012" ? 0 : data == "16/03/2012" ? 1 : -1);
        return da;
    }
    // Whatever a cut run may leave in the archives folder.
    QStringList resti() const {
        return QDir(archivi).entryList({QString::fromLatin1(prefisso_lavoro) + '*', nome_registro, "*.nuovo",
                                        "nuovo_archivio_*", "*-journal"},
                                       QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // After a cut run and the next start: one package everywhere, nothing left over.
    void controlla_un_pacchetto(const char* dove) {
        SCOPED_TRACE(dove);
        const QList<int> da = pacchetto_in_cartella();
        EXPECT_TRUE(da == QList<int>(5, 0) || da == QList<int>(5, 1)) << QDebug::toString(da).toStdString();
        EXPECT_TRUE(resti().isEmpty()) << resti().join(' ').toStdString();
    }

    DatiAggiornamento pacchetti[2];
};

// Killed after each step of the apply: while the copies are made (nothing replaced yet) and after
// each of the four archives and lstupd is put in place.
TEST_F(Ripresa, KilledAfterAnyReplacementTheNextStartLeavesOnePackage) {
    for (int passo = 0; passo <= kArchivi.size() + 1; ++passo) {
        SCOPED_TRACE(passo);
        Opzioni o;
        if (passo == 0) o.prima_del_commit = [](int blocco) { if (blocco == 2) ::kill(::getpid(), SIGKILL); };
        else o.dopo_rinomina = [passo](int k) { if (k == passo) ::kill(::getpid(), SIGKILL); };
        Figlio programma([&](int) { applica_aggiornamento(pacchetti[1], o); }, 1);
        ASSERT_TRUE(programma.attendi_fine());
        EXPECT_FALSE(resti().isEmpty());  // the cut run left its copies
        vm::shell::avvio_archivi();
        controlla_un_pacchetto("main program's start");
        EXPECT_EQ(pacchetto_in_cartella().value(0), passo == 0 ? 0 : 1);
        applica_aggiornamento(pacchetti[0]);
    }
}

// The companion starting after a cut run finishes it too, but never while the main program runs:
// that one's journal is its live update.
TEST_F(Ripresa, TheCompanionFinishesACutRunOnlyWhenTheMainProgramIsNotRunning) {
    Opzioni o;
    o.dopo_rinomina = [](int k) { if (k == 2) ::kill(::getpid(), SIGKILL); };
    Figlio programma([&](int) { applica_aggiornamento(pacchetti[1], o); }, 1);
    ASSERT_TRUE(programma.attendi_fine());
    {
        const auto principale = vm::shell::blocca_cartella_programma(dir.path());
        ASSERT_TRUE(principale);
        vm::shell::ripresa_compagno(dir.path());
        EXPECT_EQ(pacchetto_in_cartella(), (QList<int>{1, 1, 0, 0, 0}));
    }
    vm::shell::ripresa_compagno(dir.path());
    controlla_un_pacchetto("companion's start");
    EXPECT_EQ(pacchetto_in_cartella().value(0), 1);
    EXPECT_FALSE(QFile::exists(dir.path() + "/velmar_eng.lock"));
}

// Real kills at any moment of a program applying the two packages in turn.
TEST_F(Ripresa, KilledAtAnyMomentOfTheApplyTheNextStartLeavesOnePackage) {
    std::mt19937 caso(11);
    Opzioni o;
    o.dopo_rinomina = [](int) { ::usleep(3000); };  // a slow disk: the kill often lands among the renames
    for (int volta = 0; volta < 12; ++volta) {
        SCOPED_TRACE(volta);
        Figlio programma([&](int giro) { applica_aggiornamento(pacchetti[(giro + 1) % 2], o); });
        ASSERT_TRUE(programma.uccidi_dopo(volta % 3, int(caso() % 40000)));
        vm::shell::avvio_archivi();
        controlla_un_pacchetto("main program's start");
    }
}

// What the sweep leaves: a safe save's file of a running process, and anything that is no
// left-over of an update.
TEST_F(Ripresa, TheSweepKeepsWhatALiveProcessOrTheUserOwns) {
    const QStringList presenti{QStringLiteral("list.dat.%1-3.nuovo").arg(::getpid()), "nota.nuovo", "aggiornamento.txt"};
    const QStringList abbandonati{".aggiornamento-AbC123", "nuovo_archivio_0a1b.tmp", "nuovo_archivio_0a1b.tmp-journal",
                                  "list.dat.999999999-0.nuovo"};
    for (const QString& n : presenti + abbandonati) {
        QFile f(archivi + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << n.toStdString();
    }
    ASSERT_TRUE(QFile::remove(archivi + ".aggiornamento-AbC123"));
    ASSERT_TRUE(QDir().mkpath(archivi + ".aggiornamento-AbC123/sotto"));
    const EsitoRipresa e = riprendi_aggiornamento(cartella);
    for (const QString& n : presenti) EXPECT_TRUE(QFile::exists(archivi + n)) << n.toStdString();
    for (const QString& n : abbandonati) EXPECT_FALSE(QFileInfo::exists(archivi + n)) << n.toStdString();
    EXPECT_EQ(e.scarti.size(), abbandonati.size());
}

} // namespace
