/*
 * Exercises the choice of cup matches to analyse: loading an archive, saving the flags and
 * removing one match. SetUp builds a six-row archive for each test, and the checks read the
 * analizza column back from the database, not just the returned values. Loading also writes:
 * carica_partite_coppa stores its choice, so the tests call it first to replace the flags set by
 * hand with a known state. Removal joins two effects, a cleared flag and a line in cancel.dat,
 * which must happen together or not at all.
 */
#include "core/analysis/partite_coppa.h"

#include "core/analysis/archivi_prova.h"
#include "core/db/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::analisi;

namespace {

// googletest builds a new fixture for each test, so flags and logs written by one test never reach
// the next.
class PartiteCoppa : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = prova::in(dir.path(), "");
        // Stored order: a played match flagged by hand, the first unplayed match on 10/03 (D),
        // another on D, one on D + 1, one on D + 2 flagged by hand, a played one.
        prova::crea_coppa(prova::in(dir.path(), "cl0001.mdb"),
                          {{QDate(2026, 3, 1), "Alfa", "Beta", "2", "1", "1", "0", true},
                           {QDate(2026, 3, 10), "Gamma", "Delta", {}, {}, {}, {}, false},
                           {QDate(2026, 3, 10), "Epsilon", "Zeta", " ", " ", {}, {}, false},
                           {QDate(2026, 3, 11), "Eta", "Theta", "", "", {}, {}, false},
                           {QDate(2026, 3, 12), "Iota", "Kappa", {}, {}, {}, {}, true},
                           {QDate(2026, 3, 2), "Lambda", "Mu", "0", "0", "0", "0", false}});
    }
    // Reads through a connection of its own. Ordering by rowid makes element i correspond to row i
    // + 1 and to partite[i].
    QList<bool> flag() {
        auto db = vm::db::Database::open(prova::in(dir.path(), "cl0001.mdb"));
        QList<bool> f;
        for (const auto& r : db.select("SELECT analizza FROM archivio ORDER BY rowid")) f << (r[0].toLongLong() != 0);
        return f;
    }
    // The "<missing>" marker keeps a log that cannot be opened distinct from an empty one.
    QByteArray leggi(const QString& nome) {
        QFile f(dir.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
    std::filesystem::path cartella;
};

TEST_F(PartiteCoppa, TheFirstLoadChoosesTheUnplayedMatchesOfTheFirstOpenDayAndTheNext) {
    const auto partite = carica_partite_coppa(cartella / "cl0001.mdb", true);
    ASSERT_EQ(partite.size(), 6);
    // numero counts from 1, so index 3 carries number 4.
    EXPECT_EQ(partite[3].numero, 4);
    EXPECT_EQ(partite[3].data, QDate(2026, 3, 11));
    EXPECT_EQ(partite[3].squadra_a, "Eta");
    EXPECT_FALSE(partite[2].giocata);  // blank goals are no result
    EXPECT_TRUE(partite[0].giocata);
    // Rows 2 and 3 fall on the first open day, 10/03, and row 4 on the day after. Row 5, on 12/03,
    // is too late and loses its hand-set flag; row 1 loses its own because it is played.
    const QList<bool> attesi{false, true, true, true, false, false};
    EXPECT_EQ(flag(), attesi);
    for (qsizetype i = 0; i < partite.size(); ++i) EXPECT_EQ(partite[i].analizza, attesi[i]) << i;

    // Later loads keep the played matches' flags and choose the unplayed ones by date again.
    auto db = vm::db::Database::open(cartella / "cl0001.mdb");
    // Row 1 is played and row 5 is not, so the same change must survive in one and be undone in
    // the other.
    db.exec("UPDATE archivio SET analizza = 1 WHERE rowid IN (1, 5)");
    db.exec("UPDATE archivio SET analizza = 0 WHERE rowid = 2");
    db.close();
    carica_partite_coppa(cartella / "cl0001.mdb", false);
    // Row 1 keeps its 1, row 2 is chosen again by date, and row 5 goes back to 0.
    EXPECT_EQ(flag(), (QList<bool>{true, true, true, true, false, false}));
}

TEST_F(PartiteCoppa, FlagsAreWrittenByDateAndTeams) {
    auto partite = carica_partite_coppa(cartella / "cl0001.mdb", true);
    partite[1].analizza = false;
    partite[5].analizza = true;
    // Its date and both team names occur in the archive, but no single row has all three together.
    PartitaArchivioCoppa altrove{9, QDate(2026, 3, 10), "Gamma", "Zeta", false, true};  // in no row
    // Seven entries are passed and four are flagged; the result 3 matches the flagged ones that
    // have a row: 3, 4 and 6.
    EXPECT_EQ(scrivi_analizza(cartella / "cl0001.mdb", partite + QList{altrove}), 3);
    EXPECT_EQ(flag(), (QList<bool>{false, false, true, true, false, true}));
    // A missing archive throws here, whereas rimuovi_partita_coppa reports it as illeggibile.
    EXPECT_THROW(scrivi_analizza(cartella / "cl0099.mdb", partite), vm::db::Error);
}

TEST_F(PartiteCoppa, ARemovalClearsTheFlagAndLogsTheMatchOrChangesNothing) {
    carica_partite_coppa(cartella / "cl0001.mdb", true);
    const PartitaScelta eta{"Coppa Italia", "2025/2026", "cl0001.mdb", "4", "11/03/2026", "Eta", "Theta"};
    EXPECT_EQ(rimuovi_partita_coppa(cartella, eta), EsitoRimozione::rimossa);
    EXPECT_EQ(flag(), (QList<bool>{false, true, true, false, false, false}));
    // The log holds the date and the two teams, quoted and ended by CRLF; competition and season
    // are left out.
    EXPECT_EQ(leggi("cancel.dat"), QByteArray("\"11/03/2026\",\"Eta\",\"Theta\"\r\n"));

    struct Caso {
        const char* nome;
        PartitaScelta partita;
        EsitoRimozione atteso;
    } casi[] = {
        {"teams swapped", {"C", "S", "cl0001.mdb", "2", "10/03/2026", "Delta", "Gamma"}, EsitoRimozione::non_trovata},
        {"no date", {"C", "S", "cl0001.mdb", "2", "10-03", "Gamma", "Delta"}, EsitoRimozione::non_trovata},
        {"missing archive", {"C", "S", "cl0002.mdb", "2", "10/03/2026", "Gamma", "Delta"}, EsitoRimozione::illeggibile},
        {"a path for a name", {"C", "S", "../cl0001.mdb", "2", "10/03/2026", "Gamma", "Delta"}, EsitoRimozione::illeggibile},
    };
    // These cases run after Eta-Theta was removed, so the expected flags and log are the ones that
    // removal left: a refused request must neither clear a flag nor add a line.
    for (const auto& c : casi) {
        EXPECT_EQ(rimuovi_partita_coppa(cartella, c.partita), c.atteso) << c.nome;
        EXPECT_EQ(flag(), (QList<bool>{false, true, true, false, false, false})) << c.nome;
        EXPECT_EQ(leggi("cancel.dat"), QByteArray("\"11/03/2026\",\"Eta\",\"Theta\"\r\n")) << c.nome;
    }
}

TEST_F(PartiteCoppa, WhenTheLogCannotBeWrittenTheFlagStays) {
    carica_partite_coppa(cartella / "cl0001.mdb", true);
    // A folder cannot be opened as a file for writing, so the log step fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("cancel.dat"));  // a folder where the log should be
    const PartitaScelta gamma{"Coppa Italia", "2025/2026", "cl0001.mdb", "2", "10/03/2026", "Gamma", "Delta"};
    EXPECT_EQ(rimuovi_partita_coppa(cartella, gamma), EsitoRimozione::non_registrata);
    // Row 2 is still flagged: a match that could not be logged stays in the selection.
    EXPECT_EQ(flag(), (QList<bool>{false, true, true, true, false, false}));
}

} // namespace
