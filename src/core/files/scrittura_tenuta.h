#pragma once
// The writes of one file through the ordered write queue (scritture_in_coda.h), the last one kept
// so that a reader of that file waits for it, and for no other write of the queue.
#include <QFuture>

#include <functional>
#include <mutex>

namespace vm::file {

class ScritturaTenuta {
public:
    // Queues `scrittura` after the writes already asked; the future gives its outcome.
    QFuture<bool> accoda(std::function<bool()> scrittura);
    // Blocks until the last write queued here has run (at once on the queue's own thread).
    void attendi();

private:
    std::mutex mutex_;
    QFuture<bool> ultima_;
};

} // namespace vm::file
