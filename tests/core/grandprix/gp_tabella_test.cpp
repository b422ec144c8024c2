/*
 * Checks the working table of grand prix drivers and what is built from it: sorting and filtering
 * for display, picking odds and codes within the limits, generating the bets, filtering them,
 * reading positions back from an archive, and the rows and money figures handed on. Tests start
 * from a table of invented drivers, put some in play by writing odds for an event, and then
 * generate bets with one chosen event per driver in play. Table rows are indexed from 0, while
 * drivers and bets inside a generated development are numbered from 1.
 */
#include "core/grandprix/filtro_gp.h"
#include "core/grandprix/tabella_gp.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/betting/denaro.h"
#include "core/betting/prospetto.h"
#include "core/development/stabilizzazione.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::gp;
namespace fs = std::filesystem;

namespace {

// A table of n drivers "P01".."Pn", figures given per driver for event 4.
std::vector<RecordGp> tabella(int n) {
    std::vector<FigurePilota> f;
    for (int i = 1; i <= n; ++i) {
        FigurePilota p;
        p.serie = "Formula 1";
        p.gpn = "6";
        p.circuito = "Monza";
        // The number is padded to two digits so that names sort as text in the same order as the
        // rows.
        p.pilota = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        p.team = "T" + QString::number(i);
        p.archivio = "f10001.mdb";
        f.push_back(p);
    }
    // The second argument holds one date per driver, here n copies of the same day, so its length
    // must follow n.
    return tabella_lavoro(f, std::vector<QDate>(std::size_t(n), QDate(2008, 5, 1)));
}

TEST(TabellaGp, BuiltNumberedAndShortCompetitionNames) {
    struct Caso {
        const char* serie;
        const char* breve;
    };
    // Known names are matched with their exact case. The lower-case "motomondiale - 250" is not
    // recognised and is cut to its first ten characters, as is "Superbike  X", which keeps one
    // trailing space.
    const Caso casi[] = {{"Formula 1", "Formula 1"}, {"Motomondiale - MotoGP", "Moto GP"},
                         {"Motomondiale - 250", "Moto 250"}, {"Motomondiale - 125", "Moto 125"},
                         {"motomondiale - 250", "motomondia"}, {"Superbike  X", "Superbike "}};
    for (const auto& c : casi) EXPECT_EQ(campionato_breve(c.serie), c.breve) << c.serie;
    const auto t = tabella(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[std::size_t(i)].ordinale, i + 1);
        // A new table has nobody in play and no codes; both come from writing odds later.
        EXPECT_FALSE(t[std::size_t(i)].in_gioco());
        EXPECT_FALSE(t[std::size_t(i)].codice);
    }
}

TEST(TabellaGp, OrdersByValueWithTiesByOrdinalAndFilters) {
    auto t = tabella(5);
    // Classificato: 12,90 / 12,10 / no data / 12,90 / 100
    const float c[] = {12.9f, 12.1f, senza_dati, 12.9f, 100.0f};
    const char* gpn[] = {"9", "10", "2", "10", "1"};
    for (std::size_t i = 0; i < 5; ++i) {
        t[i].figure[0] = c[i];
        // The second figure is the complement to 100, except for missing data, which has its own
        // marker: 100 - (-1) is not left to chance.
        t[i].figure[1] = c[i] < 0 ? senza_dati_complemento : 100 - c[i];
        t[i].gpn = gpn[i];
        t[i].frequente = i % 2 == 0;
    }
    t[4].campionato = "Moto GP";
    // Lists the visible drivers in display order. The view holds the sort column, then a flag for
    // drivers in play and a flag for frequent ones.
    auto piloti = [&](const VistaTabella& v) {
        QStringList s;
        for (int i : righe_visibili(t, v)) s << t[std::size_t(i)].pilota;
        return s.join(' ');
    };
    EXPECT_EQ(piloti({4}), "P05 P01 P04 P02 P03");  // 12,90 above 12,10; -1 last
    EXPECT_EQ(piloti({5}), "P03 P02 P01 P04 P05");  // 101 first
    // The gpn texts compare as numbers, highest first; as text, "9" would come before "10". P02
    // and P04 tie at 10 and stay in ordinal order.
    EXPECT_EQ(piloti({0}), "P02 P04 P01 P03 P05");  // 10 above 9
    EXPECT_EQ(piloti({8}), "P01 P02 P03 P04 P05");  // "Formula 1" before "Moto GP"
    EXPECT_EQ(piloti({2}), "P01 P02 P03 P04 P05");
    EXPECT_EQ(piloti({4, false, true}), "P05 P01 P03");
    EXPECT_EQ(piloti({4, true, false}), "");  // no odds yet: empty table
    ASSERT_EQ(imposta_quota(t, 2, 6, "2,50", std::nullopt), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 3, 7, "3", std::nullopt), EsitoQuota::scritta);
    // P03 and P04 are in play, but P04 is not marked frequent, so both flags together leave P03.
    EXPECT_EQ(piloti({8, true, true}), "P03");
    // The last argument decides how an event without odds looks: dots when false, an empty cell
    // when true.
    EXPECT_EQ(testo_cella_evento(t[2], 4, false), "...");
    EXPECT_EQ(testo_cella_evento(t[2], 6, true), "2,50");
    EXPECT_EQ(testo_cella_evento(t[2], 4, true), "");
}

TEST(TabellaGp, PicksKeepThirteenDriversOneCodeEachAndTwentyThousandBets) {
    auto t = tabella(15);
    for (int i = 0; i < 13; ++i) ASSERT_EQ(imposta_quota(t, i, 4, "1,50", 100 + i), EsitoQuota::scritta) << i;
    // The limit counts drivers, not events: a fourteenth driver is refused, while a further event
    // of a driver already in play is free.
    EXPECT_EQ(verifica_presa(t, 13, 4), EsitoPresa::oltre_13_piloti);
    EXPECT_EQ(imposta_quota(t, 13, 4, "1,50", std::nullopt), EsitoQuota::oltre_13_piloti);
    EXPECT_FALSE(t[13].in_gioco());
    EXPECT_EQ(verifica_presa(t, 0, 6), EsitoPresa::libera);  // another event of one of the 13
    // Dashes and odds of 0,80 are both treated as no odds, so neither can be written as a pick.
    EXPECT_EQ(imposta_quota(t, 0, 6, "------", std::nullopt), EsitoQuota::quota_vuota);
    EXPECT_EQ(imposta_quota(t, 0, 6, "0,80", std::nullopt), EsitoQuota::quota_vuota);

    // Two events each: 2^13 = 8192; a third on one driver 12288, on a second 18432, on a
    // third 27648: refused, nothing written.
    for (int i = 0; i < 13; ++i) ASSERT_EQ(imposta_quota(t, i, 5, "2", 100 + i), EsitoQuota::scritta) << i;
    // The number of bets is the product of the events chosen per driver, so one more event on a
    // driver with two multiplies it by 3/2.
    EXPECT_EQ(conta_gp(t).scommesse, 8192u);
    ASSERT_EQ(imposta_quota(t, 0, 6, "2", 100), EsitoQuota::scritta);
    EXPECT_EQ(conta_gp(t).scommesse, 12288u);
    ASSERT_EQ(imposta_quota(t, 1, 6, "2", 101), EsitoQuota::scritta);
    EXPECT_EQ(conta_gp(t).scommesse, 18432u);
    const auto prima = t;
    // 18432 x 3/2 = 27648 goes over 20000. The check must come before the write, since the count
    // and the driver's cell are expected unchanged.
    EXPECT_EQ(imposta_quota(t, 2, 6, "2", 102), EsitoQuota::oltre_20000);
    EXPECT_EQ(conta_gp(t).scommesse, 18432u);
    EXPECT_FALSE(t[2].quota(6));
    EXPECT_EQ(genera_gp(t)->scommesse(), 18432u);
    const ConteggioGp c = conta_gp(t);
    EXPECT_EQ(c.piloti, 13);
    // Two events for each of 13 drivers, plus the third ones of rows 0 and 1: 26 + 2.
    EXPECT_EQ(c.eventi, 28);

    // The code clash: the other driver is found, named and, once freed, the code moves.
    EXPECT_EQ(codice_occupato(t, 5, 100), 0);
    EXPECT_FALSE(codice_occupato(t, 0, 100));
    libera_codice(t, 0);
    ASSERT_EQ(imposta_quota(t, 5, 4, "2", 100), EsitoQuota::scritta);
    EXPECT_EQ(t[5].codice, 100);
    EXPECT_FALSE(t[0].codice);

    // Row 5 still has odds on event 5 after this, so it stays in play.
    togli_evento(t, 5, 4);
    EXPECT_EQ(t[5].codice, 100);  // "Annulla" keeps the code
    // Clears the picks of the whole table but leaves the codes.
    cancella_selezioni(t);
    EXPECT_EQ(conta_gp(t).scommesse, 0u);
    EXPECT_EQ(conta_gp(t).piloti, 0);
    EXPECT_EQ(t[5].codice, 100);
}

TEST(TabellaGp, BetsRunByEventCodeThenOrdinal) {
    auto t = tabella(4);
    // C (row 0) code 30: events 5, 6, 7; A (row 2) code 10: events 4, 6; B (row 3) code 20: 7.
    ASSERT_EQ(imposta_quota(t, 0, 5, "1,50", 30), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 0, 6, "2,00", 30), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 0, 7, "3,00", 30), EsitoQuota::scritta);
    // Event 6 is written before event 4 on purpose of order: the bets must still list 4 first.
    ASSERT_EQ(imposta_quota(t, 2, 6, "3,00", 10), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 2, 4, "1,50", 10), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 3, 7, "4,00", 20), EsitoQuota::scritta);
    auto g = genera_gp(t);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->scommesse(), 6u);
    QStringList codici;
    for (std::size_t k = 1; k <= 6; ++k) codici << g->codice_scommessa(k);
    // Two digits per driver, drivers by code 10, 20, 30, with the last one moving fastest. 2 x 1 x
    // 3 events give the six bets.
    EXPECT_EQ(codici.join(' '), "040705 040706 040707 060705 060706 060707");
    // Odds are set in six characters each, in driver order; 1,50 x 4,00 x 1,50 = 9,00.
    EXPECT_EQ(g->quote_testo(1), "  1,50  4,00  1,50");
    EXPECT_FLOAT_EQ(g->quota_totale(1), 9.0f);
    EXPECT_EQ(g->partita_in_gioco(1).codice_partita, "0010");
    EXPECT_EQ(g->partita_in_gioco(1).nome, "P03 - T3");

    // A driver without code comes first; the hand-over keeps the screen order instead.
    t[3].codice.reset();
    EXPECT_EQ(genera_gp(t)->partita_in_gioco(1).codice_partita, "...");
    const std::vector<int> schermo{0, 1, 2, 3};
    // With a screen order given, codes no longer matter: rows 0, 2 and 3 give events 5, 4 and 7,
    // and row 1 is skipped because it is not in play.
    EXPECT_EQ(genera_gp(t, schermo)->codice_scommessa(1), "050407");

    // R2: two bets q = 4 and 3 at stake 1, tax 5, bonus 20 win 4,80 and 3,60.
    auto u = tabella(1);
    ASSERT_EQ(imposta_quota(u, 0, 4, "4", std::nullopt), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(u, 0, 5, "3", std::nullopt), EsitoQuota::scritta);
    const auto h = genera_gp(u);
    ASSERT_TRUE(h);
    // The win is stake x odds x 1,20, so 4 gives 4,80; the tax does not enter it.
    EXPECT_EQ(vm::fmt::money(vm::scommessa::vincita_scommessa(1, h->quota_totale(1), 20)), "4,80");
    EXPECT_EQ(vm::fmt::money(vm::scommessa::vincita_scommessa(1, h->quota_totale(2), 20)), "3,60");
    // With no driver in play there is nothing to generate, and the result is empty.
    EXPECT_FALSE(genera_gp(tabella(2)));
}

TEST(FiltroGp, OneEvaluatorOverTheDriversInPlay) {
    auto t = tabella(4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(imposta_quota(t, i, 4, "2", 10 + i), EsitoQuota::scritta);
        ASSERT_EQ(imposta_quota(t, i, 6, "3", 10 + i), EsitoQuota::scritta);
    }
    const auto g = genera_gp(t);
    // Two events for each of four drivers: 2^4 = 16 bets.
    ASSERT_EQ(g->scommesse(), 16u);

    vm::filtri::TabelleAndLink f;
    vm::filtri::azzera_filtri(f);
    EXPECT_EQ(controllo_filtro(*g, f).size(), 16u);  // no Link: every bet passes

    // Sets up one Link with one AND condition: event 4 is asked of drivers 1, 2 and 4, driver 3 is
    // left out by its 0, and exactly one hit is admitted.
    f.num_and_link[0] = 1;
    f.num_and_link[1] = 1;
    f.link_da_a[1] = {1, 1};
    f.and_partite[0][1] = 1;
    f.and_eventi[1][1][1] = 4;
    f.and_eventi[1][1][2] = 4;
    f.and_eventi[1][1][3] = 0;
    f.and_eventi[1][1][4] = 4;
    f.and_usa_ammessi[1][1] = -1;
    f.and_ammessi[1][1][1] = 1;
    f.and_ammessi[1][1][2] = 30;  // shown cyan: excluded
    const auto passano = controllo_filtro(*g, f);
    // One of the three asked drivers has event 4 and the other two have 6, in 3 ways; driver 3 is
    // free with 2 events, so 3 x 2 = 6 bets pass.
    EXPECT_EQ(passano.size(), 6u);
    for (auto k : passano) {
        int colpi = 0;
        for (int m : {1, 2, 4}) colpi += g->codice(k, m) == 4;
        EXPECT_EQ(colpi, 1) << g->codice_scommessa(k).toStdString();
    }
    // Nothing admitted: no bet remains.
    f.and_ammessi[1][1][1] = 500;
    EXPECT_TRUE(controllo_filtro(*g, f).empty());

    const auto righe = righe_editore_gp(*g);
    // The editor rows beyond the drivers in play are inactive and filled with dots.
    EXPECT_TRUE(righe[3].attiva);
    EXPECT_FALSE(righe[4].attiva);
    EXPECT_EQ(righe[4].pilota, ". . . . . .");
    EXPECT_EQ(righe[0].pilota, "P01");
    EXPECT_EQ(righe[0].codice, "0010");
    EXPECT_EQ(righe[0].voci, (QStringList{" - - - - - - - - - - ", "Classificato", "Vincente GP"}));
    // The codes run parallel to the texts, with 0 for the blank first entry, so a list index leads
    // to its event code.
    EXPECT_EQ(righe[0].codici, (std::vector<int>{0, 4, 6}));
}

TEST(TabellaGp, PositionsAreReadBackByArchiveAndDate) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path cartella(dir.path().toStdString());
    const QString nome = crea_archivio(cartella, "Formula 1", "2008", false);
    {
        // The session lives in this inner block, so it is destroyed before the positions are read
        // back from the archive.
        Sessione s;
        s.apri(cartella, nome);
        // A double-header: the same circuit on two dates.
        for (RigaGp r : QList<RigaGp>{{0, "1", QDate(2008, 5, 1), "Monza", "P01", "T", "1", "100"},
                                      {0, "2", QDate(2008, 5, 8), "Monza", "P01", "T", "3", "1"},
                                      {0, "2", QDate(2008, 5, 8), "Monza", "P02", "T", "200", "200"}})
            ASSERT_EQ(s.salva_riga(r), Sessione::Esito::salvata);
    }
    auto t = tabella(3);
    for (auto& r : t) {
        // The rows are pointed at the new archive and at the second date; the table helper gives
        // them another archive name and 1 May.
        r.archivio = nome;
        r.data = QDate(2008, 5, 8);
        r.partenza = 9;  // left from an earlier check: cleared when no row is found
    }
    EXPECT_TRUE(leggi_posizioni(cartella, t));
    // 3 and 1 belong to the row of 8 May. Matching on driver and circuit alone could have taken 1
    // and 100 from 1 May.
    EXPECT_EQ(t[0].partenza, 3);
    EXPECT_EQ(t[0].arrivo, 1);
    EXPECT_FALSE(t[1].partenza);  // 200: none entered
    EXPECT_FALSE(t[1].arrivo);
    EXPECT_FALSE(t[2].partenza);  // P03 has no row
    EXPECT_TRUE(risultati_noti(t, 6));
    EXPECT_FALSE(risultati_noti(t, 7) && t[0].partenza != 3);

    t[0].archivio = "f19999.mdb";
    // An archive that is not there makes the read report failure, and the position found earlier
    // is cleared instead of being left stale.
    EXPECT_FALSE(leggi_posizioni(cartella, t));
    EXPECT_FALSE(t[0].arrivo);
}

} // namespace

namespace {

// The same driver in play in two grands prix: each row keeps its own archive and circuit.
TEST(TabellaGp, TheDevelopmentRowsComeFromTheirOwnRecords) {
    auto t = tabella(4);
    // Rows 0 and 2 now share a driver name, so finding the record by name would mix up their
    // archives and circuits.
    t[2].pilota = t[0].pilota;
    t[2].archivio = "f10002.mdb";
    t[2].circuito = "Assen";
    ASSERT_EQ(imposta_quota(t, 0, 4, "1,50", 7), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 2, 6, "12,50", std::nullopt), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(t, 3, 7, "2", 3), EsitoQuota::scritta);
    const auto r = righe_sviluppo_gp(t);
    // By code: no code first, then 0003, 0007.
    EXPECT_EQ(r[0].codice, "...");
    EXPECT_EQ(r[0].archivio, "f10002.mdb");
    EXPECT_EQ(r[0].circuito, "Assen");
    // The odds text is padded on the left to six characters.
    EXPECT_EQ(r[0].quota, " 12,50");
    EXPECT_EQ(r[0].evento, "Vincente GP");
    EXPECT_EQ(r[1].codice, "0003");
    EXPECT_EQ(r[2].pilota, "P01");
    EXPECT_EQ(r[2].archivio, "f10001.mdb");
    EXPECT_EQ(r[2].circuito, "Monza");
    // Three rows are in play; the rest of the thirteen are inactive fillers.
    EXPECT_FALSE(r[3].attiva);
    EXPECT_EQ(r[12].pilota, ". . . . .");
    EXPECT_EQ(r[12].evento, ". . . . .");
}

} // namespace


namespace {

// The summary panel and the stabilisation over grand-prix bets, through the shared money module.
TEST(TabellaGp, PanelAndStabilisationOfGeneratedBets) {
    // A {1,75; 2; 3}, B {2; 4}, C {1; 4}: 12 bets, products 3,5 to 48.
    auto t = tabella(3);
    const char* quote[3][3] = {{"1,75", "2", "3"}, {"2", "4", nullptr}, {"1", "4", nullptr}};
    // Each driver's list ends at its first null entry. Events start at 4, and the driver's index
    // serves as code, so 0 is a valid code.
    for (int d = 0; d < 3; ++d)
        for (int e = 0; e < 3 && quote[d][e]; ++e) ASSERT_EQ(imposta_quota(t, d, 4 + e, quote[d][e], d), EsitoQuota::scritta);
    const auto g = genera_gp(t);
    ASSERT_EQ(g->scommesse(), 12u);
    // Lowest product 1,75 x 2 x 1, highest 3 x 4 x 4.
    EXPECT_FLOAT_EQ(g->quota_tot_minima(), 3.5f);
    EXPECT_FLOAT_EQ(g->quota_tot_massima(), 48.0f);
    const auto f = vm::scommessa::figure_generate(*g, {2.0, 0.0, 10.0});
    // 12 bets at 2,00 cost 24,00. The highest win is 2 x 48 x 1,1 = 105,60, and its return (105,60
    // - 24) / 24 = 340%; the lowest is 2 x 3,5 x 1,1 = 7,70.
    EXPECT_EQ(f.testo_totale, "24,00");
    EXPECT_EQ(f.testo_vincita_massima, "105,60");
    EXPECT_EQ(f.testo_vincita_minima, "7,70");
    EXPECT_EQ(f.testo_resa_massima, "340,00%");
    EXPECT_EQ(f.testo_resa_minima, "-67,92%");

    // Two bets, products 2 and 4, unit stake 10: stakes 15,00 and 7,50, both winning 30,00.
    auto u = tabella(1);
    ASSERT_EQ(imposta_quota(u, 0, 4, "2", std::nullopt), EsitoQuota::scritta);
    ASSERT_EQ(imposta_quota(u, 0, 5, "4", std::nullopt), EsitoQuota::scritta);
    const auto h = genera_gp(u);
    const QStringList puntate = vm::scommessa::lista_puntate_scommessa();
    vm::sviluppo::RichiestaStabilizzazione r;
    r.quote = h->quote_totali();
    // The span only points into the list of stakes, so that list must outlive the request.
    r.puntate = std::span<const QString>(puntate.data(), std::size_t(puntate.size()));
    r.indice = 9;  // 10,00
    const auto s = vm::sviluppo::stabilizza(r);
    ASSERT_TRUE(s.riuscita());
    ASSERT_EQ(s.importi.size(), 2u);
    EXPECT_FLOAT_EQ(s.importi[0], 15.0f);
    EXPECT_FLOAT_EQ(s.importi[1], 7.5f);
    // The stakes passed last replace the unit stake: the cost is 15,00 + 7,50 = 22,50, not 20,00,
    // and the return (30 - 22,50) / 22,50 = 33,33%.
    const auto fs = vm::scommessa::figure_generate(*h, {10.0, 0.0, 0.0}, s.importi);
    EXPECT_EQ(fs.testo_totale, "22,50");
    EXPECT_EQ(fs.testo_vincita_massima, "30,00");
    EXPECT_EQ(fs.testo_resa_minima, "33,33%");
}

} // namespace
