/*
 * Holds a progress value within its limits, steps the two positions of a scrolling wave kept by
 * the caller, and computes the wave's colour at a column.
 */
#include "core/shell/grprogress.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vm::shell {

Esito controllo_limiti(std::int16_t valore, std::int16_t minimo, std::int16_t massimo) {
    Esito e{valore, false, Stato::Movimento};
    if (e.valore >= massimo) e = {massimo, true, Stato::Massimo};
    // Tested last, so the minimum wins when the limits meet: 0 between 0 and 0 ends as
    // Stato::Minimo.
    if (e.valore <= minimo) e = {minimo, true, Stato::Minimo};
    return e;
}

Onda onda_iniziale(int larghezza) { return {0, larghezza}; }

void muovi_onda(Onda& o, int larghezza) {
    if (o.left1 >= -larghezza) o.left1 -= passo_onda;
    else o.left1 = o.left2 + larghezza - sovrapposizione_onda;
    // left1 has already changed in this call, so a wrap places left2 from its new position.
    if (o.left2 >= -larghezza) o.left2 -= passo_onda;
    else o.left2 = o.left1 + larghezza - sovrapposizione_onda;
}

namespace {
struct Nodo {
    int colonna;
    int rosso;
    int verde;
};
// The turning points of the wave; between two of them the colour runs linearly.
constexpr std::array<Nodo, 5> nodi{{{0, 51, 102}, {190, 153, 203}, {417, 51, 102}, {645, 152, 203},
                                    {onda_larghezza_px - 1, 51, 102}}};

int interpola(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }
} // namespace

unsigned colore_onda(int colonna) {
    colonna = std::clamp(colonna, 0, onda_larghezza_px - 1);
    // The clamp ensures a match at the last node; starting from the second keeps dopo - 1 valid.
    auto dopo = std::find_if(nodi.begin() + 1, nodi.end(), [&](const Nodo& n) { return colonna <= n.colonna; });
    const Nodo& b = *dopo;
    const Nodo& a = *(dopo - 1);
    const double t = double(colonna - a.colonna) / double(b.colonna - a.colonna);
    const unsigned r = unsigned(interpola(a.rosso, b.rosso, t));
    const unsigned g = unsigned(interpola(a.verde, b.verde, t));
    // Column 95 is halfway to 190: red 102, green 152.5 rounded to 153, so 0x6699FF.
    return (r << 16) | (g << 8) | 0xFFu;
}

} // namespace vm::shell
