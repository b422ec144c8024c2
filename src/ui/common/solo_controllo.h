#pragma once
// While a window waits for work that the user may stop, one control takes the user's input: the
// wait is a step (attesa.h) whose stop button is that control, which Esc presses too, so every
// other window of the program lets the input go by while painting and timers go on.
#include "ui/common/attesa.h"

namespace vm::ui {

class SoloControllo {
public:
    explicit SoloControllo(QWidget* controllo) : arresto_(controllo, true) {}

private:
    CursoreAttesa passo_;
    PulsanteArresto arresto_;
};

} // namespace vm::ui
