// Predictions: which matches take part, the events predicted from the percentages, the table's
// order and the 24 multiple selections.
#include "core/analysis/pronostici.h"

#include "archivi_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace vm::analisi;

namespace {

// Starts from an all-zero table, so a code that a case doesn't list counts as 0 per cent. Each
// pair is {code, percentage} and the code is used directly as the index, without a bounds check,
// so it must lie inside the table.
PercentualiIntere percentuali(std::initializer_list<std::pair<int, int>> valori) {
    PercentualiIntere p{};
    for (auto [codice, v] : valori) p[size_t(codice)] = v;
    return p;
}

// Every row checks a single column, so the others may hold anything. Limits are tried on both
// sides: 74 and 75 for SI, 60 and 61 for under/over, 40 and 41 for half time/full time. Code 17 is
// set to 30 in the 74 row because an unlisted 0 would meet the "at most 20" rule and give NO. With
// codes 25 and 26 both at 55 the answer is 0/3G; one point more in 26 turns it into 4G+.
TEST(Pronostici, EachPredictionRuleOnTheWholePartOfThePercentages) {
    const struct {
        const char* caso;
        PercentualiIntere p;
        int minimo;
        int colonna;  // 3..12
        const char* atteso;
    } casi[] = {
        {"first sign reaching the minimum, not the largest", percentuali({{3, 71}, {4, 80}, {5, 10}}), 70, 3, "1"},
        {"X alone reaches it", percentuali({{3, 60}, {4, 70}}), 70, 3, "X"},
        {"62 for medium-high", percentuali({{5, 62}}), 62, 3, "2"},
        {"double chance tie 1X first", percentuali({{12, 80}, {13, 80}, {14, 50}}), 70, 4, "1X"},
        {"double chance tie 12 before X2", percentuali({{12, 70}, {13, 80}, {14, 80}}), 70, 4, "12"},
        {"double chance X2", percentuali({{12, 10}, {13, 20}, {14, 30}}), 70, 4, "X2"},
        {"home scores 74 is no SI", percentuali({{15, 74}, {17, 30}}), 70, 5, ""},
        {"home scores 75 SI", percentuali({{15, 75}}), 70, 5, "SI"},
        {"home does not score at most 20 NO", percentuali({{15, 50}, {17, 20}}), 70, 5, "NO"},
        {"away side", percentuali({{16, 80}}), 70, 6, "SI"},
        {"under", percentuali({{29, 61}, {30, 39}}), 70, 7, "UNDER"},
        {"over", percentuali({{29, 39}, {30, 61}}), 70, 7, "OVER"},
        {"neither at 60", percentuali({{29, 60}, {30, 60}}), 70, 7, ""},
        {"odd", percentuali({{28, 61}}), 70, 8, "DISPARI"},
        {"NG", percentuali({{19, 30}, {20, 70}}), 70, 9, "NG"},
        {"goal sums 0/1G", percentuali({{21, 40}, {22, 40}, {24, 20}, {25, 30}, {26, 10}}), 70, 10, "0/1G"},
        {"goal sums 0/3G", percentuali({{21, 40}, {22, 20}, {24, 20}, {25, 55}, {26, 55}}), 70, 10, "0/3G"},
        {"goal sums 4G+", percentuali({{21, 40}, {22, 20}, {24, 20}, {25, 55}, {26, 56}}), 70, 10, "4G+"},
        {"half time 1/1 at 40 stays empty", percentuali({{31, 40}, {32, 20}}), 70, 11, ""},
        {"half time 1/X at 41", percentuali({{31, 20}, {32, 41}}), 70, 11, "1/X"},
        {"exact results in picking order", percentuali({{40, 5}, {41, 10}, {42, 5}, {43, 5}}), 70, 12, "  2-0  2-1  3-0"},
        {"Altri takes a place without text", percentuali({{65, 30}, {60, 20}, {61, 10}}), 70, 12, "  0-0  1-1"},
    };
    // The predictions start at table column 3, hence the index colonna - 3. Exact results carry
    // two spaces before each score, the first included. In the Altri row three codes are filled
    // but two scores appear, because code 65 uses up one of the places.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(prevedi(c.p, c.minimo)[size_t(c.colonna - 3)], QString::fromUtf8(c.atteso));
    }
}

// The decimals are cut, not rounded: "69,9" becomes 69 and misses the high minimum, while "70,0"
// reaches it. Rounding would let the first one in. Blank and empty cells read as 0, and a match
// takes part even when code 5 is the one that reaches the minimum.
TEST(Pronostici, APercentageCellCountsWithItsWholePart) {
    EXPECT_EQ(percentuale_cella("74,9"), 74);
    EXPECT_EQ(percentuale_cella("70,0"), 70);
    EXPECT_EQ(percentuale_cella(" "), 0);
    EXPECT_EQ(percentuale_cella(""), 0);
    EXPECT_TRUE(partita_prevista(percentuali({{3, percentuale_cella("70,0")}}), minimo_alta));
    EXPECT_FALSE(partita_prevista(percentuali({{3, percentuale_cella("69,9")}}), minimo_alta));
    EXPECT_TRUE(partita_prevista(percentuali({{5, 70}}), minimo_alta));
}

TEST(Pronostici, ExemptCompetitionsAreComparedExactly) {
    EXPECT_TRUE(competizione_esente("Coppa Italia"));
    EXPECT_TRUE(competizione_esente("Euro Qualification"));
    EXPECT_FALSE(competizione_esente("coppa italia"));
    EXPECT_FALSE(competizione_esente("Ita - A"));
    EXPECT_FALSE(competizione_esente(""));
}

// A season of Serie A with `giocate` match days played out of 12, in list.dat.
class Idoneita : public ::testing::Test {
protected:
    // Writes 12 weekly match days of 4 matches, the first on 8 August 2024. Days up to giocate
    // carry the results 1 and 0, later ones empty text. The ASSERT leaves just this function, so a
    // failed open marks the test as failed but its body still runs.
    void prepara(int giocate) {
        QList<QList<prova::Incontro>> giornate;
        for (int g = 1; g <= 12; ++g) {
            QList<prova::Incontro> partite;
            for (int m = 0; m < 4; ++m) {
                const bool giocata = g <= giocate;
                partite.append({QStringLiteral("Casa%1").arg(m), QStringLiteral("Fuori%1").arg(m),
                                giocata ? QVariant("1") : QVariant(""), giocata ? QVariant("0") : QVariant(""),
                                QVariant(), QVariant(), QDate(2024, 8, 1).addDays(7 * g)});
            }
            giornate.append(partite);
        }
        prova::crea_campionato(prova::in(dir.path(), "ca0001.mdb"), "A", "2024/2025", 8, giornate);
        QFile f(dir.filePath("list.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"ca0001.mdb\",\"A\",\"2024/2025\",\"8\",1\r\n");
        // Must be the same season text as in the archive and in the list.dat line above; the tests
        // use the first championship, "Ita - A".
        scelta.campionati[0].ultima_stagione = "2024/2025";
    }
    std::filesystem::path cartella() const { return prova::in(dir.path(), ""); }
    QTemporaryDir dir;
    SceltaAnalisi scelta;
};

// Together with the next test this fixes the limit: nine played days put the first open one at 10
// and the championship is eligible, eight put it at 9 and it is not.
TEST_F(Idoneita, NinePlayedMatchDaysMakeAChampionshipEligible) {
    prepara(9);
    EXPECT_EQ(prima_giornata_aperta(cartella(), scelta, "Ita - A"), 10);
    EXPECT_TRUE(serie_idonea(cartella(), scelta, "Ita - A"));
}

TEST_F(Idoneita, EightAreNotEnough) {
    prepara(8);
    EXPECT_EQ(prima_giornata_aperta(cartella(), scelta, "Ita - A"), 9);
    EXPECT_FALSE(serie_idonea(cartella(), scelta, "Ita - A"));
}

// Zero stands for "no match day", so callers can't take it as a day number. An exempt cup is
// eligible without any open match day, while an empty name is not.
TEST_F(Idoneita, FinishedUnknownOrUntaggedSeasonsGiveNoMatchDay) {
    prepara(12);
    EXPECT_EQ(prima_giornata_aperta(cartella(), scelta, "Ita - A"), 0);  // every match day played
    EXPECT_EQ(prima_giornata_aperta(cartella(), scelta, "coppa italia"), 0);
    EXPECT_TRUE(serie_idonea(cartella(), scelta, "Coppa Italia"));
    scelta.campionati[0].ultima_stagione.clear();
    EXPECT_EQ(prima_giornata_aperta(cartella(), scelta, "Ita - A"), 0);
    EXPECT_FALSE(serie_idonea(cartella(), scelta, ""));
}

// list.dat still names the archive, but its content is now plain text. The file is closed before
// the call so that the text is on disk when the archive is opened; the answer is then 0, as for a
// finished season.
TEST_F(Idoneita, AnArchiveThatCannotBeReadGivesNoMatchDay) {
    prepara(9);
    QFile::remove(dir.filePath("ca0001.mdb"));
    QFile f(dir.filePath("ca0001.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an archive");
    f.close();
    EXPECT_EQ(prima_giornata_aperta(cartella(), scelta, "Ita - A"), 0);
}

// Dates compare as dates, not as text: 15/01/2025 comes before 01/02/2025, though its text would
// sort after it. A row without a date goes first, and on the same day "Eng - P.L." precedes "Ita -
// B".
TEST(Pronostici, TheTableIsSortedByDateThenLabel) {
    std::vector<Pronostico> righe = {{"01/02/2025", "Ita - A", "a", {}},
                                     {"15/01/2025", "Ita - B", "b", {}},
                                     {"15/01/2025", "Eng - P.L.", "c", {}},
                                     {"", "Ita - A", "d", {}}};
    ordina_pronostici(righe);
    QStringList ordine;
    for (const auto& r : righe) ordine << r.partita;
    EXPECT_EQ(ordine, (QStringList{"d", "c", "b", "a"}));
}

// A thousand seeds, since one lucky draw could hide a repeated triplet. Eight rows allow 56
// triplets, enough for 24 different ones; with seven rows the answer is an empty list, even though
// 35 triplets exist.
TEST(Pronostici, TwentyFourDistinctTripletsTwelveOfEachKind) {
    for (unsigned seme = 0; seme < 1000; ++seme) {
        std::mt19937 g(seme);
        const auto multiple = estrai_multiple(8, g);
        ASSERT_EQ(multiple.size(), 24u) << seme;
        std::set<std::array<int, 3>> insiemi;
        int segni = 0;
        for (const auto& m : multiple) {
            // Sorting a copy makes the same three rows in another order equal in the set. It also
            // lets the first and last element prove the range, and the strict comparisons prove
            // that no row is repeated.
            auto r = m.righe;
            std::sort(r.begin(), r.end());
            ASSERT_TRUE(r[0] >= 0 && r[2] < 8 && r[0] < r[1] && r[1] < r[2]) << seme;
            insiemi.insert(r);
            segni += m.segno ? 1 : 0;
        }
        ASSERT_EQ(insiemi.size(), 24u) << seme;
        ASSERT_EQ(segni, 12) << seme;
    }
    std::mt19937 g(1);
    EXPECT_TRUE(estrai_multiple(7, g).empty());
}

// The row with just a sign and a double chance yields "2" each time, so X2 is never picked. The
// fuller row has six predictions but three different events come out, each about 1000 times in
// 3000 draws. The tolerance of 150 is nearly six standard deviations (about 26).
TEST(Pronostici, AMixedSelectionBetsOnlyPredictionsTheMatchHas) {
    std::mt19937 g(7);
    Pronostico solo_segno{"", "", "", {"2", "X2", "", "", "", "", "", "", "", ""}};
    Pronostico tutti{"", "", "", {"1", "1X", "SI", "", "OVER", "PARI", "GG", "", "", ""}};
    std::map<QString, int> volte;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(evento_multipla(solo_segno, false, g), "2");
        ++volte[evento_multipla(tutti, false, g)];
    }
    EXPECT_EQ(volte.size(), 3u);
    for (const auto& [evento, n] : volte) EXPECT_NEAR(n, 1000, 150) << evento.toStdString();
    // With the flag on, the sign column is bet whatever else the row offers.
    EXPECT_EQ(evento_multipla(tutti, true, g), "1");
}

} // namespace
