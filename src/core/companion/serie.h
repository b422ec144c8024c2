#pragma once
// Series of the match grid: the labels given to the matches loaded from the archives, the removal
// of duplicate matches and the list of series by which the filter shows or hides rows.
#include "core/companion/gruppo_quote.h"

#include <QList>
#include <QString>

namespace vm::compagno {

// The grid label of a championship code: the code, but "UK1".."UK4" give "UK P.L.", "UK 1",
// "UK 2", "UK 3".
QString etichetta_campionato(const QString& codice);
// The grid label of a competition (compared without regard to case): "C.Uefa", "Champ.L.",
// "C.Italia", "Intertoto", "Amich.", or the first 8 characters of the name.
QString abbrevia_serie(const QString& competizione);

// Removes every later copy of a match (series, home and away equal exactly); the first one stays
// with its odds. Returns how many rows went.
int togli_doppioni(QList<RigaQuote>& righe);

// One series of the filter: its text as column 0 holds it, and whether its rows are shown.
struct SerieFiltro {
    QString serie;
    bool visibile = true;
    bool operator==(const SerieFiltro&) const = default;
};
// The series in the order of their first row, shown when that row is shown.
QList<SerieFiltro> trova_serie(const QList<RigaQuote>& righe);
// Rows of a series in the list take its flag; rows of a series not in the list keep theirs.
void applica_filtro(QList<RigaQuote>& righe, const QList<SerieFiltro>& filtro);

} // namespace vm::compagno
