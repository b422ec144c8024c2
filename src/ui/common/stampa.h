#pragma once
// The printer behind every window's print button. Where there is something to print on (the
// system's default printer, or the destination a test installed) the printout goes there; on a
// machine with no printer installed the user names a PDF file and the printout goes to it.
#include "printing/printer.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vm::ui {

// The printer for a printout of `finestra`. With no printer installed, asks for a PDF file
// (proposed in the home folder under the window's title; ".pdf" added when the name has no such
// ending). Null when the user cancels: then nothing is printed and nothing is said.
std::unique_ptr<print::Printer> stampante_finestra(QWidget* finestra);

// After the printout has ended: its failure, if any, reaches the user in one message box.
// True when the printout succeeded.
bool esito_stampa(const print::Printer& stampante, QWidget* finestra);

// The dialog behind the PDF choice (owner, title, proposed file path) -> chosen file or "";
// tests replace it. An empty function restores the standard dialog.
using DialogoFilePdf = std::function<QString(QWidget*, const QString&, const QString&)>;
void imposta_dialogo_file_pdf(DialogoFilePdf dialogo);

} // namespace vm::ui
