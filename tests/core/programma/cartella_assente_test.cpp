// Before the program folder is set (a tool, a test, a start that has not got that far) the
// program's files have nowhere to go: they must not land in whatever folder the process runs in.
#include "core/archives/liste.h"
#include "core/companion/bookmaker.h"
#include "core/development/vantaggio_quote.h"
#include "core/programma/nella_cartella.h"
#include "core/programma/stato.h"
#include "core/translation/lingua.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A label for the failure message and the call to try with no program folder set.
struct Chiamata {
    const char* nome;
    std::function<void()> chiamata;
};

} // namespace

TEST(CartellaAssente, NoProgramFileLandsInTheCurrentFolder) {
    namespace cq = vm::compagno;
    // The folder is read from the state inside the lambdas, so it is taken when the call runs,
    // after the reset in the loop, not when this table is built.
    const Chiamata casi[] = {
        {"the list files", [] { vm::archivi::crea_liste(); }},
        {"the grand-prix list", [] { vm::archivi::aggiorna_lista_gp(); }},
        {"the cup list", [] { vm::archivi::aggiorna_lista_coppe(); }},
        {"the language file", [] { vm::lingua::carica_lingua(); }},
        {"the bookmaker list", [] { cq::carica_elenco(vm::programma::stato().cartella_programma); }},
        {"the bookmaker list saved",
         [] { cq::applica_elenco(vm::programma::stato().cartella_programma, cq::elenco_predefinito(), false); }},
        {"the bookmakers' shares", [] { cq::apri_percentuali(vm::programma::stato().cartella_programma); }},
        {"the development's bookmakers", [] { vm::sviluppo::carica_qorv3(vm::programma::stato().cartella_programma); }},
    };
    const QString prima = QDir::currentPath();
    for (const Chiamata& c : casi) {
        QTemporaryDir corrente;
        ASSERT_TRUE(corrente.isValid());
        ASSERT_TRUE(QDir::setCurrent(corrente.path()));
        // Resets the state before each call, so that a folder set by one case cannot hide a stray
        // file of the next.
        vm::programma::stato() = vm::programma::StatoProgramma{};
        c.chiamata();
        // Hidden files count too, since a dot file left behind is just as misplaced.
        const QStringList lasciati = QDir(corrente.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(lasciati.isEmpty()) << c.nome << ": " << lasciati.join(", ").toStdString();
        // Leaves the temporary folder before its object is destroyed and removes it at the end of
        // the pass.
        ASSERT_TRUE(QDir::setCurrent(prima));
    }
}

TEST(CartellaAssente, AFileOfAFolderNotSetHasNoName) {
    // An empty folder gives an empty name; joining it would give "list3.dat" in the current folder
    // or "/list3.dat" at the root.
    EXPECT_EQ(vm::programma::nella_cartella({}, "list3.dat"), QString());
    // One slash separates folder and name, whether or not the folder already ends with one.
    EXPECT_EQ(vm::programma::nella_cartella("/opt/velmar/archivi/", "list3.dat"), "/opt/velmar/archivi/list3.dat");
    EXPECT_EQ(vm::programma::nella_cartella("/opt/velmar", "qorv.dat"), "/opt/velmar/qorv.dat");
}
