#pragma once
// The one judge of the AND/LINK filter, shared by every window that filters bets.
//
// A caller gives the rows in play (match rows 1..n) and its hit test: which rows of a panel the
// bet hits. Betting windows: the bet's event code on the row equals the panel's code. Development
// windows: the bet contains the row. Everything else is decided here:
// - a row is in a panel when its code is neither 0 nor 500;
// - j = rows of the panel hit; r = the longest block of hits adjacent in the panel's row order
//   (rows coded 0 are passed over; a missed panel row or a row coded 500 ends a block);
// - the Ammessi row is tested only when its use flag is -1, the Consecutivi row likewise; a count
//   c passes only when its code is c;
// - a panel holds when every tested row passes; a Link holds when its range admits the number of
//   its holding panels; a bet passes when the T-Link admits its number of holding Links.
// Rows are bit masks: bit m stands for match row m (1..20); bit 0 is never used.
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/filters/tabelle_and_link.h"

namespace vm::filtri {

using MascheraRighe = std::uint32_t;

constexpr MascheraRighe riga_bit(int m) { return MascheraRighe(1) << m; }

// A panel as the judge reads it, worked out once from the tables.
struct PannelloAndLink {
    MascheraRighe righe = 0;        // rows in play that are in the panel
    MascheraRighe ponti = 0;        // rows in play coded 0: a block goes on across them
    std::uint32_t ammessi = 0;      // bit c: count c admitted (code c)
    std::uint32_t consecutivi = 0;  // bit c: run c admitted
    bool usa_ammessi = false;
    bool usa_consecutivi = false;
    std::array<std::int16_t, max_righe + 1> eventi{};  // code required on each row

    // Number of hits and longest block of hits, for the hits `colpite` (rows outside the panel
    // are ignored).
    struct Misura {
        int j = 0;
        int r = 0;
    };
    Misura misura(MascheraRighe colpite) const;
    static int blocco_massimo(MascheraRighe colpite, MascheraRighe ponti);
    // The panel's rows packed in row order (row i: the i-th of `righe`): bit i set when row i
    // continues the block of row i - 1 (only rows coded 0 between them).
    std::uint32_t righe_adiacenti() const;
    bool regge(MascheraRighe colpite) const;
};

class ValutatoreAndLink {
public:
    // Reads the tables once; later changes to them are not seen. `righe_in_gioco` = n, the rows
    // 1..n that the caller's bets can hit (clamped to 0..20).
    ValutatoreAndLink(const TabelleAndLink& t, int righe_in_gioco);

    int righe_in_gioco() const { return righe_in_gioco_; }
    int numero_link() const { return int(link_.size()); }

    // The bet passes the filter. `colpite(const PannelloAndLink&)` gives the rows of the panel
    // that the bet hits, as a mask.
    template <class Colpite> bool passa(Colpite&& colpite) const;

    // Development windows: the bet is the set of its match rows. For many bets at once,
    // `filtra_insiemi` and `passanti` are several times faster.
    bool passa_insieme(MascheraRighe partite) const;
    // Betting windows: codici[m - 1] is the bet's event code on match row m; rows past the end
    // read as 0 (never a hit).
    bool passa_codici(std::span<const int> codici) const;

    // esiti[i] = 1 when scommesse[i] (a set of match rows) passes, else 0; large batches are
    // shared among the processor's cores. `esiti` has the size of `scommesse`.
    void filtra_insiemi(std::span<const MascheraRighe> scommesse, std::span<std::uint8_t> esiti) const;
    // Betting windows, many bets at once: `codici` holds `righe` codes a bet, bet after bet (bet i's
    // code on match row m at codici[i * righe + m - 1], codes 0..254); esiti[i] = 1 when bet i
    // passes, the verdicts of passa_codici. `avanzamento` hears the bets judged so far after each
    // thousand and at the end.
    void filtra_codici(std::span<const std::uint8_t> codici, int righe, std::span<std::uint8_t> esiti,
                       const std::function<void(std::size_t fatti)>& avanzamento = {}) const;
    // Positions (0-based) of the passing sets, in order.
    std::vector<std::uint32_t> passanti(std::span<const MascheraRighe> scommesse) const;

    // The panels that test a row, Link after Link (panels that test nothing always hold and
    // are counted into their Link's range).
    const std::vector<PannelloAndLink>& pannelli() const { return pannelli_; }

    struct Piano;  // the filter laid out for batches (inside the implementation)

private:
    struct Link {
        int primo = 0;      // first panel in pannelli_
        int numero = 0;     // panels
        int da = 0, a = 0;  // admitted range of holding panels
        int costante = -1;  // 0 or 1 when the Link's verdict does not depend on the bet
    };
    template <class Colpite> bool regge(const Link& l, Colpite& colpite) const;
    Piano piano(std::size_t scommesse, bool pext) const;

    int righe_in_gioco_ = 0;
    std::uint32_t tlink_ = 0;  // bit s: a bet with s holding Links passes
    std::vector<Link> link_;
    std::vector<PannelloAndLink> pannelli_;
};

// ---- inline part: the per-bet path ----

inline int PannelloAndLink::blocco_massimo(MascheraRighe colpite, MascheraRighe ponti) {
    const MascheraRighe continua = colpite | ponti;
    int massimo = 0;
    while (colpite) {
        const int inizio = std::countr_zero(colpite);
        const int lunghezza = std::countr_one(continua >> inizio);
        const MascheraRighe blocco = ((MascheraRighe(1) << lunghezza) - 1) << inizio;
        const int n = std::popcount(colpite & blocco);
        if (n > massimo) massimo = n;
        colpite &= ~blocco;
    }
    return massimo;
}

inline PannelloAndLink::Misura PannelloAndLink::misura(MascheraRighe colpite) const {
    colpite &= righe;
    return {std::popcount(colpite), blocco_massimo(colpite, ponti)};
}

inline bool PannelloAndLink::regge(MascheraRighe colpite) const {
    colpite &= righe;
    if (usa_ammessi && !((ammessi >> std::popcount(colpite)) & 1)) return false;
    if (usa_consecutivi && !((consecutivi >> blocco_massimo(colpite, ponti)) & 1)) return false;
    return true;
}

template <class Colpite> bool ValutatoreAndLink::regge(const Link& l, Colpite& colpite) const {
    if (l.costante >= 0) return l.costante != 0;
    // Stop as soon as the rest of the panels cannot change the verdict.
    const int troppi_falliti = l.numero - l.da;  // more failures: too few can hold
    const int falliti_bastano = l.numero - l.a;  // this many failures: never too many holding
    int reggono = 0, falliti = 0;
    const PannelloAndLink* p = pannelli_.data() + l.primo;
    for (int i = 0; i < l.numero; ++i, ++p) {
        if (p->regge(colpite(*p))) {
            if (++reggono > l.a) return false;
        } else if (++falliti > troppi_falliti) {
            return false;
        }
        if (reggono >= l.da && falliti >= falliti_bastano) return true;
    }
    return reggono >= l.da && reggono <= l.a;
}

template <class Colpite> bool ValutatoreAndLink::passa(Colpite&& colpite) const {
    const int n = int(link_.size());
    int reggono = 0;
    for (int i = 0; i < n; ++i) {
        // Stop as soon as the T-Link's answer is the same for every count still reachable.
        const std::uint32_t raggiungibili = ((std::uint32_t(2) << (n - i)) - 1) << reggono;
        const std::uint32_t ammessi = tlink_ & raggiungibili;
        if (ammessi == 0) return false;
        if (ammessi == raggiungibili) return true;
        if (regge(link_[i], colpite)) ++reggono;
    }
    return (tlink_ >> reggono) & 1;
}

} // namespace vm::filtri
