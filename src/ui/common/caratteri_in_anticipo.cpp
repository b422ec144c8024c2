#include "ui/common/caratteri_in_anticipo.h"

#include <QFontDatabase>

#include <system_error>

namespace vm::ui {

CaratteriInAnticipo::CaratteriInAnticipo() {
    try {
        riempimento_ = std::async(std::launch::async, [] { (void)QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to fill it on: the first text fills it, as it always did.
    }
}

CaratteriInAnticipo::~CaratteriInAnticipo() {
    if (riempimento_.valid()) riempimento_.wait();
}

} // namespace vm::ui
