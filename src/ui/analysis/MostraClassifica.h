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

// The cup branch: two cup archive windows of their own (coppa_casa above coppa_fuori, from the
// betting window's top) list the home team's home matches and the away team's away matches of
// the competition's archive, the clicked match (its teams, the latest such match) in cyan; the
// user is told when the competition or the match is not in the archives.
void MostraClassifica_coppa(const QString& etichetta, const QString& casa, const QString& fuori,
                            QWidget* finestra_scommessa = nullptr);

} // namespace vm::ui::analisi
