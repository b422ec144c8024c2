// Lock files a killed process left never stop the programs: an unwritten or unreadable one is
// taken over once a few seconds old, one naming an ended process at once; a lock a running
// process holds, or one just made and not yet written, still refuses. Another user's lock that
// cannot be opened, or that is unwritten, is never taken over, whatever its age.
#include "core/files/blocco_file.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "support/altro_utente.h"
#include "support/figlio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

enum class Resto { Vuoto, Illeggibile, Morto, VuotoAppenaFatto, Vivo };

struct Lasciato {
    const char* nome;
    Resto resto;
    bool preso;
};

const Lasciato lasciati[] = {
    {"empty, a minute old", Resto::Vuoto, true},
    {"garbage, a minute old", Resto::Illeggibile, true},
    {"of a process that ended", Resto::Morto, true},
    {"empty, just made", Resto::VuotoAppenaFatto, false},
    {"held by a running process", Resto::Vivo, false},
};

struct Utente {
    const char* nome;
    QString file;                   // the file the lock guards, in the program folder
    std::function<bool()> prendi;   // whether the user got past the lock
};

class BloccoFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
    }
    void TearDown() override { vm::programma::stato() = prima; }

    QString percorso(const QString& nome) const { return QDir(dir.path()).filePath(nome); }

    // Leaves the lock `file_blocco` as `resto` says; a live one is held by `vivo`.
    void lascia(const QString& file_blocco, Resto resto, std::unique_ptr<QLockFile>& vivo) {
        QFile::remove(file_blocco);
        switch (resto) {
        case Resto::Vuoto:
        case Resto::Illeggibile:
        case Resto::VuotoAppenaFatto: {
            QFile f(file_blocco);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (resto == Resto::Illeggibile) f.write("\x01\xfe garbage\n");
            f.flush();  // before its time is set: a later flush would make it new
            if (resto != Resto::VuotoAppenaFatto) {
                ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            }
            break;
        }
        case Resto::Morto: {
            // A process that takes the lock and ends without releasing it, as a kill leaves it.
            Figlio figlio([&](int) { (new QLockFile(file_blocco))->lock(); }, 1);
            ASSERT_EQ(figlio.esiti(), "x");
            break;
        }
        case Resto::Vivo:
            vivo = std::make_unique<QLockFile>(file_blocco);
            ASSERT_TRUE(vivo->tryLock(0));
            break;
        }
        ASSERT_TRUE(QFile::exists(file_blocco));
    }

    vm::programma::StatoProgramma prima = vm::programma::stato();
    QTemporaryDir dir;
};

TEST_F(BloccoFile, ALockLeftByAKilledProcessIsTakenOverAndALiveOneRefuses) {
    const QString cancel = percorso("cancel.dat"), programma = percorso(vm::shell::nome_blocco_programma);
    const QString senza_lock = programma.chopped(int(qstrlen(".lock")));  // the lock is this + ".lock"
    const Utente utenti[] = {
        {"a file changed under its lock", cancel,
         [&] { return vm::file::modifica_bloccata(cancel.toStdString(), [] { return true; }, std::chrono::milliseconds(300)); }},
        {"the main program's start", senza_lock, [&] { return vm::shell::blocca_cartella_programma(dir.path()) != nullptr; }},
        // The companion takes the main program's lock to finish a cut update, and lets it go.
        {"the companion's start", senza_lock,
         [&] {
             vm::shell::ripresa_compagno(dir.path());
             return !QFile::exists(programma);
         }},
        {"a preference saved", percorso("velmar_utente.ini"),
         [] { return vm::programma::salva_preferenza("stampa/cartella_pdf", "/tmp"); }},
    };
    for (const Utente& u : utenti) {
        for (const Lasciato& c : lasciati) {
            SCOPED_TRACE(std::string(u.nome) + ", lock " + c.nome);
            const QString file_blocco = u.file + QStringLiteral(".lock");
            std::unique_ptr<QLockFile> vivo;
            lascia(file_blocco, c.resto, vivo);
            if (HasFatalFailure()) return;
            EXPECT_EQ(u.prendi(), c.preso);
            EXPECT_EQ(QFile::exists(file_blocco), !c.preso) << "a lock taken is released, a refused one left as it was";
            vivo.reset();
            QFile::remove(file_blocco);
        }
    }
    EXPECT_EQ(vm::programma::preferenza("stampa/cartella_pdf"), "/tmp");
}

// A lock that cannot be read is judged again while waiting: once old enough it is taken over
// within the wait.
TEST_F(BloccoFile, AnUnreadableLockTurningOldWhileWaitingIsTakenOver) {
    const QString file = percorso("templist.dat");
    QFile f(file + QStringLiteral(".lock"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const auto eta = vm::file::eta_blocco_illeggibile - std::chrono::milliseconds(500);
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-eta.count()), QFileDevice::FileModificationTime));
    f.close();
    bool fatto = false;
    EXPECT_TRUE(vm::file::modifica_bloccata(file.toStdString(), [&] { return fatto = true; }, std::chrono::seconds(5)));
    EXPECT_TRUE(fatto);
}

// Seen from another user (the test's child drops to 'nobody'; root reads any file): a lock of a
// program of the test's user that cannot be opened (made under umask 077), that is unwritten, or
// that reads and names a running program, is never taken over, however old, and is said as that
// user's; one that reads and names an ended process is taken over, and so is an unwritten one of
// the user's own.
TEST_F(BloccoFile, AnotherUsersLockThatCannotBeJudgedIsNeverTakenOver) {
    enum class Contenuto { vivo, morto, vuoto, vuoto_proprio };
    const struct {
        const char* nome;
        Contenuto contenuto;
        bool chiuso;  // readable by its owner only
        bool preso;
        bool altro_utente;  // refused as another user's
    } casi[] = {
        {"held by a running program, closed to others", Contenuto::vivo, true, false, true},
        {"left by a kill, closed to others", Contenuto::morto, true, false, true},
        {"empty, another user's", Contenuto::vuoto, false, false, true},
        {"of a process that ended, readable", Contenuto::morto, false, true, false},
        {"held by a running program, readable", Contenuto::vivo, false, false, true},
        {"empty, the user's own", Contenuto::vuoto_proprio, false, true, false},
    };
    ASSERT_TRUE(apri_a_tutti(dir.path()));
    const QString proprietario = nome_utente_attuale();
    const QString cancel = percorso("cancel.dat");
    const QStringList blocchi{cancel + QStringLiteral(".lock"), percorso(vm::shell::nome_blocco_programma)};
    // An hour old: past every age a lock is judged by.
    const auto invecchia = [](const QString& f) {
        QFile file(f);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<std::unique_ptr<QLockFile>> vivi;
        for (const QString& b : blocchi) {
            switch (c.contenuto) {
            case Contenuto::vivo:
                vivi.push_back(std::make_unique<QLockFile>(b));
                ASSERT_TRUE(vivi.back()->tryLock(0));
                break;
            case Contenuto::morto: {
                Figlio figlio([&](int) { (new QLockFile(b))->lock(); }, 1);
                ASSERT_EQ(figlio.esiti(), "x");
                break;
            }
            case Contenuto::vuoto: {
                QFile f(b);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                break;
            }
            case Contenuto::vuoto_proprio: break;  // made by the other user
            }
            if (c.chiuso) {
                ASSERT_TRUE(QFile::setPermissions(b, QFile::ReadOwner | QFile::WriteOwner));
            }
            if (c.contenuto != Contenuto::vuoto_proprio) {
                ASSERT_TRUE(invecchia(b));
            }
        }
        // Per lock: 'p' taken, 'u' refused as the test's user's (that user named), 'r' refused otherwise.
        bool diventato = false;  // in the child: whether it became that user
        Figlio altro(
            [&](int giro) -> char {
                if (giro == 0) diventato = diventa_altro_utente(dir.path());
                if (!diventato) return figlio_senza_utente;
                const QString& b = blocchi[giro];
                if (c.contenuto == Contenuto::vuoto_proprio) {
                    QFile f(b);
                    if (!f.open(QIODevice::WriteOnly) || !f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime))
                        return 'e';
                }
                bool preso = false;
                vm::shell::CartellaBloccata perche = vm::shell::CartellaBloccata::altro_programma;
                if (giro == 0) preso = vm::file::modifica_bloccata(cancel.toStdString(), [] { return true; }, std::chrono::milliseconds(300));
                else preso = vm::shell::blocca_cartella_programma(dir.path(), &perche) != nullptr;
                if (preso) return 'p';
                const bool detto = vm::file::utente_del_blocco(b) == proprietario &&
                                   (giro == 0 || perche == vm::shell::CartellaBloccata::altro_utente);
                return detto ? 'u' : 'r';
            },
            2);
        const QByteArray esiti = altro.esiti();
        if (esiti.startsWith(figlio_senza_utente)) {
            GTEST_SKIP() << perche_senza_utente;
        }
        const char atteso = c.preso ? 'p' : c.altro_utente ? 'u' : 'r';
        EXPECT_EQ(esiti, QByteArray(2, atteso));
        for (const QString& b : blocchi)
            EXPECT_EQ(QFile::exists(b), !c.preso) << b.toStdString() << ": a lock taken is released, a refused one left as it was";
        vivi.clear();
        for (const QString& b : blocchi) QFile::remove(b);
    }
}

} // namespace
