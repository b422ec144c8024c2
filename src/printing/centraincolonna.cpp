#include "printing/centraincolonna.h"

#include <algorithm>
#include <cmath>

namespace vm::print {

void centraincolonna(Printer& printer, const QString& testo, float offset, float sinistra, float destra, float y,
                     bool zero) {
    const QString text = !zero && testo == QLatin1String("0") ? QString() : testo;
    printer.setCurrentY(y);
    const float w = printer.textWidth(text);
    printer.setCurrentX(offset + sinistra + (destra - sinistra) / 2.0f - w / 2.0f);
    printer.print(text);
}

namespace {

// Below this share of its size a face is squeezed too far to read well: the narrow face takes over.
constexpr float riduzione_massima = 0.8f;

// The largest size, in quarter points, at which a text of width `larga` at `punti` fits `posto`.
float misura_adatta(float punti, float larga, float posto) {
    return std::max(1.0f, std::floor(4.0f * punti * posto / larga) / 4.0f);
}

} // namespace

void testo_in_colonna(Printer& printer, const QString& testo, float centro, float regola_sx, float regola_dx, float y,
                      bool zero) {
    const QString text = !zero && testo == QLatin1String("0") ? QString() : testo;
    const FontSpec originale = printer.font();
    const float fine = y + printer.textHeight(text);
    const float sx = regola_sx + margine_regola;
    const float posto = std::max(0.0f, regola_dx - margine_regola - sx);
    float larga = printer.textWidth(text);
    if (larga > posto && larga > 0) {
        FontSpec adatto = originale;
        adatto.size = misura_adatta(originale.size, larga, posto);
        if (adatto.size < riduzione_massima * originale.size) {
            adatto.name = QStringLiteral("Liberation Sans Narrow");
            adatto.size = originale.size;
            printer.setFont(adatto);
            const float stretta = printer.textWidth(text);
            if (stretta > posto) adatto.size = misura_adatta(originale.size, stretta, posto);
        }
        printer.setFont(adatto);
        // The same baseline as the row's other texts.
        y += ascentCells(originale) - ascentCells(adatto);
        larga = printer.textWidth(text);
    }
    printer.setCurrentY(y);
    printer.setCurrentX(std::max(sx, std::min(centro - larga / 2.0f, sx + posto - larga)));
    printer.print(text);
    printer.setFont(originale);
    printer.setCurrentY(fine);
}

} // namespace vm::print
