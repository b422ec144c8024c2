#include "printing/centraincolonna.h"

namespace vm::print {

void centraincolonna(Printer& printer, const QString& testo, float offset, float sinistra, float destra, float y,
                     bool zero) {
    const QString text = !zero && testo == QLatin1String("0") ? QString() : testo;
    printer.setCurrentY(y);
    const float w = printer.textWidth(text);
    printer.setCurrentX(offset + sinistra + (destra - sinistra) / 2.0f - w / 2.0f);
    printer.print(text);
}

} // namespace vm::print
