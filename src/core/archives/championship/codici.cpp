/*
 * Translates between the columns of one constant table of series and puts team names into their
 * stored form. Each translation scans the table from the top through trova; the public functions
 * differ in the column they search and in what they return. The table is built once and never
 * changes, so pointers into it stay valid for the whole run. The name formatting shares nothing
 * with the table.
 */
#include "core/archives/championship/codici.h"

namespace vm::campionato {

// Rows must keep their order, since posizione_codice turns a row's place into a number. Adding or
// dropping a row also means changing numero_codici_campionato: too many rows do not compile, too
// few leave trailing rows of null texts.
const std::array<CodiceCampionato, numero_codici_campionato>& codici_campionato() {
    static const std::array<CodiceCampionato, numero_codici_campionato> tabella{{
        {"A", "Italy A", "Ita - A", "0001"},
        {"B", "Italy B", "Ita - B", "0002"},
        {"C-A", "Italy C-A", "Ita - C-A", "0003"},
        {"C-B", "Italy C-B", "Ita - C-B", "0004"},
        {"C-C", "Italy C-C", "Ita - C-C", "0005"},
        {"JJL", "Japan J.L.", "Jap - J.L.", "0006"},
        {"CHN", "China S.L.", "Chn - S.L.", "0007"},
        {"FR1", "French Le Championnat", "Fra - Le Championnat", "0008"},
        {"FR2", "French Second Division", "Fra - Second Division", "0009"},
        {"GE1", "German Bundesliga", "Ger - Bundesliga", "0010"},
        {"GE2", "German Bundesliga 2", "Ger - Bundesliga 2", "0011"},
        {"UK1", "English Premier League", "Eng - Premier League", "0012"},
        {"UK2", "English Championship", "Eng - Championship", "0013"},
        {"UK3", "English Division One", "Eng - Division one", "0014"},
        {"UK4", "English Division Two", "Eng - Division two", "0015"},
        {"SP1", "Spanish La Liga", "Esp - La Liga", "0016"},
        {"SP2", "Spanish Segunda Division", "Esp - Segunda Division", "0017"},
        {"PO1", "Portuguese Liga I", "Por - Liga I", "0018"},
        {"BE1", "Belgium Jupiler League", "Bel - Jupiler League", "0019"},
        {"NO1", "Norwegian Tippeligaen", "Nor - Tippeligaen", "0020"},
        {"NO2", "Norwegian Adeccoligaen", "Nor - Adeccoligaen", "0021"},
        {"SW1", "Sweden Allsvenskan", "Swe - Allsvenskan", "0022"},
        {"SW2", "Sweden Superettan", "Swe - Superettan", "0023"},
        {"GR1", "Greece National League", "Gre - National League", "0024"},
        {"TU1", "Turkish Super Ligi", "Tur - Super Ligi", "0025"},
        {"TU2", "Turkish Ikinci Ligi", "Tur - Ikinci Ligi", "0026"},
        {"HO1", "Holland Eredivisie", "Hol - Eredivisie", "0027"},
        {"HO2", "Holland II Totodivisie", "Hol - II Totodivisie", "0028"},
        {"AU1", "Austria - Max Bundesliga", "Aut - Max Bundesliga", "0029"},
        {"AU2", "Austria - Erste Bundesliga", "Aut - Erste Bundesliga", "0030"},
        {"CZE", "Czech Rep. - Gambrinus Liga", "Cze - Gambrinus Liga", ""},
        {"DEN", "Denmark - Sas Ligaen", "Den - Sas Ligaen", ""},
        {"FIN", "Finland - Veikkausliiga", "Fin - VeikkaUsliiga", ""},
        {"ROM", "Romania - Liga I", "Rom - Liga I", ""},
        {"RUS", "Russia - Premier Liga", "Rus - Premier League", ""},
        {"SWI", "Switzerland - Super League", "Swi - Super League", ""},
        {"CRO", "Croazia 1.NHL", "Cro - 1.NHL", ""},
        {"CIP", "Cipro First Division", "Cip - First Division", ""},
        {"POL", "Polonia Ekstraklasa", "Pol - Ekstraklasa", ""},
        {"SCO", "Scozia (Premier League)", "Sco - Premier League", ""},
        {"ARG", "Argentina (First Division)", "Arg - First Division", ""},
        {"BRA", "Brasile (Serie A)", "Bra - Serie A", ""},
        {"MES", "Messico (1^ Divisione)", "Mes - 1^ Divisione", ""},
        {"IRL", "EIRE Airtricity League", "Irl - Airtricity League", ""},
        {"GAL", "GALLES Premier League", "Gal - Premier League", ""},
    }};
    return tabella;
}

namespace {

// The first entry whose `chiave` field equals the text, or null.
const CodiceCampionato* trova(const QString& testo, const char* CodiceCampionato::*chiave) {
    // The loop variable refers to the table's own row, not to a copy, so the address returned
    // outlives the loop.
    for (const auto& c : codici_campionato())
        if (testo == QLatin1String(c.*chiave)) return &c;
    return nullptr;
}

// The member pointers pick the columns: searching codice for "UK1" and returning sigla gives "Eng
// - Premier League". A row that is found can still give an empty text, as "CZE" does for numero.
QString campo(const QString& testo, const char* CodiceCampionato::*chiave,
              const char* CodiceCampionato::*risultato) {
    const auto* c = trova(testo, chiave);
    return c ? QString::fromLatin1(c->*risultato) : QString();
}

} // namespace

// The distance from the first row is the position: "A" gives 0 and "C-A" gives 2. This holds
// because trova points into that same array.
int posizione_codice(const QString& codice) {
    const auto* c = trova(codice, &CodiceCampionato::codice);
    return c ? int(c - codici_campionato().data()) : -1;
}

QString codice_serie_desc(const QString& descrizione) {
    return campo(descrizione, &CodiceCampionato::descrizione, &CodiceCampionato::codice);
}

QString sigla_nazione(const QString& codice) {
    return campo(codice, &CodiceCampionato::codice, &CodiceCampionato::sigla);
}

QString sigla_nazione2(const QString& codice) {
    return campo(codice, &CodiceCampionato::codice, &CodiceCampionato::numero);
}

QString sigla_nazione3(const QString& sigla) {
    return campo(sigla, &CodiceCampionato::sigla, &CodiceCampionato::codice);
}

// Lower-cases everything before raising the first letters, so "AC Milan" becomes "Ac Milan". Only
// a blank starts a new word: "saint-etienne" becomes "Saint-etienne".
QString format_squadra(const QString& nome) {
    if (nome.isEmpty()) return nome;
    // Only blanks are trimmed (tabs and other white space stay part of the name).
    qsizetype a = 0, b = nome.size();
    while (a < b && nome[a] == u' ') ++a;
    while (b > a && nome[b - 1] == u' ') --b;
    // Must come before t[0] is touched, as blanks only would leave t without a first character.
    if (a == b) return nome;
    QString t = nome.mid(a, b - a).toLower();
    t[0] = t[0].toUpper();
    // Of two blanks in a row, the first only upper-cases the second, which changes nothing; the
    // second then reaches the letter.
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i] == u' ') t[i + 1] = t[i + 1].toUpper();
    return t;
}

} // namespace vm::campionato
