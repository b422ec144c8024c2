/*
 * Checks the Grand Prix standings, the race-by-race summary and the grid measurements. Two
 * generated seasons, one per championship type, are scored a second time here with plain maps and
 * a separate points table. Those totals are then compared with what classifica_piloti,
 * classifica_squadre and riepilogo return for the same rows. Smaller hand-written lists pin down
 * single cases: odd position texts, the codes, ties and the sizes at which a grid stops growing.
 * Each test builds its own rows through riga, so the tests share no state and can run in any
 * order.
 */
#include "core/archives/grandprix/classifiche.h"

#include <gtest/gtest.h>

#include <map>

using namespace vm::gp;

namespace {

RigaGp riga(QDate d, const QString& circuito, const QString& pilota, const QString& team, const QString& pos_a,
            const QString& pos_p = "1") {
    // The grid position goes in before the arrival, the reverse of this helper's own parameters.
    // Both are strings, so the compiler would not notice a swap.
    return RigaGp{0, "1", d, circuito, pilota, team, pos_p, pos_a};
}

// An F1 season: 20 grands prix (the 7th and 8th at one circuit, a double-header), 22 drivers in
// 11 teams, driver 5 changing team after 10 races, arrivals rotating so that ties appear; codes
// "75", "100", "200" and "01" scattered.
QList<RigaGp> stagione_f1() {
    QList<RigaGp> r;
    for (int g = 0; g < 20; ++g) {
        const QDate d = QDate(2010, 3, 14).addDays(14 * g);
        // Races 6 and 7 share a circuit but not a date, so a summary that grouped by circuit alone
        // would lose a column.
        const QString circuito = g == 7 ? QStringLiteral("Circuito 6") : QStringLiteral("Circuito %1").arg(g);
        for (int p = 0; p < 22; ++p) {
            // From race 10 on, driver 5 scores for team 10, which then has three drivers while
            // team 2 keeps only driver 4.
            const int team = p == 5 && g >= 10 ? 10 : p / 2;
            // Within a race each driver gets a different place, and moves three on at the next,
            // wrapping after 22: driver 5 is 6th in race 0, 9th in race 1 and 2nd in race 6.
            const int posto = (p + g * 3) % 22 + 1;
            QString pos = QString::number(posto);
            if (posto == 20) pos = "75";
            if (posto == 21) pos = "100";
            if (posto == 22) pos = g % 2 ? "200" : "01";
            r << riga(d, circuito, QStringLiteral("Pilota %1").arg(p, 2, 10, QChar('0')), QStringLiteral("Team %1").arg(team),
                      pos, QString::number(22 - p));
        }
    }
    return r;
}

// A motorcycle season: 18 grands prix, 24 riders in 8 teams of 3, with "75", "100", "200", 16th places.
QList<RigaGp> stagione_moto() {
    QList<RigaGp> r;
    for (int g = 0; g < 18; ++g) {
        const QDate d = QDate(2010, 4, 11).addDays(14 * g);
        for (int p = 0; p < 24; ++p) {
            // 5 and 24 share no factor, so the 24 riders take 24 different places. The three
            // riders of a team land eight places apart (1, 17 and 9 for team 0 in race 0), so the
            // team's best is between 1 and 8 in each race.
            const int posto = (p * 5 + g * 7) % 24 + 1;
            QString pos = QString::number(posto);
            if (posto == 17) pos = "75";
            if (posto == 18) pos = "100";
            // Places 16 and 19 to 22 stay plain numbers and score nothing, being past the 15 paid
            // places.
            if (posto >= 23) pos = "200";
            r << riga(d, QStringLiteral("Pista %1").arg(g), QStringLiteral("Rider %1").arg(p, 2, 10, QChar('0')),
                      QStringLiteral("Squadra %1").arg(p % 8), pos, QString::number(p + 1));
        }
    }
    return r;
}

const int tabella_f1[] = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
const int tabella_moto[] = {25, 20, 16, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Compares text, not numbers, so "01" earns nothing although it reads as 1. It doesn't call punti,
// which keeps the expected totals independent of the code under test.
int punti_attesi(bool moto, const QString& pos) {
    // Must match the length of the table chosen below, since i - 1 indexes it unchecked.
    const int n = moto ? 15 : 10;
    for (int i = 1; i <= n; ++i)
        if (pos == QString::number(i)) return moto ? tabella_moto[i - 1] : tabella_f1[i - 1];
    return 0;
}

// Points, then name: what the lists must hold in this order.
std::vector<std::pair<QString, int>> ordinati(const std::map<QString, int>& m) {
    std::vector<std::pair<QString, int>> v(m.begin(), m.end());
    // The map hands over its entries sorted by name, and a stable sort on points alone keeps that
    // order among equals.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return v;
}

// Ranks are expected to run 1, 2, 3 even across ties. The size check comes first because the loop
// indexes voci by the expected count; when it fails, it leaves this helper but not the calling
// test.
void confronta(const QList<VoceClassifica>& voci, const std::map<QString, int>& attesi) {
    const auto v = ordinati(attesi);
    ASSERT_EQ(voci.size(), qsizetype(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(voci[i].posizione, int(i) + 1);
        EXPECT_EQ(voci[i].nome, v[i].first) << i;
        EXPECT_EQ(voci[i].punti, v[i].second) << v[i].first.toStdString();
    }
}

TEST(ClassificheGp, SeasonsEqualWhatTheRowsAdd) {
    for (const bool moto : {false, true}) {
        SCOPED_TRACE(moto ? "moto" : "f1");
        const auto righe = moto ? stagione_moto() : stagione_f1();
        const Tipo tipo = moto ? Tipo::moto : Tipo::formula1;
        std::map<QString, int> piloti, squadre;
        std::map<QString, QString> prima_squadra;
        std::map<QDate, std::map<QString, int>> migliore;  // moto: the best place of a team per date
        for (const auto& r : righe) {
            // += creates the entry even when it adds 0, so a driver without points is still
            // expected in the list.
            piloti[r.pilota] += punti_attesi(moto, r.pos_a);
            // emplace leaves an existing entry alone, so the first team stays: driver 5 is
            // expected under "Team 2" despite his later move.
            prima_squadra.emplace(r.pilota, r.team);
            if (!moto) {
                // Points go to the team on the row, so driver 5's total is split between his two
                // teams.
                squadre[r.team] += punti_attesi(false, r.pos_a);
            } else if (valore_posizione(r.pos_a) < 100) {
                auto& m = migliore[r.data];
                const int v = valore_posizione(r.pos_a);
                // The count test must precede the comparison: m[r.team] on a missing team would
                // insert 0, which no place could beat.
                if (!m.count(r.team) || v < m[r.team]) m[r.team] = v;
            }
        }
        for (const auto& [data, m] : migliore)
            for (const auto& [team, posto] : m) {
                // the best rider's own text: a place, or "75" which scores nothing
                squadre[team] += posto == 75 ? 0 : punti_attesi(true, QString::number(posto));
            }
        const auto cp = classifica_piloti(righe, tipo);
        confronta(cp, piloti);
        for (const auto& v : cp) EXPECT_EQ(v.squadra, prima_squadra[v.nome]);
        confronta(classifica_squadre(righe, tipo), squadre);

        const auto arrivo = riepilogo(righe, tipo, Vista::arrivo);
        const auto partenza = riepilogo(righe, tipo, Vista::partenza);
        const auto pts = riepilogo(righe, tipo, Vista::punti);
        const int gp = moto ? 18 : 20;
        ASSERT_EQ(arrivo.intestazioni.size(), gp);  // the double-header has its two columns
        for (qsizetype i = 0; i < cp.size(); ++i) EXPECT_EQ(arrivo.piloti[i], cp[i].nome);
        for (const auto& r : righe) {
            const int riga_p = int(arrivo.piloti.indexOf(r.pilota));
            // Race dates are 14 days apart, so the day difference gives the column: race 7 is 98
            // days after the first, hence column 7.
            const int col = int((r.data.toJulianDay() - righe.first().data.toJulianDay()) / 14);
            // "01" is not among the codes: its arrival cell shows the text as it stands, while its
            // points cell is empty.
            const bool codice = r.pos_a == "75" || r.pos_a == "100" || r.pos_a == "200";
            EXPECT_EQ(arrivo.celle[riga_p][col], codice ? QString() : r.pos_a);
            // Only "200" empties the starting cell; "75" and "100" keep the grid position.
            EXPECT_EQ(partenza.celle[riga_p][col], r.pos_a == "200" ? QString() : r.pos_p);
            const int p = punti_attesi(moto, r.pos_a);
            EXPECT_EQ(pts.celle[riga_p][col], p ? QString::number(p) : QString());
        }
    }
}

TEST(ClassificheGp, TheTablesCases) {
    const QDate d1(2010, 3, 14), d2(2010, 3, 28), d3(2010, 4, 11);
    // F1: 1st + 3rd + 11th = 40; a team 1st + 2nd in one race 43 (drivers' table).
    const QList<RigaGp> f1{riga(d1, "A", "Uno", "Rossa", "1"), riga(d1, "A", "Due", "Rossa", "2"),
                           riga(d2, "B", "Uno", "Rossa", "3"), riga(d3, "C", "Uno", "Rossa", "11"),
                           riga(d1, "A", "Tre", "Blu", "01"), riga(d2, "B", "Tre", "Blu", " 1")};
    const auto p = classifica_piloti(f1, Tipo::formula1);
    EXPECT_EQ(p[0].nome, "Uno");
    EXPECT_EQ(p[0].punti, 40);
    EXPECT_EQ(p[2].nome, "Tre");
    EXPECT_EQ(p[2].punti, 0);  // "01" and " 1" score nothing but list him
    EXPECT_EQ(classifica_squadre({f1[0], f1[1]}, Tipo::formula1)[0].punti, 43);

    // Motorcycle: 11th 5, 15th 1, 16th 0; a team 1st + 2nd scores 25.
    EXPECT_EQ(punti(Tipo::moto, "11"), 5);
    EXPECT_EQ(punti(Tipo::moto, "15"), 1);
    EXPECT_EQ(punti(Tipo::moto, "16"), 0);
    EXPECT_EQ(punti(Tipo::formula1, "11"), 0);
    const QList<RigaGp> moto{riga(d1, "A", "Uno", "Rossa", "2"), riga(d1, "A", "Due", "Rossa", "1"),
                             riga(d1, "A", "Tre", "Rossa Corse", "3"), riga(d1, "A", "Quattro", "Blu", "100"),
                             riga(d2, "B", "Uno", "Rossa", "75"), riga(d2, "B", "Due", "Rossa", "16"),
                             riga(d2, "B", "Tre", "Rossa Corse", "17")};
    // A team takes its best rider's points per race, not the sum: 1st and 2nd give "Rossa" 25, not
    // 45. "Rossa Corse" must stay a separate team although its name begins the same way.
    const auto sq = classifica_squadre(moto, Tipo::moto);
    ASSERT_EQ(sq.size(), 2);  // "Blu" never below 100: not listed
    EXPECT_EQ(sq[0].nome, "Rossa");
    EXPECT_EQ(sq[0].punti, 25);  // 25 in the first race; in the second its best is 16th, and "75" adds nothing
    EXPECT_EQ(sq[1].nome, "Rossa Corse");
    EXPECT_EQ(sq[1].punti, 16);

    // The match is case-sensitive: "moto" selects the motorcycle type, while "Moto" and "MOTO"
    // give Formula 1.
    for (const auto& [squadre, tipo] : std::initializer_list<std::pair<QString, Tipo>>{
             {"moto", Tipo::moto}, {"Moto", Tipo::formula1}, {"MOTO", Tipo::formula1}, {"", Tipo::formula1}})
        EXPECT_EQ(tipo_archivio(squadre), tipo) << squadre.toStdString();

    // Equal points: by name, consecutive ranks.
    const auto pari = classifica_piloti({riga(d1, "A", "beta", "X", "5"), riga(d2, "B", "Alfa", "X", "5")}, Tipo::formula1);
    // Both have 10 points and "beta" comes first in the input, so the input order can't produce
    // this result.
    EXPECT_EQ(pari[0].nome, "Alfa");
    EXPECT_EQ(pari[1].nome, "beta");
    EXPECT_EQ(pari[1].posizione, 2);
}

TEST(ClassificheGp, SummaryCellsOfTheCodes) {
    QList<RigaGp> righe;
    const QStringList arrivi{"1", "75", "100", "200", "12"};
    for (int i = 0; i < arrivi.size(); ++i)
        righe << riga(QDate(2010, 3, 14).addDays(7 * i), "Melbourne", "Uno", "X", arrivi[i], "7");
    // The 12th place is shown although it scores nothing; only the codes leave an arrival cell
    // empty.
    EXPECT_EQ(riepilogo(righe, Tipo::formula1, Vista::arrivo).celle[0], (QStringList{"1", "", "", "", "12"}));
    EXPECT_EQ(riepilogo(righe, Tipo::formula1, Vista::partenza).celle[0], (QStringList{"7", "7", "7", "", "7"}));
    EXPECT_EQ(riepilogo(righe, Tipo::formula1, Vista::arrivo).intestazioni[0], "Mel");
    QList<RigaGp> punti_r;
    const QStringList posti{"1", "10", "11"};
    for (int i = 0; i < posti.size(); ++i) punti_r << riga(QDate(2010, 3, 14).addDays(7 * i), "A", "Uno", "X", posti[i]);
    EXPECT_EQ(riepilogo(punti_r, Tipo::formula1, Vista::punti).celle[0], (QStringList{"25", "1", ""}));
    // A motorcycle archive's summary takes its own table.
    EXPECT_EQ(riepilogo({riga(QDate(2010, 3, 14), "A", "Uno", "X", "2")}, Tipo::moto, Vista::punti).celle[0],
              QStringList{"20"});
}

TEST(ClassificheGp, GridSizes) {
    const int h = 240;
    struct Caso { int piloti; int larghezza; int altezza; };
    for (const Caso& c : {Caso{8, 6025, 15 * h + 50}, Caso{9, 6025, 10 * h + 50}, Caso{20, 6025, 21 * h + 50},
                          Caso{21, 6275, 21 * h + 50}}) {
        // The function counts rows with the header, hence the + 1. Nine rows still get the height
        // of 15, ten get exactly 10, and 22 stay at the height of 21 with the width grown by 250.
        const auto m = misura_griglia_piloti(c.piloti + 1, h);
        EXPECT_EQ(m.larghezza, c.larghezza) << c.piloti;
        EXPECT_EQ(m.altezza, c.altezza) << c.piloti;
    }
    EXPECT_EQ(misura_griglia_squadre(11, h).larghezza, 4025);
    EXPECT_EQ(misura_griglia_squadre(11, h).altezza, 11 * h + 50);
    EXPECT_EQ(misura_griglia_squadre(12, h).larghezza, 4275);
    EXPECT_EQ(misura_griglia_squadre(12, h).altezza, 11 * h + 50);
    // One column is still given the width of eight, while 11 are given the width of ten.
    EXPECT_EQ(misura_griglia_riepilogo(1, 1, h).larghezza, 50 + 2000 + 8 * 450);
    EXPECT_EQ(misura_griglia_riepilogo(11, 1, h).larghezza, 50 + 2000 + 10 * 450);
    // With 22 rows the height stays at 21 and the width gains 250, as in the drivers' grid.
    EXPECT_EQ(misura_griglia_riepilogo(11, 22, h).larghezza, 50 + 2000 + 10 * 450 + 250);
    EXPECT_EQ(misura_griglia_riepilogo(11, 22, h).altezza, 21 * h + 50);
}

} // namespace
