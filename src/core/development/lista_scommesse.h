#pragma once
// The bets of a development that one view or one printout goes through, group size by group
// size: the integral bets of the ticked groups, the filtered bets of the ticked groups, or the
// reduced bets (the one group of the reduction, ticked or not). The viewer pages through it one
// bet at a time; the printout prints a range of its running numbers.
//
// Positions, counts and running numbers are 32-bit: a group of 20 matches holds up to 167,960
// bets and the whole development 988,095. The list keeps no bet: it maps a position to a bet
// number through the sets of insiemi.h.
#include "core/development/insiemi.h"
#include "core/development/sviluppo.h"

#include <cstdint>
#include <optional>

namespace vm::sviluppo {

// A group size belongs to the list when it has bets of the kind: integral, the ticked groups
// that are developed; filtered, the ticked groups with bets that passed the filter; reduced, the
// one group of the reduction. Borrowed pointers, which must outlive the list; a filtered or
// reduced list without its set is empty, and so is a list made without a development.
class ListaScommesse {
public:
    ListaScommesse() = default;
    ListaScommesse(const Sviluppo& sviluppo, TipoInsieme tipo, Gruppi spuntati, const Filtrate* filtrate = nullptr,
                   const Ridotte* ridotte = nullptr);

    TipoInsieme tipo() const { return tipo_; }
    // Bets of group k in the list; 0 for a group that is not in it.
    std::uint32_t conteggio(int k) const;
    // Bets of the whole list.
    std::uint32_t totale() const;
    // The first group size of the list (the one the view opens on); 0 when the list is empty.
    int primo_gruppo() const;
    // The bet number in the group (scommesse of Sviluppo, 1-based) of position p (1-based) of
    // group k; none outside 1..conteggio(k).
    std::optional<std::uint32_t> numero(int k, std::uint32_t p) const;
    // conta_Scommesse: the bets the running numbering puts before the first bet of group k, the
    // counts of the smaller groups of the list; 0 for the reduced list (one group only).
    std::uint32_t conta_scommesse(int k) const;
    // The running number of position p of group k, and back; posizione gives none when the
    // running number does not fall in group k.
    std::uint32_t progressivo(int k, std::uint32_t p) const { return conta_scommesse(k) + p; }
    std::optional<std::uint32_t> posizione(int k, std::uint32_t progressivo) const;

private:
    const Sviluppo* sviluppo_ = nullptr;
    TipoInsieme tipo_ = TipoInsieme::integrale;
    Gruppi spuntati_;
    const Filtrate* filtrate_ = nullptr;
    const Ridotte* ridotte_ = nullptr;
};

} // namespace vm::sviluppo
