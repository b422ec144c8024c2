#pragma once
// Whether a football event came true, from the goals of a played match.
#include <QString>

#include <array>
#include <filesystem>
#include <optional>

#include "core/betting/eventi.h"

namespace vm::scommessa {

enum class Esito {
    non_valutato,  // no rule, or a goal value the rule needs is missing
    vero,          // the event came true
    falso,         // the event did not come true
};

// Goals of one match; a missing value means "no result".
struct Risultato {
    std::optional<int> casa;       // home team, full time
    std::optional<int> ospite;     // away team, full time
    std::optional<int> casa_pt;    // home team, half time
    std::optional<int> ospite_pt;  // away team, half time
};

// The handicap setting: `valore` goals (single precision, -5..5 in halves) added to the home
// team (`su_casa`) or to the away team.
struct Handicap {
    bool su_casa = true;
    float valore = -1.0f;
    // From the two texts of the settings file: side "1" is the home team, any other text the
    // away team; the value is read with '.' as decimal separator.
    static Handicap da_testi(const QString& lato, const QString& valore);
};

// The handicap settings file (`hnd.dat` in the archives folder): two lines ended by CR LF, the
// side as bare digits (1 home team, 2 away team) and the value as a quoted text ("-1", "0.5").
struct TestiHandicap {
    QString lato;    // as read: "1", "2", or whatever an older or edited file holds
    QString valore;  // unchanged, possibly empty
};
// Both values read as texts, in file order. None when the file is missing, cannot be read or
// ends before the second value; the caller chooses the fallback and tells the user.
std::optional<TestiHandicap> leggi_testi_handicap(const std::filesystem::path& file);
// The same, interpreted (Handicap::da_testi).
std::optional<Handicap> leggi_handicap(const std::filesystem::path& file);
// The user's setting: hnd.dat of the program's archive folder, read as leggi_handicap does.
std::filesystem::path file_handicap();
std::optional<Handicap> handicap_programma();
// Replaces the file with side `lato` and value `valore` (written as given). False on failure,
// with the old file left as it was.
bool scrivi_handicap(const std::filesystem::path& file, int lato, const QString& valore);
// What the program starts from when the file is missing: the home team and "-1".
inline constexpr int lato_handicap_iniziale = 1;
inline constexpr const char* valore_handicap_iniziale = "-1";

// A goal cell of the probability grid: a result only when it holds a whole number (digits alone
// after trimming, at most 4 of them); anything else, the empty text included, is no result.
std::optional<int> gol_da_testo(const QString& testo);

// The outcome of event `codice` (3..65). The handicap rules (codes 9 to 11) need `handicap`;
// without it they are not evaluated (the caller reports the unreadable setting).
Esito esito_evento(int codice, const Risultato& r, const std::optional<Handicap>& handicap);
// The same, choosing the rule by its key (`evento_chiave`): a key that names no rule gives
// non_valutato.
Esito esito_chiave(const QString& chiave, const Risultato& r,
                   const std::optional<Handicap>& handicap);
// Outcomes of all 63 events, element c - 3 for code c.
std::array<Esito, numero_eventi> esiti_partita(const Risultato& r,
                                               const std::optional<Handicap>& handicap);

} // namespace vm::scommessa
