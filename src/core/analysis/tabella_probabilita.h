#pragma once
// The probability table of the betting window as the engine sees it: the records of the system
// table (tabella_sistema.h) read whole, and every rule the grid, the result checks, the pyramid
// and the printout share: the text and colours of a cell in either view, which matches are in
// play, the orders of the header buttons, the three checks against results.
//
// Nothing here writes the table: a sort is a permutation of the records read, never a value
// stored to steer the database's order.
#include "core/analysis/cella.h"
#include "core/betting/esiti.h"
#include "core/betting/eventi.h"
#include "core/db/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <bitset>
#include <optional>

namespace vm::analisi {

// One record of the system table. (Kept compact: a table of a thousand matches is read whole at
// every refill.)
struct RigaSistema {
    int ordine = 0;                                                  // field "171"
    std::optional<QString> casa, fuori;                              // fields "1", "2"; none: Null
    std::array<float, scommessa::numero_eventi> percentuali{};       // by code - 3; NaN: Null
    QList<QPair<int, QString>> quote;                                // (code, text) of the odds entered
    std::optional<QString> codice;                                   // field "172"
    scommessa::Risultato risultato;                                  // fields "173".."176"

    std::optional<double> percentuale(int evento) const {
        if (!scommessa::evento_valido(evento)) return std::nullopt;
        const float p = percentuali[size_t(evento - 3)];
        return p == p ? std::optional<double>(p) : std::nullopt;
    }
    std::optional<QString> quota(int evento) const {
        for (const auto& q : quote)
            if (q.first == evento) return q.second;
        return std::nullopt;
    }
    bool con_risultato() const { return risultato.casa.has_value(); }
};

// Every record, in match order ("171" ascending). Throws vm::db::Error when the table cannot be
// read. A goal field holding anything but a whole number counts as no result.
QList<RigaSistema> leggi_righe_sistema(db::Database& db);
// The record of order number `ordine`; none when there is no such record.
std::optional<RigaSistema> leggi_riga_sistema(db::Database& db, int ordine);

// Entered odds as a number ("1,85" or "1.85"); none when the text is not a number.
std::optional<double> numero_quota(const QString& testo);
// A match is in play when one of its odds differs from 0 (a text that is not a number but is
// there still marks a pick, and counts).
bool in_gioco(const RigaSistema& riga);
// Whether any of these matches has a result (any full-time home goal count, 0 included).
bool qualche_risultato(const QList<RigaSistema>& righe);

// ---- cells ----
// Cell of grid column `colonna` (2..85) of a record: in the percentage view the percentage, in
// the odds view the entered odds "###,##0.00" (empty when none or 0). The colours are those of
// cella_percentuale from the percentage in both views; a picked event is white on red.
AspettoCella cella_riga(const RigaSistema& riga, int colonna, bool vista_quote, const SogliePercentuale& soglie = {});
// The mark of an event that came true: white on pure blue (a background no normal cell has).
inline constexpr unsigned sfondo_segno = colore_blu;
AspettoCella cella_segnata(AspettoCella a);

// ---- sort by the header buttons ----
inline constexpr int indice_partite = 84, indice_codice = 85, indice_serie = 86;
bool indice_ordinamento_valido(int indice);
// Index 0..62: percentage of code index + 3, highest first, no value last; 84 and 86: match
// order; 85: code as text (case ignored), matches without a code (Null, "" or the "..." the
// picks store) last, in their previous order. Equal keys keep their previous order. Returns the
// positions of `righe` in the new order.
QList<int> ordina(const QList<RigaSistema>& righe, int indice);
// The name the column check reads for a sort (the tag of lblverris(0)): the rule key of the
// event for 0..62, "Partite", "       Codice", "                  Serie" for 84, 85, 86.
QString nome_ordinamento(int indice);

// ---- checks against results ----
// Per row of the rows checked, bit code - 3 set when the event's cell is marked.
using Segni = QList<std::bitset<scommessa::numero_eventi>>;
// The rule `chiave` on every row (no rule: nothing marked). Without a handicap setting the
// handicap rules mark nothing.
Segni verifica_colonna(const QList<RigaSistema>& righe, const QString& chiave,
                       const std::optional<scommessa::Handicap>& handicap);
// Every event of every row.
Segni verifica_generale(const QList<RigaSistema>& righe, const std::optional<scommessa::Handicap>& handicap);
// Takes the mark off a marked event that another event of its group outranks on the stored
// percentages (no value counts 0): per row only the first marked cell of a range group is
// examined; "segna"/"non segna" of one side are compared as a pair.
void controllo_percentuale_massima(const QList<RigaSistema>& righe, Segni& segni);

} // namespace vm::analisi
