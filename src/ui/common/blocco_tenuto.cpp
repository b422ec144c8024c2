/*
 * Keeps one folder lock for the whole process, made at the first call.
 */
#include "ui/common/blocco_tenuto.h"

namespace vm::ui {

BloccoDellaCorsa& blocco_tenuto() {
    static BloccoDellaCorsa b(QStringLiteral("Il programma è già aperto in questa cartella."));
    return b;
}

void lascia_blocco_tenuto() { blocco_tenuto().rilascia(); }

} // namespace vm::ui
