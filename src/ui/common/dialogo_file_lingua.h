#pragma once
// The toolkit's file dialog shows the sizes and dates of its rows in the system's locale, whatever
// language the program speaks: here they are shown in the language of the interface instead.
class QFileDialog;
class QLocale;

namespace vm::ui {

// The rows of `dialogo` (its sizes, its dates of change) shown in `locale`; its other texts as
// the toolkit gives them.
void mostra_in_lingua(QFileDialog* dialogo, const QLocale& locale);

} // namespace vm::ui
