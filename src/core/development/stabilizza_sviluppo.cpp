/*
 * Carries the products of the bets in force to the stabilisation engine and its stakes back into
 * the same bets.
 */
#include "core/development/stabilizza_sviluppo.h"

#include "core/text/formats.h"

#include <span>

namespace vm::sviluppo {

Stabilizzazione stabilizza_sviluppo(Sviluppo& sviluppo, const InVigore& insieme, const QStringList& puntate, int indice,
                                    int indice_iniziale, ModoStabilizzazione modo, const PassoStabilizzazione& passo) {
    std::vector<float> quote;
    per_ogni_scommessa(sviluppo, insieme, [&](int k, std::uint32_t j) { quote.push_back(float(sviluppo.quota(k, j))); });
    RichiestaStabilizzazione r;
    // The request only views the local vector and the caller's list, so both must outlive the
    // stabilizza call.
    r.quote = quote;
    r.puntate = std::span<const QString>(puntate.data(), std::size_t(puntate.size()));
    r.indice = indice;
    r.indice_iniziale = indice_iniziale;
    r.tassa = sviluppo.denaro().tassa;
    r.bonus = sviluppo.denaro().bonus;
    r.modo = modo;
    Stabilizzazione esito = stabilizza(r, passo);
    if (!esito.riuscita()) return esito;
    // The unit stake is moved before the stakes are written, so that the stabilised amounts are
    // the last word.
    if (esito.indice != indice) {
        Denaro d = sviluppo.denaro();
        bool ok = false;
        d.unitario = fmt::parseItalian(puntate.at(esito.indice).trimmed(), &ok);
        sviluppo.aggiorna_denaro(d);
    }
    std::size_t i = 0;
    // The stakes are matched by position alone, so this walk must visit the same bets in the same
    // order as the first.
    per_ogni_scommessa(sviluppo, insieme, [&](int k, std::uint32_t j) { sviluppo.imposta_importo(k, j, esito.importi[i++]); });
    return esito;
}

} // namespace vm::sviluppo
