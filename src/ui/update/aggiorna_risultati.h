#pragma once
// The windows' side of the sources of results (core/update/fonti.h, ui/update/aggiorna_fonti.h):
// the command Archivi > "Aggiorna Risultati", the fetch as a step that "Prova" of the list window
// shares, and the sources' part of the main window's hourly check.
//
// Rules: the list's lines that cannot be read and the sources that cannot be fetched are named and
// left out, the others go on; a source whose content is bad makes the run write nothing, naming
// the source and the line, but for files held only for their names (one team too many, a club
// spelled two ways), which the preview shows for the user to map; the files that bring something
// are shown in the import's preview
// (frmimporta, each named by its address) and written only by its "Importa", which then stores
// their validators. Nothing is written, validators included, without the user's "Importa"; but
// a run that finds every fetched file as the archives already hold it stores their validators,
// having nothing to write.
#include "ui/update/aggiorna_fonti.h"

namespace vm::ui::aggiornamento {

// Fetches `fonti` conditionally, as a step: the main window's band shows the progress and its
// "Annulla", the only control that takes input meanwhile (a close of the main window presses it).
// Returns the whole run; `annullata` when "Annulla" stopped it.
CorsaFonti scarica_fonti_in_passo(const QList<vm::aggiornamento::Fonte>& fonti);

// What a planned file brings, one line in the interface language:
// "A 2025/2026: 10 partite nuove, 3 risultati completati (ca0034.mdb)", "... (Nuovo)".
QString descrivi_piano(const vm::archivi::PianoFile& piano);

// Archivi > "Aggiorna Risultati" (and the notice's button): fetches every source of the list,
// then shows the import's preview of what changed, or says that nothing did; refuses while the
// import window is open.
void mnuaggiorna_risultati_Click();

// The hourly check's part for the sources, when no update address is set: fetches every source
// conditionally in the background and shows the main window's notice of new results naming their
// series, "Aggiorna Risultati" beside it. Writes nothing; a failure shows nothing. Returns at once.
void controlla_fonti();
// Whether that check's fetch is under way.
bool controllo_fonti_in_corso();

} // namespace vm::ui::aggiornamento
