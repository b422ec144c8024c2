#pragma once
// The state of the archives of a folder when a piece of work begins, to tell afterwards which of
// them another program changed meanwhile: each archive's size, its times of last write and of
// last change and its file's identity (a save that writes in place, one that replaces the file
// whole, an archive made or removed: each changes one of them).
#include <QHash>
#include <QString>
#include <filesystem>

namespace vm::archivi {

struct StatoArchivio {
    qint64 byte = 0;
    qint64 scritto_ns = 0, cambiato_ns = 0;
    quint64 dispositivo = 0, nodo = 0;
    bool operator==(const StatoArchivio&) const = default;
};
// By the archive's file name ("ca0001.mdb"); the folder's *.mdb files.
using StatoArchivi = QHash<QString, StatoArchivio>;

StatoArchivi stato_archivi(const std::filesystem::path& archivi);

// Whether the archive `nome` of the folder `archivi` is no longer as `prima` found it (changed,
// made or removed since).
bool archivio_cambiato(const StatoArchivi& prima, const std::filesystem::path& archivi, const QString& nome);

} // namespace vm::archivi
