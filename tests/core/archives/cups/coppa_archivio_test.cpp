/*
 * Takes cup archives through their whole life in a temporary folder: creation, the cup list,
 * saving and completing matches, the integrity check, compaction and deletion. Some operations are
 * free functions given a folder and a file name, others go through a session that keeps one
 * archive open. The folder comes from the global program state, which the fixture redirects before
 * each test and puts back afterwards. Several tests list the folder at the end, since no operation
 * may leave scratch files there.
 */
#include "core/archives/cups/archivio.h"
#include "core/archives/cups/sessione.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

using namespace vm;
using namespace vm::coppa;
namespace fs = std::filesystem;

namespace {

class Coppe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The archive folder is derived from the program state, so the state has to be redirected
        // before it is read on the next line.
        vm::programma::imposta_cartelle(dir.path());
        cartella = fs::path(vm::programma::stato().percorso_archivi.toStdString());
        fs::create_directories(cartella);
    }
    void TearDown() override { vm::programma::stato() = prima; }

    QByteArray leggi(const QString& nome) const {
        QFile f(QString::fromStdString((cartella / nome.toStdString()).string()));
        // A marker instead of empty bytes, so that a file that has vanished does not compare equal
        // to an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList file_cartella() const {
        return QDir(QString::fromStdString(cartella.string())).entryList(QDir::Files, QDir::Name);
    }
    // Indexes in testo follow the columns of the archivio table: teams at 2 and 3, up to eight
    // results at 4 to 11, phase at 12 and group at 13. Results beyond the eighth are ignored.
    static PartitaCoppa partita(QDate d, const QString& a, const QString& b, QStringList risultati = {},
                                const QString& fase = {}, const QString& gruppo = {}) {
        PartitaCoppa p;
        p.data = d;
        p.testo[2] = a;
        p.testo[3] = b;
        for (int i = 0; i < risultati.size() && i < 8; ++i) p.testo[4 + i] = risultati[i];
        p.testo[12] = fase;
        p.testo[13] = gruppo;
        return p;
    }

    QTemporaryDir dir;
    // Copied when the fixture is built, so before SetUp redirects the state. Taken any later, it
    // would hold the temporary folder and TearDown would restore the wrong one.
    vm::programma::StatoProgramma prima = vm::programma::stato();
    fs::path cartella;
};

TEST_F(Coppe, CreationTakesTheLowestFreeNameAndDescribesTheArchive) {
    EXPECT_EQ(crea_archivio_coppa(cartella, "Coppa Uefa", "2010/2011"), "cl0001.mdb");
    // Asking for cl0003 by name leaves a gap at 2, which the next creation without a name has to
    // fill.
    EXPECT_EQ(crea_archivio_coppa(cartella, "Coppa Uefa", "2012/2013", "cl0003.mdb"), "cl0003.mdb");
    EXPECT_EQ(crea_archivio_coppa(cartella, " Uefa Champions League ", "2011/2012"), "cl0002.mdb");
    EXPECT_EQ(file_cartella(), (QStringList{"cl0001.mdb", "cl0002.mdb", "cl0003.mdb"}));  // nothing left beside

    auto db = db::Database::open(cartella / "cl0002.mdb", true);
    const auto desc = db.select("SELECT serie, stagione, squadre FROM \"desc\"");
    ASSERT_EQ(desc.size(), 1);
    EXPECT_EQ(desc[0][0].toString(), " Uefa Champions League ");  // stored as typed
    EXPECT_EQ(desc[0][1].toString(), "2011/2012");
    // A cup archive stores no team count: the Null comes back as an invalid QVariant.
    EXPECT_FALSE(desc[0][2].isValid());
    EXPECT_EQ(db.fieldNames("archivio"),
              (QStringList{"ID", "data", "squadraA", "squadraB", "risA1", "risB1", "risA", "risB", "risAs", "risBs",
                           "risAr", "risBr", "fase", "gruppo", "analizza"}));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM archivio").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM archivio2").toInt(), 0);
}

TEST_F(Coppe, CreationRefusesWhatWouldBreakTheListAndStopsAtTheLimit) {
    // An empty name, a blank one and one with double quotes are refused with the same message, and
    // before any file is made, as the empty folder below shows.
    for (const QString& serie : {QString(), QString("  "), QString("Coppa \"Uefa\"")}) {
        try {
            crea_archivio_coppa(cartella, serie, "2011/2012");
            ADD_FAILURE() << "accepted " << serie.toStdString();
        } catch (const ErroreArchivio& e) {
            EXPECT_EQ(e.testo(), testo_nome_non_valido);
        }
    }
    EXPECT_TRUE(file_cartella().isEmpty());
    // The whole name has to fit the pattern: a correct beginning followed by more text is refused.
    EXPECT_THROW(crea_archivio_coppa(cartella, "Coppa", "2011/2012", "cl0001.mdb.bak"), ErroreArchivio);

    // Empty files are enough to use up every number, since a name counts as taken when its file
    // exists.
    for (int i = 1; i <= massimo_archivi_coppa; ++i) std::ofstream(cartella / nome_coppa(i).toStdString());
    try {
        crea_archivio_coppa(cartella, "Coppa Uefa", "2011/2012");
        ADD_FAILURE() << "created past the limit";
    } catch (const ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), testo_limite_archivi);
    }
    EXPECT_EQ(file_cartella().size(), massimo_archivi_coppa);
    EXPECT_FALSE(fs::exists(cartella / "cl9999.mdb"));
}

TEST_F(Coppe, SeasonsRunToTheOneBeginningThisYear) {
    struct Caso { QDate oggi; QString proposta, ultima; };
    // The last season offered begins in the current year, while the proposed one depends on the
    // month: March 2012 proposes 2011/2012, September 2012 proposes 2012/2013.
    for (const auto& c : {Caso{{2012, 3, 15}, "2011/2012", "2012/2013"}, Caso{{2012, 9, 15}, "2012/2013", "2012/2013"},
                          Caso{{2025, 2, 10}, "2024/2025", "2025/2026"}, Caso{{2024, 10, 1}, "2024/2025", "2024/2025"}}) {
        const auto s = stagioni_offerte(c.oggi);
        EXPECT_EQ(s.stagioni.first(), "1990/1991");
        EXPECT_EQ(s.stagioni.last(), c.ultima);
        // The proposal is an index into the list. value() gives an empty text when it is out of
        // range, so a wrong index fails the comparison instead of crashing.
        EXPECT_EQ(s.stagioni.value(s.proposta), c.proposta) << c.oggi.toString().toStdString();
    }
}

TEST_F(Coppe, TheListIsRebuiltAndSortedWithoutWorkDatabases) {
    crea_archivio_coppa(cartella, "Coppa Uefa", "2010/2011");
    crea_archivio_coppa(cartella, "Uefa Champions League", "2011/2012");
    crea_archivio_coppa(cartella, "Coppa Uefa", "2011/2012");
    {
        auto db = db::Database::create(cartella / "cl0004.mdb");  // no desc row: left out
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
    }
    EXPECT_TRUE(vm::archivi::aggiorna_lista_coppe().ok());
    const auto righe = analisi::leggi_list2(cartella / "list2.dat");
    QStringList file;
    for (const auto& r : righe) file << r.file;
    // The newer season comes first, and within 2011/2012 Coppa Uefa precedes Uefa Champions
    // League, whatever the order of creation.
    EXPECT_EQ(file, (QStringList{"cl0003.mdb", "cl0002.mdb", "cl0001.mdb"}));
    EXPECT_FALSE(fs::exists(cartella / "tmp.mdb"));
    EXPECT_FALSE(fs::exists(cartella / "tmp2.mdb"));
}

TEST_F(Coppe, MatchesAreStoredTrimmedAndDuplicatesRefused) {
    const QString nome = crea_archivio_coppa(cartella, "Coppa Uefa", "2011/2012");
    coppa::Sessione s;
    s.apri(cartella, nome);
    // Results start at index 4 of testo, so " 2 " lands at 6 and has to be stored as "2", while
    // the empty and blank ones at 8 and 9 become Null.
    auto p1 = partita({2012, 3, 12}, " Juventus ", "Milan", {"1", "0", " 2 ", "1", "", " "}, "Ottavi", "");
    auto p2 = partita({2012, 3, 5}, "Inter", "L'Aquila");
    EXPECT_EQ(s.salva_partita(p1), coppa::Sessione::Esito::salvata);
    EXPECT_EQ(s.salva_partita(p2), coppa::Sessione::Esito::salvata);
    // Two matches are the same when date, home team and away team agree, ignoring case. With the
    // teams swapped it is another match.
    auto dup = partita({2012, 3, 12}, "JUVENTUS", "milan");
    EXPECT_EQ(s.salva_partita(dup), coppa::Sessione::Esito::duplicata);
    auto rovescia = partita({2012, 3, 12}, "Milan", "Juventus");
    EXPECT_EQ(s.salva_partita(rovescia), coppa::Sessione::Esito::salvata);
    auto senza = partita({2012, 3, 12}, "Milan", "");
    EXPECT_EQ(s.salva_partita(senza), coppa::Sessione::Esito::incompleta);

    const auto partite = s.partite();
    ASSERT_EQ(partite.size(), 3);
    EXPECT_EQ(partite[0].squadra_b(), "L'Aquila");  // date order
    EXPECT_EQ(partite[1].squadra_a(), "Juventus");
    EXPECT_EQ(partite[1].testo[6], "2");
    EXPECT_TRUE(partite[1].testo[8].isNull());   // empty box: Null
    EXPECT_TRUE(partite[1].testo[9].isNull());
    EXPECT_TRUE(partite[1].testo[13].isNull());
    EXPECT_EQ(partite[1].testo[12], "Ottavi");

    // Editing a stored match into another's key is refused too; its own key is its own.
    auto modifica = partite[2];
    // This is Milan - Juventus of 12 March. Retyped as juventus - MILAN it falls on the key of the
    // match stored first.
    modifica.testo[2] = "juventus";
    modifica.testo[3] = "MILAN";
    EXPECT_EQ(s.salva_partita(modifica), coppa::Sessione::Esito::duplicata);
    auto stessa = partite[1];
    // Only a result changes, so the duplicate check has to leave out the record being saved, or no
    // stored match could be edited.
    stessa.testo[6] = "3";
    EXPECT_EQ(s.salva_partita(stessa), coppa::Sessione::Esito::salvata);

    // Names are added once, without case.
    auto db = db::Database::open(cartella / nome.toStdString(), true);
    // Juventus, Milan, Inter and L'Aquila. The refused saves and the other spellings add no name.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM archivio2").toInt(), 4);
}

TEST_F(Coppe, CompletionTakesTheTypedTextLiterally) {
    const QString nome = crea_archivio_coppa(cartella, "Coppa", "2011/2012");
    coppa::Sessione s;
    s.apri(cartella, nome);
    for (auto p : {partita({2012, 1, 1}, "Juventus", "Ajax"), partita({2012, 1, 2}, "Jablonec", "100% Club"),
                   partita({2012, 1, 3}, "A_B", "Zurigo")})
        ASSERT_EQ(s.salva_partita(p), coppa::Sessione::Esito::salvata);
    struct Caso { const char* testo; const char* atteso; };
    // Only the beginning of a name counts, without case, and the first in alphabetical order wins:
    // "j" gives Jablonec before Juventus, and "AX" does not find Ajax. The SQL wildcards stand for
    // themselves: "A_" finds A_B and not Ajax, and "%" alone finds nothing because no name begins
    // with it.
    for (const auto& c : {Caso{"j", "Jablonec"}, Caso{"JU", "Juventus"}, Caso{"%", ""}, Caso{"_", ""},
                          Caso{"100%", "100% Club"}, Caso{"A_", "A_B"}, Caso{"AX", ""}, Caso{"x", ""}})
        EXPECT_EQ(s.completa_squadra(c.testo), c.atteso) << c.testo;
}

TEST_F(Coppe, ListingsDeletionAndCompactionWorkOnTheOpenArchive) {
    const QString nome = crea_archivio_coppa(cartella, "Coppa", "2011/2012");
    coppa::Sessione s;
    s.apri(cartella, nome);
    for (auto p : {partita({2012, 1, 3}, "L'Aquila", "B"), partita({2012, 1, 1}, "l'aquila", "C"),
                   partita({2012, 1, 2}, "D", "L'Aquila"), partita({2012, 1, 4}, "L'Aquila", "E")})
        ASSERT_EQ(s.salva_partita(p), coppa::Sessione::Esito::salvata);
    const auto a = s.partite_squadra("L'Aquila", Lato::squadra_a);
    // Both spellings of the home team count, in date order: C on the 1st, B on the 3rd, E on the
    // 4th. The apostrophe in the name must not upset the query.
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[0].squadra_b(), "C");
    EXPECT_EQ(a[2].squadra_b(), "E");
    EXPECT_EQ(s.partite_squadra("L'Aquila", Lato::squadra_b).size(), 1);
    EXPECT_TRUE(s.partite_squadra("", Lato::squadra_a).isEmpty());

    EXPECT_TRUE(s.elimina_partita(a[1].id));
    EXPECT_FALSE(s.elimina_partita(a[1].id));  // gone: nothing else is deleted
    auto sparita = a[1];
    // A match whose record has been deleted is reported as gone and not inserted again, as the
    // count of 3 after compacting confirms.
    EXPECT_EQ(s.salva_partita(sparita), coppa::Sessione::Esito::scomparsa);

    // Compacts the archive this session has open; the session has to come back on it with its
    // matches and series name.
    s.compatta();
    EXPECT_TRUE(s.aperta());
    EXPECT_EQ(s.partite().size(), 3);
    EXPECT_EQ(s.serie(), "Coppa");
    EXPECT_EQ(file_cartella(), QStringList{nome});  // no scratch copy left
}

TEST_F(Coppe, IntegrityCheckRemovesIncompleteMatchesInOneStep) {
    const QString nome = crea_archivio_coppa(cartella, "Coppa", "2011/2012");
    {
        coppa::Sessione s;
        s.apri(cartella, nome);
        for (auto p : {partita({2012, 1, 1}, "A", "B"), partita({2012, 1, 2}, "C", "D")})
            ASSERT_EQ(s.salva_partita(p), coppa::Sessione::Esito::salvata);
    }
    {
        auto db = db::Database::open(cartella / nome.toStdString());
        // Written straight into the table because a session refuses incomplete matches. The three
        // rows lack a date, have a blank team and have a Null team.
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES (NULL, 'E', 'F')");
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES ('2012-01-03', '  ', 'F')");
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES ('2012-01-04', 'E', NULL)");
    }
    // The result is the number of matches removed, so a second run on the cleaned archive gives 0.
    EXPECT_EQ(controllo_integrita(cartella, nome), 3);
    EXPECT_EQ(controllo_integrita(cartella, nome), 0);
    coppa::Sessione s;
    s.apri(cartella, nome);
    EXPECT_EQ(s.partite().size(), 2);  // complete matches without results stay
}

TEST_F(Coppe, AFailingCheckOrCompactionLeavesTheArchiveAsItWas) {
    const QString nome = crea_archivio_coppa(cartella, "Coppa", "2011/2012");
    {
        auto db = db::Database::open(cartella / nome.toStdString());
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES ('2012-01-03', 'A', 'B')");
        // This row is what the check tries to remove; without it there would be no deletion for
        // the trigger to stop.
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES (NULL, 'E', 'F')");
        // A row that cannot be deleted, as on a locked archive.
        db.exec("CREATE TRIGGER blocca BEFORE DELETE ON archivio BEGIN SELECT RAISE(ABORT, 'locked'); END");
    }
    const QByteArray originale = leggi(nome);
    EXPECT_THROW(controllo_integrita(cartella, nome), ErroreArchivio);
    // The comparison is on the bytes, so a check that had deleted something and only then failed
    // would show.
    EXPECT_EQ(leggi(nome), originale);

    // A file whose copy fails its check once made: the archive stays whole and alone.
    {
        // It has an empty desc table and no archivio table, so it is a readable database but not a
        // cup archive.
        auto db = db::Database::create(cartella / "cl0002.mdb");
        db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
    }
    const QByteArray altro = leggi("cl0002.mdb");
    EXPECT_THROW(compatta_coppa(cartella, "cl0002.mdb"), ErroreArchivio);
    EXPECT_EQ(leggi("cl0002.mdb"), altro);
    // The same two files as before the attempt: the failed copy is gone and the archive is still
    // under its own name.
    EXPECT_EQ(file_cartella(), (QStringList{nome, "cl0002.mdb"}));
    // Deletion refuses a name with a path too, so it cannot reach outside the archive folder.
    EXPECT_THROW(elimina_coppa(cartella, "../cl0001.mdb"), ErroreArchivio);
    elimina_coppa(cartella, "cl0002.mdb");
    EXPECT_EQ(file_cartella(), QStringList{nome});
}

} // namespace
