// Compacting an archive while the other program works on it: the companion's cup chooser writes
// its flags into a cup archive that the cup window compacts after every saved match.
#include "core/archives/compattazione.h"

#include "core/analysis/partite_coppa.h"
#include "core/archives/championship/compattazione.h"
#include "core/archives/cups/archivio.h"
#include "core/db/database.h"
#include "support/figlio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
namespace fs = std::filesystem;

namespace {

constexpr int kPartite = 300;

class CompattazioneCondivisa : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = fs::path(dir.path().toStdString());
        coppa::crea_archivio_coppa(cartella, "Coppa Uefa", "2010/2011", "cl0001.mdb");
        auto db = db::Database::open(file());
        db::Transaction t(db);
        // Some bulk, so that a compaction takes a while.
        for (int i = 0; i < kPartite; ++i)
            db.exec(R"(INSERT INTO "archivio" ("data", "squadraA", "squadraB", "fase", "analizza")
                       VALUES ('2011-03-01', ?, ?, hex(randomblob(400)), 0))",
                    {QStringLiteral("Casa%1").arg(i), QStringLiteral("Ospite%1").arg(i)});
        t.commit();
    }
    fs::path file() const { return cartella / "cl0001.mdb"; }

    static analisi::PartitaArchivioCoppa spuntata(int i) {
        analisi::PartitaArchivioCoppa p;
        p.data = QDate(2011, 3, 1);
        p.squadra_a = QStringLiteral("Casa%1").arg(i);
        p.squadra_b = QStringLiteral("Ospite%1").arg(i);
        p.analizza = true;
        return p;
    }

    QTemporaryDir dir;
    fs::path cartella;
};

// The other program ticks one match at a time while this one compacts over and over: the archive
// stays whole and every tick reported done is there. A tick or a compaction may be refused while
// the other holds the archive, never lost.
TEST_F(CompattazioneCondivisa, FlagsWrittenByTheOtherProgramSurviveEveryCompaction) {
    Figlio altro_programma(
        [&](int i) -> char {
            try {
                analisi::scrivi_analizza(file(), {spuntata(i)});
                return 'x';
            } catch (const std::exception&) {
                return '-';
            }
        },
        kPartite);
    int compattazioni = 0;
    while (altro_programma.in_corso()) {
        try {
            coppa::compatta_coppa(cartella, "cl0001.mdb");
            ++compattazioni;
        } catch (const coppa::ErroreArchivio& e) {
            EXPECT_EQ(e.testo(), archivi::testo_archivio_in_uso) << e.dettaglio().toStdString();
        }
    }
    const QByteArray esiti = altro_programma.esiti();
    ASSERT_EQ(esiti.size(), kPartite);
    EXPECT_GT(compattazioni, 0);

    auto db = db::Database::open(file(), true);
    ASSERT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
    int mancanti = 0;
    for (int i = 0; i < kPartite; ++i)
        if (esiti[i] == 'x')
            mancanti += db.scalar(R"(SELECT "analizza" FROM "archivio" WHERE "squadraA" = ?)", {spuntata(i).squadra_a})
                            .toInt() != 1;
    EXPECT_EQ(mancanti, 0) << esiti.count('x') << " ticks reported done";
}

// While the other program keeps a write of its own open past the wait, the compaction gives up
// and says the archive is in use; the other program's write then completes on the archive as it was.
TEST_F(CompattazioneCondivisa, AnArchiveKeptLockedIsReportedInUseAndLeftToItsWriter) {
    auto altro = db::Database::open(file());
    altro.exec("BEGIN IMMEDIATE");
    altro.exec(R"(UPDATE "archivio" SET "analizza" = 1 WHERE "squadraA" = 'Casa7')");
    try {
        coppa::compatta_coppa(cartella, "cl0001.mdb");
        ADD_FAILURE() << "compacted a locked archive";
    } catch (const coppa::ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), archivi::testo_archivio_in_uso);
    }
    altro.exec("COMMIT");
    auto db = db::Database::open(file(), true);
    EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(db.scalar(R"(SELECT count(*) FROM "archivio" WHERE "analizza" = 1)").toInt(), 1);
}

// A damaged archive or one of another kind is not rebuilt: the failure names the step.
TEST_F(CompattazioneCondivisa, AnArchiveFailingTheCheckIsLeftAsItWas) {
    EXPECT_THROW(archivi::compatta(file(), "calendario", "Impossibile compattare il campionato"),
                 campionato::ErroreArchivio);  // a cup archive has no calendario
    try {
        archivi::compatta(cartella / "cl0002.mdb", "archivio", "Impossibile compattare la competizione");
        ADD_FAILURE() << "compacted a missing archive";
    } catch (const campionato::ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), "Impossibile compattare la competizione");
    }
    EXPECT_FALSE(fs::exists(cartella / "cl0002.mdb"));
}

} // namespace
