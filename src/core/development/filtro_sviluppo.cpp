/*
 * Connects the AND/LINK evaluator to the general filters of insiemi.cpp: whole groups are judged
 * in one call through filtra_insiemi, reduced bets one at a time through passa_insieme.
 */
#include "core/development/filtro_sviluppo.h"

namespace vm::sviluppo {

Filtrate controllo_filtro(const Sviluppo& sviluppo, Gruppi spuntati, const filtri::ValutatoreAndLink& filtro) {
    return filtra(sviluppo, spuntati, [&filtro](std::span<const std::uint32_t> insiemi, std::span<std::uint8_t> esiti) {
        filtro.filtra_insiemi(insiemi, esiti);
    });
}

std::optional<Filtrate> filtro_tabelle(const Sviluppo& sviluppo, Gruppi gruppi, const filtri::TabelleAndLink& tabelle) {
    // Without Links the result is none, which callers can tell from a filter that ran and let no
    // bet through.
    if (tabelle.num_and_link[0] < 1) return std::nullopt;
    return controllo_filtro(sviluppo, gruppi, filtri::ValutatoreAndLink(tabelle, sviluppo.numero_partite()));
}

Ridotte controllo_filtro_ridotte(const Sviluppo& sviluppo, const Ridotte& ridotte,
                                 const filtri::ValutatoreAndLink& filtro) {
    return filtra_ridotte(sviluppo, ridotte,
                          [&filtro](std::uint32_t partite) { return filtro.passa_insieme(partite); });
}

} // namespace vm::sviluppo
