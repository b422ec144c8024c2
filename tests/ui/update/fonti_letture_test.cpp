// `velmar_eng --aggiorna-fonti` as a user meets it when the files of the folder are not what they
// should be, or when an address holds a name and a password: a FIFO, /dev/zero or an oversized
// list in place of fonti.txt ends the run at once saying why; the validators past their bound
// forget the addresses no longer listed and keep the others; a password in an address reaches the
// server and nothing else; a source cut off, or one that inflates past the bound, says which.
#include "core/archives/importazione/nomi.h"
#include "core/translation/traduci.h"
#include "core/update/fonti.h"
#include "support/server_http.h"
#include "support/ui/programma.h"
#include "ui/update/aggiorna_fonti.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <zlib.h>

namespace agg = vm::aggiornamento;
namespace fonti = vm::ui::aggiornamento;

namespace {

const QByteArray stagione = R"({"name": "Italian Serie A 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "AC Milan", "team2": "Hellas Verona FC", "score": {"ft": [2, 1]}},
  {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ft": [1, 3]}}]}
)";

// 64 MiB of zeros as gzip: some 64 KB.
QByteArray zeri_gzip() {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeri(64 * 1024 * 1024, '\0');
    QByteArray out(int(deflateBound(&z, uLong(zeri.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeri.constData()));
    z.avail_in = uInt(zeri.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// One file with its ETag at /2024-25/it.1.json; with `credenziali` set, only to a request that
// carries them (Basic), others get 401 and the challenge. /tagliata.json is cut off after 1000
// bytes, /gonfia.json a small gzip answer that inflates to 64 MiB.
class ServerFonte : public ServerHttp {
public:
    QByteArray credenziali;
    QByteArray etag = "\"e1\"";  // of /2024-25/it.1.json
    QByteArray rifiuto;         // when set, the status answered to every conditional request ("431 ...")
    bool rifiuta_tutte = false;  // and to the others too
    QList<QByteArray> richieste;  // every request's head

protected:
    void rispondi(QTcpSocket* s, const QByteArray& richiesta) override {
        richieste << richiesta;
        if (!credenziali.isEmpty() && !richiesta.contains("Authorization: Basic " + credenziali.toBase64()))
            return invia(s, "401 Unauthorized", "no", "WWW-Authenticate: Basic realm=\"fonti\"\r\n");
        if (richiesta.split(' ').value(1) == "/tagliata.json") {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + stagione.left(100).repeated(10));
            return s->disconnectFromHost();
        }
        if (richiesta.split(' ').value(1) == "/gonfia.json") {
            static const QByteArray gonfia = zeri_gzip();
            return invia(s, "200 OK", gonfia, "Content-Encoding: gzip\r\n");
        }
        if (richiesta.split(' ').value(1) != "/2024-25/it.1.json") return invia(s, "404 Not Found", "no");
        if (!rifiuto.isEmpty() && (rifiuta_tutte || richiesta.contains("If-None-Match: "))) return invia(s, rifiuto, "no");
        if (richiesta.contains("If-None-Match: " + etag + "\r\n")) return invia(s, "304 Not Modified", {}, "ETag: " + etag + "\r\n");
        invia(s, "200 OK", stagione, "ETag: " + etag + "\r\n");
    }
};

class FontiLetture : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QFile ini(file("velmar.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[aggiornamento]\ntimeout=10\ndurata_massima=20\n");
    }
    void scrivi(const QString& nome, const QByteArray& dati) {
        QFile f(file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
    }
    // The command line's run in this process: its exit status; what it printed goes to `uscita`.
    int aggiorna() {
        uscita.clear();
        QTextStream out(&uscita), err(&uscita);
        return fonti::aggiorna_fonti_da_riga_comando(dir.path(), {"--aggiorna-fonti"}, out, err);
    }
    // The installed program's run on the folder: its exit status, -1 when it did not end within 20 s.
    int programma() {
        QProcess p;
        p.start(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"), {"--cartella", dir.path(), "--aggiorna-fonti"});
        if (!p.waitForStarted() || !QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        uscita = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    }
    QString uscita;
};

TEST_F(FontiLetture, AListOrValidatorsThatAreNoRegularFileOrTooLargeAreNeverWaitedOn) {
    // A FIFO of validators is passed over: the run fetches whole and writes a file in its place.
    ServerFonte server;
    scrivi(agg::nome_file_fonti, (server.indirizzo() + "/2024-25/it.1.json\n").toUtf8());
    QFile::remove(file(agg::nome_file_validatori));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(agg::nome_file_validatori)).constData(), 0600), 0);
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();

    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> metti;
        const char* perche;
    };
    const Caso casi[] = {
        {"FIFO", [](const QString& f) { return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; },
         "Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {"/dev/zero", [](const QString& f) { return QFile::link("/dev/zero", f); },
         "Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {"too large",
         [](const QString& f) {
             QFile o(f);
             return o.open(QIODevice::WriteOnly) && o.write(QByteArray(agg::limite_file_fonti + 1, '#')) == agg::limite_file_fonti + 1;
         },
         "Il file supera il limite di 1 MiB"},
    };
    for (const Caso& c : casi) {
        const QString lista = file(agg::nome_file_fonti);
        QFile::remove(lista);
        ASSERT_TRUE(c.metti(lista)) << c.nome;
        EXPECT_EQ(programma(), 1) << c.nome << ": " << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(lista + ": " + c.perche)) << c.nome << ": " << uscita.toStdString();
    }
}

// The files of names the import takes are no empty tables when they cannot be read: the run
// stops naming the file and why, and writes nothing (no archive of the source's spellings).
TEST_F(FontiLetture, ANamesFileThatCannotBeReadStopsTheRunNamingItAndWritesNothing) {
    ServerFonte server;
    scrivi(agg::nome_file_fonti, (server.indirizzo() + "/2024-25/it.1.json\n").toUtf8());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            file(vm::archivi::nome_file_tabella_club)));
    const QString spedita = file(vm::archivi::nome_file_tabella_club);
    const QString tenuta = file("tabella_spedita.tsv");
    ASSERT_TRUE(QFile::rename(spedita, tenuta));
    const auto grande = [](qint64 limite) {
        return [limite](const QString& f) {
            QFile o(f);
            return o.open(QIODevice::WriteOnly) && o.resize(limite + 1);
        };
    };
    struct Caso {
        const char* file;
        const char* come;
        std::function<bool(const QString&)> metti;
        const char* perche;
    };
    const Caso casi[] = {
        {vm::archivi::nome_file_tabella_club, "FIFO", [](const QString& f) { return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; },
         "Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {vm::archivi::nome_file_tabella_club, "/dev/zero", [](const QString& f) { return QFile::link("/dev/zero", f); },
         "Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {vm::archivi::nome_file_tabella_club, "too large", grande(vm::archivi::limite_tabella_club), "Il file supera il limite di 4 MiB"},
        {vm::archivi::nome_file_tabella_utente, "FIFO", [](const QString& f) { return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; },
         "Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {vm::archivi::nome_file_tabella_utente, "too large", grande(vm::archivi::limite_tabella_club), "Il file supera il limite di 4 MiB"},
        {vm::archivi::nome_file_nomi_importati, "/dev/zero", [](const QString& f) { return QFile::link("/dev/zero", f); },
         "Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {vm::archivi::nome_file_nomi_importati, "too large", grande(vm::archivi::limite_nomi_importati), "Il file supera il limite di 1 MiB"},
    };
    for (const Caso& c : casi) {
        QFile::remove(spedita);
        const QString guasto = file(QString::fromLatin1(c.file));
        if (guasto != spedita) {
            ASSERT_TRUE(QFile::copy(tenuta, spedita));
        }
        ASSERT_TRUE(c.metti(guasto)) << c.file << " " << c.come;
        EXPECT_EQ(aggiorna(), 1) << c.file << " " << c.come << ": " << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("Impossibile leggere il file: " + guasto + ": " + QString::fromUtf8(c.perche)))
            << c.file << " " << c.come << ": " << uscita.toStdString();
        EXPECT_TRUE(QDir(file("archivi")).entryList({"ca*.mdb"}).isEmpty()) << c.file << " " << c.come;
        QFile::remove(guasto);
    }
    // Once the files read, the same run goes in.
    QFile::remove(spedita);
    ASSERT_TRUE(QFile::copy(tenuta, spedita));
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_EQ(QDir(file("archivi")).entryList({"ca*.mdb"}), QStringList{"ca0001.mdb"});
}

// The settings and the locks of the folder are read by the bounded reader too: a FIFO, /dev/zero
// or a huge file in their place never holds the installed program's run, which fetches, writes
// and says why the settings were not read (and then ends 1: the timed run reports the fault).
TEST_F(FontiLetture, SettingsOrLocksThatAreNoFilesNeverHoldTheRun) {
    ServerFonte server;
    // A season the shipped archives lack: the first run adds it, the others find it unchanged.
    scrivi(agg::nome_file_fonti, (server.indirizzo() + "/2024-25/it.1.json A 2030/2031\n").toUtf8());
    const QString ini = file("velmar.ini"), tenuto = file("velmar.ini.tenuto");
    ASSERT_TRUE(QFile::copy(ini, tenuto));
    const auto fifo = [](const QString& f) { return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; };
    const struct {
        const char* file;
        std::function<bool(const QString&)> metti;
        const char* detto;  // what the run says, when it says something
    } casi[] = {
        {"velmar.ini", fifo, "velmar.ini: Non è un file ordinario (una cartella, un dispositivo o una FIFO)"},
        {"velmar.ini", [](const QString& f) {
             QFile o(f);
             return o.open(QIODevice::WriteOnly) && o.resize(200 * 1024 * 1024);
         },
         "velmar.ini: Il file supera il limite di 1 MiB"},
        {"velmar_eng.lock", fifo, ""},
        {"velmar_eng.lock", [](const QString& f) { return QFile::link("/dev/zero", f); }, ""},
        {"velmar_fonti.lock", fifo, ""},
    };
    for (const auto& c : casi) {
        const QString f = file(QString::fromLatin1(c.file));
        QFile::remove(f);
        ASSERT_TRUE(c.metti(f)) << c.file;
        EXPECT_EQ(programma(), *c.detto ? 1 : 0) << c.file << ": " << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(server.indirizzo() + "/2024-25/it.1.json: ")) << c.file << ": " << uscita.toStdString();
        if (*c.detto) {
            EXPECT_TRUE(uscita.contains("Impossibile leggere il file: " + dir.filePath(QString::fromUtf8(c.detto)) +
                                        "; si usano le impostazioni predefinite\n"))
                << c.file << ": " << uscita.toStdString();
        }
        QFile::remove(f);
        ASSERT_TRUE(QFile::copy(tenuto, ini) || QFile::exists(ini));
    }
    EXPECT_EQ(server.richieste.size(), 5);
}

// --importa says a velmar.ini it cannot read too, imports with the shipped time limits and ends 1.
TEST_F(FontiLetture, AnImportSaysSettingsItCannotReadAndGoesOn) {
    const QString ini = file("velmar.ini");
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkdir(ini));  // a folder in its place
    scrivi("it.1.json", stagione);
    QProcess p;
    p.start(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"), {"--cartella", dir.path(), "--importa", file("it.1.json"), "--stagione", "2030/2031"});
    ASSERT_TRUE(p.waitForStarted() && QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000));
    const QString errori = QString::fromUtf8(p.readAllStandardError()), detto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 1) << detto.toStdString() << errori.toStdString();
    EXPECT_EQ(errori, "Impossibile leggere il file: " + ini +
                          ": Non è un file ordinario (una cartella, un dispositivo o una FIFO); si usano le impostazioni predefinite\n")
        << errori.toStdString();
    EXPECT_TRUE(detto.contains("it.1.json -> ca")) << detto.toStdString();
}

// In a folder that is its own program folder (a portable copy of the program), a club table that
// is missing cannot be put back from anywhere: the import stops naming it and writes nothing,
// where an empty table would have written every spelling of the file as a team of its own.
TEST_F(FontiLetture, AClubTableMissingFromTheProgramsOwnFolderStopsTheImport) {
    QTemporaryDir portatile;
    ASSERT_TRUE(portatile.isValid());
    const QString programma = portatile.filePath("velmar_eng");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"), programma));
    ASSERT_TRUE(QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString stagione_file = portatile.filePath("it.1.json");
    {
        QFile f(stagione_file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(stagione) == stagione.size());
    }
    const auto importa = [&](QString* errori) {
        QProcess p;
        p.start(programma, {"--importa", stagione_file});
        if (!p.waitForStarted() || !QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000)) return -1;
        *errori = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    QString errori;
    EXPECT_EQ(importa(&errori), 1);
    EXPECT_EQ(errori, "Impossibile leggere il file: " + portatile.filePath("nomi_club.tsv") + ": File mancante\n");
    EXPECT_TRUE(QDir(portatile.filePath("archivi")).entryList({"ca*.mdb"}).isEmpty());
    // With its table the same import goes in.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/nomi_club.tsv"), portatile.filePath("nomi_club.tsv")));
    EXPECT_EQ(importa(&errori), 0) << errori.toStdString();
    EXPECT_EQ(QDir(portatile.filePath("archivi")).entryList({"ca*.mdb"}).size(), 1);
}

TEST_F(FontiLetture, PastTheirBoundTheValidatorsForgetTheAddressesNoLongerListed) {
    ServerFonte server;
    const QString indirizzo = server.indirizzo() + "/2024-25/it.1.json";
    scrivi(agg::nome_file_fonti, (indirizzo + "\n").toUtf8());
    QByteArray validatori;
    for (int i = 0; i < agg::massimo_validatori; ++i)
        validatori += "https://127.0.0.1:9/vecchia/" + QByteArray::number(i) + ".json\t\"v\"\t\n";
    validatori += indirizzo.toUtf8() + "\t\"e1\"\t\n";
    scrivi(agg::nome_file_validatori, validatori);

    // Read whole, the listed address asks with its validator and is unchanged; then the file
    // keeps it alone.
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    ASSERT_EQ(server.richieste.size(), 1);
    EXPECT_TRUE(server.richieste[0].contains("If-None-Match: \"e1\""));
    EXPECT_TRUE(uscita.contains(indirizzo + ": " + vm::lingua::traduci("invariata"))) << uscita.toStdString();
    const agg::Validatori letti = agg::leggi_validatori(dir.path());
    EXPECT_EQ(letti.keys(), QStringList{indirizzo});

    // Within the bound nothing is forgotten.
    validatori = "https://127.0.0.1:9/vecchia/1.json\t\"v\"\t\n" + indirizzo.toUtf8() + "\t\"e1\"\t\n";
    scrivi(agg::nome_file_validatori, validatori);
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_EQ(agg::leggi_validatori(dir.path()).size(), 2);
}

TEST_F(FontiLetture, ANameAndPasswordInAnAddressReachTheServerAndNothingElse) {
    ServerFonte server;
    server.credenziali = "utente:s3greta";
    const QString senza = server.indirizzo() + "/2024-25/it.1.json";
    QString con = senza;
    con.insert(con.indexOf("//") + 2, "utente:s3greta@");
    scrivi(agg::nome_file_fonti, (con + " A\n").toUtf8());

    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(senza + ": A 2024/2025")) << uscita.toStdString();
    const QByteArray tenuti = leggi(agg::nome_file_validatori);
    EXPECT_EQ(agg::leggi_validatori(dir.path()).keys(), QStringList{senza});
    // The second run asks with the validator, kept by the address without its user part.
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(senza + ": " + vm::lingua::traduci("invariata"))) << uscita.toStdString();
    EXPECT_TRUE(server.richieste.last().contains("If-None-Match: \"e1\""));
    // A source the server refuses names the address without them too.
    server.credenziali = "altro:diversa";
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_TRUE(uscita.contains(senza + ": ")) << uscita.toStdString();
    for (const QString& testo : {uscita, QString::fromUtf8(tenuti), QString::fromUtf8(leggi(agg::nome_file_validatori))}) {
        EXPECT_FALSE(testo.contains("s3greta")) << testo.toStdString();
        EXPECT_FALSE(testo.contains("utente")) << testo.toStdString();
    }
    EXPECT_TRUE(leggi(agg::nome_file_fonti).contains("utente:s3greta@"));  // the list keeps them
}

TEST_F(FontiLetture, ASourceCutOffOrThatInflatesPastTheBoundSaysWhich) {
    ServerFonte server;
    scrivi(agg::nome_file_fonti, (server.indirizzo() + "/tagliata.json A 2024/2025\n" + server.indirizzo() + "/gonfia.json A 2024/2025\n").toUtf8());
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_TRUE(uscita.contains(server.indirizzo() + "/tagliata.json: " + vm::lingua::traduci("errore") + ": " +
                                vm::lingua::traduci("Risposta del server %1 interrotta dopo %2 byte").arg(200).arg(1000)))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(server.indirizzo() + "/gonfia.json: " + vm::lingua::traduci("errore") + ": " +
                                vm::lingua::traduci("Il file dei risultati, decompresso, supera il limite di 16 MiB")))
        << uscita.toStdString();
}

// A validator longer than its bound is never stored nor sent: the one a server plants is dropped,
// and so is one an older file holds (300 KB, which the server refuses as 431). A stored validator
// that the server refuses as a request (400, 413, 431) is fetched once more without it, and the
// new one takes its place; refused again, the fault is said.
TEST_F(FontiLetture, AValidatorTooLongIsDroppedAndOneTheServerRefusesIsFetchedOnceMoreWithout) {
    ServerFonte server;
    const QString indirizzo = server.indirizzo() + "/2024-25/it.1.json";
    scrivi(agg::nome_file_fonti, (indirizzo + "\n").toUtf8());
    const auto condizionali = [&] {
        int n = 0;
        for (const QByteArray& r : server.richieste) n += r.contains("If-None-Match") ? 1 : 0;
        return n;
    };

    server.etag = '"' + QByteArray(agg::massimo_validatore, 'x') + '"';
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(indirizzo + ": A 2024/2025")) << uscita.toStdString();
    EXPECT_TRUE(agg::leggi_validatori(dir.path()).isEmpty());
    EXPECT_FALSE(leggi(agg::nome_file_validatori).contains("xxx"));

    server.rifiuto = "431 Request Header Fields Too Large";
    server.richieste.clear();
    scrivi(agg::nome_file_validatori, indirizzo.toUtf8() + "\t\"" + QByteArray(300 * 1024, 'x') + "\"\t\n");
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_EQ(server.richieste.size(), 1);
    EXPECT_EQ(condizionali(), 0);

    server.etag = "\"e2\"";
    for (const QByteArray rifiuto : {"400 Bad Request", "413 Content Too Large", "431 Request Header Fields Too Large"}) {
        SCOPED_TRACE(rifiuto.toStdString());
        server.rifiuto = rifiuto;
        server.richieste.clear();
        scrivi(agg::nome_file_validatori, indirizzo.toUtf8() + "\t\"vecchio\"\t\n");
        EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
        ASSERT_EQ(server.richieste.size(), 2);
        EXPECT_TRUE(server.richieste[0].contains("If-None-Match: \"vecchio\""));
        EXPECT_FALSE(server.richieste[1].contains("If-None-Match"));
        EXPECT_EQ(agg::leggi_validatori(dir.path()).value(indirizzo).etag, "\"e2\"");
    }

    // Refused without a validator too: asked twice, no more, and the fault said.
    server.rifiuta_tutte = true;
    server.richieste.clear();
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    EXPECT_EQ(server.richieste.size(), 2);
    EXPECT_TRUE(uscita.contains(indirizzo + ": " + vm::lingua::traduci("errore") + ": " + vm::lingua::traduci("Risposta del server") + " 431 Request Header Fields Too Large\n"))
        << uscita.toStdString();
    EXPECT_EQ(agg::leggi_validatori(dir.path()).value(indirizzo).etag, "\"e2\"");
}

} // namespace
