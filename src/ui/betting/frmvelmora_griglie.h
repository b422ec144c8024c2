#pragma once
// The parts of the betting window that its files share.
class QFrame;
class QWidget;

namespace vm::ui::scommessa {

class frmvelmora;

// The empty betting window (behind the chooser, before any search) lays out its grids as the
// statistics view does: the match details at the left, the probability grid beside them.
void disponi_griglie_vuote(frmvelmora& w);

// A panel of the window, named and placed (twips), filled with its background so that, shown
// over the grid, it hides what is under it; `bordo`: a box round it.
QFrame* riquadro_pannello(QWidget* padre, const char* nome, int l, int t, int w, int h, bool bordo = true);

} // namespace vm::ui::scommessa
