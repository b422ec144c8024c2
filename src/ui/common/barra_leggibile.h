#pragma once
// A scroll bar whose thumb reads as the thumb: drawn darker than its track, which is drawn in the
// colour of a cell's ground. (The toolkit's own look draws a long thumb lighter than a short
// track, and the short track at the bottom reads as a thumb there.)
class QScrollBar;

namespace vm::ui {

void barra_leggibile(QScrollBar* barra);

} // namespace vm::ui
