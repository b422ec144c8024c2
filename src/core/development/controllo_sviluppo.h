#pragma once
// The result checks of a development. Both checks end in one routine: the rows' marks (the event
// came true) are set, every developed bet's won flag follows them, and the winning bets in force
// are listed with their wins. Nothing else of a bet changes: a stabilised stake, the products of
// the economic-advantage development and a reduction stay as they are, so every win is the one
// the money rules give the bet as it stands (bonus included) and the total is the sum of the
// listed wins.
//
// The real check takes each row's marks from the archive the row names: in a championship archive
// the first meeting of the two teams at or below the row's match day (names compared on their
// first 14 characters); in a cup archive, where a row has no match day, the meeting the betting
// window's check takes (the one nearest the analysis date). Each is judged by the event rules
// with the handicap setting. A row whose result is not
// there, or cannot judge the row's event (a half-time event without a half-time score), stops
// the check before anything is marked: no bet is ever reported lost for a missing result.
//
// The simulated check takes the marks from the user's ticks; its cancel clears every mark and
// every won flag.
#include "core/betting/esiti.h"
#include "core/development/insiemi.h"
#include "core/development/sviluppo.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace vm::sviluppo {

// Characters of a team name that the look-up compares.
inline constexpr int caratteri_squadra = 14;

// One match row as the real check looks it up.
struct PartitaDaControllare {
    QString partita;     // "home-away" as the row shows it
    QString archivio;    // the archive's file name: "ca" (championship) or "cl" (cup) + 4 digits + ".mdb"
    int giornata = 0;    // the match day of the match (0 for a cup match)
    QString tipo_evento, evento;  // the row's event, as its two texts
};

// Whether a file name is a championship archive's: "ca", four digits, ".mdb" (any case), no path.
bool nome_archivio_campionato(const QString& nome);

// The result of one row: the first meeting at or below its match day in its championship
// archive, or the cup meeting nearest `data_analisi` in its cup archive. A caption with more than
// one "-" (a hyphenated team) is tried at each "-" in turn until one split names a stored match.
// nullopt when the archive name is neither kind's, the archive cannot be read or does not hold
// the match.
std::optional<scommessa::Risultato> risultato_partita(const std::filesystem::path& cartella_archivi,
                                                      const PartitaDaControllare& p, const QDate& data_analisi = {});

// The marks of every row (item i - 1 for row i), or the first row (1-based) without a usable
// result: missing, without final goals, or unable to judge its event (`handicap` judges the
// handicap events; without it they cannot be judged; `data_analisi` picks the cup meetings).
struct EsitiReali {
    std::vector<bool> verificate;
    int senza_risultato = 0;  // 0: every row judged
    bool completi() const { return senza_risultato == 0; }
};
EsitiReali esiti_reali(const std::filesystem::path& cartella_archivi, const std::vector<PartitaDaControllare>& partite,
                       const std::optional<scommessa::Handicap>& handicap, const QDate& data_analisi = {});

// A listed winner: its number (its place in the set walked, counted on across the group sizes
// walked before it), its group size, its bet number in the group and its win (bonus included).
struct Vincente {
    std::uint32_t numero = 0;
    int k = 0;
    std::uint32_t scommessa = 0;
    double vincita = 0;
};
struct Vincenti {
    TipoInsieme tipo = TipoInsieme::integrale;
    std::vector<Vincente> righe;
    double totale = 0;
};

// Called after each group size is done (the window lets its events run).
using GruppoFatto = std::function<void(int k)>;

// The one results routine of both checks: the rows' marks become `verificate` (item i - 1 for
// row i; rows past its end are cleared), every bet of every developed group gets the won flag of
// those marks, then the winners of the bets in force are listed. Numbers: integral bets by their
// place in their group plus the counts of the smaller counted groups; filtered bets by their place
// in the group's list plus the lengths of the smaller groups' lists; reduced bets by their place
// in the list.
Vincenti controlla(Sviluppo& sviluppo, const std::vector<bool>& verificate, const InVigore& insieme,
                   const GruppoFatto& fatto = {});

} // namespace vm::sviluppo
