/*
 * Exercises the text records that hold a bet or a match row as fields separated by '#'. Bet
 * records are brought to 28 characters by slot, read by field number, and rewritten as new text
 * that goes through slot again before it has full length. The later tests cover the fixed-width
 * match list and PartiteSviluppo, which keeps the current rows beside their original order.
 */
#include "core/betting/denaro.h"
#include "core/development/record_partita.h"
#include "core/development/record_scommessa.h"
#include <gtest/gtest.h>

using namespace vm::sviluppo;

namespace {
const QString registrato = slot("#T#3,45#2,1");  // as a slot keeps it: 17 spaces after it
}

// Fields count from 1 because the text before the first '#' is field 0. Padding belongs to the
// last field: the text reader returns it, the number reader ignores it.
TEST(RecordScommessa, FieldsReadBack) {
    ASSERT_EQ(registrato.size(), 28);
    EXPECT_EQ(es_dati_str(registrato, 1), "T");
    EXPECT_FLOAT_EQ(*es_dati_single(registrato, 2), 3.45f);
    EXPECT_FLOAT_EQ(*es_dati_single(registrato, 3), 2.1f);
    EXPECT_EQ(es_dati_str(registrato, 3), "2,1" + QString(17, ' '));
    EXPECT_EQ(es_dati_str(registrato, 4), "");
    EXPECT_FALSE(es_dati_single(registrato, 4));
    EXPECT_FALSE(es_dati_single(registrato, 1));  // "T" is no number
    EXPECT_EQ(es_dati_str("", 2), "");
}

// Seven significant digits survive, so 67108864 is written as 6,710886E+07 and reads back as
// 67108860, close enough for EXPECT_FLOAT_EQ.
TEST(RecordScommessa, NumbersKeepTheProgramsTexts) {
    struct Caso { float x; const char* testo; };
    for (const Caso& c : {Caso{3.5f, "3,5"}, Caso{2.0f, "2"}, Caso{4.58f, "4,58"}, Caso{1.05f, "1,05"},
                          Caso{67108864.0f, "6,710886E+07"}, Caso{1234567.0f, "1234567"}}) {
        EXPECT_EQ(vm::scommessa::testo_numero(c.x), c.testo);
        EXPECT_FLOAT_EQ(*leggi_numero(c.testo), c.x) << c.testo;
    }
    EXPECT_FLOAT_EQ(*leggi_numero(" 1.234,5 "), 1234.5f);
    EXPECT_FALSE(leggi_numero("abc"));
    EXPECT_FALSE(leggi_numero("3,4x"));
    EXPECT_FALSE(leggi_numero("  "));
}

TEST(RecordScommessa, RewritesKeepTheOtherFields) {
    struct Caso { std::optional<QString> ottenuto; QString atteso; };
    const QString ridotta = slot("#F#3,45#2,1#Ridotta");
    // Replacing the last field drops its padding, while padding after a later field stays. In
    // aggiorna_dati_sc the third argument picks field 2 (two decimals) or 3, and the fourth is
    // appended as a two-digit field once the padding is gone.
    const Caso casi[] = {
        {aggiorna_importo(registrato, "2"), "#T#3,45#2"},
        {aggiorna_importo(ridotta, "4"), "#F#3,45#4#Ridotta" + QString(9, ' ')},
        {aggiorna_vincente(registrato, "F"), "#F#3,45#2,1" + QString(17, ' ')},
        {aggiorna_dati_sc(slot("#F#3,45#2,1"), 4.5f, 2, 3), "#F#4,50#2,1#03"},
        {aggiorna_dati_sc(slot("#F#4,50#2,1#03"), 5.2f, 2, 7), "#F#5,20#2,1#03#07"},
        {aggiorna_dati_sc(slot("#F#3,45#2,1"), 2.5f, 3, 10), "#F#3,45#2,5#10"},
        {aggiorna_dati_sc(slot("#F#3,45#2,1"), 1234.5f, 2, 1), "#F#1.234,50#2,1#01"},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(c.ottenuto) << c.atteso.toStdString();
        EXPECT_EQ(*c.ottenuto, c.atteso);
    }
    EXPECT_EQ(slot(*aggiorna_importo(registrato, "2")), slot("#T#3,45#2"));
    EXPECT_FALSE(aggiorna_importo("#T#3,45", "2"));  // no field 3: the caller keeps the old record
    EXPECT_FALSE(aggiorna_vincente("", "F"));
}

TEST(RecordScommessa, MatchSlot) {
    // Two digits of count, then two characters a match, left-aligned: 2 + 3 x 2 = 8, plus 20
    // spaces. Thirteen matches fill the 28 exactly.
    EXPECT_EQ(record_partite({2, 5, 11}), "032 5 11" + QString(20, ' '));
    EXPECT_EQ(record_partite({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), "131 2 3 4 5 6 7 8 9 10111213");
    EXPECT_EQ(leggi_partite(record_partite({3, 12, 20})), (std::vector<int>{3, 12, 20}));
    EXPECT_EQ(record_scommessa(false, 4.58f, 1.05f), "#F#4,58#1,05" + QString(16, ' '));
    EXPECT_EQ(slot(QString(30, 'x')).size(), 28);
}

TEST(RecordPartita, FieldsOfAMatchRow) {
    const QString r = record_partita({"12", "0345", "Roma-Lazio", "1X2", "1", "", "1,85"}, 7);
    EXPECT_EQ(r, "#12#0345#Roma-Lazio#1X2#1##1,85#7");
    EXPECT_EQ(es_dati_str(r, 3), "Roma-Lazio");
    EXPECT_EQ(es_dati_str(r, 6), "");  // no series tooltip: still nine fields
    // The empty piece before the first '#', seven row values and the row number.
    EXPECT_EQ(r.split('#').size(), 9);
    EXPECT_EQ(es_dati_str(r, 8), "7");
}

TEST(RecordPartita, SetUpKeepsTheOriginalOrderThatASortLeavesAlone) {
    PartiteSviluppo p;
    p.ridimensiona_quote(3);
    p.quote_bookmaker[2][5] = 1.9f;
    p.ridimensiona_quote(3);
    EXPECT_EQ(p.quote_bookmaker[2][5], 0.0f);  // sizing empties the arrays
    std::vector<RigaPartita> righe{{"1", "A", "A-B", "1X2", "1", "Serie A", "1,50"},
                                   {"2", "B", "C-D", "1X2", "X", "Serie A", "3,10"},
                                   {"3", "C", "E-F", "U/O", "Over", "Serie B", "1,85"}};
    // With false, the original rows and the order are set too; index 0 stays empty so matches
    // count from 1.
    p.carica_strPartite(righe, false);
    ASSERT_EQ(p.strPartite.size(), 4u);
    EXPECT_TRUE(p.strPartite[0].isEmpty());
    EXPECT_TRUE(p.strPartite[3].endsWith("#3"));
    EXPECT_EQ(p.partite_origine, p.strPartite);
    EXPECT_EQ(p.ordine_partite, (std::vector<std::int32_t>{0, 1, 2, 3}));

    std::swap(righe[0], righe[2]);  // a sort moves the rows
    p.ordine_partite = {0, 3, 2, 1};
    // With true, only strPartite follows the moved rows.
    p.carica_strPartite(righe, true);
    EXPECT_EQ(es_dati_str(p.strPartite[1], 2), "C");
    EXPECT_EQ(es_dati_str(p.partite_origine[1], 2), "A");
    EXPECT_EQ(p.ordine_partite, (std::vector<std::int32_t>{0, 3, 2, 1}));
}
