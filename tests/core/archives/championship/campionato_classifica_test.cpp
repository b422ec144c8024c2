/*
 * Checks the standings computed from stored match days. The small tests write results through
 * salva_giornata, let aggiorna_classifica count them and look at the returned rows, their order
 * and the squadre table. The last test imports the season CSV files, counts the same 17 figures
 * independently from the parsed matches and compares them team by team. A row keeps -1 where
 * nothing was counted, so that comparison goes through valore(), which gives 0 there.
 */
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/championship/importa.h"
#include "core/db/database.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

using namespace vm;
using namespace vm::campionato;
namespace fs = std::filesystem;

namespace {

struct ClassificaTest : ::testing::Test {
    QTemporaryDir dir;
    db::Database db;
    void SetUp() override {
        const QString nome = vm::campionato::crea_archivio(dir.path().toStdString(), {"A", "2010/2011", 6, 4});
        db = db::Database::open(fs::path(dir.path().toStdString()) / nome.toStdString());
    }
    // One match day of up to three matches: {home, away, home goals, away goals}.
    void giornata(int d, std::initializer_list<std::array<const char*, 4>> partite) {
        vm::campionato::GiornataTesti g;
        int m = 1;
        for (const auto& p : partite) {
            // Match m has its teams in boxes 2m - 1 and 2m and its full-time goals in slot m + 15;
            // the lower slots, for half time, stay empty here. Match 2 thus uses boxes 3 and 4 and
            // goal slot 17.
            g.squadre[2 * m - 1] = p[0];
            g.squadre[2 * m] = p[1];
            g.golcasa[m + 15] = p[2];
            g.golfuori[m + 15] = p[3];
            ++m;
        }
        ASSERT_EQ(vm::campionato::salva_giornata(db, d, 6, g, "Ita - A").tipo, vm::campionato::EsitoSalvataggio::Salvata);
    }
    // The reference points into the caller's list, which must outlive it. A missing team throws
    // because a gtest ASSERT can't be used in a function that returns a value.
    static const vm::campionato::RigaClassifica& di(const QList<vm::campionato::RigaClassifica>& c, const QString& s) {
        for (const auto& r : c)
            if (r.squadra == s) return r;
        throw std::runtime_error("team missing: " + s.toStdString());
    }
};

} // namespace

TEST_F(ClassificaTest, GoalsCompareAsNumbersAndOnlyWholeScoresCount) {
    // As text "10" sorts before "9", which would turn this home win into a defeat.
    giornata(1, {{"Alfa", "Beta", "10", "9"}, {"Gamma", "Delta", "2", ""}, {"Eta", "Zeta", "-", "-"}});
    // The blanks around 0 and 3 are ignored, so this away win counts: Alfa gets 3 + 3 = 6 points,
    // 10 + 3 = 13 goals for and 9 + 0 = 9 against.
    giornata(2, {{"Beta", "Gamma", "1", "1"}, {"Delta", "Alfa", " 0", "3 "}, {"Zeta", "Eta", "x", "1"}});
    const auto c = vm::campionato::aggiorna_classifica(db, 6);
    ASSERT_EQ(c.size(), 6);
    const auto& alfa = di(c, "Alfa");
    EXPECT_EQ(alfa.cl[vm::campionato::Punti], 6);
    EXPECT_EQ(alfa.cl[vm::campionato::Giocate], 2);
    EXPECT_EQ(alfa.cl[vm::campionato::Vinte], 2);
    EXPECT_EQ(alfa.cl[vm::campionato::Fatti], 13);
    EXPECT_EQ(alfa.cl[vm::campionato::Subiti], 9);
    EXPECT_EQ(alfa.cl[vm::campionato::VinteCasa], 1);
    EXPECT_EQ(alfa.cl[vm::campionato::VinteFuori], 1);
    EXPECT_EQ(alfa.cl[vm::campionato::FattiFuori], 3);
    EXPECT_EQ(alfa.cl[vm::campionato::Perse], -1);  // nothing counted: shown as 0
    const auto& beta = di(c, "Beta");
    EXPECT_EQ(beta.cl[vm::campionato::Punti], 1);
    EXPECT_EQ(beta.cl[vm::campionato::PerseFuori], 1);
    EXPECT_EQ(beta.cl[vm::campionato::SubitiFuori], 10);
    EXPECT_EQ(beta.cl[vm::campionato::PareggiateCasa], 1);
    // Half-entered, "-" and letters count nothing; the teams are listed all the same.
    for (const char* s : {"Eta", "Zeta"}) EXPECT_EQ(di(c, s).cl[vm::campionato::Giocate], -1) << s;
    EXPECT_EQ(di(c, "Delta").cl[vm::campionato::Giocate], 1);
    EXPECT_EQ(c.first().squadra, "Alfa");

    // The stored table holds the same rows in the same order.
    const auto righe = db.select("SELECT * FROM \"squadre\" ORDER BY rowid");
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe[0][0].toString(), "Alfa");
    EXPECT_EQ(righe[0][1].toInt(), 6);
    EXPECT_EQ(righe[0][7].toInt(), 9);
}

TEST_F(ClassificaTest, TeamsComeFromEveryMatchDay) {
    giornata(1, {{"Alfa", "Beta", "1", "0"}});
    // Day 2 stays empty and Eta against Zeta has no score; the teams are still collected, in the
    // order in which they first appear in the calendar.
    giornata(3, {{"Gamma", "Delta", "0", "0"}, {"Eta", "Zeta", "", ""}});
    EXPECT_EQ(vm::campionato::squadre_del_calendario(db, 6), QStringList({"Alfa", "Beta", "Gamma", "Delta", "Eta", "Zeta"}));
    vm::campionato::ricostruisci_squadre(db, 6);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"squadre\" WHERE \"cl1\" = -1 AND \"cl17\" = -1").toInt(), 6);
}

TEST_F(ClassificaTest, TiesGoByGoalDifferenceThenGoalsScoredThenName) {
    giornata(1, {{"Delta", "Alfa", "3", "0"}, {"Beta", "Gamma", "1", "0"}, {"Zeta", "Eta", "2", "1"}});
    // Three goalless draws give each team one point, so round 1 alone decides the goal
    // differences: 3 + 1 = 4 points for each winner and 0 + 1 = 1 for each loser.
    giornata(2, {{"Alfa", "Zeta", "0", "0"}, {"Eta", "Beta", "0", "0"}, {"Gamma", "Delta", "0", "0"}});
    auto c = vm::campionato::aggiorna_classifica(db, 6);
    QStringList ordine;
    for (const auto& r : c) ordine << r.squadra;
    // Delta 4 (+3), Zeta 4 (+1, 2 scored), Beta 4 (+1, 1 scored), then Eta and Gamma on 1 (-1,
    // one scored against none) and Alfa on 1 (-3).
    EXPECT_EQ(ordine, QStringList({"Delta", "Zeta", "Beta", "Eta", "Gamma", "Alfa"}));

    // All equal: by name, whatever the order they come in.
    QList<vm::campionato::RigaClassifica> pari(3);
    // In plain character order alfa would come last, since lower case follows upper case; finding
    // it first shows that case is ignored.
    pari[0].squadra = "Gamma"; pari[1].squadra = "alfa"; pari[2].squadra = "Beta";
    vm::campionato::ordina_classifica(pari);
    EXPECT_EQ(pari[0].squadra, "alfa");
    EXPECT_EQ(pari[2].squadra, "Gamma");
}

// The standings of real seasons equal a table counted straight from the CSV file.
TEST(ClassificaStagioniReali, EqualATableCountedFromTheResults) {
    const QDir risultati(QStringLiteral(VELMAR_SOURCE_DIR) + "/data/results");
    const QStringList files = risultati.entryList({"*.csv"}, QDir::Files, QDir::Name);
    // Without this check a missing or empty folder would make the loop below run zero times and
    // the test pass.
    ASSERT_GE(files.size(), 33);
    QTemporaryDir dir;
    const fs::path cartella = dir.path().toStdString();
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const QString nome = vm::campionato::importa_stagione(cartella, risultati.filePath(f).toStdString(), nullptr, false);
        auto db = db::Database::open(cartella / nome.toStdString());
        const int squadre = db.scalar("SELECT \"squadre\" FROM \"desc\"").toString().toInt();
        const auto classifica = vm::campionato::aggiorna_classifica(db, squadre);

        // Counted here: rounds only, a team once a round, both final scores given.
        QFile in(risultati.filePath(f));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QList<vm::campionato::PartitaCsv> tutte = vm::campionato::leggi_csv(in.readAll());
        const auto nomi = vm::campionato::nomi_archivio([&] {
            QList<vm::campionato::PartitaCsv> s;
            for (const auto& p : tutte) if (p.giornata > 0) s << p;
            return s;
        }());
        QMap<QString, std::array<int, 18>> atteso;
        QSet<QString> in_campo;
        for (const auto& p : tutte) {
            if (p.giornata == 0) continue;
            const QString c = nomi[p.casa], o = nomi[p.fuori];
            // The round number in front ties the key to one team in one round; a further match of
            // either team in that round is skipped, as the import does.
            const QString kc = QString::number(p.giornata) + c, ko = QString::number(p.giornata) + o;
            if (in_campo.contains(kc) || in_campo.contains(ko)) continue;
            in_campo << kc << ko;
            // operator[] inserts a row of zeros, so a team without a finished match is still in
            // the table. This has to come before the score check, which leaves the loop early.
            atteso[c]; atteso[o];
            if (p.ft_casa.isEmpty() || p.ft_fuori.isEmpty()) continue;
            const int h = p.ft_casa.toInt(), a = p.ft_fuori.toInt();
            auto& C = atteso[c];
            auto& O = atteso[o];
            // Indexes are the cl numbers and 0 is unused: 1 to 5 are points, played, won, drawn
            // and lost, 6 and 7 goals for and against, then 8 to 12 repeat won, drawn, lost and
            // goals for home matches and 13 to 17 for away ones.
            C[2]++; O[2]++;
            C[6] += h; C[7] += a; O[6] += a; O[7] += h;
            C[11] += h; C[12] += a; O[16] += a; O[17] += h;
            if (h > a) { C[1] += 3; C[3]++; C[8]++; O[5]++; O[15]++; }
            else if (h < a) { O[1] += 3; O[3]++; O[13]++; C[5]++; C[10]++; }
            else { C[1]++; O[1]++; C[4]++; O[4]++; C[9]++; O[14]++; }
        }
        ASSERT_EQ(classifica.size(), atteso.size());
        EXPECT_EQ(classifica.size(), squadre);
        int punti_prima = 1 << 30;
        for (const auto& r : classifica) {
            ASSERT_TRUE(atteso.contains(r.squadra)) << r.squadra.toStdString();
            for (int k = 1; k <= 17; ++k)
                EXPECT_EQ(r.valore(k), atteso[r.squadra][k]) << r.squadra.toStdString() << " cl" << k;
            EXPECT_LE(r.valore(vm::campionato::Punti), punti_prima);
            punti_prima = r.valore(vm::campionato::Punti);
        }
    }
}
