/*
 * Reduces a file's metadata to a short text, and keeps such text in the program folder to be
 * compared whole with a later one: a single differing character means the shipped data is not as
 * recorded.
 */
#include "core/programma/fornitura.h"

#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace vm::programma {
namespace {

QString file_fornitura(const QString& cartella) { return QDir(cartella).filePath(QLatin1String(nome_fornitura_vista)); }

// 2 s and 5 ns give 2000000005.
qint64 ns(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

} // namespace

QString stato_file(const QString& file, bool solo_presenza) {
    struct stat s {};
    // stat follows symbolic links, so a link to a regular file counts as that file, while a
    // directory gives "-".
    if (::stat(QFile::encodeName(file).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return QStringLiteral("-");
    if (solo_presenza) return QStringLiteral("+");
    // The change time and file number tell apart a file replaced by another of equal size and
    // modification time.
    return QStringLiteral("%1 %2 %3 %4").arg(qint64(s.st_size)).arg(ns(s.st_mtim)).arg(ns(s.st_ctim)).arg(quint64(s.st_ino));
}

bool fornitura_vista(const QString& cartella, const QString& stato) {
    const file::FileLetto letto = file::leggi_limitato(file_fornitura(cartella), limite_fornitura_vista);
    return letto.ok() && QString::fromUtf8(letto.dati) == stato;
}

bool segna_fornitura(const QString& cartella, const QString& stato) {
    return file::scrivi_sicuro(QFile::encodeName(file_fornitura(cartella)).toStdString(), stato.toUtf8());
}

} // namespace vm::programma
