#include "core/maths/combinatoria.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace vm::matematica {

double fattoriale(int n) {
    if (n < 0) return 0.0;
    double f = 1.0;
    for (int i = 2; i <= n && f != std::numeric_limits<double>::infinity(); ++i) f *= i;
    return f;
}

std::int64_t combinazioni64(int n, int k) {
    if (n < 0 || k < 0 || k > n)
        throw std::domain_error("combinations of " + std::to_string(k) + " out of " + std::to_string(n));
    if (k > n - k) k = n - k;
    // After step i the value is C(n - k + i, i): every division is exact.
    __extension__ using U128 = unsigned __int128;  // a GCC/Clang type: no product of two int64 overflows it
    U128 c = 1;
    for (int i = 1; i <= k; ++i) {
        c = c * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
        if (c > static_cast<U128>(std::numeric_limits<std::int64_t>::max()))
            throw std::overflow_error("combinations of " + std::to_string(k) + " out of " + std::to_string(n));
    }
    return static_cast<std::int64_t>(c);
}

std::int32_t combinazioni(int n, int k) {
    const std::int64_t c = combinazioni64(n, k);
    if (c > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("combinations of " + std::to_string(k) + " out of " + std::to_string(n));
    return static_cast<std::int32_t>(c);
}

} // namespace vm::matematica
