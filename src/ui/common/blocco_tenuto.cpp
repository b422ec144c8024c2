#include "ui/common/blocco_tenuto.h"

namespace vm::ui {

BloccoTenuto& blocco_tenuto() {
    static BloccoTenuto b;
    return b;
}

void lascia_blocco_tenuto() {
    auto& b = blocco_tenuto();
    b.file.reset();
    b.cartella.clear();
}

} // namespace vm::ui
