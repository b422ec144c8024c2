#pragma once
// The printed development of the development window: the bets of a list (integral, filtered or
// reduced) whose running numbers lie in a range, two side by side, each as a ruled table of its
// matches in code order with its total odds and its win; under the economic-advantage
// development, each bet seen through its chosen bookmaker, with the bookmaker's name under it.
//
// Pages: every page begins with the page header and "Pagina n." at its foot; the first carries the
// title with the list's total, a continuation page "Sviluppo Scommesse". Before every group
// heading and every left-column bet the whole block (heading and a bet, or a bet with its boxes)
// is tested against the footer: what does not fit goes to a new page, so nothing prints below the
// footer or outside the printable area. The two columns are centred on the page and drawn closer
// when the page is narrower than the two tables.
//
// The printout renders bet by bet and keeps no page and no list of bets. It reads the bets through
// the accessors below (over the engine's typed records; no 28-character text is ever parsed) and
// computes every win through the money module. A printer that fails makes the rest of the run
// skip its output (printer.h); the run stops at the next bet, ends the document and leaves the
// failure in printer.error() for the caller to report once.
#include "core/development/insiemi.h"
#include "core/development/record_partita.h"
#include "core/development/lista_scommesse.h"
#include "core/development/sviluppo.h"
#include "core/development/vantaggio.h"
#include "printing/printer.h"
#include "printing/stampa_tabulato.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vm::print {

// How many bets of a list of `totale` a range dalla..alla prints (numbers outside 1..totale
// print nothing; alla < dalla prints nothing).
std::uint64_t da_stampare(std::uint64_t totale, std::int64_t dalla, std::int64_t alla);

// The economic-advantage development as the printout takes it (optional input of the window):
// each bet's choice (sv::SceltaBookmaker: the bookmaker 1..10, any other none, and its product
// with its multiple bonus already inside), the names and the odds and codes by row.
struct VantaggioStampa {
    std::function<vm::sviluppo::SceltaBookmaker(int k, std::uint32_t numero)> scelta;
    vm::sviluppo::NomiBookmaker nomi;  // 1..10 (nome_bookmaker)
    vm::sviluppo::QuoteRighe righe;    // by the rows as they stand now
};

// What a printout reads of one development.
struct FonteStampa {
    const vm::sviluppo::Sviluppo* sviluppo = nullptr;
    const std::vector<vm::sviluppo::RigaPartita>* righe = nullptr;  // rows 1..N, item 0 unused
    const VantaggioStampa* vantaggio = nullptr;                     // null: no economic advantage
};

// The bet field look-ups (k group size, b bet number, p 1-based match position in the bet).
// A position beyond the bet's matches, or a bet or group that does not exist, gives the empty
// text or 0.
int trova_riga(const FonteStampa& f, int k, std::uint32_t b, int p);  // match row, 0 none
QString trova_palinsesto(const FonteStampa& f, int k, std::uint32_t b, int p);
QString trova_codice(const FonteStampa& f, int k, std::uint32_t b, int p);
QString trova_partite(const FonteStampa& f, int k, std::uint32_t b, int p);
QString trova_tipo(const FonteStampa& f, int k, std::uint32_t b, int p);
QString trova_evento(const FonteStampa& f, int k, std::uint32_t b, int p);
QString trova_quota(const FonteStampa& f, int k, std::uint32_t b, int p);
// The odds product that the bet's win uses: the development's (2 decimals), or the chosen
// bookmaker's under the economic advantage.
double trova_quotatot(const FonteStampa& f, int k, std::uint32_t b);
// The bet's net stake (its own after a stabilisation), and what it costs with the stake tax.
double trova_importo(const FonteStampa& f, int k, std::uint32_t b);
double trova_costo(const FonteStampa& f, int k, std::uint32_t b);
// The bet's win (money module): under the economic advantage the bonus is the bookmaker's,
// already inside the product, otherwise the development's bonus.
double trova_vincita(const FonteStampa& f, int k, std::uint32_t b);
// Selector 0 the chosen bookmaker's code for the match, 1 its odds ("###,##0.00"), 2 the match
// code, 3 the match, 4 the event type, 5 the bookmaker's name (p unused); empty otherwise or
// without economic advantage or a bookmaker.
QString trova_cod_quota(const FonteStampa& f, int k, std::uint32_t b, int p, int selettore);

// The differences between the printouts: the three lists of the development window and the
// grand-prix development window's two (integral, filtered). A grand-prix bet is a table of
// code, driver (cut to its column), event and odds (tracciato_gp_sviluppo), every list under
// the one title "Sviluppo Scommesse - Totale Scommesse:".
struct OpzioniStampa {
    const char* titolo = "";           // Italian key, followed by a blank and the total
    bool etichetta_bonus = false;      // integral: the bookmaker's name with " (n%)"
    bool spazio_fisso = false;         // filtered, reduced: 2 rows after every bet
    bool palinsesto_partita = false;   // reduced: the match's own schedule number under advantage
    bool gran_premio = false;          // drivers: the grand-prix bet table
};
OpzioniStampa opzioni_stampa(vm::sviluppo::TipoInsieme tipo,
                             VarianteTabulato variante = VarianteTabulato::calcio);

struct RichiestaStampa {
    FonteStampa fonte;
    vm::sviluppo::ListaScommesse elenco;  // over fonte.sviluppo
    std::int64_t dalla = 1, alla = 0;  // running numbers over the list, from 1
    VarianteTabulato variante = VarianteTabulato::calcio;
    // Called after every printed bet with the bets printed so far (the window throttles).
    std::function<void(std::uint64_t stampate)> avanzamento;
};

struct EsitoStampa {
    std::uint64_t stampate = 0;
    int pagine = 0;
};

// The bottom of the room for bets on a page: the top of the footer less one row.
float limite_pagina(const Printer& p);
// Page check: when y + altezza reaches past limite_pagina, a continuation page begins (header,
// "Pagina n." with `pagina` increased, the title "Sviluppo Scommesse") and the row where bets go
// on is returned; otherwise 0 and nothing is printed.
float controllo_finepag(Printer& p, float y, float altezza, int& pagina);

// Prints the request as one document and ends it. The printer's failure, if any, stays in
// printer.error().
EsitoStampa stampa_sviluppo(Printer& printer, const RichiestaStampa& richiesta);

} // namespace vm::print
