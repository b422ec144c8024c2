// Creates championship season archives from CSV files of real results:
//   importa_campionato --cartella <archives folder> [--sostituisci] file.csv...
// Each file <series code>_<yyyy-yyyy>.csv becomes one archive ca####.mdb; the teams of its first
// match day join the known names of drawtc.mdb (made when missing).
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/importa.h"
#include "core/db/database.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    fs::path cartella;
    bool sostituisci = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--cartella" && i + 1 < args.size()) cartella = args[++i].toStdString();
        else if (args[i] == "--sostituisci") sostituisci = true;
        else files << args[i];
    }
    if (cartella.empty() || files.isEmpty()) {
        std::fprintf(stderr, "uso: importa_campionato --cartella <cartella archivi> [--sostituisci] file.csv...\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(cartella, ec);
    try {
        const fs::path file_drawtc = cartella / vm::campionato::nome_drawtc;
        if (!fs::exists(file_drawtc)) vm::campionato::crea_drawtc(file_drawtc);
        auto drawtc = vm::db::Database::open(file_drawtc);
        files.sort();
        for (const auto& f : files) {
            const QString nome = vm::campionato::importa_stagione(cartella, f.toStdString(), &drawtc, sostituisci,
                [](const QString& a) { std::fprintf(stderr, "%s\n", qPrintable(a)); });
            std::printf("%s -> %s\n", fs::path(f.toStdString()).filename().string().c_str(), qPrintable(nome));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "importa_campionato: %s\n", e.what());
        return 1;
    }
    return 0;
}
