#pragma once
// The development on screen, one bet a page: the viewer pages through a ListaScommesse
// (lista_scommesse.h) and shows the card of the one bet asked for. Nothing here keeps a text or a
// widget per bet.
#include "core/development/insiemi.h"
#include "core/development/lista_scommesse.h"
#include "core/development/record_partita.h"
#include "core/development/sviluppo.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vm::sviluppo {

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

// The per-row data of `bookmaker` out of the per-match tables of the development, each match at
// its row through quote_righe (vantaggio.h), so a reordering of the rows keeps every match with
// its own odds.
VantaggioScheda vantaggio_scheda(const PartiteSviluppo& partite, int numero_partite, int bookmaker, const QString& nome,
                                 double quota);

// The card of bet `numero` of group k, shown with the running number `progressivo`. Match rows
// come from the records of `partite` (strPartite, row by row) and the rows' odds; the stake, the
// product and the win from the money rules (one win per bet: net stake x product x (1 + bonus),
// no bonus on a bookmaker's product). Throws std::out_of_range when the bet does not exist.
SchedaScommessa scheda_scommessa(const Sviluppo& sviluppo, const PartiteSviluppo& partite, int k, std::uint32_t numero,
                                 std::uint32_t progressivo, const VantaggioScheda* vantaggio = nullptr);

// The card of bet `numero` of group k over its rows already rendered (from the top; the rows
// beyond them show riga_vuota): the running number, the stake, the product, the win and the won
// flag by the money rules. Every development's card ends here. Throws std::out_of_range when the
// bet does not exist.
SchedaScommessa scheda_su_righe(const Sviluppo& sviluppo, int k, std::uint32_t numero, std::uint32_t progressivo,
                                std::span<const RigaScheda> righe);

} // namespace vm::sviluppo
