#include "core/grandprix/controllo_vincita_gp.h"

namespace vm::gp {

namespace sc = vm::scommessa;

sc::EsitiInGioco esiti_pilota(std::optional<int> partenza, std::optional<int> arrivo) {
    // 200 is "not entered" wherever it comes from.
    if (arrivo == 200) arrivo.reset();
    if (partenza == 200) partenza.reset();
    sc::EsitiInGioco e{primo_evento_gp, {}};
    for (int c = primo_evento_gp; c <= ultimo_evento_gp; ++c) {
        const bool noto = c == 7 ? partenza.has_value() : arrivo.has_value();
        e.esiti.push_back(!noto ? sc::Esito::non_valutato
                                : evento_avverato(c, partenza, arrivo) ? sc::Esito::vero : sc::Esito::falso);
    }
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
    for (int p : c.esito.senza_risultato) c.senza_risultato.push_back(integrali.partite_in_gioco()[std::size_t(p)].ordine);
    return c;
}

} // namespace vm::gp
