#pragma once
// One open archive of the archives folder, as a window works on it: a championship season
// (ca####.mdb), a cup (cl####.mdb) or a grand-prix season (f1####.mdb). The session owns the
// archive's database from apri to chiudi; windows hold a session, never the database itself,
// and take the counts from it (never from a list's text or a caption).
//
// What every kind does alike is written here once: opening (the name checked, the kind's tables
// required, desc read), closing, compacting in place and opening again, the integrity check's
// deletion, completion of a name from a list by its prefix, and turning database failures into
// ErroreArchivio. A kind's session names its file, tables and texts and adds its own rows and views.
//
// The counts are the archive's own, read when it is opened: squadre is the number of
// participants stored in the archive's desc row (teams; drivers for a grand prix), giornate the
// number of rounds stored (match days; races for a grand prix), the rows the list files count.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>
#include <functional>
#include <memory>

namespace vm::db { class Database; }

namespace vm::archivi {

class SessioneArchivio {
public:
    virtual ~SessioneArchivio();
    SessioneArchivio(const SessioneArchivio&) = delete;
    SessioneArchivio& operator=(const SessioneArchivio&) = delete;

    // Opens the archive `nome` of `cartella`, closing the one open before, and reads desc.
    // Throws ErroreArchivio ("Nome di archivio non valido" when the name is not one of the kind's
    // archive names, the kind's opening text when the file cannot be opened as such an archive);
    // the session is then closed.
    void apri(const std::filesystem::path& cartella, const QString& nome);
    // Releases the database; nothing open afterwards. Closing a closed session does nothing.
    void chiudi();
    bool aperta() const { return db_ != nullptr; }

    // The archive's file name ("ca0001.mdb") and folder; empty while closed.
    QString file() const { return file_; }
    std::filesystem::path cartella() const { return cartella_; }
    // desc.serie (the competition) and desc.stagione; empty while closed.
    QString serie() const { return serie_; }
    QString stagione() const { return stagione_; }

    // Runs `lavoro` (reads and saves of this session) inside one write transaction of the archive,
    // taken at its start: nothing else changes the archive between what it reads and what it
    // writes; its changes are kept all together when it returns and none when it throws, and a
    // kill meanwhile leaves the archive as it was. What the opening owes the archive
    // (dovuto_all_apertura) is written in it too. Throws ErroreArchivio ("Impossibile salvare la competizione") when the
    // session is closed or the archive refuses the commit.
    void in_una_transazione(const std::function<void()>& lavoro);

    // 0 while closed.
    virtual int squadre() const = 0;
    virtual int giornate() const = 0;

    // Compacts the archive in place (closed meanwhile) and opens it again. Throws ErroreArchivio
    // when the compaction fails ("archivio in uso" while another program keeps it locked; the
    // archive is then as it was, and opened again) or when it cannot be opened again (closed).
    void compatta();

protected:
    SessioneArchivio();

    // The kind's file of `nome`; throws ErroreArchivio ("Nome di archivio non valido") for a
    // name that is not one of the kind's.
    virtual std::filesystem::path percorso(const std::filesystem::path& cartella, const QString& nome) const = 0;
    // The tables an archive of the kind holds (the first is the one compaction requires), and
    // the detail given when one is missing.
    virtual QStringList tabelle() const = 0;
    virtual QString manca_tabella() const = 0;
    // The texts of a failed opening and of a failed compaction.
    virtual QString testo_apertura() const { return QStringLiteral("Impossibile aprire la competizione"); }
    virtual QString testo_compattazione() const { return QStringLiteral("Impossibile compattare la competizione"); }
    // Steps of the kind on the database being opened: before desc is read, and once desc is read
    // (serie, stagione and squadre_desc answer already). A throw from dopo_lettura closes the session.
    virtual void prima_lettura(db::Database&) {}
    virtual void dopo_lettura(db::Database&) {}
    // What the kind's opening owes the archive (a season's date columns and rebuilt team table):
    // an opening reads and writes nothing, and the session's first write makes these steps at its
    // start, inside its own transaction, so that they reach the file with it or not at all.
    virtual void dovuto_all_apertura(db::Database&) {}
    // Runs `scrittura` as one write of the session, with what the opening owes before it when it
    // is the first: then in one write transaction, kept when `scrittura` returns true and undone
    // whole, the opening's steps with it, when it returns false or throws.
    bool scrivendo(const std::function<bool()>& scrittura);
    // Forgets the kind's own state; chiudi calls it.
    virtual void dimentica() {}
    // Compacts the closed archive's file (vm::archivi::compatta by default).
    virtual void compatta_file(const std::filesystem::path& cartella, const QString& nome);

    db::Database& db() { return *db_; }
    // The open database, null while closed (for the const readers of counts).
    db::Database* database() const { return db_.get(); }
    // desc.squadre as stored (a null text for Null).
    QString squadre_desc() const { return squadre_; }

    // In one statement deletes the rows of `tabella` matching `condizione` (no values bound);
    // returns how many. 0 while closed. Throws ErroreArchivio (`testo`) with every row kept.
    int togli_righe(const QString& tabella, const QString& condizione, const QString& testo);
    // The first text of `colonna` of `tabella` (ascending, without case) beginning with
    // `prefisso`, compared without case and taken literally; empty when none, for an empty
    // prefix or while closed. Throws ErroreArchivio ("Impossibile leggere la competizione").
    QString completa_da(const QString& tabella, const QString& colonna, const QString& prefisso);

private:
    std::unique_ptr<db::Database> db_;
    std::filesystem::path cartella_;
    QString file_, serie_, stagione_, squadre_;
    bool dovuto_ = false;  // dovuto_all_apertura not written yet
};

// A stored text: a null QString for Null.
QString testo_campo(const QVariant& v);
// A stored date: ISO text ("2012-03-18", a time after it is ignored) or the program's own form;
// invalid for Null or anything else.
QDate data_campo(const QVariant& v);

} // namespace vm::archivi
