#pragma once
// The check of a program's catalogue (ui/common/finestra.h) against the windows the program
// declares: every built window is declared, every pending one is not, every procedure exists
// on its window's class with its argument types, and no enabled menu item or button opens a
// window that is not there to open.
#include "ui/common/finestra.h"

#include <QStringList>

// One line per fault; empty when the catalogue holds. The windows that own the listed controls
// are made (through the Registry) to read their controls' state, and unloaded again when the
// check made them.
QStringList verifica_catalogo(const vm::ui::Catalogo& catalogo);

// What a catalogue header (ui/shell/finestre.h, ui/companion/finestre.h) defines, read from its
// text: window names and "window.procedure(types)" signatures.
struct CatalogoScritto {
    QStringList finestre;
    QStringList procedure;
    QStringList errori;  // definitions whose constant's name is not the name it holds
};
CatalogoScritto leggi_catalogo(const QString& percorso);

// Every id that the header defines is in the catalogue's list and the reverse.
QStringList confronta_catalogo(const vm::ui::Catalogo& catalogo, const QString& percorso);

// Files under src/ that define a window id or a procedure outside a catalogue header.
QStringList id_fuori_dai_cataloghi(const QString& cartella_src);

// Places under src/ that run a window's procedure by a name written there
// (invokeMethod(w, "name", ...)) rather than through a catalogue id: "file: name".
QStringList chiamate_per_nome(const QString& cartella_src);
