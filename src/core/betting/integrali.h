#pragma once
// The integral bets of a football system: every combination of one picked event per match in
// play is one bet. The first match in play varies slowest, the last fastest, and within a match
// the events follow ascending code: first match on events 3 and 4, second on 15, 16 and 17 give
// 0315, 0316, 0317, 0415, 0416, 0417.
//
// Bets are kept compact (the event code of each match, one byte each, and the odds product); the
// texts the rest of the program reads (`codice_scommessa`, the odds text) are rendered on demand.
// The odds product of a bet is taken in single precision, starting from 1 and multiplied in
// match order, each partial product rounded to single precision: money (denaro.h) reads it as
// it is. Every enumeration of football bets (the betting window, the grand-prix window, the
// AND/LINK filter) goes through this one.
#include "core/betting/selezioni.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vm::scommessa {

// A match in play, in match order.
struct PartitaInGioco {
    QString nome;            // field "1", "-", field "2"
    QString casa, fuori;
    int ordine = 0;          // field "171"
    QString codice_partita;  // field "172", "..." when empty
    QString palinsesto;      // field "177", "..." when empty
    std::vector<int> eventi;    // picked codes, ascending (1 to 10)
    std::vector<float> quote;   // their odds, single precision; a text that is no number gives 0
    std::vector<QString> testi_quote;  // their odds texts as a bet shows them ("  1,85")
};

// The matches in play of the system table's records. `ordine`: the order numbers in the order
// the bets take the matches (the probability table's current row order); empty: ascending
// order number. Records missing from a non-empty `ordine` are left out.
std::vector<PartitaInGioco> partite_in_gioco(const std::vector<SceltePartita>& partite,
                                             std::span<const int> ordine = {});

// The odds of one match as a bet's odds text shows them: "###,##0.00" padded on the left with
// blanks to 6 characters ("  1,85", " 12,50", "100,00"); a longer text stays whole.
QString testo_quota_scommessa(float quota);

// Called before each match in play is enumerated: match m (1..n) of n ("Gruppo m di n").
using AvanzamentoIntegrali = std::function<void(int gruppo, int gruppi)>;

class Integrali {
public:
    Integrali() = default;
    // Enumerates the bets of these matches in play. None when they make more than
    // massimo_scommesse bets (nothing is enumerated); no matches give no bets.
    static std::optional<Integrali> genera(std::vector<PartitaInGioco> partite,
                                           const AvanzamentoIntegrali& avanzamento = {});

    // N, the bets numbered 1..N.
    std::size_t scommesse() const { return quote_.size(); }
    // n, the matches in play numbered 1..n.
    int partite() const { return int(partite_.size()); }
    const PartitaInGioco& partita_in_gioco(int m) const { return partite_.at(std::size_t(m - 1)); }
    const std::vector<PartitaInGioco>& partite_in_gioco() const { return partite_; }
    // The largest event count of one match in play (max_eventi_partita).
    int max_eventi_partita() const { return max_eventi_; }

    // Bet k (1..N): the event code on match m (1..n); the odds product; the event index of
    // match m (0-based into PartitaInGioco::eventi).
    int codice(std::size_t k, int m) const;
    int indice_evento(std::size_t k, int m) const { return scelte_[(k - 1) * std::size_t(partite()) + std::size_t(m - 1)]; }
    float quota_totale(std::size_t k) const { return quote_[k - 1]; }
    // All products, bet 1 first.
    const std::vector<float>& quote_totali() const { return quote_; }
    // The bet's codes as the AND/LINK judge reads them: element m - 1 for match m, 0 past n.
    std::array<int, massimo_partite> codici(std::size_t k) const;
    // "0315": the two-digit code of each match in match order.
    QString codice_scommessa(std::size_t k) const;
    // The odds texts of each match in match order.
    QString quote_testo(std::size_t k) const;

    // The bets are those of these picks: the same matches in play with the same events and odds
    // (in any match order).
    bool della_selezione(const std::vector<SceltePartita>& partite) const;

    // The smallest and largest odds product (quota_tot_minima, quota_tot_massima); 0 without bets.
    float quota_tot_minima() const { return minima_; }
    float quota_tot_massima() const { return massima_; }

    // The same matches with only the bets at these positions (1-based, ascending), renumbered
    // 1..K in that order: what a filter keeps.
    Integrali tenute(std::span<const std::uint32_t> posizioni) const;

private:
    std::vector<PartitaInGioco> partite_;
    std::vector<std::uint8_t> scelte_;  // N x n event indices, bet after bet
    std::vector<float> quote_;
    int max_eventi_ = 0;
    float minima_ = 0, massima_ = 0;
};

// The bets of the picks in the system table now, matches in the order `ordine` (as for
// partite_in_gioco). None above massimo_scommesse. Throws vm::db::Error.
std::optional<Integrali> genera_integrali(const Selezioni& selezioni, std::span<const int> ordine = {},
                                          const AvanzamentoIntegrali& avanzamento = {});

// One match row of the AND/LINK panel editor (13 rows).
struct RigaEditoreAndLink {
    bool attiva = false;   // false: combo disabled, both names ". . . . . ."
    QString casa, fuori;   // the match name split at its first "-"
    QStringList voci;      // " - - - - - - - - - - ", then one item per picked event
};
inline constexpr int righe_editore_and_link = 13;
inline constexpr const char* voce_nessun_evento = " - - - - - - - - - - ";
inline constexpr const char* riga_vuota_editore = ". . . . . .";
// The rows of the editor for these bets: match m on row m - 1; an event item is a blank, its
// type text padded to 9 characters, " - ", its value text.
std::array<RigaEditoreAndLink, righe_editore_and_link> righe_editore(const Integrali& integrali);

} // namespace vm::scommessa
