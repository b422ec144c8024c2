#include "core/files/sostituzione.h"

#include <QThreadPool>

#include <fcntl.h>
#include <unistd.h>

namespace vm::file {

namespace {

// One thread, once made, stays (one made again at each release would come and go all session);
// the program, ending, waits for it.
struct Rilasci {
    QThreadPool pool;
    Rilasci() {
        pool.setExpiryTimeout(-1);
        pool.setMaxThreadCount(1);
        pool.setObjectName(QStringLiteral("file_lasciati"));
    }
    ~Rilasci() { pool.waitForDone(); }
};

Rilasci& rilasci() {
    static Rilasci r;
    return r;
}

} // namespace

void sostituisci(const std::filesystem::path& origine, const std::filesystem::path& destinazione) {
    // -1: none there; a FIFO or a device in its place is not waited for, a link not followed
    const int sostituito = ::open(destinazione.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    try {
        std::filesystem::rename(origine, destinazione);
    } catch (...) {
        if (sostituito >= 0) ::close(sostituito);
        throw;
    }
    if (sostituito < 0) return;
    rilasci().pool.start([sostituito] { ::close(sostituito); });
}

void attendi_file_lasciati() { rilasci().pool.waitForDone(); }

} // namespace vm::file
