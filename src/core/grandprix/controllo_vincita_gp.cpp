/*
 * Turns the drivers' positions into outcomes of the events 4..7 and has the football judge settle
 * the bets on them. controlla_vincite_gp first fills the table from the archives, then builds one
 * outcome set per driver in play through esiti_pilota, which asks esito_evento_gp for each code.
 * The outcome sets stand in the order of partite_in_gioco(), and the judge's driver indices refer
 * to that same order.
 */
#include "core/grandprix/controllo_vincita_gp.h"

namespace vm::gp {

namespace sc = vm::scommessa;

sc::Esito esito_evento_gp(int codice, std::optional<int> partenza, std::optional<int> arrivo, LimitiGp limiti) {
    if (!evento_gp_valido(codice)) return sc::Esito::non_valutato;
    // 200 is "not entered" wherever it comes from.
    if (arrivo == 200) arrivo.reset();
    if (partenza == 200) partenza.reset();
    // Only the position the event reads can leave it unjudged: with a start of 1 and no arrival,
    // event 7 is vero while 4..6 are non_valutato.
    const std::optional<int> letta = codice == 7 ? partenza : arrivo;
    if (!letta) return sc::Esito::non_valutato;
    if (limiti == LimitiGp::sviluppo) {
        // An arrival of 150 gives non_valutato for events 4 and 5, yet event 6 still judges it, as
        // falso.
        const int limite = codice == 4 || codice == 5 ? 100 : 199;
        if (*letta > limite) return sc::Esito::non_valutato;
    }
    return evento_avverato(codice, partenza, arrivo) ? sc::Esito::vero : sc::Esito::falso;
}

sc::EsitiInGioco esiti_pilota(std::optional<int> partenza, std::optional<int> arrivo) {
    sc::EsitiInGioco e{primo_evento_gp, {}};
    for (int c = primo_evento_gp; c <= ultimo_evento_gp; ++c) e.esiti.push_back(esito_evento_gp(c, partenza, arrivo));
    return e;
}

ControlloGp controlla_vincite_gp(const std::filesystem::path& cartella, std::vector<RecordGp>& tabella,
                                 const sc::Integrali& integrali, std::span<const float> importi, double unitaria,
                                 double bonus_percento) {
    ControlloGp c;
    c.archivi_letti = leggi_posizioni(cartella, tabella);
    std::vector<std::optional<sc::EsitiInGioco>> esiti;
    for (const sc::PartitaInGioco& p : integrali.partite_in_gioco()) {
        const RecordGp& r = tabella.at(std::size_t(p.ordine));
        esiti.push_back(esiti_pilota(r.partenza, r.arrivo));
    }
    c.esito = sc::giudica_scommesse(sc::scommesse_in_gioco(integrali, importi, unitaria), esiti, bonus_percento);
    // The judge counts drivers in play; ordine turns each index into the driver's record in the
    // table.
    for (int p : c.esito.senza_risultato) c.senza_risultato.push_back(integrali.partite_in_gioco()[std::size_t(p)].ordine);
    return c;
}

} // namespace vm::gp
