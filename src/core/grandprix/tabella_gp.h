#pragma once
// The grand-prix work table: one record per driver of the grands prix analysed, in memory (no
// shared scratch database). It carries the figures of statistiche.h, the odds and the event code
// the user gives each driver, and the positions the result checks read back.
//
// Invariants kept by its operations: at most massimo_piloti_gp drivers with odds; no two records
// hold the same event code; `ordinale` is the record's row at the analysis (1..n), fixed for life.
#include "core/betting/integrali.h"
#include "core/grandprix/eventi_gp.h"
#include "core/grandprix/statistiche.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vm::gp {

inline constexpr int massimo_piloti_gp = 13;

struct RecordGp {
    QString gpn, circuito, pilota, team;                // fields "0".."3"
    std::array<float, eventi_gp> figure{};              // fields "4".."7" (-1 / 101: no data)
    QString archivio;                                   // field "8"
    std::array<std::optional<float>, eventi_gp> quote;  // fields "12".."15": odds of events 4..7
    int ordinale = 0;                                   // field "16"
    std::optional<int> codice;                          // field "17": 0..9999
    std::optional<int> partenza, arrivo;                // fields "18", "19"
    QString campionato;                                 // field "20"
    bool frequente = false;                             // field "21"
    QDate data;                                         // the grand prix (results are read by date)

    std::optional<float> quota(int evento) const { return quote.at(std::size_t(evento - primo_evento_gp)); }
    float figura(int evento) const { return figure.at(std::size_t(evento - primo_evento_gp)); }
    int eventi_in_gioco() const;
    bool in_gioco() const { return eventi_in_gioco() > 0; }
};

// Field "20": "Formula 1", "Moto GP", "Moto 250", "Moto 125" for the competitions offered, the
// first 10 characters of any other name (compared exactly, case included).
QString campionato_breve(const QString& serie);

// The table of the analysed grands prix: their drivers one after the other, numbered 1, 2, ...
// `date`: the date of each driver's grand prix (same order as `figure` blocks, one per driver).
std::vector<RecordGp> tabella_lavoro(const std::vector<FigurePilota>& figure, const std::vector<QDate>& date);

// The probability table's order and filters. `colonna`: the heading index 0..8
// (0 N. GP, 1 Gran Premio, 2 Pilota, 3 Scuderia, 4..7 the events, 8 Campionato).
// 0 and 4..7 sort by value descending, 1..3 by text ascending, each then by competition
// descending; 8 by competition then driver ascending. Ties keep the ordinal order. Figures are
// compared as numbers (12,10 below 12,90).
struct VistaTabella {
    int colonna = 8;
    bool solo_in_gioco = false;   // only drivers with odds
    bool solo_frequenti = false;  // only frequent drivers
    bool quote = false;           // event columns show the odds rather than the figures
};
// Indices into `tabella`, in screen order.
std::vector<int> righe_visibili(const std::vector<RecordGp>& tabella, const VistaTabella& vista);

// The text of an event cell in a view: the figure ("..." without data) or the odds ("" none).
QString testo_cella_evento(const RecordGp& r, int evento, bool quote);

// The picks: events and drivers in play.
struct ConteggioGp {
    int eventi = 0, piloti = 0;
    std::uint64_t scommesse = 0;  // 0 with no event; above the limit held as limit + 1
};
ConteggioGp conta_gp(const std::vector<RecordGp>& tabella);

// What a pick of odds on (record, event) would do.
enum class EsitoPresa { libera, oltre_13_piloti };
// A press on an event cell: refused when it would put a 14th driver in play.
EsitoPresa verifica_presa(const std::vector<RecordGp>& tabella, int record, int evento);

// The record, other than `record`, that already holds `codice`; none when free.
std::optional<int> codice_occupato(const std::vector<RecordGp>& tabella, int record, int codice);

enum class EsitoQuota { scritta, quota_vuota, oltre_20000, oltre_13_piloti };
// Stores the odds (a list text, "------" for none) and the code (none: cleared) of one event of
// a record. A code held by another driver must have been freed first (libera_codice). Refused
// with nothing written: no odds; a 14th driver; a system over 20,000 bets.
EsitoQuota imposta_quota(std::vector<RecordGp>& tabella, int record, int evento, const QString& quota,
                         std::optional<int> codice);
// "Vuoi sostituirlo?" answered Yes: the other driver's code is cleared.
void libera_codice(std::vector<RecordGp>& tabella, int record);
// "Annulla": the event out of play; the driver keeps his code.
void togli_evento(std::vector<RecordGp>& tabella, int record, int evento);
// "Cancella Selezioni": every event out of play; codes stay.
void cancella_selezioni(std::vector<RecordGp>& tabella);

// The drivers in play as the bets take them: by event code (drivers without code first), then
// by ordinal; or, when `ordine` is given (the hand-over to the development), in that order of
// records. Each carries the record index in `ordine` of PartitaInGioco (0-based).
std::vector<vm::scommessa::PartitaInGioco> piloti_in_gioco(const std::vector<RecordGp>& tabella,
                                                           std::span<const int> ordine = {});
// The integral bets of the picks; none above 20,000 bets or with no driver in play.
std::optional<vm::scommessa::Integrali> genera_gp(const std::vector<RecordGp>& tabella, std::span<const int> ordine = {});

// Positions read back from the archives, once per archive and grand prix: fields "18"/"19" of
// every record (a driver without archive row gets none). Returns false when an archive could
// not be read (its records are left without positions).
bool leggi_posizioni(const std::filesystem::path& cartella, std::vector<RecordGp>& tabella);
// The result check behind "Verifica Risultati": some record of the table has the event's
// position present and below 100 (arrival for 4..6, start for 7).
bool risultati_noti(const std::vector<RecordGp>& tabella, int evento);

} // namespace vm::gp

namespace vm::gp {

// One event row of the grand-prix development window (13 rows), as the hand-over fills it: each
// row from its own record, so that a driver in two grands prix keeps each one's archive and
// circuit. Rows past the drivers in play read riga_vuota_sviluppo and carry no record.
inline constexpr const char* riga_vuota_sviluppo = ". . . . .";
struct RigaSviluppoGp {
    bool attiva = false;
    QString pilota, team;    // lbldesc caption and tag
    QString codice;          // lblcod: "0012", "..." without code
    QString archivio;        // lblcod tag
    QString circuito;        // lblserie caption and tag
    QString quota;           // lblquote: the odds text, 6 characters
    QString evento;          // lblev: the event's Italian key
    QDate data;              // the driver's grand prix
};
// The rows for the drivers in play, in the order the bets take them (`ordine` as for
// piloti_in_gioco: the screen order at the hand-over). Every driver in play must have exactly
// one event (the only case the hand-over is offered); a driver with more gives his first.
std::array<RigaSviluppoGp, massimo_piloti_gp> righe_sviluppo_gp(const std::vector<RecordGp>& tabella,
                                                               std::span<const int> ordine = {});

} // namespace vm::gp
