// Importing with the shipped club-name table in the program folder: a file spelling the clubs
// otherwise than the archives completes the season without a new club, and a new season takes
// the table's names, so that two sources of one season give one archive.
#include "core/archives/championship/importa.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/programma/stato.h"
#include "support/cartella_importazione.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

class ImportazioneTabellaClub : public CartellaImportazione {
protected:
    void SetUp() override {
        CartellaImportazione::SetUp();
        copia_tabella();
    }
    using CartellaImportazione::importa;
    int importa(const fs::path& f) { return importa({"--importa", QString::fromStdString(f.string())}); }
};

const std::string testa_giornate = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";

TEST_F(ImportazioneTabellaClub, AFileOfOtherSpellingsCompletesTheSeasonWithoutANewClub) {
    ASSERT_EQ(importa(scrivi("A_2024-2025.csv", testa_giornate +
                                                    "2024-08-17,1,FC Internazionale Milano,SS Lazio,1,0,2,1\n"
                                                    "2024-08-17,1,AC Milan,US Sassuolo Calcio,0,0,1,1\n"
                                                    "2024-08-24,2,SS Lazio,AC Milan,,,,\n")),
              0)
        << uscita.toStdString();
    const QStringList prima = squadre("ca0001.mdb");
    // The names the files bettors keep use: "Inter" and "Lazio Roma" have no club key in common
    // with the season's names.
    const fs::path altro = scrivi("altro/A_2024-2025.csv", testa_giornate +
                                                               "2024-08-17,1,Inter,Lazio Roma,1,0,2,1\n"
                                                               "2024-08-17,1,Milan,Sassuolo,0,0,1,1\n"
                                                               "2024-08-24,2,Lazio,Milan,0,1,0,2\n"
                                                               "2024-08-24,2,Sassuolo,Inter,1,1,2,2\n");
    const PianoFile piano = prepara_piano(archivi(), leggi_risultati(altro), {}, {});
    EXPECT_TRUE(piano.nomi_nuovi.isEmpty());
    EXPECT_EQ(piano.partite_nuove, 1);
    EXPECT_EQ(piano.risultati_completati, 1);
    ASSERT_EQ(piano.avvisi.size(), 1);
    for (const char* perche : {"Inter = Fc Internazionale Milano", "Lazio Roma = Ss Lazio"})
        EXPECT_TRUE(piano.avvisi[0].contains(perche)) << piano.avvisi[0].toStdString();
    // Names the club key finds as well need no word.
    for (const char* ovvio : {"Lazio = ", "Milan = ", "Sassuolo = "})
        EXPECT_FALSE(piano.avvisi[0].contains(ovvio)) << piano.avvisi[0].toStdString();

    ASSERT_EQ(importa(altro), 0) << uscita.toStdString();
    EXPECT_EQ(squadre("ca0001.mdb"), prima);
    EXPECT_TRUE(uscita.contains("Inter = Fc Internazionale Milano")) << uscita.toStdString();
}

// A table that cannot be read stops the import, naming it: the file's spellings never go in for
// want of it. Read again, the same file goes in by the table's names.
TEST_F(ImportazioneTabellaClub, ATableThatCannotBeReadStopsTheImportNamingIt) {
    const fs::path f = scrivi("A_2013-2014.csv", testa_giornate + "2013-08-25,1,Inter,Genoa,1,0,2,0\n");
    const fs::path tabella = programma() / nome_file_tabella_club, tenuta = programma() / "tenuta.tsv";
    fs::rename(tabella, tenuta);
    ASSERT_EQ(::mkfifo(tabella.c_str(), 0600), 0);
    EXPECT_EQ(importa(f), 1);
    EXPECT_EQ(uscita, "Impossibile leggere il file: " + QString::fromStdString(tabella.string()) +
                          ": Non è un file ordinario (una cartella, un dispositivo o una FIFO)\n");
    EXPECT_FALSE(fs::exists(archivi() / "ca0001.mdb"));
    // Nor does a plan made meanwhile go on without it.
    EXPECT_THROW(prepara_piano(archivi(), leggi_risultati(f), {}, {}), vm::campionato::ErroreArchivio);
    fs::remove(tabella);
    fs::rename(tenuta, tabella);
    ASSERT_EQ(importa(f), 0) << uscita.toStdString();
    EXPECT_EQ(squadre("ca0001.mdb"), QStringList({"Fc Internazionale Milano", "Genoa Cfc"}));
}

// The files are read first: one that is not there is said as such, before the table (here one
// that cannot be read) is ever looked at.
TEST_F(ImportazioneTabellaClub, AFileThatIsNotThereIsSaidBeforeTheTableIsRead) {
    const fs::path tabella = programma() / nome_file_tabella_club, tenuta = programma() / "tenuta.tsv";
    fs::rename(tabella, tenuta);
    ASSERT_EQ(::mkfifo(tabella.c_str(), 0600), 0);
    const fs::path assente = programma() / "A_2013-2014.csv";
    EXPECT_EQ(importa(assente), 1);
    EXPECT_EQ(uscita, "Impossibile leggere il file dei risultati: " + QString::fromStdString(assente.string()) + "\n");
    fs::remove(tabella);
    fs::rename(tenuta, tabella);
}

TEST_F(ImportazioneTabellaClub, ANewSeasonTakesTheTablesNamesAndASecondSourceFindsThem) {
    const fs::path primo = scrivi("SP1_2015-2016.csv", testa_giornate +
                                                           "2015-08-22,1,Ath Madrid,Sociedad,1,0,1,0\n"
                                                           "2015-08-22,1,Espanol,Sporting,0,0,1,0\n");
    const PianoFile piano = prepara_piano(archivi(), leggi_risultati(primo), {}, {});
    QStringList nuovi;
    for (const NomeNuovo& n : piano.nomi_nuovi) nuovi << n.nel_file + '=' + n.proposto;
    nuovi.sort();
    EXPECT_EQ(nuovi, QStringList({"Ath Madrid=Club Atlético De Madrid", "Espanol=Rcd Espanyol De Barcelona",
                                  "Sociedad=Real Sociedad De Fútbol", "Sporting=Sporting Gijón"}));
    ASSERT_EQ(importa(primo), 0) << uscita.toStdString();

    // The same season from football.json, spelled as its source spells it.
    const fs::path json = scrivi("es.1.json", R"({"name": "Primera División 2015/16", "matches": [
      {"round": "Matchday 2", "date": "2015-08-29", "team1": "Real Sociedad", "team2": "Espanyol Barcelona",
       "score": {"ft": [2, 3]}},
      {"round": "Matchday 2", "date": "2015-08-29", "team1": "Sporting Gijón", "team2": "Atlético Madrid",
       "score": {"ft": [0, 0]}}]})");
    ASSERT_EQ(importa(json), 0) << uscita.toStdString();
    EXPECT_EQ(squadre("ca0001.mdb"), QStringList({"Club Atlético De Madrid", "Rcd Espanyol De Barcelona",
                                                  "Real Sociedad De Fútbol", "Sporting Gijón"}));
    EXPECT_FALSE(fs::exists(archivi() / "ca0002.mdb"));
}

// Names as bettors write them: in a one-match file of a shipped season they are the season's
// clubs, and in a season not shipped they make the clubs the shipped seasons name.
TEST_F(ImportazioneTabellaClub, ShortFormsAreTheShippedSeasonsClubs) {
    for (const auto& e : fs::directory_iterator(fs::path(VELMAR_PROGRAM_DIR) / "archivi"))
        if (e.is_regular_file()) fs::copy_file(e.path(), archivi() / e.path().filename());
    const auto spedite = vm::campionato::stagioni_in_archivio(archivi());
    const struct {
        const char *serie, *stagione, *riga;
        QStringList club;  // as the shipped season names them
    } casi[] = {
        {"FR1", "2025-2026", "2026-02-08,21,PSG,Olympique de Marseille,2,0,5,0", {"Olympique De Marseille", "Paris Saint-germain Fc"}},
        {"A", "2025-2026", "2026-02-14,25,FC Internazionale,Juventus FC,1,1,3,2", {"Fc Internazionale Milano", "Juventus Fc"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.serie);
        const QString spedita = spedite.key(QString::fromLatin1(c.serie) + '|' + QString::fromLatin1(c.stagione).replace('-', '/'));
        ASSERT_FALSE(spedita.isEmpty());
        ASSERT_TRUE(squadre(spedita).contains(c.club[0]) && squadre(spedita).contains(c.club[1])) << squadre(spedita).join(", ").toStdString();
        const fs::path f = scrivi(std::string(c.serie) + "_" + c.stagione + ".csv", testa_giornate + c.riga + "\n");
        ASSERT_EQ(importa(f), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("-> " + spedita + " (")) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
            << uscita.toStdString();

        // A season the program does not ship: the clubs under the shipped seasons' names.
        const fs::path nuova = scrivi(std::string("nuova/") + c.serie + "_2019-2020.csv",
                                      testa_giornate + "2019-08-17,1" + std::string(c.riga).substr(std::string(c.riga).find(',', 11)) + "\n");
        ASSERT_EQ(importa(nuova), 0) << uscita.toStdString();
        const QString archivio = uscita.section(" -> ", 1).section(' ', 0, 0);
        EXPECT_EQ(squadre(archivio), c.club) << uscita.toStdString();
    }
}

} // namespace
