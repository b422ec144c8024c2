// Odds typed in the companion's cells, under an Italian and a C locale alike.
#include "core/companion/quote.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>

using namespace vm::compagno;

// A signed number is read as American odds: +150 gives 150 / 100 + 1 = 2,50 and -200 gives 100 /
// 200 + 1 = 1,50. Unsigned odds are rounded to two decimals, and text that is no number comes back
// as typed.
TEST(Quote, CellEditsGiveTheSameTextsInEveryLocale) {
    const struct {
        const char* digitato;
        const char* valido;
    } casi[] = {
        {"1,85", "1,85"}, {"2", "2,00"},    {"+150", "2,50"}, {"-200", "1,50"}, {"+100", "2,00"},
        {"+", "1,00"},    {"-", "-"},        {"-0", "0,00"},     {"abc", "abc"},   {"", ""},
        {"1,856", "1,86"}, {" +150", "2,50"}, {"+150,5", "2,50"},
    };
    for (const char* loc : {"C", "it_IT.UTF-8"}) {
        // The C locale belongs to the whole process and can change the decimal separator of the C
        // functions, so it is put back to "C" after the loop for the tests that follow.
        std::setlocale(LC_ALL, loc);
        for (const auto& c : casi) EXPECT_EQ(valida_quota(c.digitato), c.valido) << loc << " " << c.digitato;
        // Bare digits count as hundredths, while a text that already has its comma stays as it is.
        EXPECT_EQ(quota_in_centesimi("185"), "1,85") << loc;
        EXPECT_EQ(quota_in_centesimi("1,85"), "1,85") << loc;
        EXPECT_EQ(quota_in_centesimi(""), "") << loc;
    }
    std::setlocale(LC_ALL, "C");
}

// The odds as typed are read in two ways (the usual digits and comma at once, anything else by
// the general reading): each text gives the same figure, or none, either way and in every locale.
TEST(Quote, ATypedNumberIsReadTheSameWhateverItsForm) {
    const auto generale = [](const QString& testo) -> std::optional<double> {
        QString t = testo.trimmed();
        t.replace(u',', u'.');
        bool ok = false;
        const double x = t.toDouble(&ok);
        return ok && !t.isEmpty() ? std::optional<double>(x) : std::nullopt;
    };
    const char* casi[] = {"1,83", "1.83", "3,75", "12", "007", "-2,5", "+2,5", "-0", "0,1", "1,005", "2,675",
                          "123456789012345678901234567890,123456789", "0,30000000000000004", "1,", ",5", "1,2,3",
                          " 1,5", "1,5 ", "1e3", "1,5e-2", "+", "-", "", "abc", "1a", "inf", "nan", "--1", "+-1",
                          "1.000,5", "\u0661", "1\u00a0"};
    for (const char* loc : {"C", "it_IT.UTF-8"}) {
        std::setlocale(LC_ALL, loc);
        for (const char* c : casi) {
            const QString t = QString::fromUtf8(c);
            const std::optional<double> atteso = generale(t), letto = numero_digitato(t);
            ASSERT_EQ(letto.has_value(), atteso.has_value()) << loc << " " << c;
            if (letto) {
                // Exact equality on purpose, since a tolerance would hide a last digit read
                // differently. NaN is never equal to itself and needs its own test.
                EXPECT_TRUE(*letto == *atteso || (std::isnan(*letto) && std::isnan(*atteso))) << loc << " " << c;
                // -0 and 0 compare equal, so the sign is checked apart.
                EXPECT_EQ(std::signbit(*letto), std::signbit(*atteso)) << c;
            }
        }
    }
    std::setlocale(LC_ALL, "C");
}

TEST(Quote, TypedCharacters) {
    EXPECT_EQ(carattere_quota('.'), QChar(','));
    EXPECT_EQ(carattere_quota('7'), QChar('7'));
    EXPECT_EQ(carattere_quota('-'), QChar('-'));
    EXPECT_EQ(carattere_quota('a'), std::nullopt);
    EXPECT_EQ(carattere_partita("", ' '), std::nullopt);
    EXPECT_EQ(carattere_partita("", 'a'), QChar('A'));
    // A capital is forced at the start and after a space; elsewhere the letter stays as typed.
    EXPECT_EQ(carattere_partita("Aaa ", 'b'), QChar('B'));
    EXPECT_EQ(carattere_partita("Aa", 'b'), QChar('b'));
}
