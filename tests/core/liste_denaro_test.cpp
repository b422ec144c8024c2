/*
 * Checks the drop-down lists of amounts, bonuses and taxes, whose defaults are stored as
 * positions, and the '#'-separated text record of a match row, written by one function and read
 * back by field number.
 */
#include "core/development/liste_denaro.h"
#include "core/development/record_partita.h"
#include "core/development/record_scommessa.h"
#include <gtest/gtest.h>

using namespace vm::sviluppo;

TEST(ListeDenaro, ItemsOrderAndDefaults) {
    const QStringList importi = lista_importi();
    // Steps of 0,05 from 0,10 to 500,95 give 10018 items, and whole amounts from 501 to 2000 give
    // 1500 more.
    ASSERT_EQ(importi.size(), 11518);
    EXPECT_EQ(importi.first(), "0,10");
    EXPECT_EQ(importi[1], "0,15");
    EXPECT_EQ(importi[importo_predefinito], "1,00");
    const auto i = importi.indexOf("500,95");
    EXPECT_EQ(importi[i + 1], "501,00");
    EXPECT_EQ(importi[i + 2], "502,00");
    EXPECT_EQ(importi.last(), "2000,00");
    EXPECT_EQ(importi.indexOf("0,05"), -1);

    const QStringList bonus = lista_bonus();
    ASSERT_EQ(bonus.size(), 11901);
    EXPECT_EQ(bonus[bonus_predefinito], "0,00");
    EXPECT_EQ(bonus[1], "0,01");
    EXPECT_EQ(bonus.last(), "119,00");

    const QStringList tasse = lista_tasse();
    ASSERT_EQ(tasse.size(), 21);
    EXPECT_EQ(tasse[tassa_predefinita], "0");
    EXPECT_EQ(tasse.last(), "20");
}

TEST(RecordPartita, FieldsOfAMatchRow) {
    const QString r = record_partita({"12", "0345", "Roma-Lazio", "1X2", "1", "", "1,85"}, 7);
    EXPECT_EQ(r, "#12#0345#Roma-Lazio#1X2#1##1,85#7");
    EXPECT_EQ(es_dati_str(r, 3), "Roma-Lazio");
    EXPECT_EQ(es_dati_str(r, 6), "");   // no series tooltip: still nine fields
    // The leading '#' makes an empty part 0, so the eight fields are numbered from 1.
    EXPECT_EQ(r.split('#').size(), 9);
    EXPECT_EQ(es_dati_str(r, 8), "7");
}
