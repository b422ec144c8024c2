#pragma once
// One print job over several printouts: a summary and its development, the sections of a table.
// Each printout draws on its own Printer, as when it prints alone, but every page goes to the one
// destination, and the document is sent once, when the job ends: one file, one sheet stack.
#include "printing/backend.h"
#include <memory>

namespace vm::print {

class Lavoro {
public:
    explicit Lavoro(std::unique_ptr<Backend> destinazione);
    // Ends the document if it was not ended.
    ~Lavoro();
    Lavoro(const Lavoro&) = delete;
    Lavoro& operator=(const Lavoro&) = delete;

    // A back end for one printout of the job: its end of document only closes its last page.
    std::unique_ptr<Backend> documento();
    // Whether a page of the job could not begin: the following printouts have nothing to print on.
    bool fallito() const;
    // Sends the document, when a page was printed; the failure of that last step, if any.
    // Once only: later calls return None.
    PrintError fine();
    QString destinazione() const;

    struct Stato;  // shared with the printouts' back ends, which may outlive the job

private:
    std::shared_ptr<Stato> stato_;
};

} // namespace vm::print
