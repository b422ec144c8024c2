#pragma once
// Files written off the interface thread, one after another in the order they were asked: a
// later write is never overtaken by an earlier one, so the last content asked is the one that
// stays. Each write is a safe save (scrivi_sicuro, or a function that makes one), as atomic and
// durable as when it was made on the spot; its outcome comes back as a future, so that a failure
// is still said. A reader of a file this program writes so waits for the writes asked before it
// (attendi_scritture), and so does the program before it ends: none is lost.
#include <QFuture>

#include <functional>

namespace vm::file {

// Queues `scrittura` (true when done) after the writes already asked; an exception it throws
// counts as a failure. The future is finished once it has run.
QFuture<bool> accoda_scrittura(std::function<bool()> scrittura);

// Blocks until every write asked before the call has run.
void attendi_scritture();
// Blocks until `scrittura` (a future accoda_scrittura gave) has run, and no longer: the writes
// queued after it are not waited for. On the queue's own thread, where a write still queued runs
// after the one running, it returns at once.
void attendi_scrittura(QFuture<bool> scrittura);

// Whether a write asked is still queued or running, or its outcome (the future) not yet given.
bool scritture_in_corso();

} // namespace vm::file
