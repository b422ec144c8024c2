/*
 * Checks how the boxes of one match day become a calendar row and come back. salva_giornata
 * normalises the team names in the GiornataTesti it is given, refuses a doubled team and writes
 * the row whose c1 is the day; carica_giornata goes the other way. Archives come from apri(),
 * which also adds the date columns that a new archive lacks. The last test covers the separate
 * database of known team names that completes typed text.
 */
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/giornata.h"
#include "core/db/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

using namespace vm;
using namespace vm::campionato;
namespace fs = std::filesystem;

namespace {

struct GiornataTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path cartella() const { return fs::path(dir.path().toStdString()); }
    db::Database apri(int squadre, int giornate) {
        const QString nome = vm::campionato::crea_archivio(cartella(), {"A", "2010/2011", squadre, giornate});
        auto db = db::Database::open(cartella() / nome.toStdString());
        vm::campionato::aggiungi_colonne_date(db);
        return db;
    }
    // Twenty lower-case names in ten matches. Match m ends m-1 after a half time of 0-(m % 3), so
    // the away goals at the break are 2 in match 2 and 1 in match 10.
    static GiornataTesti venti() {
        GiornataTesti g;
        for (int i = 1; i <= 20; ++i) g.squadre[i] = QString("squadra %1").arg(QChar('a' + i - 1));
        for (int m = 1; m <= 10; ++m) {
            g.golcasa[m] = "0";
            g.golfuori[m] = QString::number(m % 3);
            g.golcasa[m + 15] = QString::number(m);
            g.golfuori[m + 15] = "1";
            g.date[m] = "12/09/2010";
        }
        return g;
    }
};

} // namespace

TEST_F(GiornataTest, SavesAMatchDayAndLoadsItBack) {
    auto db = apri(20, 38);
    vm::campionato::GiornataTesti g = venti();
    g.squadre[3] = "  aC   MILAN ";
    g.golfuori[15 + 2] = "";     // full-time away goals left empty
    g.date[4] = "31/02/2010";    // not a date
    ASSERT_EQ(vm::campionato::salva_giornata(db, 3, 20, g, "Ita - A").tipo, vm::campionato::EsitoSalvataggio::Salvata);
    EXPECT_EQ(g.squadre[3], "Ac   Milan");  // capitalised in the boxes too

    // Match m fills six columns from c(6m - 4): home, away, full-time goals, half-time goals.
    // Match 2 starts at c8, so c11 is its empty full-time away box and c12 and c13 are its half
    // time.
    const auto r = db.select("SELECT \"c2\", \"c8\", \"c11\", \"c12\", \"c13\", \"c61\", \"d1\", \"d4\" "
                             "FROM \"calendario\" WHERE \"c1\" = '3'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "Squadra A");
    EXPECT_EQ(r[0][1].toString(), "Ac   Milan");
    EXPECT_EQ(r[0][2].toString(), " ");       // empty box: a single blank
    EXPECT_EQ(r[0][3].toString(), "0");
    EXPECT_EQ(r[0][4].toString(), "2");
    EXPECT_EQ(r[0][5].toString(), "1");       // first-half away goals of match 10
    EXPECT_EQ(r[0][6].toString(), "2010-09-12");
    EXPECT_FALSE(r[0][7].isValid());
    EXPECT_FALSE(db.fieldNames("calendario").contains("d11"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"calendario\" WHERE \"c2\" IS NOT NULL").toInt(), 1);

    const auto letto = vm::campionato::carica_giornata(db, 3, 20);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->squadre[3], "Ac   Milan");
    EXPECT_EQ(letto->golfuori[17], "");
    EXPECT_EQ(letto->golcasa[16], "1");
    EXPECT_EQ(letto->date[1], "12/09/2010");
    EXPECT_EQ(letto->date[4], "");
    EXPECT_EQ(letto->squadre[21], "");

    EXPECT_FALSE(vm::campionato::carica_giornata(db, 39, 20));
    EXPECT_EQ(vm::campionato::salva_giornata(db, 39, 20, g, "Ita - A").tipo, vm::campionato::EsitoSalvataggio::GiornataMancante);
}

TEST_F(GiornataTest, ATeamTwiceOnOneDateIsRefusedUnlessTheSeriesIsDutch) {
    struct Caso { const char* data2; const char* data7; const char* sigla; bool salvata; };
    // Two empty dates count as the same date, different dates are accepted, and the Hol sigla lets
    // the same team through twice.
    const Caso casi[] = {
        {"12/09/2010", "12/09/2010", "Ita - A", false},
        {"12/09/2010", "13/09/2010", "Ita - A", true},
        {"", "", "Ita - A", false},
        {"12/09/2010", "12/09/2010", "Hol - Eredivisie", true},
    };
    for (const auto& c : casi) {
        auto db = apri(20, 6);
        vm::campionato::GiornataTesti g = venti();
        // Box 3 is the home side of match 2 and box 14 the away side of match 7; the two spellings
        // become equal only once capitalised.
        g.squadre[3] = "juventus";   // row 2
        g.squadre[14] = "JUVENTUS";  // row 7
        g.date[2] = c.data2;
        g.date[7] = c.data7;
        const auto esito = vm::campionato::salva_giornata(db, 1, 20, g, c.sigla);
        EXPECT_EQ(esito.tipo == vm::campionato::EsitoSalvataggio::Salvata, c.salvata) << c.data2 << c.data7 << c.sigla;
        if (!c.salvata) {
            EXPECT_EQ(esito.squadra, "Juventus");
            EXPECT_FALSE(db.scalar("SELECT \"c2\" FROM \"calendario\" WHERE \"c1\" = '1'").isValid());
        }
        // Closing first lets the file be removed on Windows too, and removing it makes the next
        // apri() get ca0001.mdb again.
        db.close();
        fs::remove(cartella() / "ca0001.mdb");
    }
}

TEST_F(GiornataTest, AFailedWriteIsReportedAndKeepsTheRow) {
    {
        auto db = apri(6, 6);
        vm::campionato::GiornataTesti g;
        g.squadre[1] = "Alfa";
        ASSERT_EQ(vm::campionato::salva_giornata(db, 2, 6, g, "Ita - A").tipo, vm::campionato::EsitoSalvataggio::Salvata);
    }
    // Opening read-only makes the update fail for certain; the writing connection above has been
    // closed by its block.
    auto sola_lettura = db::Database::open(cartella() / "ca0001.mdb", true);
    vm::campionato::GiornataTesti g;
    g.squadre[1] = "Beta";
    EXPECT_THROW(vm::campionato::salva_giornata(sola_lettura, 2, 6, g, "Ita - A"), vm::campionato::ErroreArchivio);
    EXPECT_EQ(sola_lettura.scalar("SELECT \"c2\" FROM \"calendario\" WHERE \"c1\" = '2'").toString(), "Alfa");
}

TEST_F(GiornataTest, KnownTeamNamesCompleteATypedBeginningLiterally) {
    const fs::path f = cartella() / vm::campionato::nome_drawtc;
    vm::campionato::crea_drawtc(f);
    auto db = db::Database::open(f);
    vm::campionato::aggiungi_nomi_squadre(db, {"Juventus", " Inter ", "", "JUVENTUS", "50% Club", "5_x"});
    // Inter loses its blanks, the empty name is skipped and JUVENTUS equals Juventus without
    // regard to case, so 6 names leave 4.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM \"squadre\"").toInt(), 4);
    EXPECT_EQ(vm::campionato::completa_squadra(db, "j"), "Juventus");
    EXPECT_EQ(vm::campionato::completa_squadra(db, "INT"), "Inter");
    // In SQL LIKE, % and _ are wildcards; taken that way, 5% would find 50% Club. Here they are
    // ordinary characters, and x finds nothing because only the beginning of a name is compared.
    EXPECT_EQ(vm::campionato::completa_squadra(db, "5%"), "");
    EXPECT_EQ(vm::campionato::completa_squadra(db, "50%"), "50% Club");
    EXPECT_EQ(vm::campionato::completa_squadra(db, "5_"), "5_x");
    EXPECT_EQ(vm::campionato::completa_squadra(db, "x"), "");
    EXPECT_EQ(vm::campionato::completa_squadra(db, ""), "");
}
