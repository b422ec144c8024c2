#pragma once
// The win check of a football system: each match in play gets its stored result (championship
// match day, or the cup meeting nearest the analysis date), and each bet is judged on the
// outcomes of its events through esiti, handicap setting included. A bet wins when every event
// it holds came true; its win is the one every window counts (denaro: stake × odds × bonus).
//
// A match whose result cannot be taken (not stored, no goals, or an event in play that its
// result cannot judge, such as a half-time event without a half-time score) is listed, and then
// no bet is judged: a bet is never reported lost for a result that is not there.
#include "core/betting/esiti.h"

#include <span>

#include <QDate>
#include <QString>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace vm::scommessa {

// The result of a championship match: the slot of `giornata` whose teams are exactly home and
// away, or, when that match day does not hold the match, the slot of the match day before.
// nullopt when neither holds it or the archive cannot be read; a slot without both final goals
// gives a Risultato with empty goals.
std::optional<Risultato> risultato_campionato(const std::filesystem::path& archivio, int giornata, const QString& casa,
                                              const QString& fuori);

// How a look-up finds a championship match, when the caller asks for another rule.
struct RicercaCampionato {
    // Every match day from `giornata` down to 1, in that order (not only the one before).
    bool fino_alla_prima = false;
    // Names compared on their first n characters (a shorter name whole); 0: whole names.
    int caratteri_nome = 0;
};
// The first slot, from `giornata` downwards as `ricerca` says, whose teams are home and away.
std::optional<Risultato> risultato_campionato(const std::filesystem::path& archivio, int giornata, const QString& casa,
                                              const QString& fuori, const RicercaCampionato& ricerca);

// The result of a cup match: of the stored meetings of home against away with a result, the one
// whose date is nearest `data_analisi` (the first in table order on a tie, or without a date).
// nullopt when there is none or the archive cannot be read.
std::optional<Risultato> risultato_coppa(const std::filesystem::path& archivio, const QString& casa, const QString& fuori,
                                         const QDate& data_analisi);

// One bet: the event code it holds for each match in play (in the order of the matches), its
// net stake and its odds product.
struct ScommessaInGioco {
    std::vector<int> codici;
    double puntata_netta = 0.0;
    double quota = 0.0;
};

struct EsitoControllo {
    // Matches (0-based, order of play) whose result is missing or cannot judge an event in play.
    std::vector<int> senza_risultato;
    // Winning bets (0-based) and their wins; both empty when some match has no result.
    std::vector<int> vincenti;
    std::vector<double> vincite;
    double vincita_totale = 0.0;
    bool giudicato() const { return senza_risultato.empty(); }
};

// The outcomes of one match (or driver) in play, by event code: code `primo_codice` + i has
// outcome esiti[i]; any other code is non_valutato.
struct EsitiInGioco {
    int primo_codice = 3;
    std::vector<Esito> esiti;
    Esito di(int codice) const {
        const int i = codice - primo_codice;
        return i >= 0 && i < int(esiti.size()) ? esiti[std::size_t(i)] : Esito::non_valutato;
    }
};

// The one judge of every win check (football and grand prix): `esiti` holds one entry per match
// in play (nullopt: no result at all). A match without result, or one whose event held by some
// bet is non_valutato, is listed and then no bet is judged. Otherwise a bet wins when each of
// its codes came true on its match; its win is vincita_scommessa (bonus included).
EsitoControllo giudica_scommesse(const std::vector<ScommessaInGioco>& scommesse,
                                 const std::vector<std::optional<EsitiInGioco>>& esiti, double bonus_percento);

// The bets in force of a window as the judge takes them: bet k's code on each match in play, its
// stake (importi[k - 1] while a stabilisation is in force, else `unitaria`) and its
// single-precision odds product as generated.
class Integrali;
std::vector<ScommessaInGioco> scommesse_in_gioco(const Integrali& integrali, std::span<const float> importi,
                                                 double unitaria);

// Judges the bets on the results (one per match in play; nullopt: not found). `handicap` is the
// setting the handicap events are judged with; `bonus_percento` the bonus of every win.
EsitoControllo controlla_vincite(const std::vector<ScommessaInGioco>& scommesse,
                                 const std::vector<std::optional<Risultato>>& risultati,
                                 const std::optional<Handicap>& handicap, double bonus_percento);

// The rows of the winning-bets grid: "N. 12" (the bet's number from 1, after a blank) and its
// win as "###,##0.00", after "€ " when the system is not stabilised (a stabilised system shows the
// amount alone); `totale` is the panel's total, always after "€ ".
struct RigheVincenti {
    std::vector<std::pair<QString, QString>> righe;
    QString totale;
};
RigheVincenti righe_vincenti(const EsitoControllo& esito, bool stabilizzato);

} // namespace vm::scommessa
