#pragma once
// The pictures of the main program's splash window, drawn: the build draws them once
// (src/ui/strumenti/scrivi_immagini_splash.cpp) and the program shows them as drawn
// (ui/shell/immagini.h), so that its start draws no picture.
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vm::ui {

inline constexpr QSize lato_splash{600, 406};
inline constexpr QSize lato_aggiornamento{150, 40};

// The splash picture in the language ("italiano" or "inglese"): opaque.
QPixmap disegna_splash(const QString& lingua);
// The updater button's picture in the language: transparent around its rounded frame.
QPixmap disegna_aggiornamento(const QString& lingua);

// The pictures as the build keeps them, in this order: the splash in Italian and in English
// (formato_splash), then the updater button in Italian and in English (formato_aggiornamento);
// each kept as its rows top to bottom, byte_per_pixel bytes a pixel, no padding. The build
// writes beside them their sizes and formats as drawn, which the program checks as it is compiled
// against what it shows (ui/shell/immagini.cpp).
inline constexpr QImage::Format formato_splash = QImage::Format_RGB32;
inline constexpr QImage::Format formato_aggiornamento = QImage::Format_ARGB32_Premultiplied;
inline constexpr int byte_per_pixel = 4;
inline constexpr const char* lingue_immagini[] = {"italiano", "inglese"};
QList<QImage> immagini_da_conservare();

} // namespace vm::ui
