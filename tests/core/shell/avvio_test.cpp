#include "core/db/database.h"
#include "core/files/file_sicuri.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include <QLockFile>
#include <QMap>
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "support/disco_pieno.h"
#include "support/figlio.h"
#include "support/file_prova.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>

namespace {

class Avvio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("archivi");
        vm::programma::imposta_cartelle(dir.path());
    }
    void scrivi(const QString& nome, const QByteArray& b) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    std::filesystem::path archivi() const { return std::filesystem::path(dir.path().toStdString()) / "archivi"; }
    QTemporaryDir dir;
};

TEST_F(Avvio, SystemsFolderIsMadeAndTheUnnamedSystemDropped) {
    vm::shell::prepara_cartella_sistemi();
    ASSERT_TRUE(QDir(dir.filePath("sistemi")).exists());
    scrivi("sistemi/nus.dat", "x");
    scrivi("sistemi/primonus.dat", "x");
    vm::shell::prepara_cartella_sistemi();
    EXPECT_FALSE(QFile::exists(dir.filePath("sistemi/nus.dat")));
    EXPECT_TRUE(QFile::exists(dir.filePath("sistemi/primonus.dat")));
}

TEST_F(Avvio, AStaleListOfArchivesIsReplacedByTheRebuild) {
    scrivi("archivi/list.dat", "\"ca0001.mdb\"\r\n");
    vm::shell::avvio_archivi();
    QFile lista(dir.filePath("archivi/list.dat"));  // rebuilt from the archives there are: none
    EXPECT_TRUE(!lista.open(QIODevice::ReadOnly) || !lista.readAll().contains("ca0001"));
    EXPECT_EQ(vm::programma::stato().percorso_archivi, QDir(dir.path()).absolutePath() + "/archivi/");
}

TEST_F(Avvio, OldArchiveGetsTheSixthMatchOnce) {
    for (int campi : {32, 44}) {
        std::filesystem::remove(archivi() / "ca0261.mdb");
        {
            auto db = vm::db::Database::create(archivi() / "ca0261.mdb");
            QList<vm::db::Field> f;
            for (int i = 0; i < campi; ++i) f.append({QStringLiteral("f%1").arg(i)});
            db.createTable("calendario", f);
        }
        const bool riparato = vm::shell::ripara_ca0261(archivi());
        EXPECT_EQ(riparato, campi == 32);
        EXPECT_FALSE(vm::shell::ripara_ca0261(archivi()));  // never twice
        auto db = vm::db::Database::open(archivi() / "ca0261.mdb");
        const auto nomi = db.fieldNames("calendario");
        EXPECT_EQ(nomi.size(), campi == 32 ? 38 : 44);
        if (campi == 32) {
            EXPECT_EQ(nomi.mid(32), QStringList({"c32", "c33", "c34", "c35", "c36", "c37"}));
        }
    }
    std::filesystem::remove(archivi() / "ca0261.mdb");
    EXPECT_FALSE(vm::shell::ripara_ca0261(archivi()));  // missing archive: nothing
}

TEST_F(Avvio, DateOfTheLastUpdate) {
    EXPECT_FALSE(vm::shell::data_ultimo_aggiornamento().has_value());
    const QList<std::pair<QByteArray, QString>> casi = {
        {"15/03/2012\r\n", "15/03/2012"}, {"5/3/2012\r\n", "05/03/2012"},
        {"\"15/03/2012\"\r\n", "15/03/2012"}, {"domani\r\n", "domani"}, {"", ""}};
    for (const auto& [file, atteso] : casi) {
        scrivi("archivi/lstupd", file);
        EXPECT_EQ(vm::shell::data_ultimo_aggiornamento(), atteso) << file.toStdString();
    }
}

TEST_F(Avvio, UpdateNoticeMarker) {
    EXPECT_TRUE(vm::shell::notifica_aggiornamenti_attiva());
    EXPECT_TRUE(vm::shell::imposta_notifica_aggiornamenti(false));
    EXPECT_TRUE(QFile::exists(dir.filePath("nomess")));
    EXPECT_FALSE(vm::shell::notifica_aggiornamenti_attiva());
    EXPECT_TRUE(vm::shell::imposta_notifica_aggiornamenti(true));
    EXPECT_TRUE(vm::shell::notifica_aggiornamenti_attiva());
}

TEST_F(Avvio, AddressesFromTheSettings) {
    scrivi("velmar.ini", "[indirizzi]\nprincipale=https://www.esempio.example/\n"
                         "[produttore]\nprodotto=\"Uno, due\"\nelenco=a, b\n");
    EXPECT_EQ(vm::programma::indirizzo("indirizzi/principale", "/download/Primi_Passi.pdf").toString(),
              "https://www.esempio.example/download/Primi_Passi.pdf");
    EXPECT_EQ(vm::programma::indirizzo("indirizzi/principale").toString(), "https://www.esempio.example/");
    EXPECT_FALSE(vm::programma::indirizzo("indirizzi/mancante").isValid());
    EXPECT_EQ(vm::programma::impostazione("produttore/prodotto"), "Uno, due");
    EXPECT_EQ(vm::programma::impostazione("produttore/elenco"), "a, b");
    EXPECT_EQ(vm::programma::impostazione("produttore/nulla", "x"), "x");
}

} // namespace

namespace {

// Every file of a folder with its bytes.
QMap<QString, QByteArray> istantanea(const QString& cartella, const QStringList& filtri) {
    QMap<QString, QByteArray> m;
    for (const QString& n : QDir(cartella).entryList(filtri, QDir::Files)) m.insert(n, leggi(cartella + '/' + n));
    return m;
}

} // namespace

// An archive whose description holds a Ctrl+Z and one that never answers (calendario a view over an
// endless query) do not cost the other seasons: the start lists them all, leaves the slow one out
// and names it, and changes no archive.
TEST_F(Avvio, ArchivesBuiltToBreakTheListsCostNoOtherSeason) {
    const auto stagione = [&](const char* nome, const QString& serie, const char* anni) {
        auto db = vm::db::Database::create(archivi() / nome);
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES (?, ?, '20')", {serie, QString::fromLatin1(anni)});
        db.createTable("calendario", {{"c1"}});
        db.exec("INSERT INTO \"calendario\" VALUES ('1')");
        return db;
    };
    stagione("ca0001.mdb", "A", "2024/2025");
    stagione("ca0002.mdb", QStringLiteral("B\x1A" "C"), "2024/2025");
    {
        auto lenta = stagione("ca0003.mdb", "GE1", "2024/2025");
        lenta.exec("DROP TABLE \"calendario\"");
        lenta.exec("CREATE VIEW \"calendario\" AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
                   "SELECT x FROM r");
    }
    stagione("ca0004.mdb", "FR1", "2023/2024");
    const auto prima = istantanea(dir.filePath("archivi"), {"*.mdb"});

    const auto esito = vm::shell::avvio_archivi(std::chrono::milliseconds(200));
    EXPECT_EQ(esito.da_segnalare(), QStringList{"ca0003.mdb"});
    EXPECT_EQ(istantanea(dir.filePath("archivi"), {"*.mdb"}), prima);
    // "B C" is no code of the table: it comes first within its season.
    EXPECT_EQ(leggi(dir.filePath("archivi/list.dat")), "\"ca0002.mdb\",\"B C\",\"2024/2025\",\"20\",0\r\n"
                                                          "\"ca0001.mdb\",\"A\",\"2024/2025\",\"20\",1\r\n"
                                                          "\"ca0004.mdb\",\"FR1\",\"2023/2024\",\"20\",8\r\n");
    EXPECT_EQ(leggi(dir.filePath("archivi/list_day.dat")), "\"ca0001.mdb\",\"A\",\"2024/2025\",\"20\",\"1\"\r\n"
                                                              "\"ca0002.mdb\",\"B C\",\"2024/2025\",\"20\",\"1\"\r\n"
                                                              "\"ca0004.mdb\",\"FR1\",\"2023/2024\",\"20\",\"1\"\r\n");
}

// The left-over work database goes at start only; the rebuild other windows ask for during a
// session leaves it to whoever may be using it.
TEST_F(Avvio, TheWorkDatabaseGoesAtStartOnly) {
    scrivi("archivi/tmp.mdb", "work");
    vm::archivi::crea_liste();
    vm::archivi::ordina_liste();
    EXPECT_TRUE(QFile::exists(dir.filePath("archivi/tmp.mdb")));
    vm::shell::avvio_archivi();
    EXPECT_FALSE(QFile::exists(dir.filePath("archivi/tmp.mdb")));
}

// One velmar_eng per program folder: a second lock on the folder is refused while the first is
// held, and taken once it is released; another folder is free.
TEST_F(Avvio, OneWriterPerProgramFolder) {
    auto primo = vm::shell::blocca_cartella_programma(dir.path());
    ASSERT_NE(primo, nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath(vm::shell::nome_blocco_programma)));
    EXPECT_EQ(vm::shell::blocca_cartella_programma(dir.path()), nullptr);
    QTemporaryDir altra;
    EXPECT_NE(vm::shell::blocca_cartella_programma(altra.path()), nullptr);
    primo.reset();
    EXPECT_NE(vm::shell::blocca_cartella_programma(dir.path()), nullptr);
}

// The folder a child of the next test watches, and what it does at a write past its file-size
// limit: it kills itself when the probe file stands in the folder, so that the kill lands in the
// probe's moment on every run, however busy the machine. (Only calls safe in a signal handler.)
namespace {
char cartella_sonda[4096];
void uccidi_durante_la_sonda(int) {
    const int d = ::open(cartella_sonda, O_RDONLY | O_DIRECTORY);
    alignas(dirent64) char voci[4096];
    for (ssize_t n; d >= 0 && (n = ::getdents64(d, voci, sizeof voci)) > 0;)
        for (ssize_t o = 0; o < n; o += reinterpret_cast<const dirent64*>(voci + o)->d_reclen)
            if (std::strncmp(reinterpret_cast<const dirent64*>(voci + o)->d_name, ".velmar_prova", 13) == 0)
                ::raise(SIGKILL);
    if (d >= 0) ::close(d);
}
} // namespace

// The write that tells a full disk from a folder that cannot be written, when a lock is not taken,
// makes a file of its own for a moment: one that a kill leaves is swept at the next start, as the
// other interrupted saves are. The child is killed in the middle of that write.
TEST_F(Avvio, TheProbeFileAKillLeavesIsSweptAtTheNextStart) {
    qint64 blocco = 0;  // the bytes of a lock file of this program
    {
        QLockFile prova(dir.filePath("prova.lock"));
        ASSERT_TRUE(prova.tryLock(0));
        blocco = QFileInfo(dir.filePath("prova.lock")).size();
    }
    const QByteArray cartella = QFile::encodeName(dir.path());
    ASSERT_LT(size_t(cartella.size()), sizeof cartella_sonda);
    std::strcpy(cartella_sonda, cartella.constData());
    {
        Figlio figlio(
            [&](int) {
                static DiscoPieno pieno(rlim_t(blocco - 1));  // no room for the lock: the probe runs
                std::signal(SIGXFSZ, uccidi_durante_la_sonda);
                vm::shell::CartellaBloccata perche{};
                vm::shell::blocca_cartella_programma(dir.path(), &perche);
            },
            1);
        ASSERT_TRUE(figlio.attendi_fine()) << "the child was not killed in the probe's write";
    }
    QFile::remove(dir.filePath(vm::shell::nome_blocco_programma));  // what the kill left of the lock
    const QStringList lasciati = QDir(dir.path()).entryList({".velmar_prova*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(lasciati.size(), 1);
    vm::shell::spazza_salvataggi_interrotti();
    EXPECT_TRUE(QDir(dir.path()).entryList({".velmar_prova*"}, QDir::Files | QDir::Hidden).isEmpty())
        << lasciati.join(", ").toStdString();
}

// Either program's start removes what saves of ended processes of this machine left in every
// folder the programs write (named with this machine, or without one as older versions named
// them), and leaves a running process's file, another machine's and the user's own files.
TEST_F(Avvio, TheStartSweepsTheSavesOfEndedProcessesInEveryFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("sistemi"));
    const QString vivo = QStringLiteral(".%1-2.nuovo").arg(::getpid());
    const QString qui = QString::fromStdString(vm::file::nome_accanto("x", 0).string()).section(u'@', 1);  // "<machine>.nuovo"
    const QStringList abbandonati{"velmar_utente.ini.999999999-0.nuovo", "cancel.dat.999999998-4@" + qui,
                                  "archivi/list3.dat.999999999-1.nuovo", "sistemi/prova.dat.999999997-0.nuovo"};
    const QStringList restano{"templist.dat" + vivo, "sistemi/prova.dat" + vivo, "archivi/ca0001.mdb" + vivo, "nota.nuovo",
                              "sistemi/mio.nuovo", "sistemi/a.b-1.nuovo", "sistemi/x.999999999-0.nuovo.txt",
                              "sistemi/sotto/y.999999999-0.nuovo", "cancel.dat.999999998-5@altro-pc.nuovo",
                              "archivi/list3.dat.999999999-2@altro-pc.nuovo", "templist.dat" + vivo.chopped(6) + "@" + qui};
    ASSERT_TRUE(QDir(dir.path()).mkpath("sistemi/sotto"));
    for (const auto avvia : {+[](const QString&) { vm::shell::avvio_archivi(); }, +[](const QString& c) { vm::shell::ripresa_compagno(c); }}) {
        for (const QString& n : abbandonati + restano) scrivi(n, "x");
        avvia(dir.path());
        for (const QString& n : abbandonati) EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
        for (const QString& n : restano) EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
    }
}

// Only the first value of the language file is read, however long the file.
TEST_F(Avvio, TheLanguageFileIsReadOnlyAsFarAsItsFirstValue) {
    const struct { QByteArray contenuto; std::optional<QString> atteso; } casi[] = {
        {"\"inglese\"\r\n" + QByteArray(8 << 20, 'x'), QStringLiteral("inglese")},
        {"\"italiano\"," + QByteArray(8 << 20, ','), QStringLiteral("italiano")},
        {"\"" + QByteArray(8 << 20, 'i'), QString(QByteArray(vm::lingua::massimo_file_lingua - 1, 'i'))},
        {"\"inglese\"", QStringLiteral("inglese")},
    };
    for (const auto& c : casi) {
        scrivi("lang", c.contenuto);
        EXPECT_EQ(vm::lingua::leggi_file_lingua(vm::lingua::file_lingua()), c.atteso);
    }
}

// velmar.ini is parsed once, and again only when it changes or the program folder does.
TEST_F(Avvio, SettingsAreParsedOncePerChange) {
    scrivi("velmar.ini", "[indirizzi]\nprincipale=http://a.example\n");
    EXPECT_EQ(vm::programma::impostazione("indirizzi/principale"), "http://a.example");
    const int letture = vm::programma::letture_impostazioni();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(vm::programma::impostazione("indirizzi/principale"), "http://a.example");
    EXPECT_EQ(vm::programma::impostazione("indirizzi/manca", "x"), "x");
    EXPECT_EQ(vm::programma::letture_impostazioni(), letture);

    scrivi("velmar.ini", "[indirizzi]\nprincipale=http://bb.example\n");
    EXPECT_EQ(vm::programma::impostazione("indirizzi/principale"), "http://bb.example");

    QTemporaryDir altra;
    vm::programma::imposta_cartelle(altra.path());
    EXPECT_EQ(vm::programma::impostazione("indirizzi/principale", "nessuna"), "nessuna");
    EXPECT_EQ(vm::programma::letture_impostazioni(), letture + 2);
}
