#include "core/filters/filtro_scommesse.h"

#include "core/filters/valutatore.h"

namespace vm::filtri {

scommessa::Integrali filtra_integrali(const TabelleAndLink& t, const scommessa::Integrali& integrali,
                                      const AvanzamentoFiltro& avanzamento) {
    const ValutatoreAndLink giudice(t, integrali.partite());
    const std::size_t N = integrali.scommesse();
    std::vector<std::uint32_t> tenute;
    for (std::size_t k = 1; k <= N; ++k) {
        const auto codici = integrali.codici(k);
        if (giudice.passa_codici(codici)) tenute.push_back(std::uint32_t(k));
        if (avanzamento && (k % 1000 == 0 || k == N)) avanzamento(k, N);
    }
    return integrali.tenute(tenute);
}

} // namespace vm::filtri
