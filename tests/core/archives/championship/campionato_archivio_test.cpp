/*
 * Takes season archives through their life on real files: creation, name and duplicate checks,
 * date columns, compaction and deletion. Each test runs in its own fresh temporary folder, where
 * the first archive made is ca0001.mdb. Results are checked by opening the database again and
 * reading its tables, not just by what a call returns. Failures are expected as ErroreArchivio,
 * and the folder is then inspected for files lost or left behind.
 */
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/compattazione.h"
#include "core/db/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vm;
using namespace vm::campionato;
namespace fs = std::filesystem;

namespace {

struct ArchivioTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path cartella() const { return fs::path(dir.path().toStdString()); }
    void tocca(const QString& nome) const { std::ofstream(cartella() / nome.toStdString()) << "x"; }
    QByteArray contenuto(const QString& nome) const {
        QFile f(dir.filePath(nome));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

} // namespace

TEST_F(ArchivioTest, CreatesTheSeasonDatabaseWithItsTablesInOrder) {
    const QString nome = vm::campionato::crea_archivio(cartella(), {"A", "2010/2011", 20, 38});
    EXPECT_EQ(nome, "ca0001.mdb");
    auto db = db::Database::open(cartella() / "ca0001.mdb");
    EXPECT_EQ(db.tables(), QStringList({"calendario", "squadre", "desc"}));
    // With 20 teams the calendar ends at c61: c1 holds the match day and each of the 10 matches
    // takes six columns, 1 + 10 * 6 = 61.
    QStringList attesi{"ID"};
    for (int k = 1; k <= 61; ++k) attesi << QString("c%1").arg(k);
    EXPECT_EQ(db.fieldNames("calendario"), attesi);
    QStringList squadre{"squadre"};
    for (int k = 1; k <= 17; ++k) squadre << QString("cl%1").arg(k);
    EXPECT_EQ(db.fieldNames("squadre"), squadre);
    EXPECT_EQ(db.fieldNames("desc"), QStringList({"serie", "stagione", "squadre"}));

    // A new calendar has one row per match day, numbered in ID and, as text, in c1; the match
    // columns start as NULL, which isValid() reports as false.
    const auto righe = db.select("SELECT \"ID\", \"c1\", \"c2\", \"c61\" FROM \"calendario\" ORDER BY \"ID\"");
    ASSERT_EQ(righe.size(), 38);
    for (int d = 1; d <= 38; ++d) {
        EXPECT_EQ(righe[d - 1][0].toInt(), d);
        EXPECT_EQ(righe[d - 1][1].toString(), QString::number(d));
        EXPECT_FALSE(righe[d - 1][2].isValid());
        EXPECT_FALSE(righe[d - 1][3].isValid());
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"squadre\"").toInt(), 0);
    const auto desc = db.select("SELECT * FROM \"desc\"");
    ASSERT_EQ(desc.size(), 1);
    EXPECT_EQ(desc[0], db::Row({"A", "2010/2011", "20"}));
}

TEST_F(ArchivioTest, TakesTheLowestFreeNumberAndStopsAtTheLimit) {
    for (const char* n : {"ca0001.mdb", "ca0002.mdb", "ca0004.mdb"}) tocca(n);
    EXPECT_EQ(vm::campionato::crea_archivio(cartella(), {"B", "2011/2012", 19, 6}), "ca0003.mdb");
    auto db = db::Database::open(cartella() / "ca0003.mdb");
    // An odd number of teams still gets three columns per team: 1 + 19 * 3 = 58.
    EXPECT_EQ(db.fieldNames("calendario").last(), "c58");

    // This second folder gets a file for every permitted number, so no gap is left and creation
    // has to throw. Only the names matter, so the files stay empty.
    QTemporaryDir pieno;
    for (int i = 1; i <= vm::campionato::massimo_archivi_campionato; ++i)
        std::ofstream(fs::path(pieno.path().toStdString()) / vm::campionato::nome_archivio(i).toStdString());
    try {
        vm::campionato::crea_archivio(pieno.path().toStdString(), {"A", "2011/2012", 20, 38});
        FAIL() << "created beyond the limit";
    } catch (const vm::campionato::ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), "La quantità di campionati in archivio ha superato il limite consentito");
    }
    EXPECT_FALSE(fs::exists(fs::path(pieno.path().toStdString()) / "ca9999.mdb"));
}

TEST_F(ArchivioTest, ArchiveNamesAreAcceptedOnlyInTheirOwnForm) {
    for (const char* ok : {"ca0001.mdb", "ca9998.mdb", "ca0261.mdb"}) EXPECT_TRUE(vm::campionato::nome_archivio_valido(ok)) << ok;
    // The form is ca, exactly four digits and .mdb, all in lower case. Path parts would lead out
    // of the folder, and the trailing line break is there because a regular expression ending in $
    // can match before it.
    for (const char* ko : {"", "ca001.mdb", "ca00001.mdb", "CA0001.mdb", "ca0001.MDB", "../ca0001.mdb",
                           "ca0001.mdb/..", "x/ca0001.mdb", "ca0001.mdb ", "ca0001.mdb\n", "drawtc.mdb", "caabcd.mdb"})
        EXPECT_FALSE(vm::campionato::nome_archivio_valido(ko)) << ko;
    EXPECT_THROW(vm::campionato::percorso_archivio(cartella(), "../ca0001.mdb"), vm::campionato::ErroreArchivio);
}

TEST_F(ArchivioTest, ExistenceCheckComparesSeriesAndSeasonExactly) {
    const fs::path list = cartella() / "list.dat";
    // True means that the season is not listed yet; a missing list therefore counts as an empty
    // one.
    EXPECT_TRUE(vm::campionato::ctrl_becmp(list, "A", "2010/2011"));  // no list file
    std::ofstream(list, std::ios::binary) << "\"ca0001.mdb\",\"A\",\"2010/2011\",\"20\",1\r\n"
                                             "\"ca0002.mdb\",\"a\",\"2012/2013\",\"20\",1\r\n";
    EXPECT_FALSE(vm::campionato::ctrl_becmp(list, "A", "2010/2011"));
    EXPECT_TRUE(vm::campionato::ctrl_becmp(list, "A", "2011/2012"));
    // The only 2012/2013 entry belongs to series a, and the comparison is case-sensitive, so A is
    // still free.
    EXPECT_TRUE(vm::campionato::ctrl_becmp(list, "A", "2012/2013"));
    std::ofstream(list, std::ios::binary | std::ios::trunc);
    EXPECT_TRUE(vm::campionato::ctrl_becmp(list, "A", "2010/2011"));
}

TEST_F(ArchivioTest, DeletionRemovesOnlyAnArchiveAndReportsFailure) {
    const QString nome = vm::campionato::crea_archivio(cartella(), {"A", "2010/2011", 6, 6});
    tocca("drawtc.mdb");
    EXPECT_THROW(vm::campionato::elimina_archivio(cartella(), "drawtc.mdb"), vm::campionato::ErroreArchivio);
    EXPECT_TRUE(fs::exists(cartella() / "drawtc.mdb"));
    vm::campionato::elimina_archivio(cartella(), nome);
    EXPECT_FALSE(fs::exists(cartella() / nome.toStdString()));
    EXPECT_THROW(vm::campionato::elimina_archivio(cartella(), nome), vm::campionato::ErroreArchivio);  // already gone
}

TEST_F(ArchivioTest, DateColumnsAreAddedOnceAfterTheLastMatchColumn) {
    // Each started group of six match columns after c1 gets one date column: (61 - 1) / 6 = 10,
    // while (58 - 1) / 6 = 9.5 is rounded up to 10.
    EXPECT_EQ(vm::campionato::colonne_data_per(61), 10);
    EXPECT_EQ(vm::campionato::colonne_data_per(58), 10);
    EXPECT_EQ(vm::campionato::colonne_data_per(55), 9);
    EXPECT_EQ(vm::campionato::colonne_data_per(19), 3);
    EXPECT_EQ(vm::campionato::colonne_data_per(37), 6);
    vm::campionato::crea_archivio(cartella(), {"A", "2010/2011", 20, 38});
    auto db = db::Database::open(cartella() / "ca0001.mdb");
    EXPECT_TRUE(vm::campionato::aggiungi_colonne_date(db));
    auto f = vm::campionato::forma_calendario(db);
    EXPECT_EQ(f.ultima_c, 61);
    EXPECT_EQ(f.colonne_data, 10);
    // ID and c1 to c61 fill positions 0 to 61, so the date columns begin at 62; 62 + 10 gives the
    // 72 fields checked below.
    EXPECT_EQ(f.campi.mid(62), QStringList({"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10"}));
    EXPECT_FALSE(vm::campionato::aggiungi_colonne_date(db));
    EXPECT_EQ(db.fieldNames("calendario").size(), 72);
}

TEST_F(ArchivioTest, CompactionReplacesTheArchiveWithAWholeCopy) {
    const QString nome = vm::campionato::crea_archivio(cartella(), {"A", "2010/2011", 20, 38});
    {
        // The block closes this connection before compaction replaces the file under it.
        auto db = db::Database::open(cartella() / nome.toStdString());
        db.exec("UPDATE \"calendario\" SET \"c2\" = 'Juventus' WHERE \"c1\" = '3'");
    }
    tocca(vm::campionato::nome_db_compattazione);  // left by an interrupted run
    vm::campionato::compatta_archivio(cartella(), nome);
    EXPECT_FALSE(fs::exists(cartella() / vm::campionato::nome_db_compattazione));
    auto db = db::Database::open(cartella() / nome.toStdString());
    EXPECT_EQ(db.scalar("SELECT \"c2\" FROM \"calendario\" WHERE \"c1\" = '3'").toString(), "Juventus");
    EXPECT_EQ(db.fieldNames("calendario").size(), 62);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"calendario\"").toInt(), 38);
}

TEST_F(ArchivioTest, FailedCompactionLeavesTheArchiveAsItWas) {
    // The content is the single byte x, so compaction fails on a file that does exist; comparing
    // the bytes before and after shows that the original was not overwritten.
    tocca("ca0001.mdb");  // not a database
    const QByteArray prima = contenuto("ca0001.mdb");
    EXPECT_THROW(vm::campionato::compatta_archivio(cartella(), "ca0001.mdb"), vm::campionato::ErroreArchivio);
    EXPECT_EQ(contenuto("ca0001.mdb"), prima);
    EXPECT_FALSE(fs::exists(cartella() / vm::campionato::nome_db_compattazione));
    EXPECT_THROW(vm::campionato::compatta_archivio(cartella(), ""), vm::campionato::ErroreArchivio);
    EXPECT_THROW(vm::campionato::compatta_archivio(cartella(), "ca0002.mdb"), vm::campionato::ErroreArchivio);  // missing
    EXPECT_FALSE(fs::exists(cartella() / "ca0002.mdb"));
}

TEST_F(ArchivioTest, TheOnlineUpdateShapesFollowTheSeriesAndTheTeams) {
    // c, d and g are the expected last c column, number of date columns and number of match days.
    struct Caso { const char* serie; const char* squadre; int c, d, g; };
    // Aus and Hol get their shape without a usable team count. The others follow the count n: 1 +
    // 3n columns and 2(n - 1) days, so 20 gives 61 and 38, and 19 gives 58 and 36. The lower-case
    // hol row with 18 teams agrees with both rules.
    const Caso casi[] = {{"Aus", "x", 31, 5, 36}, {"Hol", "", 55, 9, 34}, {"A", "20", 61, 10, 38},
                         {"B", "19", 58, 10, 36}, {"hol", "18", 55, 9, 34}};
    for (const auto& c : casi) {
        const auto f = vm::campionato::forma_aggiornamento(c.serie, c.squadre);
        ASSERT_TRUE(f) << c.serie;
        EXPECT_EQ(f->ultima_c, c.c) << c.serie;
        EXPECT_EQ(f->colonne_data, c.d) << c.serie;
        EXPECT_EQ(f->giornate, c.g) << c.serie;
    }
    EXPECT_FALSE(vm::campionato::forma_aggiornamento("A", "venti"));

    vm::campionato::crea_archivio_forma(cartella(), "ca0007.mdb", *vm::campionato::forma_aggiornamento("Aus", ""), "Aus", "2011", "");
    auto db = db::Database::open(cartella() / "ca0007.mdb");
    const auto f = vm::campionato::forma_calendario(db);
    EXPECT_EQ(f.ultima_c, 31);
    EXPECT_EQ(f.colonne_data, 5);
    EXPECT_EQ(f.campi.last(), "d5");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"calendario\"").toInt(), 36);
    EXPECT_EQ(db.select("SELECT * FROM \"desc\"")[0], db::Row({"Aus", "2011", ""}));
    EXPECT_FALSE(vm::campionato::aggiungi_colonne_date(db));

    // A name that exists is neither taken over nor removed.
    EXPECT_THROW(vm::campionato::crea_archivio_forma(cartella(), "ca0007.mdb", {7, 1, 6}, "A", "2011/2012", "6"), vm::campionato::ErroreArchivio);
    EXPECT_TRUE(fs::exists(cartella() / "ca0007.mdb"));
    // The refused shape had 6 match days; 36 rows show that the first archive kept its contents.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"calendario\"").toInt(), 36);
}
