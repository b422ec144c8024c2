/*
 * Runs the layering check on two kinds of input: the real source tree, where each violation found
 * becomes a test failure giving file, line, inclusion and rule, and small planted files whose
 * outcome is known beforehand. Both tests take the Qt header names from moduli_qt(), which reads
 * the installed Qt's folders on the first call and keeps the result. The planted cases show that
 * the rules can fire at all, which a clean pass over the tree would not.
 */
#include "layering/strati.h"

#include <gtest/gtest.h>

using vm::prova::controlla_strati;
using vm::prova::FileSorgente;
using vm::prova::ModuliQt;

namespace {

// The module header names of the installed Qt, less the names Qt Core has too.
const ModuliQt& moduli_qt() {
    // The static is filled by the first call, so the planted cases, which ask for it once per row,
    // do not list Qt's folders again.
    static const ModuliQt moduli = [] {
        const std::string qt = VELMAR_QT_HEADERS;
        const auto core = vm::prova::intestazioni_modulo(qt + "/QtCore");
        auto senza_core = [&core](std::set<std::string> nomi) {
            // A name found in both folders counts as Qt Core's, so src/core may go on including
            // it. The set comes in by value and is returned trimmed.
            for (const auto& n : core) nomi.erase(n);
            return nomi;
        };
        return ModuliQt{senza_core(vm::prova::intestazioni_modulo(qt + "/QtWidgets")),
                        senza_core(vm::prova::intestazioni_modulo(qt + "/QtGui")),
                        senza_core(vm::prova::intestazioni_modulo(qt + "/QtPrintSupport"))};
    }();
    return moduli;
}

} // namespace

TEST(Strati, TheSourceTreeKeepsItsLayers) {
    const ModuliQt& moduli = moduli_qt();
    // A missing folder gives an empty set, and with empty sets the Qt rules would find nothing and
    // the test would pass. These known names, in class and .h spelling, prove that the folders
    // were read.
    ASSERT_TRUE(moduli.widgets.count("QWidget") && moduli.widgets.count("QApplication") &&
                moduli.widgets.count("qdialog.h"));
    ASSERT_TRUE(moduli.gui.count("QPainter") && moduli.print_support.count("QPrinter"));
    // QString is a Qt Core name: if it counted as a Gui header, src/core could not include it.
    ASSERT_FALSE(moduli.gui.count("QString"));

    const auto file = vm::prova::leggi_sorgenti(VELMAR_SOURCE_DIR "/src");
    // A wrong path could give few files or none, and the loop below would then pass without having
    // checked anything.
    ASSERT_GT(file.size(), 50u);
    for (const auto& v : controlla_strati(file, moduli))
        ADD_FAILURE() << "src/" << v.file << ":" << v.riga << " includes " << v.inclusione << ": " << v.regola;
}

// Every rule, fed a planted file: a line that breaks it is reported with its place, and the
// inclusions each folder may make are not.
TEST(Strati, ThePlantedViolationsAreReported) {
    struct Caso {
        const char* percorso;
        const char* inclusione;
        bool violazione;
    };
    // The verdict hangs on the pair, not on the header alone: <QPainter> is a violation in
    // core/text/fmt.cpp and allowed in printing/printer.cpp.
    const Caso casi[] = {
        {"core/db/database.cpp", "<QWidget>", true},
        {"core/db/database.cpp", "<QtWidgets/QDialog>", true},
        {"core/db/database.cpp", "<QtWidgets>", true},
        {"core/db/database.h", "<qapplication.h>", true},
        {"core/db/database.cpp", "\"ui/common/registry.h\"", true},
        {"core/text/fmt.cpp", "<QPainter>", true},
        {"core/text/fmt.cpp", "<QtGui/QColor>", true},
        {"core/text/fmt.cpp", "<QPrinter>", true},
        {"core/text/fmt.cpp", "\"printing/printer.h\"", true},
        {"printing/printer.cpp", "<QMessageBox>", true},
        {"printing/printer.cpp", "\"ui/shell/principale.h\"", true},
        {"ui/common/grid.cpp", "\"ui/shell/principale.h\"", true},
        {"ui/common/grid.cpp", "\"ui/archives/championship/frmcampionati.h\"", true},
        {"ui/common/grid.cpp", "\"ui/companion/principale.h\"", true},
        {"ui/common/grid.cpp", "\"ui/shared/finestra.h\"", true},
        {"ui/shared/finestra.cpp", "\"ui/shell/principale.h\"", true},
        {"ui/companion/principale.cpp", "\"ui/shell/principale.h\"", true},
        {"ui/companion/principale.cpp", "\"ui/archives/championship/frmcampionati.h\"", true},
        {"apps/qorv/main.cpp", "\"ui/shell/avvio.h\"", true},
        {"ui/shell/principale.cpp", "\"ui/companion/principale.h\"", true},
        {"ui/archives/championship/frmcampionati.cpp", "\"ui/companion/x.h\"", true},
        {"apps/velmar_eng/main.cpp", "\"ui/companion/principale.h\"", true},

        {"core/db/database.cpp", "<QString>", false},
        {"core/db/database.cpp", "<QtCore/QString>", false},
        {"core/db/database.cpp", "\"core/text/fmt.h\"", false},
        {"printing/printer.cpp", "<QPrinter>", false},
        {"printing/printer.cpp", "<QPainter>", false},
        {"ui/common/grid.cpp", "<QWidget>", false},
        {"ui/common/grid.cpp", "\"ui/common/registry.h\"", false},
        {"ui/common/grid.cpp", "\"printing/printer.h\"", false},
        {"ui/shared/finestra.cpp", "\"ui/common/registry.h\"", false},
        {"ui/companion/principale.cpp", "\"ui/common/messaggi.h\"", false},
        {"ui/companion/principale.cpp", "\"ui/shared/finestra.h\"", false},
        {"ui/shell/principale.cpp", "\"ui/archives/championship/frmcampionati.h\"", false},
        {"ui/shell/principale.cpp", "\"ui/shared/finestra.h\"", false},
        {"apps/qorv/main.cpp", "\"ui/companion/principale.h\"", false},
    };
    for (const Caso& c : casi) {
        // The inclusion stands on the third line, with blanks around the #, as the preprocessor
        // allows; the reported line must therefore be 3.
        const std::string testo = std::string("// a file\n#pragma once\n  #  include ") + c.inclusione + "\n";
        const auto trovate = controlla_strati({{c.percorso, testo}}, moduli_qt());
        SCOPED_TRACE(std::string(c.percorso) + " " + c.inclusione);
        // One planted line gives exactly one report. The assertion also guards trovate[0] below,
        // which must not be read from an empty result.
        ASSERT_EQ(trovate.size(), c.violazione ? 1u : 0u);
        if (c.violazione) {
            EXPECT_EQ(trovate[0].file, c.percorso);
            EXPECT_EQ(trovate[0].riga, 3);
            EXPECT_FALSE(trovate[0].regola.empty());
        }
    }
    // A commented-out inclusion is not one.
    EXPECT_TRUE(controlla_strati({{"core/a.cpp", "// #include <QWidget>\n"}}, moduli_qt()).empty());
}
