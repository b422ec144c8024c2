/*
 * Takes a snapshot of the *.mdb files of a folder from file system metadata and later tells
 * whether one of them differs. Both readings go through the same stat helper, so they compare
 * field by field without opening an archive.
 */
#include "core/archives/stato_archivi.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <optional>

namespace vm::archivi {

namespace {

std::optional<StatoArchivio> stato(const std::filesystem::path& file) {
    struct stat s {};
    // A file that vanishes between the folder listing and this call yields nullopt and is simply
    // left out of the snapshot.
    if (::stat(file.c_str(), &s) != 0) return std::nullopt;
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec); };
    return StatoArchivio{qint64(s.st_size), ns(s.st_mtim), ns(s.st_ctim), quint64(s.st_dev), quint64(s.st_ino)};
}

} // namespace

StatoArchivi stato_archivi(const std::filesystem::path& archivi) {
    StatoArchivi out;
    const QDir cartella(QFile::decodeName(QByteArray::fromStdString(archivi.string())));
    for (const QString& nome : cartella.entryList({QStringLiteral("*.mdb")}, QDir::Files))
        if (const auto s = stato(archivi / QFile::encodeName(nome).toStdString())) out.insert(nome, *s);
    return out;
}

bool archivio_cambiato(const StatoArchivi& prima, const std::filesystem::path& archivi, const QString& nome) {
    const auto ora = stato(archivi / QFile::encodeName(nome).toStdString());
    const auto era = prima.constFind(nome);
    // An archive unknown to the snapshot counts as changed only if it exists now.
    if (era == prima.cend()) return ora.has_value();
    return !ora || *ora != *era;
}

} // namespace vm::archivi
