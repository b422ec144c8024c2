#pragma once
// The 45 championship series: code, long description, short label and four-digit number.
// Every look-up compares whole texts exactly (case counts, no trimming); a text outside the
// table gives the empty text.
#include <QString>
#include <array>

namespace vm::campionato {

struct CodiceCampionato {
    const char* codice;       // "A", "UK1", ... as stored in desc.serie
    const char* descrizione;  // offered when a championship is created
    const char* sigla;        // short label shown in the archive lists ("Ita - A")
    const char* numero;       // "0001".."0030"; empty for the codes from "CZE" on
};

inline constexpr int numero_codici_campionato = 45;

// The table in its own order (the order of the description combo and of list.dat's sort key).
const std::array<CodiceCampionato, numero_codici_campionato>& codici_campionato();

// 0-based position of a code in codici_campionato(); -1 for a text outside the table.
int posizione_codice(const QString& codice);

QString codice_serie_desc(const QString& descrizione);  // description -> code
QString sigla_nazione(const QString& codice);           // code -> short label
QString sigla_nazione2(const QString& codice);          // code -> four-digit number
QString sigla_nazione3(const QString& sigla);           // short label -> code

// A team name as stored: trimmed, lower case, upper case at the start and after each blank.
// A name of blanks only cannot be capitalised and comes back unchanged.
QString format_squadra(const QString& nome);

} // namespace vm::campionato
