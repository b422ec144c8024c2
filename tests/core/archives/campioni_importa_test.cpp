// The real cup and grand-prix seasons the program folder ships with, imported from the
// repository's copies through the archive sessions, and the list files made from them.
#include "core/archives/cups/importa.h"
#include "core/archives/grandprix/importa.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"

#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path dati = fs::path(VELMAR_SOURCE_DIR) / "data";

// Gives each test its own temporary folder and points the program's folders at it, so imports and
// list files land there and disappear with the fixture. The order in SetUp matters: `archivi()`
// reads the path from the program state, which has to be set before the folder is created.
class ArchiviCampione : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        fs::create_directories(archivi());
    }
    fs::path archivi() const { return vm::programma::stato().percorso_archivi.toStdString(); }
    QTemporaryDir dir;
};

// Counts first places per driver, using a session of its own. The arrival is compared as text
// because the field also holds the mark for drivers not classified. A driver's count starts at 0
// on first use.
QHash<QString, int> vittorie(const fs::path& cartella, const QString& nome) {
    vm::gp::Sessione s;
    s.apri(cartella, nome);
    QHash<QString, int> out;
    for (const auto& r : s.righe())
        if (r.pos_a == QLatin1String("1")) ++out[r.pilota];
    return out;
}

} // namespace

TEST_F(ArchiviCampione, GrandPrixSeasonsHoldTheRealWinners) {
    // The importer returns the name it gave the archive. It is kept by year because later sessions
    // open the archive by that name.
    QHash<QString, QString> nomi;
    for (const char* anno : {"2024", "2025", "2026"})
        nomi[anno] = vm::gp::importa_gp(archivi(), dati / "grandprix" / ("F1_" + std::string(anno) + ".csv"), false);

    const auto v2024 = vittorie(archivi(), nomi["2024"]);
    const auto v2025 = vittorie(archivi(), nomi["2025"]);
    EXPECT_EQ(v2024.value("Max Verstappen"), 9);
    EXPECT_EQ(v2025.value("Max Verstappen"), 8);
    EXPECT_EQ(v2025.value("Oscar Piastri"), 7);
    EXPECT_EQ(v2025.value("Lando Norris"), 7);

    vm::gp::Sessione s;
    s.apri(archivi(), nomi["2024"]);
    EXPECT_EQ(s.serie(), "Formula 1");
    EXPECT_EQ(s.stagione(), "2024");
    EXPECT_FALSE(s.moto());
    EXPECT_EQ(s.gran_premi().size(), 24);
    // The rows are asked for in arrival order. The last one being "20" shows that positions sort
    // as numbers, since as text "9" would come last.
    const auto primo = s.righe_gran_premio(QDate(2024, 3, 2), vm::gp::Colonna::arrivo);
    ASSERT_FALSE(primo.isEmpty());
    EXPECT_EQ(primo[0].gpn, "1");
    EXPECT_EQ(primo[0].circuito, "Bahrain");
    EXPECT_EQ(primo[0].pilota, "Max Verstappen");
    EXPECT_EQ(primo[0].team, "Red Bull");
    EXPECT_EQ(primo[0].pos_p, "1");
    EXPECT_EQ(primo.last().pos_a, "20");
    int ritirati = 0;
    for (const auto& r : s.righe_gran_premio(QDate(2024, 3, 9), vm::gp::Colonna::arrivo))
        if (r.pos_a == QLatin1String(vm::gp::pos_non_classificato)) ++ritirati;  // "N": Stroll and Gasly
    EXPECT_EQ(ritirati, 2);
    EXPECT_EQ(s.completa(vm::gp::ListaNomi::piloti, "Sergio P"), QString::fromUtf8("Sergio Pérez"));
    s.chiudi();

    // A season imported again replaces its archive only when asked to.
    EXPECT_THROW(vm::gp::importa_gp(archivi(), dati / "grandprix" / "F1_2026.csv", false), vm::gp::ErroreArchivio);
    vm::gp::importa_gp(archivi(), dati / "grandprix" / "F1_2026.csv", true);
    ASSERT_TRUE(vm::archivi::crea_liste());
    const auto list3 = vm::archivi::leggi_file_lista(archivi() / "list3.dat", 4);
    ASSERT_TRUE(list3.integro());
    // Still three rows after the fourth successful import, which shows that the 2026 archive was
    // replaced and not added beside the old one.
    ASSERT_EQ(list3.righe.size(), 3);
    for (const auto& r : list3.righe) EXPECT_EQ(r[1], "Formula 1");
}

TEST_F(ArchiviCampione, CupSeasonsKeepEveryScoreAndFoldNamesTheFilesCannotCarry) {
    const QString nome24 = vm::coppa::importa_coppa(archivi(), dati / "cups" / "CL_2024-2025.csv", false);
    const QString nome25 = vm::coppa::importa_coppa(archivi(), dati / "cups" / "CL_2025-2026.csv", false);

    vm::coppa::Sessione s;
    s.apri(archivi(), nome24);
    EXPECT_EQ(s.serie(), "Uefa Champions League");
    EXPECT_EQ(s.stagione(), "2024/2025");
    const auto partite = s.partite();
    EXPECT_EQ(partite.size(), 189);
    // A reference into `partite`, which must therefore outlive it. The texts hold the scores in
    // home and away pairs: 4 and 5 half time, 6 and 7 full time, extra time from 8, penalties from
    // 10. The phase is at 12.
    const auto& finale = partite.last();
    EXPECT_EQ(finale.squadra_a(), "Paris Saint-Germain FC");
    EXPECT_EQ(finale.squadra_b(), "FC Internazionale Milano");
    EXPECT_EQ(finale.testo[4] + '-' + finale.testo[5], "2-0");  // half-time
    EXPECT_EQ(finale.testo[6] + '-' + finale.testo[7], "5-0");  // full time
    EXPECT_TRUE(finale.testo[8].isNull());                      // no extra time
    EXPECT_EQ(finale.testo[12], "Finale");
    QHash<QString, int> fasi;
    int rigori = 0;
    for (const auto& p : partite) {
        ++fasi[p.testo[12]];
        // A null penalty text means there was no shoot-out, so testing for null keeps a side that
        // scored 0 penalties in the count.
        if (!p.testo[10].isNull()) ++rigori;
    }
    // The league phase has 36 teams with eight matches each, 36 x 8 / 2 = 144. The next three
    // figures are rounds of 8, 4 and 2 ties over two legs.
    EXPECT_EQ(fasi.value("Lega"), 144);
    EXPECT_EQ(fasi.value("Ottavi"), 16);
    EXPECT_EQ(fasi.value("Quarti"), 8);
    EXPECT_EQ(fasi.value("Semifinali"), 4);
    EXPECT_GT(rigori, 0);
    s.chiudi();

    // "Qarabağ Ağdam FK" is stored as the lists and templist.dat can carry it, in archivio and archivio2.
    s.apri(archivi(), nome25);
    // The search takes one side at a time, so the home and away matches are added to reach the
    // club's ten.
    EXPECT_EQ(s.partite_squadra("Qarabag Agdam FK", vm::coppa::Lato::squadra_a).size() +
                  s.partite_squadra("Qarabag Agdam FK", vm::coppa::Lato::squadra_b).size(),
              10);
    EXPECT_EQ(s.completa_squadra("Qarab"), "Qarabag Agdam FK");
    s.chiudi();

    ASSERT_TRUE(vm::archivi::crea_liste());
    // Sorting works on the list files just made, so it comes after their creation. It is what the
    // row order checked below depends on.
    ASSERT_TRUE(vm::archivi::ordina_liste());
    const auto list2 = vm::archivi::leggi_file_lista(archivi() / "list2.dat", 4);
    ASSERT_TRUE(list2.integro());
    ASSERT_EQ(list2.righe.size(), 2);
    EXPECT_EQ(list2.righe[0][2], "2025/2026");  // newest season first
    EXPECT_EQ(list2.righe[1][0], nome24);
}

// A league or play-off stage is recognised without its match day, a "Finals" stage by the part
// after the comma, and an unknown text passes through unchanged.
TEST(ImportaCoppa, StagesBecomePhasesAndBadFilesAreRefused) {
    const std::pair<const char*, const char*> fasi[] = {
        {"League, Matchday 1", "Lega"},          {"Playoffs, Matchday 2", "Spareggi"},
        {"Finals, Round of 16", "Ottavi"},       {"Finals, Quarterfinals", "Quarti"},
        {"Finals, Semifinals", "Semifinali"},    {"Finals, Final", "Finale"},
        {"Group A", "Group A"},
    };
    for (const auto& [stadio, fase] : fasi) EXPECT_EQ(vm::coppa::fase_da_stadio(stadio), fase) << stadio;

    const QByteArray intestazione =
        "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n";
    // Each row breaks one thing under a valid header: a day that does not exist, an empty home
    // team, a goal that is no number, and 9 fields where the header names 13.
    for (const QByteArray& riga : {QByteArray("2025-02-30,League,,A,B,0,0,1,1,,,,\n"),
                                  QByteArray("2025-02-03,League,,,B,0,0,1,1,,,,\n"),
                                  QByteArray("2025-02-03,League,,A,B,0,0,x,1,,,,\n"),
                                  QByteArray("2025-02-03,League,,A,B,0,0,1,1\n")})
        EXPECT_THROW(vm::coppa::leggi_csv_coppa(intestazione + riga), vm::coppa::ErroreArchivio) << riga.constData();
    // The season is taken from the file name. Refused are years that do not follow each other,
    // another competition's prefix and a single year.
    for (const char* nome : {"CL_2024-2026.csv", "EL_2024-2025.csv", "CL_2024.csv"})
        EXPECT_THROW(vm::coppa::stagione_coppa_da_nome(nome), vm::coppa::ErroreArchivio) << nome;
    // A grand-prix name needs its own prefix and a four-digit year, so a short year and a cup file
    // are both turned away.
    for (const char* nome : {"F1_24.csv", "CL_2024-2025.csv"})
        EXPECT_THROW(vm::gp::stagione_gp_da_nome(nome), vm::gp::ErroreArchivio) << nome;
    const QByteArray gp = "round,date,grand_prix,circuit,driver,team,grid,arrival\n";
    // The first row fails on its arrival "R", the second on a round that is not a number.
    for (const QByteArray& riga : {QByteArray("1,2024-03-02,B,B,Max,RB,1,R\n"), QByteArray("x,2024-03-02,B,B,Max,RB,1,1\n")})
        EXPECT_THROW(vm::gp::leggi_csv_gp(gp + riga), vm::gp::ErroreArchivio) << riga.constData();
}
