// Picks of a football system: the limits of a new pick, the typed odds and codes, the match
// code taken from another match, and the writes to the system table.
#include "core/betting/selezioni.h"
#include "sistema_prova.h"

#include <gtest/gtest.h>

using namespace vm::scommessa;
using vm::scommessa::prova::SistemaProva;

namespace {

// A selection in memory: events[i] events (codes 3, 4, ...) on match i + 1, of `partite` matches.
std::vector<SceltePartita> selezione(std::vector<int> eventi, int partite = 22) {
    std::vector<SceltePartita> v(static_cast<std::size_t>(partite));
    for (int i = 0; i < partite; ++i) {
        v[std::size_t(i)].ordine = i + 1;
        // Matches past the end of the list get no events: {10} is one match with ten events and 21
        // empty ones.
        const int e = i < int(eventi.size()) ? eventi[std::size_t(i)] : 0;
        // Slot c stands for code c + 3, so ten events fill codes 3 to 12 and 13 is the first free
        // cell.
        for (int c = 0; c < e; ++c) v[std::size_t(i)].quote[std::size_t(c)] = QStringLiteral("2,00");
    }
    return v;
}

} // namespace

TEST(Selezioni, LimitiDiUnaNuovaScelta) {
    // Sizes around the two match limits: 20 matches at most, and 13 once a match has more than one
    // event.
    const std::vector<int> venti(20, 1), quattordici(14, 1), tredici(13, 1);
    std::vector<int> tredici_una_doppia(13, 1);
    tredici_una_doppia[0] = 2;
    std::vector<int> dieci{10};
    // The answer depends on the cell as well as on the totals. With singles only, a 15th match is
    // fine, but a second event among 14 matches gives L1, and a 14th match beside a double gives
    // L3. A cell already picked gives modifica even with 20 matches, since changing it adds
    // nothing.
    struct Caso {
        const char* nome;
        std::vector<int> eventi;
        int ordine, codice;
        EsitoScelta atteso;
    } casi[] = {
        {"21a partita", venti, 21, 3, EsitoScelta::L2},
        {"secondo evento con 20 partite", venti, 1, 4, EsitoScelta::L1},
        {"cella gia scelta con 20 partite", venti, 1, 3, EsitoScelta::modifica},
        {"secondo evento con 14 partite", quattordici, 3, 4, EsitoScelta::L1},
        {"15a partita con un evento ciascuna", quattordici, 15, 3, EsitoScelta::nuova},
        {"14a partita con una multipla", tredici_una_doppia, 14, 3, EsitoScelta::L3},
        {"14a partita, tutte singole", tredici, 14, 3, EsitoScelta::nuova},
        {"secondo evento con 13 partite", tredici, 13, 4, EsitoScelta::nuova},
        {"11o evento", dieci, 1, 13, EsitoScelta::L4},
        {"prima scelta", {}, 1, 3, EsitoScelta::nuova},
        {"oltre 20000, cella nuova", {10, 10, 10, 10, 3}, 6, 3, EsitoScelta::oltre_20000},
        {"oltre 20000, cella scelta", {10, 10, 10, 10, 3}, 1, 3, EsitoScelta::oltre_20000},
    };
    // The last two cases start from 10 x 10 x 10 x 10 x 3 = 30000 bets. Over the limit even a
    // picked cell answers oltre_20000, so that check wins over modifica.
    for (const auto& c : casi)
        EXPECT_EQ(verifica_scelta(selezione(c.eventi), c.ordine, c.codice), c.atteso) << c.nome;

    EXPECT_EQ(messaggio_scelta(EsitoScelta::L1), QStringLiteral("Impossibile inserire scommesse a sviluppo multiplo con più di 13 partite."));
    EXPECT_EQ(messaggio_scelta(EsitoScelta::L2), QStringLiteral("E' possibile selezionare massimo 20 partite."));
    EXPECT_EQ(messaggio_scelta(EsitoScelta::L3), QStringLiteral("Per un sistema sono ammesse massimo 13 partite contemporaneamente."));
    EXPECT_EQ(messaggio_scelta(EsitoScelta::L4), QStringLiteral("Sono ammessi massimo 10 eventi per partita."));
    // An allowed pick has no message, so an empty text means there is nothing to show.
    EXPECT_TRUE(messaggio_scelta(EsitoScelta::nuova).isEmpty());
}

TEST(Selezioni, QuoteECodiciDigitati) {
    // A point counts as a comma, and odds above 200 are cut to 200,00. From 20,00 on the steps are
    // 0,05, so 25,03 matches no entry and becomes "------", the mark for no odds, as do plain
    // text, empty input and 0,5.
    const std::pair<const char*, const char*> quote[] = {
        {"1.5", "1,50"}, {"1,5", "1,50"}, {"300", "200,00"}, {"200", "200,00"}, {"25,03", "------"},
        {"25,05", "25,05"}, {"19,99", "19,99"}, {"abc", "------"}, {"", "------"}, {"0,5", "------"},
        {"------", "------"}, {"1", "1,00"},
    };
    for (const auto& [in, out] : quote) EXPECT_EQ(normalizza_quota(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // Codes are padded to four digits and cut to 9999. Text that is no number gives 0000, but a
    // negative number or empty input gives "------", meaning no code.
    const std::pair<const char*, const char*> codici[] = {
        {"12", "0012"}, {"12345", "9999"}, {"x", "0000"}, {"-3", "------"}, {"", "------"},
        {"------", "------"}, {"9999", "9999"}, {"0", "0000"},
    };
    for (const auto& [in, out] : codici)
        EXPECT_EQ(normalizza_codice_partita(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    // Stored odds open the panel on their list entry, a point read as the comma.
    EXPECT_EQ(quota_da_campo("1.50"), "1,50");
    EXPECT_EQ(quota_da_campo("1,50"), "1,50");
    EXPECT_EQ(quota_da_campo("25,03"), "------");

    const QStringList l = lista_quote();
    // 1900 entries from 1,00 to 19,99 in steps of 0,01, then 3601 from 20,00 to 200,00 in steps of
    // 0,05, plus entry 0, which is not an odds value: 5502.
    ASSERT_EQ(l.size(), 5502);
    EXPECT_EQ(l[1], "1,00");
    EXPECT_EQ(l[2], "1,01");
    EXPECT_EQ(l.indexOf("19,99") + 1, l.indexOf("20,00"));
    EXPECT_EQ(l.indexOf("20,00") + 1, l.indexOf("20,05"));
    EXPECT_EQ(l.last(), "200,00");
    // Every entry is its own normal form.
    for (qsizetype i = 1; i < l.size(); ++i) ASSERT_EQ(normalizza_quota(l[i]), l[i]);
    EXPECT_EQ(lista_codici_partita().size(), 10001);
}

TEST(Selezioni, LaPartitaSiTrovaPerNumeroDOrdine) {
    SistemaProva s;
    auto sel = s.selezioni();
    // Matches 2 and 5 have the same teams: the pick goes to the match clicked.
    ASSERT_EQ(sel.conferma(5, 3, "1,85", "0012", "7"), EsitoConferma::scritta);
    const auto cinque = sel.partita(5), due = sel.partita(2);
    EXPECT_EQ(cinque->quota(3), "1,85");
    EXPECT_EQ(cinque->codice_partita, "0012");
    EXPECT_EQ(cinque->palinsesto, "7");
    EXPECT_EQ(due->eventi(), 0);
    EXPECT_TRUE(due->codice_partita.isEmpty());

    // Without code: "..." and the schedule number stays.
    ASSERT_EQ(sel.conferma(5, 4, "2,00", "------", "9"), EsitoConferma::scritta);
    EXPECT_EQ(sel.partita(5)->codice_partita, "...");
    EXPECT_EQ(sel.partita(5)->palinsesto, "7");

    // eventi_selezionati is indexed by match number. Two events on one match make 2 bets: the 21
    // empty matches do not turn the product into 0.
    const Conteggio c = conta(sel.partite());
    EXPECT_EQ(c.eventi_selezionati[5], 2);
    EXPECT_EQ(c.eventi_selezionati[2], 0);
    EXPECT_EQ(c.partite, 1);
    EXPECT_EQ(c.eventi, 2);
    EXPECT_EQ(c.scommesse, 2u);

    // Removing one event leaves the match's other event and its code text alone.
    sel.togli(5, 3);
    EXPECT_EQ(sel.partita(5)->eventi(), 1);
    EXPECT_EQ(sel.partita(5)->codice_partita, "...");
}

TEST(Selezioni, CodiceGiaAssegnatoAdAltraPartita) {
    SistemaProva s;
    auto sel = s.selezioni();
    ASSERT_EQ(sel.conferma(1, 3, "2,00", "0012", "7"), EsitoConferma::scritta);
    ASSERT_EQ(sel.conferma(4, 3, "2,00", "0012", ""), EsitoConferma::scritta);  // no schedule number

    // A code is taken only if code and schedule number both agree, so "0012" with "7" finds match
    // 1 but not match 4.
    const auto occupato = sel.codice_occupato(3, "0012", "7");
    ASSERT_EQ(occupato.size(), 1u);
    EXPECT_EQ(occupato[0].ordine, 1);
    EXPECT_EQ(occupato[0].casa, "Casa1");
    EXPECT_TRUE(sel.codice_occupato(3, "0012", "8").empty());
    EXPECT_TRUE(sel.codice_occupato(3, "0012", "").empty());  // match 4 has no schedule number
    EXPECT_TRUE(sel.codice_occupato(1, "0012", "7").empty()); // its own code
    EXPECT_TRUE(sel.codice_occupato(3, "------", "7").empty());

    // Yes to the question, then no odds: nothing is written, the other match keeps its code.
    EXPECT_EQ(sel.conferma(3, 3, "------", "0012", "7", {1}), EsitoConferma::quota_vuota);
    EXPECT_EQ(sel.partita(1)->codice_partita, "0012");
    EXPECT_EQ(sel.partita(3)->eventi(), 0);

    // Written: the code moves.
    ASSERT_EQ(sel.conferma(3, 3, "1,50", "0012", "7", {1}), EsitoConferma::scritta);
    // Only the code is taken away; match 1 keeps its schedule number.
    EXPECT_EQ(sel.partita(1)->codice_partita, "...");
    EXPECT_EQ(sel.partita(1)->palinsesto, "7");
    EXPECT_EQ(sel.partita(3)->codice_partita, "0012");
}

TEST(Selezioni, OltreVentimilaSiRitiraSoloLaNuovaScelta) {
    SistemaProva s;
    // Four matches with ten events and one with two: 10 x 10 x 10 x 10 x 2 = 20000, the limit
    // itself.
    for (int m = 1; m <= 4; ++m) s.scegli(m, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    s.scegli(5, {3, 4});
    auto sel = s.selezioni();
    EXPECT_EQ(conta(sel.partite()).scommesse, 20000u);
    // A third event on match 5 would make 30000 bets. The whole entry is withdrawn, so the code
    // "0005" must not stay behind either.
    EXPECT_EQ(sel.conferma(5, 5, "2,00", "0005", "1"), EsitoConferma::oltre_20000);
    const auto cinque = sel.partita(5);
    EXPECT_EQ(cinque->eventi(), 2);
    EXPECT_TRUE(cinque->codice_partita != "0005");
    EXPECT_EQ(conta(sel.partite()).scommesse, 20000u);
    // Another match's existing pick can still be changed.
    EXPECT_EQ(sel.conferma(1, 3, "3,00", "------", ""), EsitoConferma::scritta);
    EXPECT_EQ(sel.partita(1)->quota(3), "3,00");
}

TEST(Selezioni, CancellaTutteLasciaCodiciEPalinsesti) {
    SistemaProva s;
    auto sel = s.selezioni();
    ASSERT_EQ(sel.conferma(2, 3, "2,00", "0002", "5"), EsitoConferma::scritta);
    // 65 is the last code of the catalogue, so the clearing has to reach the end of the event
    // range.
    ASSERT_EQ(sel.conferma(7, 65, "9,00", "0007", ""), EsitoConferma::scritta);
    sel.cancella_tutte();
    const auto tutte = sel.partite();
    // partite() returns all 22 matches, picked or not, and clearing removes none of them.
    ASSERT_EQ(tutte.size(), 22u);
    const Conteggio c = conta(tutte);
    EXPECT_EQ(c.partite, 0);
    EXPECT_EQ(c.scommesse, 0u);
    EXPECT_EQ(sel.partita(2)->codice_partita, "0002");
    EXPECT_EQ(sel.partita(2)->palinsesto, "5");
    EXPECT_EQ(sel.partita(7)->codice_partita, "0007");
}

TEST(Selezioni, ConteggioSenzaTraboccare) {
    // A saved file may hold more than the window lets one pick: the count never overflows.
    EXPECT_EQ(conta_scommesse(std::vector<int>(20, 10)), massimo_scommesse + 1);
    // Matches without events are left out of the product: 2 x 3 = 6. With no events at all the
    // result is 0, not the 1 of an empty product.
    EXPECT_EQ(conta_scommesse({2, 0, 3}), 6u);
    EXPECT_EQ(conta_scommesse({0, 0}), 0u);
}
