#pragma once
// Database layer: one SQLite file per archive or work database, under the file names the
// program has always used (ca0001.mdb, tmp.mdb, ...). Values reach SQL only as bound
// parameters; identifiers are quoted with quote(). Fields keep their creation order.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace vm::db {

// Any failure of the database layer: open, prepare, step, commit.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Column definition for createTable(). `type` is a SQLite type name ("TEXT", "INTEGER",
// "REAL"); `nocase` gives text keys the case-insensitive comparison of the original.
struct Field {
    QString name;
    QString type = "TEXT";
    bool nocase = false;
};

using Row = QVariantList;

// A statement stopped by the connection's interruption (a deadline that passed, or the test
// of interrompiSe answering true). The statement's changes are undone as any failure's are.
class Interrotto : public Error {
public:
    using Error::Error;
};

// The file is locked by another connection (another program's) longer than the busy time-out
// allows; nothing was changed.
class Occupato : public Error {
public:
    using Error::Error;
};

class Statement;
struct Interruzione;

class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file; throws Error when it is missing or not a database.
    static Database open(const std::filesystem::path& file, bool readOnly = false);
    // Opens an existing scratch file (one a search makes again, thrown away at the next start) for
    // writing: its commits never wait for the disk (synchronous=OFF), so no commit forces its
    // journal, its folder or itself.
    static Database openScratch(const std::filesystem::path& file);
    // Creates a new, empty database; throws Error when the file already exists. `scratch`: a file
    // its maker fills whole and throws away on any failure, whose commits never wait for the disk,
    // from its very header on (synchronous=OFF).
    static Database create(const std::filesystem::path& file, bool scratch = false);
    // A private database in memory (scratch work tables).
    static Database memory();
    // Whether a commit waits until the disk holds it (the default). A build tool that writes
    // archives no one reads until it ends turns it off for its whole run: the files are then as
    // whole as ever once it has ended, only a crash of the machine meanwhile could cut them.
    static void setDurableCommits(bool durable);

    bool isOpen() const { return db_ != nullptr; }
    void close();
    const std::filesystem::path& path() const { return path_; }

    // Runs one statement with bound parameters (? placeholders).
    void exec(const QString& sql, const QVariantList& params = {});
    // All rows of a query; NULL comes back as an invalid QVariant, integers as qlonglong,
    // reals as double, texts as QString.
    QList<Row> select(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    Statement prepare(const QString& sql);

    void createTable(const QString& table, const QList<Field>& fields);
    // Index named idx_<table>_<name>; unique or not.
    void createIndex(const QString& table, const QString& name, const QStringList& fields, bool unique = false);
    void addField(const QString& table, const Field& field);
    bool hasTable(const QString& table);
    QStringList tables();                        // user tables, in creation order
    QStringList fieldNames(const QString& table); // in creation order
    qlonglong lastInsertRowId() const;
    int changes() const;                          // rows touched by the last statement

    void begin();
    void commit();
    void rollback();

    // Bounds the time of every statement run from now on: one still running when `durata` has
    // passed (counted from this call) stops and throws Interrotto. For files that must not be
    // trusted to answer (an archive could hold a view over an endless query).
    void limitaTempo(std::chrono::milliseconds durata);
    // Asks `fermati` every `ogni` steps of the engine while a statement runs; true stops the
    // statement (Interrotto). An empty function removes the check (and any time bound).
    void interrompiSe(std::function<bool()> fermati, int ogni = 1000);

    // "name" with inner quotes doubled.
    static QString quote(const QString& identifier);

private:
    static Database openFile(const std::filesystem::path& file, bool readOnly, bool durable);
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::shared_ptr<Interruzione> interruzione_;  // on the heap: the engine keeps its address
    friend class Statement;
};

// A prepared statement for row loops: bind, step, read, reset.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index1, const QVariant& value);  // 1-based, like SQLite
    Statement& bindAll(const QVariantList& values);
    bool step();                 // true while a row is available; throws on error
    void run(const QVariantList& values);  // reset + bindAll + step to the end
    void reset();
    int columnCount() const;
    QString columnName(int i) const;
    // Every column's name, in order: for "SELECT *" the table's fields, without a query of its own.
    QStringList columnNames() const;
    QVariant value(int i) const;
    Row row() const;
    // Column i of the current row read in place, without a QVariant (wide row loops): its storage
    // class, and the value as a number or a text (a number's text is QVariant's).
    enum class Tipo { Intero, Reale, Testo, Blob, Nullo };
    Tipo tipo(int i) const;
    qlonglong intero(int i) const;
    double reale(int i) const;
    QString testo(int i) const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

// Rolls back unless commit() was called: every row loop runs inside one.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction() { if (!done_) try { db_.rollback(); } catch (...) {} }
    void commit() { db_.commit(); done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
private:
    Database& db_;
    bool done_ = false;
};

} // namespace vm::db
