#pragma once
// Yield stabilisation: the one engine behind "Stabilizza Resa" of every window that stakes a set
// of bets (the betting window, the development window's integral, filtered and reduced bets, the
// grand-prix windows). Each bet gets a stake of its own, inversely proportional to its odds
// product, so that every bet, if it wins, returns about the same amount.
//
// With n bets of odds products q(i) at unit stake u, T the total to pay at u (tax included, as
// denaro.h defines it), S the sum of the q(i) and k = S x u / T (single precision), every bet
// aims at the return R = k x u. T >= R fails at once. Then, step by step:
//   1  s(i) = k / q(i) x u, raised to the next multiple of 0,05 (rounded to cents first);
//      "Normale": a stake below 1 raises the unit stake to the next entry of the stake list and
//      starts over, at most five times past the starting entry; one more raise needed, or none
//      left past the list's last entry (2000,00), fails;
//   2  every stake rounded once more (a rounded stake stays) and summed to the stakes total;
//   3  a bet whose s(i) x q(i) does not exceed the stakes total fails the run;
//   4  "Multipli di 3" only: stakes to the nearest multiple of 3 (a remainder of 1,5 goes down),
//      at least 3, summed anew; a bet whose return does not exceed the new total is only a
//      warning (message 2);
//   last (4, or 5 in "Multipli di 3"): the figures, through denaro.h.
// A failure (message 1) leaves no stakes; the unit stake is left at the last entry tried.
#include "core/development/vincite.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vm::sviluppo {

enum class ModoStabilizzazione {
    normale,        // "Normale", list index 0
    multipli_di_3,  // "Multipli di 3", list index 1
};

struct RichiestaStabilizzazione {
    // Odds products of the bets, in bet order: as generated in the betting windows, rounded to
    // 2 decimals (scommessa::quota_sviluppo) in the development windows.
    std::span<const float> quote;
    // The unit stake list as its entries read ("1,00"): std::span<const QString>(l.data(), l.size())
    // of a QStringList.
    std::span<const QString> puntate;
    int indice = 0;                       // entry of the unit stake now chosen
    int indice_iniziale = -1;             // entry before the first run; -1: `indice`
    double tassa = 0;                     // stake tax, percent
    double bonus = 0;                     // bonus on the win, percent
    ModoStabilizzazione modo = ModoStabilizzazione::normale;
};

enum class EsitoStabilizzazione {
    stabilizzata,
    stabilizzata_con_avviso,  // "Multipli di 3" left a bet without a useful return (message 2)
    fallita,                  // message 1: no stakes
};

struct Stabilizzazione {
    EsitoStabilizzazione esito = EsitoStabilizzazione::fallita;
    int indice = 0;                 // entry of the unit stake in force at the end
    int rialzi = 0;                 // raises of the unit stake
    std::vector<float> importi;     // net stake of bet i at i - 1; empty when failed
    double totale_netto = 0;        // the stakes' sum
    Riepilogo figure;               // total to pay (tax included), wins (bonus included), yields

    bool riuscita() const { return esito != EsitoStabilizzazione::fallita; }
};

// Called at the start of every step with its number (1, 2, ...; from 1 again after a raise) and
// after every raise with the new entry of the unit stake (passo 0). The window shows the step
// text and lets its events run.
using PassoStabilizzazione = std::function<void(int passo, int indice)>;

// Stabilises the bets. Throws std::invalid_argument when `indice` is not an entry of
// `puntate`.
Stabilizzazione stabilizza(const RichiestaStabilizzazione& richiesta, const PassoStabilizzazione& passo = {});

// --- the kernel that every driver shares ---
// The odds products added in bet order, single precision; a bet without odds (0 or less) adds 0.
float somma_quote(std::span<const float> quote);
// k = Q x u / T, single precision: the return every bet aims at is k x u.
inline float ritorno_comune(float somma, double unitario, double totale) {
    return float(double(somma) * unitario / totale);
}
// A bet's stake k / q x u, raised to the next multiple of 0,05 (arrotonda_5_centesimi); 0 for a bet
// without odds.
float puntata_stabilizzata(float k, float quota, double unitario);

// --- the companion's driver ("stabilizza_resa" of its pair and triple calculations) ---
// The target total T0 stays (the sign rows' count at stake 1) and the scale s rises by 1 from
// `scala_iniziale` until k x s > T0; then every row gets its stake, its win (stake x odds in
// single precision, rounded to cents half to even) and the totals. No minimum stake, no win check,
// no tax or bonus. Unusable input (no odds at all, a total not above 0, a scale not above 0): nullopt,
// instead of a search that never ends.
struct StabilizzazioneResa {
    double scala = 1;                 // s: the scale found
    float ritorno = 0;                // k: the common win is k x s
    std::vector<float> importi;       // stake of row i at i - 1 (0 for a row without odds)
    std::vector<double> vincite;      // the rows' "Vincita", 2 decimals
    float totale = 0;                 // the stakes' sum
    float vincita_minima = 0;         // lowest and highest stake x odds, single precision
    float vincita_massima = 0;
};
std::optional<StabilizzazioneResa> stabilizza_resa(std::span<const float> quote, double totale_iniziale,
                                                   double scala_iniziale = 1);
// The same into `r`, whose buffers are reused (the searches call it once per candidate); false
// when unusable.
bool stabilizza_resa(std::span<const float> quote, double totale_iniziale, double scala_iniziale,
                     StabilizzazioneResa& r);

// An amount to the cent as the pattern "0.00" writes it (half away from zero), read back.
double arrotonda_centesimi(double importo);
// A stake raised to the next multiple of 0,05 after rounding to cents (2,32 -> 2,35; 2,37 ->
// 2,40; 9,96 -> 10,00), single precision.
float arrotonda_5_centesimi(double importo);
// A stake to the nearest multiple of 3, a remainder up to 1,5 going down, at least 3
// (0,90 -> 3; 4,50 -> 3; 4,60 -> 6; 7,00 -> 6).
float arrotonda_multiplo_3(float importo);

// Message 1 and message 2 (Italian keys).
QString messaggio_stabilizzazione_fallita();
QString messaggio_multipli_di_3();
// The step text before its number ("Stabilizzazione Resa - Passo"), by mode (Italian key); the
// window adds a blank and the number with its leading blank.
QString testo_passo(ModoStabilizzazione modo);
// "Scommesse ad Importo Variabile": the stake row's title while stabilised, the same text in
// every language.
inline constexpr const char* titolo_importo_variabile = "Scommesse ad Importo Variabile";

} // namespace vm::sviluppo
