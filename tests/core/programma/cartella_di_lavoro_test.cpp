// The program folder of a run: the build's own folder as it always was, an installed folder never
// written while each user gets a folder of their own made from its shipped data, and the folder
// named on the command line.
#include "core/archives/liste.h"
#include "core/betting/scommessa_salvata.h"
#include "core/betting/sistema_calcio.h"
#include "core/programma/cartella_di_lavoro.h"
#include "core/programma/fornitura.h"
#include "core/programma/stagioni_consegnate.h"
#include "core/programma/programmi.h"
#include "core/programma/stato.h"
#include "support/aggiornamento_prova.h"
#include "support/file_prova.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;
using vm::programma::ArgomentiProgramma;
using vm::programma::cartella_di_lavoro;

namespace {

// A temporary HOME with an installed program folder beside it, as the package lays it out: the
// programs, the shipped data, the marker; and what a run of the build's folder may leave behind,
// which is not shipped.
class CartellaDiLavoro : public ::testing::Test {
protected:
    QTemporaryDir radice;
    QString installata, casa;
    QByteArray home_prima, xdg_prima;
    bool aveva_home = false, aveva_xdg = false;

    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        installata = radice.filePath("usr/lib/velmora-zentar");
        casa = radice.filePath("casa");
        scrivi(installata + "/velmar_eng", "programma");
        scrivi(installata + "/qorv", "compagno");
        scrivi(installata + "/velmar.ini", "[indirizzi]\nprincipale=https://a.example\n");
        scrivi(installata + "/lang.mdb", "tabella 1");
        scrivi(installata + "/FONTI.txt", "fonti 1");
        scrivi(installata + "/archivi/ca0001.mdb", "serie A");
        scrivi(installata + "/archivi/f12025.mdb", "F1 2025");
        scrivi(installata + "/archivi/list.dat", "lista");
        scrivi(installata + "/archivi/list3.dat", "lista gp");
        scrivi(installata + "/archivi/tmp.mdb", "lavoro");
        scrivi(installata + "/archivi/hnd.dat", "1");
        scrivi(installata + "/" + vm::programma::marcatore_installazione, "installata");
        aveva_home = qEnvironmentVariableIsSet("HOME");
        aveva_xdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        home_prima = qgetenv("HOME");
        xdg_prima = qgetenv("XDG_DATA_HOME");
        usa_casa(casa);
    }
    void TearDown() override {
        if (aveva_home) qputenv("HOME", home_prima); else qunsetenv("HOME");
        if (aveva_xdg) qputenv("XDG_DATA_HOME", xdg_prima); else qunsetenv("XDG_DATA_HOME");
        vm::programma::stato() = vm::programma::StatoProgramma{};
        vm::programma::imposta_cartella_programmi({});
    }
    void usa_casa(const QString& c) {
        QDir().mkpath(c);
        qputenv("HOME", QFile::encodeName(c));
        qunsetenv("XDG_DATA_HOME");
    }
    QString utente(const QString& c) const { return c + "/.local/share/velmora-zentar"; }
};

} // namespace

TEST(ArgomentiProgramma, TheFolderOptionAmongArgumentsItDoesNotKnow) {
    struct Caso {
        QStringList argomenti;
        QString cartella;
    };
    const Caso casi[] = {
        {{"velmar_eng"}, ""},
        {{"velmar_eng", "--cartella", "/srv/uno"}, "/srv/uno"},
        {{"qorv", "--cartella=/srv/due"}, "/srv/due"},
        {{"velmar_eng", "--importa", "a.csv", "--cartella", "/srv/tre", "b.csv", "-x"}, "/srv/tre"},
        {{"velmar_eng", "--cartella", "/srv/uno", "--cartella=/srv/due"}, "/srv/due"},
        {{"velmar_eng", "--cartella"}, ""},                 // no value: nothing named
        {{"--cartella", "velmar_eng"}, ""},                 // the program's own name is not an argument
        {{"velmar_eng", "--cartellaX", "/srv/uno"}, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(vm::programma::leggi_argomenti(c.argomenti).cartella, c.cartella) << c.argomenti.join(' ').toStdString();
}

TEST_F(CartellaDiLavoro, TheBuildsOwnFolderIsUsedAsItIs) {
    QFile::remove(installata + "/" + vm::programma::marcatore_installazione);
    const auto prima = prova_agg::istantanea(radice.path());
    const auto esito = cartella_di_lavoro({}, installata);
    EXPECT_EQ(esito.cartella, installata);
    EXPECT_TRUE(esito.errore.isEmpty());
    EXPECT_TRUE(esito.aggiunti.isEmpty());
    EXPECT_EQ(prova_agg::istantanea(radice.path()), prima);  // no user folder made
}

TEST_F(CartellaDiLavoro, AnInstalledFolderGivesEachUserAFolderMadeFromTheShippedData) {
    QFile::setPermissions(installata + "/archivi/ca0001.mdb", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const auto installazione = prova_agg::istantanea(installata);
    const auto esito = cartella_di_lavoro({}, installata);
    ASSERT_EQ(esito.cartella, utente(casa));
    EXPECT_TRUE(esito.errore.isEmpty());
    const QStringList forniti{"velmar.ini", "lang.mdb", "FONTI.txt", "archivi/ca0001.mdb", "archivi/f12025.mdb",
                              "archivi/list.dat", "archivi/list3.dat"};
    EXPECT_EQ(QSet<QString>(esito.aggiunti.begin(), esito.aggiunti.end()), QSet<QString>(forniti.begin(), forniti.end()));
    EXPECT_TRUE(esito.archivi_aggiunti());
    for (const QString& f : forniti) EXPECT_EQ(leggi(esito.cartella + "/" + f), leggi(installata + "/" + f)) << f.toStdString();
    // Neither the programs, nor the marker, nor what a run leaves are the user's data.
    for (const char* f : {"velmar_eng", "qorv", vm::programma::marcatore_installazione, "archivi/tmp.mdb", "archivi/hnd.dat"})
        EXPECT_FALSE(QFile::exists(esito.cartella + "/" + f)) << f;
    EXPECT_TRUE(QDir(esito.cartella + "/sistemi").exists());
    // A read-only shipped archive becomes the user's to update.
    EXPECT_TRUE(QFileInfo(esito.cartella + "/archivi/ca0001.mdb").isWritable());
    EXPECT_EQ(prova_agg::istantanea(installata), installazione);

    // Another user: a folder of their own; XDG_DATA_HOME, when set, is where it goes.
    const QString altra = radice.filePath("altra_casa");
    usa_casa(altra);
    qputenv("XDG_DATA_HOME", QFile::encodeName(radice.filePath("dati_altri")));
    const auto seconda = cartella_di_lavoro({}, installata);
    EXPECT_EQ(seconda.cartella, radice.filePath("dati_altri/velmora-zentar"));
    EXPECT_EQ(seconda.aggiunti.size(), forniti.size());
    EXPECT_EQ(prova_agg::istantanea(installata), installazione);
}

TEST_F(CartellaDiLavoro, ALaterStartAddsWhatTheUserLacksAndKeepsTheUsersFiles) {
    const QString u = cartella_di_lavoro({}, installata).cartella;
    ASSERT_FALSE(u.isEmpty());
    // The user's own: settings changed, an archive updated, a list rebuilt, a system saved,
    // preferences; a shipped list the user deleted.
    const QMap<QString, QByteArray> propri{{"velmar.ini", "[indirizzi]\nprincipale=https://mio.example\n"},
                                           {"archivi/ca0001.mdb", "serie A aggiornata"},
                                           {"archivi/list.dat", "lista mia"},
                                           {"sistemi/pippo.nus.dat", "sistema"},
                                           {"velmar_utente.ini", "[finestre]\n"}};
    for (auto it = propri.begin(); it != propri.end(); ++it) scrivi(u + "/" + it.key(), it.value());
    QFile::remove(u + "/archivi/list3.dat");
    // A newer install: one more season, its texts and its settings changed.
    scrivi(installata + "/archivi/ca0002.mdb", "serie B");
    scrivi(installata + "/lang.mdb", "tabella 2");
    scrivi(installata + "/velmar.ini", "[indirizzi]\nprincipale=https://nuovo.example\n");
    scrivi(installata + "/archivi/list.dat", "lista nuova");

    const auto esito = cartella_di_lavoro({}, installata);
    EXPECT_EQ(esito.cartella, u);
    EXPECT_EQ(QSet<QString>(esito.aggiunti.begin(), esito.aggiunti.end()),
              (QSet<QString>{"archivi/ca0002.mdb", "lang.mdb", "archivi/list3.dat"}));
    EXPECT_EQ(leggi(u + "/archivi/ca0002.mdb"), "serie B");
    EXPECT_EQ(leggi(u + "/lang.mdb"), "tabella 2");  // no program writes it: the install's texts
    EXPECT_EQ(leggi(u + "/archivi/list3.dat"), "lista gp");
    for (auto it = propri.begin(); it != propri.end(); ++it) EXPECT_EQ(leggi(u + "/" + it.key()), it.value()) << it.key().toStdString();

    // Nothing new: nothing copied.
    EXPECT_TRUE(cartella_di_lavoro({}, installata).aggiunti.isEmpty());
    EXPECT_TRUE(QDir(u).entryList({"*.nuovo"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(u + "/archivi").entryList({"*.nuovo"}, QDir::Files).isEmpty());
}

// A start that finds the shipped files, the copies of those no program writes, whether the other
// copies are there and the record of the delivered seasons as the last start left them brings
// nothing in and rewrites nothing; each change that matters brings in what it must, once.
TEST_F(CartellaDiLavoro, AStartBringsInOnlyWhatChangedSinceTheLastOne) {
    const QString u = cartella_di_lavoro({}, installata).cartella;
    ASSERT_FALSE(u.isEmpty());
    const QString registro = u + "/" + vm::programma::nome_registro_consegne;
    const QString vista = u + "/" + vm::programma::nome_fornitura_vista;
    const QString registro_prima = vm::programma::stato_file(registro), vista_prima = vm::programma::stato_file(vista);
    ASSERT_NE(vista_prima, "-");
    EXPECT_TRUE(cartella_di_lavoro({}, installata).aggiunti.isEmpty());
    EXPECT_EQ(vm::programma::stato_file(registro), registro_prima);
    EXPECT_EQ(vm::programma::stato_file(vista), vista_prima);

    struct Caso {
        const char* cosa;
        std::function<void()> cambia;
        QStringList aggiunti;
    };
    const Caso casi[] = {
        {"the user deletes the translation table", [&] { QFile::remove(u + "/lang.mdb"); }, {"lang.mdb"}},
        {"the user's FONTI.txt differs", [&] { scrivi(u + "/FONTI.txt", "fonti mie"); }, {"FONTI.txt"}},
        {"the user deletes velmar.ini", [&] { QFile::remove(u + "/velmar.ini"); }, {"velmar.ini"}},
        {"the user changes velmar.ini", [&] { scrivi(u + "/velmar.ini", "[mie]\n"); }, {}},
        {"the user deletes a delivered season", [&] { QFile::remove(u + "/archivi/f12025.mdb"); }, {}},
        {"the install writes a season again, the same bytes", [&] { scrivi(installata + "/archivi/ca0001.mdb", "serie A"); }, {}},
        {"the install corrects a season", [&] { scrivi(installata + "/archivi/ca0001.mdb", "serie A corretta"); },
         {"archivi/ca0001.mdb"}},
        {"the install ships a new season", [&] { scrivi(installata + "/archivi/ca0002.mdb", "serie B"); }, {"archivi/ca0002.mdb"}},
        {"the record of the delivered seasons is deleted", [&] { QFile::remove(registro); }, {}},
    };
    for (const Caso& c : casi) {
        c.cambia();
        EXPECT_EQ(cartella_di_lavoro({}, installata).aggiunti, c.aggiunti) << c.cosa;
        EXPECT_TRUE(cartella_di_lavoro({}, installata).aggiunti.isEmpty()) << c.cosa;
    }
    EXPECT_EQ(leggi(u + "/velmar.ini"), "[mie]\n");
    EXPECT_EQ(leggi(u + "/archivi/ca0001.mdb"), "serie A corretta");
    EXPECT_FALSE(QFile::exists(u + "/archivi/f12025.mdb"));
    EXPECT_TRUE(QFile::exists(registro));
}

TEST_F(CartellaDiLavoro, AFolderNamedOnTheCommandLine) {
    // Named, it is made from the shipped data even beside a build's own folder.
    QFile::remove(installata + "/" + vm::programma::marcatore_installazione);
    const QString nominata = radice.filePath("altrove/mia");
    const auto esito = cartella_di_lavoro(ArgomentiProgramma{nominata}, installata);
    EXPECT_EQ(esito.cartella, nominata);
    EXPECT_EQ(leggi(nominata + "/archivi/ca0001.mdb"), "serie A");
    EXPECT_FALSE(QDir(utente(casa)).exists());

    // The build's own folder named: as it is, nothing copied over itself.
    const auto propria = cartella_di_lavoro(ArgomentiProgramma{installata + "/"}, installata);
    EXPECT_EQ(propria.cartella, installata);
    EXPECT_TRUE(propria.aggiunti.isEmpty());

    // An installed folder is never a working folder, even named.
    scrivi(installata + "/" + vm::programma::marcatore_installazione, "installata");
    const auto prima = prova_agg::istantanea(installata);
    const auto rifiutata = cartella_di_lavoro(ArgomentiProgramma{installata}, installata);
    EXPECT_TRUE(rifiutata.cartella.isEmpty());
    EXPECT_EQ(rifiutata.errore, installata);
    EXPECT_EQ(rifiutata.perche, "è la cartella di un programma installato, che non si scrive");
    EXPECT_EQ(prova_agg::istantanea(installata), prima);

    // A folder that cannot be made.
    scrivi(radice.filePath("file"), "x");
    const auto impossibile = cartella_di_lavoro(ArgomentiProgramma{radice.filePath("file/sotto")}, installata);
    EXPECT_TRUE(impossibile.cartella.isEmpty());
    EXPECT_FALSE(impossibile.errore.isEmpty());
    EXPECT_EQ(impossibile.perche, "la cartella non si può creare");
}

TEST_F(CartellaDiLavoro, ARelativeXdgDataHomeIsIgnored) {
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(radice.path()));
    qputenv("XDG_DATA_HOME", "relativa/dati");
    const auto esito = cartella_di_lavoro({}, installata);
    QDir::setCurrent(prima);
    EXPECT_EQ(esito.cartella, utente(casa));
    EXPECT_FALSE(QDir(radice.filePath("relativa")).exists());
}

// The real shipped data: the user's folder made from it lists every shipped season and takes a
// saved system, while the installed folder stays as it was, byte for byte. The build's data laid
// out as installed, or the installed folder VM_CARTELLA_INSTALLATA names (the package test's).
TEST_F(CartellaDiLavoro, TheShippedSeasonsOpenFromTheUsersFolder) {
    QString origine = qEnvironmentVariable("VM_CARTELLA_INSTALLATA");
    if (origine.isEmpty()) {
        origine = installata;
        QFile::remove(installata + "/archivi/ca0001.mdb");  // the fixture's stand-ins
        QFile::remove(installata + "/archivi/f12025.mdb");
        const QString build = QStringLiteral(VELMAR_PROGRAM_DIR);
        for (const QString& f : vm::programma::dati_forniti(build)) {
            QFile::remove(installata + "/" + f);
            ASSERT_TRUE(QFile::copy(build + "/" + f, installata + "/" + f)) << f.toStdString();
        }
    }
    ASSERT_TRUE(vm::programma::cartella_installata(origine));
    const int campionati = static_cast<int>(QDir(origine + "/archivi").entryList({"ca*.mdb"}, QDir::Files).size());
    const int gran_premi = static_cast<int>(QDir(origine + "/archivi").entryList({"f1*.mdb"}, QDir::Files).size());
    ASSERT_GE(campionati, 30);
    ASSERT_GE(gran_premi, 3);
    const auto installazione = prova_agg::istantanea(origine);

    const auto esito = cartella_di_lavoro({}, origine);
    ASSERT_EQ(esito.cartella, utente(casa));
    vm::programma::imposta_cartelle(esito.cartella);
    const auto liste = vm::archivi::crea_liste();
    EXPECT_TRUE(liste.ok());
    EXPECT_TRUE(liste.saltati.isEmpty()) << liste.saltati.join(", ").toStdString();
    EXPECT_TRUE(vm::archivi::ordina_liste().ok());
    const fs::path archivi(vm::programma::stato().percorso_archivi.toStdString());
    EXPECT_EQ(vm::archivi::leggi_file_lista(archivi / "list.dat", 5).righe.size(), campionati);
    EXPECT_EQ(vm::archivi::leggi_file_lista(archivi / "list3.dat", 4).righe.size(), gran_premi);

    const fs::path sistemi(vm::programma::stato().percorso_sistemi.toStdString());
    const fs::path file = vm::scommessa::file_di(sistemi, vm::scommessa::famiglia_sistemi(), "prova", vm::scommessa::sistema_calcio);
    ASSERT_TRUE(vm::scommessa::salva_sistema_calcio(vm::scommessa::SistemaCalcio{}, file));
    EXPECT_EQ(vm::scommessa::trova_salvati(sistemi, vm::scommessa::famiglia_sistemi()).size(), 1);
    EXPECT_EQ(prova_agg::istantanea(origine), installazione);
}

// The main program starts the programs lying beside it, in its program folder, and tells the
// companion which folder that is.
TEST_F(CartellaDiLavoro, TheCompanionStartsOnTheSameFolder) {
    const QString u = cartella_di_lavoro({}, installata).cartella;
    ASSERT_FALSE(u.isEmpty());
    vm::programma::imposta_cartelle(u);
    vm::programma::imposta_cartella_programmi(installata);
    const QString uscita = radice.filePath("avviati");
    QDir().mkpath(uscita);
    for (const char* nome : {"qorv", "guida"}) {
        const QString script = installata + "/" + nome;
        scrivi(script, QStringLiteral("#!/bin/sh\necho \"$PWD $*\" > \"%1/%2.tmp\" && mv \"%1/%2.tmp\" \"%1/%2\"\n")
                           .arg(uscita, nome).toUtf8());
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    }
    EXPECT_FALSE(vm::programma::programma_presente("vmrupdate"));
    struct Caso {
        const char* nome;
        QString riga;
    };
    for (const Caso& c : {Caso{"qorv", u + " --cartella " + u + "/"}, Caso{"guida", u + " "}}) {
        ASSERT_TRUE(vm::programma::programma_presente(c.nome)) << c.nome;
        ASSERT_TRUE(vm::programma::avvia_programma(c.nome)) << c.nome;
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(uscita + "/" + c.nome) && t.elapsed() < 20000) QThread::msleep(20);
        EXPECT_EQ(leggi(uscita + "/" + c.nome).trimmed(), c.riga.trimmed().toUtf8()) << c.nome;
    }
}

// A windowed start draws its window before the disk is waited for: it copies only the files that
// window reads, the rest left to bring in afterwards; the folder then holds what a start that
// brings all in at once makes, byte for byte, and a later start has nothing left to do.
TEST_F(CartellaDiLavoro, AWindowedStartCopiesWhatItsWindowReadsAndLeavesTheRestForLater) {
    const auto prima = cartella_di_lavoro({}, installata, vm::programma::Completamento::dopo_la_finestra);
    ASSERT_EQ(prima.cartella, utente(casa));
    EXPECT_TRUE(prima.errore.isEmpty());
    EXPECT_EQ(prima.da_completare, installata);
    EXPECT_EQ(QSet<QString>(prima.aggiunti.begin(), prima.aggiunti.end()), (QSet<QString>{"velmar.ini", "lang.mdb"}));
    EXPECT_FALSE(QFile::exists(prima.cartella + "/archivi/ca0001.mdb")) << "the seasons come after the window";
    EXPECT_FALSE(QFile::exists(prima.cartella + "/" + vm::programma::nome_fornitura_vista));

    QString errore;
    const QStringList dopo = vm::programma::completa_cartella(prima.da_completare, prima.cartella, &errore);
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    EXPECT_FALSE(dopo.contains("velmar.ini"));
    EXPECT_TRUE(dopo.contains("archivi/ca0001.mdb"));

    // The same as a start that brings all in at once.
    usa_casa(radice.filePath("altra_casa"));
    const auto intera = cartella_di_lavoro({}, installata);
    const auto contenuto = [](const QString& cartella) {
        QMap<QString, QByteArray> file;
        QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString nome = QDir(cartella).relativeFilePath(f);
            // the records state the files' times; the lock is the run's
            if (nome != vm::programma::nome_fornitura_vista && !nome.endsWith(".lock")) file.insert(nome, leggi(f));
        }
        return file;
    };
    EXPECT_EQ(contenuto(prima.cartella), contenuto(intera.cartella));

    usa_casa(casa);
    const auto ancora = cartella_di_lavoro({}, installata, vm::programma::Completamento::dopo_la_finestra);
    EXPECT_TRUE(ancora.aggiunti.isEmpty());
    EXPECT_TRUE(ancora.da_completare.isEmpty()) << "brought in whole: nothing left";
}

// The first window's copies are not forced to the disk: what a power cut leaves of one (cut short,
// or as long with zeros) is copied again by the bring-in that follows, as long as the folder has
// not recorded the shipped data brought in whole; a user's own file is never written over.
TEST_F(CartellaDiLavoro, ACopyCutByACrashIsCopiedAgainAndAUsersOwnFileIsKept) {
    const QByteArray ini = leggi(installata + "/velmar.ini");
    const QString cartella = utente(casa);
    const struct {
        const char* caso;
        QByteArray trovato;
        bool copiato;
    } casi[] = {
        {"empty", "", true},
        {"cut short", ini.left(10), true},
        {"zeros at its end", ini.left(10) + QByteArray(ini.size() - 10, '\0'), true},
        {"changed by the user", "[indirizzi]\nprincipale=http://127.0.0.1:9/altro\n", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QDir(cartella).removeRecursively();
        const auto prima = cartella_di_lavoro({}, installata, vm::programma::Completamento::dopo_la_finestra);
        ASSERT_EQ(prima.cartella, cartella);
        scrivi(cartella + "/velmar.ini", c.trovato);  // as the crash left it
        const auto dopo = cartella_di_lavoro({}, installata, vm::programma::Completamento::dopo_la_finestra);
        EXPECT_EQ(dopo.aggiunti.contains("velmar.ini"), c.copiato);
        vm::programma::completa_cartella(dopo.da_completare, cartella);
        EXPECT_EQ(leggi(cartella + "/velmar.ini"), c.copiato ? ini : c.trovato);
    }
    // Brought in whole, the folder's files are the user's: even one as short is kept.
    scrivi(cartella + "/velmar.ini", ini.left(10));
    scrivi(installata + "/FONTI.txt", "fonti 2");  // a newer install: brought in again
    const auto nuova = cartella_di_lavoro({}, installata);
    EXPECT_TRUE(nuova.aggiunti.contains("FONTI.txt"));
    EXPECT_EQ(leggi(cartella + "/velmar.ini"), ini.left(10));
}
