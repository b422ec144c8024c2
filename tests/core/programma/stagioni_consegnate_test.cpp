// What the shipped data delivered into a user's folder: each shipped season arrives once, a
// season the user deleted stays deleted, a new season whose file name the user's own archive took
// arrives under a free name, and a corrected season replaces only a delivered copy the user never
// changed.
#include "core/archives/championship/archivio.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/cartella_di_lavoro.h"
#include "core/programma/stagioni_consegnate.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "support/file_prova.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace vm::programma;

namespace {

fs::path percorso(const QString& f) { return fs::path(QFile::encodeName(f).toStdString()); }

// A season archive as the lists read it: its desc row, and `dato` in a table of its own so that
// two versions of one season differ in content.
void stagione(const QString& file, const QString& serie, const QString& anno, const QString& dato = QStringLiteral("1")) {
    QFile::remove(file);
    auto db = vm::db::Database::create(percorso(file));
    db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
    db.exec("INSERT INTO \"desc\" VALUES (?, ?, '20')", {serie, anno});
    db.createTable("calendario", {{"c1"}});
    db.exec("INSERT INTO \"calendario\" VALUES (?)", {dato});
}

QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// An installed program folder (the marker, its shipped data) and the user's folder made from it,
// as each start of either program makes and refreshes it.
class StagioniConsegnate : public ::testing::Test {
protected:
    QTemporaryDir radice;
    QString installata, utente;

    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        installata = radice.filePath("installata");
        utente = radice.filePath("utente");
        QDir().mkpath(installata + "/archivi");
        QFile marcatore(installata + "/" + marcatore_installazione);
        ASSERT_TRUE(marcatore.open(QIODevice::WriteOnly));
        QFile lang(installata + "/lang.mdb");
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write("tabella");
    }
    void TearDown() override { stato() = StatoProgramma{}; }

    QString forniti(const QString& nome) const { return installata + "/archivi/" + nome; }
    QString propri(const QString& nome) const { return utente + "/archivi/" + nome; }
    // A start of either program on the user's folder: what it copied.
    QStringList avvio() {
        const auto esito = cartella_di_lavoro(ArgomentiProgramma{utente}, installata);
        EXPECT_EQ(esito.cartella, utente);
        EXPECT_TRUE(esito.errore.isEmpty()) << esito.errore.toStdString();
        return sorted(esito.aggiunti);
    }
    QStringList da_dire() {
        QStringList righe;
        for (const auto& s : prendi_da_dire(utente))
            righe << QStringList{s.da_dire, s.identita.tipo, s.identita.serie, s.identita.stagione, s.file}.join(u' ');
        return righe;
    }
};

} // namespace

// The user deletes a delivered season and makes one of their own, which takes the lowest free
// number; a later install ships the same seasons again and a new one under that number.
TEST_F(StagioniConsegnate, ADeletedSeasonStaysDeletedAndANewOneTakesAFreeName) {
    stagione(forniti("ca0001.mdb"), "A", "2024/2025");
    stagione(forniti("cl0001.mdb"), "Champions League", "2024/2025");
    stagione(forniti("f10001.mdb"), "Formula 1", "2025");
    EXPECT_EQ(avvio(), (QStringList{"archivi/ca0001.mdb", "archivi/cl0001.mdb", "archivi/f10001.mdb", "lang.mdb"}));
    EXPECT_TRUE(da_dire().isEmpty());  // a new folder: nothing to tell
    EXPECT_TRUE(avvio().isEmpty());

    vm::campionato::elimina_archivio(percorso(utente + "/archivi"), "ca0001.mdb");
    QFile::remove(propri("f10001.mdb"));
    EXPECT_EQ(vm::campionato::crea_archivio(percorso(utente + "/archivi"), {"UK1", "2025/2026", 20, 38}), "ca0001.mdb");
    EXPECT_EQ(vm::campionato::crea_archivio(percorso(utente + "/archivi"), {"SP1", "2025/2026", 20, 38}), "ca0002.mdb");
    const QByteArray mio1 = leggi(propri("ca0001.mdb")), mio2 = leggi(propri("ca0002.mdb"));

    // The later install: the same three seasons, and Serie B 2025/2026 as ca0002.mdb.
    stagione(forniti("ca0002.mdb"), "B", "2025/2026");
    EXPECT_EQ(avvio(), (QStringList{"archivi/ca0003.mdb"}));
    EXPECT_EQ(leggi(propri("ca0003.mdb")), leggi(forniti("ca0002.mdb")));
    EXPECT_EQ(leggi(propri("ca0001.mdb")), mio1);
    EXPECT_EQ(leggi(propri("ca0002.mdb")), mio2);
    EXPECT_FALSE(QFile::exists(propri("f10001.mdb")));
    EXPECT_EQ(QDir(utente + "/archivi").entryList({"*.mdb"}, QDir::Files),
              (QStringList{"ca0001.mdb", "ca0002.mdb", "ca0003.mdb", "cl0001.mdb"}));
    EXPECT_TRUE(avvio().isEmpty());

    // The main program's start tells once and lists it.
    stato() = StatoProgramma{};
    imposta_cartelle(utente);
    const auto esito = vm::shell::avvio_archivi();
    ASSERT_EQ(esito.consegnate.size(), 1);
    EXPECT_EQ(esito.consegnate[0].identita, (IdentitaStagione{"campionato", "B", "2025/2026"}));
    EXPECT_EQ(esito.consegnate[0].file, "ca0003.mdb");
    EXPECT_TRUE(da_dire().isEmpty());
    const auto lista = vm::archivi::leggi_file_lista(percorso(utente + "/archivi/list.dat"), 5);
    QStringList file;
    for (const auto& r : lista.righe) file << r[0] + " " + r[1];
    EXPECT_EQ(sorted(file), (QStringList{"ca0001.mdb UK1", "ca0002.mdb SP1", "ca0003.mdb B"}));
}

// An upgrade ships corrected versions: the season the user never changed gets it, the one they
// changed and the one they deleted do not.
TEST_F(StagioniConsegnate, ACorrectionReplacesOnlyASeasonTheUserNeverChanged) {
    stagione(forniti("ca0001.mdb"), "A", "2024/2025");
    stagione(forniti("ca0002.mdb"), "B", "2024/2025");
    stagione(forniti("f10001.mdb"), "Formula 1", "2025");
    avvio();
    {
        auto db = vm::db::Database::open(percorso(propri("ca0002.mdb")));
        db.exec("UPDATE \"calendario\" SET \"c1\" = 'mio'");
    }
    const QByteArray cambiato = leggi(propri("ca0002.mdb"));
    QFile::remove(propri("f10001.mdb"));

    for (const char* f : {"ca0001.mdb", "ca0002.mdb", "f10001.mdb"})
        stagione(forniti(f), f == QString("ca0001.mdb") ? "A" : f == QString("ca0002.mdb") ? "B" : "Formula 1",
                 f == QString("f10001.mdb") ? "2025" : "2024/2025", "corretto");
    EXPECT_EQ(avvio(), (QStringList{"archivi/ca0001.mdb"}));
    EXPECT_EQ(leggi(propri("ca0001.mdb")), leggi(forniti("ca0001.mdb")));
    EXPECT_EQ(leggi(propri("ca0002.mdb")), cambiato);
    EXPECT_FALSE(QFile::exists(propri("f10001.mdb")));
    EXPECT_EQ(da_dire(), (QStringList{"corretta campionato A 2024/2025 ca0001.mdb"}));
    EXPECT_TRUE(avvio().isEmpty());

    // The corrected copy is the delivered one now: the next correction replaces it again.
    stagione(forniti("ca0001.mdb"), "A", "2024/2025", "corretto due");
    EXPECT_EQ(avvio(), (QStringList{"archivi/ca0001.mdb"}));
    EXPECT_EQ(leggi(propri("ca0001.mdb")), leggi(forniti("ca0001.mdb")));
}

// A folder filled before the record existed (every shipped file it lacked copied at each start):
// what it holds counts as delivered, what it lacks as deleted; nothing comes back or doubles.
TEST_F(StagioniConsegnate, AFolderFromBeforeTheRecordKeepsWhatItHasAndGetsNothingBack) {
    stagione(forniti("ca0001.mdb"), "A", "2024/2025");
    stagione(forniti("ca0002.mdb"), "B", "2024/2025");
    stagione(forniti("ca0003.mdb"), "UK1", "2024/2025");
    QDir().mkpath(utente + "/archivi");
    ASSERT_TRUE(QFile::copy(forniti("ca0001.mdb"), propri("ca0001.mdb")));
    stagione(propri("ca0005.mdb"), "UK1", "2024/2025", "mio");  // the user's own copy of a shipped season
    // ca0002 the user deleted; ca0003's name is free too.
    EXPECT_EQ(avvio(), (QStringList{"lang.mdb"}));
    EXPECT_EQ(QDir(utente + "/archivi").entryList({"*.mdb"}, QDir::Files), (QStringList{"ca0001.mdb", "ca0005.mdb"}));
    EXPECT_TRUE(QFile::exists(utente + "/" + nome_registro_consegne));
    EXPECT_TRUE(da_dire().isEmpty());

    // Corrections: the copy equal to the shipped one is known unchanged, the user's own is not.
    for (const char* f : {"ca0001.mdb", "ca0002.mdb", "ca0003.mdb"}) {
        const QString serie = f == QString("ca0001.mdb") ? "A" : f == QString("ca0002.mdb") ? "B" : "UK1";
        stagione(forniti(f), serie, "2024/2025", "corretto");
    }
    EXPECT_EQ(avvio(), (QStringList{"archivi/ca0001.mdb"}));
    EXPECT_EQ(QDir(utente + "/archivi").entryList({"*.mdb"}, QDir::Files), (QStringList{"ca0001.mdb", "ca0005.mdb"}));
    EXPECT_EQ(leggi(propri("ca0001.mdb")), leggi(forniti("ca0001.mdb")));
}

// While a velmar_eng runs on the folder the seasons are its own to deliver: another start copies
// none (the other shipped files still come), and the next start delivers them.
TEST_F(StagioniConsegnate, NoSeasonArrivesWhileTheMainProgramRunsOnTheFolder) {
    stagione(forniti("ca0001.mdb"), "A", "2024/2025");
    avvio();
    stagione(forniti("ca0002.mdb"), "B", "2024/2025");
    QFile lang(installata + "/lang.mdb");
    ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
    lang.write("tabella nuova");
    lang.close();
    {
        const auto principale = vm::shell::blocca_cartella_programma(utente);
        ASSERT_NE(principale, nullptr);
        EXPECT_EQ(avvio(), (QStringList{"lang.mdb"}));
        EXPECT_FALSE(QFile::exists(propri("ca0002.mdb")));
    }
    EXPECT_EQ(avvio(), (QStringList{"archivi/ca0002.mdb"}));
    EXPECT_EQ(da_dire(), (QStringList{"aggiunta campionato B 2024/2025 ca0002.mdb"}));
}

// The record: one readable line per season, values that hold tabs or line ends kept; a damaged
// record counts as none, so the folder's seasons are taken as delivered and nothing comes back.
TEST_F(StagioniConsegnate, TheRecordReadsBackAndADamagedOneResurrectsNothing) {
    QDir().mkpath(utente);
    const QList<StagioneConsegnata> stagioni{
        {{"campionato", "A", "2024/2025"}, "ca0001.mdb", impronta("x"), {}},
        {{"coppa", "Coppa\tcon\\segni\n", "2025"}, "cl0003.mdb", impronta_ignota, "aggiunta"},
    };
    ASSERT_TRUE(scrivi_registro(utente, stagioni));
    const auto letto = leggi_registro(utente);
    EXPECT_TRUE(letto.presente && letto.integro);
    EXPECT_EQ(letto.stagioni, stagioni);
    const QList<QByteArray> righe = leggi(utente + "/" + nome_registro_consegne).split('\n');
    ASSERT_EQ(righe.size(), 4);  // the heading, two seasons, the end of the last line
    EXPECT_EQ(righe[1], "campionato\tA\t2024/2025\tca0001.mdb\t" + impronta("x").toLatin1() + "\t");

    stagione(forniti("ca0001.mdb"), "A", "2024/2025");
    stagione(forniti("ca0002.mdb"), "B", "2024/2025");
    QDir().mkpath(utente + "/archivi");
    ASSERT_TRUE(QFile::copy(forniti("ca0001.mdb"), propri("ca0001.mdb")));
    QFile danneggiato(utente + "/" + nome_registro_consegne);
    ASSERT_TRUE(danneggiato.open(QIODevice::Append));
    danneggiato.write("campionato\tsolo tre\tvalori\n");
    danneggiato.close();
    EXPECT_FALSE(leggi_registro(utente).integro);
    EXPECT_EQ(avvio(), (QStringList{"lang.mdb"}));  // ca0002 is not brought as new
    EXPECT_TRUE(leggi_registro(utente).integro);
    EXPECT_EQ(leggi_registro(utente).stagioni.size(), 2);
}
