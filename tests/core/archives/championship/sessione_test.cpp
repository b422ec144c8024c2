/*
 * Runs a championship season session against real archive files in temporary folders: opening,
 * saving match days, computing standings and compacting. Saving a match day sets the stored team
 * table back to -1, and asking for the standings computes them from the match days and stores them
 * if they differ. Several tests therefore compare a file's bytes and write time before and after,
 * to tell a plain read from a write. They close the session before most of these comparisons and
 * reopen it for the next step.
 */
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/sessione.h"
#include "core/db/database.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace vm;
using namespace vm::campionato;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts in an empty folder of its
// own and file names do not clash between tests.
struct SessioneTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path cartella() const { return fs::path(dir.path().toStdString()); }
    QString crea(const QString& serie, int squadre, int giornate) {
        return crea_archivio(cartella(), {serie, "2023/2024", squadre, giornate});
    }
    // Fills a single pairing: teams count from slot 1, home then away, and the goals go at index
    // 16, the ones the standings are computed from. The other slots stay blank.
    static GiornataTesti partita(const char* casa, const char* fuori, const char* gc, const char* gf) {
        GiornataTesti g;
        g.squadre[1] = casa;
        g.squadre[2] = fuori;
        g.golcasa[16] = gc;
        g.golfuori[16] = gf;
        return g;
    }
};

} // namespace

TEST_F(SessioneTest, CountsComeFromTheArchiveItself) {
    struct Caso { int squadre, giornate, partite; };
    // Matches per day are half the teams, rounded down: 19 teams give 9, with one team resting,
    // and 20 give 10.
    for (const Caso c : {Caso{20, 38, 10}, Caso{19, 6, 9}, Caso{6, 6, 3}, Caso{30, 50, 15}}) {
        SCOPED_TRACE(c.squadre);
        const QString nome = crea("A", c.squadre, c.giornate);
        Sessione s;
        // Calls through the base reference check the interface shared by archive sessions; what
        // belongs to a championship is asked of the session itself.
        vm::archivi::SessioneArchivio& archivio = s;
        archivio.apri(cartella(), nome);
        EXPECT_TRUE(archivio.aperta());
        EXPECT_EQ(archivio.file(), nome);
        EXPECT_EQ(archivio.squadre(), c.squadre);
        EXPECT_EQ(archivio.giornate(), c.giornate);
        EXPECT_EQ(s.partite(), c.partite);
        EXPECT_EQ(s.serie(), "A");
        EXPECT_EQ(s.sigla(), "Ita - A");
        EXPECT_EQ(s.stagione(), "2023/2024");
        archivio.chiudi();
        EXPECT_FALSE(archivio.aperta());
        // Closing has to clear the counts and the file name, or a caller would still see the
        // season just left.
        EXPECT_EQ(archivio.squadre(), 0);
        EXPECT_EQ(archivio.giornate(), 0);
        EXPECT_TRUE(archivio.file().isEmpty());
    }
}

// Opening and reading a season write nothing; its first write adds the date columns and rebuilds
// the team table at -1 in that write's own transaction: a write refused or undone takes them back too.
TEST_F(SessioneTest, OpeningWritesNothingAndTheFirstWriteMakesWhatTheOpeningOwes) {
    const QString nome = crea("A", 6, 4);
    const fs::path file = cartella() / nome.toStdString();
    // The write time is compared along with the bytes, so a write that puts back identical content
    // can still be noticed.
    const auto contenuto = [&] {
        std::ifstream f(file, std::ios::binary);
        return std::make_pair(std::string(std::istreambuf_iterator<char>(f), {}), fs::last_write_time(file));
    };
    // Reads over a connection of its own, so while the session is open it sees only what has been
    // committed.
    const auto date_e_squadre = [&] {
        auto db = db::Database::open(file, true);
        return std::make_pair(forma_calendario(db).colonne_data, db.select("SELECT \"squadre\", \"cl1\", \"cl2\" FROM \"squadre\" ORDER BY rowid"));
    };
    const auto creato = contenuto();
    Sessione s;
    s.apri(cartella(), nome);
    ASSERT_TRUE(s.giornata(1));
    s.chiudi();
    EXPECT_TRUE(contenuto() == creato);
    EXPECT_EQ(date_e_squadre().first, 0);  // read: no date columns added

    s.apri(cartella(), nome);
    GiornataTesti doppia = partita("Gamma", "Gamma", "1", "0");
    // A team playing itself is refused as a duplicate, before anything reaches the file.
    EXPECT_EQ(s.salva_giornata(1, doppia).tipo, EsitoSalvataggio::Duplicata);
    // The save inside reports success, yet the exception leaving the outer transaction undoes it
    // and reaches the caller. The date columns added by that first write have to go with it.
    EXPECT_THROW(s.in_una_transazione([&] {
        GiornataTesti g = partita("alfa", "beta", "2", "0");
        ASSERT_EQ(s.salva_giornata(1, g).tipo, EsitoSalvataggio::Salvata);
        throw std::runtime_error("interrotta");
    }),
                 std::runtime_error);
    EXPECT_TRUE(contenuto() == creato);  // refused, undone: nothing of the opening written either
    GiornataTesti g = partita("alfa", "beta", "2", "0");
    ASSERT_EQ(s.salva_giornata(1, g).tipo, EsitoSalvataggio::Salvata);
    EXPECT_EQ(date_e_squadre().first, 3);
    // Asking for the standings here also stores them, which the read-only part below relies on.
    ASSERT_EQ(s.classifica().size(), 2);
    s.chiudi();

    // The standings stay as stored while the season is only read...
    const auto con_classifica = contenuto();
    s.apri(cartella(), nome);
    ASSERT_TRUE(s.giornata(1));
    EXPECT_EQ(s.giornata(1)->squadre[1], "Alfa");
    s.chiudi();
    EXPECT_TRUE(contenuto() == con_classifica);
    // Beta lost 2-0 and has -1 in cl1 beside 1 in cl2, so a -1 in cl1 alone does not tell a reset
    // row from a computed one. After a save both columns hold -1.
    EXPECT_EQ(date_e_squadre().second, QList<db::Row>({{"Alfa", 3, 1}, {"Beta", -1, 1}}));
    // ... and the next write starts from the teams at -1, then saves.
    s.apri(cartella(), nome);
    GiornataTesti g2 = partita("Beta", "Alfa", "1", "1");
    ASSERT_EQ(s.salva_giornata(2, g2).tipo, EsitoSalvataggio::Salvata);
    s.chiudi();
    EXPECT_EQ(date_e_squadre().second, QList<db::Row>({{"Alfa", -1, -1}, {"Beta", -1, -1}}));
}

// Viewing the standings of every shipped season writes nothing, at the first view and the next;
// standings stored otherwise are written once, as computed, then only read.
TEST(SessioneStagioniSpedite, ViewingTheStandingsWritesOnlyStandingsThatDiffer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path cartella = dir.path().toStdString();
    const QStringList spedite = QDir(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi")).entryList({"ca*.mdb"}, QDir::Files, QDir::Name);
    // Without this an empty or missing folder would let the loop below pass with nothing checked.
    ASSERT_GE(spedite.size(), 33);
    // A day back is far beyond the resolution of file times, so any later write gives a clearly
    // different time.
    const auto ieri = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const auto contenuto = [&](const QString& nome) {
        const fs::path file = cartella / nome.toStdString();
        std::ifstream f(file, std::ios::binary);
        return std::make_pair(std::string(std::istreambuf_iterator<char>(f), {}), fs::last_write_time(file));
    };
    // Overwrites whatever an earlier round left, so each case starts from the shipped bytes.
    const auto copia = [&](const QString& nome) {
        const fs::path file = cartella / nome.toStdString();
        fs::copy_file(fs::path(VELMAR_PROGRAM_DIR "/archivi") / nome.toStdString(), file, fs::copy_options::overwrite_existing);
        fs::last_write_time(file, ieri);  // a write would show in the time too
    };
    // One complete viewing: open, compute, close. The session is closed before the caller looks at
    // the file, so whatever the viewing wrote is already there.
    const auto guarda = [&](const QString& nome) {
        Sessione s;
        s.apri(cartella, nome);
        const auto righe = s.classifica();
        s.chiudi();
        return righe;
    };
    for (const QString& nome : spedite) {
        SCOPED_TRACE(nome.toStdString());
        copia(nome);
        const auto spedita = contenuto(nome);
        const auto righe = guarda(nome);
        EXPECT_GE(righe.size(), 18);
        EXPECT_GT(righe.first().valore(Punti), 0);
        guarda(nome);
        EXPECT_TRUE(contenuto(nome) == spedita);
    }

    // Stored standings that differ from the computed ones in any way are written.
    const QString nome = spedite.first();
    // Each edit is one kind of difference the comparison has to notice: a changed number, a Null,
    // text in a number column, the case of a name, a row missing, a row too many, an empty table
    // and the reset state.
    const char* diverse[] = {
        "UPDATE \"squadre\" SET \"cl1\" = \"cl1\" + 1 WHERE rowid = (SELECT max(rowid) FROM \"squadre\")",
        "UPDATE \"squadre\" SET \"cl17\" = NULL WHERE rowid = (SELECT min(rowid) FROM \"squadre\")",
        "UPDATE \"squadre\" SET \"cl5\" = 'x'",
        "UPDATE \"squadre\" SET \"squadre\" = upper(\"squadre\") WHERE rowid = (SELECT min(rowid) FROM \"squadre\")",
        "DELETE FROM \"squadre\" WHERE rowid = (SELECT max(rowid) FROM \"squadre\")",
        "INSERT INTO \"squadre\" (\"squadre\") VALUES ('Altra')",
        "DELETE FROM \"squadre\"",
        "UPDATE \"squadre\" SET \"cl1\" = -1, \"cl2\" = -1",  // as a save leaves them
    };
    copia(nome);
    const auto spedita = contenuto(nome);
    // The expected standings come from the unedited copy. They serve for every edit because the
    // edits touch only the stored team table and not the match days.
    const auto attese = guarda(nome);
    for (const char* modifica : diverse) {
        SCOPED_TRACE(modifica);
        copia(nome);
        {
            // The connection lives only in this block, so it is gone before the write time is set
            // back below.
            auto db = db::Database::open(cartella / nome.toStdString());
            db.exec(QString::fromLatin1(modifica));
        }
        fs::last_write_time(cartella / nome.toStdString(), ieri);
        const auto cambiata = contenuto(nome);
        // An edit that changed nothing would make the rest of the round meaningless, so the test
        // stops here.
        ASSERT_FALSE(cambiata.first == spedita.first);
        // The rows are computed from the match days, so a team deleted from or added to the stored
        // table does not change their number.
        EXPECT_EQ(guarda(nome).size(), attese.size());
        const auto scritta = contenuto(nome);
        EXPECT_FALSE(scritta.first == cambiata.first);
        EXPECT_NE(scritta.second, ieri);
        {
            auto db = db::Database::open(cartella / nome.toStdString(), true);
            // The stored table has to equal the computed standings again, whatever the edit did to
            // it.
            EXPECT_TRUE(classifica_scritta(db, attese));
        }
        guarda(nome);
        EXPECT_TRUE(contenuto(nome) == scritta);  // then only read
    }
}

TEST_F(SessioneTest, SavesAMatchDayAndComputesTheStandingsOfEveryDay) {
    const QString nome = crea("A", 6, 4);
    Sessione s;
    s.apri(cartella(), nome);
    GiornataTesti g1 = partita("alfa", "beta", "10", "9");
    ASSERT_EQ(s.salva_giornata(1, g1).tipo, EsitoSalvataggio::Salvata);
    EXPECT_EQ(g1.squadre[1], "Alfa");  // capitalised in the grid's texts too
    GiornataTesti g2 = partita("Beta", "Alfa", "1", "1");
    ASSERT_EQ(s.salva_giornata(2, g2).tipo, EsitoSalvataggio::Salvata);
    GiornataTesti doppia = partita("Gamma", "Gamma", "1", "0");
    EXPECT_EQ(s.salva_giornata(3, doppia).tipo, EsitoSalvataggio::Duplicata);
    // The season was created with 4 match days, so day 9 has no row to save into.
    EXPECT_EQ(s.salva_giornata(9, g2).tipo, EsitoSalvataggio::GiornataMancante);

    const auto letta = s.giornata(2);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->squadre[1], "Beta");
    EXPECT_EQ(letta->golfuori[16], "1");
    EXPECT_FALSE(s.giornata(9));

    const auto c = s.classifica();
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].squadra, "Alfa");
    // Alfa won 10-9 and drew 1-1: 3 + 1 = 4 points and 10 + 1 = 11 goals scored. Beta has the
    // point of the draw, and its defeat counts as away because Alfa was at home on day 1.
    EXPECT_EQ(c[0].cl[Punti], 4);
    EXPECT_EQ(c[0].cl[Fatti], 11);
    EXPECT_EQ(c[1].squadra, "Beta");
    EXPECT_EQ(c[1].cl[Punti], 1);
    EXPECT_EQ(c[1].cl[PerseFuori], 1);
}

TEST_F(SessioneTest, ADutchSeriesAdmitsATeamTwiceOnOneDate) {
    Sessione s;
    // The series code decides the duplicate check: the same kind of pairing is refused in the
    // tests that use series "A".
    s.apri(cartella(), crea("HO1", 6, 4));
    GiornataTesti g = partita("Ajax", "Ajax", "1", "0");
    EXPECT_EQ(s.salva_giornata(1, g).tipo, EsitoSalvataggio::Salvata);
}

TEST_F(SessioneTest, BadNamesAndBrokenFilesLeaveTheSessionClosed) {
    Sessione s;
    // A good archive is opened first, so the failures below also have to close a session that was
    // already open.
    s.apri(cartella(), crea("A", 6, 4));
    // A name with a path in it is refused, which keeps the session inside its folder.
    EXPECT_THROW(s.apri(cartella(), "../ca0001.mdb"), ErroreArchivio);
    EXPECT_FALSE(s.aperta());
    EXPECT_THROW(s.apri(cartella(), "ca0077.mdb"), ErroreArchivio);  // no such file
    EXPECT_FALSE(s.aperta());
    {
        // A valid database without the tables of a season, so it is the content that makes the
        // opening fail and not the file format.
        auto vuoto = db::Database::create(cartella() / "ca0078.mdb");
        vuoto.createTable("altro", {{"x"}});
    }
    EXPECT_THROW(s.apri(cartella(), "ca0078.mdb"), ErroreArchivio);
    EXPECT_FALSE(s.aperta());
    // Closed: nothing to read, save or count.
    GiornataTesti g;
    // On a closed session these calls answer with an empty or negative result instead of throwing.
    EXPECT_FALSE(s.giornata(1));
    EXPECT_EQ(s.salva_giornata(1, g).tipo, EsitoSalvataggio::GiornataMancante);
    EXPECT_TRUE(s.classifica().isEmpty());
    EXPECT_FALSE(s.compatta());
}

TEST_F(SessioneTest, CompactingKeepsTheSeasonOpenWithItsMatchDays) {
    const QString nome = crea("A", 6, 4);
    Sessione s;
    s.apri(cartella(), nome);
    GiornataTesti g = partita("alfa", "beta", "2", "0");
    ASSERT_EQ(s.salva_giornata(1, g).tipo, EsitoSalvataggio::Salvata);
    {
        // A scratch file left by an interrupted run, and not even a database. Compaction has to
        // succeed with it in the way and leave none behind.
        std::ofstream avanzo(cartella() / "dbtmp.mdb");
        avanzo << "left over";
    }
    EXPECT_TRUE(s.compatta());
    EXPECT_TRUE(s.aperta());
    // The session still answers for the same file, so the caller need not open it again after
    // compacting.
    EXPECT_EQ(s.file(), nome);
    EXPECT_EQ(s.giornate(), 4);
    EXPECT_FALSE(fs::exists(cartella() / "dbtmp.mdb"));
    ASSERT_TRUE(s.giornata(1));
    EXPECT_EQ(s.giornata(1)->squadre[2], "Beta");
}
