/*
 * Decides which bets of a development are in force and produces the filtered and reduced sets that
 * decision rests on. InVigore::tipo makes the choice, and both the walk over the bets and their
 * count follow it, so the two agree. The filters turn each bet into a bit mask of its match rows,
 * give it to a judge and keep the 1-based numbers of those that pass.
 */
#include "core/development/insiemi.h"
#include <bit>

namespace vm::sviluppo {

std::uint64_t Filtrate::totale(Gruppi gruppi) const {
    std::uint64_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (gruppi.test(k)) t += numeri[k].size();
    return t;
}

TipoInsieme InVigore::tipo() const {
    // A reduction wins even when it holds no bets, and then nothing is in force; an empty filter
    // instead gives way to the integral bets.
    if (ridotte) return TipoInsieme::ridotto;
    // A filter that kept nothing of the counted groups leaves the integral bets in force.
    if (filtrate && filtrate->totale(contati) > 0) return TipoInsieme::filtrato;
    return TipoInsieme::integrale;
}

void per_ogni_scommessa(const Sviluppo& sviluppo, const InVigore& insieme,
                        const std::function<void(int k, std::uint32_t numero)>& fai) {
    switch (insieme.tipo()) {
    case TipoInsieme::ridotto:
        // The counted groups are not consulted here: a reduced size is walked whether ticked or
        // not.
        if (sviluppo.sviluppato(insieme.ridotte->k))
            for (std::uint32_t j : insieme.ridotte->numeri) fai(insieme.ridotte->k, j);
        return;
    case TipoInsieme::filtrato:
        for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
            if (insieme.contati.test(k) && sviluppo.sviluppato(k))
                for (std::uint32_t j : insieme.filtrate->numeri[k]) fai(k, j);
        return;
    case TipoInsieme::integrale:
        for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
            if (insieme.contati.test(k) && sviluppo.sviluppato(k))
                for (std::uint32_t j = 1; j <= sviluppo.conteggio(k); ++j) fai(k, j);
        return;
    }
}

// Adds up list sizes without visiting the bets. The conditions must stay those of
// per_ogni_scommessa, or the count would differ from the calls made there.
std::uint64_t totale(const Sviluppo& sviluppo, const InVigore& insieme) {
    std::uint64_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!sviluppo.sviluppato(k)) continue;
        switch (insieme.tipo()) {
        case TipoInsieme::ridotto: t += k == insieme.ridotte->k ? insieme.ridotte->numeri.size() : 0; break;
        case TipoInsieme::filtrato: t += insieme.contati.test(k) ? insieme.filtrate->numeri[k].size() : 0; break;
        case TipoInsieme::integrale: t += insieme.contati.test(k) ? sviluppo.conteggio(k) : 0; break;
        }
    }
    return t;
}

Filtrate filtra(const Sviluppo& sviluppo, Gruppi gruppi, const GiudizioGruppo& giudizio) {
    Filtrate f;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!gruppi.test(k) || !sviluppo.sviluppato(k)) continue;
        // Marked before judging, so a size where nothing passes still shows as evaluated.
        f.valutati.set(k);
        const auto& scommesse = sviluppo.gruppo(k).scommesse;
        std::vector<std::uint32_t> insiemi(scommesse.size());
        for (std::size_t j = 0; j < scommesse.size(); ++j) insiemi[j] = scommesse[j].partite();
        // Starts at zero: a bet the judge leaves untouched counts as rejected.
        std::vector<std::uint8_t> esiti(insiemi.size());
        giudizio(insiemi, esiti);
        for (std::uint32_t j = 0; j < esiti.size(); ++j) {
            if (!esiti[j]) continue;
            f.numeri[k].push_back(j + 1);
            // b &= b - 1 clears the lowest set bit, so each round counts one match: the mask 10110
            // adds one to rows 1, 2 and 4.
            for (std::uint32_t b = insiemi[j]; b; b &= b - 1) ++f.presenze[k][std::countr_zero(b)];
        }
    }
    return f;
}

// Wraps the single-bet judge as a group judge, so numbering and presences are worked out in one
// place.
Filtrate filtra(const Sviluppo& sviluppo, Gruppi gruppi, const GiudizioScommessa& passa) {
    return filtra(sviluppo, gruppi, [&passa](std::span<const std::uint32_t> insiemi, std::span<std::uint8_t> esiti) {
        for (std::size_t j = 0; j < insiemi.size(); ++j) esiti[j] = passa(insiemi[j]) ? 1 : 0;
    });
}

Ridotte filtra_ridotte(const Sviluppo& sviluppo, const Ridotte& ridotte, const GiudizioScommessa& passa) {
    Ridotte r{ridotte.k, {}};
    for (std::uint32_t numero : ridotte.numeri)
        if (passa(sviluppo.scommessa(ridotte.k, numero).partite())) r.numeri.push_back(numero);
    return r;
}

// Bets with masks 011 and 110 give 1, 2 and 1 for rows 0, 1 and 2. The numbers must be valid bets
// of group k.
Presenze presenze_di(const Sviluppo& sviluppo, int k, const std::vector<std::uint32_t>& numeri) {
    Presenze p{};
    for (std::uint32_t numero : numeri)
        for (std::uint32_t b = sviluppo.scommessa(k, numero).partite(); b; b &= b - 1)
            ++p[std::countr_zero(b)];
    return p;
}

} // namespace vm::sviluppo
