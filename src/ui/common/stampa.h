#pragma once
// The printer behind every window's print button. Where there is something to print on (the
// system's default printer, or the destination a test installed) the printout goes there; on a
// machine with no printer installed the user names a PDF file and the printout goes to it.
#include "printing/printer.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace vm::print {
class Lavoro;
}

namespace vm::ui {

// One print command of a window. While it lives, every printer stampante_finestra hands out
// prints into one job: a PDF file is asked for once, whatever the number of printouts the
// command runs, and the document is sent when the command ends (a failure of that step said in
// one message box). `nome_stampa` names the printout in the proposed file name.
class ComandoStampa {
public:
    ComandoStampa(QWidget* finestra, QString nome_stampa);
    ~ComandoStampa();
    ComandoStampa(const ComandoStampa&) = delete;
    ComandoStampa& operator=(const ComandoStampa&) = delete;

private:
    friend std::unique_ptr<print::Printer> stampante_finestra(QWidget*, const QString&);
    QWidget* finestra_;
    QString nome_;
    std::unique_ptr<print::Lavoro> lavoro_;
    bool scelto_ = false;  // the destination was decided (or the choice cancelled)
    ComandoStampa* esterno_;
};

// The printer for a printout of `finestra`, named `nome_stampa` ("Sviluppo", "Tabulato").
// Inside a ComandoStampa, a printer of its job (null when the user cancelled the file choice or
// the job cannot print). Alone, a job of its own. With no printer installed, asks for a PDF
// file: proposed as "<system> - <printout>.pdf" ("<printout>.pdf" when the system in memory has
// no name) in the folder of the last PDF printout, else the home folder; ".pdf" added when the
// name has no such ending. Null when the user cancels: then nothing is printed and nothing is said.
std::unique_ptr<print::Printer> stampante_finestra(QWidget* finestra, const QString& nome_stampa);

// The window whose "Tag" property holds the name of the system in memory (the main window),
// for the proposed file names; forgotten when it is destroyed.
void imposta_sistema_in_memoria(QObject* finestra_principale);

// After the printout has ended: its failure, if any, reaches the user in one message box.
// True when the printout succeeded.
bool esito_stampa(const print::Printer& stampante, QWidget* finestra);

// The dialog behind the PDF choice (owner, title, proposed file path) -> chosen file or "";
// tests replace it. An empty function restores the standard dialog.
using DialogoFilePdf = std::function<QString(QWidget*, const QString&, const QString&)>;
void imposta_dialogo_file_pdf(DialogoFilePdf dialogo);

} // namespace vm::ui
