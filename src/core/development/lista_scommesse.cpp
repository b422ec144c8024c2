/*
 * Maps positions within a group, and running numbers across groups, to bet numbers of the
 * development. Everything rests on conteggio, which decides whether a group belongs to the list
 * and how many bets it has there; totals, first group and both numberings are derived from it at
 * each call, so they follow changes in the borrowed sets.
 */
#include "core/development/lista_scommesse.h"

namespace vm::sviluppo {

ListaScommesse::ListaScommesse(const Sviluppo& sviluppo, TipoInsieme tipo, Gruppi spuntati, const Filtrate* filtrate,
                               const Ridotte* ridotte)
    : sviluppo_(&sviluppo), tipo_(tipo), spuntati_(spuntati), filtrate_(filtrate), ridotte_(ridotte) {}

std::uint32_t ListaScommesse::conteggio(int k) const {
    if (!sviluppo_ || k < gruppo_minimo || k > gruppo_massimo || !sviluppo_->sviluppato(k)) return 0;
    switch (tipo_) {
    case TipoInsieme::integrale: return spuntati_.test(std::size_t(k)) ? sviluppo_->conteggio(k) : 0;
    case TipoInsieme::filtrato: return filtrate_ && spuntati_.test(std::size_t(k)) ? filtrate_->conteggio(k) : 0;
    case TipoInsieme::ridotto:
        return ridotte_ && ridotte_->k == k ? static_cast<std::uint32_t>(ridotte_->numeri.size()) : 0;
    }
    return 0;
}

std::uint32_t ListaScommesse::totale() const {
    std::uint32_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) t += conteggio(k);
    return t;
}

int ListaScommesse::primo_gruppo() const {
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (conteggio(k) > 0) return k;
    return 0;
}

// A count above zero already proves that the set behind it exists, so the pointers are used below
// without a further test.
std::optional<std::uint32_t> ListaScommesse::numero(int k, std::uint32_t p) const {
    if (p < 1 || p > conteggio(k)) return std::nullopt;
    switch (tipo_) {
    case TipoInsieme::integrale: return p;
    case TipoInsieme::filtrato: return filtrate_->numeri[std::size_t(k)][p - 1];
    case TipoInsieme::ridotto: return ridotte_->numeri[p - 1];
    }
    return std::nullopt;
}

std::uint32_t ListaScommesse::conta_scommesse(int k) const {
    if (tipo_ == TipoInsieme::ridotto) return 0;
    std::uint32_t prima = 0;
    for (int j = gruppo_minimo; j < k && j <= gruppo_massimo; ++j) prima += conteggio(j);
    return prima;
}

// With 10 bets of size 2 and 4 of size 3, running number 12 is position 2 of size 3, while 10 and
// 15 give none there. The first comparison must come before the subtraction, which is unsigned and
// would wrap.
std::optional<std::uint32_t> ListaScommesse::posizione(int k, std::uint32_t progressivo) const {
    const std::uint32_t prima = conta_scommesse(k);
    if (progressivo <= prima || progressivo - prima > conteggio(k)) return std::nullopt;
    return progressivo - prima;
}

} // namespace vm::sviluppo
