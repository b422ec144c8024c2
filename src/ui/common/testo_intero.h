#pragma once
// A name shown whole where there is too little room for it (a match "Us Lecce-Fc Internazionale
// Milano" in a column of its window's design width, a club in a grid cell or an entry box): in the
// control's own font when it fits, else in a smaller size of it down to 7 points
// (carattere_minimo, as figures), else in the narrow face of the sans family at the largest size
// that fits, down to 6 points (one that fits none of these is drawn in that smallest face, the
// edge cutting its end). The control's text stays the name as given, for whatever reads it back.
// Whenever the name is drawn otherwise than in the control's font, its tool tip shows it whole; a
// later name starts again from the control's own font.
#include <QFont>

class QLabel;
class QLineEdit;
class QString;

namespace vm::ui {

// The font, from `proprio` by the rule above, that draws `testo` within `larga` pixels.
QFont carattere_intero(const QFont& proprio, const QString& testo, int larga);

// Shows `testo` in `etichetta` by the rule above.
void testo_intero(QLabel* etichetta, const QString& testo);

// Keeps the text of `casella` drawn by the rule above, whatever is loaded or typed into it
// (its tool tip then shows the text whole).
void testo_intero(QLineEdit* casella);

} // namespace vm::ui
