#pragma once
// A name shown whole in a label too narrow for it (a match "Us Lecce-Fc Internazionale Milano" in
// a column of its window's design width): in the label's own font when it fits, else in a smaller
// size of it down to 7 points (carattere_minimo, as figures), else in the narrow face of the sans
// family at the largest size that fits, down to 6 points (one that fits none of these is drawn in
// that smallest face, the label's edge cutting its end). The label's text stays the name as given,
// for whatever reads it back. Whenever the name is drawn otherwise than in the label's font, its
// tool tip shows it whole; a later name starts again from the label's font.
class QLabel;
class QString;

namespace vm::ui {

void testo_intero(QLabel* etichetta, const QString& testo);

} // namespace vm::ui
