#pragma once
// A file of the program folder that both programs change by reading it and writing it back
// (cancel.dat, templist.dat, qorv.dat) is changed only under its lock file <file>.lock: the
// read and the replacement of one program never interleave with the other's, so that no
// program writes back a content that misses the other's change.
//
// A lock file holds its program's pid, name and host, written at once after the file is made. A
// kill between the two leaves a lock whose lines do not read (empty, or garbage): when it is the
// user's own, this user's program may have left it, so it is judged by its age and taken over
// once older than eta_blocco_illeggibile. A lock naming a program of this machine that no longer
// runs is taken over at once, whoever made it (one that another user made, which the toolkit's
// lock cannot open for writing, is removed as it would remove it, unless a live process still
// holds its native lock). Any other lock of another user is never taken over, whatever its age:
// one that cannot be opened (made under a umask that keeps others out) or whose lines do not read
// (whether its program still runs cannot be told from here), and one that reads and names a
// process of this machine that runs (that user's program): utente_del_blocco names its owner. One
// that reads and names another machine is judged as that machine's, whoever made it.
//
// Before the toolkit's lock reads a lock file (which would wait on a FIFO for ever, and read
// /dev/zero until memory ends), the file is inspected by the one bounded reader
// (file::leggi_limitato, within limite_file_blocco): anything but a regular file, or one past the
// bound, is no lock any program wrote, and is taken over at once, whatever its age; while it
// cannot be (a folder in its place), the lock is not taken and the toolkit never touches it.
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <filesystem>
#include <functional>

class QLockFile;

namespace vm::file {

// Far longer than a lock file stays unwritten by a live program (one write after its creation),
// short enough that a start after a kill goes on at once.
inline constexpr std::chrono::milliseconds eta_blocco_illeggibile{5000};
// The largest lock file read: a lock holds a pid, a program's name and a host, some tens of bytes.
inline constexpr qint64 limite_file_blocco = 4096;

// Removes the lock file `file_blocco` when it is the user's own, its content does not read and it
// is older than eta_blocco_illeggibile, when it names a process of this machine that ended, or when
// it is no lock at all (above) (under the lock's own removal
// guard, so that of two programs judging it only one removes it, and never the other's new
// lock). true when it was removed.
bool scarta_blocco_illeggibile(const QString& file_blocco);

// The owner (a user name, or the uid when the system has no name for it) of the lock file
// `file_blocco` when it is another user's that is not taken over, as above; empty otherwise.
QString utente_del_blocco(const QString& file_blocco);
// The sentence, translated, for such a lock: "La cartella è in uso da un altro utente: <user>
// (file <lock>)"; empty when the lock is none such.
QString detto_blocco_di_altro_utente(const QString& file_blocco);
// The same for the lock of `file` changed under it (modifica_bloccata), when that lock is why a
// change was refused: what a message of that failure adds.
QString detto_modifica_di_altro_utente(const std::filesystem::path& file);

// Why a change of `file` under its lock (modifica_bloccata, or its safe save) failed, as the
// sentence, translated, that a message of that failure adds: another user's lock
// (detto_modifica_di_altro_utente), or the disk of its folder full, judged at once
// (errore_di_scrittura); empty when neither.
QString perche_modifica_fallita(const std::filesystem::path& file);

// Takes `blocco` as QLockFile::tryLock does, waiting at most `attesa` (not at all when the lock
// file cannot be made: a folder that cannot be written, or gone), and takes over a lock
// file that cannot be read once it is old enough (scarta_blocco_illeggibile), while waiting too.
// A lock of another user that is not taken over (utente_del_blocco) is neither taken over nor handed
// to the toolkit's lock (which would take it over by its age): the lock is refused while it stays.
bool prendi_blocco(QLockFile& blocco, std::chrono::milliseconds attesa);

// Runs `modifica` while holding the lock of `file`, waiting at most `attesa` for the other
// program to release it; a lock left by a program that is no longer running is taken over (not
// one of another user, as above).
// Returns what `modifica` returns; false, without running it, when the lock cannot be taken.
bool modifica_bloccata(const std::filesystem::path& file, const std::function<bool()>& modifica,
                       std::chrono::milliseconds attesa = std::chrono::seconds(10));

} // namespace vm::file
