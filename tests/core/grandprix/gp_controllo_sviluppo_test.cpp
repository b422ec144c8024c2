// The grand-prix development's real result check: each row judged from its archive by the one
// event judge held to the development's limits, a stop marks nothing; and the one results
// routine over the development: won flags only, marks from the check alone, wins by the money
// rules.
#include "core/grandprix/controllo_sviluppo_gp.h"

#include "core/betting/denaro.h"
#include "core/grandprix/controllo_vincita_gp.h"
#include "support/archivio_gp_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::gp;
namespace fs = std::filesystem;
namespace sc = vm::scommessa;
namespace sv = vm::sviluppo;

namespace {

TEST(ControlloSviluppoGp, EachEventHoldsItsOwnEnteredLimits) {
    using enum sc::Esito;
    const struct {
        const char* caso;
        int evento;
        std::optional<int> partenza, arrivo;
        sc::Esito sviluppo, scommessa;  // with the development's limits, with the betting window's
    } casi[] = {
        {"winner", 6, 3, 1, vero, vero},
        {"not classified: entered, not won", 6, 3, 100, falso, falso},
        {"classified without a place", 4, 3, 75, vero, vero},
        {"not classified", 5, 3, 100, vero, vero},
        {"150 counts for the winner only", 6, 3, 150, falso, falso},
        {"150 is not entered for the classification", 4, 3, 150, non_valutato, falso},
        {"150 is not entered for the classification (5)", 5, 3, 150, non_valutato, falso},
        {"arrival not entered", 6, 1, 200, non_valutato, non_valutato},
        {"pole reads the start only", 7, 1, 200, vero, vero},
        {"pole without start", 7, std::nullopt, 1, non_valutato, non_valutato},
        {"pole at 199", 7, 199, 1, falso, falso},
        {"no position", 4, std::nullopt, std::nullopt, non_valutato, non_valutato},
        {"no event", 3, 1, 1, non_valutato, non_valutato},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(esito_evento_gp(c.evento, c.partenza, c.arrivo, LimitiGp::sviluppo), c.sviluppo);
        EXPECT_EQ(esito_evento_gp(c.evento, c.partenza, c.arrivo), c.scommessa);
    }
}

class ArchivioSviluppoGp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = fs::path(dir.path().toStdString());
        // Pilota 1 won from pole, 2 arrived "75", 3 not classified, 4 not entered, 5 on pole
        // with no arrival entered; a later race at the same circuit never counts.
        const char* arrivi[] = {"1", "75", "100", "200", "200"};
        const char* partenze[] = {"1", "4", "3", "2", "1"};
        QList<RigaGp> righe;
        for (int p = 1; p <= 5; ++p)
            righe.append({0, "1", QDate(2008, 5, 1), "Circuito 1", QStringLiteral("Pilota %1").arg(p), "T", partenze[p - 1], arrivi[p - 1]});
        righe.append({0, "2", QDate(2008, 6, 1), "Circuito 1", "Pilota 3", "T", "1", "1"});
        nome = archivio_gp_prova(cartella, righe);
        ASSERT_FALSE(HasFailure());
    }
    RigaEventoGp riga(int pilota, int evento, const QString& archivio = {}) const {
        RigaEventoGp r;
        r.archivio = archivio.isEmpty() ? nome : archivio;
        r.gran_premio = r.tag_gp = QStringLiteral("Circuito 1");
        r.pilota = QStringLiteral("Pilota %1").arg(pilota);
        r.evento = evento;
        r.quota = QStringLiteral("  2,00");
        return r;
    }
    QTemporaryDir dir;
    fs::path cartella;
    QString nome;
};

TEST_F(ArchivioSviluppoGp, RowsAreJudgedFromTheirArchive) {
    const auto e = esiti_reali_gp(cartella, {riga(1, 6), riga(2, 4), riga(3, 6), riga(5, 7), riga(3, 5)});
    ASSERT_TRUE(e.completi());
    EXPECT_EQ(e.verificate, (std::vector<bool>{true, true, false, true, true}));
}

TEST_F(ArchivioSviluppoGp, ARowWithoutResultOrAnUnusableArchiveStopsWithNothingMarked) {
    const struct {
        const char* caso;
        std::vector<RigaEventoGp> righe;
        int riga;
        MotivoArresto motivo;
    } casi[] = {
        {"arrival 200", {riga(1, 6), riga(2, 4), riga(4, 6)}, 3, MotivoArresto::senza_risultato},
        {"no row of the driver", {riga(1, 6), riga(9, 6), riga(2, 4)}, 2, MotivoArresto::senza_risultato},
        {"pole driver has no arrival", {riga(5, 6), riga(1, 6), riga(2, 4)}, 1, MotivoArresto::senza_risultato},
        {"a path for a name", {riga(1, 6), riga(2, 4, "../f10001.mdb"), riga(3, 6)}, 2, MotivoArresto::nome_non_valido},
        {"another kind of archive", {riga(1, 6), riga(2, 4), riga(3, 6, "ca0001.mdb")}, 3, MotivoArresto::nome_non_valido},
        {"an archive that is not there", {riga(1, 6, "f19000.mdb"), riga(2, 4), riga(3, 6)}, 1, MotivoArresto::archivio_illeggibile},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const auto e = esiti_reali_gp(cartella, c.righe);
        EXPECT_FALSE(e.completi());
        EXPECT_EQ(e.riga, c.riga);
        EXPECT_EQ(e.motivo, c.motivo);
        EXPECT_TRUE(e.verificate.empty());
    }
    EXPECT_FALSE(fs::exists(cartella / "f19000.mdb"));
}

// n = 5, odds 2..6, sizes 2 and 3 ticked; rows 1-3 came true.
std::vector<RigaEventoGp> cinque_righe() {
    std::vector<RigaEventoGp> righe;
    for (int r = 1; r <= 5; ++r) {
        RigaEventoGp g;
        g.pilota = QStringLiteral("Pilota %1").arg(r);
        g.evento = 6;
        g.quota = QStringLiteral("  %1,00").arg(r + 1);
        g.origine = r;
        righe.push_back(g);
    }
    return righe;
}

TEST(ControlloSviluppoGp, WinnersAmongTheBetsInForceWithTheBonus) {
    SviluppoGp s(cinque_righe(), sv::Denaro{2.0, 5.0, 10.0});
    for (int k = 4; k <= 5; ++k) s.spunta(k, false);
    const auto v = s.controlla({true, true, true, false, false});
    ASSERT_EQ(v.righe.size(), 4u);
    // Pairs 1-2, 1-3, 2-3 and the triple 1-2-3: stake 2 x odds x 1,10, the tax never earns.
    const double attese[] = {2 * 6 * 1.1, 2 * 8 * 1.1, 2 * 12 * 1.1, 2 * 24 * 1.1};
    double totale = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(v.righe[i].vincita, attese[i], 1e-9);
        EXPECT_NEAR(v.righe[i].vincita, s.sviluppo().vincita(v.righe[i].k, v.righe[i].scommessa), 1e-12);
        totale += attese[i];
    }
    EXPECT_EQ((std::vector<int>{v.righe[0].k, v.righe[1].k, v.righe[2].k, v.righe[3].k}), (std::vector<int>{2, 2, 2, 3}));
    // Integral numbers: place in the group, the triple after the 10 pairs.
    EXPECT_EQ(v.righe[3].numero, 10u + v.righe[3].scommessa);
    EXPECT_NEAR(v.totale, totale, 1e-9);
    EXPECT_EQ(sc::testo_importo(v.totale), QStringLiteral("110,00"));
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(s.riga(r).verificato, r <= 3) << r;
}

TEST(ControlloSviluppoGp, MarksComeFromTheCheckAloneAndTheStakesStay) {
    SviluppoGp s(cinque_righe(), sv::Denaro{1.0, 0.0, 0.0});
    for (int k = 3; k <= 5; ++k) s.spunta(k, false);
    ASSERT_TRUE(s.stabilizza(sc::lista_puntate_scommessa(), 0, sv::ModoStabilizzazione::normale, {}).riuscita());
    // Stabilised stakes differ bet by bet: the check must leave each as it is.
    std::vector<double> prima;
    for (std::uint32_t j = 1; j <= 10; ++j) prima.push_back(s.sviluppo().importo_netto(2, j));
    ASSERT_NE(prima.front(), prima.back());
    // A simulation with every row ticked, then a check where nothing came true.
    const auto tutte = s.controlla({true, true, true, true, true});
    ASSERT_EQ(tutte.righe.size(), 10u);
    EXPECT_NEAR(tutte.righe[9].vincita, s.sviluppo().vincita(2, 10), 1e-12);
    const auto v = s.controlla({false, false, false, false, false});
    EXPECT_TRUE(v.righe.empty());
    EXPECT_EQ(v.totale, 0.0);
    for (int r = 1; r <= 5; ++r) EXPECT_FALSE(s.riga(r).verificato);
    EXPECT_TRUE(s.stabilizzazione().attiva);
    for (std::uint32_t j = 1; j <= 10; ++j) EXPECT_EQ(s.sviluppo().importo_netto(2, j), prima[j - 1]) << j;
}

} // namespace
