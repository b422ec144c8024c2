#pragma once
// The main program's folder lock, held for the rest of the run (taken at the start, ui/shell/avvio.h),
// kept where both programs' code can reach it: a run moved to another folder, or whose folder goes
// (a test's), lets it go.
#include "ui/common/cartella_rifiutata.h"

namespace vm::ui {

BloccoDellaCorsa& blocco_tenuto();
// Lets the lock held go (its file removed), before its folder goes.
void lascia_blocco_tenuto();

} // namespace vm::ui
