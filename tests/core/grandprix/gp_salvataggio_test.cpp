/*
 * Checks the saved grand-prix system by writing a hand-built one to bytes, reading it back and
 * writing it again, since equal bytes cover every stored field without comparing structs. One
 * builder gives a system without bets and the other extends it with two bets and an optional
 * filter, so a change to the first reaches every test. The damage tests edit the written bytes by
 * searching for literal text such as ",1.5,", which ties the builders' values to those searches.
 */
#include "core/grandprix/salvataggio_gp.h"

#include "core/text/seqtext.h"
#include "support/filtro_prova.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace vm::gp;

namespace {

// Each entry has nine cells and record has to agree with the size of voci. A cell's index plus 9
// gives its field number, so index 3 is field "12"; cells left unset are written as a quoted
// space.
SistemaGpSalvato senza_scommesse() {
    SistemaGpSalvato s;
    s.gran_premi = {{"Formula 1", "2008", "f10001.mdb", "4", "27/04/2008", "Monza"}};
    s.record = 2;
    s.piloti = 1;
    s.eventi = 1;
    s.voci.resize(2);
    s.voci[0][3] = 1.5;   // field "12"
    s.voci[0][7] = 1;     // "16"
    s.voci[0][8] = 12;    // "17"
    s.voci[1][7] = 2;
    s.puntata = 1;
    s.testo_scommesse = "1";
    s.testo_totale = "2,00";
    s.tag_totale = "2,00";
    // These thirteen flags become the first thirteen #TRUE#/#FALSE# lines of the expected text, in
    // this order.
    s.pulsanti = {true, true, false, false, false, true, true, true, false, false, false, false, true};
    return s;
}

TEST(SalvataggioGp, AFileWithoutBetsIsWrittenAndReadByteForByte) {
    const QByteArray atteso =
        "2\r\n"
        "\"Formula 1\",\"2008\",\"f10001.mdb\",\"4\",\"27/04/2008\",\"Monza\"\r\n"
        "0\r\n"
        "2,1,1\r\n"
        "\" \",\" \",\" \",1.5,\" \",\" \",\" \",1,12,\" \",\" \",\" \",\" \",\" \",\" \",\" \",2,\" \",0,0,1\r\n"
        "\"1\",\"2,00\",\"2,00\"\r\n"
        "#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n"
        "#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n"
        "#FALSE#\r\n"
        "#FALSE#\r\n";
    EXPECT_EQ(scrivi_salvataggio_gp(senza_scommesse()), atteso);
    // Reads the literal, not the writer's output, so reader and writer can't agree on a shared
    // mistake.
    const SistemaGpSalvato letto = leggi_salvataggio_gp(atteso);
    EXPECT_EQ(letto.voci[0][8], 12.0);
    // A blank cell has to come back as no value, not as zero.
    EXPECT_FALSE(letto.voci[0][0]);
    EXPECT_EQ(scrivi_salvataggio_gp(letto), atteso);
}

SistemaGpSalvato con_scommesse(bool stabilizzata, bool filtrata) {
    SistemaGpSalvato s = senza_scommesse();
    s.piloti = 2;
    s.eventi = 3;
    s.testo_scommesse = "2";
    s.scommesse_presenti = true;
    s.filtrate = filtrata;
    s.vincita_minima = "3,00";
    s.vincita_massima = "5,60";
    s.resa_massima = "40,00%";
    s.resa_minima = "-25,00%";
    s.tabulato = filtrata ? "filtrate" : "integrali";
    s.max_eventi_pilota = 2;
    s.stabilizzata = stabilizzata;
    s.multipli_di_3 = stabilizzata;
    // A code holds two digits per event: "0405" is event 4 for the first driver and 5 for the
    // second, matching eventi_piloti below. The odds are the product of the printed ones, 1.5 x 2
    // = 3 and 2.8 x 2 = 5.6, and the stakes 6 and 3 are multiples of 3.
    s.scommesse = {{"0405", 3.0f, stabilizzata ? 6.0f : 0.0f, "  1,50  2,00"},
                   {"0605", 5.6f, stabilizzata ? 3.0f : 0.0f, "  2,80  2,00"}};
    s.codici_piloti = {"0012", "..."};
    s.eventi_piloti = {{4, 6, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    s.nomi = {"Pilota 01 - Team 0", "Pilota 02 - Team 0"};
    s.campionati = {"Formula 1", "Formula 1"};
    if (filtrata) {
        vm::filtri::TabelleAndLink t;
        un_link(t);
        // The count 2 covers both event slots, so the zero in the second is still written, giving
        // "2" and then "4,0,".
        t.and_partite[1][1] = 2;
        t.and_eventi[1][1][1] = 4;
        t.and_eventi[1][1][2] = 0;
        t.and_ammessi[1][1][1] = 1;
        t.and_usa_ammessi[1][1] = -1;
        t.and_ammessi[1][1][2] = 30;
        s.filtro = t;
    }
    return s;
}

TEST(SalvataggioGp, IntegralFilteredAndMultiplesOfThreeRoundTrip) {
    for (bool stab : {false, true})
        for (bool filtro : {false, true}) {
            SCOPED_TRACE(testing::Message() << stab << filtro);
            const QByteArray b = scrivi_salvataggio_gp(con_scommesse(stab, filtro));
            const SistemaGpSalvato l = leggi_salvataggio_gp(b);
            EXPECT_EQ(scrivi_salvataggio_gp(l), b);
            ASSERT_EQ(l.scommesse.size(), 2u);
            EXPECT_EQ(l.scommesse[1].quote_testo, "  2,80  2,00");
            EXPECT_FLOAT_EQ(l.scommesse[1].quota, 5.6f);
            EXPECT_EQ(l.stabilizzata, stab);
            EXPECT_EQ(l.filtro.has_value(), filtro);
            // Without stabilisation the builder leaves the stakes at zero.
            if (stab) {
                EXPECT_FLOAT_EQ(l.scommesse[0].importo, 6.0f);
            }
            if (filtro) {
                EXPECT_EQ(l.filtro->and_usa_ammessi[1][1], -1);
                EXPECT_EQ(l.filtro->and_ammessi[1][1][2], 30);
                EXPECT_EQ(l.filtro->and_partite[1][1], 2);
                EXPECT_EQ(l.filtro->and_ammessi[1][2][0], 500);  // panels past the stored ones stay free
            }
        }
    // "Multipli di 3" with a filter: the part of the file after the bets header.
    const QByteArray b = scrivi_salvataggio_gp(con_scommesse(true, true));
    EXPECT_TRUE(b.contains("\"filtrate\"\r\n2\r\n#TRUE#\r\n#TRUE#\r\n\"0405\",3,6,\"  1,50  2,00\"\r\n"));
    EXPECT_TRUE(b.contains("1,1,1,1\r\n\r\n2\r\n4,0,\r\n"));
}

// Numbers a damaged file may hold where odds or a match code stand: refused, never stored as an
// infinity or converted to a code.
TEST(SalvataggioGp, OddsAndCodesBeyondTheirRangeAreRefused) {
    // Stabilised, because the last case looks for the stake 3 after the odds 5.6.
    const QByteArray b = scrivi_salvataggio_gp(con_scommesse(true, false));
    // The untouched file must be readable, or the refusals below would prove nothing.
    ASSERT_NO_THROW(leggi_salvataggio_gp(b));
    const struct {
        const char *da, *a;
    } casi[] = {
        {",1.5,", ",1E+300,"},     // odds of an event, beyond the list
        {",1.5,", ",200.05,"},
        {",1.5,", ",0.99,"},
        {",1,12,", ",1,1E+300,"},  // the match code
        {",1,12,", ",1,10000,"},
        {",1,12,", ",1,12.5,"},
        {"\"0605\",5.6,", "\"0605\",1E+300,"},  // a bet's odds
        {"\"0605\",5.6,", "\"0605\",-2,"},
        {"\"0605\",5.6,3,", "\"0605\",5.6,1E+39,"},  // its stake
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(b.contains(c.da)) << c.da;
        QByteArray danneggiato = b;
        // Only the first match is replaced, so the rest of the file stays valid and the refusal
        // comes from that one number. 1E+39 is finite as a double but beyond the largest float,
        // about 3.4E+38.
        danneggiato.replace(b.indexOf(c.da), qsizetype(qstrlen(c.da)), c.a);
        EXPECT_THROW(leggi_salvataggio_gp(danneggiato), vm::seq::DamagedFile) << c.a;
    }
}

TEST(SalvataggioGp, DamagedFilesNeverCrashHangOrHalfOpen) {
    // The cuts stop short of the final line end, whose loss alone is not tested here.
    const QByteArray b = scrivi_salvataggio_gp(con_scommesse(true, true));
    // Every cut: refused whole.
    for (qsizetype n = 0; n < b.size() - 2; ++n)
        EXPECT_THROW(leggi_salvataggio_gp(b.left(n)), vm::seq::DamagedFile) << n;
    // Counts out of bounds: refused before any allocation.
    QByteArray grande = b;
    grande.replace(0, 1, "99999999");
    EXPECT_THROW(leggi_salvataggio_gp(grande), vm::seq::DamagedFile);
    QByteArray piu_scommesse = scrivi_salvataggio_gp(con_scommesse(false, false));
    // A replace that finds nothing changes nothing, so the text is confirmed first.
    ASSERT_TRUE(piu_scommesse.contains("\"2\",\"2,00\""));
    piu_scommesse.replace("\"2\",\"2,00\"", "\"3\",\"2,00\"");  // the caption promises 3 bets
    EXPECT_THROW(leggi_salvataggio_gp(piu_scommesse), vm::seq::DamagedFile);
    // Random damage: either refused or parsed, never a crash.
    QRandomGenerator rnd(25);
    // The fixed seed makes a failure repeatable. Three bytes are overwritten per round with the
    // length unchanged, and an exception other than DamagedFile fails the test.
    for (int i = 0; i < 2000; ++i) {
        QByteArray x = b;
        for (int k = 0; k < 3; ++k) x[rnd.bounded(int(x.size()))] = char(rnd.bounded(256));
        try {
            (void)leggi_salvataggio_gp(x);
        } catch (const vm::seq::DamagedFile&) {
        }
    }
}

} // namespace
