/*
 * Exercises the SQLite wrapper on databases in memory and in a temporary folder: what goes in
 * through bound values must come back the same, and failures must arrive as Error. A Database
 * hands out prepared Statements, and a Transaction undoes its work unless it is committed before
 * it goes out of scope. Several tests close a connection by ending its scope and open the file
 * again, to see what really reached the disk. The last ones cover settings that belong to a
 * connection rather than to the file, such as waiting for the disk and the bound on endless
 * queries.
 */
#include "core/db/database.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vm::db;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, removed with the fixture. Databases are locals of the test body,
// so they are closed before the folder goes.
struct DbTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path file(const char* name) const { return fs::path(dir.path().toStdString()) / name; }
};

// Returns the text of an Error, or "no error" when nothing is thrown, which then fails the
// caller's search with a readable message. Exceptions of another type pass through.
std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST_F(DbTest, ValuesRoundTripThroughKeywordAndNumericFieldsWhateverTheirQuotes)
{
    const fs::path f = file("ca0001.mdb");
    {
        // This scope closes the creating connection, so the checks below read from the file.
        Database db = Database::create(f);
        // The names include a double quote, an SQL keyword and bare digits; none of them works as
        // an identifier unless it is quoted, with an inner quote doubled.
        db.createTable("we\"ird", {{"desc"}, {"1", "INTEGER"}, {"2", "REAL"}, {"3", "INTEGER"}, {"data"}, {"nulla"}});
        // Values are bound, never pasted, so the SQL inside the text stays text. A bool is stored
        // as 1, a date as ISO text and an invalid QVariant as Null.
        db.exec("INSERT INTO " + Database::quote("we\"ird") + " VALUES (?, ?, ?, ?, ?, ?)",
                {QString("a'b\"c\"); DROP TABLE x; --"), 7, 2.5, true, QDate(2012, 3, 4), QVariant()});
    }
    Database db = Database::open(f);
    const auto rows = db.select("SELECT * FROM \"we\"\"ird\"");
    ASSERT_EQ(rows.size(), 1);
    const Row& r = rows[0];
    EXPECT_EQ(r[0], QVariant(QString("a'b\"c\"); DROP TABLE x; --")));
    EXPECT_EQ(r[1].typeId(), QMetaType::LongLong);
    EXPECT_EQ(r[1].toLongLong(), 7);
    EXPECT_DOUBLE_EQ(r[2].toDouble(), 2.5);
    EXPECT_EQ(r[3].toLongLong(), 1);
    EXPECT_EQ(r[4].toString(), "2012-03-04");
    EXPECT_FALSE(r[5].isValid());
    EXPECT_EQ(db.fieldNames("we\"ird"), QStringList({"desc", "1", "2", "3", "data", "nulla"}));
    EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), "delete");
    // Column 1 holds 7, so no row matches 8, and a scalar without a row is an invalid QVariant.
    EXPECT_FALSE(db.scalar("SELECT \"1\" FROM \"we\"\"ird\" WHERE \"1\" = ?", {8}).isValid());
}

TEST_F(DbTest, TablesAndFieldsKeepCreationOrder)
{
    Database db = Database::memory();
    db.createTable("zeta", {{"b"}, {"a"}});
    db.createTable("alfa", {{"x"}});
    db.createTable("mezzo", {{"y"}});
    db.addField("zeta", {"0", "INTEGER"});
    // Values without field names go by position, so this also shows that the added field comes
    // last.
    db.exec("INSERT INTO zeta VALUES ('b', 'a', 3)");
    EXPECT_EQ(db.tables(), QStringList({"zeta", "alfa", "mezzo"}));
    EXPECT_EQ(db.fieldNames("zeta"), QStringList({"b", "a", "0"}));
    EXPECT_EQ(db.select("SELECT * FROM zeta")[0][2].toLongLong(), 3);
    EXPECT_TRUE(db.hasTable("ALFA"));
    EXPECT_FALSE(db.hasTable("beta"));
}

TEST_F(DbTest, NocaseKeysAndNamedUniqueIndexes)
{
    Database db = Database::memory();
    // The third member makes the field compare without case; sigla lacks it and stays case
    // sensitive.
    db.createTable("squadre", {{"nome", "TEXT", true}, {"sigla"}});
    db.createTable("altre", {{"nome", "TEXT", true}});
    db.createIndex("squadre", "nome", {"nome"}, true);
    // SQLite keeps index names unique across the whole database, so the table name has to be part
    // of the stored name.
    db.createIndex("altre", "nome", {"nome"});  // same original name in another table
    db.createIndex("squadre", "sigla", {"sigla"});
    db.exec("INSERT INTO squadre VALUES (?, ?)", {"Milan", "MI"});
    EXPECT_EQ(db.scalar("SELECT sigla FROM squadre WHERE nome = ?", {"MILAN"}).toString(), "MI");
    // The unique index takes over the field's comparison, so milan collides with Milan.
    EXPECT_THROW(db.exec("INSERT INTO squadre VALUES (?, ?)", {"milan", "X"}), Error);
    db.exec("INSERT INTO squadre VALUES (?, ?)", {"Inter", "mi"});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM squadre WHERE sigla = 'MI'").toLongLong(), 1);  // case kept
    const auto idx = db.select("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
    // A PRIMARY KEY or UNIQUE clause in the table would add an automatic index to this list; three
    // means that only the named ones exist.
    ASSERT_EQ(idx.size(), 3);
    EXPECT_EQ(idx[0][0].toString(), "idx_altre_nome");
    EXPECT_EQ(idx[1][0].toString(), "idx_squadre_nome");
    EXPECT_EQ(idx[2][0].toString(), "idx_squadre_sigla");
}

TEST_F(DbTest, TransactionRollsBackUnlessCommittedAndNests)
{
    Database db = Database::memory();
    db.createTable("t", {{"n", "INTEGER"}});
    try {
        // The exception destroys the transaction without a commit, and that is what undoes the
        // insert.
        Transaction tx(db);
        db.exec("INSERT INTO t VALUES (1)");
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM t").toLongLong(), 0);

    {
        Transaction outer(db);
        db.exec("INSERT INTO t VALUES (1)");
        {
            // SQLite refuses a BEGIN inside a transaction, so an inner one needs a mark of its own
            // to return to. Its rollback must spare the outer's 1, and its commit is final only
            // with the outer's.
            Transaction inner(db);
            db.exec("INSERT INTO t VALUES (2)");
        }  // inner rolled back only
        {
            Transaction inner(db);
            db.exec("INSERT INTO t VALUES (3)");
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(db.scalar("SELECT group_concat(n) FROM t").toString(), "1,3");
}

TEST_F(DbTest, StatementLoopsAndCounts)
{
    Database db = Database::memory();
    db.createTable("t", {{"n", "INTEGER"}, {"s"}});
    {
        Transaction tx(db);
        Statement ins = db.prepare("INSERT INTO t VALUES (?, ?)");
        for (int i = 1; i <= 100; ++i)
            ins.run({i, QString::number(i)});
        tx.commit();
    }
    EXPECT_EQ(db.lastInsertRowId(), 100);
    db.exec("UPDATE t SET s = 'x' WHERE n > ?", {qlonglong(90)});
    EXPECT_EQ(db.changes(), 10);
    Statement q = db.prepare("SELECT n, s AS testo FROM t WHERE n <= ? ORDER BY n");
    // Places are counted from 1 in bind, but columns from 0 in columnName and value.
    q.bind(1, 3);
    EXPECT_EQ(q.columnName(1), "testo");
    QList<qlonglong> seen;
    while (q.step())
        seen << q.value(0).toLongLong();
    EXPECT_EQ(seen, QList<qlonglong>({1, 2, 3}));
    EXPECT_THROW(db.exec("SELECT ?", {}), Error);           // missing value
    EXPECT_THROW(db.exec("SELECT 1", {1}), Error);          // value without a place
    EXPECT_THROW(db.exec("SELECT 1; DROP TABLE t"), Error); // one statement at a time
    EXPECT_TRUE(db.hasTable("t"));
    // A column type cannot be bound like a value, so a text that is more than a type has to be
    // refused.
    EXPECT_THROW(db.createTable("u", {{"a", "TEXT); DROP TABLE t; --"}}), Error);
}

// A row read in place gives what value() gives, by storage class, without a QVariant.
TEST_F(DbTest, ColumnsReadInPlaceByTheirStorageClass)
{
    Database db = Database::memory();
    Statement q = db.prepare("SELECT 42, 2.5, 'Città', NULL, x'4142', 7.0");
    ASSERT_TRUE(q.step());
    using T = Statement::Tipo;
    EXPECT_EQ(q.tipo(0), T::Intero);
    EXPECT_EQ(q.tipo(1), T::Reale);
    EXPECT_EQ(q.tipo(2), T::Testo);
    EXPECT_EQ(q.tipo(3), T::Nullo);
    EXPECT_EQ(q.tipo(4), T::Blob);
    EXPECT_EQ(q.intero(0), 42);
    EXPECT_EQ(q.reale(1), 2.5);
    EXPECT_EQ(q.testo(2), QString::fromUtf8("Città"));
    // A number's text is the one its QVariant gives; a Null's is empty.
    EXPECT_EQ(q.testo(0), "42");
    // SQLite itself would write this real as 7.0; the text follows QVariant instead.
    EXPECT_EQ(q.testo(5), "7");
    // The blob's bytes 41 and 42 hex are read as characters.
    EXPECT_EQ(q.testo(4), "AB");
    EXPECT_TRUE(q.testo(3).isEmpty());
}

TEST_F(DbTest, OpenNeverCreatesAndRejectsOtherFiles)
{
    const fs::path missing = file("manca.mdb");
    // SQLite creates a missing file on opening unless told otherwise; a mistyped path must not
    // leave an empty database behind.
    EXPECT_THROW(Database::open(missing), Error);
    EXPECT_THROW(Database::open(missing, true), Error);
    EXPECT_FALSE(fs::exists(missing));

    const fs::path junk = file("list.dat");
    std::ofstream(junk) << "\"not a database\",1,2,3\r\n" << std::string(4096, 'x');
    const std::string msg = messageOf([&] { Database::open(junk); });
    EXPECT_NE(msg.find("not a database"), std::string::npos) << msg;
    EXPECT_NE(msg.find("list.dat"), std::string::npos) << msg;

    // Create must not overwrite a file that is something else.
    const auto size = fs::file_size(junk);
    EXPECT_THROW(Database::create(junk), Error);
    EXPECT_EQ(fs::file_size(junk), size);  // left as it was
}

TEST_F(DbTest, CreatedFileIsADatabaseAtOnceAndErrorsNameTheFile)
{
    const fs::path f = file("tmp.mdb");
    // The returned connection is dropped at once, so the read-only opening below depends on what
    // create itself left on the disk.
    Database::create(f);
    Database db = Database::open(f, true);
    EXPECT_TRUE(db.tables().isEmpty());
    const std::string msg = messageOf([&] { db.exec("SELECT * FROM nessuna"); });
    EXPECT_NE(msg.find("no such table: nessuna"), std::string::npos) << msg;
    EXPECT_NE(msg.find("tmp.mdb"), std::string::npos) << msg;
    EXPECT_THROW(db.createTable("t", {{"a"}}), Error);  // read-only
    // The statement is the program's, not the user's: a message says what failed, never the SQL.
    Database scrivibile = Database::open(f);
    scrivibile.createTable("t", {{"a"}});
    // This one fails when the statement runs, while the missing table above already fails when it
    // is prepared; both paths build a message.
    const std::string passo = messageOf([&] { Database::open(f, true).exec("INSERT INTO \"t\" VALUES (1)"); });
    EXPECT_NE(passo.find("readonly"), std::string::npos) << passo;
    for (const std::string& m : {msg, passo}) {
        EXPECT_EQ(m.find("SELECT"), std::string::npos) << m;
        EXPECT_EQ(m.find("INSERT"), std::string::npos) << m;
    }
}

// A scratch database never waits for the disk, from its header on; any other waits at each commit.
TEST_F(DbTest, AScratchDatabaseCommitsWithoutWaitingForTheDisk)
{
    Database durevole = Database::create(file("archivio.mdb"));
    Database scratch = Database::create(file("tmp.mdb"), true);
    EXPECT_EQ(durevole.scalar("PRAGMA synchronous").toInt(), 2);  // FULL
    EXPECT_EQ(scratch.scalar("PRAGMA synchronous").toInt(), 0);   // OFF
    EXPECT_EQ(scratch.scalar("PRAGMA journal_mode").toString(), "delete");
    // Opened again: the scratch file still waits for nothing, the other still at each commit.
    durevole.close();
    scratch.close();
    EXPECT_EQ(Database::open(file("archivio.mdb")).scalar("PRAGMA synchronous").toInt(), 2);
    // The setting lives in the connection and not in the file: a plain open of the scratch file
    // waits again, and only openScratch turns it off.
    EXPECT_EQ(Database::open(file("tmp.mdb")).scalar("PRAGMA synchronous").toInt(), 2);
    Database riaperta = Database::openScratch(file("tmp.mdb"));
    EXPECT_EQ(riaperta.scalar("PRAGMA synchronous").toInt(), 0);
    riaperta.exec("CREATE TABLE t (a)");
    riaperta.exec("INSERT INTO t VALUES (1)");
    riaperta.close();
    EXPECT_EQ(Database::open(file("tmp.mdb"), true).scalar("SELECT a FROM t").toInt(), 1);
    EXPECT_THROW(Database::openScratch(file("manca.mdb")), Error);
}

// A query that would never end stops at the connection's bound, on the statement's own
// connection only, with the database unchanged and usable afterwards; moving the connection keeps
// its bound.
TEST_F(DbTest, AnEndlessQueryStopsAtItsBound)
{
    const fs::path f = file("ca0001.mdb");
    {
        Database db = Database::create(f);
        db.exec("CREATE TABLE t (x)");
        db.exec("INSERT INTO t VALUES (1)");
        // The recursion has no end condition, so counting the view never finishes on its own.
        db.exec("CREATE VIEW calendario AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
                "SELECT x FROM r");
    }
    const char* infinite = "SELECT count(*) FROM calendario";
    {
        Database db = Database::open(f, true);
        db.limitaTempo(std::chrono::milliseconds(50));
        // The bound is set before the move, so the engine's callback must not depend on the
        // address of the object moved from.
        Database spostato = std::move(db);
        EXPECT_THROW(spostato.scalar(infinite), Interrotto);
    }
    {
        // Stopped by a test of the caller's after a count of engine steps.
        Database db = Database::open(f);
        int chiamate = 0;
        // The test is asked every 100 engine steps and stops the statement at its third call,
        // without being asked again afterwards.
        db.interrompiSe([&] { return ++chiamate >= 3; }, 100);
        EXPECT_THROW(db.exec("INSERT INTO t SELECT x FROM calendario"), Interrotto);
        EXPECT_EQ(chiamate, 3);
        db.interrompiSe({});  // no bound any more: ordinary queries run
        EXPECT_EQ(db.scalar("SELECT count(*) FROM t").toInt(), 1);  // the stopped insert left nothing
        // Rows come one at a time, so the limit ends the recursion. Reaching row 5001 takes far
        // more than 100 steps, so a bound still in place would have stopped it.
        EXPECT_EQ(db.scalar("SELECT x FROM calendario LIMIT 1 OFFSET 5000").toInt(), 5001);
    }
}
