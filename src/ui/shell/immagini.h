#pragma once
// The pictures of the splash window, in an Italian and an English form, as the build drew them
// (ui/common/disegno_splash.h): shown without being drawn.
#include <QPixmap>
#include <QString>

namespace vm::ui::shell {

// The splash picture (600 x 406 pixels) in the language ("italiano" or "inglese").
QPixmap immagine_splash(const QString& lingua);
// The updater button's picture.
QPixmap immagine_aggiornamento(const QString& lingua);

} // namespace vm::ui::shell
