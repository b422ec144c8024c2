// Importing files of results into a program folder: the project's CSV layouts and football.json,
// new archives and seasons completed, faults named with nothing written, a kill mid-way.
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/cups/sessione.h"
#include "core/archives/grandprix/sessione.h"
#include "core/archives/importazione/controlli.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/liste.h"
#include "core/archives/recupero.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"
#include "support/disco_pieno.h"
#include "support/figlio.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using namespace std::string_literals;
using vm::archivi::GenereRisultati;

namespace {

// Six teams, two match days; the last match not played yet.
const char* campionato_csv =
    "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
    "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n"
    "2024-08-17,1,Como 1907,SSC Napoli,,,0,0\n"
    "2024-08-18,1,Empoli FC,Genoa CFC,0,1,1,3\n"
    "2024-08-24,2,Hellas Verona FC,Como 1907,1,1,1,1\n"
    "2024-08-24,2,SSC Napoli,Empoli FC,2,0,4,0\n"
    "2024-08-25,2,Genoa CFC,AC Milan,,,,\n";

// The same season in football.json's layout.
const char* campionato_json = R"({
  "name": "Italian Serie A 2024/25",
  "matches": [
    {"round": "Matchday 1", "date": "2024-08-17", "team1": "AC Milan", "team2": "Hellas Verona FC",
     "score": {"ht": [1, 0], "ft": [2, 1]}},
    {"round": "Matchday 1", "date": "2024-08-17", "team1": "Como 1907", "team2": "SSC Napoli",
     "score": {"ft": [0, 0]}},
    {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC",
     "score": {"ht": [0, 1], "ft": [1, 3]}},
    {"round": "Matchday 2", "date": "2024-08-24", "team1": "Hellas Verona FC", "team2": "Como 1907",
     "score": {"ht": [1, 1], "ft": [1, 1]}},
    {"round": "Matchday 2", "date": "2024-08-24", "team1": "SSC Napoli", "team2": "Empoli FC",
     "score": {"ht": [2, 0], "ft": [4, 0]}},
    {"round": "Matchday 2", "date": "2024-08-25", "team1": "Genoa CFC", "team2": "AC Milan"}
  ]
}
)";

// The older football.json layout: rounds, team objects, score1/score2.
const char* campionato_json_vecchio = R"({
  "name": "English Premier League 2015/16",
  "rounds": [
    {"name": "Matchday 1", "matches": [
      {"date": "2015-08-08", "team1": {"key": "a", "name": "Arsenal FC"}, "team2": {"key": "b", "name": "West Ham United FC"}, "score1": 0, "score2": 2},
      {"date": "2015-08-08", "team1": {"key": "c", "name": "Chelsea FC"}, "team2": {"key": "d", "name": "Swansea City FC"}, "score1": 2, "score2": 2}
    ]},
    {"name": "Matchday 2", "matches": [
      {"date": "2015-08-15", "team1": {"key": "b", "name": "West Ham United FC"}, "team2": {"key": "a", "name": "Arsenal FC"}, "score1": 1, "score2": 2},
      {"date": "2015-08-16", "team1": {"key": "d", "name": "Swansea City FC"}, "team2": {"key": "c", "name": "Chelsea FC"}, "score1": 0, "score2": 3}
    ]}
  ]
}
)";

// Two matches cover the two shapes of a cup row: one settled in ninety minutes, its extra-time and
// penalty cells empty, and one that went on to extra time 0-0 and penalties 1-4. The stage is
// quoted because it holds a comma, so a plain split on commas would shift the later columns. Read
// back from the archive, the two stages are "Lega" and "Ottavi".
const char* coppa_csv =
    "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n"
    "2024-09-17,\"League, Matchday 1\",,Juventus FC,PSV,2,0,3,1,,,,\n"
    "2025-03-11,\"Finals, Round of 16\",,Liverpool FC,Paris Saint-Germain FC,0,0,0,1,0,0,1,4\n";

// Two rounds with two drivers each, so an archive filled from it holds 2 x 2 = 4 rows. The last
// row's arrival is N in place of a number; the cup and grand prix test below reads that row back
// and expects the position "100".
const char* gp_csv =
    "round,date,grand_prix,circuit,driver,team,grid,arrival\n"
    "1,2024-03-02,Bahrain,Bahrain,Max Verstappen,Red Bull,1,1\n"
    "1,2024-03-02,Bahrain,Bahrain,Sergio Pérez,Red Bull,5,2\n"
    "2,2024-03-09,Saudi Arabia,Jeddah,Max Verstappen,Red Bull,1,1\n"
    "2,2024-03-09,Saudi Arabia,Jeddah,Sergio Pérez,Red Bull,3,N\n";

// Gives each test a program folder of its own in a temporary directory, points the global program
// state at it, and runs the import as the command line does. Input files go under "file", apart
// from the archives, so what a test finds among the archives was put there by the import or by the
// test itself. The free functions below then read the archives back as text lines to compare.
class Importazione : public ::testing::Test {
protected:
    // A fatal failure here makes Google Test skip the test body, so no test goes on without a
    // valid temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // This has to come before the first use of archivi(): that helper reads its path from the
        // global state, which would otherwise still hold the folders of an earlier test.
        vm::programma::imposta_cartelle(dir.path());
        fs::create_directories(archivi());
        fs::create_directories(programma() / "file");
    }
    fs::path programma() const { return fs::path(dir.path().toStdString()); }
    // Read from the global state at every call, so the helper and the library code that uses the
    // same state agree on the folder.
    fs::path archivi() const { return vm::programma::stato().percorso_archivi.toStdString(); }
    // Writes an input file and returns its path. The text is a C string, so it ends at the first
    // zero byte; the test of hostile inputs, which needs a NUL inside a name, writes its files by
    // itself. The stream is a temporary and is closed at the end of its statement, so the content
    // is on disk before the path is returned.
    fs::path scrivi(const std::string& nome, const char* testo) const {
        const fs::path p = programma() / "file" / nome;
        // Lets `nome` carry a subfolder. Some tests need one because the folder says the season,
        // as in "2024-25/it.1.json", others because two files must share one name, as
        // "A_2024-2025.csv" and "intero/A_2024-2025.csv" do.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << testo;
        return p;
    }
    // The command line's run: its exit status; what it printed goes to `uscita`.
    int importa(const QStringList& argomenti) {
        // Emptied first, so that a check after a run cannot be satisfied by a message of the run
        // before.
        uscita.clear();
        // Output and errors go into the one string: the tests look for the words and the exit
        // status, not for the stream a message went to.
        QTextStream out(&uscita), err(&uscita);
        return vm::archivi::importa_da_riga_comando(programma(), argomenti, out, err);
    }
    // Names of the .mdb files directly inside the archives folder. The list files and the
    // subfolders without that extension do not count, and tmp.mdb is left out by name, so an empty
    // answer means that no archive was made.
    QStringList archivi_presenti() const {
        QStringList out;
        for (const auto& e : fs::directory_iterator(archivi()))
            if (e.path().extension() == ".mdb" && e.path().filename() != "tmp.mdb")
                out << QString::fromStdString(e.path().filename().string());
        // Directory iteration has no defined order; sorted, the names can be compared with a fixed
        // list.
        out.sort();
        return out;
    }
    // The content of a list file, or an empty string when it cannot be opened. A check that some
    // text is absent therefore holds for a missing list as well; where the absence of the file
    // itself matters, the tests ask fs::exists.
    QString lista(const char* nome) const {
        QFile f(QString::fromStdString((archivi() / nome).string()));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Owns the program folder: the directory and what is in it are deleted when the fixture is
    // destroyed, after each test.
    QTemporaryDir dir;
    QString uscita;
};

// Match day `g` as "Home-Away ft-ft ht-ht dd/mm/yyyy" per match.
QStringList giornata_intera(const fs::path& archivi, const QString& nome, int g) {
    // The session is local, so it is closed when the function returns and the caller can import
    // into the same archive straight away. Each call opens the archive anew and sees what the last
    // import wrote.
    vm::campionato::Sessione s;
    s.apri(archivi, nome);
    // The result can be empty: a match day the archive does not have gives an empty list here, and
    // the test of the kill relies on that to see that match day 2 is gone.
    const auto t = s.giornata(g);
    QStringList out;
    // The arrays count from 1. Match m has its home team at 2m-1 and its away team at 2m; the
    // half-time goals stand at m and the full-time goals at m+15. For match 2 that is teams 3 and
    // 4, half-time at 2 and full-time at 17. Goals not entered are empty strings and leave a bare
    // "-".
    for (int m = 1; m <= s.partite() && t; ++m)
        out << QStringLiteral("%1-%2 %3-%4 %5-%6 %7")
                   .arg(t->squadre[2 * m - 1], t->squadre[2 * m], t->golcasa[m + 15], t->golfuori[m + 15], t->golcasa[m],
                        t->golfuori[m], t->date[m]);
    return out;
}

// What campionato_csv must look like once stored. The names have the archive's capitals, "AC
// Milan" becoming "Ac Milan", and the second match has a result without a half-time score, hence
// the lone "-" after 0-0.
const QStringList giornata1{
    "Ac Milan-Hellas Verona Fc 2-1 1-0 17/08/2024",
    "Como 1907-Ssc Napoli 0-0 - 17/08/2024",
    "Empoli Fc-Genoa Cfc 1-3 0-1 18/08/2024",
};
// The last match has neither score, so two bare dashes stand before its date. Several tests play
// it later by putting 1-0 in the file.
const QStringList giornata2{
    "Hellas Verona Fc-Como 1907 1-1 1-1 24/08/2024",
    "Ssc Napoli-Empoli Fc 4-0 2-0 24/08/2024",
    "Genoa Cfc-Ac Milan - - 25/08/2024",
};

// Real seasons from the source tree. The tests read them there and write changed copies into the
// temporary folder, so the files themselves stay as they are.
const fs::path dati_reali = fs::path(VELMAR_SOURCE_DIR) / "data";

// The bytes of a file, unchanged. A file that cannot be opened gives an empty string and no error
// of its own, so a wrong path shows up later, in the checks of whoever asked.
std::string leggi_testo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A real file changed line by line: `cambia` gets the CSV values of each line after the header
// and may alter them; false leaves the line out.
std::string altera(const fs::path& file, const std::function<bool(QStringList&)>& cambia) {
    // Empty lines are dropped, so a final line break does not make a last row without columns,
    // which would break callers that index c[0] or c[1].
    const QStringList righe = QString::fromStdString(leggi_testo(file)).split('\n', Qt::SkipEmptyParts);
    // The header passes through untouched. value(0) gives an empty string instead of reading out
    // of range when the file had no lines.
    QString out = righe.value(0) + '\n';
    for (qsizetype i = 1; i < righe.size(); ++i) {
        QStringList c;  // a quoted value (a cup's stage) kept whole, commas and all
        // A split on commas cuts "League, Matchday 1" into two parts. The second is glued back,
        // because the value before it opens with a quote and does not close with one. The quotes
        // stay in the value, so joining the values again restores the row, and callers look for a
        // stage with contains() rather than by equality.
        for (const QString& parte : righe[i].split(','))
            if (!c.isEmpty() && c.last().startsWith('"') && !c.last().endsWith('"')) c.last() += ',' + parte;
            else c << parte;
        if (cambia(c)) out += c.join(',') + '\n';
    }
    return out.toStdString();
}

// Every match of the championship season `nome`: "g: Home-Away ft dd/mm/yyyy".
QStringList partite_stagione(const fs::path& archivi, const QString& nome) {
    // Unlike giornata_intera this covers the whole season and leaves out the half-time scores,
    // which suits checks on how many matches there are and on which date each one stands.
    vm::campionato::Sessione s;
    s.apri(archivi, nome);
    QStringList out;
    // Match days that are missing and places without a home team add nothing, so the size of the
    // list is the number of matches stored: 40 after two files of two match days with ten matches
    // each, 380 for a full season of twenty teams.
    for (int g = 1; g <= s.giornate(); ++g)
        if (const auto t = s.giornata(g))
            for (int m = 1; m <= s.partite(); ++m)
                if (!t->squadre[2 * m - 1].isEmpty())
                    out << QStringLiteral("%1: %2-%3 %4-%5 %6").arg(g).arg(t->squadre[2 * m - 1], t->squadre[2 * m],
                                                                       t->golcasa[m + 15], t->golfuori[m + 15], t->date[m]);
    return out;
}

} // namespace

// One season written in two layouts and told in three ways must give the same archive. The third
// case needs its two options because "serie_a.json" has neither a league code nor a season folder
// in its path.
TEST_F(Importazione, EachChampionshipFormatFillsANewArchiveWithTheFilesContent) {
    struct Caso {
        std::string file;
        const char* testo;
        QStringList argomenti;
    };
    // The CSV's name and the football.json's league code and season folder tell series and season.
    const Caso casi[] = {
        {"A_2024-2025.csv", campionato_csv, {}},
        {"2024-25/it.1.json", campionato_json, {}},
        {"serie_a.json", campionato_json, {"--serie", "A", "--stagione", "2024-25"}},
    };
    for (const Caso& c : casi) {
        // Without this the second case would complete the first one's archive instead of making a
        // new one, and "partite aggiunte 6" would not be printed again.
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        const fs::path f = scrivi(c.file, c.testo);
        ASSERT_EQ(importa(QStringList{"--importa", QString::fromStdString(f.string())} + c.argomenti), 0) << uscita.toStdString();
        EXPECT_EQ(archivi_presenti(), QStringList({"ca0001.mdb", "drawtc.mdb"})) << c.file;
        EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1), giornata1) << c.file;
        EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 2), giornata2) << c.file;
        EXPECT_TRUE(lista("list.dat").contains("\"ca0001.mdb\",\"A\",\"2024/2025\",\"6\"")) << lista("list.dat").toStdString();
        EXPECT_TRUE(uscita.contains("partite aggiunte 6")) << uscita.toStdString();
        // The import works in a folder of its own inside the archives; a run that ends well has to
        // take it away again.
        EXPECT_FALSE(fs::exists(archivi() / vm::archivi::cartella_lavoro_importazione));
    }
    // The standings of the new season count the matches played.
    vm::campionato::Sessione s;
    // The archive here is the one the last case left. It is opened again from disk, so the
    // standings come from what was saved.
    s.apri(archivi(), "ca0001.mdb");
    const auto classifica = s.classifica();
    ASSERT_EQ(classifica.size(), 6);
    EXPECT_EQ(classifica[0].squadra, "Ssc Napoli");
    // Napoli drew 0-0 with Como for one point and beat Empoli 4-0 for three, which makes 4. Genoa
    // and Milan follow with 3, since their own match has no score yet and counts for neither.
    EXPECT_EQ(classifica[0].valore(vm::campionato::Punti), 4);
}

// Three kinds of competition go in with one command. Each kind numbers its archives by itself,
// which is why the names are ca0001, cl0001 and f10001 and not a single running series.
TEST_F(Importazione, OlderFootballJsonCupAndGrandPrixGoIntoTheirArchives) {
    const fs::path json = scrivi("en.1.json", campionato_json_vecchio);
    const fs::path coppa = scrivi("CL_2024-2025.csv", coppa_csv);
    const fs::path gp = scrivi("F1_2024.csv", gp_csv);
    // "--ignota" is an option the program does not know. The run must still end with 0: the word
    // is neither taken for a file to read nor treated as a fault.
    ASSERT_EQ(importa({"--importa", QString::fromStdString(json.string()), QString::fromStdString(coppa.string()),
                       QString::fromStdString(gp.string()), "--ignota"}),
              0)
        << uscita.toStdString();
    EXPECT_EQ(archivi_presenti(), QStringList({"ca0001.mdb", "cl0001.mdb", "drawtc.mdb", "f10001.mdb"}));
    // The older layout has score1 and score2 and no half-time, so the half-time column is a bare
    // "-".
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 2),
              QStringList({"West Ham United Fc-Arsenal Fc 1-2 - 15/08/2015", "Swansea City Fc-Chelsea Fc 0-3 - 16/08/2015"}));
    // The code en.1 gives the series UK1. Neither a folder nor an option tells the season here, so
    // 2015/2016 has to come from the "2015/16" at the end of the file's "name".
    EXPECT_TRUE(lista("list.dat").contains("\"UK1\",\"2015/2016\"")) << lista("list.dat").toStdString();

    vm::coppa::Sessione c;
    c.apri(archivi(), "cl0001.mdb");
    // The cells of a cup match are reached by position in `testo`: 4 and 5 hold the half-time
    // score, 6 and 7 the ninety minutes, 8 and 9 extra time, 10 and 11 penalties, 12 the stage and
    // 13 the group. The other cup tests use the same positions.
    const auto partite = c.partite();
    ASSERT_EQ(partite.size(), 2);
    EXPECT_EQ(partite[1].data, QDate(2025, 3, 11));
    // Cup names keep the capitals of the file, "FC" included, whereas a championship would store
    // "Fc".
    EXPECT_EQ(partite[1].squadra_b(), "Paris Saint-Germain FC");
    EXPECT_EQ(partite[1].testo[10], "1");  // penalties
    EXPECT_EQ(partite[1].testo[11], "4");
    EXPECT_EQ(partite[1].testo[12], "Ottavi");
    EXPECT_TRUE(lista("list2.dat").contains("2024/2025"));

    vm::gp::Sessione g;
    g.apri(archivi(), "f10001.mdb");
    const auto righe = g.righe();
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(g.giornate(), 2);
    // Rows come back in the order of the file here, so index 3 is the second driver of the second
    // round.
    EXPECT_EQ(righe[3].pilota, "Sergio Pérez");
    EXPECT_EQ(righe[3].pos_a, "100");  // not classified
    EXPECT_EQ(righe[3].circuito, "Jeddah");
    EXPECT_TRUE(lista("list3.dat").contains("\"Formula 1\",\"2024\""));
}

TEST_F(Importazione, CompletingASeasonAddsFillsAndAsksBeforeChangingAResult) {
    // Match day 1 typed, one result missing and one typed otherwise than the file.
    const fs::path parziale = scrivi("A_2024-2025.csv",
                                     "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                     "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n"
                                     "2024-08-17,1,Como 1907,SSC Napoli,,,,\n"
                                     "2024-08-18,1,Empoli FC,Genoa CFC,0,0,1,1\n"
                                     "2024-08-24,2,Hellas Verona FC,Como 1907,,,,\n");
    // The first run makes the archive that the rest of the test completes: three matches of match
    // day 1, one of them without a result, and a single fixture of match day 2.
    ASSERT_EQ(importa({"--importa", QString::fromStdString(parziale.string())}), 0) << uscita.toStdString();
    // The subfolder lets the second file keep the name A_2024-2025.csv. The series and the season
    // are read from that name, and they must lead to the same archive.
    const fs::path intero = scrivi("intero/A_2024-2025.csv", campionato_csv);

    // The six matches of the file divide as follows: one is identical, two fill in a missing
    // result, two are not in the archive, and one has another score. That gives 2 new, 2 completed
    // and 1 difference, with Milan - Verona counted nowhere.
    const auto dati = vm::archivi::leggi_risultati(intero);
    const auto piano = vm::archivi::prepara_piano(archivi(), dati, {}, {});
    EXPECT_EQ(piano.archivio, "ca0001.mdb");
    EXPECT_EQ(piano.partite_nuove, 2);          // two matches of match day 2
    EXPECT_EQ(piano.risultati_completati, 2);   // Como-Napoli and Verona-Como
    // Match day 2 already exists because of its single fixture, so the two matches added to it do
    // not make a new match day.
    EXPECT_EQ(piano.giornate_nuove, 0);
    EXPECT_TRUE(piano.nomi_nuovi.isEmpty());
    ASSERT_EQ(piano.differenze.size(), 1);
    EXPECT_EQ(piano.differenze[0].partita, "1: Empoli Fc - Genoa Cfc");
    // A score is shown as full time with half time in brackets. The date is not shown because it
    // is the same on both sides; compare the test of a match typed a day early, where it is.
    EXPECT_EQ(piano.differenze[0].mio, "1-1 (0-0)");
    EXPECT_EQ(piano.differenze[0].del_file, "1-3 (0-1)");

    // The command line keeps what was typed.
    ASSERT_EQ(importa({"--importa", QString::fromStdString(intero.string())}), 0) << uscita.toStdString();
    // Of match day 1, only the disputed match departs from the file. Como - Napoli has its 0-0 by
    // now, so the filling in happened although the difference was left alone.
    QStringList atteso = giornata1;
    atteso[2] = "Empoli Fc-Genoa Cfc 1-1 0-0 18/08/2024";
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1), atteso);
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 2), giornata2);
    EXPECT_TRUE(uscita.contains("risultati diversi lasciati come in archivio 1")) << uscita.toStdString();

    // The file's result when asked for; nothing else left to do afterwards.
    vm::archivi::SceltePiano scelte;
    // A difference is accepted by its key. The key comes from the plan made before the last import
    // and still names the same match afterwards.
    scelte.prendi_file << piano.differenze[0].chiave;
    vm::archivi::esegui_piano(archivi(), dati, scelte, {});
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1), giornata1);
    // Planning the same file again must find nothing to do. This shows that the choice was really
    // stored, and that an import can be repeated without effect.
    EXPECT_EQ(vm::archivi::prepara_piano(archivi(), dati, {}, {}).modifiche(), 0);
    EXPECT_EQ(archivi_presenti(), QStringList({"ca0001.mdb", "drawtc.mdb"}));
}

// The cases run through the kinds of fault a row can have: header, number of columns, date, score,
// characters, and the JSON syntax itself. The good file goes first on the command line, so an
// import that wrote each file as soon as it had read it would leave an archive behind and fail
// here.
TEST_F(Importazione, ABadFileIsNamedByItsLineAndNothingIsWritten) {
    const char* intestazione = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    const std::string buona = "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n";
    struct Caso {
        std::string testo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"date,round,home,away,ht_home,ht_away,ft_home,ft_away\n" + buona, "riga 1"},
        {intestazione + buona + "2024-08-17,1,Como 1907,SSC Napoli,,,0\n", "riga 3"},
        {intestazione + buona + "2024-02-30,1,Como 1907,SSC Napoli,,,0,0\n", "riga 3: data non valida"},
        {intestazione + buona + "2024-08-17,1,Como 1907,SSC Napoli,2,0,1,0\n", "riga 3: punteggio non valido"},
        {intestazione + buona + "2024-08-17,1,Como 1907,SSC Napoli,,,x,0\n", "riga 3: punteggio non valido"},
        // A character the archives cannot store, named with the reason.
        {intestazione + buona + "2024-08-17,1,Como 1907,Roma😀,,,1,0\n",
         "riga 3: Roma😀: il carattere 😀 (U+1F600) non può essere scritto negli archivi"},
        {intestazione + buona + "2024-08-17,1,拜仁,Como 1907,,,1,0\n",
         "riga 3: 拜仁: i caratteri 拜 (U+62DC), 仁 (U+4EC1) non possono essere scritti negli archivi"},
        {R"({"name": "Serie A 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "A", "team2": "B", "score": {"ft": [1, 0]}},
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "C", "team2": "D", "score": {"ft": [1]}}
]})",
         "riga 3: punteggio non valido"},
        {"{\"name\": \"Serie A 2024/25\",\n \"matches\": [\n  {\"round\": 1,,}\n]}", "riga 3"},
    };
    for (const Caso& c : casi) {
        // It belongs to another season than the bad file, so it would get an archive of its own if
        // the run were not refused as a whole.
        const fs::path buono = scrivi("A_2023-2024.csv", campionato_csv);
        // The opening brace tells the JSON cases from the CSV ones. The file needs a fitting name,
        // since the series comes from the name in both layouts and the CSV takes its season from
        // there too.
        const fs::path f = scrivi(c.testo.starts_with("{") ? "it.1.json" : "A_2024-2025.csv", c.testo.c_str());
        // A good file beside the bad one is not written either.
        EXPECT_EQ(importa({"--importa", QString::fromStdString(buono.string()), QString::fromStdString(f.string())}), 1);
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.atteso))) << uscita.toStdString() << " / " << c.atteso;
        EXPECT_TRUE(uscita.contains(QString::fromStdString(f.filename().string()))) << uscita.toStdString();
        EXPECT_TRUE(archivi_presenti().isEmpty()) << c.atteso;
        // The list of archives is not created either: a refused run leaves the folder as empty as
        // it found it.
        EXPECT_FALSE(fs::exists(archivi() / "list.dat"));
    }
    // Nor without series and season, nor for a league the program has no series of.
    const fs::path senza = scrivi("risultati.csv", campionato_csv);
    // "risultati.csv" gives no series and no season, and no options are passed, so the fault is
    // the missing competition and not the content, which is the good one.
    EXPECT_EQ(importa({"--importa", QString::fromStdString(senza.string())}), 1);
    EXPECT_TRUE(uscita.contains("competizione non indicata")) << uscita.toStdString();
    // The season is clear from the folder and the matches are good; only the league code "uy.1"
    // has no series to go to.
    const fs::path lega = scrivi("2024-25/uy.1.json", campionato_json);
    EXPECT_EQ(importa({"--importa", QString::fromStdString(lega.string())}), 1);
    EXPECT_TRUE(archivi_presenti().isEmpty());
}

// A name has a length limit, the same in every layout and for every kind of name: past it the
// file is refused naming its line, and nothing is written, neither an archive nor the known
// names. The limit is on the name as stored (a letter written plain as two counts two).
TEST_F(Importazione, ANameLongerThanTheLimitIsRefusedInEveryLayout) {
    // One character past the limit and, below, exactly at it, so the boundary is tested from both
    // sides. The expected messages spell out 101 and 100: if the constant changes, they have to
    // change with it.
    const std::string lungo(vm::archivi::controlli::caratteri_massimi_nome + 1, 'x');
    const std::string al_limite(vm::archivi::controlli::caratteri_massimi_nome, 'y');
    const std::string coppa = "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n";
    const std::string gp = "round,date,grand_prix,circuit,driver,team,grid,arrival\n";
    struct Caso {
        std::string file, testo;
        QStringList opzioni;
        const char* atteso;  // empty: taken
    };
    // The message quotes the first 40 characters of the name and then an ellipsis. The string has
    // to be declared before the table and outlive it, because the table keeps pointers from
    // c_str().
    const std::string riga_lungo = "riga 2: nome di 101 caratteri, più dei 100 che un nome può avere: " + std::string(40, 'x') + "…";
    const Caso casi[] = {
        {"A_2024-2025.csv", "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1," + lungo + ",Genoa,1,0,2,1\n",
         {}, riga_lungo.c_str()},
        {"it.1.json", R"({"name": "Serie A 2024/25", "matches": [{"round": "Matchday 1", "date": "2024-08-17", "team1": "Genoa", "team2": ")" +
                          lungo + R"(", "score": {"ft": [1, 0]}}]})",
         {}, "riga 1: nome di 101 caratteri"},
        {"I1.csv", "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nI1,17/08/2024," + lungo + ",Genoa,1,0\n", {}, riga_lungo.c_str()},
        {"CL_2024-2025.csv", coppa + "2024-09-17,League," + lungo + ",Juventus FC,PSV,2,0,3,1,,,,\n", {}, riga_lungo.c_str()},
        {"CL_2024-2025.csv", coppa + "2024-09-17," + lungo + ",,Juventus FC,PSV,2,0,3,1,,,,\n", {}, riga_lungo.c_str()},
        {"CL_2024-2025.csv", coppa + "2024-09-17,League,,Juventus FC," + lungo + ",2,0,3,1,,,,\n", {}, riga_lungo.c_str()},
        {"F1_2024.csv", gp + "1,2024-03-02,Bahrain," + lungo + ",Max Verstappen,Red Bull,1,1\n", {}, riga_lungo.c_str()},
        {"F1_2024.csv", gp + "1,2024-03-02,Bahrain,Bahrain," + lungo + ",Red Bull,1,1\n", {}, riga_lungo.c_str()},
        {"F1_2024.csv", gp + "1,2024-03-02,Bahrain,Bahrain,Max Verstappen," + lungo + ",1,1\n", {}, riga_lungo.c_str()},
        // 99 letters and a capital sharp s, stored as two.
        {"A_2024-2025.csv", "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1,Genoa," + std::string(99, 'z') + "ẞ,1,0,2,1\n",
         {}, "riga 2: nome di 101 caratteri"},
        {"A_2024-2025.csv", "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1," + al_limite + ",Genoa,1,0,2,1\n",
         {}, ""},
    };
    for (const Caso& c : casi) {
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        const fs::path f = scrivi(c.file, c.testo.c_str());
        // An empty expected message marks the case that must be taken. The search for it a little
        // below then always succeeds, since any string contains the empty one, and it is the exit
        // status that counts.
        const bool preso = *c.atteso == '\0';
        EXPECT_EQ(importa(QStringList{"--importa", QString::fromStdString(f.string())} << c.opzioni), preso ? 0 : 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.atteso))) << uscita.toStdString() << "\nexpected: " << c.atteso;
        if (preso) {
            EXPECT_EQ(archivi_presenti(), QStringList({"ca0001.mdb", "drawtc.mdb"}));
            continue;
        }
        // The message opens with the bare file name, not its path, because the run has no second
        // file of the same name to tell it from.
        EXPECT_TRUE(uscita.startsWith("File dei risultati non valido: " + QString::fromStdString(c.file) + ", riga ")) << uscita.toStdString();
        EXPECT_LT(uscita.size(), 300) << "the message shows the name's opening, not the whole of it";
        EXPECT_TRUE(archivi_presenti().isEmpty()) << uscita.toStdString();
    }
}

// A cup's stage and group take the rules of every other name: folded as the archives fold names
// (and stored so), refused by their line when the archives cannot hold them (a bad byte of the
// file is one), their length counted as stored (a letter and its combining accent are one).
TEST_F(Importazione, ACupsStageAndGroupAreFoldedAndRefusedAsEveryName) {
    const std::string intestazione = "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n";
    std::string cento, centouno;  // "é" as e and a combining acute
    // Each turn adds an e and a combining accent: 200 code points after 100 turns, but 100 letters
    // once composed. `cento` is therefore exactly at the limit and `centouno` one past it, which a
    // count of the raw characters would get wrong for both.
    for (int i = 0; i < 100; ++i) cento += "e\xCC\x81";
    centouno = cento + "e\xCC\x81";
    struct Caso {
        std::string fase, gruppo;
        const char* atteso;           // the fault, or empty
        QString fase_scritta, gruppo_scritto;  // as stored, when taken
    };
    // The stage and the group change places as the value under test. "League" is stored translated
    // as "Lega", and a ş takes its plain s. The byte 0xFF is not valid UTF-8 and is read as the
    // replacement character U+FFFD, which the message then names.
    const Caso casi[] = {
        {"Faza ş", "Gruppo A", "", "Faza s", "Gruppo A"},
        {"League", cento, "", "Lega", QString(100, QChar(0xE9))},
        {"League", "Gruppo 拜", "riga 2: Gruppo 拜: il carattere 拜 (U+62DC) non può essere scritto negli archivi", {}, {}},
        {"League \xFF", "", "riga 2: League \xEF\xBF\xBD: il carattere \xEF\xBF\xBD (U+FFFD) non può essere scritto negli archivi", {}, {}},
        {"League", centouno, "riga 2: nome di 101 caratteri, più dei 100 che un nome può avere", {}, {}},
    };
    for (const Caso& c : casi) {
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        const std::string testo = intestazione + "2024-09-17," + c.fase + "," + c.gruppo + ",Juventus FC,PSV,2,0,3,1,,,,\n";
        const fs::path f = scrivi("CL_2024-2025.csv", testo.c_str());
        const bool preso = *c.atteso == '\0';
        EXPECT_EQ(importa({"--importa", QString::fromStdString(f.string())}), preso ? 0 : 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.atteso))) << uscita.toStdString() << "\nexpected: " << c.atteso;
        if (!preso) {
            EXPECT_TRUE(archivi_presenti().isEmpty()) << uscita.toStdString();
            continue;
        }
        vm::coppa::Sessione s;
        s.apri(archivi(), "cl0001.mdb");
        const auto partite = s.partite();
        ASSERT_EQ(partite.size(), 1) << c.fase;
        // Cells 12 and 13 are the stage and the group. The hundred composed letters must come back
        // as hundred single characters U+00E9.
        EXPECT_EQ(partite[0].testo[12], c.fase_scritta);
        EXPECT_EQ(partite[0].testo[13], c.gruppo_scritto);
        // The same file again is the stored match, not another one beside it.
        EXPECT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
        // The session is opened again so that the count is taken after the second run. A
        // comparison of the file's own spelling, "Faza ş", with the stored "Faza s" would have
        // found no match and added a second one.
        s.apri(archivi(), "cl0001.mdb");
        EXPECT_EQ(s.partite().size(), 1) << c.fase;
    }
}

// Letters that the archives lack but that have a plain form take it (the whole of a Turkish
// season goes in), and what is printed says so; a grand prix's names too.
TEST_F(Importazione, LettersWithAPlainFormTakeItAndTheOutputSaysSo) {
    // Two teams have letters to replace and two have not. Fenerbahçe and Göztepe show that ç and ö
    // stay as they are, so the printed note must list the first two alone.
    const fs::path turca = scrivi("2024-25/tr.1.json", R"({"name": "Turkish Süper Lig 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-09", "team1": "Kasımpaşa SK", "team2": "Beşiktaş JK", "score": {"ft": [1, 2]}},
  {"round": "Matchday 1", "date": "2024-08-10", "team1": "Fenerbahçe SK", "team2": "Göztepe", "score": {"ft": [3, 0]}}]})");
    const fs::path gp = scrivi("F1_2024.csv", "round,date,grand_prix,circuit,driver,team,grid,arrival\n"
                                              "1,2024-03-02,Bahrain,Bahrain,Paweł Kubica,Đorđe Racing,1,1\n"
                                              "2,2024-03-09,Saudi Arabia,Jeddah,Paweł Kubica,Đorđe Racing,2,N\n");
    ASSERT_EQ(importa({"--importa", QString::fromStdString(turca.string()), QString::fromStdString(gp.string())}), 0)
        << uscita.toStdString();
    // Split into lines so that contains() asks for a whole line: an extra name at the end of the
    // note would make the check fail, which a search in the full text would not notice.
    const QStringList righe = uscita.split(u'\n');
    EXPECT_TRUE(righe.contains("  Nomi scritti con lettere semplici: Kasımpaşa SK = Kasimpasa Sk, Beşiktaş JK = Besiktas Jk"))
        << uscita.toStdString();
    EXPECT_FALSE(uscita.contains("Fenerbahçe SK =")) << "ç is stored as it is";
    // The driver and the team are in two rows each, but the note names them once.
    EXPECT_TRUE(righe.contains("  Nomi scritti con lettere semplici: Paweł Kubica = Pawel Kubica, Đorđe Racing = Dorde Racing"))
        << uscita.toStdString();
    vm::campionato::Sessione s;
    s.apri(archivi(), "ca0001.mdb");
    // Index 1 is the home team of the first match. The stored name is the plain one with the
    // archive's capitals, so "SK" has become "Sk" as well.
    EXPECT_EQ(s.giornata(1)->squadre[1], "Kasimpasa Sk");
    vm::gp::Sessione f1;
    f1.apri(archivi(), "f10001.mdb");
    EXPECT_EQ(f1.righe().value(0).pilota, "Pawel Kubica");
}

TEST(ImportazioneNomi, SpellingsOfOneClubShareAKey) {
    // The pairs differ by club words, a founding year, accents, capitals or a leading number. The
    // key must pass over these differences, or a second source of a season would bring in the same
    // club again.
    const std::pair<const char*, const char*> stessi[] = {
        {"AC Milan", "Milan"},         {"Parma Calcio 1913", "Parma"}, {"Atlético Madrid", "ATLETICO MADRID"},
        {"SSC Napoli", "Napoli"},      {"Genoa CFC", "genoa"},         {"1. FC Köln", "FC Koln"},
        {"Hellas Verona FC", "Hellas Verona"},
    };
    for (const auto& [a, b] : stessi) EXPECT_EQ(vm::archivi::chiave_club(a), vm::archivi::chiave_club(b)) << a;
    // Short and long forms of this kind share no key, so the key alone cannot join them; that
    // takes a table of names or a spelling remembered from before.
    EXPECT_NE(vm::archivi::chiave_club("Inter"), vm::archivi::chiave_club("Internazionale"));
    EXPECT_EQ(vm::archivi::chiave_club("AC"), "ac");  // nothing but club words: kept

    vm::archivi::NomiNoti noti;
    // The list holds one club under two spellings on purpose, "Real Madrid" and "Real Madrid CF".
    // They share a key, and a name with that key then has two candidates.
    noti.aggiungi({"Milan", "Inter", "Manchester United", "Manchester City", "Real Madrid", "Real Madrid CF"});
    // The answer is the spelling already known, not the one asked about, and an empty string when
    // there is no match. "Manchester" is only a part of two known names, which is not enough.
    EXPECT_EQ(noti.stesso_club("AC Milan"), "Milan");
    EXPECT_EQ(noti.stesso_club("inter"), "Inter");
    EXPECT_EQ(noti.stesso_club("Manchester"), "");
    EXPECT_EQ(noti.stesso_club("Real Madrid Club de Futbol"), "");  // two known names of that key
}

TEST_F(Importazione, KnownAndRememberedNamesTakeTheArchivesSpelling) {
    // The archive of known names is made by hand, so the import finds spellings that did not come
    // from an earlier file.
    vm::campionato::crea_drawtc(archivi() / vm::campionato::nome_drawtc);
    {
        // The inner block closes the connection before the import opens the same database.
        auto db = vm::db::Database::open(archivi() / vm::campionato::nome_drawtc);
        vm::campionato::aggiungi_nomi_squadre(db, {"Milan", "Verona", "Napoli"});
    }
    // Remembers that the file's "Hellas Verona FC" is the archive's "Verona", as a choice made in
    // an earlier import would be.
    ASSERT_TRUE(vm::archivi::ricorda_nomi_importati(programma(), {{"Hellas Verona FC", "Verona"}}));
    const fs::path f = scrivi("A_2024-2025.csv", campionato_csv);
    // The remembered names are handed to the plan as an argument. The command line further down
    // gets no such argument and has to load them from the program folder itself; the stored
    // "Milan-Verona" shows that it does.
    const auto piano = vm::archivi::prepara_piano(archivi(), vm::archivi::leggi_risultati(f), {},
                                                  vm::archivi::leggi_nomi_importati(programma()).nomi);
    QStringList nuovi;
    for (const auto& n : piano.nomi_nuovi) nuovi << n.nel_file + '=' + n.proposto;
    // Six teams, three of them settled: Milan and Napoli from the known names, Verona from the
    // remembered pair. The other three are proposed with the archive's capitals.
    EXPECT_EQ(nuovi, QStringList({"Como 1907=Como 1907", "Empoli FC=Empoli Fc", "Genoa CFC=Genoa Cfc"}));

    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1).first(), "Milan-Verona 2-1 1-0 17/08/2024");
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1)[1], "Como 1907-Napoli 0-0 - 17/08/2024");
    auto db = vm::db::Database::open(archivi() / vm::campionato::nome_drawtc);
    // The names already there keep their places and the new ones follow after them; none of the
    // settled clubs is added a second time.
    EXPECT_EQ(vm::campionato::nomi_squadre(db),
              QStringList({"Milan", "Verona", "Napoli", "Como 1907", "Empoli Fc", "Genoa Cfc"}));
}

// A kill leaves no chance to tidy up, so what counts is the state on disk and what the recovery at
// the next start makes of it. Both starting points are tried: no archive yet, and an archive to
// complete.
TEST_F(Importazione, AKillDuringTheImportLeavesTheOldArchiveOrTheNew) {
    const fs::path parziale = scrivi("A_2024-2025.csv",
                                     "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                     "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n"
                                     "2024-08-17,1,Como 1907,SSC Napoli,,,,\n"
                                     "2024-08-18,1,Empoli FC,Genoa CFC,,,,\n");
    const fs::path intero = scrivi("intero/A_2024-2025.csv", campionato_csv);
    const auto dati = vm::archivi::leggi_risultati(intero);
    // Into a new archive and completing one, killed once the first match day is saved.
    for (const bool completa : {false, true}) {
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        if (completa) {
            ASSERT_EQ(importa({"--importa", QString::fromStdString(parziale.string())}), 0);
        }
        // Match day 1 as it stood before the kill. When there is no archive yet there is nothing
        // to compare, and the list stays empty.
        const QStringList prima = completa ? giornata_intera(archivi(), "ca0001.mdb", 1) : QStringList();
        // The import runs in a child process, because SIGKILL would end the test program too. The
        // signal cannot be caught, so no destructor and no rollback runs in the child. The
        // progress call with 1 done puts the kill after the first match day has been saved and
        // before the second.
        Figlio figlio(
            [&](int) {
                vm::archivi::esegui_piano(archivi(), dati, {}, {}, [](int fatti, int) {
                    if (fatti == 1) ::raise(SIGKILL);
                });
            },
            1);
        ASSERT_TRUE(figlio.attendi_fine());
        // The recovery comes first and the lists after it: a list made from the folder as the kill
        // left it could name an archive that the recovery then takes away.
        vm::archivi::recupera_archivi(archivi());
        vm::archivi::crea_liste();
        if (completa) {
            EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1), prima);
            EXPECT_TRUE(giornata_intera(archivi(), "ca0001.mdb", 2).isEmpty());  // the match day added is gone too
        } else {
            // A new archive that was cut short must not be seen at all, either as a file or in the
            // list. Half a season would look like a complete one.
            EXPECT_FALSE(fs::exists(archivi() / "ca0001.mdb"));
            EXPECT_FALSE(lista("list.dat").contains("ca0"));
        }
        // The next import clears what the kill left and goes in whole.
        ASSERT_EQ(importa({"--importa", QString::fromStdString(intero.string())}), 0) << uscita.toStdString();
        EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 2), giornata2);
        EXPECT_FALSE(fs::exists(archivi() / vm::archivi::cartella_lavoro_importazione));
    }
}

TEST_F(Importazione, AProgramRunningOnTheFolderKeepsTheImportOut) {
    // The lock lasts as long as this variable, so it has to stay in scope while the import tries
    // the folder. The check on the next line matters: without a lock the import would go through
    // and the test would say nothing about a folder in use.
    const auto blocco = vm::shell::blocca_cartella_programma(dir.path());
    ASSERT_TRUE(blocco);
    const fs::path f = scrivi("A_2024-2025.csv", campionato_csv);
    EXPECT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 1);
    EXPECT_TRUE(uscita.contains("La cartella del programma è in uso")) << uscita.toStdString();
    EXPECT_TRUE(archivi_presenti().isEmpty());
}

TEST_F(Importazione, AFullDiskIsSaidAsAFullDisk) {
    // Written before the disk is made to look full, since the input file needs space as well.
    const fs::path f = scrivi("A_2024-2025.csv", campionato_csv);
    int stato = 0;
    {
        // The full disk lasts for this block only, so that the checks after it run under normal
        // conditions. attivo() is asserted because the test would mean nothing if the simulation
        // had not started.
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        stato = importa({"--importa", QString::fromStdString(f.string())});
    }
    EXPECT_EQ(stato, 1);
    EXPECT_TRUE(uscita.contains("Il disco della cartella del programma è pieno")) << uscita.toStdString();
    // A failure to write in the folder must not be mistaken for another program holding it; the
    // two call for different remedies.
    EXPECT_FALSE(uscita.contains("in uso")) << uscita.toStdString();
    EXPECT_TRUE(archivi_presenti().isEmpty());
}

// Whatever a file holds or is, the import refuses it with a message naming it and writes nothing;
// the message never carries a control character to the terminal.
TEST_F(Importazione, HostileInputsAreRefusedWithAMessage) {
    // Some cases are things that are not plain files or are too large, others hold bytes or scores
    // that must not get in. All have to end in an ordinary refusal, without a hang and without a
    // raw control character in the output.
    const std::string intestazione = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    const std::string buona = "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n";
    const std::string coppa = "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n"
                              "2024-09-17,\"League, Matchday 1\",,Juventus FC,PSV,2,0,3,1,,,,\n";
    const fs::path fifo = programma() / "file" / "A_2023-2024.csv";
    // A plain open of a FIFO for reading waits until someone writes to it, so the import has to
    // look at the kind of file before it reads. If it did not, the test would hang here rather
    // than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path grande = programma() / "file" / "A_2021-2022.csv";
    {
        std::ofstream(grande, std::ios::binary) << intestazione;
    }
    fs::resize_file(grande, vm::archivi::limite_file_risultati + 1);  // sparse: no disk space taken
    struct Caso {
        std::string file;   // a name under file/; empty: `percorso`
        std::string testo;  // the file's bytes
        fs::path percorso;
        const char* atteso;
    };
    // The NUL case uses a std::string literal, because a C string would stop at the zero byte. In
    // the scores, half a pair is refused wherever it stands: full time "2,", half time ",0", extra
    // time "1," and penalties ",4". The JSON case writes its control character as an escape, so it
    // appears only once the text has been parsed.
    const Caso casi[] = {
        {"", "", fifo, "Non è un file ordinario"},
        {"", "", "/dev/zero", "Non è un file ordinario"},
        {"", "", programma() / "file", "Non è un file ordinario"},
        {"", "", grande, "supera il limite di 16 MiB"},
        {"A_2024-2025.csv", intestazione + buona + "2024-08-17,1,Como\0 1907,SSC Napoli,,,0,0\n"s,
         {}, "riga 3: carattere di controllo nel nome (U+0000)"},
        {"A_2024-2025.csv", intestazione + buona + "2024-08-17,1,Como \x1b[2J1907,SSC Napoli,,,0,0\n", {},
         "riga 3: carattere di controllo nel nome (U+001B)"},
        {"it.1.json",
         R"({"name": "Serie A 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "A", "team2": "B", "score": {"ft": [1, 0]}},
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "C\u001a", "team2": "D", "score": {"ft": [1, 0]}}]})",
         {}, "riga 3: carattere di controllo nel nome (U+001A)"},
        {"A_2024-2025.csv", intestazione + buona + "2024-08-17,1,Como 1907,SSC Napoli,,,2,\n", {}, "riga 3: punteggio non valido"},
        {"A_2024-2025.csv", intestazione + buona + "2024-08-17,1,Como 1907,SSC Napoli,,0,2,0\n", {}, "riga 3: punteggio non valido"},
        {"CL_2024-2025.csv", coppa + "2025-03-11,\"Finals, Round of 16\",,Liverpool FC,Inter,0,0,1,1,1,,,\n", {},
         "riga 3: punteggio non valido"},
        {"CL_2024-2025.csv", coppa + "2025-03-11,\"Finals, Round of 16\",,Liverpool FC,Inter,0,0,1,1,1,1,,4\n", {},
         "riga 3: punteggio non valido"},
        {"CL_2024-2025.csv", coppa + "2025-03-11,\"Finals\x1b]0;x\x07\",,Liverpool FC,Inter,0,0,1,1,,,,\n", {},
         "riga 3: carattere di controllo nel nome (U+001B)"},
        // The file's own name is printed escaped.
        {"A_2024-2025\x1b[31m.csv", "x\n", {}, "A_2024-2025\\x1b[31m.csv"},
    };
    for (const Caso& c : casi) {
        // An empty name means that the path was given, as for the FIFO, /dev/zero, the folder and
        // the oversized file. Those were not made by this loop, so the removal at the end leaves
        // them alone.
        const fs::path f = c.file.empty() ? c.percorso : programma() / "file" / c.file;
        // Written by pointer and length, so that the zero byte and what follows it reach the file;
        // scrivi would cut the text there.
        if (!c.file.empty()) std::ofstream(f, std::ios::binary).write(c.testo.data(), std::streamsize(c.testo.size()));
        EXPECT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 1) << c.atteso;
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.atteso))) << uscita.toStdString() << " / " << c.atteso;
        // Looks at the whole output, not just the expected sentence. The line breaks are the
        // program's own; an escape character copied from a name or a file name could drive the
        // terminal.
        for (const QChar ch : uscita) EXPECT_TRUE(ch == u'\n' || ch.category() != QChar::Other_Control) << c.atteso;
        EXPECT_TRUE(archivi_presenti().isEmpty()) << c.atteso;
        if (!c.file.empty()) fs::remove(f);
    }
}

// A file of more matches (rows) than any season holds is refused in every layout before its rows
// are built, and so is one of more values: at the bound it is read whole, one past it is not.
TEST(ImportazioneLimiti, AFileOfMoreMatchesThanAnySeasonIsRefusedInEveryLayout) {
    // `riga` with its %1 replaced by the row's number, `quante` times.
    const auto righe = [](const QByteArray& intestazione, const QByteArray& riga, qsizetype quante) {
        // The pattern is copied for each row because replace() changes the array it is called on.
        // Only the E0.csv rows contain %1, giving Aa0 - Bb0, Aa1 - Bb1 and so on; the other
        // patterns repeat one row unchanged.
        QByteArray t = intestazione;
        for (qsizetype i = 0; i < quante; ++i) t += QByteArray(riga).replace("%1", QByteArray::number(i));
        return t;
    };
    // `partita` `quante` times in "matches": a match to come, a played one (its score an object
    // of its own), one of the older files (its teams objects too).
    const auto json = [](const QByteArray& partita) {
        // `partita` is captured by value, because the returned function is called after this one
        // has ended. The comma goes before each match but the first, which keeps the array valid
        // at whatever length.
        return [partita](qsizetype quante) {
            QByteArray t = R"({"name": "Italian Serie A 2024/25", "matches": [)";
            for (qsizetype i = 0; i < quante; ++i) t += QByteArray(i ? "," : "") + partita + "\n";
            return t + "]}\n";
        };
    };
    // The same in the older layout: rounds of 250 matches (40 for 10,000), a round's "name" and
    // "matches" around them.
    const auto turni = [](qsizetype quante) {
        QByteArray t = R"({"name": "Italian Serie A 2024/25", "rounds": [)";
        for (qsizetype i = 0; i < quante; ++i) {
            // Every 250th match opens a round and, except at the start, closes the one before.
            // Match 0 opens "Matchday 1" and match 250 "Matchday 2"; one match past the bound,
            // number 10000 counted from zero, opens a forty-first round.
            if (i % 250 == 0) t += QByteArray(i ? "]}," : "") + QByteArray::number(i / 250 + 1).prepend(R"({"name": "Matchday )") + R"(", "matches": [)";
            else t += ",";
            // The first team's name contains an opening brace. Inside a string it is plain text,
            // so a count of objects that took braces at face value would go wrong on this layout.
            t += R"({"date": "2024-08-17", "team1": {"name": "A{a"}, "team2": "Bb", "score": {"ft": [1, 0]}})" "\n";
        }
        return t + "]}]}\n";
    };
    // Each entry makes a text of the number of rows asked for, so one pair of checks, at the bound
    // and one past it, serves all the layouts. The three entries with `json` differ in how many
    // objects a match has: one, two and four.
    const struct {
        const char* nome;
        std::function<QByteArray(qsizetype)> testo;
    } casi[] = {
        {"A_2024-2025.csv", [&](qsizetype n) { return righe("date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n", "2024-08-17,1,Aa,Bb,0,0,1,0\n", n); }},
        {"CL_2024-2025.csv",
         [&](qsizetype n) {
             return righe("date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n",
                          "2024-09-17,League,,Aa,Bb,2,0,3,1,,,,\n", n);
         }},
        {"F1_2024.csv",
         [&](qsizetype n) { return righe("round,date,grand_prix,circuit,driver,team,grid,arrival\n", "1,2024-03-02,Bahrain,Bahrain,Aa,Bb,1,1\n", n); }},
        {"E0.csv", [&](qsizetype n) { return righe("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n", "E0,17/08/2024,Aa%1,Bb%1,1,0\n", n); }},
        {"it.1.json", json(R"({"round": "Matchday 1", "date": "2024-08-17", "team1": "Aa", "team2": "Bb"})")},
        {"it.1.json", json(R"({"round": "Matchday 1", "date": "2024-08-17", "team1": "Aa", "team2": "Bb", "score" : {"ft": [1, 0]}})")},
        {"it.1.json", json(R"({"round": "Matchday 1", "date": "2024-08-17", "team1": {"name": "Aa"}, "team2":{"name": "Bb"},)"
                           R"( "score":{"ft": [1, 0], "ht": [0, 0]}})")},
        {"it.1.json", turni},
    };
    for (const auto& c : casi) {
        // Several cases share the name it.1.json, so the position in the table is added to tell
        // which of them failed.
        SCOPED_TRACE(std::string(c.nome) + " #" + std::to_string(&c - casi));
        // The text goes in from memory under a file name, without touching the disk. The name is
        // still needed, as it takes part in recognising the layout.
        const vm::archivi::FileRisultati f = vm::archivi::leggi_risultati(QString::fromLatin1(c.nome), c.testo(vm::archivi::massimo_partite_file));
        // Championship, cup and grand prix rows are kept in separate lists. Their sum gives the
        // number of rows read without asking which kind the case is.
        EXPECT_EQ(f.partite.size() + f.partite_coppa.size() + f.righe_gp.size(), vm::archivi::massimo_partite_file);
        try {
            // One row more must throw. ADD_FAILURE right after it catches the case where the text
            // is read after all, which would otherwise pass in silence.
            vm::archivi::leggi_risultati(QString::fromLatin1(c.nome), c.testo(vm::archivi::massimo_partite_file + 1));
            ADD_FAILURE() << "read";
        } catch (const vm::campionato::ErroreArchivio& e) {
            EXPECT_EQ(e.testo(), "Il file dei risultati ha più di 10.000 partite, più di qualunque stagione");
            EXPECT_EQ(e.dettaglio(), c.nome);
        }
    }
    // 100 lines of 5,000 values each: few matches, more values than any season.
    const QByteArray colonne = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG" + QByteArray(4995, ',') + "\n";
    try {
        // The arithmetic is close to the bound. Six named columns and 4,995 more commas make 5,001
        // values a line, and the header with 99 rows makes 100 lines: 500,100 values against a
        // limit of 500,000. The number of rows is far below the other limit, so this bound alone
        // can refuse the text.
        vm::archivi::leggi_risultati(QStringLiteral("E0.csv"), righe(colonne, "E0,17/08/2024,Aa,Bb,1,0" + QByteArray(4995, ',') + "\n", 99));
        ADD_FAILURE() << "read";
    } catch (const vm::campionato::ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), "Il file dei risultati ha più di 500.000 valori, più di qualunque stagione");
    }
}

// The notes of a file are printed the first twenty, then how many more: a file of 10,000 rows
// that one match day cannot hold prints 22 lines, not one per row.
TEST_F(Importazione, TheCommandLinePrintsTheFirstNotesThenHowManyMore) {
    std::string testo = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1,Aa,Bb,0,0,1,0\n";
    // The loop adds 9,999 rows to the first one, exactly the 10,000 that a file may have. Aa
    // already plays Bb on match day 1, so its match with Cc has no place there, and each of these
    // rows gives a note.
    for (int i = 1; i < vm::archivi::massimo_partite_file; ++i) testo += "2024-08-17,1,Aa,Cc,0,0,1,0\n";
    EXPECT_EQ(importa({"--importa", QString::fromStdString(scrivi("A_2022-2023.csv", testo.c_str()).string())}), 0) << uscita.left(2000).toStdString();
    const QStringList righe = uscita.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 22) << uscita.left(2000).toStdString();
    EXPECT_TRUE(righe[0].startsWith("A_2022-2023.csv -> ca0001.mdb (A 2022/2023): partite aggiunte 1,")) << righe[0].toStdString();
    EXPECT_EQ(righe[1], "  riga 3: Aa - Cc non fa parte delle giornate");
    EXPECT_EQ(righe[20], "  riga 22: Aa - Cc non fa parte delle giornate");
    EXPECT_EQ(righe[21], "  ... e altri 9979 avvisi");
}

// Taken: a file opened by a byte-order mark, and options of one dash that are not files.
TEST_F(Importazione, AByteOrderMarkAndOneDashOptionsAreTaken) {
    struct Caso {
        std::string file;
        std::string testo;
        QStringList argomenti;  // "FILE" stands for the file's path
    };
    // The third case mixes in options with a value of their own, and "offscreen" and "fusion" must
    // not be taken for files to import. In the first two the byte-order mark stands before the
    // header or the opening brace, where a strict reader would stumble over it.
    const Caso casi[] = {
        {"2024-25/it.1.json", "\xEF\xBB\xBF"s + campionato_json, {"--importa", "FILE"}},
        {"A_2024-2025.csv", "\xEF\xBB\xBF"s + campionato_csv, {"--importa", "FILE"}},
        {"A_2024-2025.csv", campionato_csv, {"-platform", "offscreen", "--importa", "FILE", "-v", "-style", "fusion"}},
        // After "--" a file may begin with a dash.
        {"-A.csv", campionato_csv, {"--serie", "A", "--stagione", "2024/2025", "--importa", "--", "FILE"}},
    };
    for (const Caso& c : casi) {
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        const fs::path f = scrivi(c.file, c.testo.c_str());
        // A name beginning with a dash, as typed in its own folder.
        const bool trattino = c.file.starts_with('-');
        // The working folder belongs to the whole process. It is put back before the assertion on
        // the status, because a failed ASSERT leaves the function, and the tests after it would
        // run in a folder that is about to be deleted.
        const fs::path prima = fs::current_path();
        if (trattino) fs::current_path(f.parent_path());
        QStringList a = c.argomenti;
        // The pattern is anchored, so it replaces an argument that is exactly FILE and not one
        // that merely contains the word. For the name that begins with a dash, the bare name is
        // passed; a full path would begin with a slash and test nothing.
        a.replaceInStrings(QRegularExpression("^FILE$"), QString::fromStdString(trattino ? c.file : f.string()));
        const int stato = importa(a);
        fs::current_path(prima);
        ASSERT_EQ(stato, 0) << c.file << ": " << uscita.toStdString();
        EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 1), giornata1) << c.file;
    }
}

// The project's own cup season goes in through the import, its matches with extra time as they
// were played (half-time below the 90 minutes, then the extra time).
TEST_F(Importazione, TheProjectsCupSeasonIsTaken) {
    // Taken straight from the source tree and not from a copy: the name CL_2025-2026.csv gives the
    // competition and the season.
    const fs::path f = fs::path(VELMAR_SOURCE_DIR) / "data" / "cups" / "CL_2025-2026.csv";
    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
    vm::coppa::Sessione c;
    c.apri(archivi(), "cl0001.mdb");
    // Collects only the matches that have an extra-time score, each with its half-time,
    // ninety-minute and extra-time pairs, so the three can be checked together in one string.
    QStringList supplementari;
    for (const auto& p : c.partite())
        if (!p.testo[8].isEmpty())
            supplementari << p.squadra_a() + ' ' + p.testo[4] + '-' + p.testo[5] + ' ' + p.testo[6] + '-' + p.testo[7] + ' ' +
                                 p.testo[8] + '-' + p.testo[9];
    EXPECT_TRUE(supplementari.contains("Juventus FC 1-0 3-0 3-2")) << supplementari.join(" | ").toStdString();
    EXPECT_TRUE(supplementari.contains("Sporting Clube de Portugal 1-0 3-0 5-0")) << supplementari.join(" | ").toStdString();
}

TEST(ImportazioneMessaggi, AFolderThatCannotBeUsedIsSaidInASentence) {
    vm::programma::CartellaDiLavoro esito;
    // The path holds a real escape character. The sentence must show it as the four characters
    // \x1b, so that a terminal prints it and does not obey it.
    esito.errore = QStringLiteral("/srv/\x1b[2Jdati");
    esito.perche = QStringLiteral("la cartella non si può scrivere");
    EXPECT_EQ(vm::archivi::cartella_inutilizzabile(esito),
              "Impossibile usare la cartella del programma /srv/\\x1b[2Jdati: la cartella non si può scrivere");
}

// The command line speaks the language of the folder's windows: each fault, and what a run
// wrote, in English in a folder whose language is English, in Italian in an Italian one.
TEST_F(Importazione, TheCommandLineSpeaksTheLanguageOfTheFolder) {
    // The language is part of the global state, which outlives the fixture. It is saved here and
    // put back at the end, as the other tests expect their messages in Italian.
    const auto salvato = vm::programma::stato();
    // The translations are read from this database. The fixture's folder starts without it, and
    // the English lines could not be produced.
    fs::copy_file(fs::path(VELMAR_PROGRAM_DIR) / "lang.mdb", programma() / "lang.mdb");
    const std::string intestazione = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    struct Caso {
        std::string file, testo;
        QStringList opzioni;
        bool in_uso;  // another program holds the folder
        int uscita;
        const char *italiano, *inglese;  // a line of what was printed
    };
    // Each case gives the same line in both languages. Names, file names and quoted characters are
    // equal in the two; only the program's own words change. The case without a file runs
    // "--importa" alone, which must print the usage line and end with 1.
    const Caso casi[] = {
        {"A_2024-2025.csv", "data,giornata\n", {}, false, 1,
         "File dei risultati non valido: A_2024-2025.csv, riga 1: intestazione non riconosciuta",
         "Invalid results file: A_2024-2025.csv, line 1: header not recognised"},
        {"A_2024-2025.csv", intestazione + "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,x,1\n", {}, false, 1,
         "File dei risultati non valido: A_2024-2025.csv, riga 2: punteggio non valido",
         "Invalid results file: A_2024-2025.csv, line 2: invalid score"},
        {"serie_a.csv", campionato_csv, {"--serie", "A", "--stagione", "2024/2026"}, false, 1,
         "File dei risultati non valido: serie_a.csv: stagione non valida",
         "Invalid results file: serie_a.csv: invalid season"},
        {"A_2024-2025.csv", campionato_csv, {}, true, 1, "La cartella del programma è in uso: ", "The program folder is in use: "},
        {"", "", {}, false, 1, "velmar_eng --importa FILE... [--serie CODICE] [--stagione STAGIONE]",
         "velmar_eng --importa FILE... [--serie CODE] [--stagione SEASON]"},
        {"A_2024-2025.csv", intestazione + "2024-08-17,1,Roma😀,Lazio,1,0,2,1\n", {}, false, 1,
         "File dei risultati non valido: A_2024-2025.csv, riga 2: Roma😀: il carattere 😀 (U+1F600) non può essere scritto negli archivi",
         "Invalid results file: A_2024-2025.csv, line 2: Roma😀: the character 😀 (U+1F600) cannot be stored in the archives"},
        {"A_2024-2025.csv", intestazione + "2024-08-17,1,Roma," + std::string(120, 'L') + ",1,0,2,1\n", {}, false, 1,
         "File dei risultati non valido: A_2024-2025.csv, riga 2: nome di 120 caratteri, più dei 100 che un nome può avere: LLLL",
         "Invalid results file: A_2024-2025.csv, line 2: a name of 120 characters, more than the 100 a name may have: LLLL"},
        {"2024-25/tr.1.json", R"({"name": "Süper Lig 2024/25", "matches": [{"round": "Matchday 1", "date": "2024-08-09",
          "team1": "Kasımpaşa SK", "team2": "Fenerbahçe SK", "score": {"ft": [1, 2]}}]})", {}, false, 0,
         "  Nomi scritti con lettere semplici: Kasımpaşa SK = Kasimpasa Sk", "  Names written with plain letters: Kasımpaşa SK = Kasimpasa Sk"},
        {"A_2024-2025.csv", campionato_csv, {}, false, 0,
         "A_2024-2025.csv -> ca0001.mdb (A 2024/2025): partite aggiunte 6, risultati completati 0, "
         "risultati diversi lasciati come in archivio 0, squadre nuove: ",
         "A_2024-2025.csv -> ca0001.mdb (A 2024/2025): matches added 6, results completed 0, "
         "differing results kept as in the archive 0, new teams: "},
    };
    for (const QString& lingua : {vm::lingua::kInglese, vm::lingua::kItaliano}) {
        ASSERT_TRUE(vm::lingua::scrivi_file_lingua(programma() / "lang", lingua));
        const bool inglese = lingua == vm::lingua::kInglese;
        for (const Caso& c : casi) {
            // The archives are emptied for each case and language; otherwise the second round
            // would complete the season of the first and print 0 matches added instead of 6.
            for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
            // Whatever language the process spoke before, the folder's holds.
            vm::programma::stato().lingua = inglese ? vm::lingua::kItaliano : vm::lingua::kInglese;
            QStringList argomenti{"--importa"};
            if (!c.file.empty()) argomenti << QString::fromStdString(scrivi(c.file, c.testo.c_str()).string());
            argomenti << c.opzioni;
            // Holds the folder's lock for this turn of the loop only. With the null pointer
            // nothing is locked, and the next case finds the folder free again.
            const auto tenuto = c.in_uso ? vm::shell::blocca_cartella_programma(dir.path()) : nullptr;
            EXPECT_EQ(importa(argomenti), c.uscita) << uscita.toStdString();
            const QString atteso = QString::fromUtf8(inglese ? c.inglese : c.italiano);
            const QStringList righe = uscita.split(u'\n');
            // The expected text is the beginning of some line, not of the whole output, since
            // notes and other lines may come before it. A beginning is enough because paths, team
            // names and long values follow.
            EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const QString& r) { return r.startsWith(atteso); }))
                << lingua.toStdString() << ":\n" << uscita.toStdString() << "\nexpected: " << atteso.toStdString();
        }
    }
    vm::programma::stato() = salvato;
    vm::lingua::azzera_traduzioni();
}

// With no program folder to use, the sentence speaks the language of the folder that failed when
// it has one, else that of the program's own folder.
TEST(ImportazioneMessaggi, AFolderThatCannotBeUsedIsSaidInTheLanguageOfAFolder) {
    // This test has no fixture, but setting a language still changes the global state, so it is
    // saved and restored here too.
    const auto salvato = vm::programma::stato();
    QTemporaryDir propria, scelta;
    ASSERT_TRUE(propria.isValid() && scelta.isValid());
    const fs::path p(propria.path().toStdString()), s(scelta.path().toStdString());
    fs::copy_file(fs::path(VELMAR_PROGRAM_DIR) / "lang.mdb", p / "lang.mdb");
    struct Caso {
        const char* lingua_propria;
        const char* lingua_scelta;  // nullptr: the folder that failed has no language file
        bool variabile;             // the folder that failed is an unset variable's name
        const char* atteso;
    };
    // The first two cases have the two folders disagree, and the folder that failed wins. In the
    // third it has no language file, and in the fourth the fault names a variable and not a path:
    // its file exists on disk but cannot be reached through that name. Both fall back to the
    // program's own folder, hence English.
    const Caso casi[] = {
        {"italiano", "inglese", false, "Unable to use the program folder %1: the folder cannot be written"},
        {"inglese", "italiano", false, "Impossibile usare la cartella del programma %1: la cartella non si può scrivere"},
        {"inglese", nullptr, false, "Unable to use the program folder %1: the folder cannot be written"},
        {"inglese", "italiano", true, "Unable to use the program folder %1: the folder cannot be written"},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(vm::lingua::scrivi_file_lingua(p / "lang", QString::fromLatin1(c.lingua_propria)));
        // Clears the file of the case before. Without this the third case would still find
        // "italiano" in the folder and would not test the fallback.
        fs::remove(s / "lang");
        if (c.lingua_scelta) {
            ASSERT_TRUE(vm::lingua::scrivi_file_lingua(s / "lang", QString::fromLatin1(c.lingua_scelta)));
        }
        vm::programma::CartellaDiLavoro esito;
        esito.errore = c.variabile ? QStringLiteral("$XDG_DATA_HOME") : scelta.path();
        esito.perche = QStringLiteral("la cartella non si può scrivere");
        // The language has to be settled before the sentence is made on the next line, since
        // cartella_inutilizzabile is given only the fault and not the folder of the program.
        vm::archivi::lingua_senza_cartella(esito, propria.path());
        EXPECT_EQ(vm::archivi::cartella_inutilizzabile(esito), QString::fromUtf8(c.atteso).arg(esito.errore));
    }
    vm::programma::stato() = salvato;
    vm::lingua::azzera_traduzioni();
}

// Two files for one season, the second of which only makes sense if the first counts as already
// taken in. Planned separately, each would look like a new season.
TEST_F(Importazione, TheFilesOfARunArePlannedTogetherBeforeAnyWrite) {
    const fs::path stagione = dati_reali / "results" / "A_2024-2025.csv";
    // Cuts the real season down to the match days from `da` to `a` and respells one club. A cell
    // must equal the club's name to be changed. With the empty name used for the first file, empty
    // cells are replaced by empty text, which leaves the row as it was.
    auto giornate = [&](int da, int a, const QString& club, const QString& scritto) {
        return altera(stagione, [&](QStringList& c) {
            for (QString& v : c)
                if (v == club) v = scritto;
            return c[1].toInt() >= da && c[1].toInt() <= a;
        });
    };
    struct Caso {
        const char* club;
        const char* nel_secondo;  // how the second file spells it
        int uscita;
    };
    const Caso casi[] = {
        {"AC Milan", "Milan", 0},                  // one club: the second file finds the first file's name
        {"FC Internazionale Milano", "Inter", 1},  // a twenty-first team: the run is refused whole
    };
    for (const Caso& c : casi) {
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        // Match days 1 and 2 go in the first file, 3 and 4 in the second: 20 matches each, 40 in
        // all. The first file already names the twenty teams, so a spelling that is not recognised
        // in the second is one team too many.
        const fs::path uno = scrivi("uno/A_2024-2025.csv", giornate(1, 2, {}, {}).c_str());
        const fs::path due = scrivi("due/A_2024-2025.csv", giornate(3, 4, c.club, c.nel_secondo).c_str());
        ASSERT_EQ(importa({"--importa", QString::fromStdString(uno.string()), QString::fromStdString(due.string())}), c.uscita)
            << uscita.toStdString();
        // The first file is good by itself, yet nothing of it may be written: the fault of the
        // second is found while planning, before the first write.
        if (c.uscita != 0) {
            EXPECT_TRUE(archivi_presenti().isEmpty()) << uscita.toStdString();
            EXPECT_TRUE(uscita.contains("Inter")) << uscita.toStdString();
            EXPECT_TRUE(uscita.contains("la stagione ha 20 squadre")) << uscita.toStdString();
            // Two files of one name: the one refused goes by its path.
            EXPECT_TRUE(uscita.startsWith("File dei risultati non valido: " + QString::fromStdString(due.string()) + ": "))
                << uscita.toStdString();
            continue;
        }
        EXPECT_EQ(archivi_presenti(), QStringList({"ca0001.mdb", "drawtc.mdb"}));
        vm::campionato::Sessione s;
        s.apri(archivi(), "ca0001.mdb");
        // Still twenty teams, so "Milan" was joined to the club of the first file and did not
        // become a twenty-first.
        EXPECT_EQ(s.classifica().size(), 20);
        EXPECT_EQ(partite_stagione(archivi(), "ca0001.mdb").size(), 40);
        // What was written: the second file completed the first's archive, with no team of its own.
        const QStringList righe = uscita.split('\n', Qt::SkipEmptyParts);
        // One line for each file and nothing more, so there were no notes. The files share a name,
        // so the lines show the full paths.
        ASSERT_EQ(righe.size(), 2) << uscita.toStdString();
        EXPECT_TRUE(righe[0].startsWith(QString::fromStdString(uno.string()) + " -> ca0001.mdb") && righe[0].contains("squadre nuove"))
            << uscita.toStdString();
        EXPECT_TRUE(righe[1].startsWith(QString::fromStdString(due.string()) + " -> ")) << uscita.toStdString();
        EXPECT_TRUE(righe[1].contains("-> ca0001.mdb (A 2024/2025): partite aggiunte 20, risultati completati 0"))
            << uscita.toStdString();
        EXPECT_FALSE(righe[1].contains("squadre nuove")) << uscita.toStdString();
    }
}

// A team that plays only in the rows left out of the match days (a play-off) is no new team: nothing
// of it is written, neither in a new season nor in one completed.
TEST_F(Importazione, ATeamOfThePlayOffsAloneIsNoNewTeam) {
    const std::string spareggio = "2025-05-30,,Cagliari Calcio,Hellas Verona FC,0,0,1,0\n";
    const fs::path nuova = scrivi("A_2024-2025.csv", (campionato_csv + spareggio).c_str());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(nuova.string())}), 0) << uscita.toStdString();
    const QString riga = uscita.section('\n', 0, 0);
    // Counts the names after "squadre nuove: ". Six are the teams of the match days; a seventh
    // would be the play-off team.
    EXPECT_EQ(riga.section("squadre nuove: ", 1).split(", ").size(), 6) << uscita.toStdString();
    EXPECT_FALSE(riga.contains("Cagliari")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("riga 8: Cagliari Calcio - Hellas Verona Fc non fa parte delle giornate")) << uscita.toStdString();
    // The same text again, now against an archive that exists, because completing a season decides
    // on its new teams in another situation than making one.
    const fs::path completa = scrivi("due/A_2024-2025.csv", (std::string(campionato_csv) + spareggio).c_str());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(completa.string())}), 0) << uscita.toStdString();
    EXPECT_FALSE(uscita.contains("squadre nuove")) << uscita.toStdString();
    auto drawtc = vm::db::Database::open(archivi() / "drawtc.mdb", true);
    // The query gives a value only if some stored name begins with Cagliari. No row gives an
    // invalid value, so the name did not reach the list of known teams either.
    EXPECT_FALSE(drawtc.scalar("SELECT 1 FROM \"squadre\" WHERE \"squadre\" LIKE 'Cagliari%'").isValid());
}

TEST_F(Importazione, AWriteThatFailsAfterAnotherNamesTheFilesThatWentIn) {
    // Imported first, series B takes ca0001.mdb. In the run under test the new series A gets
    // ca0002.mdb and is written before the file for B, which then fails.
    const fs::path b = scrivi("B_2024-2025.csv", campionato_csv);
    ASSERT_EQ(importa({"--importa", QString::fromStdString(b.string())}), 0) << uscita.toStdString();
    const QStringList prima = giornata_intera(archivi(), "ca0001.mdb", 2);
    const fs::path a = scrivi("A_2024-2025.csv", campionato_csv);
    // Replaces the four empty scores of the last match by ",,,1,0": half time still empty, full
    // time 1-0. The file then has something to write into the archive; without a change the
    // trigger below would have nothing to stop.
    const fs::path b2 = scrivi("intero/B_2024-2025.csv",
                               std::string(campionato_csv).replace(std::string(campionato_csv).rfind(",,,,"), 4, ",,,1,0").c_str());
    // The second file's archive refuses every write of a match day, as a full disk would.
    {
        // The trigger is stored in the archive itself, so it also acts on the connection that the
        // import opens. The block closes this connection first, so that the failure comes from the
        // trigger and not from a lock.
        auto db = vm::db::Database::open(archivi() / "ca0001.mdb");
        db.exec("CREATE TRIGGER pieno BEFORE UPDATE ON \"calendario\" BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    }
    QList<vm::archivi::FileDaImportare> file;
    for (const fs::path& f : {a, b2}) file << vm::archivi::FileDaImportare{vm::archivi::leggi_risultati(f), {}};
    // Called directly rather than by the command line, to see the two halves of the outcome: the
    // archives that were written and the fault that stopped the run. The choices are empty for
    // both files.
    const auto esito = vm::archivi::importa_risultati(archivi(), file, {});
    EXPECT_EQ(esito.archivi, QStringList({"ca0002.mdb"}));
    EXPECT_TRUE(esito.errore.startsWith("B_2024-2025.csv: ")) << esito.errore.toStdString();
    EXPECT_TRUE(esito.errore.contains("File importati: A_2024-2025.csv -> ca0002.mdb")) << esito.errore.toStdString();
    // The failed file left its season as it was, while the list names the archive that did go in:
    // a fault in one write does not undo the write before it.
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 2), prima);
    EXPECT_TRUE(lista("list.dat").contains("ca0002.mdb")) << lista("list.dat").toStdString();
    // On the command line the fault and the sentence after it are two lines, the program's line
    // break no escape.
    EXPECT_EQ(importa({"--importa", QString::fromStdString(b2.string())}), 1);
    const QStringList righe = uscita.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2) << uscita.toStdString();
    EXPECT_TRUE(righe[0].startsWith("B_2024-2025.csv: ")) << uscita.toStdString();
    // This run has only the file that fails, so the second sentence says that nothing went in,
    // where the run above listed one file.
    EXPECT_EQ(righe[1], "Nessun file importato") << uscita.toStdString();
    EXPECT_FALSE(uscita.contains("\\x0a")) << uscita.toStdString();
}

// An import reads a season without writing to it, and the team table the opening of a season
// rebuilds is rebuilt in the import's own write: a write that fails leaves the archive whole as it
// was, the stored standings with it.
TEST_F(Importazione, AnImportRebuildsTheTeamTableInItsOwnWriteAlone) {
    const fs::path prima = scrivi("A_2024-2025.csv", campionato_csv);
    ASSERT_EQ(importa({"--importa", QString::fromStdString(prima.string())}), 0) << uscita.toStdString();
    const fs::path file = archivi() / "ca0001.mdb";
    // The archive is compared byte by byte. Rows read through a query could be equal even after a
    // write; equal bytes show that the file was not touched.
    const auto byte = [&] { return leggi_testo(file); };
    // Reads the names and the stored points by a plain query instead of through a session, whose
    // opening may itself rebuild this table. The ordering makes two readings comparable.
    const auto squadre = [&] {
        auto db = vm::db::Database::open(file, true);
        return db.select("SELECT \"squadre\", \"cl1\" FROM \"squadre\" ORDER BY \"squadre\"");
    };
    {
        auto db = vm::db::Database::open(file);
        // From here on an update of the calendar fails. The trigger is set before the reference
        // bytes are taken, so that it is part of them.
        db.exec("CREATE TRIGGER pieno BEFORE UPDATE ON \"calendario\" BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    }
    {
        // Asking for the standings stores them in the team table. The block closes the session
        // before the bytes are read, so that the write is complete.
        vm::campionato::Sessione s;
        s.apri(archivi(), "ca0001.mdb");
        ASSERT_EQ(s.classifica().size(), 6);
    }
    const QList<vm::db::Row> classifica = squadre();
    // Ac Milan comes first in the alphabet and has the 3 points of its 2-1 against Verona, its
    // other match not being played. A value that is not the default is needed here, or a lost
    // table could not be told from a kept one.
    ASSERT_EQ(classifica.first(), vm::db::Row({"Ac Milan", 3}));
    const std::string con_classifica = byte();
    // Read again: nothing to write, nothing written.
    ASSERT_EQ(importa({"--importa", QString::fromStdString(prima.string())}), 0) << uscita.toStdString();
    EXPECT_TRUE(byte() == con_classifica);
    // The last match played: its write fails, and nothing of the import is in the archive.
    const fs::path completa = scrivi("due/A_2024-2025.csv", std::string(campionato_csv).replace(std::string(campionato_csv).rfind(",,,,"), 4, ",,,1,0").c_str());
    // Fails in the middle of the import's write. If the team table were rebuilt in a write of its
    // own, the standings would be gone by now and the bytes would differ.
    EXPECT_EQ(importa({"--importa", QString::fromStdString(completa.string())}), 1) << uscita.toStdString();
    EXPECT_TRUE(byte() == con_classifica);
    {
        auto db = vm::db::Database::open(file);
        // With the trigger gone the same file goes in, so it was the trigger that stopped it and
        // not something in the file.
        db.exec("DROP TRIGGER pieno");
    }
    ASSERT_EQ(importa({"--importa", QString::fromStdString(completa.string())}), 0) << uscita.toStdString();
    EXPECT_TRUE(giornata_intera(archivi(), "ca0001.mdb", 2).contains("Genoa Cfc-Ac Milan 1-0 - 25/08/2024"));
    // The expected table has the same teams with -1 in place of the points, Ac Milan going from 3
    // to -1. The stored points no longer fit a season with one more result, and the import does
    // not keep them.
    QList<vm::db::Row> a_meno_uno;
    for (const vm::db::Row& r : classifica) a_meno_uno << vm::db::Row({r[0], -1});
    EXPECT_EQ(squadre(), a_meno_uno);
}

TEST_F(Importazione, AMatchNotPlayedYetTakesTheFilesDateAPlayedOnesIsADifference) {
    // The season as it stood at the end of November 2024: later matches not played yet, Bologna -
    // Milan (put off to 27/02/2025) still on its first date, and one played match typed a day early.
    const fs::path reale = dati_reali / "results" / "A_2024-2025.csv";
    // The order of the lines in this function matters. Bologna - Milan is dated 27/02/2025 in the
    // real file, so the first line clears its scores; only then is it moved back to October. The
    // other way round, the date would pass the test for November and the match would keep its
    // result. Dates written year first compare correctly as text.
    const std::string novembre = altera(reale, [](QStringList& c) {
        if (c[0] > "2024-11-30") c[4] = c[5] = c[6] = c[7] = QString();
        if (c[2] == "Bologna FC 1909" && c[3] == "AC Milan") c[0] = "2024-10-26";
        if (c[2] == "Genoa CFC" && c[3] == "FC Internazionale Milano") c[0] = "2024-08-16";
        return true;
    });
    const fs::path prima = scrivi("A_2024-2025.csv", novembre.c_str());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(prima.string())}), 0) << uscita.toStdString();
    // Makes sure the starting point is the intended one: match day 9, no score, the old date.
    // Without it a mistake in the preparation could make the later checks pass for the wrong
    // reason.
    ASSERT_TRUE(partite_stagione(archivi(), "ca0001.mdb").contains("9: Bologna Fc 1909-Ac Milan - 26/10/2024"));

    const auto dati = vm::archivi::leggi_risultati(reale);
    const auto piano = vm::archivi::prepara_piano(archivi(), dati, {}, {});
    // Hundreds of results are filled in, and Bologna - Milan changes its date with them, but just
    // one match is disputed: the one played in both with another date.
    ASSERT_EQ(piano.differenze.size(), 1);
    EXPECT_EQ(piano.differenze[0].partita, "1: Genoa Cfc - Fc Internazionale Milano");
    // The scores agree, so the dates are added to both texts; without them the two sides would
    // read the same.
    EXPECT_EQ(piano.differenze[0].mio, "2-2 (1-1) 16/08/2024");
    EXPECT_EQ(piano.differenze[0].del_file, "2-2 (1-1) 17/08/2024");

    ASSERT_EQ(importa({"--importa", QString::fromStdString(reale.string())}), 0) << uscita.toStdString();
    const QStringList partite = partite_stagione(archivi(), "ca0001.mdb");
    // Twenty teams play 38 match days of ten matches: 380. A match looked up by its date would
    // have been added a second time on its new day.
    EXPECT_EQ(partite.size(), 380);
    EXPECT_TRUE(partite.contains("9: Bologna Fc 1909-Ac Milan 2-1 27/02/2025"));
    EXPECT_TRUE(partite.contains("1: Genoa Cfc-Fc Internazionale Milano 2-2 16/08/2024"));
    EXPECT_TRUE(uscita.contains("risultati diversi lasciati come in archivio 1")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("1: Genoa Cfc - Fc Internazionale Milano: in archivio 2-2 (1-1) 16/08/2024, nel file 2-2 (1-1) 17/08/2024"))
        << uscita.toStdString();

    // Taken like a differing result.
    vm::archivi::SceltePiano scelte;
    // The key of the difference covers the date as well: the same choice that takes a score takes
    // the file's day.
    scelte.prendi_file << piano.differenze[0].chiave;
    vm::archivi::esegui_piano(archivi(), dati, scelte, {});
    EXPECT_TRUE(partite_stagione(archivi(), "ca0001.mdb").contains("1: Genoa Cfc-Fc Internazionale Milano 2-2 17/08/2024"));
    EXPECT_EQ(vm::archivi::prepara_piano(archivi(), dati, {}, {}).modifiche(), 0);
}

TEST_F(Importazione, AMatchTheFileHasNotPlayedIsNoDifferenceAndADateOfOneNeitherPlayedIsADate) {
    // Serie A 2024/25 as it stood at the end of November: Bologna - Milan, put off, on the day given.
    const fs::path reale = dati_reali / "results" / "A_2024-2025.csv";
    // Makes the November file with a chosen day for the match put off. The scores are cleared
    // before the date is changed, so the match stays unplayed whatever day is given.
    auto novembre = [&](const char* nome, const QString& bologna_milan) {
        return scrivi(nome, altera(reale, [&](QStringList& c) {
                                if (c[0] > "2024-11-30") c[4] = c[5] = c[6] = c[7] = QString();
                                if (c[2] == "Bologna FC 1909" && c[3] == "AC Milan") c[0] = bologna_milan;
                                return true;
                            }).c_str());
    };
    const fs::path prima = novembre("A_2024-2025.csv", "2024-10-26");
    ASSERT_EQ(importa({"--importa", QString::fromStdString(prima.string())}), 0) << uscita.toStdString();

    // Put off to another day, neither played: a date, not a result.
    const fs::path rinviata = novembre("rinvio/A_2024-2025.csv", "2025-02-27");
    const auto piano = vm::archivi::prepara_piano(archivi(), vm::archivi::leggi_risultati(rinviata), {}, {});
    // A moved date has a counter of its own. It counts as a change to write, not as a result
    // completed and not as a difference to ask about.
    EXPECT_EQ(piano.date_cambiate, 1);
    EXPECT_EQ(piano.risultati_completati, 0);
    EXPECT_TRUE(piano.differenze.isEmpty());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(rinviata.string())}), 0) << uscita.toStdString();
    // "date cambiate" is printed here because there is one. The runs further down, with no date to
    // change, print the same sentence without those words.
    EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, date cambiate 1, risultati diversi lasciati come in "
                                "archivio 0\n"))
        << uscita.toStdString();
    EXPECT_TRUE(partite_stagione(archivi(), "ca0001.mdb").contains("9: Bologna Fc 1909-Ac Milan - 27/02/2025"));

    // The whole season, then the November file again: its matches not played yet on other dates
    // than they were played change nothing, and nothing is written.
    ASSERT_EQ(importa({"--importa", QString::fromStdString(reale.string())}), 0) << uscita.toStdString();
    // One line for each file in the archives folder, with a hash of its bytes, so the lists and
    // the known names are covered along with the season. The hashes are compared within this run
    // of the program only, so a hash seed that changes from run to run does no harm.
    auto impronte = [&] {
        QStringList out;
        for (const auto& e : fs::directory_iterator(archivi()))
            out << QString::fromStdString(e.path().filename().string()) + ' ' +
                       QString::number(qHash(QByteArray::fromStdString(leggi_testo(e.path()))));
        out.sort();
        return out;
    };
    const QStringList scritte = impronte();
    // Both old files are tried: one has the match on its first day, the other on the day it was
    // really played. In both, the matches after November have no score, and an empty score must
    // not clear or dispute a stored one.
    for (const fs::path& vecchio : {prima, rinviata}) {
        const auto p = vm::archivi::prepara_piano(archivi(), vm::archivi::leggi_risultati(vecchio), {}, {});
        EXPECT_EQ(p.modifiche(), 0);
        EXPECT_TRUE(p.differenze.isEmpty()) << p.differenze.value(0).partita.toStdString() << ": " << p.differenze.value(0).mio.toStdString()
                                            << " / " << p.differenze.value(0).del_file.toStdString();
        ASSERT_EQ(importa({"--importa", QString::fromStdString(vecchio.string())}), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
            << uscita.toStdString();
        EXPECT_EQ(impronte(), scritte);
    }

    // So is a cup match the file has not played yet, on another day.
    const fs::path coppa = dati_reali / "cups" / "CL_2024-2025.csv";
    ASSERT_EQ(importa({"--importa", QString::fromStdString(coppa.string())}), 0) << uscita.toStdString();
    const fs::path coppa_prima = scrivi("CL_2024-2025.csv", altera(coppa, [](QStringList& c) {
        // The stage still has its quotes and may have more words, so it is searched for a part.
        // Columns 5 to 12 are the eight scores, from half time to penalties; cleared, they make
        // the match one that is still to be played, on a day later than the true one.
        if (c[1].contains("Round of 16") && c[3] == "Club Brugge KV" && c[4] == "Aston Villa FC") {
            c[0] = "2025-03-05";
            for (int k = 5; k < 13; ++k) c[k].clear();
        }
        return true;
    }).c_str());
    const auto p = vm::archivi::prepara_piano(archivi(), vm::archivi::leggi_risultati(coppa_prima), {}, {});
    EXPECT_EQ(p.modifiche(), 0);
    EXPECT_TRUE(p.differenze.isEmpty()) << p.differenze.value(0).partita.toStdString();
}

TEST_F(Importazione, ACupMatchAndAGrandPrixRowAreWhatTheyAreNotTheirDate) {
    // A round of 16 match first put a day later, not played yet.
    const fs::path coppa = dati_reali / "cups" / "CL_2024-2025.csv";
    // The first import has the match on 5 March without a score, the second on 4 March with its
    // result. The two rows must be recognised as one match by stage and teams, since the date
    // cannot join them.
    const fs::path prima = scrivi("CL_2024-2025.csv", altera(coppa, [](QStringList& c) {
        if (c[1].contains("Round of 16") && c[3] == "Club Brugge KV" && c[4] == "Aston Villa FC") {
            c[0] = "2025-03-05";
            for (int k = 5; k < 13; ++k) c[k].clear();
        }
        return true;
    }).c_str());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(prima.string())}), 0) << uscita.toStdString();
    ASSERT_EQ(importa({"--importa", QString::fromStdString(coppa.string())}), 0) << uscita.toStdString();
    {
        vm::coppa::Sessione s;
        s.apri(archivi(), "cl0001.mdb");
        const auto partite = s.partite();
        // The number of matches in the full file. A match stored under both dates would make it
        // 190.
        EXPECT_EQ(partite.size(), 189);
        // The search is by home team, then by opponent and stage. The stage is needed because two
        // clubs can meet at the same ground in another stage of the same cup.
        const auto brugge = s.partite_squadra("Club Brugge KV", vm::coppa::Lato::squadra_a);
        const auto it = std::find_if(brugge.begin(), brugge.end(), [](const auto& m) {
            return m.squadra_b() == "Aston Villa FC" && m.testo[12] == "Ottavi";
        });
        ASSERT_NE(it, brugge.end());
        EXPECT_EQ(it->data, QDate(2025, 3, 4));
        EXPECT_EQ(it->testo[6] + '-' + it->testo[7], "1-3");
    }

    // A grand prix the archive holds a day early, its results in: every row is a difference.
    const fs::path gp = dati_reali / "grandprix" / "F1_2024.csv";
    // Round 5 is moved from 21 to 20 April for the first import. The results are the same, so the
    // date is the only thing the two files disagree on.
    const fs::path gp_prima = scrivi("F1_2024.csv", altera(gp, [](QStringList& c) {
        if (c[0] == "5") c[1] = "2024-04-20";
        return true;
    }).c_str());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(gp_prima.string())}), 0) << uscita.toStdString();
    const auto dati = vm::archivi::leggi_risultati(gp);
    const auto piano = vm::archivi::prepara_piano(archivi(), dati, {}, {});
    EXPECT_EQ(piano.partite_nuove, 0);
    // One difference for each of the twenty drivers of that round and no new rows: the rows were
    // matched in spite of their date.
    EXPECT_EQ(piano.differenze.size(), 20);
    vm::archivi::SceltePiano scelte;
    for (const auto& d : piano.differenze) scelte.prendi_file << d.chiave;
    vm::archivi::esegui_piano(archivi(), dati, scelte, {});
    vm::gp::Sessione s;
    s.apri(archivi(), "f10001.mdb");
    // Still 24 grands prix. Had some rows stayed on the old day, the round would be counted twice;
    // the two checks after this one make sure that all twenty moved.
    EXPECT_EQ(s.gran_premi().size(), 24);
    EXPECT_EQ(s.righe_gran_premio(QDate(2024, 4, 21), vm::gp::Colonna::arrivo).size(), 20);
    EXPECT_TRUE(s.righe_gran_premio(QDate(2024, 4, 20), vm::gp::Colonna::arrivo).isEmpty());
}

TEST_F(Importazione, NothingChangesAnArchiveBetweenItsComparisonAndItsWrite) {
    const fs::path f = scrivi("A_2024-2025.csv", campionato_csv);
    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
    // Gives the last match a result, so the import has one match day to save and the progress call
    // is reached.
    const fs::path intero = scrivi("intero/A_2024-2025.csv",
                                   std::string(campionato_csv).replace(std::string(campionato_csv).rfind(",,,,"), 4, ",,,1,0").c_str());
    bool provato = false;
    // The progress function is used as a way into the middle of the import. It is called with 0
    // done after the comparison and before the first save, the moment at which another writer
    // could make the plan out of date.
    vm::archivi::esegui_piano(archivi(), vm::archivi::leggi_risultati(intero), {}, {}, [&](int fatti, int) {
        if (fatti != 0) return;
        // Compared, nothing saved yet: another connection cannot start writing.
        auto altro = vm::db::Database::open(archivi() / "ca0001.mdb");
        // With no waiting time the attempt fails at once. Otherwise SQLite could wait for a lock
        // that cannot be released while this very call is running.
        altro.select("PRAGMA busy_timeout = 0");
        // BEGIN IMMEDIATE asks for the write lock straight away, so the error shows that the
        // import already holds it, without this connection having to change anything.
        EXPECT_THROW(altro.exec("BEGIN IMMEDIATE"), vm::db::Error);
        provato = true;
    });
    // Without this flag the test would also pass if the progress function were not called with 0.
    EXPECT_TRUE(provato);
    EXPECT_EQ(giornata_intera(archivi(), "ca0001.mdb", 2).last(), "Genoa Cfc-Ac Milan 1-0 - 25/08/2024");
}

TEST_F(Importazione, ACupMatchTypedWithoutItsStageIsFoundByItsDate) {
    const fs::path f = scrivi("CL_2024-2025.csv", coppa_csv);
    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
    {
        vm::coppa::Sessione s;
        s.apri(archivi(), "cl0001.mdb");
        auto partite = s.partite();
        ASSERT_EQ(partite.size(), 2);
        // Takes the stage away from a stored match. Stage and teams can then no longer identify
        // it, and the date has to.
        partite[0].testo[12] = QString();  // typed without its stage
        // The result is asserted because the rest depends on the stage really being gone from the
        // archive.
        ASSERT_EQ(s.salva_partita(partite[0]), vm::coppa::Sessione::Esito::salvata);
    }
    const auto piano = vm::archivi::prepara_piano(archivi(), vm::archivi::leggi_risultati(f), {}, {});
    // Had the match not been found, it would count as new here, and the import below would leave
    // three matches instead of two.
    EXPECT_EQ(piano.partite_nuove, 0);
    EXPECT_EQ(piano.risultati_completati, 1);  // the stage filled in
    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
    vm::coppa::Sessione s;
    s.apri(archivi(), "cl0001.mdb");
    ASSERT_EQ(s.partite().size(), 2);
    // The stage is filled in with the stored form "Lega", as in a match that came from the file in
    // the first place.
    EXPECT_EQ(s.partite()[0].testo[12], "Lega");
}
