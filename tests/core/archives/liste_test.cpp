/*
 * Checks how the list files (list.dat, list_day.dat, list2.dat, list3.dat) and hnd.dat come out of
 * the archives in a folder, byte for byte. The fixture points the program at a temporary folder,
 * the tests fill it with small databases or damaged files, run a rebuild, and compare what is on
 * disk. Two routes are held to the same result: crea_liste followed by ordina_liste, and
 * prepara_liste followed by scrivi_liste or by the write queue. The folder in programma::stato()
 * and the queue are shared by the whole process, so a test that queues writes has to wait for them
 * before it ends or reads the files directly.
 */
#include "core/archives/liste.h"

#include "core/db/database.h"
#include "core/files/scritture_in_coda.h"
#include "core/shell/avvio.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <atomic>
#include <future>
#include <thread>

using namespace vm;
using namespace vm::archivi;

namespace {

class Liste : public ::testing::Test {
protected:
    // Runs before each test, so each starts from an empty archives folder of its own. The folders
    // must be set first, because percorso_archivi is read from the state that imposta_cartelle
    // changes.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        ASSERT_TRUE(QDir().mkpath(vm::programma::stato().percorso_archivi));
    }

    // The name is appended with no separator, here and in the helpers below, so percorso_archivi
    // has to end with one. encodeName turns the name into the bytes the file system uses.
    std::filesystem::path percorso(const QString& nome) const {
        return std::filesystem::path(QFile::encodeName(vm::programma::stato().percorso_archivi + nome).toStdString());
    }

    // A file that cannot be opened gives "<missing>", so a comparison with an empty QByteArray
    // also proves that the file is there.
    QByteArray leggi(const QString& nome) const {
        QFile f(vm::programma::stato().percorso_archivi + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // WriteOnly truncates, so an older file of that name is replaced whole. The file is closed
    // when f goes out of scope, before the test reads it back. A failed ASSERT leaves this helper
    // alone and the calling test goes on.
    void scrivi(const QString& nome, const QByteArray& contenuto) const {
        QFile f(vm::programma::stato().percorso_archivi + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }

    // A database with a `desc` table holding one row (none when `serie` is null).
    db::Database archivio(const QString& nome, const QString& serie, const QString& stagione,
                          const QString& squadre) const {
        auto db = db::Database::create(percorso(nome));
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        // The test is for null, not for empty: an argument written {} is a null QString and leaves
        // the table without rows, while "" would still insert one.
        if (!serie.isNull())
            db.exec("INSERT INTO \"desc\" VALUES (?, ?, ?)", {serie, stagione, squadre});
        return db;
    }

    // A championship season laid out as the archive window creates it, with `giornate` rows.
    void campionato(const QString& nome, const QString& serie, const QString& stagione, int squadre,
                    int giornate) const {
        auto db = db::Database::create(percorso(nome));
        QList<db::Field> cal{{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"}};
        // One column for c1 plus three for each team: 20 teams give c1 to c61, 6 teams give c1 to
        // c19.
        for (int c = 1; c <= 3 * squadre + 1; ++c) cal.append({QString("c%1").arg(c)});
        db.createTable("calendario", cal);
        QList<db::Field> sq{{"squadre"}};
        for (int c = 1; c <= 17; ++c) sq.append({QString("cl%1").arg(c), "INTEGER"});
        db.createTable("squadre", sq);
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
        db.exec("INSERT INTO \"desc\" VALUES (?, ?, ?)", {serie, stagione, QString::number(squadre)});
        // One transaction round all the inserts makes a single commit of them. With giornate at 0
        // it commits nothing, and the season keeps an empty calendario.
        db::Transaction t(db);
        // Filling c1 is enough here: the lists take the number of match days from the count of
        // these rows, and ID numbers itself.
        for (int g = 1; g <= giornate; ++g) db.exec("INSERT INTO calendario (c1) VALUES (?)", {QString::number(g)});
        t.commit();
    }

    // Removes the folder and its contents when the fixture is destroyed, so a write still queued
    // at that moment would find its folder gone.
    QTemporaryDir dir;
};

// Each line ends with CR LF, the last one included, as the list files do. The quotes are part of
// the strings passed in, so a test can tell a quoted field from a bare number.
QByteArray righe(std::initializer_list<const char*> r) {
    QByteArray b;
    for (const char* l : r) b += QByteArray(l) + "\r\n";
    return b;
}

// SHA-1 of the whole content, used to show that a file has not changed. A file that cannot be
// opened gives an empty array, which differs from every digest, as those are 20 bytes long.
QByteArray impronta(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

} // namespace

TEST_F(Liste, RebuildsAndSortsTheFourFiles) {
    campionato("ca0001.mdb", "A", "2010/2011", 6, 6);
    campionato("ca0002.mdb", "GE1", "2011/2012", 18, 3);
    campionato("ca0003.mdb", "FR2", "2011/2012", 20, 0);
    campionato("ca0004.mdb", "B", "2011/2012", 20, 2);
    campionato("ca0005.mdb", "A", "2011/2012", 20, 1);
    campionato("ca0006.mdb", "DEN", "2011/2012", 12, 1);
    campionato("ca0007.mdb", "CZE", "2011/2012", 16, 1);
    campionato("ca0008.mdb", "XYZ", "2011/2012", 10, 1);  // a code outside the table
    scrivi("ca0009.mdb", "not a database at all\r\n");  // unreadable: left out, left alone
    archivio("ca0010.mdb", {}, {}, {});                  // desc without a row: left out
    archivio("ca0011.mdb", "SCO", "2011/2012", "12");    // no calendario: 0 match days
    archivio("cl0001.mdb", "Champions League", "2010/2011", "32");
    archivio("cl0002.mdb", "Coppa Italia", "2011/2012", "16");
    archivio("cl0003.mdb", "coppa di lega", "2011/2012", "8");  // text order ignores case
    archivio("cl0004.mdb", "Europa League", "2011/2012", "48");
    archivio("f10001.mdb", "Formula 1", "2011", "12");
    archivio("f10002.mdb", "MotoGP", "2011", "moto");
    archivio("f10003.mdb", "Formula 1", "2010", "12");
    {
        // A database whose name starts with none of ca, cl and f1. It must appear in no list, nor
        // among the skipped archives, which are compared exactly below.
        auto draw = db::Database::create(percorso("drawtc.mdb"));
        draw.createTable("squadre", {{"squadre"}});
    }
    const QByteArray garbage = impronta(vm::programma::stato().percorso_archivi + "ca0009.mdb");

    const vm::archivi::EsitoListe creato = vm::archivi::crea_liste();
    // Skipped archives are not errors: ok() holds although two files are named in saltati.
    EXPECT_TRUE(creato.ok()) << creato.errori.join(",").toStdString();
    EXPECT_EQ(creato.saltati, QStringList({"ca0009.mdb", "ca0010.mdb"}));

    // The lines come in file name order, not yet sorted. The last field is the order number of the
    // series code, still quoted text; the code outside the table gets an empty one.
    EXPECT_EQ(leggi("list.dat"), righe({
        R"("ca0001.mdb","A","2010/2011","6","1")",
        R"("ca0002.mdb","GE1","2011/2012","18","10")",
        R"("ca0003.mdb","FR2","2011/2012","20","9")",
        R"("ca0004.mdb","B","2011/2012","20","2")",
        R"("ca0005.mdb","A","2011/2012","20","1")",
        R"("ca0006.mdb","DEN","2011/2012","12","32")",
        R"("ca0007.mdb","CZE","2011/2012","16","31")",
        R"("ca0008.mdb","XYZ","2011/2012","10","")",
        R"("ca0011.mdb","SCO","2011/2012","12","40")"}));
    // Same first four fields as list.dat, but the last is the number of match days. Kept in a
    // variable because it must read the same again after the sort.
    const QByteArray giorni = righe({
        R"("ca0001.mdb","A","2010/2011","6","6")",
        R"("ca0002.mdb","GE1","2011/2012","18","3")",
        R"("ca0003.mdb","FR2","2011/2012","20","0")",
        R"("ca0004.mdb","B","2011/2012","20","2")",
        R"("ca0005.mdb","A","2011/2012","20","1")",
        R"("ca0006.mdb","DEN","2011/2012","12","1")",
        R"("ca0007.mdb","CZE","2011/2012","16","1")",
        R"("ca0008.mdb","XYZ","2011/2012","10","1")",
        R"("ca0011.mdb","SCO","2011/2012","12","0")"});
    EXPECT_EQ(leggi("list_day.dat"), giorni);
    EXPECT_EQ(leggi("list2.dat"), righe({
        R"("cl0001.mdb","Champions League","2010/2011","32")",
        R"("cl0002.mdb","Coppa Italia","2011/2012","16")",
        R"("cl0003.mdb","coppa di lega","2011/2012","8")",
        R"("cl0004.mdb","Europa League","2011/2012","48")"}));
    EXPECT_EQ(leggi("list3.dat"), righe({
        R"("f10001.mdb","Formula 1","2011","12")",
        R"("f10002.mdb","MotoGP","2011","moto")",
        R"("f10003.mdb","Formula 1","2010","12")"}));
    // A bare 1 and then a quoted "-1": what a folder without hnd.dat receives.
    EXPECT_EQ(leggi("hnd.dat"), righe({"1", R"("-1")"}));

    const vm::archivi::EsitoListe ordinato = vm::archivi::ordina_liste();
    EXPECT_TRUE(ordinato.ok()) << ordinato.errori.join(",").toStdString();
    // Season descending, then order number ascending, compared as numbers: 2 and 9 come before 10,
    // where text would put "10" first. The empty number of XYZ is read as 0 and leads its season,
    // while ca0001.mdb comes last for its older season in spite of its 1. The sort writes the
    // number bare, without quotes.
    const QByteArray elenco = righe({
        R"("ca0008.mdb","XYZ","2011/2012","10",0)",
        R"("ca0005.mdb","A","2011/2012","20",1)",
        R"("ca0004.mdb","B","2011/2012","20",2)",
        R"("ca0003.mdb","FR2","2011/2012","20",9)",
        R"("ca0002.mdb","GE1","2011/2012","18",10)",
        R"("ca0007.mdb","CZE","2011/2012","16",31)",
        R"("ca0006.mdb","DEN","2011/2012","12",32)",
        R"("ca0011.mdb","SCO","2011/2012","12",40)",
        R"("ca0001.mdb","A","2010/2011","6",1)"});
    EXPECT_EQ(leggi("list.dat"), elenco);
    EXPECT_EQ(leggi("list_day.dat"), giorni);  // never sorted
    // Season descending, then name without regard to case: "coppa di lega" comes before "Coppa
    // Italia" because d precedes i. A comparison by case would put the lower-case name after
    // "Europa League".
    EXPECT_EQ(leggi("list2.dat"), righe({
        R"("cl0003.mdb","coppa di lega","2011/2012","8")",
        R"("cl0002.mdb","Coppa Italia","2011/2012","16")",
        R"("cl0004.mdb","Europa League","2011/2012","48")",
        R"("cl0001.mdb","Champions League","2010/2011","32")"}));
    // The keys here are the competition, descending, and then the file name; the season takes no
    // part. MotoGP therefore leads, and f10001.mdb precedes f10003.mdb by name.
    EXPECT_EQ(leggi("list3.dat"), righe({
        R"("f10002.mdb","MotoGP","2011","moto")",
        R"("f10001.mdb","Formula 1","2011","12")",
        R"("f10003.mdb","Formula 1","2010","12")"}));

    // Sorting again reads the bare order numbers back and changes nothing.
    EXPECT_TRUE(vm::archivi::ordina_liste().ok());
    EXPECT_EQ(leggi("list.dat"), elenco);

    EXPECT_EQ(impronta(vm::programma::stato().percorso_archivi + "ca0009.mdb"), garbage);
    EXPECT_FALSE(QFile::exists(vm::programma::stato().percorso_archivi + "tmp.mdb"));
}

TEST_F(Liste, EmptyFolderGivesFourEmptyFiles) {
    ASSERT_TRUE(vm::archivi::crea_liste().ok());
    ASSERT_TRUE(vm::archivi::ordina_liste().ok());
    // An absent file would read as "<missing>", so this asks for four files that exist and hold
    // nothing. The sort before it must also take an empty list as valid.
    for (const char* f : {"list.dat", "list_day.dat", "list2.dat", "list3.dat"})
        EXPECT_EQ(leggi(f), QByteArray()) << f;
}

TEST_F(Liste, ExistingHandicapIsKept) {
    scrivi("hnd.dat", righe({"2", R"("1.5")"}));
    vm::archivi::crea_liste();
    EXPECT_EQ(leggi("hnd.dat"), righe({"2", R"("1.5")"}));
}

TEST_F(Liste, ArchivesHeldOpenElsewhereAreListedAndUntouched) {
    campionato("ca0001.mdb", "A", "2011/2012", 20, 2);
    archivio("f10001.mdb", "Formula 1", "2011", "12");
    scrivi("tmp.mdb", "someone's scratch database");

    // Another window holds the season open with an unfinished change, and the grand prix open.
    auto aperto = db::Database::open(percorso("ca0001.mdb"));
    // The transaction stays open to the end of the test, so the third match day is never
    // committed. The list must count 2 rows, the committed ones, and not 3.
    aperto.begin();
    aperto.exec("INSERT INTO calendario (c1) VALUES ('3')");
    auto gp = db::Database::open(percorso("f10001.mdb"));
    // Taken after the insert, so the comparison below covers what the rebuild and the sort do to
    // the file, not the change made here.
    const auto prima = impronta(vm::programma::stato().percorso_archivi + "ca0001.mdb");

    ASSERT_TRUE(vm::archivi::crea_liste().ok());
    ASSERT_TRUE(vm::archivi::ordina_liste().ok());
    EXPECT_EQ(impronta(vm::programma::stato().percorso_archivi + "ca0001.mdb"), prima);
    EXPECT_EQ(leggi("list_day.dat"), righe({R"("ca0001.mdb","A","2011/2012","20","2")"}));
    EXPECT_EQ(leggi("list3.dat"), righe({R"("f10001.mdb","Formula 1","2011","12")"}));
    EXPECT_EQ(leggi("tmp.mdb"), "someone's scratch database");
}

TEST_F(Liste, AListFileThatCannotBeWrittenIsReported) {
    // A folder in the file's place makes the opening for writing fail for every user, root
    // included, which removing a permission would not do.
    ASSERT_TRUE(QDir().mkpath(vm::programma::stato().percorso_archivi + "list2.dat"));  // not a writable file
    archivio("cl0001.mdb", "Coppa Italia", "2011/2012", "16");
    const vm::archivi::EsitoListe esito = vm::archivi::crea_liste();
    EXPECT_FALSE(esito.ok());
    EXPECT_TRUE(esito.errori.contains("list2.dat"));
    EXPECT_EQ(leggi("list3.dat"), QByteArray());  // the others are still written

    // A list file missing or damaged is reported and left as it is.
    scrivi("list3.dat", "\"f10001.mdb\",\"Formula 1\"\r\n");
    // The line just written has two fields where list3.dat carries four, and that is what makes it
    // damaged. The sort must name the file and leave its bytes alone instead of dropping the line.
    const vm::archivi::EsitoListe ordinato = vm::archivi::ordina_liste();
    EXPECT_TRUE(ordinato.errori.contains("list3.dat"));
    EXPECT_EQ(leggi("list3.dat"), "\"f10001.mdb\",\"Formula 1\"\r\n");
}

// The start's rebuild writes, list by list, the bytes that crea_liste then ordina_liste leave,
// sorting the values as the files carry them: a double quote becomes a single quote and a line
// end a blank, so "Coppa "Italia"" ties with "Coppa 'Italia'" and keeps the folder's order. Over
// the lists just written it has nothing to write.
TEST_F(Liste, TheStartsRebuildLeavesTheBytesOfTheRebuildThenTheSort) {
    campionato("ca0001.mdb", "A", "2010/2011", 6, 6);
    campionato("ca0002.mdb", "GE1", "2011/2012", 18, 3);
    campionato("ca0003.mdb", "FR2", "2011/2012", 20, 0);
    campionato("ca0004.mdb", "XYZ", "2011/2012", 10, 1);
    // Compared raw, the line end sorts below the blank, and the descending season would put
    // ca0006.mdb before this one. Once the line end has become a blank the two seasons tie, and
    // the order number decides: B with 2 goes before CZE with 31.
    campionato("ca0005.mdb", "B", "2011\n/2012", 20, 2);  // sorts as "2011 /2012"
    archivio("ca0006.mdb", "CZE", "2011 /2012", "16");
    archivio("cl0001.mdb", "Coppa 'Italia'", "2011/2012", "16");
    // Compared raw, the double quote sorts below the single one and would put this cup before
    // cl0001.mdb. With both written as single quotes the names tie, and cl0001.mdb stays first.
    archivio("cl0002.mdb", "Coppa \"Italia\"", "2011/2012", "16");
    archivio("cl0003.mdb", "coppa di lega", "2011/2012", "8");
    archivio("cl0004.mdb", "Champions League", "2010/2011", "32");
    archivio("f10001.mdb", "Formula 1", "2011", "12");
    archivio("f10002.mdb", "MotoGP", "2011", "moto");
    archivio("f10003.mdb", "Formula 1", "2010", "12");
    // The order of the names counts: da_scrivere is compared with this list as it stands.
    const QStringList liste{"list.dat", "list2.dat", "list3.dat", "list_day.dat"};
    ASSERT_TRUE(vm::archivi::crea_liste().ok());
    ASSERT_TRUE(vm::archivi::ordina_liste().ok());
    QMap<QString, QByteArray> attese;
    for (const QString& l : liste) {
        attese[l] = leggi(l);
        // With every list gone, prepara_liste has no old file to find equal and must hand back all
        // four.
        ASSERT_TRUE(QFile::remove(vm::programma::stato().percorso_archivi + l));
    }
    ASSERT_TRUE(QFile::remove(vm::programma::stato().percorso_archivi + "hnd.dat"));

    const vm::archivi::ListeNuove nuove = vm::archivi::prepara_liste();
    EXPECT_TRUE(nuove.esito.ok()) << nuove.esito.errori.join(",").toStdString();
    QStringList da_scrivere;
    for (const auto& f : nuove.da_scrivere) da_scrivere << f.nome;
    EXPECT_EQ(da_scrivere, liste);
    // hnd.dat is already on disk here, before scrivi_liste runs: prepara_liste writes it itself,
    // while the lists wait in da_scrivere.
    EXPECT_EQ(leggi("hnd.dat"), righe({"1", R"("-1")"}));  // missing: written as crea_liste writes it
    EXPECT_TRUE(vm::archivi::scrivi_liste(nuove.da_scrivere).isEmpty());
    for (const QString& l : liste) EXPECT_EQ(leggi(l), attese[l]) << l.toStdString();
    EXPECT_TRUE(leggi("list2.dat").startsWith(righe({R"("cl0001.mdb","Coppa 'Italia'","2011/2012","16")",
                                                      R"("cl0002.mdb","Coppa 'Italia'","2011/2012","16")",
                                                      R"("cl0003.mdb","coppa di lega","2011/2012","8")"})));

    // Nothing has changed since the write, so the new bytes equal those on disk and no list is
    // handed back.
    const vm::archivi::ListeNuove di_nuovo = vm::archivi::prepara_liste();
    EXPECT_TRUE(di_nuovo.esito.ok());
    EXPECT_TRUE(di_nuovo.da_scrivere.isEmpty());
}

// A list with a text the format cannot carry is not written (its old file stays, the list is
// named); a list that cannot be written is named and the others are written.
TEST_F(Liste, TheStartsRebuildNamesTheListsItCannotWrite) {
    archivio("cl0001.mdb", QStringLiteral("Кубок"), "2011/2012", "16");
    archivio("f10001.mdb", "Formula 1", "2011", "12");
    scrivi("list2.dat", righe({R"("cl0009.mdb","Coppa Italia","2010/2011","16")"}));
    const vm::archivi::ListeNuove nuove = vm::archivi::prepara_liste();
    // A text that cannot be carried shows while the bytes are being prepared, so the name arrives
    // in esito.errori and the list is missing from da_scrivere.
    EXPECT_EQ(nuove.esito.errori, QStringList{"list2.dat"});
    for (const auto& f : nuove.da_scrivere) EXPECT_NE(f.nome, "list2.dat");
    EXPECT_TRUE(vm::archivi::scrivi_liste(nuove.da_scrivere).isEmpty());
    EXPECT_EQ(leggi("list2.dat"), righe({R"("cl0009.mdb","Coppa Italia","2010/2011","16")"}));
    EXPECT_EQ(leggi("list3.dat"), righe({R"("f10001.mdb","Formula 1","2011","12")"}));

    ASSERT_TRUE(QFile::remove(vm::programma::stato().percorso_archivi + "list3.dat"));
    ASSERT_TRUE(QDir().mkpath(vm::programma::stato().percorso_archivi + "list3.dat"));  // not a writable file
    const vm::archivi::ListeNuove di_nuovo = vm::archivi::prepara_liste();
    // Here the content is good and the disk refuses it, so the failure comes from scrivi_liste,
    // which returns the names it could not write.
    EXPECT_EQ(vm::archivi::scrivi_liste(di_nuovo.da_scrivere), QStringList{"list3.dat"});
}

// At a start over unchanged archives no list is written again: each keeps its time of change.
// A list changed on disk (a hand edit) and one whose archives changed (a grand prix added) are
// rebuilt, alone.
TEST_F(Liste, TheStartRewritesOnlyTheListsThatChanged) {
    campionato("ca0001.mdb", "A", "2011/2012", 20, 2);
    archivio("cl0001.mdb", "Coppa Italia", "2011/2012", "16");
    archivio("f10001.mdb", "Formula 1", "2011", "12");
    vm::shell::avvio_archivi();
    const QStringList liste{"list.dat", "list2.dat", "list3.dat", "list_day.dat"};
    // A fixed time far in the past: a rewritten file gets the present time, so the difference
    // shows however coarse the file system's clock is.
    const QDateTime antica(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    const auto tempo = [](const QString& l) {
        return QFileInfo(vm::programma::stato().percorso_archivi + l).fileTime(QFileDevice::FileModificationTime);
    };
    // Gives all four lists the old time. The file is opened because setFileTime works on an open
    // file, and ReadWrite, unlike WriteOnly, keeps its content.
    const auto invecchia = [&] {
        for (const QString& l : liste) {
            QFile f(vm::programma::stato().percorso_archivi + l);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(antica, QFileDevice::FileModificationTime)) << l.toStdString();
        }
    };
    invecchia();
    const QByteArray elenco = leggi("list.dat"), coppe = leggi("list2.dat");

    const auto esito = vm::shell::avvio_archivi(vm::archivi::limite_archivio, vm::shell::ScritturaListe::in_coda);
    EXPECT_TRUE(esito.liste_in_scrittura.isFinished());  // nothing queued
    // Lets the queue run dry before the times are read, so that a write queued by mistake could
    // not slip in after the check.
    vm::file::attendi_scritture();
    for (const QString& l : liste) EXPECT_EQ(tempo(l), antica) << l.toStdString();
    EXPECT_EQ(leggi("list.dat"), elenco);

    scrivi("list2.dat", righe({R"("cl0009.mdb","Coppa di Lega","2011/2012","8")"}));
    archivio("f10002.mdb", "MotoGP", "2011", "moto");
    // The hand edit has just given list2.dat a new time. Without ageing it again, the last check
    // would pass even if the start had not rewritten it.
    invecchia();
    const auto dopo = vm::shell::avvio_archivi(vm::archivi::limite_archivio, vm::shell::ScritturaListe::in_coda);
    // result() blocks until the queued lists have been written, so the files can be read straight
    // after. The empty list means that no write failed.
    EXPECT_EQ(dopo.liste_in_scrittura.result(), QStringList());
    EXPECT_EQ(leggi("list2.dat"), coppe);
    EXPECT_EQ(leggi("list3.dat"), righe({R"("f10002.mdb","MotoGP","2011","moto")", R"("f10001.mdb","Formula 1","2011","12")"}));
    for (const char* l : {"list.dat", "list_day.dat"}) EXPECT_EQ(tempo(l), antica) << l;
    for (const char* l : {"list2.dat", "list3.dat"}) EXPECT_NE(tempo(l), antica) << l;
}

// Lists queued by the start reach the disk in order with the rest: a reader of a list waits for
// a queued write of it (not for the other files of the queue), a later rebuild lands after it
// (never under it), and a queued write that fails is named once the queue has run it.
TEST_F(Liste, AQueuedListIsWaitedForAndOvertakesNothing) {
    archivio("f10001.mdb", "Formula 1", "2011", "12");
    const QByteArray vecchia = righe({R"("f10009.mdb","Vecchia","2000","12")"});
    // Queues a write that sleeps for 100 ms and then the old list3.dat behind it, so the list is
    // still waiting when the caller goes on. The future returned gives the names of the lists that
    // failed.
    const auto dietro_una_lenta = [&] {
        vm::file::accoda_scrittura([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return true;
        });
        return vm::archivi::accoda_liste({{"list3.dat", vecchia}});
    };
    const QFuture<QStringList> prima = dietro_una_lenta();
    // list3.dat is not on disk yet at this point, so the queued line can be read back only if the
    // reader waits for that write. The 4 is the number of fields in a line.
    const auto letta = vm::archivi::leggi_file_lista(percorso("list3.dat"), 4);
    EXPECT_EQ(letta.righe, QList<QStringList>{QStringList({"f10009.mdb", "Vecchia", "2000", "12"})});
    EXPECT_EQ(prima.result(), QStringList());

    dietro_una_lenta();
    // The rebuild from the archives is asked for while the old list is still queued. If it did not
    // wait its turn, the queued bytes would land on top and leave f10009.mdb in the file.
    EXPECT_TRUE(vm::archivi::aggiorna_lista_gp().ok());
    vm::file::attendi_scritture();
    EXPECT_EQ(leggi("list3.dat"), righe({R"("f10001.mdb","Formula 1","2011","12")"}));

    // Another file's write still queued holds no reader of the lists.
    std::promise<void> via;
    std::atomic<bool> scritta{false};
    // Holds the queue until via is set. The shared future keeps the lambda copyable. The limit of
    // 10 seconds turns a reader that waits for the whole queue into a failed check, since scritta
    // would then be true, instead of a test that hangs.
    vm::file::accoda_scrittura([&, attesa = via.get_future().share()] {
        attesa.wait_for(std::chrono::seconds(10));
        scritta = true;
        return true;
    });
    EXPECT_EQ(vm::archivi::leggi_file_lista(percorso("list3.dat"), 4).righe.size(), 1);
    EXPECT_FALSE(scritta.load());
    via.set_value();
    // The queued function refers to scritta, a local of this test, so it must have finished before
    // the test ends.
    vm::file::attendi_scritture();

    ASSERT_TRUE(QFile::remove(vm::programma::stato().percorso_archivi + "list3.dat"));
    ASSERT_TRUE(QDir().mkpath(vm::programma::stato().percorso_archivi + "list3.dat"));
    const auto esito = vm::shell::avvio_archivi(vm::archivi::limite_archivio, vm::shell::ScritturaListe::in_coda);
    EXPECT_EQ(esito.liste_in_scrittura.result(), QStringList{"list3.dat"});
    EXPECT_TRUE(QFile::exists(vm::programma::stato().percorso_archivi + "list.dat"));  // the others written
}

// A queued list lands in the archives folder it was queued for, even when the program's folder
// changes before the queue runs it.
TEST_F(Liste, AQueuedListKeepsTheFolderItWasQueuedFor) {
    // Puts the program's folders back in its destructor, so they are restored even when an ASSERT
    // leaves the test early.
    struct Ripristino {
        vm::programma::StatoProgramma com_era = vm::programma::stato();
        ~Ripristino() { vm::programma::stato() = com_era; }
    } ripristino;
    QTemporaryDir altra;
    ASSERT_TRUE(altra.isValid());
    std::promise<void> via;
    vm::file::accoda_scrittura([attesa = via.get_future().share()] {
        attesa.wait_for(std::chrono::seconds(10));
        return true;
    });
    // Queued while the function ahead of it is still held, so the folder changes before this write
    // can run.
    const QFuture<QStringList> lista = vm::archivi::accoda_liste({{"list3.dat", "nuova"}});
    const QString prima = vm::programma::stato().percorso_archivi;
    vm::programma::imposta_cartelle(altra.path());
    ASSERT_TRUE(QDir().mkpath(vm::programma::stato().percorso_archivi));
    via.set_value();
    EXPECT_EQ(lista.result(), QStringList());
    vm::file::attendi_scritture();
    EXPECT_FALSE(QFile::exists(vm::programma::stato().percorso_archivi + "list3.dat"));
    // leggi looks in the current archives folder, so the first one has to be restored before the
    // file is read back.
    vm::programma::stato() = ripristino.com_era;
    EXPECT_EQ(vm::programma::stato().percorso_archivi, prima);
    EXPECT_EQ(leggi("list3.dat"), "nuova");
}

// The archives of a large folder are read on several threads, and listed as one thread lists
// them: list_day.dat in folder order, the archives left out named in folder order.
TEST_F(Liste, AFolderOfManyArchivesIsListedInItsOrder) {
    QStringList attesi;
    for (int i = 1; i <= 60; ++i) {
        const QString nome = QStringLiteral("ca%1.mdb").arg(i, 4, 10, QChar('0'));
        // Leaves out 17, 34 and 51, which spreads the unreadable files over the folder: 57 of the
        // 60 archives are listed.
        if (i % 17 == 0) {
            scrivi(nome, "not a database");
            continue;
        }
        // The seasons run backwards as the names go up, from 2059/2060 for ca0001.mdb to 2000/2001
        // for ca0060.mdb, so no two archives share one.
        archivio(nome, "A", QStringLiteral("%1/%2").arg(2060 - i).arg(2061 - i), "20");
        attesi << nome;
    }
    const vm::archivi::ListeNuove nuove = vm::archivi::prepara_liste();
    EXPECT_EQ(nuove.esito.saltati, QStringList({"ca0017.mdb", "ca0034.mdb", "ca0051.mdb"}));
    ASSERT_TRUE(vm::archivi::scrivi_liste(nuove.da_scrivere).isEmpty());
    QStringList giorni;
    for (const auto& r : vm::archivi::leggi_file_lista(percorso("list_day.dat"), 5).righe) giorni << r.value(0);
    EXPECT_EQ(giorni, attesi);
}

// The in-memory sort gives the order of the equivalent SQL query over a work table whose text
// fields compare without case (ties in the order the lines were read).
TEST_F(Liste, SortMatchesTheSqlOrder) {
    // A fixed seed gives the same lines at each run, so a failure can be repeated.
    std::mt19937 caso(12345);
    // Few values, with empty ones and pairs that differ by case alone, so that 300 lines hold many
    // ties and the order of equal lines is really put to the test.
    const QStringList stagioni{"2009/2010", "2010/2011", "2011/2012", "2011", "2011/2012 bis", "", "a", "B"};
    const QStringList testi{"A", "a", "B", "FR2", "GE1", "coppa", "Coppa", "Zeta", "", "MotoGP", "formula 1"};
    auto scegli = [&](const QStringList& l) { return l[int(caso() % l.size())]; };

    struct Caso { const char* file; int valori; const char* ordine; };
    // The quoted digits are the names of the work table's columns, not positions: "1" is the file
    // name, "3" the season in the first two lists, and "5" the order number. For list3.dat the
    // keys are the competition in "2", descending, and the file name.
    const Caso casi[] = {
        {"list.dat", 5, R"("3" COLLATE NOCASE DESC, "5" ASC)"},
        {"list2.dat", 4, R"("3" COLLATE NOCASE DESC, "2" COLLATE NOCASE ASC)"},
        {"list3.dat", 4, R"("2" COLLATE NOCASE DESC, "1" COLLATE NOCASE ASC)"},
    };
    for (const auto& c : casi) {
        auto tmp = db::Database::memory();
        QList<db::Field> campi{{"1"}, {"2"}, {"3"}, {"4"}};
        // Declared INTEGER so that the query compares order numbers by value, with 9 before 10.
        if (c.valori == 5) campi.append(db::Field{"5", "INTEGER"});
        tmp.createTable("TMP", campi);
        seq::Writer w;
        for (int i = 0; i < 300; ++i) {
            QVariantList riga{QString("f%1.mdb").arg(caso() % 40), scegli(testi), scegli(stagioni), scegli(testi)};
            if (c.valori == 5) riga << qlonglong(caso() % 46);
            for (const auto& v : riga) {
                // A 0 goes into the file as an empty text, the form crea_liste gives to an unknown
                // code, while the table keeps the number 0. The sort must read the two as equal.
                if (v.typeId() == QMetaType::LongLong) w.text(v.toLongLong() ? v.toString() : QString());
                else w.text(v.toString());
            }
            w.endLine();
            tmp.exec(QString("INSERT INTO TMP VALUES (?, ?, ?, ?%1)").arg(c.valori == 5 ? ", ?" : ""), riga);
        }
        ASSERT_TRUE(w.save(percorso(c.file)));
        // Looks at this list alone: the others may not have been written yet, and the sort reports
        // a missing file as an error.
        EXPECT_FALSE(vm::archivi::ordina_liste().errori.contains(c.file));

        seq::Writer atteso;
        // The closing rowid keeps equal rows in the order they were inserted, which is the order
        // of the lines in the file.
        for (const auto& r : tmp.select(QString("SELECT * FROM TMP ORDER BY %1, rowid").arg(c.ordine))) {
            for (int i = 0; i < r.size(); ++i) {
                // The fifth column exists in list.dat alone, and the sorted file carries it as a
                // bare number.
                if (i == 4) atteso.integer(r[i].toLongLong());
                else atteso.text(r[i].toString());
            }
            atteso.endLine();
        }
        EXPECT_EQ(leggi(c.file), atteso.bytes()) << c.file;
    }
}

TEST(OttieniIDCamp, NumberingsOfTheCodes) {
    struct Caso { const char* codice; short id; const char* ordine; };
    // The id counts from 0 and the order number is mostly one more: AU2 has 29 and "30". CZE
    // breaks the run: its id is 35 but its order is 31, so DEN to SWI, ids 30 to 34, move up to 32
    // to 36, and CRO is back in step with 36 and "37". An unknown code has id 0 just as "A" does,
    // so the empty order is what tells them apart. Codes match exactly: "a" and "A " are unknown.
    const Caso casi[] = {
        {"A", 0, "1"},     {"B", 1, "2"},      {"FR2", 8, "9"},   {"GE1", 9, "10"},
        {"AU2", 29, "30"}, {"DEN", 30, "32"},  {"FIN", 31, "33"}, {"ROM", 32, "34"},
        {"RUS", 33, "35"}, {"SWI", 34, "36"},  {"CZE", 35, "31"}, {"CRO", 36, "37"},
        {"GAL", 44, "45"}, {"", 0, ""},        {"a", 0, ""},      {"A ", 0, ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(vm::archivi::OttieniIDCamp(c.codice), c.id) << c.codice;
        EXPECT_EQ(vm::archivi::ordine_serie(c.codice), c.ordine) << c.codice;
    }
}

// The grand-prix windows' order of list3.dat's lines comes out the same from any order of the
// file: season newest first, then competition, then file name.
TEST(ListaGp, OneOrderWhateverTheFileHolds) {
    // In 2026 the two Formula 1 lines tie on season and competition and are settled by file name,
    // with MotoGP after them. This is not the order ordina_liste leaves in list3.dat, where the
    // competition comes first, descending.
    const QList<QStringList> attese{{"f12026.mdb", "Formula 1", "2026", ""},
                                    {"f12027.mdb", "Formula 1", "2026", ""},
                                    {"m12026.mdb", "MotoGP", "2026", "moto"},
                                    {"f12025.mdb", "formula 1", "2025", ""},
                                    {"f12024.mdb", "Formula 1", "2024", ""}};
    QList<QStringList> righe = attese;
    std::mt19937 caso(45);
    for (int giro = 0; giro < 6; ++giro) {
        // Each round shuffles the result of the round before, so the six starting orders differ
        // from the expected one by chance alone.
        std::shuffle(righe.begin(), righe.end(), caso);
        EXPECT_EQ(in_ordine_gp(righe), attese);
    }
}
