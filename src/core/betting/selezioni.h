#pragma once
// The picks of a football system: which events of which matches the user bets on, with the
// odds typed for each, kept in the system table "tmp" (tabella_sistema.h). A match is known by
// its order number (field "171"), never by its team names, which two matches may share.
//   "87".."149"  odds of event code c in field c + 84, a text of the odds list ("1,50"); Null:
//                not picked
//   "172"        the bookmaker's match code ("0012"); Null or "..." when none
//   "177"        the schedule number; Null when none
// Every write goes through the database layer in one transaction: a failure (vm::db::Error)
// leaves the table as it was.
#include "core/betting/eventi.h"
#include "core/db/database.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vm::scommessa {

inline constexpr int campo_codice_partita = 172;
inline constexpr int campo_palinsesto = 177;
constexpr int campo_quota(int codice_evento) { return codice_evento + 84; }

inline constexpr int massimo_eventi_partita = 10;     // events picked on one match
inline constexpr int massimo_partite = 20;            // matches in play
inline constexpr int massimo_partite_multiple = 13;   // matches in play once one has two events
inline constexpr std::uint64_t massimo_scommesse = 20000;  // integral bets of a system

// The first entry of the odds and match-code lists: nothing chosen.
inline constexpr const char* nessuna_scelta = "------";
// Field "172" of a match without code.
inline constexpr const char* nessun_codice = "...";

// The odds list: "------", "1,00", 1,01 to 19,99 in steps of 0,01, then 20,00 to 200,00 in
// steps of 0,05 (5502 entries). The match-code list: "------", "0000" to "9999".
QStringList lista_quote();
inline constexpr double quota_lista_minima = 1.0, quota_lista_massima = 200.0;  // its first and last odds
QStringList lista_codici_partita();

// Typed odds as the entry panel keeps them: the first "." read as the decimal comma, the value
// to two decimals, above 200 taken as 200, then the list entry of that value ("1.5" -> "1,50",
// "300" -> "200,00"); "------" when the text is not a number or the value is not an entry
// ("25,03", "0,50", "", "abc").
QString normalizza_quota(const QString& digitato);
// A typed match code: its leading number (0 when it has none) in four digits; above 9999
// "9999"; "------" for a negative number, an empty text or "------" itself.
QString normalizza_codice_partita(const QString& digitato);
// Stored odds ("1.50" or "1,50") as the entry of the list that opens the panel: the character
// before the two decimals read as the comma; "------" when no entry is equal.
QString quota_da_campo(const QString& campo);

// One record of the system table as the picks read it.
struct SceltePartita {
    int ordine = 0;                               // field "171"
    QString casa, fuori;                          // fields "1" and "2"
    std::array<QString, numero_eventi> quote{};   // by code - 3; empty: not picked
    QString codice_partita;                       // field "172" as stored; empty when Null
    QString palinsesto;                           // field "177"; empty when Null

    int eventi() const;  // events picked
    bool scelto(int codice_evento) const { return !quote[codice_evento - primo_evento].isEmpty(); }
    const QString& quota(int codice_evento) const { return quote[codice_evento - primo_evento]; }
};

// The counts the window shows and the limits read.
struct Conteggio {
    std::vector<int> eventi_selezionati;  // element r: events picked on the match of order r (0: none)
    int partite = 0;                      // matches in play (lblpartsel)
    int eventi = 0;                       // events over all matches (lbleventisel)
    // Integral bets: the product of the event counts of the matches in play, 0 without picks;
    // any figure above massimo_scommesse is held as massimo_scommesse + 1.
    std::uint64_t scommesse = 0;
    bool oltre_limite() const { return scommesse > massimo_scommesse; }
};
Conteggio conta(const std::vector<SceltePartita>& partite);
// The bets of these event counts (matches with 0 events do not count), held as above.
std::uint64_t conta_scommesse(const std::vector<int>& eventi_per_partita);

// What a click on an event cell may do.
enum class EsitoScelta {
    nuova,              // a new pick may be entered ("impostazione")
    modifica,           // the cell is picked already: its entry is opened ("modifica")
    oltre_20000,        // the system holds more than 20,000 bets: no cell opens
    L1,                 // a further event on a match while 14 or more matches are in play
    L2,                 // a 21st match
    L3,                 // a 14th match while some match has several events
    L4,                 // an 11th event on a match
};
// The one check of a click on event `codice_evento` of the match of order `ordine`.
EsitoScelta verifica_scelta(const std::vector<SceltePartita>& partite, int ordine, int codice_evento);
// The message of a refusal (Italian key, to be translated); empty for nuova and modifica. The
// 20,000-bet refusal has two lines: the second is shown untranslated.
QString messaggio_scelta(EsitoScelta esito);
inline constexpr const char* messaggio_20000_seconda_riga =
    "Eliminare quindi uno o più eventi della scommessa.";

// A match that holds a match code already given, with its schedule number, to another match
// (question Q2 of the entry panel).
struct CodiceOccupato {
    int ordine = 0;
    QString casa, fuori;
};

// What a confirmation ends with.
enum class EsitoConferma {
    scritta,      // the pick is in the table
    oltre_20000,  // the pick would take the system over 20,000 bets: nothing was written
    quota_vuota,  // no odds entry chosen (message M1): nothing was written
};

// The picks of an open system table.
class Selezioni {
public:
    explicit Selezioni(db::Database& db) : db_(db) {}

    // Every record, by ascending order number. Throws vm::db::Error.
    std::vector<SceltePartita> partite() const;
    std::optional<SceltePartita> partita(int ordine) const;

    // The other matches that hold `codice` with the schedule number `palinsesto` (a match whose
    // schedule number is Null never does); none when `codice` is "------". Ascending order.
    std::vector<CodiceOccupato> codice_occupato(int ordine, const QString& codice,
                                                const QString& palinsesto) const;

    // Confirms the pick of `codice_evento` on match `ordine` with the list entry `quota`:
    // "172" gets the code ("..." for "------") and "177" the schedule number when a code is
    // given and the number is not empty. The matches of `da_liberare` (those the user agreed
    // to take the code from) get "..." in the same transaction. Refused without writing when
    // `quota` is "------" or empty, or when a new pick takes the system over 20,000 bets.
    EsitoConferma conferma(int ordine, int codice_evento, const QString& quota,
                           const QString& codice_partita, const QString& palinsesto,
                           const std::vector<int>& da_liberare = {});
    // Withdraws the pick (its odds field Null); "172" and "177" stay.
    void togli(int ordine, int codice_evento);
    // Withdraws every pick of every match; codes and schedule numbers stay.
    void cancella_tutte();

private:
    db::Database& db_;
};

} // namespace vm::scommessa
