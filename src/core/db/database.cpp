/*
 * Turns SQLite's C interface into move-only objects that throw. A connection is opened through
 * openRaw, which sets the same options on each one, and its SQL then passes through prepare into a
 * Statement that is bound, stepped and read. Engine failures met while a statement is prepared,
 * bound or stepped go to fail, which reads the connection's last error and picks the exception
 * class, so it has to run before another call replaces that error. One process-wide flag,
 * durableCommits, sets how later connections commit, and a progress handler can stop statements
 * that run too long.
 */
#include "core/db/database.h"
#include "core/translation/motivo_di_sistema.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace vm::db {

// A plain struct gives chiediInterruzione a fixed address to receive as its void pointer. A new
// test is assigned into the same object, so the address held by the engine stays valid.
struct Interruzione {
    std::function<bool()> fermati;
};

namespace {

// The engine gives an empty name for a database in memory, and a null handle takes the same
// branch, so both read ":memory:".
QString fileLabel(sqlite3* db)
{
    const char* f = db ? sqlite3_db_filename(db, "main") : nullptr;
    return (f && *f) ? QString::fromUtf8(f) : QStringLiteral(":memory:");
}

// The engine's reason, in the program's language where it is the system's (a full disk, a file
// that cannot be opened or written: said by the errno, lingua::motivo_di_sistema); the engine's
// own text otherwise.
QString motivo(sqlite3* db)
{
    // The low byte is the primary code: an extended code such as 266 (a failed read) becomes 10,
    // SQLITE_IOERR, and is recognised below.
    const int codice = sqlite3_errcode(db) & 0xff;
    if (codice == SQLITE_FULL || codice == SQLITE_IOERR || codice == SQLITE_CANTOPEN) {
        const int errore = sqlite3_system_errno(db);
        if (errore != 0) return lingua::motivo_di_sistema(errore);
        // A full database can be reported without any system error behind it, so the errno for a
        // full disk stands in.
        if (codice == SQLITE_FULL) return lingua::motivo_di_sistema(ENOSPC);
    }
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Builds "what: reason (file)", for example "bind 3: ... (/path/file)", from the last error of the
// connection. The two special cases are tested before the general Error because they derive from
// it and callers may want to catch them apart.
[[noreturn]] void fail(sqlite3* db, const QString& what = {})
{
    QString msg = db ? motivo(db) : QStringLiteral("database not open");
    if (!what.isEmpty())
        msg = what + ": " + msg;
    msg += " (" + fileLabel(db) + ")";
    if (db && sqlite3_errcode(db) == SQLITE_INTERRUPT)
        throw Interrotto(msg.toStdString());
    if (db && (sqlite3_errcode(db) == SQLITE_BUSY || sqlite3_errcode(db) == SQLITE_LOCKED))
        throw Occupato(msg.toStdString());
    throw Error(msg.toStdString());
}

// The engine calls this in the middle of a statement. A non-zero answer makes that statement end
// with SQLITE_INTERRUPT, which fail turns into Interrotto.
int chiediInterruzione(void* dati)
{
    const auto* i = static_cast<const Interruzione*>(dati);
    return i->fermati && i->fermati() ? 1 : 0;
}

bool durableCommits = true;  // see Database::setDurableCommits

// The library set up once, before its first connection: no count of its memory kept, which
// would take one lock shared by every connection at each allocation (searches read archives on
// several threads at once).
void configura_libreria()
{
    // The initialiser of a local static runs once even when several threads arrive together. The
    // option has to come before sqlite3_initialize, since the library refuses it afterwards.
    static const bool fatto = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)fatto;
}

// Opens with the given flags and sets up the connection the way every database is used.
sqlite3* openRaw(const std::filesystem::path& file, int flags, bool durable = durableCommits)
{
    configura_libreria();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The reason is read before the handle is closed. SQLite usually hands back a handle even
        // when opening fails, and it must still be closed; a null one means there was no memory
        // for it.
        const QString msg = db ? motivo(db) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw Error((msg + " (" + QString::fromStdString(file.string()) + ")").toStdString());
    }
    // A locked file is retried for up to 5000 ms before the engine answers SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    // The setting belongs to this connection and is not stored in the file, so another connection
    // to the same file keeps its own.
    if (!durable)
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    return db;
}

// Runs strings that may hold several statements, which prepare refuses. The error text belongs to
// the engine, so it is copied into a QString before being freed.
void execRaw(sqlite3* db, const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : QStringLiteral("error");
        sqlite3_free(err);
        throw Error((msg + " (" + fileLabel(db) + ")").toStdString());
    }
}

// Types are written by the program itself; still, nothing but a plain type name reaches SQL.
QString checkedType(const QString& type)
{
    // The pattern is anchored at both ends: "DECIMAL(10,2)" passes, while "TEXT;" or "TEXT(-1)"
    // throws. A type can't be a bound parameter, so this check stands in for binding.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z][A-Za-z0-9 ]*(\\(\\d+(,\\d+)?\\))?")));
    if (!plain.match(type).hasMatch())
        throw Error(("invalid column type: " + type).toStdString());
    return type;
}

QString columnSql(const Field& f)
{
    QString s = Database::quote(f.name) + ' ' + checkedType(f.type);
    if (f.nocase)
        s += QStringLiteral(" COLLATE NOCASE");
    return s;
}

} // namespace

// ---- Database --------------------------------------------------------------------------

Database::~Database() { close(); }

// The source loses its handle, so its destructor closes nothing. Moving the shared pointer leaves
// the Interruzione where it is, and the engine's pointer to it still holds.
Database::Database(Database&& o) noexcept
    : db_(o.db_), path_(std::move(o.path_)), interruzione_(std::move(o.interruzione_))
{
    o.db_ = nullptr;
}

Database& Database::operator=(Database&& o) noexcept
{
    // Without this test a self-assignment would close the connection and then keep the null
    // handle.
    if (this != &o) {
        close();
        db_ = o.db_;
        path_ = std::move(o.path_);
        interruzione_ = std::move(o.interruzione_);
        o.db_ = nullptr;
    }
    return *this;
}

void Database::close()
{
    if (db_) {
        // The v2 call accepts statements that are still alive: the connection lingers until the
        // last of them is finalised, so a Statement may be destroyed after its Database.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Read when a connection is opened: those already open keep the setting they started with.
void Database::setDurableCommits(bool durable)
{
    durableCommits = durable;
}

Database Database::open(const std::filesystem::path& file, bool readOnly)
{
    return openFile(file, readOnly, durableCommits);
}

Database Database::openScratch(const std::filesystem::path& file)
{
    return openFile(file, false, false);
}

Database Database::openFile(const std::filesystem::path& file, bool readOnly, bool durable)
{
    std::error_code ec;
    // The error_code form keeps the file system from throwing its own exception, so a missing path
    // or a folder ends in Error as well.
    if (!std::filesystem::is_regular_file(file, ec))
        throw Error("file not found (" + file.string() + ")");
    Database d;
    d.path_ = file;
    // From here on d owns the handle, so a throw in the checks below closes it through the
    // destructor.
    d.db_ = openRaw(file, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, durable);
    // Reading the schema is what tells a database from any other file.
    if (sqlite3_exec(d.db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(d.db_);
    if (!readOnly)
        execRaw(d.db_, "PRAGMA journal_mode=DELETE");
    return d;
}

// Reserves the name with an empty file, which SQLite accepts as an empty database, then opens it
// without the create flag. Durable commits need both the global setting and a file that is not
// scratch.
Database Database::create(const std::filesystem::path& file, bool scratch)
{
    // O_EXCL: an existing file is never taken over, even when it appears meanwhile.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        throw Error("cannot create, the file exists or the folder is not writable (" + file.string() + ")");
    ::close(fd);
    Database d;
    d.path_ = file;
    try {
        d.db_ = openRaw(file, SQLITE_OPEN_READWRITE, durableCommits && !scratch);
        // Writing the header makes the new file a database at once.
        execRaw(d.db_, "PRAGMA journal_mode=DELETE; PRAGMA user_version=0");
    } catch (...) {
        // The connection is closed before its file goes. The removal can only hit the file this
        // call has just made, since an existing one already threw above.
        d.close();
        std::error_code ec;
        std::filesystem::remove(file, ec);
        throw;
    }
    return d;
}

Database Database::memory()
{
    Database d;
    // Each call gets its own separate database, gone when its connection closes. path_ stays
    // empty.
    d.db_ = openRaw(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return d;
}

Statement Database::prepare(const QString& sql)
{
    if (!db_)
        throw Error("database not open");
    // Named because tail points into these bytes and is read further down.
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    // The message says what failed and in which file; the statement is the program's, not the user's.
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &st, &tail) != SQLITE_OK)
        fail(db_);
    // Blank text or a lone comment prepares without error but gives no statement.
    if (!st)
        throw Error(("empty statement: " + sql).toStdString());
    // Ownership is taken before the tail is checked, so the throw below still finalises the
    // statement. "SELECT 1; " passes, while "SELECT 1; SELECT 2" leaves " SELECT 2" and throws.
    Statement s(db_, st);
    if (tail && !QByteArray(tail).trimmed().isEmpty())
        throw Error(("one statement at a time: " + sql).toStdString());
    return s;
}

void Database::exec(const QString& sql, const QVariantList& params)
{
    Statement s = prepare(sql);
    s.bindAll(params);
    // Rows are discarded, but the statement has to be stepped to its end for all its work to be
    // done.
    while (s.step()) {
    }
}

QList<Row> Database::select(const QString& sql, const QVariantList& params)
{
    Statement s = prepare(sql);
    s.bindAll(params);
    QList<Row> rows;
    while (s.step())
        rows.append(s.row());
    return rows;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    Statement s = prepare(sql);
    s.bindAll(params);
    // Later rows are not read. A NULL in the first column and a query without rows both give an
    // invalid QVariant, so the caller can't tell them apart.
    return s.step() ? s.value(0) : QVariant();
}

void Database::createTable(const QString& table, const QList<Field>& fields)
{
    QStringList cols;
    for (const Field& f : fields)
        cols << columnSql(f);
    exec("CREATE TABLE " + quote(table) + " (" + cols.join(", ") + ')');
}

void Database::createIndex(const QString& table, const QString& name, const QStringList& fields, bool unique)
{
    QStringList cols;
    for (const QString& f : fields)
        cols << quote(f);
    // The four texts are put in by one arg call, so a "%1" inside a table or field name is not
    // taken for a placeholder.
    exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
             .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quote("idx_" + table + '_' + name),
                  quote(table), cols.join(", ")));
}

void Database::addField(const QString& table, const Field& field)
{
    exec("ALTER TABLE " + quote(table) + " ADD COLUMN " + columnSql(field));
}

bool Database::hasTable(const QString& table)
{
    // The query selects the constant 1, so a valid value means a row was found. NOCASE follows
    // SQLite's own matching of table names.
    return scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
        .isValid();
}

QStringList Database::tables()
{
    QStringList out;
    // The escaped underscore is literal: "sqlite_sequence" is left out, while a table called
    // "sqlitedata" is listed.
    for (const Row& r : select("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"))
        out << r.value(0).toString();
    return out;
}

QStringList Database::fieldNames(const QString& table)
{
    QStringList out;
    for (const Row& r : select("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
        out << r.value(0).toString();
    return out;
}

qlonglong Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }
int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

// A connection has one progress handler, so a new test replaces the earlier one, a time limit
// included.
void Database::interrompiSe(std::function<bool()> fermati, int ogni)
{
    if (!db_)
        throw Error("database not open");
    if (!fermati) {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        interruzione_.reset();
        return;
    }
    if (!interruzione_)
        interruzione_ = std::make_shared<Interruzione>();
    interruzione_->fermati = std::move(fermati);
    // SQLite takes an interval below 1 as a request to remove the handler, hence the lower bound.
    sqlite3_progress_handler(db_, std::max(1, ogni), chiediInterruzione, interruzione_.get());
}

void Database::limitaTempo(std::chrono::milliseconds durata)
{
    // The deadline is one fixed instant shared by later statements: with 2000 ms, a statement
    // begun after 1500 has 500 left. The steady clock ignores changes of the system time. A
    // statement too short to reach a check can still finish after the deadline.
    const auto scadenza = std::chrono::steady_clock::now() + durata;
    interrompiSe([scadenza] { return std::chrono::steady_clock::now() >= scadenza; });
}

// Savepoints nest, so a row loop may run inside a caller's transaction.
void Database::begin() { exec(QStringLiteral("SAVEPOINT vm_tx")); }
void Database::commit() { exec(QStringLiteral("RELEASE vm_tx")); }
void Database::rollback()
{
    // Rolling back to a savepoint undoes the changes but leaves it open; the release then removes
    // it. As the name is reused, both act on the innermost one.
    exec(QStringLiteral("ROLLBACK TO vm_tx"));
    exec(QStringLiteral("RELEASE vm_tx"));
}

QString Database::quote(const QString& identifier)
{
    // A name such as a"b becomes "a""b", which SQL reads back as one identifier.
    QString s = identifier;
    s.replace('"', QStringLiteral("\"\""));
    return '"' + s + '"';
}

// ---- Statement -------------------------------------------------------------------------

Statement::~Statement()
{
    if (st_)
        sqlite3_finalize(st_);
}

Statement::Statement(Statement&& o) noexcept : db_(o.db_), st_(o.st_)
{
    o.st_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept
{
    if (this != &o) {
        if (st_)
            sqlite3_finalize(st_);
        db_ = o.db_;
        st_ = o.st_;
        o.st_ = nullptr;
    }
    return *this;
}

// The engine refuses a bind once stepping has begun, so it belongs before the first step or after
// a reset. SQLITE_TRANSIENT makes the engine copy the bytes at once, as the local buffers end with
// their case.
Statement& Statement::bind(int index1, const QVariant& v)
{
    int rc;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st_, index1);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(st_, index1, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(st_, index1, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st_, index1, v.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray iso = v.toDate().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(st_, index1, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            // Year first and fixed width, so comparing the texts compares the times. Fractions of
            // a second and the time zone are dropped.
            const QByteArray iso = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            rc = sqlite3_bind_text(st_, index1, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st_, index1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st_, index1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)  // the message made only for a failure: a table's rows bind thousands of values
        fail(db_, QStringLiteral("bind %1").arg(index1));
    return *this;
}

Statement& Statement::bindAll(const QVariantList& values)
{
    // A parameter left unbound would silently count as NULL, so a wrong count throws before
    // anything is bound.
    const int expected = sqlite3_bind_parameter_count(st_);
    if (values.size() != expected)
        throw Error(QStringLiteral("%1 values for %2 parameters: %3")
                        .arg(values.size())
                        .arg(expected)
                        .arg(QString::fromUtf8(sqlite3_sql(st_)))
                        .toStdString());
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Ends the failed run so the statement can be used again. The connection still reports the
    // step's error after it, which is what fail reads.
    sqlite3_reset(st_);
    fail(db_);
}

void Statement::run(const QVariantList& values)
{
    // Makes the statement bindable again after the previous run, so one prepared statement can
    // serve a whole loop.
    reset();
    bindAll(values);
    while (step()) {
    }
}

void Statement::reset()
{
    // The result is not read: it repeats the error of the last step, which step has already
    // thrown. Bound values survive a reset.
    sqlite3_reset(st_);
}

int Statement::columnCount() const { return sqlite3_column_count(st_); }

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(st_, i));
}

QStringList Statement::columnNames() const
{
    QStringList nomi;
    for (int i = 0; i < columnCount(); ++i)
        nomi << columnName(i);
    return nomi;
}

// Meaningful after a step that returned true. Texts and blobs are copied, because the engine's
// pointers die at the next step or reset.
QVariant Statement::value(int i) const
{
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st_, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)),
                                          sqlite3_column_bytes(st_, i)));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(st_, i)));
    }
    default:
        return QVariant();
    }
}

// To be asked before intero or reale on the same column: once the engine has converted a value,
// its reported type is undefined.
Statement::Tipo Statement::tipo(int i) const
{
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER:
        return Tipo::Intero;
    case SQLITE_FLOAT:
        return Tipo::Reale;
    case SQLITE_TEXT:
        return Tipo::Testo;
    case SQLITE_BLOB:
        return Tipo::Blob;
    default:
        return Tipo::Nullo;
    }
}

// The engine converts what is not an integer: NULL gives 0 and the text "12abc" gives 12, so tipo
// is what tells a stored 0 from NULL.
qlonglong Statement::intero(int i) const { return sqlite3_column_int64(st_, i); }

double Statement::reale(int i) const { return sqlite3_column_double(st_, i); }

QString Statement::testo(int i) const
{
    // Numbers take the QVariant route so their text matches what value would give; NULL becomes an
    // empty string.
    if (sqlite3_column_type(st_, i) != SQLITE_TEXT)
        return value(i).toString();
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), sqlite3_column_bytes(st_, i));
}

Row Statement::row() const
{
    Row r;
    const int n = columnCount();
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r.append(value(i));
    return r;
}

} // namespace vm::db
