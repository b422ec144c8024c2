// The summary panel: figures through the money module, the state's buttons, the maximum payable
// win and its settings file.
#include "core/betting/prospetto.h"
#include "core/betting/vincita_massima.h"
#include "sistema_prova.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::scommessa;
using vm::scommessa::prova::SistemaProva;

namespace {

// Builds the bets from the picks now in the system and returns them by value, because the local
// result that holds them ends with this function. The picks must stay within the bet limit, or the
// expectation fails.
Integrali genera(SistemaProva& s) {
    auto sel = s.selezioni();
    auto g = Integrali::genera(partite_in_gioco(sel.partite()));
    EXPECT_TRUE(g);
    return *g;
}

} // namespace

TEST(Prospetto, DieciEventiAlTreConTassaEBonus) {
    SistemaProva s;
    s.scegli(1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "3,00");
    // Stake per bet 2, tax 5%, bonus 10%. Ten bets cost 20,00, or 21,00 with the tax, and the tag
    // keeps the amount before tax. A winning bet pays 2 x 3 x 1.10 = 6,60, the same for all ten,
    // so largest and smallest win agree.
    const DenaroProspetto d{2.0, 5.0, 10.0};
    const FigureProspetto f = figure_generate(genera(s), d);
    EXPECT_EQ(f.testo_scommesse, "10");
    EXPECT_EQ(f.testo_totale, "21,00");
    EXPECT_EQ(f.tag_totale, "20,00");
    EXPECT_EQ(f.testo_vincita_massima, "6,60");
    EXPECT_EQ(f.testo_vincita_minima, "6,60");
    EXPECT_EQ(f.tag_vincita_massima, "6,6");
    // The return is measured against the total with tax: (6,60 - 21,00) / 21,00 = -68,57%.
    EXPECT_EQ(f.testo_resa_massima, "-68,57%");
    EXPECT_EQ(f.testo_resa_minima, "-68,57%");
    // The ten wins of 6,60 added together, held as a floating-point number and so compared with a
    // tolerance.
    EXPECT_NEAR(f.vincita_possibile, 66.0, 1e-9);
    // Before generation the total to pay already holds the tax, whatever changed last.
    const FigureProspetto c = figure_conteggio(10, d);
    EXPECT_EQ(c.testo_totale, "21,00");
    EXPECT_EQ(c.tag_totale, "20,00");
    EXPECT_TRUE(c.testo_vincita_massima.isEmpty());
    // 12 x 2000 = 24000, written with the thousands dot; below, 6 x 1 plus 10% tax is 6,60.
    EXPECT_EQ(figure_conteggio(12, {2000, 0, 0}).testo_totale, "24.000,00");
    EXPECT_EQ(figure_conteggio(6, {1, 10, 0}).testo_totale, "6,60");
    // With no bets the texts are empty rather than "0" or "0,00".
    EXPECT_TRUE(figure_conteggio(0, d).testo_totale.isEmpty());
    EXPECT_TRUE(figure_conteggio(0, d).testo_scommesse.isEmpty());
}

TEST(Prospetto, DueScommesseBonusVenti) {
    SistemaProva s;
    auto sel = s.selezioni();
    ASSERT_EQ(sel.conferma(1, 3, "4,00", "------", ""), EsitoConferma::scritta);
    ASSERT_EQ(sel.conferma(1, 4, "3,00", "------", ""), EsitoConferma::scritta);
    // The tax touches only the total to pay, 2 x 1 x 1.05 = 2,10, and the bonus only the wins: 4 x
    // 1.20 = 4,80 and 3 x 1.20 = 3,60.
    const FigureProspetto f = figure_generate(genera(s), {1.0, 5.0, 20.0});
    EXPECT_EQ(f.testo_totale, "2,10");
    EXPECT_EQ(f.testo_vincita_massima, "4,80");
    EXPECT_EQ(f.testo_vincita_minima, "3,60");
    // Own stakes (a stabilisation) replace the unit stake bet by bet.
    const FigureProspetto st = figure_generate(genera(s), {1.0, 0.0, 0.0}, {1.0f, 2.0f});
    EXPECT_EQ(st.testo_totale, "3,00");
    EXPECT_EQ(st.testo_vincita_massima, "6,00");
    EXPECT_EQ(st.testo_vincita_minima, "4,00");
}

TEST(Prospetto, AvvisoVincitaMassima) {
    // Stake 10, bonus 10, product 100: the largest win is 1.100,00.
    SistemaProva s;
    s.scegli(1, {3}, "10,00");
    s.scegli(2, {3}, "10,00");
    const Integrali g = genera(s);
    ASSERT_EQ(g.quota_tot_massima(), 100.0f);
    const FigureProspetto f = figure_generate(g, {10.0, 0.0, 10.0});
    EXPECT_EQ(f.testo_vincita_massima, "1.100,00");
    EXPECT_TRUE(avviso_vincita_massima(*f.vincita_massima, 1000, false));
    // The last argument silences the warning even when the win is above the limit.
    EXPECT_FALSE(avviso_vincita_massima(*f.vincita_massima, 1000, true));
    EXPECT_FALSE(avviso_vincita_massima(*f.vincita_massima, 2000, false));
    EXPECT_FALSE(avviso_vincita_massima(1000, 1000, false));  // strictly above
    EXPECT_EQ(messaggio_vincita_massima().size(), 3);
}

TEST(Prospetto, PulsantiDiOgniStato) {
    Conteggio nessuno;
    Conteggio uno;
    // Three matches with one event each make 1 x 1 x 1 = 1 bet, while two matches with two events
    // each, below, make 4.
    uno.partite = uno.eventi = 3;
    uno.scommesse = 1;
    Conteggio piu;
    piu.partite = 2;
    piu.eventi = 4;
    piu.scommesse = 4;
    // One case per panel state. The last two differ only in three flags: stabilising and the
    // printout need bets that match the picks, so both go off when a new generation is due and
    // da_generare goes on.
    struct Caso {
        StatoProspetto stato;
        Conteggio c;
        PulsantiProspetto atteso;
    } casi[] = {
        //                                        int  filt canc ctrl salva stab vid  scomp rosso
        {StatoProspetto::nessuna, nessuno, {false, false, false, false, false, false, false, true, false}},
        {StatoProspetto::una, uno, {false, false, true, true, true, false, true, true, false}},
        {StatoProspetto::piu_correnti, piu, {true, true, true, true, true, true, true, false, false}},
        {StatoProspetto::piu_da_generare, piu, {true, true, true, true, true, false, false, false, true}},
    };
    for (const auto& c : casi) {
        // The flags are compared one by one, so a failure names the button as well as the state.
        const PulsantiProspetto p = pulsanti_prospetto(c.stato, c.c);
        EXPECT_EQ(p.integrali, c.atteso.integrali) << int(c.stato);
        EXPECT_EQ(p.filtro_and_link, c.atteso.filtro_and_link) << int(c.stato);
        EXPECT_EQ(p.cancella_selezioni, c.atteso.cancella_selezioni) << int(c.stato);
        EXPECT_EQ(p.controllo_vincita, c.atteso.controllo_vincita) << int(c.stato);
        EXPECT_EQ(p.salva_scommessa, c.atteso.salva_scommessa) << int(c.stato);
        EXPECT_EQ(p.stabilizza_resa, c.atteso.stabilizza_resa) << int(c.stato);
        EXPECT_EQ(p.video_tabulato, c.atteso.video_tabulato) << int(c.stato);
        EXPECT_EQ(p.scomposizione, c.atteso.scomposizione) << int(c.stato);
        EXPECT_EQ(p.da_generare, c.atteso.da_generare) << int(c.stato);
    }
    // The flag tells whether the generated bets are current. Zero bets give nessuna even with
    // true, and a single bet gives una even with false, so it separates only the two states with
    // several bets.
    EXPECT_EQ(stato_prospetto(0, true), StatoProspetto::nessuna);
    EXPECT_EQ(stato_prospetto(1, false), StatoProspetto::una);
    EXPECT_EQ(stato_prospetto(5, true), StatoProspetto::piu_correnti);
    EXPECT_EQ(stato_prospetto(5, false), StatoProspetto::piu_da_generare);
}

TEST(Prospetto, IlPannelloSegueLaSelezione) {
    SistemaProva s;
    s.scegli(1, {3, 4}, "3,00");
    auto sel = s.selezioni();
    const auto g = genera_integrali(sel);
    ASSERT_TRUE(g);
    const DenaroProspetto d{1.0, 0.0, 0.0};

    Prospetto p = prospetto(sel.partite(), &*g, d);
    EXPECT_EQ(p.stato, StatoProspetto::piu_correnti);
    EXPECT_EQ(p.figure.testo_vincita_massima, "3,00");
    EXPECT_TRUE(p.pulsanti.stabilizza_resa);

    // A further pick makes the generated bets stale: figures empty, "Integrali" waiting.
    s.scegli(2, {3});
    // sel was made before this pick, yet partite() includes it, because the system is read at the
    // call. The count stays 2 x 1 = 2, so comparing the number of bets would not reveal that g is
    // stale.
    p = prospetto(sel.partite(), &*g, d);
    EXPECT_EQ(p.stato, StatoProspetto::piu_da_generare);
    EXPECT_TRUE(p.figure.testo_vincita_massima.isEmpty());
    EXPECT_EQ(p.figure.testo_totale, "2,00");
    EXPECT_TRUE(p.pulsanti.da_generare);
    // So do other odds on a picked event, with the same number of bets.
    s.selezioni().togli(2, 3);
    EXPECT_EQ(prospetto(sel.partite(), &*g, d).stato, StatoProspetto::piu_correnti);
    ASSERT_EQ(sel.conferma(1, 4, "3,50", "------", ""), EsitoConferma::scritta);
    EXPECT_EQ(prospetto(sel.partite(), &*g, d).stato, StatoProspetto::piu_da_generare);
}
