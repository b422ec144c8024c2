// The grand-prix win check: positions read back by archive and date, the four events judged on
// them, bets judged and paid by the football check's judge.
#include "core/grandprix/controllo_vincita_gp.h"

#include "support/archivio_gp_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::gp;
namespace fs = std::filesystem;
namespace sc = vm::scommessa;

namespace {

std::vector<RecordGp> tabella(int n, const QString& archivio, const QDate& data) {
    std::vector<FigurePilota> f;
    for (int i = 1; i <= n; ++i) {
        FigurePilota p;
        p.serie = "Formula 1";
        p.gpn = "6";
        p.circuito = "Monza";
        p.pilota = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        p.team = "T" + QString::number(i);
        p.archivio = archivio;
        f.push_back(p);
    }
    return tabella_lavoro(f, std::vector<QDate>(std::size_t(n), data));
}

std::vector<sc::Esito> esiti(std::optional<int> partenza, std::optional<int> arrivo) { return esiti_pilota(partenza, arrivo).esiti; }

TEST(ControlloVincitaGp, TheFourEventsOfAPosition) {
    using enum sc::Esito;
    const struct {
        const char* caso;
        std::optional<int> partenza, arrivo;
        std::vector<sc::Esito> attesi;  // events 4, 5, 6, 7
    } casi[] = {
        {"won from pole", 1, 1, {vero, falso, vero, vero}},
        {"not classified", 3, 100, {falso, vero, falso, falso}},
        {"classified without a place", 3, 75, {vero, falso, falso, falso}},
        {"arrival not entered (200): not judged, not lost", 2, 200, {non_valutato, non_valutato, non_valutato, falso}},
        {"no row at all", std::nullopt, std::nullopt, {non_valutato, non_valutato, non_valutato, non_valutato}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(esiti(c.partenza, c.arrivo), c.attesi);
    }
}

class ArchivioVincitaGp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = fs::path(dir.path().toStdString());
        // A double-header at Monza: P01 not classified in the first race, winner from pole in the
        // second; P02 has no arrival entered in the second, P03 no row there.
        nome = archivio_gp_prova(cartella, {{0, "1", QDate(2008, 5, 1), "Monza", "P01", "T", "1", "100"},
                                            {0, "1", QDate(2008, 5, 1), "Monza", "P02", "T", "2", "1"},
                                            {0, "2", QDate(2008, 5, 8), "Monza", "P01", "T", "1", "1"},
                                            {0, "2", QDate(2008, 5, 8), "Monza", "P02", "T", "2", "200"}});
        ASSERT_FALSE(HasFailure());
    }
    QTemporaryDir dir;
    fs::path cartella;
    QString nome;
};

TEST_F(ArchivioVincitaGp, WinsCountTheBonusWhetherFilteredOrNot) {
    // P01 on "Classificato" at 4 and "Vincente GP" at 3: two bets, both won at the second race.
    auto t = tabella(3, nome, QDate(2008, 5, 8));
    ASSERT_EQ(imposta_quota(t, 0, 4, "4,00", 10), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 0, 6, "3,00", 10), EsitoQuota::scritta);
    const auto g = genera_gp(t);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->scommesse(), 2u);
    const auto c = controlla_vincite_gp(cartella, t, *g, {}, 1.0, 20.0);
    ASSERT_TRUE(c.esito.giudicato());
    EXPECT_EQ(c.esito.vincenti, (std::vector<int>{0, 1}));
    ASSERT_EQ(c.esito.vincite.size(), 2u);
    EXPECT_NEAR(c.esito.vincite[0], 4.80, 1e-6);
    EXPECT_NEAR(c.esito.vincite[1], 3.60, 1e-6);
    EXPECT_NEAR(c.esito.vincita_totale, 8.40, 1e-6);
    EXPECT_EQ(sc::righe_vincenti(c.esito, false).totale, QString::fromUtf8("€ 8,40"));
    // The positions were written into the table.
    EXPECT_EQ(t[0].partenza, 1);
    EXPECT_EQ(t[0].arrivo, 1);
    // Filtered down to the second bet: the same win.
    const std::uint32_t seconda[] = {2};
    const auto filtrate = g->tenute(seconda);
    const auto f = controlla_vincite_gp(cartella, t, filtrate, {}, 1.0, 20.0);
    ASSERT_EQ(f.esito.vincite.size(), 1u);
    EXPECT_NEAR(f.esito.vincite[0], 3.60, 1e-6);
    // A stabilised stake is the bet's own.
    const float importi[] = {2.0f, 0.5f};
    const auto s = controlla_vincite_gp(cartella, t, *g, importi, 1.0, 0.0);
    EXPECT_NEAR(s.esito.vincite[0], 8.0, 1e-6);
    EXPECT_NEAR(s.esito.vincite[1], 1.5, 1e-6);
}

TEST_F(ArchivioVincitaGp, ADoubleHeaderIsToldApartByDate) {
    for (const auto& [data, vinto] : {std::pair{QDate(2008, 5, 1), 5}, std::pair{QDate(2008, 5, 8), 6}}) {
        SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
        auto t = tabella(1, nome, data);
        for (int e : {5, 6}) ASSERT_EQ(imposta_quota(t, 0, e, "2,00", std::nullopt), EsitoQuota::scritta);
        const auto g = genera_gp(t);
        ASSERT_TRUE(g);
        const auto c = controlla_vincite_gp(cartella, t, *g, {}, 1.0, 0.0);
        ASSERT_TRUE(c.esito.giudicato());
        ASSERT_EQ(c.esito.vincenti.size(), 1u);
        EXPECT_EQ(g->codice(std::size_t(c.esito.vincenti[0] + 1), 1), vinto);
    }
}

TEST_F(ArchivioVincitaGp, ADriverInPlayWithoutResultIsNamedAndNoBetJudged) {
    auto t = tabella(3, nome, QDate(2008, 5, 8));
    t[2].partenza = 1;  // left from an earlier check: cleared, P03 has no row
    t[2].arrivo = 1;
    ASSERT_EQ(imposta_quota(t, 0, 6, "2,00", 1), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 1, 4, "2,00", 2), EsitoQuota::scritta);  // arrival 200
    ASSERT_EQ(imposta_quota(t, 2, 6, "2,00", 3), EsitoQuota::scritta);  // no row
    const auto g = genera_gp(t);
    ASSERT_TRUE(g);
    const auto c = controlla_vincite_gp(cartella, t, *g, {}, 1.0, 0.0);
    EXPECT_EQ(c.senza_risultato, (std::vector<int>{1, 2}));
    EXPECT_TRUE(c.esito.vincenti.empty());
    EXPECT_FALSE(t[2].arrivo);
    // P02 bet on the pole only: his starting position is entered, so he is judged.
    auto u = tabella(2, nome, QDate(2008, 5, 8));
    ASSERT_EQ(imposta_quota(u, 0, 6, "2,00", 1), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(u, 1, 7, "2,00", 2), EsitoQuota::scritta);
    const auto gu = genera_gp(u);
    const auto cu = controlla_vincite_gp(cartella, u, *gu, {}, 1.0, 0.0);
    EXPECT_TRUE(cu.esito.giudicato());
    EXPECT_TRUE(cu.esito.vincenti.empty());  // P02 started second
    // An archive that cannot be read: its drivers are named.
    for (auto& r : u) r.archivio = "f19999.mdb";
    const auto cm = controlla_vincite_gp(cartella, u, *gu, {}, 1.0, 0.0);
    EXPECT_FALSE(cm.archivi_letti);
    EXPECT_EQ(cm.senza_risultato, (std::vector<int>{0, 1}));
}

} // namespace
