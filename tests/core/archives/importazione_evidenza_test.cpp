// Completing a stored season from a file that spells clubs otherwise: a name neither the season
// nor the club table knows is the stored club the results find, the preview and the command line
// say why each name took another, and the user's choices join the user's club table for every
// later season of that country.
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/programma/stato.h"
#include "support/cartella_importazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

// Serie A 2024/25 as the shipped season spells it; match day 3 not played yet.
const std::string serie_a_2425 =
    "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
    "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n"
    "2024-08-17,1,Como 1907,SSC Napoli,0,0,0,0\n"
    "2024-08-18,1,Empoli FC,Genoa CFC,0,1,1,3\n"
    "2024-08-24,2,Hellas Verona FC,Como 1907,1,1,1,1\n"
    "2024-08-24,2,SSC Napoli,Empoli FC,2,0,4,0\n"
    "2024-08-25,2,Genoa CFC,AC Milan,0,0,1,1\n"
    "2024-08-31,3,AC Milan,Como 1907,,,,\n"
    "2024-08-31,3,Hellas Verona FC,Empoli FC,,,,\n"
    "2024-09-01,3,Genoa CFC,SSC Napoli,,,,\n";

const std::string testa_football_data = "Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR\n";

class ImportazioneEvidenza : public CartellaImportazione {
protected:
    using CartellaImportazione::importa;
    int importa(const fs::path& f, const char* serie) {
        return importa({"--importa", QString::fromStdString(f.string()), "--serie", serie});
    }
};

TEST_F(ImportazioneEvidenza, AClubTheTableLacksIsFoundByTheResultsAndThePreviewSaysWhy) {
    ASSERT_EQ(importa(scrivi("A_2024-2025.csv", serie_a_2425), "A"), 0) << uscita.toStdString();
    const QStringList prima = squadre("ca0001.mdb");
    // football-data's spellings: "Verona" shares no club key with "Hellas Verona Fc" and there is
    // no table; two of its matches are the stored ones (one a day from its stored date).
    const fs::path f = scrivi("I1.csv", testa_football_data +
                                            "2024-08-18,Milan,Verona,2,1,H,1,0,H\n"
                                            "2024-08-24,Verona,Como,1,1,D,1,1,D\n"
                                            "2024-08-25,Genoa,Milan,1,1,D,0,0,D\n"
                                            "2024-08-31,Verona,Empoli,0,2,A,0,1,A\n");
    const PianoFile piano = prepara_piano(archivi(), leggi_risultati(f), {"A", {}, {}, {}}, {});
    EXPECT_TRUE(piano.nomi_nuovi.isEmpty());
    EXPECT_EQ(piano.risultati_completati, 1);
    const QString perche = "Nomi riconosciuti dai risultati: Verona = Hellas Verona Fc (2 partite uguali)";
    EXPECT_EQ(piano.avvisi, QStringList{perche});  // the names the club key finds as well need no word

    ASSERT_EQ(importa(f, "A"), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(perche)) << uscita.toStdString();
    EXPECT_EQ(squadre("ca0001.mdb"), prima);
    EXPECT_FALSE(fs::exists(archivi() / "ca0002.mdb"));
}

TEST_F(ImportazioneEvidenza, ResultsThatDoNotTellOneClubLeaveTheNameToTheUser) {
    ASSERT_EQ(importa(scrivi("A_2024-2025.csv", serie_a_2425), "A"), 0) << uscita.toStdString();
    struct Caso {
        const char* perche;
        std::string righe;
        QStringList nuovi;
    };
    const Caso casi[] = {
        // Only one match of the file is a stored one.
        {"one match", "2024-08-17,Milan,Verona,2,1,H,1,0,H\n2024-08-31,Verona,Empoli,0,2,A,0,1,A\n", {"Verona"}},
        // Two spellings of one club in the file: neither takes it, so no two names become one club.
        {"two names",
         "2024-08-17,Milan,Verona,2,1,H,1,0,H\n2024-08-24,Verona,Como,1,1,D,1,1,D\n"
         "2024-08-24,Hellas,Como,1,1,D,1,1,D\n2024-08-17,Milan,Hellas,2,1,H,1,0,H\n",
         {"Hellas", "Verona"}},
    };
    for (const Caso& c : casi) {
        // The file cannot go in as it stands (a club too many): its plan keeps the names to map.
        const PianoCorsa corsa = prepara_corsa(archivi(), {{leggi_risultati(scrivi("I1.csv", testa_football_data + c.righe)), {"A", {}, {}, {}}}}, {});
        ASSERT_EQ(corsa.piani.size(), 1);
        const PianoFile& piano = corsa.piani[0];
        QStringList nuovi;
        for (const NomeNuovo& n : piano.nomi_nuovi) nuovi << n.nel_file;
        nuovi.sort();
        EXPECT_EQ(nuovi, c.nuovi) << c.perche;
    }
}

TEST_F(ImportazioneEvidenza, TheUsersChoiceJoinsTheUsersTableForEverySeasonOfTheCountry) {
    // Serie A 2024/25 and Serie B 2023/24 stored before the table was there, B spelling Genoa
    // as a German source does.
    ASSERT_EQ(importa(scrivi("A_2024-2025.csv", serie_a_2425), "A"), 0) << uscita.toStdString();
    ASSERT_EQ(importa(scrivi("B_2023-2024.csv",
                             "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                             "2023-08-19,1,CFC Genua,Bari,,,,\n"
                             "2023-08-19,1,Parma,Cittadella,,,,\n"),
                      "B"),
              0)
        << uscita.toStdString();
    copia_tabella();
    const QByteArray spedita = [&] {
        QFile t(QString::fromStdString((programma() / nome_file_tabella_club).string()));
        return t.open(QIODevice::ReadOnly) ? t.readAll() : QByteArray();
    }();
    // Serie A's spelling of a club in a file of Serie B is Serie B's club, not one more.
    const PianoFile altra = prepara_piano(archivi(), leggi_risultati(scrivi("x/I2.csv", testa_football_data + "2023-08-19,Genoa CFC,Bari,1,1,D,0,0,D\n")),
                                          {"B", {}, {}, {}}, {});
    EXPECT_TRUE(altra.nomi_nuovi.isEmpty());
    EXPECT_EQ(altra.avvisi, QStringList{"Nomi riconosciuti dalla tabella dei club: Genoa CFC = Cfc Genua"});
    // In the window the user maps "Grifone" to Serie A's "Genoa Cfc".
    const fs::path a = scrivi("a/I1.csv", testa_football_data + "2024-08-31,Grifone,Napoli,1,0,H,0,0,D\n");
    const PianoFile scelto = prepara_piano(archivi(), leggi_risultati(a), {"A", {}, {{"Grifone", "Genoa Cfc"}}, {}}, {});
    EXPECT_EQ(scelto.avvisi, QStringList{"Nomi scelti dall'utente: Grifone = Genoa Cfc"});
    ASSERT_TRUE(ricorda_scelte(programma(), "A", {{"Grifone", "Genoa Cfc"}}));

    // Another season of Italy finds it as that season spells the club; Spain does not.
    const fs::path b = scrivi("b/I2.csv", testa_football_data + "2023-08-19,Grifone,Bari,1,1,D,0,0,D\n");
    const PianoFile piano = prepara_piano(archivi(), leggi_risultati(b), {"B", {}, {}, {}}, {});
    EXPECT_TRUE(piano.nomi_nuovi.isEmpty());
    EXPECT_EQ(piano.avvisi, QStringList{"Nomi scelti dall'utente: Grifone = Cfc Genua"});
    ASSERT_EQ(importa(b, "B"), 0) << uscita.toStdString();
    EXPECT_EQ(squadre("ca0002.mdb"), QStringList({"Bari", "Cfc Genua", "Cittadella", "Parma"}));
    const fs::path sp = scrivi("sp/SP1.csv", testa_football_data + "2024-08-18,Grifone,Getafe,1,1,D,0,0,D\n");
    EXPECT_EQ(prepara_piano(archivi(), leggi_risultati(sp), {"SP1", {}, {}, {}}, {}).nomi_nuovi.size(), 2);

    // The user's table is beside the shipped one, which stays as it was shipped.
    QFile utente(QString::fromStdString((programma() / nome_file_tabella_utente).string()));
    ASSERT_TRUE(utente.open(QIODevice::ReadOnly));
    EXPECT_TRUE(utente.readAll().contains("it\tGenoa CFC\tGrifone\n"));
    QFile t(QString::fromStdString((programma() / nome_file_tabella_club).string()));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), spedita);
    // A cup's choices have no country: they join the remembered mappings.
    ASSERT_TRUE(ricorda_scelte(programma(), "CL", {{"Grifone", "Genoa Cfc"}}));
    EXPECT_EQ(leggi_nomi_importati(programma()).nomi.value("Grifone"), "Genoa Cfc");
}

TEST_F(ImportazioneEvidenza, ACupClubSpelledOtherwiseIsFoundByTheResultsNotAddedTwice) {
    const std::string testa = "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n";
    ASSERT_EQ(importa({"--importa", QString::fromStdString(scrivi("CL_2024-2025.csv", testa +
                                                                  "2024-09-18,League phase,,Paris Saint-Germain FC,Girona FC,0,0,1,0,,,,\n"
                                                                  "2024-10-01,League phase,,Arsenal FC,Paris Saint-Germain FC,2,0,2,0,,,,\n"
                                                                  "2024-10-22,League phase,,Paris Saint-Germain FC,PSV Eindhoven,,,,,,,,\n")
                                                               .string())}),
              0)
        << uscita.toStdString();
    const fs::path f = scrivi("altro/CL_2024-2025.csv", testa +
                                                          "2024-09-18,League phase,,Paris St G,Girona FC,0,0,1,0,,,,\n"
                                                          "2024-10-01,League phase,,Arsenal FC,Paris St G,2,0,2,0,,,,\n"
                                                          "2024-10-22,League phase,,Paris St G,PSV Eindhoven,0,0,1,1,,,,\n");
    const PianoFile piano = prepara_piano(archivi(), leggi_risultati(f), {}, {});
    EXPECT_TRUE(piano.nomi_nuovi.isEmpty());
    EXPECT_EQ(piano.partite_nuove, 0);
    EXPECT_EQ(piano.risultati_completati, 1);
    EXPECT_EQ(piano.avvisi, QStringList{"Nomi riconosciuti dai risultati: Paris St G = Paris Saint-Germain FC (2 partite uguali)"});
}

TEST(TabellaClubUtente, TheUsersSpellingNamesTheUsersClubAndMovesWhenMappedAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path cartella = dir.path().toStdString();
    TabellaClub t = TabellaClub::da_testo("it\tInter\tInternazionale\nit\tAC Milan\tMilan\n");
    ASSERT_TRUE(ricorda_nella_tabella_utente(cartella, "it", {{"Biscione", "Inter"}, {"Milan", "Inter"}}));
    ASSERT_TRUE(ricorda_nella_tabella_utente(cartella, "it", {{"Biscione", "AC Milan"}}));
    QFile f(QString::fromStdString((cartella / nome_file_tabella_utente).string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    t.sovrapponi(TabellaClub::da_testo(f.readAll()));
    EXPECT_EQ(t.nome("biscione", "it"), "AC Milan");  // mapped again: the last choice
    EXPECT_EQ(t.nome("Milan", "it"), "Inter");         // the user's word over the shipped one
    EXPECT_TRUE(t.dell_utente("Milan", "it"));
    EXPECT_EQ(t.nome("Internazionale", "it"), "Inter");
    EXPECT_FALSE(t.dell_utente("Internazionale", "it"));
    EXPECT_EQ(t.nome("Biscione", "es"), "");
}

} // namespace
