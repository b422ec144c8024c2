/*
 * Turns one past match into four cells of text and background, both scores going through the same
 * two helpers.
 */
#include "core/shell/casafuoricasa.h"

#include "core/text/formats.h"

namespace vm::shell {

namespace {
QString punteggio(std::optional<int> casa, std::optional<int> fuori) {
    return (casa ? QString::number(*casa) : QString()) + "-" + (fuori ? QString::number(*fuori) : QString());
}

std::optional<unsigned> esito(std::optional<int> casa, std::optional<int> fuori, Lato lato) {
    if (!casa || !fuori) return std::nullopt;
    // A draw counts as not lost for either side; 0-2 gives colorePersa for Lato::Casa and
    // coloreNonPersa for Lato::Fuori, while 1-1 gives coloreNonPersa for both.
    const bool nonPersa = lato == Lato::Casa ? *casa >= *fuori : *fuori >= *casa;
    return nonPersa ? coloreNonPersa : colorePersa;
}
} // namespace

Riga riga(const Partita& p, Lato lato) {
    return {{
        {p.data.isValid() ? fmt::shortYearDate(p.data) : QString(), coloreData},
        {p.casa + "-" + p.fuori, coloreSquadre},
        {punteggio(p.golCasa1T, p.golFuori1T), esito(p.golCasa1T, p.golFuori1T, lato)},
        {punteggio(p.golCasa, p.golFuori), esito(p.golCasa, p.golFuori, lato)},
    }};
}

} // namespace vm::shell
