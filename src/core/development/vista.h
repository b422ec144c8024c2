#pragma once
// The development on screen, one bet a page: the list the viewer pages through (the integral, the
// filtered or the reduced bets, group size by group size) and the card of the one bet shown.
//
// Positions, counts and running numbers are 32-bit: a group of 20 matches holds up to 167,960
// bets and the whole development 988,095. Nothing here keeps a text or a widget per bet: the list
// maps a position to a bet number through the sets of insiemi.h, and the card renders the one bet
// asked for.
#include "core/development/insiemi.h"
#include "core/development/record_partita.h"
#include "core/development/sviluppo.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vm::sviluppo {

enum class TipoVista { integrale, filtrato, ridotto };

// The bets one view pages through. A group size belongs to the list when it has bets of the kind:
// integral, the ticked groups that are developed; filtered, the ticked groups with bets that
// passed the filter; reduced, the one group of the reduction, ticked or not. Borrowed pointers,
// which must outlive the list; a filtered or reduced list without its set is empty.
class ListaVista {
public:
    ListaVista(const Sviluppo& sviluppo, TipoVista tipo, Gruppi spuntati, const Filtrate* filtrate = nullptr,
               const Ridotte* ridotte = nullptr);

    TipoVista tipo() const { return tipo_; }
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
    const Sviluppo* sviluppo_;
    TipoVista tipo_;
    Gruppi spuntati_;
    const Filtrate* filtrate_;
    const Ridotte* ridotte_;
};

// ---- the bet card ----

inline constexpr int righe_scheda = 13;
// What a cell shows where there is nothing to show.
inline const QString niente = QStringLiteral(" . . . ");
// What the six cells of a row beyond the bet's matches show.
inline const QString riga_vuota = QStringLiteral(". . . . . .");

// One match row of the card, in the order of its columns.
struct RigaScheda {
    QString palinsesto, codice, partita, tipologia, evento, quota;
};

// The bet shown: every cell has a text (riga_vuota, niente or empty where there is nothing),
// so a card written over the previous one leaves nothing of it.
struct SchedaScommessa {
    std::array<RigaScheda, righe_scheda> righe;  // from the top: the bet's matches by ascending code
    QString numero;        // running number
    QString importo;       // stake as the bet record holds it, "###,##0.00 €"
    QString quota_totale;  // odds product, "###,##0.00"
    QString vincita;       // win, "###,##0.00 €", niente when the bet wins nothing
    bool vincente = false; // every event of the bet came true
    bool con_bookmaker = false;  // economic-advantage development: the bookmaker lines are shown
    QString bookmaker;     // the bookmaker's name, niente when none covers the bet
    QString bonus;         // the bookmaker's multiple bonus ("21%"), empty when it gives none
};

// What the economic-advantage development says of the bet shown. Its odds product holds the
// bookmaker's multiple bonus already: the card adds no bonus on top.
struct VantaggioScheda {
    int bookmaker = 0;  // the bookmaker chosen, 1..10; any other: no bookmaker covers the bet
    QString nome;       // its name
    double quota = 0;   // the bet's odds product at that bookmaker, 2 decimals
    // Per match row 1..N (item 0 unused): that bookmaker's odds and event code, 0 where none.
    std::vector<float> quote, codici;
};

// The per-row data of `bookmaker` out of the per-match tables of the development, each match
// found through its column (the inverse of ordine_partite), so a reordering of the rows keeps
// every match with its own odds.
VantaggioScheda vantaggio_scheda(const PartiteSviluppo& partite, int numero_partite, int bookmaker, const QString& nome,
                                 double quota);

// The card of bet `numero` of group k, shown with the running number `progressivo`. Match rows
// come from the records of `partite` (strPartite, row by row) and the rows' odds; the stake, the
// product and the win from the money rules (one win per bet: net stake x product x (1 + bonus),
// no bonus on a bookmaker's product). Throws std::out_of_range when the bet does not exist.
SchedaScommessa scheda_scommessa(const Sviluppo& sviluppo, const PartiteSviluppo& partite, int k, std::uint32_t numero,
                                 std::uint32_t progressivo, const VantaggioScheda* vantaggio = nullptr);

} // namespace vm::sviluppo
