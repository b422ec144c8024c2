#pragma once
// A name shown whole where there is too little room for it (a match "Us Lecce-Fc Internazionale
// Milano" in a column of its window's design width, a club in a grid cell or an entry box): in the
// control's own font when it fits, else in a smaller size of it down to 7 points
// (carattere_minimo, as figures), else in the narrow face of the sans family at the largest size
// that fits, down to 6 points (one that fits none of these is drawn in that smallest face, the
// edge cutting its end). The control's text stays the name as given, for whatever reads it back.
// Whenever the name is drawn otherwise than in the control's font, its tool tip shows it whole; a
// later name starts again from the control's own font.
// A grid cell whose row holds two lines draws a name that no face holds on one line on two lines
// instead ("Mantova 1911 Ssd-" over "Frosinone Calcio"): broken after the hyphen or at the blank
// that best shares it out, in the largest size and face above that holds the longer line.
#include <QFont>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;

namespace vm::ui {

// The font, from `proprio` by the rule above, that draws `testo` within `larga` pixels.
QFont carattere_intero(const QFont& proprio, const QString& testo, int larga);

// A name on two lines by the rule above.
struct DueRighe {
    QString prima, seconda;
    QFont carattere;
    int altezza() const;  // the pixels the two lines take, one under the other
};
// `testo` broken on two lines within `larga` pixels; nothing when one line holds it in some face,
// when it has no hyphen or blank to break at, or when even two lines do not fit.
std::optional<DueRighe> su_due_righe(const QFont& proprio, const QString& testo, int larga);

// Shows `testo` in `etichetta` by the rule above.
void testo_intero(QLabel* etichetta, const QString& testo);

// Keeps the text of `casella` drawn by the rule above, whatever is loaded or typed into it
// (its tool tip then shows the text whole).
void testo_intero(QLineEdit* casella);

} // namespace vm::ui
