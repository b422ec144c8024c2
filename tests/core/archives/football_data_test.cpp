// The football-data layouts through the import: the original (Div, dd/mm/yy or dd/mm/yyyy dates,
// bookmakers' odds) and the variant (ISO dates, no Div), read by name in either encoding; match
// days derived for a new season and found by home and away team in a stored one. The slices are
// real files' lines, unchanged.
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/lettori.h"
#include "core/programma/stato.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Serie A 2020-21 with odds and closing odds, CRLF.
const char* originale_con_quote =
    "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,HS,AS,HST,AST,HF,AF,HC,AC,HY,AY,HR,AR,B365H,B365D,B365A,BWH,BWD,BWA,IWH,IWD,IWA,PSH,PSD,PSA,WHH,WHD,WHA,VCH,VCD,VCA,MaxH,MaxD,MaxA,AvgH,AvgD,AvgA,B365>2.5,B365<2.5,P>2.5,P<2.5,Max>2.5,Max<2.5,Avg>2.5,Avg<2.5,AHh,B365AHH,B365AHA,PAHH,PAHA,MaxAHH,MaxAHA,AvgAHH,AvgAHA,B365CH,B365CD,B365CA,BWCH,BWCD,BWCA,IWCH,IWCD,IWCA,PSCH,PSCD,PSCA,WHCH,WHCD,WHCA,VCCH,VCCD,VCCA,MaxCH,MaxCD,MaxCA,AvgCH,AvgCD,AvgCA,B365C>2.5,B365C<2.5,PC>2.5,PC<2.5,MaxC>2.5,MaxC<2.5,AvgC>2.5,AvgC<2.5,AHCh,B365CAHH,B365CAHA,PCAHH,PCAHA,MaxCAHH,MaxCAHA,AvgCAHH,AvgCAHA\r\n"
    "I1,19/09/2020,17:00,Fiorentina,Torino,1,0,H,0,0,D,17,6,8,3,17,20,4,1,3,1,0,0,1.83,3.75,4.2,1.91,3.7,3.9,1.9,3.45,4.1,1.87,3.81,4.24,1.85,3.6,4.33,1.87,3.6,4.33,1.94,3.85,4.6,1.87,3.69,4.13,1.8,2,1.85,2.05,1.9,2.1,1.81,2.02,-0.5,1.91,2.02,1.87,2.04,1.94,2.04,1.87,1.99,1.8,4,4,1.85,3.75,4.1,1.9,3.5,4.1,1.84,3.9,4.45,1.83,3.7,4.33,1.85,3.6,4.4,1.91,4,4.55,1.85,3.76,4.18,1.72,2.1,1.8,2.11,1.86,2.15,1.78,2.05,-0.5,1.86,2.07,1.84,2.1,1.87,2.1,1.84,2.03\r\n"
    "I1,19/09/2020,19:45,Verona,Roma,0,0,D,0,0,D,9,15,7,7,19,20,0,6,2,0,0,0,3.75,3.5,1.95,3.6,3.5,2,3.85,3.45,1.95,3.95,3.81,1.94,3.8,3.6,1.95,3.9,3.5,2,4,3.81,2.08,3.82,3.65,1.96,1.8,2,1.81,2.1,1.87,2.13,1.79,2.03,0.5,1.94,1.99,1.98,1.94,1.98,2.03,1.91,1.95,4.33,4,1.75,4.5,3.9,1.75,4.4,3.7,1.75,4.88,3.83,1.79,4.5,3.8,1.78,4.75,3.8,1.75,4.88,4.08,1.85,4.54,3.86,1.76,1.72,2.1,1.79,2.13,1.79,2.37,1.69,2.18,0.75,1.89,2.04,1.91,2.01,1.95,2.07,1.88,1.99\r\n";

// Coming matches of March 2018: dd/mm/yy, FTR named twice, no HTR, results empty; a second
// division from line 5.
const char* partite_da_giocare =
    "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,FTR,B365H,B365D,B365A,BWH,BWD,BWA,IWH,IWD,IWA,LBH,LBD,LBA,PSH,PSD,PSA,WHH,WHD,WHA,VCH,VCD,VCA,Bb1X2,BbMxH,BbAvH,BbMxD,BbAvD,BbMxA,BbAvA,BbOU,BbMx>2.5,BbAv>2.5,BbMx<2.5,BbAv<2.5,BbAH,BbAHh,BbMxAHH,BbAvAHH,BbMxAHA,BbAvAHA\r\n"
    "E2,20/03/18,Northampton,Shrewsbury,,,,,,,4.5,3.25,2,4,3.25,1.95,4.05,3.1,1.85,4.33,3.2,1.91,4.63,3.34,1.94,4.33,3.25,1.91,4.5,3.3,1.95,40,4.65,4.25,3.4,3.24,2,1.92,35,2.46,2.33,1.62,1.57,17,0.5,2.01,1.93,1.95,1.9\r\n"
    "E2,20/03/18,Rochdale,Fleetwood Town,,,,,,,1.9,3.39,4.75,1.87,3.3,4.33,1.77,3.15,4.25,1.87,3.25,4.5,1.87,3.45,4.84,1.85,3.4,4.5,1.9,3.4,4.6,40,1.95,1.87,3.45,3.31,4.84,4.38,35,2.39,2.27,1.66,1.59,18,-0.5,1.92,1.86,2.03,1.97\r\n"
    "E2,21/03/18,Walsall,Wigan,,,,,,,5.5,3.89,1.7,5.25,3.7,1.65,4.75,3.45,1.65,5.2,3.6,1.7,5.44,3.73,1.73,5,3.6,1.7,5.2,3.75,1.7,41,5.5,5.07,4,3.64,1.75,1.69,40,2.13,2.05,1.79,1.74,19,0.75,1.99,1.93,1.96,1.9\r\n"
    "E3,20/03/18,Crewe,Forest Green,,,,,,,2.29,3.39,3.39,2.2,3.3,3.2,2.1,3.2,3.1,2.25,3.2,3.25,2.28,3.38,3.39,2.25,3.3,3.2,2.25,3.4,3.3,40,2.35,2.21,3.5,3.29,3.4,3.23,39,2.09,2,1.87,1.78,19,-0.25,1.95,1.9,1.98,1.92\r\n";

// Serie A 2025-26 in the variant: its first two match days (20 matches, 23 to 31 August).
const char* variante =
    "Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Referee,HS,AS,HST,AST,HF,AF,HC,AC,HY,AY,HR,AR\n"
    "2025-08-23,Genoa,Lecce,0,0,D,0,0,D,,5,7,2,0,16,13,3,7,2,3,0,0\n"
    "2025-08-23,Sassuolo,Napoli,0,2,A,0,1,A,,7,13,2,4,17,17,1,2,3,1,1,0\n"
    "2025-08-23,Milan,Cremonese,1,2,A,1,1,D,,24,4,6,3,10,14,9,2,1,4,0,0\n"
    "2025-08-23,Roma,Bologna,1,0,H,0,0,D,,14,10,4,2,15,13,2,4,1,1,0,0\n"
    "2025-08-24,Cagliari,Fiorentina,1,1,D,0,0,D,,14,4,6,1,18,14,3,2,4,2,0,0\n"
    "2025-08-24,Como,Lazio,2,0,H,0,0,D,,19,5,6,1,15,12,6,0,2,3,0,0\n"
    "2025-08-24,Atalanta,Pisa,1,1,D,0,1,A,,21,11,6,2,9,10,10,4,2,0,0,0\n"
    "2025-08-24,Juventus,Parma,2,0,H,0,0,D,,25,8,8,2,9,13,6,6,1,2,1,0\n"
    "2025-08-25,Udinese,Verona,1,1,D,0,0,D,,14,9,4,3,14,14,5,1,3,2,0,0\n"
    "2025-08-25,Inter,Torino,5,0,H,2,0,H,,20,12,9,4,14,6,6,5,0,0,0,0\n"
    "2025-08-29,Cremonese,Sassuolo,3,2,H,2,0,H,,11,9,6,6,12,17,5,4,2,2,0,0\n"
    "2025-08-29,Lecce,Milan,0,2,A,0,0,D,,7,14,2,6,10,8,4,5,1,0,0,0\n"
    "2025-08-30,Bologna,Como,1,0,H,0,0,D,,15,13,2,2,13,19,7,4,4,3,0,0\n"
    "2025-08-30,Parma,Atalanta,1,1,D,0,0,D,,7,11,3,3,8,15,1,2,2,2,0,0\n"
    "2025-08-30,Napoli,Cagliari,1,0,H,0,0,D,,20,10,6,1,16,12,13,0,2,1,0,0\n"
    "2025-08-30,Pisa,Roma,0,1,A,0,0,D,,7,10,3,5,14,10,1,7,2,1,0,0\n"
    "2025-08-31,Genoa,Juventus,0,1,A,0,0,D,,10,13,1,3,14,15,3,4,1,2,0,0\n"
    "2025-08-31,Torino,Fiorentina,0,0,D,0,0,D,,7,16,4,4,21,13,7,3,2,2,0,0\n"
    "2025-08-31,Inter,Udinese,1,2,A,1,2,A,,16,10,4,5,17,5,13,2,1,3,0,0\n"
    "2025-08-31,Lazio,Verona,4,0,H,3,0,H,,22,12,6,4,8,19,8,1,0,0,0,0\n";

// The match "Home-Away ft-ft (ht-ht) yyyy-mm-dd".
QString partita(const vm::campionato::PartitaCsv& p) {
    // Scores are text, so a match without a result prints bare dashes: the first March 2018 line
    // gives "Northampton-Shrewsbury - (-) 2018-03-20". The multi-argument arg() fills the places
    // in one pass, so a % inside a team name is not taken for a place marker.
    return QStringLiteral("%1-%2 %3-%4 (%5-%6) %7")
        .arg(p.casa, p.fuori, p.ft_casa, p.ft_fuori, p.pt_casa, p.pt_fuori, p.data.toString(Qt::ISODate));
}

// Fixture for the tests that go through the command line. Each test has its own temporary program
// folder and an archives folder without archives; scrivi() puts an input file in the former,
// importa() runs the import on it, and the test then reads the messages in uscita or opens the
// archive that came out.
class FootballData : public ::testing::Test {
protected:
    // imposta_cartelle() must come first, because archivi() reads its path from the program state
    // that this call sets. A folder that could not be made stops the test here, before any import
    // runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        fs::create_directories(archivi());
    }
    fs::path programma() const { return fs::path(dir.path().toStdString()); }
    fs::path archivi() const { return vm::programma::stato().percorso_archivi.toStdString(); }
    // Binary mode keeps "\r\n" and "\n" exactly as the slice has them on every platform. The
    // stream is a temporary that closes at the end of its statement, so the file is complete on
    // disk before its path is returned.
    QString scrivi(const std::string& nome, const std::string& testo) const {
        const fs::path p = programma() / nome;
        std::ofstream(p, std::ios::binary) << testo;
        return QString::fromStdString(p.string());
    }
    // Runs the import in this process and returns its exit code: the tests expect 0 for an import
    // done and 1 for one refused. Output and errors go into the same string, so a test can look
    // for a message without knowing which stream carried it; the string is cleared first, so it
    // holds the last call only.
    int importa(const QStringList& argomenti) {
        uscita.clear();
        QTextStream out(&uscita), err(&uscita);
        return vm::archivi::importa_da_riga_comando(programma(), argomenti, out, err);
    }
    // tmp.mdb is let through, so a working file left in the folder does not count as an archive
    // written; any other .mdb does.
    bool senza_archivi() const {
        for (const auto& e : fs::directory_iterator(archivi()))
            if (e.path().extension() == ".mdb" && e.path().filename() != "tmp.mdb") return false;
        return true;
    }
    // Deleted with all its content when the fixture goes, so archives do not pass from one test to
    // the next and numbering starts again from ca0001.mdb.
    QTemporaryDir dir;
    QString uscita;
};

} // namespace

// The bytes go straight to the reader with a file name, without touching the disk or the program
// folders, which is why this test needs no fixture.
TEST(FootballDataLettura, EachLayoutAndEncodingIsReadByItsColumnNames) {
    // One input and what must come out of it. The text is a QByteArray because the encodings
    // differ and the reader has to find out which one it has; serie is empty where the file gives
    // no division that can be placed.
    struct Caso {
        const char* nome;
        QByteArray testo;
        const char* serie;
        const char* stagione;
        int partite;
        const char* prima;
    };
    // D1.csv and EC.csv have no season in their names, so it comes from the dates: 30/05/2026
    // belongs to 2025/2026 and 01/07/1995 already to 1995/1996. The 2018 slice is cut before
    // "E3,", leaving the header and three E2 lines, since a second division is refused. The
    // byte-order mark is a literal of its own because a D straight after \xBF would be read as one
    // more hex digit.
    const Caso casi[] = {
        {"I1_2020-21.csv", originale_con_quote, "A", "2020/2021", 2, "Fiorentina-Torino 1-0 (0-0) 2020-09-19"},
        {"fixtures_2018-03.csv", QByteArray(partite_da_giocare).left(QByteArray(partite_da_giocare).indexOf("E3,")), "UK3",
         "2017/2018", 3, "Northampton-Shrewsbury - (-) 2018-03-20"},
        {"season-2526.csv", variante, "", "2025/2026", 20, "Genoa-Lecce 0-0 (0-0) 2025-08-23"},
        // Windows-1252 bytes, columns in another order, no half-time.
        {"D1.csv", "AwayTeam,HomeTeam,Div,FTAG,FTHG,Date\r\nK\xf6ln,M\xf6nchengladbach,D1,0,1,30/05/2026\r\n", "GE1", "2025/2026",
         1, "M\u00f6nchengladbach-K\u00f6ln 1-0 (-) 2026-05-30"},
        // UTF-8 after a byte-order mark, an unknown division and a line of commas alone at the end.
        {"EC.csv", "\xEF\xBB\xBF" "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,HTHG,HTAG\nEC,01/07/1995,K\xc3\xb6ln,Bor. M\xc3\xb6nchengladbach,2,2,2,1\n,,,,,,,\n",
         "", "1995/1996", 1, "K\u00f6ln-Bor. M\u00f6nchengladbach 2-2 (2-1) 1995-07-01"},
    };
    for (const Caso& c : casi) {
        // QByteArray keeps bytes above 127 as they are, so "K\xf6ln" arrives as one Windows-1252
        // byte for the ö and "K\xc3\xb6ln" as the two of UTF-8. Both must come out as Köln.
        const auto f = vm::archivi::leggi_risultati(QString::fromLatin1(c.nome), c.testo);
        EXPECT_EQ(f.formato, "football-data") << c.nome;
        EXPECT_EQ(f.serie, QString::fromLatin1(c.serie)) << c.nome;
        EXPECT_EQ(f.stagione, QString::fromLatin1(c.stagione)) << c.nome;
        EXPECT_TRUE(f.senza_giornate) << c.nome;
        // Fatal, since the lines below index the first match. The count also proves that the line
        // of commas in EC.csv is skipped and not read as a match with missing teams.
        ASSERT_EQ(f.partite.size(), c.partite) << c.nome;
        EXPECT_EQ(partita(f.partite[0]).replace("--", "-"), QString::fromUtf8(c.prima)) << c.nome;
        // 0 stands for a match day not known yet. The plan works it out later, from the dates or
        // from the stored season.
        EXPECT_EQ(f.partite[0].giornata, 0) << c.nome;
    }
    // The other layouts still go to their own readers.
    EXPECT_EQ(vm::archivi::leggi_risultati("A_2024-2025.csv", "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                                              "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n")
                  .formato,
              "CSV");
    // The count is fixed on purpose: a reader added to the list or taken off it has to be matched
    // here, along with a check that files still reach the right one.
    EXPECT_EQ(vm::archivi::lettori_risultati().size(), 3);
}

// One bad line refuses the whole file: exit code 1, a message with the file name, the line number
// and the reason, and no archive, even though good lines come before it.
TEST_F(FootballData, ABadLineIsNamedAndNothingIsWritten) {
    const std::string intestazione = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,HTHG,HTAG\n";
    const std::string buona = "I1,23/08/2025,Genoa,Lecce,0,0,0,0\n";
    struct Caso {
        std::string testo;
        const char* atteso;
    };
    const Caso casi[] = {
        {partite_da_giocare, "riga 5: divisione E3"},
        {intestazione + buona + "I1,31/02/2026,Como,Lazio,2,0,0,0\n", "riga 3: data non valida"},
        {intestazione + buona + "I1,24/08/2025,Como,Lazio,2,x,0,0\n", "riga 3: punteggio non valido"},
        {intestazione + buona + "I1,24/08/2025,Como,Lazio,1,0,2,0\n", "riga 3: punteggio non valido"},
        {intestazione + buona + "I1,01/09/2026,Como,Lazio,2,0,0,0\n", "riga 3: data fuori dalla stagione 2025/2026"},
        {intestazione + buona + "I1,24/09/2025,genoa,LECCE,2,0,0,0\n", "riga 3: partita ripetuta"},
        {intestazione + buona + "I1,24/08/2025,Como,Como,2,0,0,0\n", "riga 3: una squadra contro sé stessa"},
        {intestazione + buona + "I1,24/08/2025,Como,Lazio,2,0,0,0,9\n", "riga 3: 9 valori invece di 8"},
        {intestazione + buona + "I1,24/08/2025,,Lazio,2,0,0,0\n", "riga 3: squadra mancante"},
    };
    // All cases write over the same file and share the archives folder, so an archive left by one
    // case would make the following ones fail too. The first failure is the one to look at.
    for (const Caso& c : casi) {
        const QString f = scrivi("risultati.csv", c.testo);
        EXPECT_EQ(importa({"--importa", f, "--serie", "A"}), 1) << c.atteso;
        // The expected text holds an accented letter ("sé"), so it has to be decoded as UTF-8
        // before it is compared.
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.atteso))) << uscita.toStdString() << " / " << c.atteso;
        EXPECT_TRUE(uscita.contains("risultati.csv")) << uscita.toStdString();
        EXPECT_TRUE(senza_archivi()) << c.atteso;
    }
}

namespace {

// Match day `g` of the archive as "Home-Away ft-ft" per match.
QStringList giornata(const fs::path& archivi, const QString& nome, int g) {
    // A session of its own for each call, so what is read is what was stored in the file and not
    // what another session still holds in memory.
    vm::campionato::Sessione s;
    s.apri(archivi, nome);
    // Empty when the match day cannot be had; the loop below then does not run and the result is
    // an empty list.
    const auto t = s.giornata(g);
    QStringList out;
    // Matches count from 1. Match m has its home team at 2m-1, its away team at 2m and its
    // full-time goals at m+15: match 3 is in squadre[5] and squadre[6], with goals in golcasa[18]
    // and golfuori[18]. Places with no home team are skipped, so the size of the list is the
    // number of matches actually stored.
    for (int m = 1; t && m <= s.partite(); ++m)
        if (!t->squadre[2 * m - 1].isEmpty())
            out << QStringLiteral("%1-%2 %3-%4").arg(t->squadre[2 * m - 1], t->squadre[2 * m], t->golcasa[m + 15], t->golfuori[m + 15]);
    return out;
}

} // namespace

// The dates alone would mislead here: by 2 September Udinese and Verona have both played their
// match of the second day, so a simple split by date would put their postponed match after it.
TEST_F(FootballData, ANewSeasonsMatchDaysAreDerivedSoThatNoTeamPlaysTwiceInOne) {
    // Udinese-Verona of the first match day put off until after the second.
    std::string testo = variante;
    const std::string rinviata = "2025-08-25,Udinese,Verona,1,1,D,0,0,D,,10,10,4,2,11,13,5,4,0,1,0,0\n";
    // The line is looked up by date and teams, and the test stops if it is not there: erasing from
    // npos would throw instead of giving a clear failure.
    const auto dove = testo.find("2025-08-25,Udinese,Verona");
    ASSERT_NE(dove, std::string::npos);
    // Removes the line together with its newline, so no empty line is left in the middle of the
    // file.
    testo.erase(dove, testo.find('\n', dove) + 1 - dove);
    // substr(10) drops the ten characters of "2025-08-25" and the new date takes their place. The
    // match goes to the end of the file, after those of 31 August, where its date puts it.
    testo += "2025-09-02" + rinviata.substr(10);
    const QString f = scrivi("season-2526.csv", testo);

    const auto dati = vm::archivi::leggi_risultati(fs::path(f.toStdString()));
    // The variant names no division, so the series has to be given with the choices. Planning
    // writes nothing; it only says what the import would do.
    const auto piano = vm::archivi::prepara_piano(archivi(), dati, {"A", {}, {}, {}}, {});
    // An empty archive name means that no stored season matches and a new one would be created.
    EXPECT_TRUE(piano.archivio.isEmpty());
    EXPECT_EQ(piano.partite_nuove, 20);
    EXPECT_EQ(piano.giornate_nuove, 2);
    // Derived match days are a deduction, so the user is told how many matches got theirs that
    // way: here all 20.
    EXPECT_TRUE(piano.avvisi.contains("Partite con la giornata ricavata dalle date: 20")) << piano.avvisi.join('|').toStdString();

    ASSERT_EQ(importa({"--importa", f, "--serie", "A"}), 0) << uscita.toStdString();
    vm::campionato::Sessione s;
    s.apri(archivi(), "ca0001.mdb");
    EXPECT_EQ(s.giornate(), 2);
    // Closed before giornata() opens the same archive in a session of its own.
    s.chiudi();
    // Ten matches with 20 different names mean that each team plays exactly once in the match day;
    // a team playing twice would bring the set down to 19 or fewer.
    for (int g = 1; g <= 2; ++g) {
        const QStringList partite = giornata(archivi(), "ca0001.mdb", g);
        EXPECT_EQ(partite.size(), 10) << g;
        QSet<QString> squadre;
        // Takes the text before the first blank, "Udinese-Verona", and splits it at the hyphen.
        // This works only because these 20 names have neither blanks nor hyphens in them.
        for (const QString& p : partite) squadre << p.section(' ', 0, 0).section('-', 0, 0) << p.section(' ', 0, 0).section('-', 1, 1);
        EXPECT_EQ(squadre.size(), 20) << partite.join('|').toStdString();
    }
    // The latest date in the file, yet the first match day, since that is the one where both teams
    // are still free.
    EXPECT_TRUE(giornata(archivi(), "ca0001.mdb", 1).contains("Udinese-Verona 1-1"));
}

// Goes through three steps on one archive: a season stored without the results of match day 32,
// those results brought in from the other layout, then a match whose team names the season does
// not have.
TEST_F(FootballData, AStoredSeasonIsCompletedMatchByMatchWithoutANewClub) {
    // The shipped Serie A 2025-26 as it stood before match day 32 was played (its results
    // empty, its dates the planned ones), then matches of that day in the variant: found by home
    // and away team although the dates differ.
    std::ifstream spedita(fs::path(VELMAR_SOURCE_DIR) / "data" / "results" / "A_2025-2026.csv");
    std::string prima_della_32, riga;
    while (std::getline(spedita, riga)) {
        // The commas on both sides pick the match day field and leave alone dates or names that
        // contain 32.
        if (riga.find(",32,") != std::string::npos) {
            const auto campi = QString::fromStdString(riga).split(',');
            // Keeps match day and teams, gives every match the same planned date and leaves the
            // four score fields empty. The line still has its eight values, so the reader accepts
            // it as a match to be played.
            riga = QStringList({"2026-04-12", campi[1], campi[2], campi[3], "", "", "", ""}).join(',').toStdString();
        }
        prima_della_32 += riga + '\n';
    }
    ASSERT_EQ(importa({"--importa", scrivi("A_2025-2026.csv", prima_della_32)}), 0) << uscita.toStdString();
    // Taken before the second import, so that the number of matches can be compared afterwards.
    const QStringList prima = giornata(archivi(), "ca0001.mdb", 32);
    // Roma-Pisa is dated 10 April and Cagliari-Cremonese 11 April, while the archive has 12 April
    // for both: a search by date would miss them.
    const QString f = scrivi("season-2526.csv",
                             "Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Referee,HS,AS,HST,AST,HF,AF,HC,AC,HY,AY,HR,AR\n"
                             "2026-04-10,Roma,Pisa,3,0,H,2,0,H,,8,9,3,5,11,12,1,3,1,1,0,0\n"
                             "2026-04-11,Cagliari,Cremonese,1,0,H,0,0,D,,17,5,5,2,9,17,6,2,1,3,0,0\n"
                             "2026-04-12,Genoa,Sassuolo,2,1,H,1,0,H,,14,15,7,6,9,14,5,3,2,2,0,0\n"
                             "2026-04-12,Bologna,Lecce,2,0,H,1,0,H,,12,6,4,1,15,19,8,6,2,3,0,0\n");
    const auto dati = vm::archivi::leggi_risultati(fs::path(f.toStdString()));
    const auto piano = vm::archivi::prepara_piano(archivi(), dati, {"A", {}, {}, {}}, {});
    EXPECT_EQ(piano.archivio, "ca0001.mdb");
    // No match added, four results filled in, no new name and no difference: "Roma" was recognised
    // as the stored "As Roma", and the moved dates are not reported as conflicts.
    EXPECT_EQ(piano.partite_nuove, 0);
    EXPECT_EQ(piano.risultati_completati, 4);
    EXPECT_TRUE(piano.nomi_nuovi.isEmpty());
    EXPECT_TRUE(piano.differenze.isEmpty());
    EXPECT_TRUE(piano.avvisi.isEmpty()) << piano.avvisi.join('|').toStdString();

    ASSERT_EQ(importa({"--importa", f, "--serie", "A"}), 0) << uscita.toStdString();
    const QStringList dopo = giornata(archivi(), "ca0001.mdb", 32);
    EXPECT_EQ(dopo.size(), prima.size());
    // The stored names stay as they were; the short ones in the file serve only to find the match.
    EXPECT_TRUE(dopo.contains("Genoa Cfc-Us Sassuolo Calcio 2-1")) << dopo.join('|').toStdString();
    EXPECT_TRUE(dopo.contains("As Roma-Ac Pisa 1909 3-0")) << dopo.join('|').toStdString();
    // The same file planned again has nothing left to change, so an import can be repeated without
    // harm to the season.
    EXPECT_EQ(vm::archivi::prepara_piano(archivi(), dati, {"A", {}, {}, {}}, {}).modifiche(), 0);

    // Spellings the season does not know are clubs too many, said as such, until they are mapped.
    const QString nuovo = scrivi("inter.csv", "Date,HomeTeam,AwayTeam,FTHG,FTAG\n2026-04-12,Inter,Verona,3,4\n");
    const auto con_nuovo = vm::archivi::leggi_risultati(fs::path(nuovo.toStdString()));
    // The season already has its 20 clubs, so Inter and Verona as unknown names would make 22. The
    // exception must come from the planning itself, before anything is written; reaching
    // ADD_FAILURE means the plan accepted them.
    try {
        vm::archivi::prepara_piano(archivi(), con_nuovo, {"A", {}, {}, {}}, {});
        ADD_FAILURE() << "a club too many went in";
    } catch (const vm::campionato::ErroreArchivio& e) {
        EXPECT_TRUE(e.dettaglio().contains("con Inter, Verona sarebbero 22")) << e.dettaglio().toStdString();
    }
    // Each pair goes from the name in the file to the name of the stored club. With both mapped
    // the match is found, and no club is added.
    vm::archivi::SceltePiano mappato{"A", {}, {{"Inter", "Fc Internazionale Milano"}, {"Verona", "Hellas Verona Fc"}}, {}};
    const auto piano_mappato = vm::archivi::prepara_piano(archivi(), con_nuovo, mappato, {});
    EXPECT_EQ(piano_mappato.partite_nuove, 0);
    // The one match counts once, either as a result to fill in or as a difference from a stored
    // score. The sum holds in both cases, so the test does not depend on what the shipped season
    // has for it.
    EXPECT_EQ(piano_mappato.modifiche() + piano_mappato.differenze.size(), 1);
}

// The first import creates the season with long club names and real match days; the second has
// short names and no match days, and must land in the same archive.
TEST_F(FootballData, ASeasonFromFootballJsonAndFromThisLayoutIsOneArchive) {
    // The first match day has full-time scores only and the second has none, so the second file
    // has something to add to each of the four matches.
    const QString json = scrivi("it.1.json", R"({"name": "Serie A 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "AC Milan", "team2": "SSC Napoli", "score": {"ft": [2, 1]}},
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "Como 1907", "team2": "Empoli FC", "score": {"ft": [0, 0]}},
  {"round": "Matchday 2", "date": "2024-08-24", "team1": "SSC Napoli", "team2": "Como 1907"},
  {"round": "Matchday 2", "date": "2024-08-25", "team1": "Empoli FC", "team2": "AC Milan"}
]})");
    ASSERT_EQ(importa({"--importa", json, "--stagione", "2024/2025"}), 0) << uscita.toStdString();
    const QString fd = scrivi("I1.csv",
                              "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,B365H,B365D,B365A\n"
                              "I1,17/08/2024,18:30,Milan,Napoli,2,1,H,1,0,H,2.1,3.4,3.5\n"
                              "I1,17/08/2024,20:45,Como,Empoli,0,0,D,0,0,D,2.5,3.1,3.0\n"
                              "I1,24/08/2024,18:30,Napoli,Como,3,1,H,1,1,D,1.5,4.2,6.0\n"
                              "I1,25/08/2024,20:45,Empoli,Milan,0,2,A,0,1,A,5.0,3.9,1.7\n");
    // No options are needed: I1 gives series A and the August 2024 dates give 2024/2025, which
    // leads to the archive just created.
    ASSERT_EQ(importa({"--importa", fd}), 0) << uscita.toStdString();
    // All four count as completed: the second match day gets its scores, and the first gets the
    // half-times that the JSON did not have.
    EXPECT_TRUE(uscita.contains("ca0001.mdb (A 2024/2025): partite aggiunte 0, risultati completati 4")) << uscita.toStdString();
    EXPECT_FALSE(fs::exists(archivi() / "ca0002.mdb"));
    // Names keep the form of the first import, where "SSC Napoli" became "Ssc Napoli", and the
    // matches keep their match day and order.
    EXPECT_EQ(giornata(archivi(), "ca0001.mdb", 2), QStringList({"Ssc Napoli-Como 1907 3-1", "Empoli Fc-Ac Milan 0-2"}));
}
