/*
 * Follows a results CSV into an archive. leggi_csv parses and validates the rows, stagione_da_nome
 * takes series and season from the file name, nomi_archivio settles the team spellings and
 * prepara_stagione sorts the matches into rounds. importa_stagione does the whole job and, given
 * an open drawtc database, adds the team names to it. It refuses a season already in the folder
 * unless its last argument asks for replacement. The last test compares two full seasons with
 * known final places.
 */
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/championship/importa.h"
#include "core/db/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace vm;
using namespace vm::campionato;
namespace fs = std::filesystem;

namespace {

const char* intestazione = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";

// Six teams, two rounds, a round-1 match of a team that already played (a play-off given a
// round number), a play-off without round, an unplayed match and a spelling without "FC".
const char* stagione_piccola =
    "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
    "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n"
    "2024-08-17,1,Como 1907,SSC Napoli,,,0,0\n"
    "2024-08-18,1,Empoli FC,Genoa CFC,0,1,1,3\n"
    "2025-05-17,1,AC Milan,Empoli FC,0,0,1,0\n"
    "2024-08-24,2,Hellas Verona,Como 1907,1,1,1,1\n"
    "2024-08-24,2,SSC Napoli,Empoli FC,,,,\n"
    "2024-08-25,2,Genoa CFC,AC Milan,2,0,\"3\",1\n"
    "2025-06-01,,AC Milan,SSC Napoli,,,2,2\n";

struct ImportaTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path cartella() const { return fs::path(dir.path().toStdString()); }
    // The name matters, because the import reads series and season from it. The csv subfolder
    // keeps the source apart from the archives, and binary mode writes the line ends as given.
    fs::path scrivi(const char* nome, const char* testo) const {
        const fs::path p = cartella() / "csv";
        fs::create_directories(p);
        std::ofstream(p / nome, std::ios::binary) << testo;
        return p / nome;
    }
};

} // namespace

TEST(ImportaCsv, RejectsWhatIsNotTheLayout) {
    // After the empty text come a wrong column name, month 13, a round that is not a number, an
    // empty away team, seven fields instead of eight, a negative score and a three-digit score.
    // From month 13 on the header is right, so the row itself causes the refusal.
    const char* cattivi[] = {
        "",
        "date,round,home,away,ht_home,ht_away,ft_home,ft_away\n",
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-13-01,1,A,B,,,1,0\n",
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-01,x,A,B,,,1,0\n",
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-01,1,A,,,,1,0\n",
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-01,1,A,B,,,1\n",
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-01,1,A,B,,,1,-1\n",
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-01,1,A,B,,,100,0\n",
    };
    for (const char* c : cattivi) EXPECT_THROW(vm::campionato::leggi_csv(c), vm::campionato::ErroreArchivio) << c;
    // A quoted comma belongs to the name, CRLF line ends are accepted and a blank last line adds
    // no match.
    const auto p = vm::campionato::leggi_csv(QByteArray(intestazione) + "2024-08-01,3,\"Team, The\",B,,,1,0\r\n\r\n");
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].casa, "Team, The");
    EXPECT_EQ(p[0].giornata, 3);
    EXPECT_EQ(p[0].ft_fuori, "0");
}

TEST(ImportaCsv, SeriesAndSeasonComeFromTheFileName) {
    const auto a = vm::campionato::stagione_da_nome("UK1_2023-2024.csv");
    EXPECT_EQ(a.serie, "UK1");
    EXPECT_EQ(a.stagione, "2023/2024");
    EXPECT_EQ(vm::campionato::stagione_da_nome("A_2025-2026.csv").stagione, "2025/2026");
    // These have an unknown series, a lower-case one, years that do not follow each other, a
    // hyphen for the underscore, another extension and a folder in front.
    for (const char* n : {"XX_2023-2024.csv", "a_2023-2024.csv", "A_2023-2025.csv", "A-2023-2024.csv",
                          "A_2023-2024.txt", "../A_2023-2024.csv"})
        EXPECT_THROW(vm::campionato::stagione_da_nome(n), vm::campionato::ErroreArchivio) << n;
}

TEST(ImportaCsv, TeamNamesTakeTheArchiveFormAndSpellingsMerge) {
    const auto nomi = vm::campionato::nomi_archivio(vm::campionato::leggi_csv(stagione_piccola));
    EXPECT_EQ(nomi["AC Milan"], "Ac Milan");
    EXPECT_EQ(nomi["Hellas Verona FC"], "Hellas Verona Fc");
    // Each of the two spellings occurs once in this sample, and both keys must lead to the same
    // name, or the club would count as two teams.
    EXPECT_EQ(nomi["Hellas Verona"], "Hellas Verona Fc");  // the more frequent spelling
    EXPECT_EQ(nomi["Genoa CFC"], "Genoa Cfc");
    EXPECT_EQ(nomi["SSC Napoli"], "Ssc Napoli");
}

TEST(ImportaCsv, PlayOffsStayOutOfTheMatchDays) {
    // Round 1 has four matches in the file; both teams of the one on 17 May already play in that
    // round, so three remain. The unplayed match of round 2 stays in.
    const auto s = vm::campionato::prepara_stagione(vm::campionato::leggi_csv(stagione_piccola));
    EXPECT_EQ(s.squadre, 6);
    ASSERT_EQ(s.giornate.size(), 2);
    EXPECT_EQ(s.giornate[0].size(), 3);
    EXPECT_EQ(s.giornate[1].size(), 3);
    ASSERT_EQ(s.scartate.size(), 2);
    EXPECT_EQ(s.scartate[0].data, QDate(2025, 6, 1));  // no round
    EXPECT_EQ(s.scartate[1].data, QDate(2025, 5, 17)); // a team already playing in round 1
}

TEST_F(ImportaTest, CreatesTheArchiveThroughTheMatchDaySave) {
    const fs::path csv = scrivi("A_2024-2025.csv", stagione_piccola);
    const fs::path file_drawtc = cartella() / vm::campionato::nome_drawtc;
    vm::campionato::crea_drawtc(file_drawtc);
    auto drawtc = db::Database::open(file_drawtc);
    const QString nome = vm::campionato::importa_stagione(cartella(), csv, &drawtc, false);
    EXPECT_EQ(nome, "ca0001.mdb");

    auto db = db::Database::open(cartella() / nome.toStdString());
    EXPECT_EQ(db.select("SELECT * FROM \"desc\"")[0], db::Row({"A", "2024/2025", "6"}));
    // The calendar gets as many days as the file has rounds, not the 2 * (6 - 1) = 10 of a full
    // season.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"calendario\"").toInt(), 2);
    EXPECT_EQ(db.fieldNames("calendario").last(), "d3");
    const auto g1 = vm::campionato::carica_giornata(db, 1, 6);
    ASSERT_TRUE(g1);
    EXPECT_EQ(g1->squadre[1], "Ac Milan");
    EXPECT_EQ(g1->squadre[2], "Hellas Verona Fc");
    EXPECT_EQ(g1->golcasa[16], "2");
    EXPECT_EQ(g1->golcasa[2], "");     // half time unknown
    EXPECT_EQ(g1->date[3], "18/08/2024");
    const auto g2 = vm::campionato::carica_giornata(db, 2, 6);
    // Boxes 3 and 4 belong to match 2, whose full-time home goals are in slot 17 and column c10; a
    // missing score is stored as a single blank and loads as empty text.
    EXPECT_EQ(g2->squadre[3], "Ssc Napoli");
    EXPECT_EQ(g2->golcasa[17], "");    // not played: teams without a score
    EXPECT_EQ(db.scalar("SELECT \"c10\" FROM \"calendario\" WHERE \"c1\" = '2'").toString(), " ");
    EXPECT_EQ(g2->golcasa[18], "3");

    // Both Hellas Verona spellings went in as one name, so there are 6 and not 7.
    EXPECT_EQ(drawtc.scalar("SELECT count(*) FROM \"squadre\"").toInt(), 6);
    EXPECT_EQ(vm::campionato::completa_squadra(drawtc, "como"), "Como 1907");

    // The same season again: refused, or put in the place of the old one.
    EXPECT_THROW(vm::campionato::importa_stagione(cartella(), csv, nullptr, false), vm::campionato::ErroreArchivio);
    // Replacement gives back the same archive name, and the folder still holds one season.
    EXPECT_EQ(vm::campionato::importa_stagione(cartella(), csv, nullptr, true), "ca0001.mdb");
    EXPECT_EQ(vm::campionato::stagioni_in_archivio(cartella()).size(), 1);
}

TEST_F(ImportaTest, AFailedImportLeavesNoArchive) {
    // The first row is good and the second has x as its round; a partly valid file must not leave
    // a partly filled archive.
    const fs::path csv = scrivi("B_2024-2025.csv", "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                                   "2024-08-17,1,A,B,,,1,0\n2024-08-17,x,C,D,,,1,0\n");
    EXPECT_THROW(vm::campionato::importa_stagione(cartella(), csv, nullptr, false), vm::campionato::ErroreArchivio);
    EXPECT_TRUE(vm::campionato::stagioni_in_archivio(cartella()).isEmpty());
    EXPECT_FALSE(fs::exists(cartella() / "ca0001.mdb"));
}

// Finished seasons of the sample results (the files the build imports into the program
// folder), imported and counted by the engine, end on their published final tables.
TEST_F(ImportaTest, FinishedSeasonsEndOnThePublishedTable) {
    struct Riga {
        QString squadra;
        int punti;
    };
    struct Stagione {
        const char* file;
        std::vector<Riga> testa;  // the top of the final table
    };
    const Stagione stagioni[] = {
        {"A_2024-2025.csv", {{"Ssc Napoli", 82}, {"Fc Internazionale Milano", 81}, {"Atalanta Bc", 74}}},
        {"SP1_2024-2025.csv", {{"Fc Barcelona", 88}, {"Real Madrid Cf", 84}, {"Club Atlético De Madrid", 76}}},
    };
    const fs::path risultati = fs::path(VELMAR_SOURCE_DIR) / "data" / "results";
    for (const Stagione& s : stagioni) {
        SCOPED_TRACE(s.file);
        // The two files are of different series, so both fit into one folder without replacement.
        const QString nome = vm::campionato::importa_stagione(cartella(), risultati / s.file, nullptr, false);
        auto db = db::Database::open(cartella() / nome.toStdString());
        const int squadre = db.select("SELECT * FROM \"desc\"")[0][2].toInt();
        ASSERT_EQ(squadre, 20);
        const auto classifica = vm::campionato::aggiorna_classifica(db, squadre);
        ASSERT_EQ(classifica.size(), squadre);
        for (std::size_t i = 0; i < s.testa.size(); ++i) {
            const auto& riga = classifica[static_cast<qsizetype>(i)];
            EXPECT_EQ(riga.squadra, s.testa[i].squadra) << "place " << i + 1;
            EXPECT_EQ(riga.valore(Punti), s.testa[i].punti) << riga.squadra.toStdString();
        }
        for (const auto& riga : classifica) {
            // Twenty teams meeting twice play 2 * (20 - 1) = 38 matches each.
            EXPECT_EQ(riga.valore(Giocate), 38) << riga.squadra.toStdString();
            // This checks each row against itself and so also covers the places below the listed
            // top.
            EXPECT_EQ(riga.valore(Punti), 3 * riga.valore(Vinte) + riga.valore(Pareggiate));
        }
    }
}
