/*
 * Exercises the grand prix statistics against real archives on disk, and the event codes without
 * them. The fixture points the global program state at a temporary folder. Its tests write rows
 * there through a Sessione and pass the archive's file name to the analysis, listing and marking
 * functions. Positions go in as text, and most figures are compared as text with two decimals.
 * Since the folders are global state, the fixture keeps a copy from before SetUp and puts it back
 * in TearDown.
 */
#include "core/grandprix/eventi_gp.h"
#include "core/grandprix/scelta_gp.h"
#include "core/db/database.h"
#include "core/grandprix/statistiche.h"
#include "core/grandprix/tabella_gp.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::gp;
namespace fs = std::filesystem;

namespace {

class StatisticheGp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The archive path is read only after the folders are set; read earlier, it would still be
        // the one of the previous state.
        vm::programma::imposta_cartelle(dir.path());
        cartella = fs::path(vm::programma::stato().percorso_archivi.toStdString());
        fs::create_directories(cartella);
    }
    void TearDown() override { vm::programma::stato() = prima; }

    // Creates an archive, saves the rows one by one and returns the file name the tests pass on. A
    // refused row is reported with its driver and the filling goes on: a fatal ASSERT cannot stand
    // in a function that returns a value. An empty list gives an archive without rows.
    QString archivio(const QString& stagione, const QList<RigaGp>& righe, const QString& serie = "Formula 1") {
        const QString nome = crea_archivio(cartella, serie, stagione, false);
        Sessione s;
        s.apri(cartella, nome);
        for (RigaGp r : righe) EXPECT_EQ(s.salva_riga(r), Sessione::Esito::salvata) << r.pilota.toStdString();
        return nome;
    }
    static RigaGp riga(int gp, QDate d, const QString& circuito, const QString& pilota, const QString& pos_p,
                       const QString& pos_a) {
        return RigaGp{0, QString::number(gp), d, circuito, pilota, "Team " + pilota, pos_p, pos_a};
    }
    // Rounding to two decimals lets thirds be compared as text: 2 of 3 reads 66,67.
    static QString fig(float x) { return vm::fmt::format(double(x), "##0.00"); }

    QTemporaryDir dir;
    // Initialised when the fixture is built, so before SetUp changes the folders. Taken after
    // imposta_cartelle, it would make TearDown restore the temporary paths.
    vm::programma::StatoProgramma prima = vm::programma::stato();
    fs::path cartella;
};

const QDate d0(2008, 3, 1);
// Counts from 1, two weeks apart: gara(1) is d0 and gara(6) is 70 days later.
QDate gara(int n) { return d0.addDays(14 * (n - 1)); }

// Grand prix 6: Alpha has five earlier rows, Beta three, Gamma none.
QList<RigaGp> stagione_tipo() {
    // Arrivals 1, 3 and 75 are classified, 100 and 200 are not: 3 of 5 is 60%. The win scores 100
    // and the other four rows 25 in all, so the arrival figure is 125 / 5 = 25.
    const char* arrivi[] = {"1", "3", "100", "75", "200"};
    // Grid places 2 and 1 score 50 and 100, 200 scores nothing, and 7 and 4 add 15 between them:
    // 165 / 5 = 33.
    const char* partenze[] = {"2", "1", "200", "7", "4"};
    QList<RigaGp> r;
    for (int g = 1; g <= 5; ++g) {
        r << RigaGp{0, QString::number(g), gara(g), "Circuito " + QString::number(g), "Alpha", "A", partenze[g - 1], arrivi[g - 1]};
        if (g <= 3) r << RigaGp{0, QString::number(g), gara(g), "Circuito " + QString::number(g), "Beta", "B", "200", "2"};
    }
    // The race still to run has 200 in both positions. Its drivers go in backwards, so the
    // alphabetical order of the result cannot come from the order of insertion.
    for (const char* p : {"Gamma", "Beta", "Alpha"})
        r << RigaGp{0, "6", gara(6), "Monza", p, "T", "200", "200"};
    return r;
}

TEST_F(StatisticheGp, FiguresOfEachDriverFromHisEarlierRows) {
    const QString nome = archivio("2008", stagione_tipo());
    const auto f = analisi_gp(cartella, {nome, gara(6), "Monza", 6}, false);
    ASSERT_EQ(f.size(), 3u);
    // Driver order, then per driver: classified, complement, arrival and grid scores, frequent.
    struct Atteso {
        const char* pilota;
        const char* c;
        const char* nc;
        const char* v;
        const char* p;
        bool frequente;
    };
    // Beta's three second places score 50 each. His row of grand prix 6 itself must stay out:
    // counted, it would bring him down to 3 classified of 4, or 75.
    const Atteso attesi[] = {
        {"Alpha", "60,00", "40,00", "25,00", "33,00", true},
        {"Beta", "100,00", "0,00", "50,00", "0,00", false},  // 3 rows: 4 > 3
        {"Gamma", "-1,00", "101,00", "-1,00", "-1,00", false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(attesi[i].pilota);
        EXPECT_EQ(f[i].pilota, attesi[i].pilota);
        EXPECT_EQ(fig(f[i].classificato), attesi[i].c);
        EXPECT_EQ(fig(f[i].non_classificato), attesi[i].nc);
        EXPECT_EQ(fig(f[i].vincente), attesi[i].v);
        EXPECT_EQ(fig(f[i].pole), attesi[i].p);
        EXPECT_EQ(f[i].frequente, attesi[i].frequente);
        EXPECT_EQ(f[i].serie, "Formula 1");
        EXPECT_EQ(f[i].archivio, nome);
    }
    // Without data the complement is 100 - (-1) = 101, so the display must know that value as
    // missing too.
    EXPECT_EQ(testo_figura(f[2].non_classificato), "...");
    EXPECT_EQ(testo_figura(f[0].classificato), "60,00");

    // The first grand prix of a season: nobody has data, everybody is frequent (0 > 0 is false).
    const auto primo = analisi_gp(cartella, {nome, gara(1), "Circuito 1", 1}, false);
    ASSERT_EQ(primo.size(), 2u);
    for (const auto& p : primo) {
        EXPECT_EQ(p.classificato, senza_dati);
        EXPECT_TRUE(p.frequente);
    }
    // An archive that does not exist gives an empty result, not an exception.
    EXPECT_TRUE(analisi_gp(cartella, {"f19999.mdb", gara(6), "Monza", 6}, false).empty());
}

TEST_F(StatisticheGp, ADoubleHeaderAtOneCircuitStaysTwoGrandsPrix) {
    // Circuit and archive are the same for both races; only date and number tell them apart.
    // Grouping by circuit alone would bring Beta into the result.
    const QString nome = archivio("2008", {
        riga(1, gara(1), "Red Bull Ring", "Alpha", "1", "1"),
        riga(1, gara(1), "Red Bull Ring", "Beta", "2", "100"),
        riga(2, gara(2), "Red Bull Ring", "Alpha", "200", "200"),
        riga(2, gara(2), "Red Bull Ring", "Gamma", "200", "200"),
    });
    const auto f = analisi_gp(cartella, {nome, gara(2), "Red Bull Ring", 2}, false);
    ASSERT_EQ(f.size(), 2u);  // the drivers of the second race only, not Beta of the first
    EXPECT_EQ(f[0].pilota, "Alpha");
    EXPECT_EQ(fig(f[0].vincente), "100,00");  // the first race counts as his earlier row
    EXPECT_EQ(f[1].pilota, "Gamma");
    EXPECT_EQ(f[1].classificato, senza_dati);
}

TEST_F(StatisticheGp, ThePreviousSeasonAddsAllItsRowsButNotToTheFrequentMark) {
    const QString prec = archivio("2007", {
        riga(1, QDate(2007, 3, 1), "A", "Alpha", "1", "1"),
        riga(2, QDate(2007, 4, 1), "B", "Alpha", "1", "100"),
        riga(1, QDate(2007, 3, 1), "A", "Beta", "3", "3"),
    });
    // A search by season alone could return this archive in place of the Formula 1 one.
    archivio("2007", {}, "Motomondiale - 125");  // same season, other competition
    const QString ora = archivio("2008", {
        riga(1, gara(1), "C", "Alpha", "2", "2"),
        riga(2, gara(2), "D", "Alpha", "200", "200"),
        riga(2, gara(2), "D", "Gamma", "200", "200"),
    });
    // Refreshed once all three archives exist and before the previous season is looked up.
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    EXPECT_EQ(cerca_database_prec(cartella, ora), prec);
    EXPECT_EQ(cerca_database_prec(cartella, prec), "");

    const auto f = analisi_gp(cartella, {ora, gara(2), "D", 2}, true);
    ASSERT_EQ(f.size(), 2u);
    // Alpha: 2007 (1, 100) and 2008 (2): classified 2 of 3, arrival (100 + 0 + 50) / 3.
    EXPECT_EQ(fig(f[0].classificato), "66,67");
    EXPECT_EQ(fig(f[0].non_classificato), "33,33");
    EXPECT_EQ(fig(f[0].vincente), "50,00");
    // Grid places 1, 1 and 2: (100 + 100 + 50) / 3.
    EXPECT_EQ(fig(f[0].pole), "83,33");
    EXPECT_TRUE(f[0].frequente);
    EXPECT_EQ(f[1].classificato, senza_dati);  // Gamma has no row in either season
    // At grand prix 2 a driver without rows this season is already below the mark, unlike at grand
    // prix 1, where none are needed.
    EXPECT_FALSE(f[1].frequente);
}

TEST_F(StatisticheGp, TheGrandsPrixListedNewestFirstAndTheNextToRunProposed) {
    const QString nome = archivio("2008", {
        riga(1, gara(1), "Red Bull Ring", "Alpha", "1", "1"),
        riga(2, gara(2), "Red Bull Ring", "Alpha", "200", "200"),  // double-header, not run
        riga(3, gara(3), "Monza", "Alpha", "200", "200"),
    });
    const QString altro = archivio("2008", {riga(1, gara(2), "Red Bull Ring", "Beta", "200", "200")}, "Moto X");
    const auto voci = gran_premi_archivio(cartella, nome);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].circuito, "Monza");
    EXPECT_EQ(voci[2].data, gara(1));
    EXPECT_FALSE(voci[2].da_correre);
    // Index 1 and not 0: Monza is also to be run, but later.
    EXPECT_EQ(proposta_gran_premio(voci), 1u);  // the earliest not run: the second race
    // With only a finished race in the list there is nothing to propose.
    EXPECT_FALSE(proposta_gran_premio({voci[2]}));

    // The result is the number of rows marked. Both archives have a race on this date, which the
    // check on the other archive needs.
    EXPECT_EQ(segna_analizzare(cartella, altro, gara(2)), 1);
    EXPECT_EQ(segna_analizzare(cartella, nome, gara(2)), 1);
    EXPECT_EQ(segna_analizzare(cartella, nome, std::nullopt), 0);
    // Unmarking one archive leaves the same date of another alone.
    auto db = vm::db::Database::open(cartella / altro.toStdString(), true);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM archivio WHERE analizzare = 1").toInt(), 1);
    // A missing archive answers -1, which keeps it apart from 0, no row marked.
    EXPECT_EQ(segna_analizzare(cartella, "f19999.mdb", gara(2)), -1);
}

TEST(EventiGp, TextsAndWhenEachEventComesTrue) {
    EXPECT_EQ(evento_testo_gp(4), "Classificato");
    EXPECT_EQ(evento_abbr_gp(7), "Pole Posit.");
    EXPECT_EQ(evento_abbr_gp(6), "Vincente GP");
    for (int c : {0, 3, 8}) EXPECT_TRUE(evento_testo_gp(c).isEmpty() && evento_abbr_gp(c).isEmpty()) << c;
    EXPECT_EQ(evento_da_testo_gp("Non Classificato"), 5);
    // Only a whole caption is recognised; a part of one gives 0, no event.
    EXPECT_EQ(evento_da_testo_gp("Pole"), 0);

    struct Caso {
        const char* partenza;
        const char* arrivo;
        bool eventi[4];  // 4, 5, 6, 7
    };
    // 200/200 is a race not run, so not even Non Classificato comes true. Arrival 100 is a real
    // result: event 5 holds, and event 7 with it, as the start was from place 1.
    const Caso casi[] = {
        {"3", "75", {true, false, false, false}},
        {"200", "200", {false, false, false, false}},
        {"1", "100", {false, true, false, true}},
        {"2", "1", {true, false, true, false}},
        {"", "", {false, false, false, false}},
    };
    for (const auto& c : casi)
        for (int e = 4; e <= 7; ++e)
            EXPECT_EQ(evento_avverato(e, posizione_nota(c.partenza), posizione_nota(c.arrivo)), c.eventi[e - 4])
                << c.partenza << "/" << c.arrivo << " event " << e;
}

} // namespace
