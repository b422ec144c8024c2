#pragma once
// The betting window's "Tabulato": the printed development of its bets (`sviluppo`), the framed
// block of a match in play (`intestazione_partita`) and the printed system summary
// (`riepilogo_sc`), which ends with the AND/LINK panels (stampa_andlink.h) when the bets in
// force are filtered.
//
// Positions are the printer's character cells (printer.h); rows, columns and the row measures
// are those of righe_scommessa.h, measured once per printout by the caller (misure_riga) and
// handed to every procedure. None of these procedures ends the print job: the caller does, and
// reports a failure once (a failing printer skips every output, printer.h).
//
// Pages are portrait, each begun with the page header (intestazione_pagina). Every block (a row
// of two bets, a row of match blocks) is tested with its whole height before it is printed, and
// starts a new page when it would run past the printable height; nothing is drawn outside the
// printable area (on a page narrower than the layout the columns move closer, never off it).
#include "core/filters/tabelle_and_link.h"
#include "printing/righe_scommessa.h"
#include "printing/stampa_andlink.h"

#include <QString>
#include <functional>
#include <vector>

namespace vm::print {

// The row measures of a printout in the page header's font (Courier New bold, as
// intestazione_pagina leaves it), taken once at its start and handed to every procedure.
MisureRiga misure_tabulato(Printer& printer);

// Which window's printout: the football betting window's or the grand-prix betting window's.
// The grand-prix one prints drivers: bet tables of code, driver, event (abbreviated) and odds
// (tracciato_gp), the summary's count "Piloti in gioco", its minimum yield under "Resa " as it
// stands, and one column per driver block (intestazione_partita_gp).
enum class VarianteTabulato { calcio, gran_premio };

// A match (a driver) in play as the printouts read it, in match order.
struct PartitaTabulato {
    QString nome;            // "A-B"; a driver: "driver - team"
    QString codice_partita;  // schedule code ("0123"), "..." when none
    QString palinsesto;      // schedule number, "..." when none
    QString competizione;    // the block's first line: the match's series label, the driver's number
    QString data;            // the match's date as looked up (empty: none found)
    std::vector<int> eventi; // the event codes picked on it, in slot order
};

// Schedule codes as the sort key: the number the text starts with, `nessuno` for "..."; a text
// that is no number counts 0, a number beyond 16 bits is held at the nearest bound.
std::int16_t codice_numerico(const QString& codice_partita, std::int16_t nessuno);

// One bet as printed.
struct ScommessaTabulato {
    QString codice;        // two-digit event code of each match in play, in match order
    QString quote_testo;   // odds text of each match, 6 characters each, same order
    float quota_totale{};  // odds product as generated
    double puntata{};      // net stake (the unit stake, or the stabilised stake)
    QString testo_puntata; // the stake as the heading prints it ("2,50")
};

struct DatiSviluppo {
    VarianteTabulato variante = VarianteTabulato::calcio;
    QString nome_sistema;                  // empty: the system has no name
    std::vector<PartitaTabulato> partite;  // matches in play, in match order
    int dalla = 1, alla = 0;               // bet numbers printed, inclusive (none when dalla > alla)
    double bonus = 0;                      // percent, on every win
    std::function<ScommessaTabulato(int numero)> scommessa;  // bet `numero` (1..N)
};

// The text of a printed win: stake x product x (1 + bonus/100) by the money module, "###,##0.00".
QString testo_vincita_tabulato(const ScommessaTabulato& s, double bonus);

// The development: every bet of dalla..alla as a framed table of its matches (ascending schedule
// code, those without code first) with "Quota Tot." and "Vincita €" under it, two bets side by
// side, rows of bets 3 apart. `singola` false: the title "Sviluppo Scommesse" (or "Sistema: "
// name " - Sviluppo Scommesse") on a page the procedure begins with its header (a caller that
// printed before calls newPage() first); true: the title of one bet, under what the caller printed on the
// page under way. Every further page is titled "Sviluppo Scommesse".
void sviluppo(Printer& printer, const MisureRiga& m, const DatiSviluppo& dati, bool singola);

// The block of one match in play at (x0, y): competition, date, match, then its events (type and
// value) under "Tipologia" and "Evento", max_eventi rows whatever its own count; 30 columns
// wide, 1.25 h x (max_eventi + 4) high. Returns the y below it in y_next.
void intestazione_partita(Printer& printer, const MisureRiga& m, const PartitaTabulato& partita, int max_eventi,
                          float x0, float y, float& y_next);
// Its height.
inline float altezza_partita(const MisureRiga& m, int max_eventi) { return m.altezza() * float(max_eventi + 4); }

// The block of a driver in play at (x0, y): his number ("0" prints nothing), "driver - team",
// "Evento", then his events abbreviated in regular weight, n rows whatever his own count (n the
// most events of one driver); 30 columns wide, 1.25 h x (n + 3) high. The next row of blocks
// may begin at y_next = y + 1.25 h x (n + 4).
void intestazione_partita_gp(Printer& printer, const MisureRiga& m, const PartitaTabulato& pilota, int max_eventi,
                             float x0, float y, float& y_next);

// A driver's cell in a printed AND/LINK panel from the panel's code on his row: the event's short
// text ("Pole Posit.") in the type part, nothing in the narrow value part (the whole name twice
// would overlap itself and run off the page); codes outside 4..7 give the blanks of no event.
CellaAndLink cella_andlink_gp(int codice);

// The rows of a betting window's printed panels: its matches (drivers) in play in schedule-code
// order, those without code first; a football row named by its match and its cells by the code's
// event type and value, a driver by his name alone and his cells by cella_andlink_gp.
RigheAndLink righe_andlink_tabulato(const std::vector<PartitaTabulato>& partite, VarianteTabulato variante);

// The summary panel's figures as the window shows them (printed as they stand).
struct DatiRiepilogo {
    VarianteTabulato variante = VarianteTabulato::calcio;
    QString nome_sistema;              // empty: no name
    int numero_scommesse = 0;          // N, the bets in force
    QString scommesse, eventi, partite;  // captions of the counts
    QString bonus, tassa;              // list texts; "0" prints "..."
    QString importo, totale;           // the bets' amount and the total to pay
    QString vincita_minima, vincita_massima, resa_minima, resa_massima;
    bool filtrate = false;             // bets left by an applied AND/LINK filter
    std::vector<PartitaTabulato> partite_in_gioco;
    int max_eventi_partita = 0;
};

// The summary: the page header, the title, three framed boxes of figures; then, for one bet,
// that bet's development on the same page (`bet` with dalla = alla = 1); for more, the match
// blocks three to a row in ascending schedule code and, for filtered bets, the AND/LINK panels
// from a new page (`pannelli` and `righe` the window's panels and rows; skipped when null).
void riepilogo_sc(Printer& printer, const MisureRiga& m, const DatiRiepilogo& d, const DatiSviluppo& bet,
                  const vm::filtri::TabelleAndLink* pannelli, const RigheAndLink* righe);

} // namespace vm::print
