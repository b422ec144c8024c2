#include "core/text/numeri_letti.h"

#include <cmath>
#include <limits>

namespace vm::fmt {

std::optional<int> intero_entro(double x, int minimo, int massimo) {
    if (!std::isfinite(x) || x < minimo || x > massimo) return std::nullopt;
    return static_cast<int>(x);
}

float leggi_single(seq::Reader& r) {
    const double x = r.number();
    if (!std::isfinite(x) || std::fabs(x) > double(std::numeric_limits<float>::max()))
        throw seq::DamagedFile(QStringLiteral("a number beyond a Single: %1").arg(x).toStdString());
    return static_cast<float>(x);
}

} // namespace vm::fmt
