#pragma once
// A window's design texts are Italian: traduci_finestra gives every non-empty caption of the
// window (its title, labels, buttons, check and option boxes, frames, menus and menu items,
// tab titles) its text in the interface language. It can run again after a change of language:
// each caption is translated from its Italian design text, kept aside at the first call.
#include <QString>

class QObject;
class QWidget;

namespace vm::ui {

void traduci_finestra(QWidget* finestra);

// Keeps a control's caption out of traduci_finestra: a caption that is not an interface text
// (a placeholder the window fills in, a value, a line of the settings file).
void non_tradurre(QObject* controllo);

// The Italian design text of a caption translated by traduci_finestra (or its current text).
QString testo_design(const QObject* controllo);

} // namespace vm::ui
