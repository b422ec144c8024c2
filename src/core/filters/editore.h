#pragma once
// What the AND/LINK editors do to the filter tables (tabelle_and_link.h), with no window: the
// panel on screen as a draft, its storing, the recounts, the deletions, the panel stepping, the
// T-Link codes and a Link's range, and the event texts of the football rows.
//
// Every operation that copies or clears panel cells takes C, the editor's last count cell and
// match row (righe_sviluppo = 20 for the development editor, righe_scommessa = 13 for the
// betting and grand-prix editors), and never touches a cell beyond it: a 13-row editor leaves
// counts and rows 14..20 as they were. Links are 1..20, panels 1..50; out-of-range numbers are
// clamped or ignored, never written past the tables.
#include "core/filters/tabelle_and_link.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace vm::filtri {

constexpr int righe_sviluppo = 20;   // form_ANDLINK: 20 check-box rows, cells 0..20
constexpr int righe_scommessa = 13;  // form_ANDLINK2 (and the grand-prix editor): 13 rows, cells 0..13

// A count cell as the editor shows it: unavailable (grey, "..."), free (white, its count),
// first mark (yellow, admitted: code c) or second mark (cyan: code (c + 1) x 10, only ever shown
// from a stored panel).
enum class StatoCella : std::uint8_t { grigia, bianca, gialla, ciano };
enum class RigaConteggi : std::uint8_t { ammessi, consecutivi };

// The panel being edited, as the window holds it until "Conferma".
struct BozzaPannello {
    // codici[m], m = 1..20: the event code chosen on match row m; 0 when the row is not in the
    // panel. Element 0 carries nothing.
    std::array<std::int16_t, max_righe + 1> codici{};
    std::array<StatoCella, max_righe + 1> ammessi{};
    std::array<StatoCella, max_righe + 1> consecutivi{};

    std::array<StatoCella, max_righe + 1>& riga(RigaConteggi r) { return r == RigaConteggi::ammessi ? ammessi : consecutivi; }
    const std::array<StatoCella, max_righe + 1>& riga(RigaConteggi r) const {
        return r == RigaConteggi::ammessi ? ammessi : consecutivi;
    }
    bool operator==(const BozzaPannello&) const = default;
};

// partite_quadro: rows 1..N (N clamped to 0..20) in the panel.
int partite_scelte(const BozzaPannello& b, int N);

// After a change of rows, with k rows in the panel: cells 0..k of both rows become free unless
// they already are (their marks stay), cells k+1..C unavailable (their marks dropped); k = 0
// makes every cell 0..C unavailable.
void adegua_celle(BozzaPannello& b, int k, int C);
// "Conferma" can be pressed: a cell 0..C of either row carries a mark.
bool bozza_segnata(const BozzaPannello& b, int C);

// A press on cell i of a row. An unavailable cell ignores it (nulla); a free or cyan cell turns
// yellow; a yellow one turns free. `segnata`: the pressed row still holds a mark in 0..C (the
// editor then enables "Conferma" and disables "Chiudi Link"); otherwise "Conferma" goes off.
enum class EsitoPressione { nulla, segnata, senza_segni };
EsitoPressione premi_cella(BozzaPannello& b, RigaConteggi r, int i, int C);

// conferma: stores the draft as panel A of Link L. Counts 0..C: yellow c, cyan (c + 1) x 10,
// anything else 500; use flags -1 from yellow cells only; `and_partite` the rows chosen among
// 1..N; `and_eventi` rows 1..C: the chosen code, 0 when not chosen. Nothing beyond C, and no
// other panel, Link, range or T-Link code, changes.
void conferma(TabelleAndLink& t, int L, int A, const BozzaPannello& b, int C, int N);

// Panel P of Link L as the editor shows it for N matches (visualizza_matrice_esistente): rows
// 1..N whose code is neither 0 nor 500; with n of them, cells 0..n free and the rest up to C
// unavailable (all unavailable for n = 0); then a code c marks its cell yellow and (c + 1) x 10
// cyan, in both rows.
BozzaPannello bozza_memorizzata(const TabelleAndLink& t, int L, int P, int N, int C);

// "Conferma" and "Elimina And": num_and_link(L) = the leading panels 1, 2, ... of Link L that
// hold matches (at most 50), and the range of Link L becomes that number to that number.
int ricalcola_link(TabelleAndLink& t, int L);
// Conta_link: num_and_link(0) = the leading Links 1, 2, ... that have panels.
int conta_link(TabelleAndLink& t);
// elimina_link: Links L+1..20 move down one place (panels, flags, counts and rows 0..C, ranges),
// Link 20 is emptied (counts 500, rows 0, panels 0, no use flags), the Links recounted.
void elimina_link(TabelleAndLink& t, int L, int C);
// cancella_tutto: like elimina_link, and the panel numbers of Link L go back to 1; when no Link
// is left the whole filter is reset (azzera_filtri).
void cancella_tutto(TabelleAndLink& t, int L, int C);
// cancella_quadro: deletes panel P of Link L; later panels move up one place and panel 50 is
// emptied (counts and rows 0..C 500). A Link whose only panel goes is removed (elimina_link);
// returns true then.
bool cancella_quadro(TabelleAndLink& t, int L, int P, int C);

// andpiu / andmeno: the panel numbers of Link L one forward (at most 50) or back (the shown one
// at least 1).
void pannello_avanti(TabelleAndLink& t, int L);
void pannello_indietro(TabelleAndLink& t, int L);

// The T-Link face's "Conferma": and_partite(0, k) = k for an admitted total k, else 100.
void imposta_tlink(TabelleAndLink& t, const std::array<bool, max_link + 1>& ammessi);
// The range face's "&OK": the range of Link L, clamped to 0..num_and_link(L) with da <= a.
void imposta_intervallo(TabelleAndLink& t, int L, int da, int a);

// The host's rows were reordered: `da[r]` (r = 1..m, element 0 unused) is the row that new row r
// was before. Every panel's row entries (`and_eventi` of rows 1..m, every Link and panel, stored
// or not) move with their rows, so each panel names the same matches or drivers as before; rows
// m+1..20, counts, runs, flags and ranges stay. A `da` that is not a permutation of 1..m with
// m <= 20 changes nothing and gives false.
bool permuta_righe(TabelleAndLink& t, const std::vector<int>& da);

// ---- football event texts of the editor rows ----
// The event text of a code 3..65: a blank, the type padded with blanks to 9 characters, " - ",
// the value (" Segna     - A"); empty for any other code.
QString testo_evento(int codice);
// converti_tipo: the code of a type and value text (exact comparison; "Handicap" "H1".."H3" is a
// second wording of codes 9..11); 0 when the texts name no event.
int converti_tipo(const QString& tipo, const QString& valore);
// The code of an event text (type: characters 1..10 trimmed, value: from character 13 trimmed).
int codice_da_testo(const QString& testo);
// converti_num: the position, from 1, of the item of `voci` showing the event of `codice`; 0 for
// 500 or when no item shows it (item 0, the no-event item, is never compared).
int converti_num(int codice, const QStringList& voci);

// ---- captions ----
// A number as the editors write it after a word: a leading blank when not negative (" 1").
QString numero_con_segno(int n);
// "And  1"; `parola` and the Link with its blank ("Link n." gives "Link n.  1").
QString titolo_pannello(int A);
QString titolo_link(const QString& parola, int L);
// lblnlink: `da`, a blank, the least number with its blank, two blanks, `a`, a blank, the most
// with its blank ("da  0  a  0"); `da` and `a` are the words in the interface language.
QString testo_intervallo(const QString& da, const QString& a, int minimo, int massimo);

} // namespace vm::filtri
