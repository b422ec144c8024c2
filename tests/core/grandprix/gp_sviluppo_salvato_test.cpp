/*
 * Pins down the text format of a saved grand prix development: what is written, what is read back
 * and what is refused. Builder functions make values in memory, and matching golden functions
 * spell out the expected bytes by hand, so writer and reader are each checked against something
 * neither produced. The plain, stabilised and filtered forms share one head and differ in the
 * tail, which two flags announce. Damage, fuzzing and failed saves then start from the same
 * builders: the reader must return a whole value or throw DamagedFile, and a failed save must
 * leave the old file readable.
 */
#include "core/grandprix/sviluppo_gp_salvato.h"

#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using namespace vm::gp;
namespace fs = std::filesystem;

namespace {

// n event rows at Monza, the rows above n empty as the window leaves them; sizes 2 and 3 developed.
SviluppoGpSalvato sviluppo_monza(int n = 3) {
    SviluppoGpSalvato s;
    s.righe_evento = QString::number(n);
    const char* piloti[] = {"Rossi", "Bianchi", "Verdi", "Neri", "Gialli"};
    const int eventi[] = {6, 7, 4, 5, 4};
    const char* quote[] = {"2,50", "3,10", "1,20", "4,00", "1,05"};
    for (int i = 0; i < n; ++i) {
        RigaSviluppoGpSalvata& r = s.righe[std::size_t(i)];
        // Padded to four digits: row 0 has code "0001".
        r.codice = QString("%1").arg(i + 1, 4, 10, QChar('0'));
        r.archivio = "f10001.mdb";
        r.gran_premio = "Gran Premio d'Italia";  // an apostrophe, not a quote: kept
        r.tag_gran_premio = "0";
        r.pilota = piloti[i];
        r.selezione = "è";
        r.evento = eventi[i];
        r.quota = quote[i];
    }
    s.gruppi[0] = {"3", "", "0", "", 1, "12,5", "Si", "20,30"};
    s.gruppi[1] = {"1", "", "0", "", 1, "9,3", "Si", "9,30"};
    // Group g holds size g + 2, so the last size that n rows can fill is at g = n - 2 and the dots
    // start at n - 1. With n = 3 sizes 4 to 13 are dots; with n = 5 sizes 4 and 5 read "No" and
    // the dots start at size 6.
    for (int g = n - 1; g < gruppi_sviluppo_gp; ++g) s.gruppi[std::size_t(g)] = {". . . . . .", "", "", "", 0, "0", "...", ""};
    for (int g = 2; g < n - 1; ++g) s.gruppi[std::size_t(g)] = {"1", "", "", "", 0, "0", "No", ""};
    s.riepilogo = {"4", "", "", "", "Scommesse Generate   N.", "7,75", "7,75", "20,30", "20,3",
                   "93,75", "93,75", "407,50", "407,5"};
    // Positions in the window's lists, in file order: unit stake, bonus, tax, stabilisation mode.
    s.liste = {18, 0, 5, 0};
    s.importi = {"Importo Unitario Scommessa     ", "4", "4", "4,20", "4,2"};
    return s;
}

// The 30 lines that all forms have in common, whatever n is: the count, 13 event rows, 12 group
// sizes, summary, list positions, amounts and the two visibility flags. Texts are quoted, numbers
// and flags are not, and the accented letter is the single byte E8, not UTF-8.
QByteArray golden_testa(bool visibili, int n = 3) {
    const char* righe[] = {
        "\"0001\",\"f10001.mdb\",\"Gran Premio d'Italia\",\"0\",\"Rossi\",\"\xe8\",\"Vincente GP\",\"2,50\"\r\n",
        "\"0002\",\"f10001.mdb\",\"Gran Premio d'Italia\",\"0\",\"Bianchi\",\"\xe8\",\"Pole Position\",\"3,10\"\r\n",
        "\"0003\",\"f10001.mdb\",\"Gran Premio d'Italia\",\"0\",\"Verdi\",\"\xe8\",\"Classificato\",\"1,20\"\r\n",
        "\"0004\",\"f10001.mdb\",\"Gran Premio d'Italia\",\"0\",\"Neri\",\"\xe8\",\"Non Classificato\",\"4,00\"\r\n",
        "\"0005\",\"f10001.mdb\",\"Gran Premio d'Italia\",\"0\",\"Gialli\",\"\xe8\",\"Classificato\",\"1,05\"\r\n",
    };
    QByteArray b = "\"" + QByteArray::number(n) + "\"\r\n";
    for (int i = 0; i < n; ++i) b += righe[i];
    // Rows above n are still written, as eight empty texts, so the groups begin at the same line
    // for every n.
    for (int i = n + 1; i <= 13; ++i) b += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    b += "\"3\",\"\",\"0\",\"\",1,\"12,5\",\"Si\",\"20,30\"\r\n";
    b += "\"1\",\"\",\"0\",\"\",1,\"9,3\",\"Si\",\"9,30\"\r\n";
    for (int g = 2; g < n - 1; ++g) b += "\"1\",\"\",\"\",\"\",0,\"0\",\"No\",\"\"\r\n";
    for (int g = std::max(n - 1, 2); g < 12; ++g) b += "\". . . . . .\",\"\",\"\",\"\",0,\"0\",\"...\",\"\"\r\n";
    b += "\"4\",\"\",\"\",\"\",\"Scommesse Generate   N.\",\"7,75\",\"7,75\",\"20,30\",\"20,3\","
         "\"93,75\",\"93,75\",\"407,50\",\"407,5\"\r\n";
    b += "18,0,5,0\r\n";
    b += "\"Importo Unitario Scommessa     \",\"4\",\"4\",\"4,20\",\"4,2\"\r\n";
    b += visibili ? "#TRUE#,#TRUE#\r\n" : "#FALSE#,#FALSE#\r\n";
    return b;
}

// The first flag announces a filter, the second a stabilisation. With neither, the file ends here:
// 30 + 2 = 32 lines.
const QByteArray golden_32 = golden_testa(true) + "#FALSE#\r\n#FALSE#\r\n";

SviluppoGpSalvato stabilizzato() {
    SviluppoGpSalvato s = sviluppo_monza();
    s.euro_visibile = s.puntata_visibile = false;
    // The presence of this optional value is what turns the second flag to TRUE; the ten figures
    // follow in this order.
    s.stabilizzazione = StabilizzazioneGp{"18", {"7,75", "20,30", "407,50", "93,75", "7,75", "20,3", "407,5",
                                                 "93,75", "4,2", "4,20"}};
    return s;
}

// After the last figure comes a comma and no line end. That is part of the format, and the reader
// refuses the file without the comma.
const QByteArray golden_34 = golden_testa(false) + "#FALSE#\r\n#TRUE#\r\n\"18\"\r\n"
    "\"7,75\",\"20,30\",\"407,50\",\"93,75\",\"7,75\",\"20,3\",\"407,5\",\"93,75\",\"4,2\",\"4,20\",";

// Stabilised with no stake kept from before: the undo has nothing to go back to, and says so by
// an empty text.
SviluppoGpSalvato stabilizzato_senza_indice() {
    SviluppoGpSalvato s = stabilizzato();
    s.stabilizzazione->indice_iniziale.clear();
    return s;
}

const QByteArray golden_34_senza_indice = golden_testa(false) + "#FALSE#\r\n#TRUE#\r\n\"\"\r\n"
    "\"7,75\",\"20,30\",\"407,50\",\"93,75\",\"7,75\",\"20,3\",\"407,5\",\"93,75\",\"4,2\",\"4,20\",";

// n = 5, one Link (1..2 of its 2 panels), T-Link admits 1. Panel 1 holds rows 1 and 2 with
// Ammessi 1 admitted and 2 excluded; panel 2 rows 2, 3 and 5 with Consecutivi 2 admitted.
// 8 filtered entries: 5 of size 2, 3 of size 3, naming bets out of order (each stake belongs to
// the entry's place, not to the bet it names).
SviluppoGpSalvato filtrato() {
    SviluppoGpSalvato s = sviluppo_monza(5);
    FiltroSviluppoGp& f = s.filtro.emplace();
    auto& t = f.tabelle;
    // Has to come first: the assignments below touch only the slots in use, and the others must
    // hold the cleared values that the file shows as 100 and 500.
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 1;
    t.and_partite[0][1] = 1;
    t.num_and_link[1] = 2;
    // The Link covers panels 1 to 2, both ends included.
    t.link_da_a[1][0] = 1;
    t.link_da_a[1][1] = 2;
    t.and_partite[1][1] = 2;
    // One place for each event row: 0 leaves the row out of the panel, otherwise the row's own
    // event code is repeated.
    const std::int16_t eventi1[] = {6, 7, 0, 0, 0};
    const std::int16_t eventi2[] = {0, 7, 4, 0, 4};
    // Panels and rows count from 1 in these tables, the arrays above from 0.
    for (std::size_t m = 1; m <= 5; ++m) {
        t.and_eventi[1][1][m] = eventi1[m - 1];
        t.and_eventi[1][2][m] = eventi2[m - 1];
    }
    // A count that is admitted is stored as itself in its own slot; the excluded 2 is stored as
    // 30.
    t.and_ammessi[1][1][1] = 1;
    t.and_ammessi[1][1][2] = 30;
    t.and_usa_ammessi[1][1] = -1;
    t.and_partite[1][2] = 3;
    t.and_consecutivi[1][2][2] = 2;
    t.and_usa_consecutivi[1][2] = -1;
    t.and_usa_ammessi[20][50] = -1;  // the flags of unused panels are kept too
    // Each entry is a bet number and its stake. Five rows give C(5,2) = 10 bets of size 2, so bet
    // 10 is the highest that can be named here.
    f.filtrate[0] = {{7, 2.5f}, {1, 2.5f}, {10, 4.25f}, {2, 1}, {3, 1}};
    f.filtrate[1] = {{1, 0.1f}, {9, 3}, {4, 3}};
    // The counts shown for the two sizes follow the lengths of the lists above.
    s.gruppi[0].filtrate = "5";
    s.gruppi[1].filtrate = "3";
    s.riepilogo[4] = "Scommesse Filtrate N. ";
    return s;
}

QByteArray golden_filtrato() {
    QByteArray b = golden_testa(true, 5);
    // The search text runs up to the "12,5" column so that it matches the line of size 2 alone.
    b.replace("\"3\",\"\",\"0\",\"\",1,\"12,5\"", "\"3\",\"\",\"5\",\"\",1,\"12,5\"");
    b.replace("\"1\",\"\",\"0\",\"\",1,\"9,3\"", "\"1\",\"\",\"3\",\"\",1,\"9,3\"");
    b.replace("Scommesse Generate   N.", "Scommesse Filtrate N. ");
    b += "#TRUE#\r\n";
    // The number of Links, then 21 slots for 0 to 20 Links holding: slot 1 has its own number
    // because it is admitted, the others 100.
    b += "1,100,1,100,100,100,100,100,100,100,100,100,100,100,100,100,100,100,100,100,100,100,\r\n";
    // Link number, number of its panels, first and last panel, then an empty line.
    b += "1,2,1,2\r\n\r\n";
    // A panel: its rows, n again, the event of each row, then 14 slots (0 to 13) for Ammessi and
    // 14 for Consecutivi, and an empty line. Slots not set hold 500.
    b += "2\r\n5\r\n6,7,0,0,0,\r\n500,1,30,500,500,500,500,500,500,500,500,500,500,500,\r\n"
         "500,500,500,500,500,500,500,500,500,500,500,500,500,500,\r\n\r\n";
    b += "3\r\n5\r\n0,7,4,0,4,\r\n500,500,500,500,500,500,500,500,500,500,500,500,500,500,\r\n"
         "500,500,2,500,500,500,500,500,500,500,500,500,500,500,\r\n\r\n";
    // For each size the number of entries, then one line for each. Stakes are single precision
    // with a decimal point, unlike the quoted texts with a comma.
    b += "5\r\n7,2.5\r\n1,2.5\r\n10,4.25\r\n2,1\r\n3,1\r\n3\r\n1,0.1\r\n9,3\r\n4,3\r\n";
    // The ten sizes without filtered bets still write their count.
    for (int g = 2; g < 12; ++g) b += "0\r\n";
    // Two flags for each of the 20 x 50 possible panels, used or not, with Consecutivi before
    // Ammessi.
    for (int L = 1; L <= 20; ++L)
        for (int a = 1; a <= 50; ++a) {
            const bool cons = L == 1 && a == 2;
            const bool amm = (L == 1 && a == 1) || (L == 20 && a == 50);
            b += QByteArray(cons ? "#TRUE#" : "#FALSE#") + "," + (amm ? "#TRUE#" : "#FALSE#") + "\r\n";
        }
    // The stabilisation flag, which in this form comes after all the filter data.
    b += "#FALSE#\r\n";
    return b;
}

// A last line without a line end counts too; the stabilised files end that way.
int righe(const QByteArray& b) { return int(b.count("\r\n")) + (b.endsWith("\r\n") ? 0 : 1); }

TEST(SviluppoGpSalvato, GoldenFilesAreWrittenReadAndWrittenAgainByteForByte) {
    struct Caso {
        const char* nome;
        SviluppoGpSalvato valore;
        QByteArray file;
        int righe;
    };
    // The filtered count adds up as 30 for the head, 1 flag, 3 for T-Link and Link, 12 for two
    // panels, 10 for the filtered entries, 10 empty sizes, 1000 panel flags and the final flag:
    // 1067.
    const Caso casi[] = {
        {"plain", sviluppo_monza(), golden_32, 32},
        {"stabilised", stabilizzato(), golden_34, 34},
        {"stabilised, no stake before", stabilizzato_senza_indice(), golden_34_senza_indice, 34},
        {"filtered", filtrato(), golden_filtrato(), 1067},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(righe(c.file), c.righe);
        EXPECT_EQ(scrivi_sviluppo_gp(c.valore), c.file);
        const SviluppoGpSalvato letto = leggi_sviluppo_gp(c.file);
        EXPECT_EQ(letto, c.valore);
        // Writing what was read shows that reading lost nothing, even something the equality of
        // the values might not compare.
        EXPECT_EQ(scrivi_sviluppo_gp(letto), c.file);
    }
    EXPECT_FALSE(golden_34.endsWith("\r\n"));
    EXPECT_TRUE(golden_34.endsWith("\"4,20\","));
}

TEST(SviluppoGpSalvato, TextsComeBackAsWrittenAndTheEventIsKnownByItsCode) {
    SviluppoGpSalvato s = sviluppo_monza();
    s.gruppi[0].vincita_minima = "12,5";  // not cut to its leading number
    // Above n an unknown caption is kept as text with event 0; within the first n rows it would
    // make the file damaged.
    s.righe[5].testo = "riga libera";     // a row above n keeps whatever it shows
    const SviluppoGpSalvato letto = leggi_sviluppo_gp(scrivi_sviluppo_gp(s));
    EXPECT_EQ(letto.gruppi[0].vincita_minima, "12,5");
    EXPECT_EQ(letto.righe[0].evento, 6);
    EXPECT_EQ(letto.righe[2].evento, 4);
    EXPECT_EQ(letto.righe[5].evento, 0);
    EXPECT_EQ(letto.righe[5].testo, "riga libera");
    EXPECT_EQ(letto.numero_righe(), 3);
    // A stake written without its leading zero reads alike.
    EXPECT_EQ(leggi_sviluppo_gp(golden_filtrato().replace("1,0.1\r\n", "1,.1\r\n")), filtrato());
}

// A program folder whose interface is in English.
class SviluppoGpInglese : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        vm::programma::stato().lingua = vm::lingua::kInglese;
        // Translations already loaded are dropped, so that the next lookup reads the table created
        // below.
        vm::lingua::azzera_traduzioni();
        auto db = vm::db::Database::create(fs::path(dir.path().toStdString()) / "lang.mdb");
        db.createTable("traduzioni", {{"italiano"}, {"inglese"}});
        // These are the three captions that golden_32 contains.
        for (const auto& [it, en] : {std::pair{"Vincente GP", "GP Winner"}, std::pair{"Pole Position", "Pole Position"},
                                     std::pair{"Classificato", "Classified"}})
            db.exec(R"(INSERT INTO "traduzioni" VALUES (?, ?))", {QString(it), QString(en)});
    }
    // Language and loaded translations are shared by the whole process and would reach the tests
    // that follow.
    void TearDown() override {
        vm::programma::stato().lingua = vm::lingua::kItaliano;
        vm::lingua::azzera_traduzioni();
    }
    QTemporaryDir dir;
};

// A file saved under the English interface and opened under the Italian one, and the reverse:
// the event is known by its caption in either language.
TEST_F(SviluppoGpInglese, AnEventCaptionOfEitherLanguageIsReadUnderBoth) {
    // Pole Position reads the same in both languages, so only two captions change.
    QByteArray inglese = golden_32;
    inglese.replace("\"Vincente GP\"", "\"GP Winner\"").replace("\"Classificato\"", "\"Classified\"");
    for (const QString& lingua : {vm::lingua::kItaliano, vm::lingua::kInglese})
        for (const QByteArray& file : {inglese, golden_32}) {
            SCOPED_TRACE(lingua.toStdString());
            vm::programma::stato().lingua = lingua;
            const SviluppoGpSalvato letto = leggi_sviluppo_gp(file);
            EXPECT_EQ(letto.righe[0].evento, 6);
            EXPECT_EQ(letto.righe[2].evento, 4);
            // Captions are written in Italian whatever the interface language, so the English file
            // comes out equal to the Italian one.
            EXPECT_EQ(scrivi_sviluppo_gp(letto), golden_32);
        }
}

TEST_F(SviluppoGpInglese, AnEventWrittenInEnglishIsReadByItsCodeAndWrittenInItalian) {
    QByteArray inglese = golden_32;
    inglese.replace("\"Vincente GP\"", "\"GP Winner\"").replace("\"Classificato\"", "\"Classified\"");
    const SviluppoGpSalvato letto = leggi_sviluppo_gp(inglese);
    EXPECT_EQ(letto.righe[0].evento, 6);
    EXPECT_EQ(letto.righe[2].evento, 4);
    EXPECT_EQ(scrivi_sviluppo_gp(letto), golden_32);
    // A caption known in neither language refuses the file; reading it as event 0 would silently
    // lose the bet.
    QByteArray ignoto = golden_32;
    ignoto.replace("\"Vincente GP\"", "\"Winner\"");
    EXPECT_THROW(leggi_sviluppo_gp(ignoto), vm::seq::DamagedFile);
}

TEST(SviluppoGpSalvato, AFileThatBreaksABoundIsRefusedWhole) {
    const QByteArray f = golden_filtrato();
    // Changes the first occurrence only, in a copy. The search texts therefore carry their
    // neighbours along, such as the code "0001" after n. A text that is not found fails the test,
    // since the case would no longer check its bound.
    const auto cambia = [](QByteArray b, const QByteArray& da, const QByteArray& a) {
        const auto i = b.indexOf(da);
        EXPECT_GE(i, 0) << da.toStdString();
        return b.replace(i, da.size(), a);
    };
    struct Caso {
        const char* perche;
        QByteArray file;
    };
    // Each case breaks one thing in a file that otherwise reads well. The counts of 10^9 have to
    // be refused before they size a table or a loop, or the test would run out of memory or time.
    // Others sit just past a limit: n of 14 where 13 rows exist, 51 panels of 50, 11 bets where
    // C(5,2) = 10.
    const Caso casi[] = {
        {"n of 10^9", cambia(f, "\"5\"\r\n\"0001\"", "\"1000000000\"\r\n\"0001\"")},
        {"n of 2", cambia(golden_32, "\"3\"\r\n\"0001\"", "\"2\"\r\n\"0001\"")},
        {"n of 14", cambia(golden_32, "\"3\"\r\n\"0001\"", "\"14\"\r\n\"0001\"")},
        {"Links 10^9", cambia(f, "#TRUE#\r\n1,100", "#TRUE#\r\n1000000000,100")},
        {"no Link", cambia(f, "#TRUE#\r\n1,100", "#TRUE#\r\n0,100")},
        {"Link out of place", cambia(f, "1,2,1,2\r\n", "2,2,1,2\r\n")},
        {"panels 10^9", cambia(f, "1,2,1,2\r\n", "1,1000000000,1,2\r\n")},
        {"panels 51", cambia(f, "1,2,1,2\r\n", "1,51,1,2\r\n")},
        {"panel rows", cambia(f, "2\r\n5\r\n6,7", "2\r\n4\r\n6,7")},
        {"count code", cambia(f, "500,1,30,", "500,1,31,")},
        {"T-Link code", cambia(f, "1,100,1,100", "1,100,2,100")},
        {"filtered 10^9", cambia(f, "5\r\n7,2.5", "1000000000\r\n7,2.5")},
        {"filtered above C(5,2)", cambia(f, "5\r\n7,2.5", "11\r\n7,2.5")},
        {"entry not a bet", cambia(f, "10,4.25", "11,4.25")},
        {"entry 0", cambia(f, "10,4.25", "0,4.25")},
        {"a stake beyond a Single", cambia(f, "10,4.25", "10,1E+300")},
        {"archive path", cambia(golden_32, "\"f10001.mdb\"", "\"..\\\\f10001.mdb\"")},
        {"archive of another kind", cambia(golden_32, "\"f10001.mdb\"", "\"ca0001.mdb\"")},
        {"tick 2", cambia(golden_32, ",1,\"12,5\"", ",2,\"12,5\"")},
        {"bonus position", cambia(golden_32, "18,0,5,0", "18,100000,5,0")},
        {"bonus past 100", cambia(golden_32, "18,0,5,0", "18,101,5,0")},
        {"unit stake past 2000,00", cambia(golden_32, "18,0,5,0", "2000,0,5,0")},
        {"unit stake before the stabilisation past 2000,00", cambia(golden_34, "\"18\"\r\n", "\"2000\"\r\n")},
        {"unit stake before the stabilisation not a number", cambia(golden_34, "\"18\"\r\n", "\"x\"\r\n")},
        {"tax position", cambia(golden_32, "18,0,5,0", "18,0,21,0")},
        {"stabilisation mode", cambia(golden_32, "18,0,5,0", "18,0,5,2")},
        {"an event row without event", cambia(golden_32, "\"Vincente GP\"", "\"\"")},
        {"something after the end", golden_32 + "#FALSE#\r\n"},
        {"something after the kept figures", golden_34 + "\"x\""},
        {"stabilised, last comma missing", golden_34.chopped(1)},
        {"empty", QByteArray()},
    };
    for (const Caso& c : casi) EXPECT_THROW(leggi_sviluppo_gp(c.file), vm::seq::DamagedFile) << c.perche;
}

TEST(SviluppoGpSalvato, ListPositionsReachTheLastEntryOfTheWindowsLists) {
    const int puntate = int(puntate_sviluppo_gp().size()), bonus = int(bonus_sviluppo_gp().size());
    EXPECT_EQ(puntate, 2000);
    EXPECT_EQ(puntate_sviluppo_gp().last(), "2000,00");
    EXPECT_EQ(bonus, 101);
    SviluppoGpSalvato s = stabilizzato();
    // The highest position of each list must be accepted: 1999 for the stake, 100 for the bonus,
    // 20 for the tax, 1 for the mode. One more in any of them is refused by the test of the
    // bounds.
    s.liste = {puntate - 1, bonus - 1, 20, 1};
    s.stabilizzazione->indice_iniziale = QString::number(puntate - 1);
    EXPECT_EQ(leggi_sviluppo_gp(scrivi_sviluppo_gp(s)), s);
}

// Whatever the bytes, the reader returns a whole value or throws DamagedFile; never anything else.
void non_rompe(const QByteArray& b) {
    // Only DamagedFile is caught; another exception reaches the test framework and fails the test.
    try {
        (void)leggi_sviluppo_gp(b);
    } catch (const vm::seq::DamagedFile&) {
    }
}

TEST(SviluppoGpSalvato, FuzzedFilesAreReadOrRefusedNeverCrashOrHang) {
    // Every proper prefix must be refused, so a file cut at any byte is never taken for a shorter
    // valid one. This includes a cut inside the last line end.
    const QByteArray golden[] = {golden_32, golden_34, golden_filtrato()};
    for (const QByteArray& g : golden)
        for (qsizetype k = 0; k < g.size(); ++k)
            EXPECT_THROW(leggi_sviluppo_gp(g.left(k)), vm::seq::DamagedFile) << "prefix " << k;

    // A fixed seed repeats the same cases on every run, so a failure can be reproduced.
    QRandomGenerator caso(2718);
    const QByteArray f = golden_filtrato();
    const char sostituti[] = {'0', '9', '-', ',', '"', '\r', '\n', '\x1a', '#', 'x', '\0'};
    // Moves on by 1 to 7 bytes, changing a single byte of a fresh copy each time.
    for (qsizetype i = 0; i < f.size(); i += 1 + qsizetype(caso.bounded(7))) {
        QByteArray b = f;
        b[i] = sostituti[caso.bounded(int(sizeof sostituti))];
        non_rompe(b);
    }
    // Valid tokens in random order get further into the reader than random bytes would.
    const QByteArray pezzi[] = {"\"", ",", "\r\n", "#TRUE#", "#FALSE#", "1000000000", "-1", "5", "13", "\"3\"", "1.5", "\x1a"};
    for (int prova = 0; prova < 300; ++prova) {
        QByteArray b;
        const int n = caso.bounded(200);
        for (int k = 0; k < n; ++k) b += pezzi[caso.bounded(int(std::size(pezzi)))];
        non_rompe(b);
        QByteArray rumore(caso.bounded(4000), '\0');
        for (char& c : rumore) c = char(caso.bounded(256));
        // The noise follows a valid head, so it reaches the code that reads flags, filter and
        // stabilisation instead of failing on the first line.
        non_rompe(golden_testa(true) + rumore);
    }
}

TEST(SviluppoGpSalvato, AFailedSaveIsReportedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path file = file_sviluppo_gp(dir.path() + "/", "derby");
    EXPECT_EQ(file.filename(), "derbyscf.dat");
    ASSERT_TRUE(salva_sviluppo_gp(file, sviluppo_monza()));
    EXPECT_EQ(carica_sviluppo_gp(file), sviluppo_monza());

    // A full disk: the write fails, the old file is whole and nothing is left beside it.
    vm::file::ChiamateDisco pieno;
    // Answers as write does on failure; the other disk calls keep their defaults.
    pieno.scrivi = [](int, const char*, std::size_t) -> std::ptrdiff_t { return -1; };
    EXPECT_FALSE(salva_sviluppo_gp(file, stabilizzato(), pieno));
    EXPECT_EQ(carica_sviluppo_gp(file), sviluppo_monza());
    // The old file must be the only entry in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator()), 1);

    // A folder that cannot be written (root writes anyway).
    fs::permissions(dir.path().toStdString(), fs::perms::owner_write, fs::perm_options::remove);
    const bool salvato = salva_sviluppo_gp(file, stabilizzato());
    // Given back before anything is checked, so that a failed check cannot leave a folder that
    // QTemporaryDir is unable to empty.
    fs::permissions(dir.path().toStdString(), fs::perms::owner_write, fs::perm_options::add);
    // Permissions do not stop root, whose save may succeed, so the refusal is checked for other
    // users only.
    if (::geteuid() != 0) {
        EXPECT_FALSE(salvato);
        EXPECT_EQ(carica_sviluppo_gp(file), sviluppo_monza());
    }

    // A missing file is reported, not opened empty.
    EXPECT_THROW(carica_sviluppo_gp(file_sviluppo_gp(dir.path() + "/", "assente")), vm::seq::DamagedFile);
}

} // namespace

// The group sizes above the rows read "..." in the file, as the window shows them; the sizes
// that can be developed read "Si" or "No" as they are ticked.
TEST(SviluppoGpSalvato, SizesAboveTheRowsAreWrittenAsDots) {
    // The development is rebuilt from the four saved event rows, so sizes 2, 3 and 4 can be
    // developed.
    SviluppoGp g(righe_evento(sviluppo_monza(4)));
    // The sizes start ticked: 2 and 4 read "Si" below without being touched.
    g.spunta(3, false);
    const SviluppoGpSalvato s = sviluppo_salvato(g, {0, 0, 0, 0}, {});
    EXPECT_EQ(s.gruppi[0].sviluppo, "Si");
    EXPECT_EQ(s.gruppi[1].sviluppo, "No");
    EXPECT_EQ(s.gruppi[2].sviluppo, "Si");
    // Size k is at index k - 2, so this runs from index 3 to the last, 11.
    for (int k = 5; k <= 13; ++k) EXPECT_EQ(s.gruppi[std::size_t(k - 2)].sviluppo, "...") << k;
}
