#pragma once
// Qt's own texts in the interface language: the standard dialogs (the file dialog of the PDF
// printout, the colour and font dialogs), the standard buttons of boxes not made by msgbox, the
// context menu of text boxes.
#include <QLocale>
#include <QString>

namespace vm::ui {

// For "italiano" installs Qt's Italian translations (qtbase_it, from Qt's translations folder,
// else from the `translations` folder of the program folder) in the application; for any other
// language removes them, so that Qt speaks English. Run it once the language is read at start
// and after every change of language: windows and dialogs opened afterwards follow it, those
// already open keep their texts. False when the Italian translations cannot be found or there is
// no application (Qt then speaks English); nothing else changes.
bool installa_traduzioni_qt(const QString& lingua);

// The locale of the language last given to installa_traduzioni_qt() (Italian of Italy for
// "italiano", English for any other, English before the first): the dates and sizes of the file
// dialogs are shown in it. The program's own texts keep their fixed formats.
QLocale locale_qt();

} // namespace vm::ui
