/*
 * Holds one competition archive open, with its file name, folder and description, and gives
 * derived classes the steps of opening, writing, compacting and closing it. Opening runs their
 * checks and reading hooks over a new connection, which becomes the session's only once they have
 * all succeeded. Writes owed from the opening are put off until the first write: dovuto_ records
 * them, and scrivendo and in_una_transazione make them in the same transaction as the caller's
 * own.
 */
#include "core/archives/sessione_archivio.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/compattazione.h"
#include "core/db/database.h"
#include "core/text/formats.h"

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::ErroreArchivio;
using campionato::sul_database;

namespace {

// A LIKE pattern matching texts that begin with `t` literally.
QString prefisso_like(const QString& t) {
    // The backslash is escaped too, as it is the escape character named by completa_da's query:
    // "a_b" becomes "a\_b%", where only the last % is a wildcard.
    QString s;
    for (QChar c : t) {
        if (c == '\\' || c == '%' || c == '_') s += '\\';
        s += c;
    }
    return s + '%';
}

} // namespace

QString testo_campo(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// Tries the first ten characters as an ISO date, so "2004-05-31 00:00:00" gives 31 May 2004, then
// the whole trimmed text in the other formats. An invalid variant gives an invalid date.
QDate data_campo(const QVariant& v) {
    if (!v.isValid()) return {};
    const QString t = v.toString().trimmed();
    const QDate d = fmt::fromIso(t.left(10));
    return d.isValid() ? d : fmt::parseDate(t);
}

SessioneArchivio::SessioneArchivio() = default;
SessioneArchivio::~SessioneArchivio() = default;

// Closes the current archive first, so a failed opening leaves no archive open. The hooks get the
// connection as an argument because db_ is still null while they run.
void SessioneArchivio::apri(const fs::path& cartella, const QString& nome) {
    chiudi();
    const fs::path file = percorso(cartella, nome);
    const QString impossibile = testo_apertura();
    auto db = std::make_unique<db::Database>();
    sul_database(impossibile, [&] {
        *db = db::Database::open(file);
        for (const QString& t : tabelle())
            if (!db->hasTable(t)) throw db::Error(manca_tabella().toStdString());
        return 0;
    });
    prima_lettura(*db);
    sul_database(impossibile, [&] {
        // The description is optional: without the table or a row in it, the three texts stay
        // empty as chiudi left them.
        if (db->hasTable("desc")) {
            const auto r = db->select("SELECT \"serie\", \"stagione\", \"squadre\" FROM \"desc\" LIMIT 1");
            if (!r.isEmpty()) {
                serie_ = testo_campo(r[0].value(0));
                stagione_ = testo_campo(r[0].value(1));
                squadre_ = testo_campo(r[0].value(2));
            }
        }
        return 0;
    });
    try {
        dopo_lettura(*db);
    } catch (...) {
        chiudi();
        throw;
    }
    db_ = std::move(db);
    cartella_ = cartella;
    file_ = nome;
    dovuto_ = true;
}

// Once nothing is owed, the write runs directly, with no transaction added here. Otherwise a false
// result or an exception rolls back the owed writes along with the caller's, so they stay owed for
// the next attempt.
bool SessioneArchivio::scrivendo(const std::function<bool()>& scrittura) {
    if (!dovuto_) return scrittura();
    // Never inside in_una_transazione, which writes what is owed at its start: a transaction of
    // its own, undone whole (a savepoint undone and released would still commit).
    db_->exec(QStringLiteral("BEGIN IMMEDIATE"));
    // Cleared before the work so that a nested scrivendo runs directly: SQLite refuses a BEGIN
    // inside an open transaction.
    dovuto_ = false;
    try {
        dovuto_all_apertura(*db_);
        const bool scritto = scrittura();
        db_->exec(scritto ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        dovuto_ = !scritto;
        return scritto;
    } catch (...) {
        try {
            db_->exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // No transaction left open: the failure already undid it.
        }
        dovuto_ = true;
        throw;
    }
}

void SessioneArchivio::in_una_transazione(const std::function<void()>& lavoro) {
    const QString testo = QStringLiteral("Impossibile salvare la competizione");
    if (!db_) throw ErroreArchivio(testo);
    // Taken for writing at once, so that what `lavoro` reads stays so until its writes are in;
    // the saves' own transactions nest inside this one (savepoints): they reach the file together.
    auto annulla = [this] {
        try {
            db_->exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // No transaction left open: the failure already undid it.
        }
    };
    // Outside the try block: if the lock is not obtained, there is nothing to roll back and
    // dovuto_ is unchanged.
    sul_database(testo, [&] { db_->exec(QStringLiteral("BEGIN IMMEDIATE")); return 0; });
    const bool dovuto = dovuto_;
    try {
        if (dovuto) dovuto_all_apertura(*db_);
        dovuto_ = false;
        lavoro();
        sul_database(testo, [&] { db_->exec(QStringLiteral("COMMIT")); return 0; });
    } catch (...) {
        annulla();
        // The rollback also undid any owed writes, so the flag returns to its value from before
        // the call.
        dovuto_ = dovuto;
        throw;
    }
}

void SessioneArchivio::chiudi() {
    db_.reset();
    cartella_.clear();
    file_.clear();
    serie_.clear();
    stagione_.clear();
    squadre_.clear();
    dovuto_ = false;
    dimentica();
}

void SessioneArchivio::compatta_file(const fs::path& cartella, const QString& nome) {
    archivi::compatta(percorso(cartella, nome), tabelle().value(0), testo_compattazione());
}

void SessioneArchivio::compatta() {
    // Copied because chiudi clears both members, and the reopening needs them.
    const fs::path cartella = cartella_;
    const QString nome = file_;
    chiudi();
    try {
        compatta_file(cartella, nome);
    } catch (const ErroreArchivio&) {
        // A failed compaction still leaves the session open on the archive, and the caller gets
        // the original error unless the reopening itself throws.
        apri(cartella, nome);
        throw;
    }
    apri(cartella, nome);
}

int SessioneArchivio::togli_righe(const QString& tabella, const QString& condizione, const QString& testo) {
    if (!aperta()) return 0;
    return sul_database(testo, [&] {
        db().exec("DELETE FROM " + db::Database::quote(tabella) + " WHERE " + condizione);
        return db().changes();
    });
}

QString SessioneArchivio::completa_da(const QString& tabella, const QString& colonna, const QString& prefisso) {
    // An empty prefix would become the pattern "%", which matches every text.
    if (!aperta() || prefisso.isEmpty()) return {};
    const QString c = db::Database::quote(colonna);
    return sul_database(QStringLiteral("Impossibile leggere la competizione"), [&] {
        return db()
            .scalar("SELECT " + c + " FROM " + db::Database::quote(tabella) + " WHERE " + c +
                        " LIKE ? ESCAPE '\\' ORDER BY " + c + " COLLATE NOCASE LIMIT 1",
                    {prefisso_like(prefisso)})
            .toString();
    });
}

} // namespace vm::archivi
