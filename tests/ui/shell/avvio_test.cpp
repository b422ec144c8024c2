// The start of the main program: one velmar_eng per program folder, the list rebuild off the
// interface thread behind the busy window, one message naming the archives left out.
#include "support/disco_pieno.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "core/archives/championship/archivio.h"
#include "core/programma/cartella_di_lavoro.h"
#include "core/db/database.h"
#include "core/files/scritture_in_coda.h"
#include "core/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"
#include <QLockFile>
#include <QSysInfo>
#include <sys/stat.h>
#include <optional>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QThread>

#include <iostream>

#include <unistd.h>

using vm::ui::Registry;
using vm::ui::shell::frmSplash;
namespace fs = std::filesystem;

namespace {

class AvvioProgramma : public ProgrammaDiProva {
protected:
    // The main program started on the folder as the user starts it: the splash's entry clicked.
    void entra() {
        ASSERT_TRUE(vm::ui::shell::avvia_programma_principale(dir.path()));
        auto* s = Registry::instance().find<frmSplash>(vm::ui::shell::finestre::frmSplash::id);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(utente::clicca(s->Command1));
        smaltisci();
    }
    // Its windows closed.
    void esci() {
        Registry::instance().unload(vm::ui::shell::finestre::MDIForm1::id);
        Registry::instance().unload(vm::ui::shell::finestre::frmSplash::id);
        smaltisci();
    }
    void archivio(const QString& nome, const QByteArray& contenuto) {
        QFile f(file("archivi/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
};

} // namespace

// A start on a folder that it cannot have says why, in the interface language, and ends: no
// splash, no rebuild. Another velmar_eng holds it; a run of the sources is writing what it brought
// (it holds the folder only then); the folder's disk is full; a velmar_eng of another machine
// holds it (which machine, and how to release it); a program of another user holds it (its lock
// unwritten, or written and readable, naming a program that runs: which user, and the lock). The program ends as a failure when the folder cannot be
// used at all, not when a program of this machine holds it now.
TEST_F(AvvioProgramma, AStartOnAFolderItCannotHaveSaysWhyAndEnds) {
    enum class Chi { programma, corsa_delle_fonti, disco_pieno, altro_computer, altro_utente, altro_utente_vivo };
    const QString blocco = file(vm::shell::nome_blocco_programma);
    const struct {
        Chi chi;
        QByteArray lingua;
        QString testo;
        int uscita;
    } casi[] = {
        {Chi::programma, "\"italiano\"\r\n", "Il programma è già aperto in questa cartella.", 0},
        {Chi::programma, "\"inglese\"\r\n", "The program is already open in this folder.", 0},
        {Chi::corsa_delle_fonti, "\"italiano\"\r\n",
         "In questa cartella si stanno importando i risultati delle fonti: riaprire il programma fra qualche istante.", 0},
        {Chi::corsa_delle_fonti, "\"inglese\"\r\n",
         "Results from the sources are being brought into this folder: open the program again in a moment.", 0},
        {Chi::disco_pieno, "\"italiano\"\r\n", "Il disco della cartella del programma è pieno: il programma non può aprirla.", 1},
        {Chi::disco_pieno, "\"inglese\"\r\n", "The disk of the program folder is full: the program cannot open it.", 1},
        {Chi::altro_computer, "\"italiano\"\r\n",
         "La cartella del programma è in uso sul computer altro-pc: chiudere lì il programma o, se lì non è aperto, cancellare il file " +
             blocco + ".", 1},
        {Chi::altro_computer, "\"inglese\"\r\n",
         "The program folder is in use on the computer altro-pc: close the program there or, if it is not open there, delete the file " +
             blocco + ".", 1},
        {Chi::altro_utente, "\"italiano\"\r\n", "La cartella è in uso da un altro utente: nobody (file " + blocco + ").", 1},
        {Chi::altro_utente, "\"inglese\"\r\n", "The folder is in use by another user: nobody (file " + blocco + ").", 1},
        {Chi::altro_utente_vivo, "\"italiano\"\r\n", "La cartella è in uso da un altro utente: nobody (file " + blocco + ").", 1},
        {Chi::altro_utente_vivo, "\"inglese\"\r\n", "The folder is in use by another user: nobody (file " + blocco + ").", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        risposte.ricevuti.clear();
        QFile lang(file("lang"));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write(c.lingua);
        lang.close();
        std::unique_ptr<QLockFile> primo;  // the program already running
        vm::shell::BloccoFonti corsa;      // a run of the sources writing
        std::optional<DiscoPieno> pieno;
        switch (c.chi) {
        case Chi::programma: primo = vm::shell::blocca_cartella_programma(dir.path()); break;
        case Chi::corsa_delle_fonti: corsa = vm::shell::blocca_cartella_per_le_fonti(dir.path()); break;
        case Chi::disco_pieno: pieno.emplace(); break;
        case Chi::altro_computer: {
            // The lock of a velmar_eng running on another machine that shares the folder.
            QFile f(blocco);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("4242\nvelmar_eng\naltro-pc\n");
            break;
        }
        case Chi::altro_utente:
        case Chi::altro_utente_vivo: {
            // Just made by a program of 'nobody', its pid not written yet (or never: a kill); or
            // written by it as it runs (a live process of this machine), readable by anyone.
            QFile f(blocco);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (c.chi == Chi::altro_utente_vivo)
                f.write(QByteArray::number(qint64(::getpid())) + "\nvelmar_eng\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            f.close();
            if (::chown(QFile::encodeName(blocco).constData(), 65534, 65534) != 0) {
                QFile::remove(blocco);
                std::cerr << "not root: no lock of another user to make, case left out\n";
                continue;
            }
            break;
        }
        }
        ASSERT_TRUE(primo || corsa || (pieno && pieno->attivo()) || QFile::exists(blocco));
        EXPECT_FALSE(vm::ui::shell::avvia_programma_principale(dir.path()));
        EXPECT_EQ(vm::ui::shell::uscita_avvio_rifiutato(), c.uscita);
        pieno.reset();
        if (c.chi == Chi::altro_computer || c.chi == Chi::altro_utente || c.chi == Chi::altro_utente_vivo) QFile::remove(blocco);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, c.testo);
        EXPECT_FALSE(vm::ui::form_caricata(vm::ui::shell::finestre::frmSplash::id));
        EXPECT_FALSE(QFile::exists(file("archivi/list.dat")));
    }
    // Nothing holds it any more: the next start goes ahead.
    risposte.ricevuti.clear();
    EXPECT_TRUE(vm::ui::shell::avvia_programma_principale(dir.path()));
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_TRUE(vm::ui::form_caricata(vm::ui::shell::finestre::frmSplash::id));
}

// A folder the start cannot use is named in one message that says why, and the start ends: one
// that cannot be written (or, for root, whom permissions do not stop, one that cannot be made).
TEST_F(AvvioProgramma, AFolderTheStartCannotUseIsNamedWithWhy) {
    QTemporaryDir altra;
    ASSERT_TRUE(altra.isValid());
    const bool radice = ::geteuid() == 0;
    const QString cartella = radice ? QStringLiteral("/proc/1/velmar") : altra.path();
    if (!radice) {
        ASSERT_TRUE(QFile::setPermissions(altra.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto esito = vm::ui::scegli_cartella({"velmar_eng", "--cartella", cartella});
    QFile::setPermissions(altra.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(esito.cartella.isEmpty());
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Impossibile usare la cartella del programma " + cartella + ": " +
                                              (radice ? "la cartella non si può creare" : "la cartella non si può scrivere"));
}

// While the lists are rebuilt on a worker thread the interface keeps running: the busy window is
// up, the splash frozen, the main window not yet shown. Afterwards one message names the archive
// that could not be read, and the main window comes.
TEST_F(AvvioProgramma, TheRebuildRunsBehindTheBusyWindowAndNamesWhatItLeftOut) {
    for (int i = 1; i <= 8; ++i) {
        auto db = vm::db::Database::create(std::filesystem::path(file(QStringLiteral("archivi/ca%1.mdb").arg(i, 4, 10, QChar('0'))).toStdString()));
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES ('A', ?, '20')", {QStringLiteral("20%1/20%2").arg(10 + i).arg(11 + i)});
    }
    archivio("ca0009.mdb", "not a database");
    ASSERT_TRUE(vm::ui::shell::avvia_programma_principale(dir.path()));
    auto* s = Registry::instance().find<frmSplash>(vm::ui::shell::finestre::frmSplash::id);
    ASSERT_NE(s, nullptr);

    struct Visto { bool fatto = false, attesa = false, splash_bloccato = false, principale_visibile = true; } visto;
    QTimer::singleShot(0, [&] {
        visto.fatto = true;
        visto.attesa = vm::ui::form_caricata(vm::ui::shell::finestre::form_ProgressBar::id);
        visto.splash_bloccato = vm::ui::finestra_bloccata() == s;
        visto.principale_visibile = vm::ui::shell::principale()->isVisible();
    });
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    ASSERT_TRUE(visto.fatto) << "the interface did not run while the lists were rebuilt";
    EXPECT_TRUE(visto.attesa);
    EXPECT_TRUE(visto.splash_bloccato);
    EXPECT_FALSE(visto.principale_visibile);

    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(vm::ui::shell::finestre::form_ProgressBar::id));
    EXPECT_EQ(vm::ui::finestra_bloccata(), nullptr);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Questi archivi non possono essere letti"));
    EXPECT_TRUE(risposte.ricevuti[0].testo.endsWith("\nca0009.mdb"));
    ASSERT_NE(vm::ui::shell::principale(), nullptr);
    EXPECT_TRUE(vm::ui::shell::principale()->isVisible());
    EXPECT_EQ(leggi("archivi/list.dat").count("\r\n"), 8);
}

// The lists that changed are written behind the main window, once each: a list that cannot be
// written is said once the disk has answered, in the interface language, and the others are
// written; a start over unchanged archives writes no list.
TEST_F(AvvioProgramma, AListTheStartCannotWriteIsSaidOnceTheDiskAnswers) {
    {
        auto db = vm::db::Database::create(std::filesystem::path(file("archivi/cl0001.mdb").toStdString()));
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES ('Coppa Italia', '2025/2026', '16')");
    }
    ASSERT_TRUE(QDir().mkpath(file("archivi/list2.dat")));  // not a writable file
    const struct { QByteArray lingua; QString testo; } casi[] = {
        {"\"italiano\"\r\n", "Impossibile aggiornare questi elenchi degli archivi:\n\nlist2.dat"},
        {"\"inglese\"\r\n", "These archive lists cannot be updated:\n\nlist2.dat"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua.toStdString());
        QFile lang(file("lang"));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write(c.lingua);
        lang.close();
        risposte.ricevuti.clear();
        entra();
        if (HasFatalFailure()) return;
        ASSERT_NE(vm::ui::shell::principale(), nullptr);
        EXPECT_TRUE(vm::ui::shell::principale()->isVisible());
        // said from the interface thread once the queued write has ended: its event may come a
        // little after the queue is empty
        ASSERT_TRUE(utente::attendi([this] { return !risposte.ricevuti.isEmpty(); }, "the lists' failure said"));
        vm::file::attendi_scritture();
        smaltisci();
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, c.testo);
        EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Warning);
        EXPECT_EQ(leggi("archivi/list3.dat"), QByteArray());
        esci();
    }

    ASSERT_TRUE(QDir(file("archivi/list2.dat")).removeRecursively());
    risposte.ricevuti.clear();
    entra();
    EXPECT_TRUE(leggi("archivi/list2.dat").startsWith("\"cl0001.mdb\",\"Coppa Italia\""));
    esci();
    const QDateTime antica(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    {
        QFile f(file("archivi/list2.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(antica, QFileDevice::FileModificationTime));
    }
    entra();
    vm::file::attendi_scritture();
    smaltisci();
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(QFileInfo(file("archivi/list2.dat")).fileTime(QFileDevice::FileModificationTime), antica)
        << "an unchanged list written again";
}

// A list the start cannot write for a full disk says so after the lists it names, in the
// interface language.
TEST_F(AvvioProgramma, AListNotWrittenOnAFullDiskSaysTheDiskIsFull) {
    // The cup list longer than the disk has room for; the lock file and the empty lists fit.
    for (int n = 1; n <= 8; ++n) {
        auto db = vm::db::Database::create(std::filesystem::path(file(QStringLiteral("archivi/cl%1.mdb").arg(n, 4, 10, QLatin1Char('0'))).toStdString()));
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES ('Coppa Italia', '2025/2026', '16')");
    }
    const struct { QByteArray lingua; QString testo; } casi[] = {
        {"\"italiano\"\r\n", "Impossibile aggiornare questi elenchi degli archivi:\n\nlist2.dat\n\nIl disco della cartella del programma è pieno."},
        {"\"inglese\"\r\n", "These archive lists cannot be updated:\n\nlist2.dat\n\nThe disk of the program folder is full."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua.toStdString());
        QFile lang(file("lang"));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write(c.lingua);
        lang.close();
        QFile::remove(file("archivi/list2.dat"));
        risposte.ricevuti.clear();
        {
            DiscoPieno pieno(300);
            ASSERT_TRUE(pieno.attivo());
            entra();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(utente::attendi([this] { return !risposte.ricevuti.isEmpty(); }, "the lists' failure said"));
            vm::file::attendi_scritture();
        }
        smaltisci();
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, c.testo);
        EXPECT_FALSE(QFile::exists(file("archivi/list2.dat")));
        esci();
    }
}

// The splash stands whole in the middle of the screen, not of a main window that is not laid out
// yet. ctest runs it again on a 1280x1024 screen at scale 1 and at scale 1.5.
TEST_F(AvvioProgramma, TheSplashStandsInTheMiddleOfTheScreen) {
    ASSERT_TRUE(vm::ui::shell::avvia_programma_principale(dir.path()));
    auto* s = Registry::instance().find<frmSplash>(vm::ui::shell::finestre::frmSplash::id);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->screen(), nullptr);
    const QRect schermo = s->screen()->availableGeometry();
    const QRect splash = s->frameGeometry();
    SCOPED_TRACE(QStringLiteral("screen %1x%2 at %3,%4, splash %5x%6 at %7,%8")
                     .arg(schermo.width()).arg(schermo.height()).arg(schermo.x()).arg(schermo.y())
                     .arg(splash.width()).arg(splash.height()).arg(splash.x()).arg(splash.y())
                     .toStdString());
    EXPECT_TRUE(schermo.contains(splash));
    EXPECT_LE(std::abs(splash.center().x() - schermo.center().x()), 1);
    EXPECT_LE(std::abs(splash.center().y() - schermo.center().y()), 1);
    // Every control of it on the screen, the updater button included.
    for (QWidget* c : s->findChildren<QWidget*>()) {
        if (c->isVisibleTo(s)) {
            EXPECT_TRUE(schermo.contains(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()))) << c->objectName().toStdString();
        }
    }
}

// A later install ships a season under a name the user's own archive took: the next start of
// the main program names it once, in the interface language, and lists it; the start after
// that says nothing more.
TEST_F(AvvioProgramma, TheStartTellsOnceWhichSeasonsTheInstallAdded) {
    QTemporaryDir installata;
    ASSERT_TRUE(installata.isValid());
    QDir(installata.path()).mkdir("archivi");
    const auto fornita = [&](const QString& nome, const QString& serie) {
        auto db = vm::db::Database::create(std::filesystem::path(installata.filePath("archivi/" + nome).toStdString()));
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES (?, '2025/2026', '20')", {serie});
    };
    const fs::path archivi(file("archivi").toStdString());
    fornita("ca0001.mdb", "A");
    vm::programma::completa_cartella(installata.path(), dir.path());  // the folder made: nothing to tell

    const struct { QByteArray lingua; QString nuova, propria, testo; } casi[] = {
        {"\"italiano\"\r\n", "B", "UK1", "Nuove stagioni negli archivi, portate dall'installazione:\n\nCampionato B 2025/2026"},
        {"\"inglese\"\r\n", "SP1", "GE1", "New seasons in the archives, brought by the install:\n\nChampionship SP1 2025/2026"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nuova.toStdString());
        QFile lang(file("lang"));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write(c.lingua);
        lang.close();
        // The user's own season takes the lowest free number, which the next install ships too.
        const QString propria = vm::campionato::crea_archivio(archivi, {c.propria, "2025/2026", 20, 38});
        fornita(propria, c.nuova);
        const QStringList copiati = vm::programma::completa_cartella(installata.path(), dir.path());
        ASSERT_EQ(copiati.size(), 1);
        EXPECT_NE(copiati[0], "archivi/" + propria);

        risposte.ricevuti.clear();
        entra();
        if (HasFatalFailure()) return;
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, c.testo);
        EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Information);
        EXPECT_TRUE(leggi("archivi/list.dat").contains(copiati[0].mid(8).toUtf8()));
        esci();
        // The program ends and lets the folder go (a run on another folder holds that one only).
        ASSERT_TRUE(vm::ui::shell::blocca_cartella(installata.path()));
    }

    risposte.ricevuti.clear();
    vm::programma::completa_cartella(installata.path(), dir.path());
    entra();
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

// A velmar.ini that cannot be read (a FIFO in its place) holds no start: the program opens, and
// says once, in the interface language, which file it could not read and why.
TEST_F(AvvioProgramma, ASettingsFileThatCannotBeReadIsSaidAtTheStart) {
    QFile::remove(file("velmar.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("velmar.ini")).constData(), 0600), 0);
    const struct { QByteArray lingua; QString testo; } casi[] = {
        {"\"italiano\"\r\n", "Impossibile leggere il file: " + file("velmar.ini") + ": Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {"\"inglese\"\r\n", "Unable to read the file: " + file("velmar.ini") + ": Not a regular file (a folder, a device or a FIFO)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua.toStdString());
        QFile lang(file("lang"));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write(c.lingua);
        lang.close();
        risposte.ricevuti.clear();
        entra();
        if (HasFatalFailure()) return;
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, c.testo);
        EXPECT_EQ(risposte.ricevuti[0].icona, QMessageBox::Warning);
        esci();
    }
}
