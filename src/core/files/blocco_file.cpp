#include "core/files/blocco_file.h"

#include <QFile>
#include <QLockFile>

namespace vm::file {

bool modifica_bloccata(const std::filesystem::path& file, const std::function<bool()>& modifica,
                       std::chrono::milliseconds attesa) {
    QLockFile blocco(QFile::decodeName(QByteArray::fromStdString(file.string() + ".lock")));
    // Held for a moment only: a lock older than this belongs to a program that hangs or died on
    // another machine sharing the folder.
    blocco.setStaleLockTime(30000);
    if (!blocco.tryLock(int(attesa.count()))) return false;
    return modifica();
}

} // namespace vm::file
