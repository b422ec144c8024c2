#pragma once
// The layering of the source tree, checked from the #include lines of its files:
// - src/core and src/printing include no window header (ui/...) and no header of the Qt Widgets
//   module; src/core also none of Qt Gui or Qt PrintSupport, nor printing/...;
// - src/ui/common (used by every window of both programs) includes only ui/common; src/ui/shared
//   (windows both programs show) only ui/common and ui/shared;
// - the two programs' window folders never include each other: src/ui/companion (the
//   companion's windows) and src/apps/qorv include no ui/<folder> of the main program, and the
//   main program's window folders and src/apps/velmar_eng include nothing of ui/companion.
#include <set>
#include <string>
#include <vector>

namespace vm::prova {

struct FileSorgente {
    std::string percorso;  // relative to src/, with '/' (core/db/database.cpp)
    std::string testo;
};

// Header names of the Qt modules that the rules name (QWidget, qwidget.h, ...), as found in each
// module's include folder. A name that Qt Core also has is not taken as another module's.
struct ModuliQt {
    std::set<std::string> widgets, gui, print_support;
};

struct Violazione {
    std::string file;
    int riga = 0;             // 1-based
    std::string inclusione;   // what the line includes
    std::string regola;       // which rule it breaks, in words
};

std::vector<Violazione> controlla_strati(const std::vector<FileSorgente>& file, const ModuliQt& moduli);

// Every .h and .cpp below `src` (the source tree's src folder).
std::vector<FileSorgente> leggi_sorgenti(const std::string& src);

// The header names of a module's include folder (`cartella`/QtWidgets, ...); empty when missing.
std::set<std::string> intestazioni_modulo(const std::string& cartella);

} // namespace vm::prova
