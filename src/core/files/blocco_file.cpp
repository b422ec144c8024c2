#include "core/files/blocco_file.h"

#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/translation/traduci.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <algorithm>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vm::file {

namespace {

// What is at `file_blocco`, read as every file of the folder is, so that nothing there is waited on.
EsitoLettura ispeziona(const QString& file_blocco) { return leggi_limitato(file_blocco, limite_file_blocco).esito; }
// Whether that is no lock a program wrote: not a regular file, or past the bound.
bool estraneo(EsitoLettura esito) { return esito == EsitoLettura::non_ordinario || esito == EsitoLettura::troppo_grande; }

// The lock file of a file changed under its lock.
QString nome_blocco(const std::filesystem::path& file) { return QFile::decodeName(QByteArray::fromStdString(file.string() + ".lock")); }

// What is at a lock file's place, as the programs judge it.
enum class Stato {
    assente,
    estraneo,           // no lock any program wrote
    chiuso,             // it cannot be opened (another user's, closed to others) or read
    incompiuto,         // its lines do not read, and it is this user's: a kill may have left it so
    incompiuto_altrui,  // its lines do not read, and it is another user's: whether it is left cannot be told
    morto,              // it names a process of this machine that no longer runs
    scritto,            // its pid, name and host read, and name another process, or another machine
    scritto_altrui,     // the same, of this machine, and another user's: that user's program, readable or not
};

Stato giudica(const QString& file_blocco) {
    const EsitoLettura esito = ispeziona(file_blocco);
    if (esito == EsitoLettura::assente) return Stato::assente;
    if (estraneo(esito)) return Stato::estraneo;
    if (esito != EsitoLettura::letto) return Stato::chiuso;
    qint64 pid = 0;
    QString host, programma;
    const bool letto = QLockFile(file_blocco).getLockInfo(&pid, &host, &programma);
    const bool qui = host.isEmpty() || host == QSysInfo::machineHostName();
    if (letto && qui && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return Stato::morto;
    struct stat st {};
    if (::stat(QFile::encodeName(file_blocco).constData(), &st) != 0) return Stato::assente;
    const bool proprio = st.st_uid == ::geteuid();
    // Another machine's is told by its machine, whoever made it.
    if (letto) return proprio || !qui ? Stato::scritto : Stato::scritto_altrui;
    return proprio ? Stato::incompiuto : Stato::incompiuto_altrui;
}

// Whether the lock file there is to be removed: one this user's program left unwritten, older
// than eta_blocco_illeggibile; one naming a process of this machine that ended (whoever made it:
// the toolkit's lock takes such a lock over only when it may write to it); anything there that is
// no lock at all.
bool da_togliere(const QString& file_blocco) {
    const Stato stato = giudica(file_blocco);
    if (stato == Stato::estraneo || stato == Stato::morto) return true;
    if (stato != Stato::incompiuto) return false;
    const QFileInfo info(file_blocco);
    // Either way of the clock: a date in the future is no younger than one in the past.
    const qint64 eta = QDateTime::currentMSecsSinceEpoch() - info.lastModified().toMSecsSinceEpoch();
    return std::abs(eta) > eta_blocco_illeggibile.count();
}

// Removes the lock file there unless a live process still holds its native lock, as the
// toolkit's lock holds it while taken (a process of another pid namespace on this machine would).
bool togli(const QString& file_blocco) {
    const QByteArray nome = QFile::encodeName(file_blocco);
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return QFile::remove(file_blocco);  // none to hold (what could not be opened is not removed: da_togliere)
    const bool libero = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno == EINVAL || errno == ENOLCK;
    const bool tolto = libero && ::unlink(nome.constData()) == 0;
    ::close(fd);
    return tolto;
}

// Whether the lock there is another user's that is not to be taken over (neither taken over nor
// handed to the toolkit's lock, which would take it over by its age): one that cannot be judged,
// or one that reads and names a process that may run.
bool altrui_da_non_toccare(Stato stato) {
    return stato == Stato::chiuso || stato == Stato::incompiuto_altrui || stato == Stato::scritto_altrui;
}

} // namespace

bool scarta_blocco_illeggibile(const QString& file_blocco) {
    if (!da_togliere(file_blocco)) return false;
    // The guard QLockFile itself takes to remove a stale lock: judged again under it, since
    // another program may have removed the old lock and made its own meanwhile.
    QLockFile guardia(file_blocco + QStringLiteral(".rmlock"));
    if (!guardia.tryLock(0)) return false;
    return da_togliere(file_blocco) && togli(file_blocco);
}

QString utente_del_blocco(const QString& file_blocco) {
    if (!altrui_da_non_toccare(giudica(file_blocco))) return {};
    struct stat st {};
    if (::stat(QFile::encodeName(file_blocco).constData(), &st) != 0) return {};
    // The name of its owner, or the number when the system has none for it.
    std::vector<char> buf(16384);
    struct passwd pw {};
    struct passwd* trovato = nullptr;
    if (::getpwuid_r(st.st_uid, &pw, buf.data(), buf.size(), &trovato) == 0 && trovato && pw.pw_name && *pw.pw_name)
        return QString::fromLocal8Bit(pw.pw_name);
    return QString::number(st.st_uid);
}

QString detto_blocco_di_altro_utente(const QString& file_blocco) {
    const QString utente = utente_del_blocco(file_blocco);
    if (utente.isEmpty()) return {};
    return lingua::traduci(QStringLiteral("La cartella è in uso da un altro utente: %1 (file %2)")).arg(utente, file_blocco);
}

QString detto_modifica_di_altro_utente(const std::filesystem::path& file) {
    return detto_blocco_di_altro_utente(nome_blocco(file));
}

QString perche_modifica_fallita(const std::filesystem::path& file) {
    if (QString altrui = detto_modifica_di_altro_utente(file); !altrui.isEmpty()) return altrui;
    const QString cartella = QFile::decodeName(QByteArray::fromStdString(file.has_parent_path() ? file.parent_path().string() : "."));
    if (disco_esaurito(errore_di_scrittura(cartella)))
        return lingua::traduci(QStringLiteral("Il disco della cartella del programma è pieno"));
    return {};
}

bool prendi_blocco(QLockFile& blocco, std::chrono::milliseconds attesa) {
    const QString file_blocco = blocco.fileName();
    const QDeadlineTimer scadenza(attesa);
    for (;;) {
        scarta_blocco_illeggibile(file_blocco);
        // The toolkit's lock only on a file inspected just before, at once each time, so that a
        // lock turning old enough while waiting is judged again.
        const Stato stato = giudica(file_blocco);
        if (stato != Stato::estraneo && !altrui_da_non_toccare(stato) && blocco.tryLock(0)) return true;
        // Only a lock another holds is worth waiting for: one that cannot be made (a folder that
        // cannot be written, or gone) stays so.
        if (blocco.error() == QLockFile::PermissionError || blocco.error() == QLockFile::UnknownError) return false;
        if (scadenza.hasExpired()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(scadenza.remainingTime(), 0, 50)));
    }
}

bool modifica_bloccata(const std::filesystem::path& file, const std::function<bool()>& modifica,
                       std::chrono::milliseconds attesa) {
    QLockFile blocco(nome_blocco(file));
    // Held for a moment only: a lock older than this belongs to a program that hangs or died on
    // another machine sharing the folder.
    blocco.setStaleLockTime(30000);
    if (!prendi_blocco(blocco, attesa)) return false;
    return modifica();
}

} // namespace vm::file
