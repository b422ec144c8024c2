// The bookmaker list qorv.dat and the percentages qorv%.dat: as both programs write them, damaged
// or short files, the name checks and the look-up.
#include "core/companion/bookmaker.h"
#include "core/files/scritture_in_coda.h"
#include "support/blocco_tenuto.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vm::compagno;

namespace {

class Cartella : public ::testing::Test {
protected:
    // Once the writes queued before are done, as every reader of the two files.
    QByteArray leggi(const QString& nome) const {
        vm::file::attendi_scritture();
        QFile f(dir.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void scrivi(const QString& nome, const QByteArray& dati) const {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    void TearDown() override { vm::file::attendi_scritture(); }
    QTemporaryDir dir;
};

QByteArray predefinito() {
    QByteArray b;
    for (int i = 1; i <= 10; ++i) b += "\"Bookmaker " + QByteArray::number(i) + "\",1\r\n";
    return b;
}

} // namespace

TEST_F(Cartella, AMissingListIsWrittenWithTheDefaults) {
    const CaricamentoElenco c = carica_elenco(dir.path());
    EXPECT_TRUE(c.creato);
    EXPECT_EQ(c.elenco, elenco_predefinito());
    EXPECT_EQ(leggi("qorv.dat"), predefinito());
}

// Made off the calling thread: the defaults at once, the file once the queue is done.
TEST_F(Cartella, AMissingListCanBeWrittenOffTheCallingThread) {
    const CaricamentoElenco c = carica_elenco(dir.path(), CreazioneElenco::in_coda);
    EXPECT_TRUE(c.creato);
    EXPECT_EQ(c.elenco, elenco_predefinito());
    vm::file::attendi_scritture();
    EXPECT_EQ(leggi("qorv.dat"), predefinito());
}

// A list that is there is only read: not rewritten (the main program's quoted flags stay), no lock
// file made in the folder, whole or damaged.
TEST_F(Cartella, ReadingAListWritesNothing) {
    const auto modificata = [this] {
        struct stat s {};
        EXPECT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &s), 0);
        return std::pair(s.st_mtim.tv_sec, s.st_mtim.tv_nsec);
    };
    for (const QByteArray& lista : {QByteArray("\"Alfa\",\"1\"\r\n").repeated(10), QByteArray("\"Alfa\",x\r\n")}) {
        scrivi("qorv.dat", lista);
        // an old time, so that any change of the folder's entries shows
        const timespec vecchio[2] = {{1000, 0}, {1000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), vecchio, 0), 0);
        const auto prima = modificata();
        for (const CreazioneElenco modo : {CreazioneElenco::subito, CreazioneElenco::in_coda}) {
            EXPECT_EQ(carica_elenco(dir.path(), modo).elenco[0].nome, lista.contains(",x") ? "Bookmaker 1" : "Alfa");
            vm::file::attendi_scritture();
        }
        EXPECT_EQ(leggi("qorv.dat"), lista);
        EXPECT_EQ(modificata(), prima) << "an entry of the folder was made or removed";
    }
}

// Lists queued one after another: the last stays, and a reader reads it; a write that cannot be
// made gives false and keeps the old list.
TEST_F(Cartella, QueuedListsKeepTheirOrderAndTheirFailures) {
    ElencoBookmaker e = elenco_predefinito();
    QList<QFuture<bool>> futuri;
    for (int i = 0; i < 5; ++i) {
        e[0].nome = QStringLiteral("Nome %1").arg(i);
        futuri << accoda_elenco(dir.path(), e);
    }
    EXPECT_EQ(carica_elenco(dir.path()).elenco[0].nome, "Nome 4");
    for (const QFuture<bool>& f : futuri) EXPECT_TRUE(f.result());
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Nome 4\",1\r\n"));

    const QByteArray prima = leggi("qorv.dat");
    e[0].nome = "Altro";
    {
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        EXPECT_FALSE(accoda_elenco(dir.path(), e).result());
    }
    e[0].nome = "Al\"tro";
    EXPECT_FALSE(accoda_elenco(dir.path(), e).result());
    EXPECT_EQ(leggi("qorv.dat"), prima);

    // A list applied at once while a queued one waits (the queue held a while): the queued one
    // is written first, the one applied stays.
    std::promise<void> via;
    vm::file::accoda_scrittura([attesa = via.get_future().share()] {
        attesa.wait();
        return true;
    });
    e[0].nome = "In coda";
    const QFuture<bool> in_coda = accoda_elenco(dir.path(), e);
    std::thread dopo_un_poco([&via] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        via.set_value();
    });
    e[0].nome = "Subito";
    EXPECT_EQ(applica_elenco(dir.path(), e, true).tipo, EsitoElenco::Salvato);
    dopo_un_poco.join();
    EXPECT_TRUE(in_coda.result());
    vm::file::attendi_scritture();
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Subito\",1\r\n"));
}

// The main program writes its flags quoted and may leave names empty.
TEST(ElencoBookmaker, ReadsTheListAsTheMainProgramWritesIt) {
    QByteArray b = "\"Alfa\",\"1\"\r\n\"\",\"0\"\r\n\"Gamma\",0\r\n";
    for (int i = 4; i <= 10; ++i) b += "\"B" + QByteArray::number(i) + "\",1\r\n";
    const LetturaElenco l = leggi_elenco_bookmaker(b);
    EXPECT_TRUE(l.avviso.isEmpty());
    EXPECT_EQ(l.elenco[0], (Bookmaker{"Alfa", 1}));
    EXPECT_EQ(l.elenco[1], (Bookmaker{"Bookmaker 2", 0}));
    EXPECT_EQ(l.elenco[2], (Bookmaker{"Gamma", 0}));
    EXPECT_EQ(leggi_elenco_bookmaker(scrivi_elenco_bookmaker(l.elenco)).elenco, l.elenco);
}

TEST(ElencoBookmaker, ADamagedListKeepsItsReadableLines) {
    const LetturaElenco l = leggi_elenco_bookmaker("\"Alfa\",1\r\n\"Beta\",0\r\n\"Gamma\",x\r\n\"Delta\",1\r\n");
    EXPECT_FALSE(l.avviso.isEmpty());
    EXPECT_EQ(l.elenco[1], (Bookmaker{"Beta", 0}));
    EXPECT_EQ(l.elenco[2], (Bookmaker{"Bookmaker 3", 1}));
    EXPECT_EQ(l.elenco[3], (Bookmaker{"Bookmaker 4", 1}));
}

// A line whose name could not be written back, or whose flag is no whole number, is unreadable:
// the list keeps the lines before it.
TEST(ElencoBookmaker, LinesThatCouldNotBeSavedAreNotRead) {
    for (const QByteArray& terza : {QByteArray("Gam\"ma,1"), QByteArray("\"Gam\tma\",1"), QByteArray("\"Gamma\",1E+300"),
                                   QByteArray("\"Gamma\",\"1E+300\""), QByteArray("\"Gamma\",-1E+300")}) {
        const LetturaElenco l = leggi_elenco_bookmaker("\"Alfa\",1\r\n\"Beta\",0\r\n" + terza + "\r\n\"Delta\",1\r\n");
        EXPECT_EQ(l.avviso, "2 of 10 lines could be read") << terza.constData();
        EXPECT_EQ(l.elenco[2], (Bookmaker{"Bookmaker 3", 1})) << terza.constData();
    }
}

TEST_F(Cartella, ANameGivenTwiceIsRefusedAndNothingIsWritten) {
    const QByteArray prima = (carica_elenco(dir.path()), leggi("qorv.dat"));
    ElencoBookmaker e = elenco_predefinito();
    e[1].nome = "Alfa";
    e[6].nome = "ALFA";
    const EsitoElenco r = applica_elenco(dir.path(), e, true);
    EXPECT_EQ(r.tipo, EsitoElenco::NomeRipetuto);
    EXPECT_EQ(r.primo, 1);
    EXPECT_EQ(leggi("qorv.dat"), prima);
    // the same names set while the window is hidden: both written
    EXPECT_EQ(applica_elenco(dir.path(), e, false).tipo, EsitoElenco::Salvato);
    EXPECT_TRUE(leggi("qorv.dat").contains("\"Alfa\",1\r\n\"Bookmaker 3\""));
    EXPECT_TRUE(leggi("qorv.dat").contains("\"ALFA\",1"));
}

TEST_F(Cartella, ChecksOfTheNames) {
    ElencoBookmaker e;   // all empty: each its own default name, no repetition
    for (auto& b : e) b.nome.clear();
    EXPECT_EQ(nome_ripetuto(e), std::nullopt);
    e[6].nome = "Bookmaker 5";   // box 5 empty and box 7 "Bookmaker 5": not a repetition
    EXPECT_EQ(nome_ripetuto(e), std::nullopt);
    e[2].nome = "Al\"fa";
    EXPECT_EQ(applica_elenco(dir.path(), e, false).tipo, EsitoElenco::NomeNonValido);
    EXPECT_FALSE(QFile::exists(dir.filePath("qorv.dat")));
    e[2].nome = "   ";   // blanks are a name
    ASSERT_EQ(applica_elenco(dir.path(), e, true).tipo, EsitoElenco::Salvato);
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Bookmaker 1\",1\r\n\"Bookmaker 2\",1\r\n\"   \",1\r\n"));
}

TEST_F(Cartella, AFailedWriteKeepsTheOldList) {
    carica_elenco(dir.path());
    ElencoBookmaker e = elenco_predefinito();
    e[0].nome = "Nuovo";
    DiscoPieno pieno;
    ASSERT_TRUE(pieno.attivo());
    EXPECT_EQ(applica_elenco(dir.path(), e, true).tipo, EsitoElenco::ScritturaFallita);
    EXPECT_EQ(leggi("qorv.dat"), predefinito());
}

TEST(Percentuali, TypedPercentagesRoundDown) {
    const struct {
        const char* testo;
        std::optional<int> atteso;
    } casi[] = {{"7,5", 7}, {"-2,5", -3}, {"0", 0}, {"999", 999}, {"", std::nullopt}, {"-", std::nullopt}, {"ab", std::nullopt}};
    for (const auto& c : casi) EXPECT_EQ(percentuale_digitata(c.testo), c.atteso) << c.testo;
}

TEST_F(Cartella, PanelCreatesAMissingFileAndKeepsEightLinesOfAShortOne) {
    PannelloPercentuali p = apri_percentuali(dir.path());
    EXPECT_TRUE(p.avviso.isEmpty());
    EXPECT_EQ(p.nomi.first(), "Bookmaker 1");
    EXPECT_EQ(p.percentuali, Percentuali{});
    EXPECT_TRUE(leggi("qorv%.dat").startsWith("\"Bookmaker 1\",0\r\n"));

    QByteArray otto;
    for (int i = 1; i <= 8; ++i) otto += "\"B" + QByteArray::number(i) + "\"," + QByteArray::number(i) + "\r\n";
    scrivi("qorv%.dat", otto);
    p = apri_percentuali(dir.path());
    EXPECT_FALSE(p.avviso.isEmpty());
    EXPECT_EQ(p.percentuali, (Percentuali{1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
    EXPECT_EQ(leggi("qorv%.dat"), otto) << "a short file is not deleted";
}

TEST_F(Cartella, ConfirmingWritesTenLinesKeepingAValueForUnreadableBoxes) {
    carica_elenco(dir.path());
    const QStringList nomi{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    ASSERT_TRUE(conferma_percentuali(dir.path(), nomi, {"7,5", "-2,5", "x", "", "3"}, {0, 0, 9, 4}).result());
    const QByteArray atteso = "\"A\",7\r\n\"B\",-3\r\n\"C\",9\r\n\"D\",4\r\n\"E\",3\r\n\"F\",0\r\n\"G\",0\r\n\"H\",0\r\n\"I\",0\r\n\"J\",0\r\n";
    EXPECT_EQ(leggi("qorv%.dat"), atteso);
    EXPECT_EQ(leggi_percentuali(atteso).percentuali, (Percentuali{7, -3, 9, 4, 3, 0, 0, 0, 0, 0}));
}

// Written off the calling thread: a failed write is a false future and leaves the old file; the
// look-up, a reader, waits for a write still queued (the queue held a while) and finds its values.
TEST_F(Cartella, ConfirmedPercentagesAreQueuedAndReadOnceWritten) {
    carica_elenco(dir.path());
    const QStringList nomi{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    ASSERT_TRUE(conferma_percentuali(dir.path(), nomi, {"1"}, {}).result());
    const QByteArray prima = leggi("qorv%.dat");
    {
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        EXPECT_FALSE(conferma_percentuali(dir.path(), nomi, {"2"}, {}).result());
    }
    EXPECT_EQ(leggi("qorv%.dat"), prima);

    std::promise<void> via;
    vm::file::accoda_scrittura([attesa = via.get_future().share()] {
        attesa.wait();
        return true;
    });
    const QFuture<bool> in_coda = conferma_percentuali(dir.path(), nomi, {"", "6"}, {});
    std::thread dopo_un_poco([&via] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        via.set_value();
    });
    EXPECT_EQ(percentuale_resa_qorv(dir.path(), "B"), 6.0f);
    dopo_un_poco.join();
    EXPECT_TRUE(in_coda.isFinished() && in_coda.result());
}

TEST_F(Cartella, LookUpIsExactAndTheFirstLineCounts) {
    carica_elenco(dir.path());
    scrivi("qorv%.dat", "\"Alfa\",5\r\n\"Beta\",-3\r\n\"Alfa\",9\r\n\"Undicesimo\",2\r\n");
    EXPECT_EQ(percentuale_resa_qorv(dir.path(), "Alfa"), 5.0f);
    EXPECT_EQ(percentuale_resa_qorv(dir.path(), "alfa"), 0.0f);
    EXPECT_EQ(percentuale_resa_qorv(dir.path(), "Beta "), 0.0f);
    EXPECT_EQ(percentuale_resa_qorv(dir.path(), "Undicesimo"), 2.0f);
}

TEST_F(Cartella, LookUpWithNoFilesMakesThemWithDefaultNames) {
    EXPECT_EQ(percentuale_resa_qorv(dir.path(), "Bookmaker 1"), 0.0f);
    EXPECT_EQ(leggi("qorv.dat"), predefinito());
    EXPECT_TRUE(leggi("qorv%.dat").startsWith("\"Bookmaker 1\",0\r\n\"Bookmaker 2\",0\r\n"));
}

// A missing list that cannot be written (its folder gone; a read-only one does the same for a
// user other than root) is said, at once and off the calling thread alike, never taken for a list
// written; the lock that cannot be made is not waited for.
TEST_F(Cartella, AMissingListThatCannotBeWrittenIsSaid) {
    const QString via = dir.filePath("via");
    const auto t0 = std::chrono::steady_clock::now();
    const CaricamentoElenco subito = carica_elenco(via);
    EXPECT_TRUE(subito.non_creato);
    EXPECT_FALSE(subito.creato);
    EXPECT_EQ(subito.elenco, elenco_predefinito());
    const CaricamentoElenco in_coda = carica_elenco(via, CreazioneElenco::in_coda);
    QFuture<bool> creazione = in_coda.creazione;
    ASSERT_TRUE(creazione.isValid());
    EXPECT_FALSE(creazione.result());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5)) << "no wait for a lock that cannot be made";
    EXPECT_FALSE(QFile::exists(via));
    // one there is no failure: nothing to create
    scrivi("qorv.dat", predefinito());
    const CaricamentoElenco c = carica_elenco(dir.path(), CreazioneElenco::in_coda);
    EXPECT_FALSE(c.creazione.isValid());
    EXPECT_FALSE(c.non_creato);
}

// The main program's copy of qorv3.dat over qorv.dat: whole, under the companion's lock (a lock
// held makes it wait, and past its wait refuse, qorv.dat as it was), never from a source that
// cannot be read.
TEST_F(Cartella, TheDevelopmentsCopyTakesTheListsLock) {
    QByteArray nuova;
    for (int i = 1; i <= 10; ++i) nuova += "\"Libro " + QByteArray::number(i) + "\",\"1\"\r\n";
    scrivi("qorv3.dat", nuova);
    scrivi("qorv.dat", predefinito());
    const QString da = dir.filePath("qorv3.dat");
    {
        QLockFile tenuto(file_elenco(dir.path()) + ".lock");
        ASSERT_TRUE(tenuto.tryLock(0));
        EXPECT_FALSE(copia_su_elenco(da, dir.path(), std::chrono::milliseconds(200)));
        EXPECT_EQ(leggi("qorv.dat"), predefinito());
        // let go while the copy waits: it goes on then
        std::thread lascia([&tenuto] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tenuto.unlock();
        });
        const auto t0 = std::chrono::steady_clock::now();
        const bool copiato = copia_su_elenco(da, dir.path(), std::chrono::seconds(20));
        const auto atteso = std::chrono::steady_clock::now() - t0;
        lascia.join();
        EXPECT_TRUE(copiato);
        EXPECT_GE(atteso, std::chrono::milliseconds(250)) << "the copy waited for the lock";
    }
    EXPECT_EQ(leggi("qorv.dat"), nuova);
    EXPECT_FALSE(QFile::exists(file_elenco(dir.path()) + ".lock")) << "the lock let go";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "nothing left beside";
    QFile::remove(da);
    EXPECT_FALSE(copia_su_elenco(da, dir.path()));
    EXPECT_EQ(leggi("qorv.dat"), nuova);
}

// The list applied and the list queued take qorv.dat's lock (the queued one on the queue's
// thread): while the other program holds it, neither writes and both fail, qorv.dat as it was;
// once let go, a waiting queued list is written.
TEST_F(Cartella, AppliedAndQueuedListsTakeTheListsLock) {
    scrivi("qorv.dat", predefinito());
    ElencoBookmaker e = elenco_predefinito();
    e[0].nome = "Tenuto";
    const std::chrono::milliseconds breve(200);
    QFuture<bool> in_attesa;
    {
        BloccoTenuto tenuto(file_elenco(dir.path()));
        EXPECT_EQ(applica_elenco(dir.path(), e, true, breve).tipo, EsitoElenco::ScritturaFallita);
        EXPECT_FALSE(accoda_elenco(dir.path(), e, breve).result());
        EXPECT_EQ(leggi("qorv.dat"), predefinito());
        e[0].nome = "Dopo";
        in_attesa = accoda_elenco(dir.path(), e, std::chrono::seconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(in_attesa.isFinished()) << "written while the other program held its lock";
        QFile f(file_elenco(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), predefinito());
        ASSERT_TRUE(tenuto.lascia());
    }
    EXPECT_TRUE(in_attesa.result());
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Dopo\",1\r\n"));
    e[0].nome = "Subito";
    EXPECT_EQ(applica_elenco(dir.path(), e, true, breve).tipo, EsitoElenco::Salvato);
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Subito\",1\r\n"));
    EXPECT_FALSE(QFile::exists(file_elenco(dir.path()) + ".lock")) << "the lock let go";
}
