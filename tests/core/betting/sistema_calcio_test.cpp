/*
 * Checks reading, writing and refusing of the system file, starting from one sample on disk. Most
 * tests take the bytes of golden(), change either the bytes or the structure read from them, and
 * then look for an exact round trip or for vm::seq::DamagedFile, which guasto() turns into a bool.
 * The filter test sends the links to the AND/Link tables and back. The last test needs no file: it
 * builds its bets in memory.
 */
#include "core/betting/sistema_calcio.h"
#include "core/text/seqtext.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace vm::scommessa;

namespace {

// Made by hand from the file layout: 4 rows, 3 matches in play, 4 selected cells, one cup match,
// 8 bets stabilised in "Multipli di 3", one Link of two panels.
QByteArray golden()
{
    // The macro is a string literal joined to the path, so the sample is found from whatever
    // folder the test runs in. The check below is EXPECT because ASSERT needs a function returning
    // void.
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/betting/dati/sistema_calcio.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// True just for DamagedFile: an exception of another type passes through and fails the calling
// test, so a crash-like error is not counted as a refusal.
bool guasto(const QByteArray& b)
{
    try {
        leggi_sistema_calcio(b);
        return false;
    } catch (const vm::seq::DamagedFile&) {
        return true;
    }
}

} // namespace

TEST(SistemaCalcio, TheGoldenFileReadsAndRendersBackToItsOwnBytes)
{
    const QByteArray b = golden();
    const SistemaCalcio s = leggi_sistema_calcio(b);
    // Comparing bytes also catches what the field checks below don't look at: something dropped in
    // reading would be missing from the output.
    EXPECT_EQ(scrivi_sistema_calcio(s), b);

    EXPECT_EQ(s.giornata(0), 12);
    EXPECT_EQ(s.giornata(3), 0);  // "Terminato"
    ASSERT_EQ(s.partite_coppa.size(), 1);
    EXPECT_EQ(s.partite_coppa[0][2], "cl0042.mdb");
    EXPECT_EQ(s.righe.size(), 4);
    EXPECT_EQ(s.righe[0].quote[0], "1,5");
    EXPECT_FALSE(s.righe[2].codice.has_value());   // " " in section 6
    EXPECT_FALSE(s.celle[3].codice.has_value());   // #NULL# in section 15
    // ASSERT, not EXPECT, because the next line dereferences it; the size checks before an index
    // are ASSERT for the same reason.
    ASSERT_TRUE(s.generazione);
    const GenerazioneSalvata& g = *s.generazione;
    EXPECT_EQ(g.multipli_di_3, true);
    ASSERT_EQ(g.scommesse.size(), 8);
    EXPECT_FLOAT_EQ(g.scommesse[2].quota, 6.72f);
    EXPECT_FLOAT_EQ(g.scommesse[0].importo, 6.f);
    ASSERT_EQ(g.palinsesto.size(), 8);                 // 13f: the bets' count, the last 5 empty
    EXPECT_EQ(g.palinsesto.mid(3), QStringList(5, QString()));
    EXPECT_EQ(g.eventi[0][1], 4);                      // slot 2 of match 1
    ASSERT_EQ(s.link.size(), 1);
    EXPECT_EQ(s.link[0].pannelli.size(), 2);
}

TEST(SistemaCalcio, TheWriterPadsTheScheduleCodesToTheBets)
{
    SistemaCalcio s = leggi_sistema_calcio(golden());
    // Keeps the first three codes and cuts the five empty ones. With 8 bets, the writer has to add
    // 8 - 3 = 5 empty entries to give the sample's bytes again.
    s.generazione->palinsesto = s.generazione->palinsesto.mid(0, 3);
    EXPECT_EQ(scrivi_sistema_calcio(s), golden());
}

TEST(SistemaCalcio, SectionsPresentOnlyWhenTheirConditionHolds)
{
    const SistemaCalcio base = leggi_sistema_calcio(golden());
    struct Caso {
        const char* nome;
        void (*cambia)(SistemaCalcio&);
        // The expected bytes run across the place of the omitted section and include its
        // neighbours, so a match shows that nothing is left between them.
        QByteArray atteso;  // in the file
    };
    const Caso casi[] = {
        {"no cups", [](SistemaCalcio& s) { s.coppe = false; s.partite_coppa.clear(); },
         "0,\"\"\r\n#FALSE#\r\n0\r\n1\r\n4,3,4\r\n"},
        {"no bets", [](SistemaCalcio& s) { s.generazione.reset(); s.testo_scommesse.clear(); },
         "500,\r\n\r\n#FALSE#\r\n\"14/12/2011\"\r\n"},
        {"no filter", [](SistemaCalcio& s) { s.link.clear(); s.tlink = {}; },
         "#TRUE#\r\n\"5,04\",\"12,60\",\"215,00\",\"26,00\"\r\n#FALSE#\r\n\"filtrate\"\r\n"},
        {"not stabilised", [](SistemaCalcio& s) {
             // The bet line expected here goes from the odds 3.15 straight to the quoted text,
             // while the sample has a stake after the odds ("1.1.2",5.5,3,). A stake not set to 0
             // would be lost in writing, and the comparison with what is read back would fail.
             s.generazione->multipli_di_3.reset();
             for (auto& b : s.generazione->scommesse) b.importo = 0;
         }, "\"filtrate\"\r\n2\r\n#FALSE#\r\n\"1.1.1\",3.15,\"1,5-2,1-1,8\",\"1001\"\r\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each case, so that one case's change does not reach the next.
        SistemaCalcio s = base;
        c.cambia(s);
        const QByteArray b = scrivi_sistema_calcio(s);
        EXPECT_TRUE(b.contains(c.atteso));
        const SistemaCalcio letto = leggi_sistema_calcio(b);
        EXPECT_EQ(letto, s);
        EXPECT_EQ(scrivi_sistema_calcio(letto), b);
    }
    // Without bets section 14 follows section 12 at once.
    SistemaCalcio s = base;
    s.generazione.reset();
    s.testo_scommesse.clear();
    // Here tlink can keep its value, unlike in the "no filter" case: just the bytes are checked,
    // nothing is read back and compared.
    s.link.clear();
    EXPECT_TRUE(scrivi_sistema_calcio(s).contains("#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n\"14/12/2011\"\r\n"));
}

TEST(SistemaCalcio, TheFilterGoesToTheTablesWithItsMatchCountsCounted)
{
    vm::filtri::TabelleAndLink t;
    applica_filtro(leggi_sistema_calcio(golden()), t);
    EXPECT_EQ(t.num_and_link[0], 1);
    EXPECT_EQ(t.num_and_link[1], 2);
    EXPECT_EQ(t.and_partite[0][3], 3);
    EXPECT_EQ(t.and_partite[0][0], 100);
    // Events 0 and 500 do not count as matches of the panel: 3, 0, 5 gives 2, and 4, 500, 0 gives
    // 1.
    EXPECT_EQ(t.and_partite[1][1], 2);  // events 3, 0, 5
    EXPECT_EQ(t.and_partite[1][2], 1);  // events 4, 500, 0
    EXPECT_EQ(t.and_usa_ammessi[1][1], -1);
    EXPECT_EQ(t.and_usa_consecutivi[1][1], 0);
    EXPECT_EQ(t.and_ammessi[1][3][0], 500);  // past the Link's panels: free
    SistemaCalcio indietro = leggi_sistema_calcio(golden());
    // A copy made before the call, since prendi_filtro receives indietro itself; a reference would
    // compare the result with itself.
    const auto link = indietro.link;
    prendi_filtro(t, indietro);
    EXPECT_EQ(indietro.link, link);
}

TEST(SistemaCalcio, DamagedFilesAreRefusedWhole)
{
    const QByteArray b = golden();
    // Changes the first occurrence in a copy of the sample, so a pattern must be long enough to
    // hit the intended spot first. The check on i reports a pattern the sample no longer holds.
    const auto sostituisci = [&b](const QByteArray& da, const QByteArray& a) {
        QByteArray c = b;
        const qsizetype i = c.indexOf(da);
        EXPECT_GE(i, 0) << da.constData();
        return c.replace(i, da.size(), a);
    };
    // Each entry damages one rule of the layout. In the last two, 1E+300 and -1E+39 fit a double
    // but not a Single, whose largest magnitude is about 3.4E+38.
    const struct {
        const char* nome;
        QByteArray dati;
    } casi[] = {
        {"a count of 10^9 rows", sostituisci("4,3,4\r\n", "1000000000,3,4\r\n")},
        {"too many matches in play", sostituisci("4,3,4\r\n", "4,21,4\r\n")},
        {"a Link number out of place", sostituisci("1,2,1,2\r\n", "2,2,1,2\r\n")},
        {"a panel's match count", sostituisci("\r\n3\r\n3,0,5,", "\r\n2\r\n3,0,5,")},
        {"a cup archive with a path", sostituisci("cl0042.mdb", "../x.mdb")},
        {"a bets count beyond the limit", sostituisci("\"8\",\"40,00\"", "\"20001\",\"40,00\"")},
        {"something after the cells", b + "0\r\n"},
        {"a missing line end", b.chopped(2)},
        {"a list line without its comma", sostituisci("3,0,5,\r\n", "3,0,5\r\n")},
        {"a selected-events count not the cells", sostituisci("0,0,4\r\n", "0,0,4\r\n").replace("\"3\"\r\n4\r\n", "\"3\"\r\n5\r\n")},
        {"an unknown count code", sostituisci(",500,500,500,500,500,500,500,500,500,500,500,500,", ",7,500,500,500,500,500,500,500,500,500,500,500,")},
        {"a text where a number goes", sostituisci("0,0,4\r\n", "0,\"x\",4\r\n")},
        {"a bet's odds beyond a Single", sostituisci("\"1.1.2\",5.5,3,", "\"1.1.2\",1E+300,3,")},
        {"a bet's stake beyond a Single", sostituisci("\"1.1.2\",5.5,3,", "\"1.1.2\",5.5,-1E+39,")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(guasto(c.dati));
    }
}

TEST(SistemaCalcio, FuzzNeverCrashesAndOnlyWholeFilesRead)
{
    const QByteArray b = golden();
    // Every prefix but the one that only lacks the last line feed (its CR still ends the line).
    for (qsizetype n = 0; n < b.size() - 1; ++n)
        ASSERT_TRUE(guasto(b.left(n))) << "prefix " << n;

    // A fixed seed, so a failing input comes back on the next run with the same standard library.
    std::mt19937 caso(20121);
    const auto prova = [](const QByteArray& d) {
        // A refusal is an accepted outcome for random bytes; an exception of another type still
        // fails the test.
        try {
            // What reads renders to a file that reads and renders to itself.
            const QByteArray scritto = scrivi_sistema_calcio(leggi_sistema_calcio(d));
            // Compared with scritto and not with d, because accepted input may be in a form the
            // writer does not use.
            EXPECT_EQ(scrivi_sistema_calcio(leggi_sistema_calcio(scritto)), scritto);
        } catch (const vm::seq::DamagedFile&) {
        }
    };
    // Characters the format itself uses, so that changed files get further into the reader. The
    // array has 26 of them and a closing zero that sizeof counts: 27 - 2 = 25 is the last index
    // drawn.
    const char alfabeto[] = "0123456789,\"#\r\n -.TRUEFALS";
    for (int i = 0; i < 3000; ++i) {
        QByteArray d = b;
        d[std::uniform_int_distribution<qsizetype>(0, d.size() - 1)(caso)] =
            alfabeto[std::uniform_int_distribution<int>(0, int(sizeof alfabeto) - 2)(caso)];
        prova(d);
    }
    // Length 0 can be drawn too, so empty input is among the cases.
    for (int i = 0; i < 300; ++i) {
        QByteArray d(std::uniform_int_distribution<int>(0, 4000)(caso), '\0');
        for (char& c : d)
            c = alfabeto[std::uniform_int_distribution<int>(0, int(sizeof alfabeto) - 2)(caso)];
        prova(d);
    }
}

// The saved bets of a vanished match go; a match a bet leaves out ("00") keeps it.
TEST(SistemaCalcio, TheBetsOfAVanishedMatchAreDropped)
{
    struct Caso { QStringList mancanti; QStringList restano; int tolte; };
    // A bet's code has two digits for each name in g.nome, in that order. Without "C-D", "0306"
    // and "0406" go because their second pair is 06, and "0300" stays. "A-B" is played in all
    // three, while "X-Y" is not among the names and removes nothing.
    const Caso casi[] = {
        {{}, {"0306", "0406", "0300"}, 0},
        {{"C-D"}, {"0300"}, 2},
        {{"A-B"}, {}, 3},
        {{"X-Y"}, {"0306", "0406", "0300"}, 0},
    };
    for (const auto& caso : casi) {
        vm::scommessa::GenerazioneSalvata g;
        g.nome = {"A-B", "C-D"};
        for (const char* c : {"0306", "0406", "0300"}) g.scommesse.append({c, 2.0f, 0.0f, QString(), QString()});
        EXPECT_EQ(vm::scommessa::togli_scommesse_di(g, caso.mancanti), caso.tolte) << caso.mancanti.join(',').toStdString();
        QStringList restano;
        // Collected in list order, so the check also covers the order of the bets that stay.
        for (const auto& b : g.scommesse) restano << b.codice;
        EXPECT_EQ(restano, caso.restano);
    }
}
