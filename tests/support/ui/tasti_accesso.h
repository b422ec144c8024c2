#pragma once
// Access keys (the letter after '&' in a caption, pressed with Alt) of every window of a program's
// catalogue, in one language: two controls of one window showing together with the same letter
// make Alt+letter reach neither.
#include "ui/common/finestra.h"

#include <QStringList>

// One line per shared letter: "window: x: "caption1", "caption2"". The windows are made through
// the Registry in `lingua` ("italiano", "inglese") and unloaded again.
QStringList tasti_accesso_condivisi(const vm::ui::Catalogo& catalogo, const QString& lingua);
