/*
 * Queues one file's writes and waits for the latest of them.
 */
#include "core/files/scrittura_tenuta.h"

#include "core/files/scritture_in_coda.h"

namespace vm::file {

QFuture<bool> ScritturaTenuta::accoda(std::function<bool()> scrittura) {
    // Held across both steps, so that `ultima_` is the write queued last even when two threads ask
    // together.
    const std::lock_guard blocco(mutex_);
    ultima_ = accoda_scrittura(std::move(scrittura));
    return ultima_;
}

void ScritturaTenuta::attendi() {
    QFuture<bool> ultima;
    {
        // Copied out, so that the wait holds no lock.
        const std::lock_guard blocco(mutex_);
        ultima = ultima_;
    }
    attendi_scrittura(ultima);
}

} // namespace vm::file
