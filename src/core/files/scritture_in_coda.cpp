#include "core/files/scritture_in_coda.h"

#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>

namespace vm::file {

namespace {

// One thread at a time takes the queue in order (a pool runs its tasks of one priority first in,
// first out); it outlives the program's windows and, ending, waits for what is queued. The
// thread, once made, stays: one that ended when idle and came back at the next write would hold
// its descriptors now and then, and a long session would not stay flat.
struct Coda {
    QThreadPool pool;
    std::atomic<int> in_corso{0};
    Coda() {
        pool.setExpiryTimeout(-1);
        pool.setMaxThreadCount(1);
        pool.setObjectName(QStringLiteral("scritture_in_coda"));
    }
    ~Coda() { pool.waitForDone(); }
};

Coda& coda() {
    static Coda c;
    return c;
}

// Set on the queue's thread: a write that reads a file of the queue waits for nothing.
thread_local bool nella_coda = false;

// Queues `scrittura`; `contata`, when given, is set once the write is counted done too.
QFuture<bool> accoda(std::function<bool()> scrittura, std::shared_ptr<std::promise<void>> contata) {
    Coda& c = coda();
    auto promessa = std::make_shared<QPromise<bool>>();
    QFuture<bool> futuro = promessa->future();
    promessa->start();
    ++c.in_corso;
    c.pool.start([&c, promessa, contata = std::move(contata), scrittura = std::move(scrittura)] {
        nella_coda = true;
        bool fatto = false;
        try {
            fatto = scrittura();
        } catch (...) {
            fatto = false;
        }
        promessa->addResult(fatto);
        promessa->finish();
        // Counted done once its outcome is out: while the queue says a write is in progress, a
        // failure of it is still to be told, never lost by one who waits only while it does.
        --c.in_corso;
        if (contata) contata->set_value();
    });
    return futuro;
}

} // namespace

QFuture<bool> accoda_scrittura(std::function<bool()> scrittura) { return accoda(std::move(scrittura), nullptr); }

void attendi_scritture() {
    if (nella_coda || !scritture_in_corso()) return;
    // The queue is taken in order: a marker queued now runs once all asked before it have, and is
    // counted done after them.
    auto contata = std::make_shared<std::promise<void>>();
    auto fatto = contata->get_future();
    accoda([] { return true; }, contata);
    fatto.wait();
}

void attendi_scrittura(QFuture<bool> scrittura) {
    if (nella_coda || scrittura.isFinished()) return;
    scrittura.waitForFinished();
}

bool scritture_in_corso() { return coda().in_corso.load() > 0; }

} // namespace vm::file
