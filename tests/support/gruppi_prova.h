#pragma once
// The group sizes a test ticks, as the set the development takes.
#include "core/development/sviluppo.h"

#include <initializer_list>

inline vm::sviluppo::Gruppi gruppi(std::initializer_list<int> ks) {
    vm::sviluppo::Gruppi g;
    for (int k : ks) g.set(std::size_t(k));
    return g;
}
