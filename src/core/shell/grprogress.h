#pragma once
// The engine of the progress bar control: the limit check of its value, the movement of the wave
// strip and the colours of the wave picture. Positions are in twips.
#include <cstdint>

namespace vm::shell {

// The three states of a bar: moving, stopped at the maximum, stopped at the minimum.
enum class Stato { Movimento, Massimo, Minimo };

struct Esito {
    std::int16_t valore;  // the value after the check (clamped to a limit when one was reached)
    bool limite;          // a limit was reached: the strip stops and `stato` is shown
    Stato stato;          // meaningful when `limite`
};

// The check run whenever the value changes: at or above the maximum the value becomes the maximum;
// then, at or below the minimum, it becomes the minimum (which wins when the two limits cross).
// A value between the limits changes nothing.
Esito controllo_limiti(std::int16_t valore, std::int16_t minimo, std::int16_t massimo);

// Two copies of the wave picture scroll right to left: each tick moves a copy 100 twips left
// while it still shows (left edge at or right of minus its width), and otherwise puts it back
// behind the other copy, overlapping it by 120 twips. The first copy is handled first.
inline constexpr int passo_onda = 100;
inline constexpr int sovrapposizione_onda = 120;
struct Onda {
    int left1 = 0;  // picMove
    int left2 = 0;  // picMove2
};
// Placement at creation: the second copy directly behind the first.
Onda onda_iniziale(int larghezza);
void muovi_onda(Onda& onda, int larghezza);

// The wave picture: 835 x 256 pixels, all rows alike, blue 255 throughout; red and green rise and
// fall smoothly across the columns. The colour of a column as 0xRRGGBB.
inline constexpr int onda_larghezza_px = 835;
inline constexpr int onda_altezza_px = 256;
unsigned colore_onda(int colonna);

} // namespace vm::shell
