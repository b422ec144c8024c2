// Spellings that two clubs answer to, on the shipped seasons: a league's or a cup's file that writes
// "Paris" where Paris Saint-Germain and Paris FC both play is held and names them, writing nothing;
// a cup's team is found through its country's table ("PSG", "Inter") and a cup match stored under
// the club's name is never stored again under another.
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/piano.h"
#include "support/aggiornamento_prova.h"
#include "support/cartella_importazione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

class ImportazioneNomiContesi : public CartellaImportazione {
protected:
    void SetUp() override {
        CartellaImportazione::SetUp();
        copia_tabella();
        for (const auto& e : fs::directory_iterator(fs::path(VELMAR_PROGRAM_DIR) / "archivi"))
            if (e.is_regular_file()) fs::copy_file(e.path(), archivi() / e.path().filename());
    }
    using CartellaImportazione::importa;
    int importa(const fs::path& f) { return importa({"--importa", QString::fromStdString(f.string())}); }
    QMap<QString, QString> impronte() const { return prova_agg::istantanea(QString::fromStdString(archivi().string())); }
};

const std::string intestazione_campionato = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
const std::string intestazione_coppa = "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n";

// One match of a shipped season, its team spelled as the two clubs' spelling: the command line
// writes nothing and names the spelling with the clubs it stands for.
TEST_F(ImportazioneNomiContesi, ASpellingOfTwoClubsOfTheSeasonIsNamedAndNothingIsWritten) {
    const struct {
        const char *file, *riga, *detto, *club;  // the club the file means
    } casi[] = {
        // Paris FC - FC Metz 3-2; the lists give "Paris" to Paris Saint-Germain, and it is Paris FC's name
        // without its club words.
        {"FR1_2025-2026.csv", "2025-08-31,3,Paris,FC Metz,1,1,3,2", "Paris (Paris Saint-germain Fc, Paris Fc)", "Paris Fc"},
        // Racing Ferrol - Málaga CF 2-2, where Racing Santander plays too.
        {"SP2_2024-2025.csv", "2024-08-17,1,Racing,Málaga CF,0,1,2,2", "Racing (Racing Ferrol, Racing Santander)", "Racing Ferrol"},
        // Brighton & Hove Albion - Everton 3-0: "Albion" is West Bromwich's and Burton's too, by a word
        // of their names.
        {"UK1_2024-2025.csv", "2024-08-17,1,Everton FC,Albion,0,1,0,3",
         "Albion (West Bromwich Albion Fc, Burton Albion FC, Brighton & Hove Albion Fc)", "Brighton & Hove Albion Fc"},
        // RB Leipzig - VfL Bochum 1-0: the lists give "Leipzig" to an ended club, and two living clubs
        // have the word in their names.
        {"GE1_2024-2025.csv", "2024-08-24,1,Leipzig,VfL Bochum,0,0,1,0", "Leipzig (Rb Leipzig, BSG Chemie Leipzig)", "Rb Leipzig"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        const auto prima = impronte();
        const fs::path f = scrivi(c.file, intestazione_campionato + c.riga + "\n");
        EXPECT_EQ(importa(f), 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("nomi di più club, da mappare: ") + QString::fromUtf8(c.detto))) << uscita.toStdString();
        EXPECT_EQ(impronte(), prima);

        // The window offers the clubs to map it to, and the mapping to the club meant lets it in.
        const PianoCorsa corsa = prepara_corsa(archivi(), {{leggi_risultati(f), {}}}, {});
        ASSERT_EQ(corsa.piani.size(), 1);
        const PianoFile& p = corsa.piani[0];
        EXPECT_TRUE(p.da_mappare);
        ASSERT_EQ(p.nomi_nuovi.size(), 1);
        const QString nel_file = p.nomi_nuovi[0].nel_file;
        const QStringList club = QString::fromUtf8(c.detto).section(" (", 1).chopped(1).split(", ");
        for (const QString& n : club) EXPECT_TRUE(p.noti.contains(n)) << n.toStdString();
        SceltePiano scelte;
        scelte.nomi.insert(nel_file, QString::fromUtf8(c.club));
        const PianoCorsa mappata = prepara_corsa(archivi(), {{leggi_risultati(f), scelte}}, {});
        EXPECT_TRUE(mappata.pronta()) << mappata.errori.join('\n').toStdString();
    }
}

// The results settle it: Paris FC's own matches.
TEST_F(ImportazioneNomiContesi, TheResultsSettleASpellingOfTwoClubs) {
    const fs::path f = scrivi("FR1_2025-2026.csv", intestazione_campionato +
                                                       "2025-08-23,2,Olympique de Marseille,Paris,2,1,5,2\n"
                                                       "2025-08-31,3,Paris,FC Metz,1,1,3,2\n");
    ASSERT_EQ(importa(f), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("Nomi riconosciuti dai risultati: Paris = Paris Fc (2 partite uguali)")) << uscita.toStdString();
}

// The 2025-26 Champions League as shipped: its teams as bettors write them.
TEST_F(ImportazioneNomiContesi, ACupsTeamIsItsCountrysClubAndItsMatchIsNeverStoredTwice) {
    const struct {
        const char *riga, *detto;  // empty: it goes in, changing nothing
    } casi[] = {
        {"2025-09-17,\"League, Matchday 1\",,PSG,Atalanta,2,0,4,0,,,,", ""},
        {"2025-09-17,\"League, Matchday 1\",,AFC Ajax,Inter,0,1,0,2,,,,", ""},
        {"2025-09-17,\"League, Matchday 1\",,Paris,Atalanta,2,0,4,0,,,,",
         "nomi di più club, da mappare: Paris (Paris Saint-Germain FC, Paris Fc)"},
        // "Sporting" is a club of Spain and one of Portugal.
        {"2025-09-18,\"League, Matchday 1\",,Sporting,FK Kairat,1,0,4,1,,,,",
         "nomi di più club, da mappare: Sporting (Sporting Gijón, Sporting Clube de Portugal)"},
        // A spelling no table has, of a match stored under the club's name.
        {"2025-09-17,\"League, Matchday 1\",,Paris Saint G.,Atalanta BC,2,0,4,0,,,,",
         "partite già in archivio con un altro nome di una squadra, da mappare: 17/09/2025: Paris Saint G. - Atalanta BC è in "
         "archivio come Paris Saint-Germain FC - Atalanta BC"},
        // A source that dates it a day later.
        {"2025-09-18,\"League, Matchday 1\",,Paris Saint G.,Atalanta BC,2,0,4,0,,,,",
         "18/09/2025: Paris Saint G. - Atalanta BC è in archivio come Paris Saint-Germain FC - Atalanta BC"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        const auto prima = impronte();
        const fs::path f = scrivi("CL_2025-2026.csv", intestazione_coppa + c.riga + "\n");
        const QString detto = QString::fromUtf8(c.detto);
        EXPECT_EQ(importa(f), detto.isEmpty() ? 0 : 1) << uscita.toStdString();
        if (detto.isEmpty())
            EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
                << uscita.toStdString();
        else
            EXPECT_TRUE(uscita.contains(detto)) << uscita.toStdString();
        EXPECT_EQ(impronte(), prima);
    }
}

} // namespace
