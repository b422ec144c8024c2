/*
 * Rounds a quotient of whole numbers to one decimal in integer arithmetic, turning to double only
 * for the final division by 10.
 */
#include "core/maths/arrotondamento.h"

#include <limits>
#include <stdexcept>

namespace vm::matematica {

double decimo_esatto(std::int64_t numeratore, std::int64_t denominatore) {
    if (denominatore == 0) throw std::domain_error("share with a zero denominator");
    constexpr auto limite = std::numeric_limits<std::int64_t>::max() / 10;
    // The smallest int64 has no positive counterpart, so the sign change below would overflow.
    if (numeratore > limite || numeratore < -limite || denominatore == std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("share too large to round");
    if (denominatore < 0) numeratore = -numeratore, denominatore = -denominatore;
    const std::int64_t decimi = numeratore * 10;
    std::int64_t quoziente = decimi / denominatore;
    const std::int64_t resto = decimi % denominatore;  // same sign as the numerator
    // Compare twice the remainder with the denominator without overflowing.
    const std::int64_t meta = resto < 0 ? -resto : resto;
    // For 325/4, 3250 / 4 is 812 with remainder 2; 2 >= 4 - 2, so 813 and 81.3.
    if (meta >= denominatore - meta) quoziente += resto < 0 ? -1 : 1;
    return double(quoziente) / 10;
}

} // namespace vm::matematica
