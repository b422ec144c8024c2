#pragma once
// The standings of a clicked match of the football betting window. For a championship match
// (any label that is not one of the ten cup labels) the championship archive window opens on the
// newest season of the match's series and shows its standings, and the home and away results
// window beside it lists the home team's home matches and the away team's away matches of the
// season the choice analyses. When the archive list holds no season of that series the user is
// told and nothing opens.
#include "core/analysis/scelta.h"

#include <QString>

class QWidget;

namespace vm::ui::analisi {

// `etichetta`: the match's label as the betting window shows it ("Ita - A"); `casa`, `fuori`:
// the two team names as its grid shows them (a long name as its first 14 characters and ".");
// `scelta`: the choice of the analysis (season, date window, "Analizza solo partita in esame");
// `finestra_scommessa`: the window whose top and height the standings window takes (may be null).
void MostraClassifica(const vm::analisi::SceltaAnalisi& scelta, const QString& etichetta, const QString& casa,
                      const QString& fuori, QWidget* finestra_scommessa = nullptr);

// The cup branch: the home team's home matches and the away team's away matches of the newest
// archive of the competition. This version has no cup archive window to show them in: the user
// is told so.
void MostraClassifica_coppa(const QString& etichetta, const QString& casa, const QString& fuori);

} // namespace vm::ui::analisi
