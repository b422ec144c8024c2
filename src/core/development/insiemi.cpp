#include "core/development/insiemi.h"
#include <bit>

namespace vm::sviluppo {

std::uint64_t Filtrate::totale(Gruppi gruppi) const {
    std::uint64_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (gruppi.test(k)) t += numeri[k].size();
    return t;
}

Presenze presenze_di(const Sviluppo& sviluppo, int k, const std::vector<std::uint32_t>& numeri) {
    Presenze p{};
    for (std::uint32_t numero : numeri)
        for (std::uint32_t b = sviluppo.scommessa(k, numero).partite(); b; b &= b - 1)
            ++p[std::countr_zero(b)];
    return p;
}

} // namespace vm::sviluppo
