#pragma once
// One open archive of the archives folder, as a window works on it: a championship season
// (ca####.mdb), a cup (cl####.mdb) or a grand-prix season (f1####.mdb). The session owns the
// archive's database from apri to chiudi; windows hold a session, never the database itself,
// and take the counts from it (never from a list's text or a caption).
//
// The counts are the archive's own, read when it is opened: squadre is the number of
// participants stored in the archive's desc row (teams; drivers for a grand prix), giornate the
// number of rounds stored (match days; races for a grand prix), the rows the list files count.
#include <QString>
#include <filesystem>

namespace vm::archivi {

class SessioneArchivio {
public:
    virtual ~SessioneArchivio() = default;

    // Opens the archive `nome` of `cartella`, closing the one open before. Throws (the kind's
    // own error, derived from std::exception) when the name is not one of the kind's archive
    // names or the archive cannot be opened; the session is then closed.
    virtual void apri(const std::filesystem::path& cartella, const QString& nome) = 0;
    // Releases the database; nothing open afterwards. Closing a closed session does nothing.
    virtual void chiudi() = 0;
    virtual bool aperta() const = 0;

    // The archive's file name ("ca0001.mdb") and folder; empty while closed.
    virtual QString file() const = 0;
    virtual std::filesystem::path cartella() const = 0;

    // 0 while closed.
    virtual int squadre() const = 0;
    virtual int giornate() const = 0;
};

} // namespace vm::archivi
