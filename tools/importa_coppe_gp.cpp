// Creates cup and grand-prix season archives from CSV files of real results, then the archive
// list files as the program's start-up makes them:
//   importa_coppe_gp --programma <program folder> [--sostituisci] file.csv...
// CL_<yyyy-yyyy>.csv becomes a cup archive cl####.mdb, F1_<yyyy>.csv a grand-prix archive
// f1####.mdb, in the program folder's archives folder.
#include "core/archives/cups/importa.h"
#include "core/archives/grandprix/importa.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString programma;
    bool sostituisci = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--programma" && i + 1 < args.size()) programma = args[++i];
        else if (args[i] == "--sostituisci") sostituisci = true;
        else files << args[i];
    }
    if (programma.isEmpty() || files.isEmpty()) {
        std::fprintf(stderr, "uso: importa_coppe_gp --programma <cartella del programma> [--sostituisci] file.csv...\n");
        return 2;
    }
    vm::db::Database::setDurableCommits(false);  // one commit per match or row: no wait for the disk each time
    vm::programma::imposta_cartelle(programma);
    const fs::path archivi = vm::programma::stato().percorso_archivi.toStdString();
    std::error_code ec;
    fs::create_directories(archivi, ec);
    try {
        files.sort();
        for (const auto& f : files) {
            const fs::path csv = f.toStdString();
            const QString nome = csv.filename().string().starts_with("F1_")
                                     ? vm::gp::importa_gp(archivi, csv, sostituisci)
                                     : vm::coppa::importa_coppa(archivi, csv, sostituisci);
            std::printf("%s -> %s\n", csv.filename().string().c_str(), qPrintable(nome));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "importa_coppe_gp: %s\n", e.what());
        return 1;
    }
    auto liste = vm::archivi::crea_liste();
    if (liste) liste = vm::archivi::ordina_liste();
    fs::remove(archivi / "tmp.mdb", ec);  // the lists' work database, as the start-up leaves none
    fs::remove(archivi / "tmp.mdb-journal", ec);
    if (!liste) {
        std::fprintf(stderr, "importa_coppe_gp: %s\n", qPrintable(liste.errori.join(", ")));
        return 1;
    }
    return 0;
}
