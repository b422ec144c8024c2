/*
 * Finds the inclusions that cross the program's layers. leggi_sorgenti loads the .h and .cpp files
 * of a tree, and controlla_strati reads them line by line and hands each inclusion to
 * regola_violata, which gives the text of the first rule broken. The rules compare the starts of
 * paths such as core/ or ui/common/, so they need paths relative to the root, with forward
 * slashes. Only text is read: an inclusion counts even inside an inactive #if.
 */
#include "layering/strati.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace vm::prova {
namespace {

enum class Modulo { nessuno, widgets, gui, print_support };

bool inizia(const std::string& s, const std::string& prefisso) { return s.rfind(prefisso, 0) == 0; }

// "QtWidgets", "QtWidgets/QWidget": the module by its folder; "QWidget", "qwidget.h": by name.
Modulo modulo_qt(const std::string& inclusione, const ModuliQt& moduli) {
    // Without a slash, find gives npos and substr the whole name, so a bare QtWidgets is caught
    // too.
    const std::string cartella = inclusione.substr(0, inclusione.find('/'));
    if (cartella == "QtWidgets") return Modulo::widgets;
    if (cartella == "QtGui") return Modulo::gui;
    if (cartella == "QtPrintSupport") return Modulo::print_support;
    // A path in some other folder is not looked up by name: core/qwidget.h is not taken for Qt's.
    if (inclusione.find('/') != std::string::npos) return Modulo::nessuno;
    if (moduli.widgets.count(inclusione)) return Modulo::widgets;
    if (moduli.gui.count(inclusione)) return Modulo::gui;
    if (moduli.print_support.count(inclusione)) return Modulo::print_support;
    return Modulo::nessuno;
}

// The window folder an inclusion names: "ui/shell/principale.h" -> "shell"; "" when none.
std::string cartella_ui(const std::string& inclusione) {
    if (!inizia(inclusione, "ui/")) return "";
    const std::string resto = inclusione.substr(3);
    return resto.substr(0, resto.find('/'));
}

// A folder belongs to the main program unless it is one of these three, so a new one under ui/
// falls under the rules at once.
bool finestre_principali(const std::string& cartella) {
    return !cartella.empty() && cartella != "common" && cartella != "shared" && cartella != "companion";
}

// The rule that including `inclusione` from `percorso` breaks, or "".
std::string regola_violata(const std::string& percorso, const std::string& inclusione, const ModuliQt& moduli) {
    const bool core = inizia(percorso, "core/");
    const std::string ui = cartella_ui(inclusione);
    const Modulo modulo = modulo_qt(inclusione, moduli);
    if (core || inizia(percorso, "printing/")) {
        if (!ui.empty()) return "the engine and the printer layer include no window header";
        if (modulo == Modulo::widgets) return "the engine and the printer layer use no Qt Widgets";
    }
    // The printer layer may use Qt Gui and Qt Print Support; these two checks are for the engine
    // alone.
    if (core) {
        if (modulo == Modulo::gui || modulo == Modulo::print_support) return "the engine uses Qt Core only";
        if (inizia(inclusione, "printing/")) return "the engine does not include the printer layer";
    }
    if (inizia(percorso, "ui/common/") && !ui.empty() && ui != "common")
        return "ui/common includes no window folder";
    if (inizia(percorso, "ui/shared/") && !ui.empty() && ui != "common" && ui != "shared")
        return "ui/shared includes only ui/common and ui/shared";
    // A file of ui/companion/ that includes ui/shell/principale.h gives the folder shell and stops
    // here, while ui/common and ui/shared are open to both programs.
    if ((inizia(percorso, "ui/companion/") || inizia(percorso, "apps/qorv/")) && finestre_principali(ui))
        return "the companion includes no window of the main program";
    if ((finestre_principali(cartella_ui(percorso)) || inizia(percorso, "apps/velmar_eng/")) && ui == "companion")
        return "the main program includes no window of the companion";
    return "";
}

} // namespace

std::vector<Violazione> controlla_strati(const std::vector<FileSorgente>& file, const ModuliQt& moduli) {
    // The start anchor leaves out an #include commented with //; group 1 is the path without its
    // quotes or angle brackets.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<Violazione> trovate;
    for (const FileSorgente& f : file) {
        std::istringstream righe(f.testo);
        std::string riga;
        // The count also grows on the lines skipped by continue, so n is the line in the file.
        for (int n = 1; std::getline(righe, riga); ++n) {
            std::smatch m;
            if (!std::regex_search(riga, m, include)) continue;
            const std::string inclusione = m[1].str();
            std::string regola = regola_violata(f.percorso, inclusione, moduli);
            if (!regola.empty()) trovate.push_back({f.percorso, n, inclusione, std::move(regola)});
        }
    }
    return trovate;
}

std::vector<FileSorgente> leggi_sorgenti(const std::string& src) {
    std::vector<FileSorgente> file;
    // Throws when src cannot be opened, so a wrong path does not pass as a tree without
    // violations.
    for (const auto& voce : fs::recursive_directory_iterator(src)) {
        const auto estensione = voce.path().extension();
        if (!voce.is_regular_file() || (estensione != ".h" && estensione != ".cpp")) continue;
        std::ifstream in(voce.path(), std::ios::binary);
        std::ostringstream testo;
        testo << in.rdbuf();
        file.push_back({fs::relative(voce.path(), src).generic_string(), testo.str()});
    }
    return file;
}

std::set<std::string> intestazioni_modulo(const std::string& cartella) {
    std::set<std::string> nomi;
    std::error_code errore;
    // With the error code a missing folder gives an empty set and no exception. Files without an
    // extension are taken too, as Qt has headers named like QWidget.
    for (const auto& voce : fs::directory_iterator(cartella, errore))
        if (voce.is_regular_file()) nomi.insert(voce.path().filename().string());
    return nomi;
}

} // namespace vm::prova
