/*
 * Runs the AND/LINK filter over the integral bets of a system. filtra_integrali builds the judge
 * from the tables, passanti_integrali lays out the event codes through codici_scommesse and
 * collects the positions that pass, and `tenute` turns those positions into the reduced set.
 * completa_tlink is not called here, so a caller that wants its default runs it first.
 */
#include "core/filters/filtro_scommesse.h"

#include "core/filters/valutatore.h"

namespace vm::filtri {

std::vector<std::uint8_t> codici_scommesse(const scommessa::Integrali& integrali) {
    const int n = integrali.partite();
    const std::size_t N = integrali.scommesse();
    std::vector<std::uint8_t> codici(N * std::size_t(n));
    for (int m = 1; m <= n; ++m) {
        const auto& eventi = integrali.partita_in_gioco(m).eventi;
        // Bets and matches count from 1, the flat array from 0: with 3 matches, bet 2 on match 1
        // lands at index 3.
        for (std::size_t k = 1; k <= N; ++k)
            codici[(k - 1) * std::size_t(n) + std::size_t(m - 1)] = std::uint8_t(eventi[integrali.indice_evento(k, m)]);
    }
    return codici;
}

std::vector<std::uint32_t> passanti_integrali(const ValutatoreAndLink& giudice, const scommessa::Integrali& integrali,
                                              const std::function<void(std::size_t fatti)>& avanzamento) {
    const std::size_t N = integrali.scommesse();
    std::vector<std::uint8_t> esiti(N);
    giudice.filtra_codici(codici_scommesse(integrali), integrali.partite(), esiti, avanzamento);
    std::vector<std::uint32_t> tenute;
    for (std::size_t k = 1; k <= N; ++k)
        if (esiti[k - 1]) tenute.push_back(std::uint32_t(k));
    return tenute;
}

scommessa::Integrali filtra_integrali(const TabelleAndLink& t, const scommessa::Integrali& integrali,
                                      const AvanzamentoFiltro& avanzamento) {
    const ValutatoreAndLink giudice(t, integrali.partite());
    const std::size_t N = integrali.scommesse();
    std::function<void(std::size_t)> fatti;
    // An empty callback is left unwrapped, because calling it through the lambda would throw
    // std::bad_function_call.
    if (avanzamento) fatti = [&avanzamento, N](std::size_t k) { avanzamento(k, N); };
    return integrali.tenute(passanti_integrali(giudice, integrali, fatti));
}

} // namespace vm::filtri
