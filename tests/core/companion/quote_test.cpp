// Odds typed in the companion's cells, under an Italian and a C locale alike.
#include "core/companion/quote.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace vm::compagno;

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
        std::setlocale(LC_ALL, loc);
        for (const auto& c : casi) EXPECT_EQ(valida_quota(c.digitato), c.valido) << loc << " " << c.digitato;
        EXPECT_EQ(quota_in_centesimi("185"), "1,85") << loc;
        EXPECT_EQ(quota_in_centesimi("1,85"), "1,85") << loc;
        EXPECT_EQ(quota_in_centesimi(""), "") << loc;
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
    EXPECT_EQ(carattere_partita("Aaa ", 'b'), QChar('B'));
    EXPECT_EQ(carattere_partita("Aa", 'b'), QChar('b'));
}
