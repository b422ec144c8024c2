#pragma once
// The summary panel of the betting window as a state: what it shows and which buttons it
// enables. Every amount comes from the money module (denaro.h): a bet at net stake s and odds
// product q costs s x (1 + tax/100) and wins s x q x (1 + bonus/100); the total to pay is the sum
// of the costs, tax included, whatever changed last (the unit stake, the tax or the bets).
#include "core/betting/integrali.h"
#include "core/betting/selezioni.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vm::scommessa {

enum class StatoProspetto {
    nessuna,         // no bet picked
    una,             // one bet: always generated, its figures current
    piu_correnti,    // several bets generated and current
    piu_da_generare, // several bets waiting for "Integrali": figures empty
};
// `generate`: bets were generated for the selection as it is now (and not refused at the
// maximum-payable-win warning).
StatoProspetto stato_prospetto(std::uint64_t scommesse, bool generate);

// The buttons and marks the panel sets in a state.
struct PulsantiProspetto {
    bool integrali = false;            // Command12
    bool filtro_and_link = false;      // Command8
    bool cancella_selezioni = false;   // Command11
    bool controllo_vincita = false;    // Command14
    bool salva_scommessa = false;      // Command9
    bool stabilizza_resa = false;      // Command13 enabled
    bool video_tabulato = false;       // cmdvideo, cmdtabulato
    bool scomposizione = false;        // Cmdscomposizione
    bool da_generare = false;          // Shape9 red (&HFF) rather than &HFF8080
};
// "Filtro And/Link" needs several bets and a match with several events; "Scomposizione" every
// match in play with exactly one event (or none picked); "Stabilizza Resa" several current bets;
// "Video" and "Tabulato" current bets that fit their 13 lines (video_tabulato_ammessi, video.h).
PulsantiProspetto pulsanti_prospetto(StatoProspetto stato, const Conteggio& conteggio);

// The money settings of the panel.
struct DenaroProspetto {
    double unitario = 1.0;  // unit stake
    double tassa = 0.0;     // stake tax, percent
    double bonus = 0.0;     // bonus on the win, percent
};

// The figures of the panel, as values and as the texts its captions and tags show.
struct FigureProspetto {
    std::uint64_t scommesse = 0;
    double totale_netto = 0;     // stakes before tax
    double totale_da_pagare = 0; // tax included
    std::optional<double> vincita_massima, vincita_minima;   // none while the bets are not current
    std::optional<double> resa_massima, resa_minima;
    double vincita_possibile = 0;  // every bet winning (0 while not current)

    QString testo_scommesse;       // lblscomgen: empty for none
    QString testo_totale;          // lbltotoalescomm(0) caption: empty for none
    QString tag_totale;            // its tag: the total before tax, same format
    QString testo_vincita_massima, testo_vincita_minima;  // "###,#0.00"; empty while not current
    QString tag_vincita_massima, tag_vincita_minima;      // plain number text
    QString testo_resa_massima, testo_resa_minima;        // "###,##0.00%"
};
// The panel of `scommesse` bets at the unit stake, before generation (no wins).
FigureProspetto figure_conteggio(std::uint64_t scommesse, const DenaroProspetto& denaro);
// The panel of generated bets: each at the unit stake, or at its own stake when `importi`
// holds one per bet (a stabilisation, bet k at importi[k - 1]).
FigureProspetto figure_generate(const Integrali& integrali, const DenaroProspetto& denaro,
                                const std::vector<float>& importi = {});

// The whole panel after a change: its state, buttons and figures, for the picks `partite` as the
// system table holds them now. `generate`: the bets generated last (null: none); bets of other
// picks count as stale. `importi`: the stakes of a stabilisation in force (empty: the unit stake).
struct Prospetto {
    StatoProspetto stato = StatoProspetto::nessuna;
    PulsantiProspetto pulsanti;
    FigureProspetto figure;
};
Prospetto prospetto(const std::vector<SceltePartita>& partite, const Integrali* generate, const DenaroProspetto& denaro,
                    const std::vector<float>& importi = {});

// The maximum payable win: the warning is due when the largest win is strictly above it
// (compared in single precision) and the user has not accepted it since the last confirmation
// of a pick.
bool avviso_vincita_massima(double vincita_massima, double vincita_pagabile, bool gia_accettato);
// Its three lines (Italian keys, each translated on its own); the title is the program's alone.
QStringList messaggio_vincita_massima();

} // namespace vm::scommessa
