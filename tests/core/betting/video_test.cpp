// The viewer's page rules: the bet-number box, the paging buttons, the money of a page and the
// 13-line limit of "Video" and "Tabulato".
#include "core/betting/prospetto.h"
#include "core/betting/video.h"

#include <gtest/gtest.h>

using namespace vm::scommessa;

// Text that is no number and numbers below 1 become "1", and 99 of 5 becomes "5". A value within
// range keeps its typed form, fraction included: "3.5" is not rounded here.
TEST(Video, LeavingTheBoxHoldsTheNumberAndSetsTheButtons) {
    struct Caso {
        const char* testo;
        long long n;
        const char* atteso;
        bool indietro, avanti;
    } casi[] = {
        {"0", 5, "1", false, true},   {"-3", 5, "1", false, true},  {"abc", 5, "1", false, true},
        {"", 5, "1", false, true},    {"99", 5, "5", true, false},  {"5", 5, "5", true, false},
        {"1", 5, "1", false, true},   {"3", 5, "3", true, true},    {"3.5", 5, "3.5", true, true},
        // One bet: typing 1 meets the x >= N test first.
        {"1", 1, "1", true, false},   {"0", 1, "1", false, false},
    };
    for (const auto& c : casi) {
        const PaginaVai p = lascia_vai(QString::fromUtf8(c.testo), c.n);
        EXPECT_EQ(p.testo, QString::fromUtf8(c.atteso)) << c.testo << " of " << c.n;
        // With several bets, back is off on the first and forward is off on the last: "1" of 5
        // gives false and true, "5" of 5 the reverse.
        EXPECT_EQ(p.indietro, c.indietro) << c.testo << " of " << c.n;
        EXPECT_EQ(p.avanti, c.avanti) << c.testo << " of " << c.n;
    }
}

// The range here is 1 to 6. The value 1e30 is too large for a long long, so it has to be limited
// before it is converted to an integer; text that is no number gives bet 1.
TEST(Video, VaiRoundsHalvesToTheEvenBetWithinRange) {
    struct Caso {
        const char* testo;
        long long atteso;
    } casi[] = {{"1", 1}, {"2.5", 2}, {"3.5", 4}, {"3.4", 3}, {"0", 1}, {"parola", 1}, {"12", 6}, {"1e30", 6}, {"-1e30", 1}};
    for (const auto& c : casi) EXPECT_EQ(scommessa_vai(QString::fromUtf8(c.testo), 6), c.atteso) << c.testo;
}

TEST(Video, PageMoneyIsTheOneWinWithBonus) {
    // The stake times the odds is 2 x 3 = 6, and the 10 per cent bonus adds 0.60, which makes
    // 6,60. With bonus 0 below, 1234.5 x 2 stays 2.469,00.
    const DenaroVideo d = denaro_video(2.0, 3.0f, 10.0);
    EXPECT_EQ(d.importo, QStringLiteral("€ 2,00"));
    EXPECT_EQ(d.quota, QStringLiteral("3,00"));
    EXPECT_EQ(d.vincita, QStringLiteral("€ 6,60"));
    EXPECT_EQ(denaro_video(1234.5, 2.0f, 0).vincita, QStringLiteral("€ 2.469,00"));
}

TEST(Video, MoreThan13SingleEventMatchesTurnVideoAndTabulatoOff) {
    EXPECT_TRUE(video_tabulato_ammessi(13, 13));
    EXPECT_FALSE(video_tabulato_ammessi(14, 14));
    EXPECT_FALSE(video_tabulato_ammessi(20, 20));
    EXPECT_TRUE(video_tabulato_ammessi(13, 26));  // several events on a match: at most 13 matches
    // The same limit seen through the buttons: as many events as matches means one event on each,
    // hence a single bet. At 14 the button is off, at 13 it is on again.
    Conteggio c;
    c.partite = c.eventi = 14;
    c.scommesse = 1;
    EXPECT_FALSE(pulsanti_prospetto(StatoProspetto::una, c).video_tabulato);
    c.partite = c.eventi = 13;
    EXPECT_TRUE(pulsanti_prospetto(StatoProspetto::una, c).video_tabulato);
}
