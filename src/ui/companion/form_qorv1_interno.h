#pragma once
// What the files of form_qorv1 share and no other window sees.
#include "ui/companion/form_qorv1.h"

namespace vm::ui::compagno {

// The height of a grid row, in twips.
inline constexpr int altezza_riga = 345;

// Counts a long operation of the window while it lives: the autosave waits until none is under way.
class Operazione {
public:
    explicit Operazione(form_qorv1* f) : f_(f) { ++f_->operazioni_; }
    ~Operazione() { --f_->operazioni_; }
    Operazione(const Operazione&) = delete;
    Operazione& operator=(const Operazione&) = delete;

private:
    form_qorv1* f_;
};

} // namespace vm::ui::compagno
