#include "core/files/blocco_file.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace vm::file {

namespace {

// A lock file there whose pid, name and host do not read, older than eta_blocco_illeggibile.
bool illeggibile_e_vecchio(const QString& file_blocco) {
    const QFileInfo info(file_blocco);
    if (!info.exists()) return false;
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
        // A short slice, so that a lock turning old enough while waiting is judged again.
        const qint64 resto = std::clamp<qint64>(scadenza.remainingTime(), 0, 200);
        if (blocco.tryLock(int(resto))) return true;
        if (scadenza.hasExpired()) return false;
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
