// The sign tables of the developments and the refresh of the calculation copy's percentages.
#include "core/companion/calcolo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::compagno;

// The last sign varies fastest, in the order 1, X, 2, so an entry's index reads as a base-three
// number. In terzine(false), "1 X 1" is 0*9 + 1*3 + 0 = 3 and "2 2 2" is 26. Passing true drops X
// and leaves 4 pairs or 8 triples.
TEST(Calcolo, SignTables) {
    EXPECT_EQ(doppie(false), QStringList({"1 1", "1 X", "1 2", "X 1", "X X", "X 2", "2 1", "2 X", "2 2"}));
    EXPECT_EQ(doppie(true), QStringList({"1 1", "1 2", "2 1", "2 2"}));
    const QStringList t = terzine(false);
    ASSERT_EQ(t.size(), 27);
    EXPECT_EQ(t[0], "1 1 1");
    EXPECT_EQ(t[1], "1 1 X");
    EXPECT_EQ(t[3], "1 X 1");
    EXPECT_EQ(t[26], "2 2 2");
    EXPECT_EQ(terzine(true), QStringList({"1 1 1", "1 1 2", "1 2 1", "1 2 2", "2 1 1", "2 1 2", "2 2 1", "2 2 2"}));
}

TEST(Calcolo, ConfirmedPercentagesReachTheCombinationRowsOfTheCopy) {
    QTemporaryDir dir;
    carica_elenco(dir.path());
    QFile f(QDir(dir.path()).filePath("qorv%.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"Alfa\",5\r\n\"Beta\",-3\r\n");
    f.close();
    StatoCalcolo s;
    s.copia_calcolo.resize(6);
    s.copia_calcolo[0][5] = "%V.";
    s.copia_calcolo[5][5] = "totale";
    // Names pair with rows by index. "alfa" gets 0 although "Alfa" has 5, because the match
    // respects case; the first and last rows keep their text.
    aggiorna_percentuali_copia(s, {"Bookmaker", "Alfa", "Beta", "alfa", "Alfa", "somma"}, dir.path());
    EXPECT_EQ(s.copia_calcolo[0][5], "%V.");
    EXPECT_EQ(s.copia_calcolo[1][5], "5");
    EXPECT_EQ(s.copia_calcolo[2][5], "-3");
    EXPECT_EQ(s.copia_calcolo[3][5], "0");
    EXPECT_EQ(s.copia_calcolo[5][5], "totale");
    StatoCalcolo due;
    // With two rows there is none between first and last, so nothing is filled in.
    due.copia_calcolo.resize(2);
    aggiorna_percentuali_copia(due, {"a", "b"}, dir.path());
    EXPECT_EQ(due.copia_calcolo[1][5], "");
    s.perc_fissa_bookmaker[3] = 7;
    s.azzera_percentuali_fisse();
    EXPECT_EQ(s.perc_fissa_bookmaker, (std::array<int, 10>{}));
}
