#include "core/files/blocco_file.h"

#include "core/files/lettura_limitata.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <thread>

namespace vm::file {

namespace {

// What is at `file_blocco`, read as every file of the folder is, so that nothing there is waited on.
EsitoLettura ispeziona(const QString& file_blocco) { return leggi_limitato(file_blocco, limite_file_blocco).esito; }
// Whether that is no lock a program wrote: not a regular file, or past the bound.
bool estraneo(EsitoLettura esito) { return esito == EsitoLettura::non_ordinario || esito == EsitoLettura::troppo_grande; }

// A lock file there whose pid, name and host do not read, older than eta_blocco_illeggibile; or
// anything there that is no lock at all.
bool illeggibile_e_vecchio(const QString& file_blocco) {
    const EsitoLettura esito = ispeziona(file_blocco);
    if (esito == EsitoLettura::assente) return false;
    if (estraneo(esito)) return true;
    const QFileInfo info(file_blocco);
    qint64 pid = 0;
    QString host, programma;
    if (QLockFile(file_blocco).getLockInfo(&pid, &host, &programma)) return false;
    // Either way of the clock: a date in the future is no younger than one in the past.
    const qint64 eta = QDateTime::currentMSecsSinceEpoch() - info.lastModified().toMSecsSinceEpoch();
    return std::abs(eta) > eta_blocco_illeggibile.count();
}

} // namespace

bool scarta_blocco_illeggibile(const QString& file_blocco) {
    if (!illeggibile_e_vecchio(file_blocco)) return false;
    // The guard QLockFile itself takes to remove a stale lock: judged again under it, since
    // another program may have removed the old lock and made its own meanwhile.
    QLockFile guardia(file_blocco + QStringLiteral(".rmlock"));
    if (!guardia.tryLock(0)) return false;
    return illeggibile_e_vecchio(file_blocco) && QFile::remove(file_blocco);
}

bool prendi_blocco(QLockFile& blocco, std::chrono::milliseconds attesa) {
    const QString file_blocco = blocco.fileName();
    const QDeadlineTimer scadenza(attesa);
    for (;;) {
        scarta_blocco_illeggibile(file_blocco);
        // The toolkit's lock only on a file inspected just before, at once each time, so that a
        // lock turning old enough while waiting is judged again.
        if (!estraneo(ispeziona(file_blocco)) && blocco.tryLock(0)) return true;
        if (scadenza.hasExpired()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(scadenza.remainingTime(), 0, 50)));
    }
}

bool modifica_bloccata(const std::filesystem::path& file, const std::function<bool()>& modifica,
                       std::chrono::milliseconds attesa) {
    QLockFile blocco(QFile::decodeName(QByteArray::fromStdString(file.string() + ".lock")));
    // Held for a moment only: a lock older than this belongs to a program that hangs or died on
    // another machine sharing the folder.
    blocco.setStaleLockTime(30000);
    if (!prendi_blocco(blocco, attesa)) return false;
    return modifica();
}

} // namespace vm::file
