#pragma once
// The empty betting window (behind the chooser, before any search) lays out its grids as the
// statistics view does: the match details at the left, the probability grid beside them.
namespace vm::ui::scommessa {

class frmvelmora;

void disponi_griglie_vuote(frmvelmora& w);

} // namespace vm::ui::scommessa
