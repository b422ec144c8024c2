// Builds the club-name table of the program folder from the public club lists and the shipped
// seasons. Usage: crea_tabella_club <out.tsv> <folder of the lists> <season.csv>...
// The folder holds <list>.clubs.txt for every list elenchi_per_paese() names and the project's
// short forms (nomi_brevi.tsv); a missing or unreadable list or season stops the build. What
// cannot be settled is reported, and so is each spelling it found two clubs of a country answer to.
#include "core/archives/championship/archivio.h"
#include "core/archives/importazione/lettura.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/files/file_sicuri.h"

#include <QFile>
#include <QHash>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace vm::archivi;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "crea_tabella_club <out.tsv> <clubs folder> <season.csv>...\n");
        return 2;
    }
    const fs::path cartella = argv[2];
    QList<std::pair<QString, QList<ClubElenco>>> elenchi;
    for (const auto& [paese, liste] : elenchi_per_paese()) {
        QList<ClubElenco> club;
        for (const QString& l : liste) {
            QFile f(QString::fromStdString((cartella / (l + ".clubs.txt").toStdString()).string()));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot be read\n", qPrintable(f.fileName()));
                return 1;
            }
            club << leggi_elenco_club(f.readAll());
        }
        elenchi.append({paese, club});
    }
    QList<NomiBrevi> brevi;
    {
        QFile f(QString::fromStdString((cartella / nome_file_nomi_brevi).string()));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(f.fileName()));
            return 1;
        }
        brevi = leggi_nomi_brevi(f.readAll());
    }
    QList<NomeSpedito> spediti;
    for (int i = 3; i < argc; ++i) {
        try {
            const FileRisultati d = leggi_risultati(fs::path(argv[i]));
            const QString paese = d.genere == GenereRisultati::campionato ? paese_della_serie(d.serie) : QString();
            QHash<QString, int> partite;
            for (const auto& m : d.partite) {
                ++partite[m.casa];
                ++partite[m.fuori];
            }
            for (const auto& m : d.partite_coppa) {
                ++partite[m.squadra_a()];
                ++partite[m.squadra_b()];
            }
            for (auto it = partite.begin(); it != partite.end(); ++it)
                spediti.append({it.key(), paese, d.stagione, it.value()});
        } catch (const vm::campionato::ErroreArchivio& e) {
            std::fprintf(stderr, "%s: %s %s\n", argv[i], qPrintable(e.testo()), qPrintable(e.dettaglio()));
            return 1;
        }
    }
    const TabellaCreata t = crea_tabella_club(elenchi, spediti, brevi);
    for (const QString& a : t.avvisi) std::fprintf(stderr, "crea_tabella_club: %s\n", qPrintable(a));
    // The spellings it gave two clubs or more, for whoever reads the build.
    for (const QString& c : t.condivise) std::printf("crea_tabella_club: forma di più club: %s\n", qPrintable(c));
    if (!vm::file::scrivi_sicuro(fs::path(argv[1]), t.testo)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
