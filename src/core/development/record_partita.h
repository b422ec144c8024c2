#pragma once
// The record of a match row of a development: "#schedule#code#match#event type#event#series#odds#row",
// read with the same field operations as a bet record (es_dati_str).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vm::sviluppo {

struct RigaPartita {
    QString palinsesto;   // schedule number
    QString codice;       // match code
    QString partita;      // "A-B"
    QString tipo_evento;
    QString evento;
    QString serie;        // full series name
    QString quota;        // odds as shown
};

QString record_partita(const RigaPartita& r, int riga);
// A match code as a number (a code is a text of digits, "0040"): its leading digits after any
// blanks, up to INT32_MAX; 0 when it begins with no digit. The sort key of a bet's rows.
std::int32_t numero_codice(const QString& codice);

inline constexpr int numero_bookmaker = 10;

// The per-match records and work arrays of a development, item 0 unused (rows 1..N).
struct PartiteSviluppo {
    std::vector<QString> strPartite;       // the records of the rows as they stand now
    std::vector<QString> partite_origine;  // the records in their set-up order
    std::vector<std::int32_t> ordine_partite;  // per set-up position, the row where the match now stands
    // Per match (set-up order), per bookmaker 1..10 (item 0 unused): odds (0: none) and event code.
    std::vector<std::array<float, numero_bookmaker + 1>> quote_bookmaker, codici_bookmaker;

    // Sizes every array for n matches, emptying them.
    void ridimensiona_quote(int n);
    // Builds the records from the rows; at set-up (ordinamento false) also the set-up copy and
    // the identity order; after a sort only the records.
    void carica_strPartite(const std::vector<RigaPartita>& righe, bool ordinamento);
};

} // namespace vm::sviluppo
