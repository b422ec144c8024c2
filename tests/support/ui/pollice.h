#pragma once
// Where a scroll bar's thumb reads on the screen: along the bar's middle, between its two arrow
// buttons, the run drawn clearly darker than the lightest part of the track (its first and last
// pixel from the bar's top or left; {-1, -1} when nothing stands out).
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <utility>

inline std::pair<int, int> pollice_visibile(QScrollBar* barra) {
    const QImage img = barra->grab().toImage();
    const bool verticale = barra->orientation() == Qt::Vertical;
    const int lungo = verticale ? img.height() : img.width(), largo = verticale ? img.width() : img.height();
    const auto grigio = [&](int i) { return qGray(verticale ? img.pixel(largo / 2, i) : img.pixel(i, largo / 2)); };
    int chiaro = 0;
    for (int i = largo; i < lungo - largo; ++i) chiaro = std::max(chiaro, grigio(i));
    int primo = -1, ultimo = -1;
    for (int i = largo; i < lungo - largo; ++i)
        if (grigio(i) < chiaro - 24) {
            if (primo < 0) primo = i;
            ultimo = i;
        }
    return {primo, ultimo};
}
