#pragma once
// The program folder's lock this run holds: taken at the start (ui/shell/avvio.h), kept for the
// rest of the run, let go when the run moves to another folder or its folder goes (a test's).
#include <QLockFile>
#include <QString>

#include <memory>

namespace vm::ui {

struct BloccoTenuto {
    QString cartella;                // the folder whose lock is held; empty when none is
    std::unique_ptr<QLockFile> file;
    int uscita = 0;                  // the exit status of the last start refused
};

BloccoTenuto& blocco_tenuto();
// Lets the lock held go (its file removed), before its folder goes.
void lascia_blocco_tenuto();

} // namespace vm::ui
