#pragma once
// Printing a window as it is laid out at that moment: its client area with the children that are
// shown, on the current page, drawn as painter commands so that its texts print as text.
#include "printing/printer.h"

class QWidget;

namespace vm::ui {

// Puts the image of `finestra` on the current page of `stampante`, scaled to fit the printable
// area with its proportions kept, from the page's top-left corner. A failure of the printer is
// kept by the printer (Printer::error), as for any other output.
void stampa_immagine_finestra(print::Printer& stampante, QWidget* finestra);

} // namespace vm::ui
