#pragma once
// Saving a file so that neither a full disk nor a power cut leaves it half written or gone: the
// new content goes to a file beside the old one, reaches the disk, is renamed over the old one,
// and the folder is synced. Whatever happens, the old file or the new one is there, whole.
#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace vm::file {

// Makes the folder's entries (a rename, a file made or removed in it) reach the disk, so that a
// power cut after a rename leaves the old file or the new one, never none. `cartella` is the
// folder itself. false when it cannot be opened or synced; a file system that cannot sync a
// folder at all counts as done.
bool sincronizza_cartella(const std::filesystem::path& cartella);

// Puts the finished file `da` in the place of `a` (both in one folder, as a compaction leaves
// them): syncs `da`, renames it over `a`, syncs the folder. false when `da` cannot be synced or
// renamed: `a` is then untouched and `da` is left for the caller to remove. false too when only
// the folder sync fails after the rename: the new file is in place but may not outlive a power
// cut.
bool rinomina_sicura(const std::filesystem::path& da, const std::filesystem::path& a);

// The two system calls that put the bytes on the disk; empty ones are write(2) and fsync(2).
// Tests hand in failing ones to play a full disk.
struct ChiamateDisco {
    std::function<std::ptrdiff_t(int fd, const char* dati, std::size_t quanti)> scrivi;
    std::function<int(int fd)> sincronizza;
    // false for a file that can be made again (a copy of a shipped file, whose cut copy is found
    // and copied again): still written beside its place and renamed into it, nothing forced to
    // the disk, neither the file nor its folder.
    bool forzata = true;
};
// Forces `file`'s bytes (written without forcing them) and its folder's entry to the disk; false
// when it cannot be opened or synced.
bool forza_file(const std::filesystem::path& file);

// The calls of a write that forces nothing (ChiamateDisco::forzata false).
ChiamateDisco senza_forzare();

// A file written piece by piece in place of `file`, through a new file beside it (with the old
// file's permissions), as scrivi_sicuro does: `file` changes only when concludi succeeds. What
// was written goes when the object does without concludi, or when a write fails.
class FileNuovo {
public:
    explicit FileNuovo(const std::filesystem::path& file, const ChiamateDisco& disco = {});
    ~FileNuovo();
    FileNuovo(const FileNuovo&) = delete;
    FileNuovo& operator=(const FileNuovo&) = delete;
    // Appends `dati`; after a failed write the later ones do nothing and concludi fails.
    void scrivi(const QByteArray& dati);
    // Syncs the new file and renames it over `file`, then syncs the folder. false when anything
    // failed since the start: `file` is then untouched and nothing is left beside it.
    bool concludi();
private:
    std::filesystem::path file_, nuovo_;
    ChiamateDisco disco_;
    int fd_ = -1;
    bool ok_ = false;
};

// Replaces `file` with `dati` as rinomina_sicura does, through a new file beside it that gets
// the old file's permissions. false on any failed or short write, failed sync or rename: the old
// file is then byte-identical and nothing is left beside it.
bool scrivi_sicuro(const std::filesystem::path& file, const QByteArray& dati, const ChiamateDisco& disco = {});

// The name of this process's new file number `n` beside `file`: <file>.<pid>-<n>@<machine>.nuovo,
// named after it so that a leftover tells where it came from, and which machine's process made it
// (the host name, percent-encoded).
std::filesystem::path nome_accanto(const std::filesystem::path& file, unsigned n);

// Opens (for writing, made now) a new file beside `file` (nome_accanto), with the old file's
// permissions when there is one (the umask's otherwise): one a kill leaves is swept by
// spazza_nuovi_abbandonati. Its descriptor, its name in `nuovo`; -1 with errno set when it cannot
// be made.
int crea_accanto(const std::filesystem::path& file, std::filesystem::path& nuovo);

// The errno of a write into the folder `cartella` of more than a lock file holds (a disk too full
// for a lock file fails here too), judged at once; 0 when it can be written. Its file, named as a
// save's new file (nome_accanto), is removed at once, and swept as those are when a kill leaves it.
int errore_di_scrittura(const QString& cartella);
// Whether that errno is a full disk's (or a quota's, or a file size limit's).
bool disco_esaurito(int errore);

// Removes the files that safe saves of ended processes left in `cartella` (not below it): the
// new files beside their targets (nome_accanto) whose process, of this machine, no longer runs;
// one without a machine (as older versions named them) is judged by its pid alone. Files of
// running processes, of another machine's, and every other file stay. Returns the names removed.
// Only the holder of the program folder's lock runs it (shell::spazza_salvataggi_interrotti).
QStringList spazza_nuovi_abbandonati(const std::filesystem::path& cartella);

} // namespace vm::file
