#pragma once
// The toolkit's file dialog, opened the one way every window opens it: the platform's own dialog
// where there is one, else the toolkit's, whose columns are then made wide enough for their
// captions in the interface's language ("Dimensione", "Data di modifica") and for their texts
// (sizes, types, dates) as the folder's rows come in, which the toolkit's fixed widths would cut,
// the dialog made wider, as far as the screen allows, to hold them in view; its sizes and dates
// are written in the interface's language (locale_qt()), not the system's.
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace vm::ui {

enum class SceltaFile {
    Apri,       // one existing file
    ApriMolti,  // one or more existing files
    Salva,      // a file to write; `iniziale` may name the file proposed
    Cartella,   // an existing folder
};

// What the user chose (empty when cancelled). `filtro` as QFileDialog takes it ("Name (*.csv)").
// Every call shows the program's one dialog, kept from its first use to the program's end, over
// `proprietario` while open: closing it writes nothing (the toolkit writes the dialog's state,
// its folders and columns, once, when the dialog goes).
QStringList scegli_file(QWidget* proprietario, SceltaFile scelta, const QString& titolo, const QString& iniziale = {},
                        const QString& filtro = {});

// Lets the kept dialog go now, its state written (the application's end does it too; a test that
// points the toolkit's settings elsewhere lets it go before it puts them back).
void lascia_dialogo_file();

// Widens the columns of an open toolkit file dialog to their captions and texts (the names' column
// aside, which takes what is left), and the dialog to hold them.
void colonne_intere(QFileDialog* dialogo);

} // namespace vm::ui
