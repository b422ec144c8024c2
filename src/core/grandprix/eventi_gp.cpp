/*
 * Holds the texts of the four events and decides from a driver's two positions whether an event
 * came true. posizione_nota turns an archive's text into the optional number that evento_avverato
 * takes, so a position not entered travels as an empty optional.
 */
#include "core/grandprix/eventi_gp.h"

#include "core/archives/grandprix/posizioni.h"

#include <array>

namespace vm::gp {
namespace {
struct Evento {
    const char* testo;
    const char* abbr;
};
// The order is the code order from 4: code 6 reads catalogo[2], "Vincente GP".
constexpr std::array<Evento, eventi_gp> catalogo{{
    {"Classificato", "Class."},
    {"Non Classificato", "Non Class."},
    {"Vincente GP", "Vincente GP"},
    {"Pole Position", "Pole Posit."},
}};
} // namespace

QString evento_testo_gp(int codice) {
    return evento_gp_valido(codice) ? QString::fromUtf8(catalogo[std::size_t(codice - primo_evento_gp)].testo) : QString();
}

QString evento_abbr_gp(int codice) {
    return evento_gp_valido(codice) ? QString::fromUtf8(catalogo[std::size_t(codice - primo_evento_gp)].abbr) : QString();
}

int evento_da_testo_gp(const QString& testo) {
    for (int c = primo_evento_gp; c <= ultimo_evento_gp; ++c)
        if (testo == evento_testo_gp(c)) return c;
    return 0;
}

std::optional<int> posizione_nota(const QString& testo) {
    const QString t = testo.trimmed();
    // The empty test must come before at(0), which needs a character; the digit test turns away
    // texts such as "-1".
    if (t.isEmpty() || t == QLatin1String(pos_vuota) || !t.at(0).isDigit()) return std::nullopt;
    return valore_posizione(t);
}

bool evento_avverato(int codice, std::optional<int> partenza, std::optional<int> arrivo) {
    // 200 stands for "not entered" wherever it comes from (a table field holds it as a number);
    // -1 is no position at all.
    const int a = arrivo.value_or(-1) == 200 ? -1 : arrivo.value_or(-1);
    const int p = partenza.value_or(-1) == 200 ? -1 : partenza.value_or(-1);
    switch (codice) {
    // The lower bound keeps out the -1 of a missing arrival. An arrival of 101 or more makes none
    // of 4, 5 and 6 come true.
    case 4: return a >= 0 && a < 100;
    case 5: return a == 100;
    case 6: return a == 1;
    case 7: return p == 1;
    default: return false;
    }
}

} // namespace vm::gp
