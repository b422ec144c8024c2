#pragma once
// The AND/LINK filter as the saved files hold it (sequential text, seqtext.h), one code for every
// file that stores a filter (systems, developments, football and grand prix):
//   a list line: the number of Links, then the T-Link codes and_partite(0, 0..20)
//   per Link L = 1..: a line "L, panels, least, most", a blank line, then per panel:
//     [development files: a line with and_partite(L, A), the rows the panel holds]
//     a line with the number of rows r, a list line of and_eventi(L, A, 1..r),
//     list lines of the Ammessi and of the Consecutivi codes of counts first..13, a blank line
// and, for the development files, the 1,000 lines of the two use flags of every panel.
#include "core/filters/tabelle_and_link.h"

namespace vm::seq {
class Reader;
class Writer;
}

namespace vm::filtri {

// How one file lays out its panels.
struct FormaAndLink {
    bool righe_pannello = false;  // and_partite(L, A) on a line of its own before each panel
    int primo_conteggio = 0;      // the first count of the Ammessi and Consecutivi lines (0 or 1)
};

// A count code of a panel's Ammessi or Consecutivi row: c (admitted), (c + 1) x 10 (excluded)
// or 500 (free).
bool codice_conteggio_valido(int c, int codice);

// Writes the Links 1..num_and_link(0) of `t` over `righe` rows per panel.
void scrivi_and_link(seq::Writer& w, const TabelleAndLink& t, int righe, FormaAndLink forma);

// Reads the block into `t`; the cells it does not name keep their values. Throws
// seq::DamagedFile, having written part of `t`, when a value breaks its bound: Links 0..20, a
// Link number other than its place, panels 0..50, least and most 0..50, a panel's rows other
// than `righe`, its held rows above `righe`, an event code outside 0..500, a count code other
// than c, (c + 1) x 10 or 500, a T-Link code other than its number or 100. Callers read into a
// scratch table and apply it only once the whole file is read.
void leggi_and_link(seq::Reader& r, TabelleAndLink& t, int righe, FormaAndLink forma);

// The 1,000 lines of use flags: for L = 1..20, A = 1..50, and_usa_consecutivi then
// and_usa_ammessi (-1 written as #TRUE#).
void scrivi_bandiere_and_link(seq::Writer& w, const TabelleAndLink& t);
void leggi_bandiere_and_link(seq::Reader& r, TabelleAndLink& t);

} // namespace vm::filtri
