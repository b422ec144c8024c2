/*
 * Builds the stake, tax and bonus lists anew on each call, in ascending order, so an entry's
 * position determines its value.
 */
#include "core/development/liste_denaro.h"
#include "core/text/formats.h"

namespace vm::sviluppo {

QStringList lista_importi() {
    QStringList l;
    // 18 entries below 1,00, then 500 x 20, then 1500 whole values.
    l.reserve(11518);
    for (int v = 0; v <= 500; ++v)
        for (int i = v == 0 ? 2 : 0; i < 20; ++i)
            l << fmt::format(static_cast<float>(v) + static_cast<float>(i) * 0.05f, "##0.00");
    for (int v = 501; v <= 2000; ++v) l << fmt::format(v, "##0.00");
    return l;
}

QStringList lista_tasse() {
    QStringList l;
    for (int v = 0; v <= 20; ++v) l << QString::number(v);
    return l;
}

QStringList lista_bonus() {
    QStringList l;
    l.reserve(11901);
    for (int i = 0; i <= 11900; ++i) l << fmt::format(i / 100.0, "#0.00");
    return l;
}

} // namespace vm::sviluppo
