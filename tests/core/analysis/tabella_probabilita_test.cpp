// The probability table's rules on system tables written through the database layer: reading the
// records, the cells in both views, matches in play, the header sorts, the result checks and the
// pyramid picks.
#include "core/analysis/piramide.h"
#include "core/analysis/tabella_probabilita.h"
#include "support/tabella_sistema_prova.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace vm::analisi;
namespace sc = vm::scommessa;
using prova::PartitaSistema;

namespace {

// Writes the matches to a fresh in-memory database and reads them back, so each test sees rows as
// the database layer stores them, not as the test built them. The numeric keys of `percentuali`
// and `quote` are field names of that table. The rows come back in the order given, and the tests
// index them on that basis.
QList<RigaSistema> righe_di(const QList<PartitaSistema>& partite) {
    auto db = vm::db::Database::memory();
    prova::scrivi_tabella_sistema(db, partite);
    return leggi_righe_sistema(db);
}

TEST(TabellaProbabilita, ReadsEveryFieldAndANullTeamStaysNull) {
    PartitaSistema p;
    p.casa = QVariant();
    p.percentuali = {{3, 55.5}, {4, 0}};
    p.quote = {{12, "1,85"}};
    p.codice = "0012";
    // Zero is chosen on purpose: an unset goal and a goal count of 0 must stay apart, or every
    // goalless side would look like a match not yet played.
    p.gol_casa = 0;
    p.gol_fuori = 2;
    const auto r = righe_di({p, {}});
    ASSERT_EQ(r.size(), 2);
    EXPECT_FALSE(r[0].casa.has_value());
    EXPECT_EQ(r[0].fuori, "Fuori");
    EXPECT_DOUBLE_EQ(*r[0].percentuale(3), 55.5);
    EXPECT_FALSE(r[0].percentuale(4).has_value());  // 0 shows nothing
    EXPECT_EQ(r[0].quota(12), "1,85");
    EXPECT_EQ(r[0].codice, "0012");
    EXPECT_EQ(r[0].risultato.casa, 0);
    EXPECT_TRUE(r[0].con_risultato());  // 0 home goals is a result
    EXPECT_FALSE(r[1].con_risultato());
    // The order number counts from 1, while the list index counts from 0.
    EXPECT_EQ(r[1].ordine, 2);
    EXPECT_TRUE(qualche_risultato(r));
    EXPECT_FALSE(qualche_risultato({r[1]}));
}

// The type of the stored value does not matter, only whether it reads as a whole number: the text
// "2" and the integer 1 together make a result. A blank home goal spoils the pair even though the
// away goal "1" is good.
TEST(TabellaProbabilita, AGoalFieldThatIsNotAWholeNumberIsNoResult) {
    PartitaSistema a, b, c;
    a.gol_casa = " ";
    a.gol_fuori = "1";
    b.gol_casa = "x";
    c.gol_casa = "2";
    c.gol_fuori = 1;
    const auto r = righe_di({a, b, c});
    EXPECT_FALSE(r[0].con_risultato());
    EXPECT_FALSE(r[1].con_risultato());
    EXPECT_EQ(r[2].risultato.casa, 2);
    EXPECT_EQ(r[2].risultato.ospite, 1);
}

// The limits depend on the group of the column. 85 is blue in columns 2 and 11 and 90 is red in
// column 11, while in the handicap column 8 blue already shows at 42 and red at 47. Odds in the
// cell override all of this with white on red, in both views, even at 10 per cent. The view
// changes the text alone: 90 per cent without odds is an empty cell in the odds view but keeps its
// red colour.
TEST(TabellaProbabilita, CellColoursInBothViewsComeFromThePercentage) {
    const struct {
        int colonna;
        double percentuale;
        const char* quota;  // nullptr: none
        bool vista_quote;
        const char* testo;
        unsigned colore, sfondo;
    } casi[] = {
        {11, 85, nullptr, false, "85,0", colore_blu, sfondo_gruppo(11)},  // double chance
        {8, 42, nullptr, false, "42,0", colore_blu, sfondo_gruppo(8)},    // handicap
        {8, 47, nullptr, false, "47,0", colore_rosso, sfondo_gruppo(8)},
        {2, 74.9, nullptr, false, "74,9", colore_nero, sfondo_gruppo(2)},
        {2, 85, nullptr, false, "85,0", colore_blu, sfondo_gruppo(2)},
        {11, 90, nullptr, false, "90,0", colore_rosso, sfondo_gruppo(11)},
        {40, 90, nullptr, false, "90,0", colore_rosso, sfondo_gruppo(40)},
        {2, 0, nullptr, false, "", colore_nero, sfondo_gruppo(2)},
        {2, 90, nullptr, true, "", colore_rosso, sfondo_gruppo(2)},        // odds view, no odds
        {2, 10, "1,85", true, "1,85", colore_bianco, colore_rosso},        // odds view, picked
        {2, 10, "1,85", false, "10,0", colore_bianco, colore_rosso},       // percentages, picked
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.colonna << " " << c.percentuale << " " << c.vista_quote);
        PartitaSistema p;
        // A table column lies one below its field: column 11 shows field 12, which is 1X. Odds use
        // the same shift.
        p.percentuali[c.colonna + 1] = c.percentuale;
        if (c.quota) p.quote[c.colonna + 1] = c.quota;
        const auto a = cella_riga(righe_di({p})[0], c.colonna, c.vista_quote);
        EXPECT_EQ(a.testo, c.testo);
        EXPECT_EQ(a.colore_testo, c.colore);
        EXPECT_EQ(a.sfondo, c.sfondo);
    }
}

// Stored odds of "0" count like no odds at all, so the second match is out of play although its
// field is filled. In the third a single value other than zero is enough.
TEST(TabellaProbabilita, AMatchIsInPlayWhenOneOfItsOddsIsNotZero) {
    PartitaSistema nessuna, zero, una;
    zero.quote = {{5, "0"}};
    una.quote = {{5, "0"}, {40, "7,50"}};
    const auto r = righe_di({nessuna, zero, una});
    EXPECT_FALSE(in_gioco(r[0]));
    EXPECT_FALSE(in_gioco(r[1]));
    EXPECT_TRUE(in_gioco(r[2]));
}

// The sort gives back row indices and leaves the rows where they are. Here 70.5, 55 and 40 put
// rows 2, 3 and 0 first, then rows 1 and 4, which have no value, follow in their stored order. An
// event's sort index is its field number less 3, so index 12 is field 15.
TEST(TabellaProbabilita, AnEventSortPutsTheHighestFirstAndNoValueLast) {
    QList<PartitaSistema> pp(5);
    const std::optional<double> x[] = {40, std::nullopt, 70.5, 55, std::nullopt};
    for (int i = 0; i < 5; ++i)
        if (x[i]) pp[i].percentuali[4] = *x[i];
    const auto r = righe_di(pp);
    EXPECT_EQ(ordina(r, 1), (QList<int>{2, 3, 0, 1, 4}));  // "X" is field "4"
    EXPECT_EQ(nome_ordinamento(1), "X");
    EXPECT_EQ(nome_ordinamento(12), "segnaA");
    EXPECT_EQ(nome_ordinamento(62), "A");
    EXPECT_EQ(ordina(r, indice_serie), ordina(r, indice_partite));
    EXPECT_EQ(ordina(r, indice_partite), (QList<int>{0, 1, 2, 3, 4}));
}

// Codes compare as text, which is why "10" comes before "9". The empty text, the null and "..."
// all count as no code and keep their stored order 2, 3, 5 at the end.
TEST(TabellaProbabilita, TheCodeSortPutsMatchesWithoutACodeLastAndWritesNothing) {
    QList<PartitaSistema> pp(6);
    const QVariant codici[] = {"10", "9", "", QVariant(), "99999", "..."};
    for (int i = 0; i < 6; ++i) pp[i].codice = codici[i];
    auto db = vm::db::Database::memory();
    prova::scrivi_tabella_sistema(db, pp);
    // The table is copied before the rows are read, so a write by either the reading or the sort
    // would make the last comparison fail.
    const auto prima = db.select("SELECT * FROM tmp ORDER BY \"171\"");
    const auto r = leggi_righe_sistema(db);
    EXPECT_EQ(ordina(r, indice_codice), (QList<int>{0, 1, 4, 2, 3, 5}));
    EXPECT_EQ(db.select("SELECT * FROM tmp ORDER BY \"171\""), prima);
}

// A 1-1 draw with double chance 1X, 12, X2 at the given percentages.
Segni controllo_un_pareggio(double uno_x) {
    PartitaSistema p;
    p.gol_casa = 1;
    p.gol_fuori = 1;
    p.percentuali = {{12, uno_x}, {13, 55}, {14, 70}};
    const auto r = righe_di({p});
    // The general check sets a mark for every event the result made true, here both 1X and X2
    // since the match is a draw. The highest value check then works on those same marks in place
    // and clears the outranked ones, so it has to run second.
    Segni s = verifica_generale(r, sc::Handicap{});
    controllo_percentuale_massima(r, s);
    return s;
}

// At 60 the first mark, 1X, loses to the 70 of X2 and is cleared. At 75 it is the highest and
// stays, and X2 stays too although 70 is below 75, because the check does not go on to later
// marks.
TEST(TabellaProbabilita, TheHighestValueCheckExaminesTheFirstMarkOfAGroup) {
    Segni s = controllo_un_pareggio(60);
    EXPECT_FALSE(s[0].test(12 - 3));  // 1X outranked by X2
    EXPECT_TRUE(s[0].test(14 - 3));
    s = controllo_un_pareggio(75);
    EXPECT_TRUE(s[0].test(12 - 3));
    EXPECT_TRUE(s[0].test(14 - 3));  // only the first mark of a range group is examined
}

TEST(TabellaProbabilita, TheHighestValueCheckComparesStoredPercentagesAndPairs) {
    PartitaSistema p;
    p.gol_casa = 2;
    p.gol_fuori = 0;
    // segnaA 60 against nonsegnaA 70: the pair decides; goal sums: 2G 30 against 0/1G 35.
    p.percentuali = {{15, 60}, {17, 70}, {16, 10}, {18, 50}, {22, 30}, {21, 35}};
    p.quote = {{15, "abc"}};  // a text in the cell is no number to rank by, and no obstacle
    const auto r = righe_di({p});
    Segni s = verifica_generale(r, std::nullopt);
    // Both marks must be set beforehand, otherwise a cleared mark further down would prove nothing
    // about the highest value check.
    ASSERT_TRUE(s[0].test(15 - 3));
    ASSERT_TRUE(s[0].test(18 - 3));
    controllo_percentuale_massima(r, s);
    EXPECT_FALSE(s[0].test(15 - 3));
    EXPECT_TRUE(s[0].test(18 - 3));  // nonsegnaB 50 beats segnaB 10
    EXPECT_FALSE(s[0].test(22 - 3));
    EXPECT_TRUE(s[0].test(23 - 3));  // 2/3G: a later mark of the same group stays
    EXPECT_FALSE(s[0].test(9 - 3));  // no handicap setting: handicap columns unchecked
}

// A mark sits at bit field - 3, so column "1", field 3, is bit 0. The 2-1 home win sets it, while
// the goalless draw and the match without a result set nothing. "Partite" names no event, so
// checking it leaves every row unmarked.
TEST(TabellaProbabilita, TheColumnCheckMarksOnlyItsColumn) {
    PartitaSistema a, b, c;
    a.gol_casa = 2, a.gol_fuori = 1;
    b.gol_casa = 0, b.gol_fuori = 0;
    const auto r = righe_di({a, b, c});
    const Segni s = verifica_colonna(r, "1", std::nullopt);
    EXPECT_EQ(s[0].count(), 1u);
    EXPECT_TRUE(s[0].test(0));
    EXPECT_EQ(s[1].count(), 0u);
    EXPECT_EQ(s[2].count(), 0u);
    for (const auto& x : verifica_colonna(r, "Partite", std::nullopt)) EXPECT_EQ(x.count(), 0u);
}

TEST(TabellaProbabilita, TheGeneralCheckOnARealMatchDayMarksWhatTheResultsSay) {
    QFile f(QString(VELMAR_SOURCE_DIR) + "/data/results/A_2024-2025.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextStream in(&f);
    in.readLine();
    QList<PartitaSistema> pp;
    struct Gol {
        int H, A;
        std::optional<int> h, a;
    };
    QList<Gol> gol;
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(',');
        // The length is tested first because the fields up to c[7] are read below without further
        // checks. The second field is the match day.
        if (c.size() < 8 || c[1] != "24") continue;
        PartitaSistema p;
        p.casa = c[2];
        p.fuori = c[3];
        p.gol_casa = c[6].toInt();
        p.gol_fuori = c[7].toInt();
        // An empty half-time field leaves both half-time goals unset. Turned into 0 it would pass
        // for a real 0-0 at the interval.
        if (!c[4].isEmpty()) p.gol_casa_pt = c[4].toInt(), p.gol_fuori_pt = c[5].toInt();
        pp << p;
        gol << Gol{c[6].toInt(), c[7].toInt(), c[4].isEmpty() ? std::nullopt : std::optional<int>(c[4].toInt()),
                   c[5].isEmpty() ? std::nullopt : std::optional<int>(c[5].toInt())};
    }
    // Stops here if the filter did not find one full match day of ten, since the totals below
    // would mean little on a partial one.
    ASSERT_EQ(pp.size(), 10);
    const auto r = righe_di(pp);
    // The handicap takes one goal from the home side, matching rule 9 below: a 2-1 win becomes 1-1
    // and does not count, a 3-1 win does.
    const Segni s = verifica_generale(r, sc::Handicap{true, -1.0f});
    const auto segno = [](int x, int y) { return x > y ? 0 : x == y ? 1 : 2; };
    // Straight from the results: 1X2, half time, GG/NG, under/over, half/full time, exact scores.
    const std::pair<int, std::function<std::optional<bool>(const Gol&)>> regole[] = {
        {3, [&](const Gol& g) { return segno(g.H, g.A) == 0; }},
        {4, [&](const Gol& g) { return segno(g.H, g.A) == 1; }},
        {5, [&](const Gol& g) { return segno(g.H, g.A) == 2; }},
        {6, [&](const Gol& g) -> std::optional<bool> { if (!g.h) return {}; return segno(*g.h, *g.a) == 0; }},
        {7, [&](const Gol& g) -> std::optional<bool> { if (!g.h) return {}; return segno(*g.h, *g.a) == 1; }},
        {9, [&](const Gol& g) { return g.H - 1 > g.A; }},
        {19, [&](const Gol& g) { return g.H > 0 && g.A > 0; }},
        {20, [&](const Gol& g) { return g.H == 0 || g.A == 0; }},
        {29, [&](const Gol& g) { return g.H + g.A < 3; }},
        {30, [&](const Gol& g) { return g.H + g.A > 2; }},
        {35, [&](const Gol& g) -> std::optional<bool> { if (!g.h) return {}; return *g.h == *g.a && g.H == g.A; }},
        {60, [&](const Gol& g) { return g.H == 0 && g.A == 0; }},
        {65, [&](const Gol& g) { return g.H > 4 || g.A > 4; }},
    };
    // Each rule is worked out from the goals alone and compared with the marks as a total over the
    // match day. The loop after it looks at single matches.
    for (const auto& [codice, regola] : regole) {
        SCOPED_TRACE(codice);
        int attesi = 0, segnati = 0;
        for (qsizetype i = 0; i < gol.size(); ++i) {
            attesi += regola(gol[i]).value_or(false) ? 1 : 0;
            segnati += s[i].test(size_t(codice - 3)) ? 1 : 0;
        }
        EXPECT_EQ(segnati, attesi);
    }
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QString casa = *r[i].casa;
        if (casa == "US Lecce") {
            // Without a half-time score neither the half-time signs (6 to 8) nor the
            // half/full-time ones (31 to 39) can be settled, so all twelve must stay unset.
            for (int c : {6, 7, 8, 31, 32, 33, 34, 35, 36, 37, 38, 39}) EXPECT_FALSE(s[i].test(size_t(c - 3)));
        }
        if (casa == "Hellas Verona FC" || casa == "SS Lazio") {
            EXPECT_TRUE(s[i].test(65 - 3)) << casa.toStdString();
        }
    }
}

// ---- pyramid ----

TEST(Piramide, WarnsBelowOneHundredAndRefusesBelowEighteen) {
    EXPECT_EQ(avviso_piramide(17), AvvisoPiramide::troppo_poche);
    EXPECT_EQ(avviso_piramide(18), AvvisoPiramide::consiglia_cento);
    EXPECT_EQ(avviso_piramide(99), AvvisoPiramide::consiglia_cento);
    EXPECT_EQ(avviso_piramide(100), AvvisoPiramide::nessuno);
}

QList<PartitaSistema> venti_partite() {
    QList<PartitaSistema> pp;
    // Each multiplier shares no factor with 20, so the remainders run through 0 to 19 without
    // repeating. With no ties inside a field, sorting by it can give just one order, and the
    // expected picks are certain.
    for (int i = 0; i < 20; ++i) {
        PartitaSistema p;
        p.casa = QString("Casa%1").arg(i);
        p.fuori = QString("Fuori%1").arg(i);
        // Distinct values, in orders that cross one another.
        p.percentuali = {{3, 30 + (i * 7) % 20}, {5, 10 + (i * 3) % 20}, {19, 20 + (i * 11) % 20},
                         {20, 25 + (i * 13) % 20}, {29, 15 + (i * 17) % 20}, {30, 35 + (i * 9) % 20}};
        pp << p;
    }
    // The best home win is also the best GG.
    pp[13].percentuali[3] = 99;
    // Without this line match 13 would have 20 + 143 % 20 = 23 for GG, far down that list. At the
    // top of both lists it forces the GG pick to skip a match already taken.
    pp[13].percentuali[19] = 99;
    return pp;
}

TEST(Piramide, ThePicksEqualTheListsReadStraightFromTheTable) {
    auto db = vm::db::Database::memory();
    prova::scrivi_tabella_sistema(db, venti_partite());
    QStringList serie{QString()};
    for (int i = 1; i <= 20; ++i) serie << QString("Serie lunga %1 xx").arg(i);
    const auto p = scelte_piramide(leggi_righe_sistema(db), serie);
    ASSERT_TRUE(p.has_value());
    // The expected lists come from the database's own descending sort, independent of the sort
    // used by the code under test. Matches are told apart by their pair of team names.
    const auto lista = [&](int campo) {
        QList<QPair<QString, QString>> l;
        for (const auto& r : db.select(QString("SELECT \"1\", \"2\", \"171\" FROM tmp ORDER BY \"%1\" DESC").arg(campo)))
            l << qMakePair(r[0].toString(), r[1].toString());
        return l;
    };
    QList<QPair<QString, QString>> prese;
    // Finds the first match from position `da` not yet among the picks, seeing each pick as soon
    // as it is added. The -1 for an exhausted list is not reached here: ten picks from twenty
    // different matches always leave one free.
    const auto prendi = [&](const QList<QPair<QString, QString>>& l, int da) {
        for (int i = da; i < l.size(); ++i)
            if (!prese.contains(l[i])) return i;
        return -1;
    };
    const auto uno = lista(3), due = lista(5), gg = lista(19), over = lista(30), under = lista(29), ng = lista(20);
    // These four are the heads of their lists, with no test for repeats. Match 13 also has the
    // highest away value, 10 + 39 % 20 = 29, so it stands first and fourth. The skipping starts
    // with the next pick.
    prese = {uno[0], uno[1], uno[2], due[0]};
    prese << gg[prendi(gg, 0)];
    prese << over[prendi(over, 0)];
    const int u = prendi(under, 0);
    prese << under[u];
    // The second under pick goes on from the place after the first. That one is match 7 at
    // position 0, position 1 holds match 14, already the third home win, so match 1 is taken.
    prese << under[prendi(under, u + 1)];
    // The search starts at the second GG entry, match 9, but the first GG pick already took it, so
    // match 18 is chosen.
    prese << gg[prendi(gg, 1)];
    prese << ng[prendi(ng, 0)];
    ASSERT_EQ(prese.size(), 10);
    EXPECT_EQ(prese[0].first, "Casa13");
    EXPECT_NE(prese[4].first, "Casa13");
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p->scelte[size_t(k)].casa, prese[k].first);
        EXPECT_EQ(p->scelte[size_t(k)].fuori, prese[k].second);
        // The series name is cut to 13 characters: "Serie lunga 1 xx" has 16.
        EXPECT_EQ(p->scelte[size_t(k)].serie.size(), 13);
    }
}

// Twenty rows clear the minimum of 18, but all carry the same two team names. After the first pick
// every other row counts as taken, the list of ten cannot be filled, and no partial result is
// given.
TEST(Piramide, NineteenDuplicatesGiveNoPicks) {
    QList<PartitaSistema> pp(20);  // every match "Casa"-"Fuori"
    for (int i = 0; i < 20; ++i) pp[i].percentuali = {{3, double(i)}, {19, double(i)}};
    EXPECT_FALSE(scelte_piramide(righe_di(pp), {}).has_value());
}

} // namespace
