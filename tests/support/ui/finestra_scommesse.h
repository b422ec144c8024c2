#pragma once
// The football betting window after a search of the sample archives, as the user reaches it:
// the main program entered, the window opened from its menu's way in and the search run over
// the first `serie` present series by match day. Main-program tests only.
#include "core/analysis/archivi_prova.h"
#include "core/analysis/scelta.h"
#include "core/filters/tabelle_and_link.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/betting/frmvelmora.h"

// Null when the program or the window did not get that far.
inline vm::ui::scommessa::frmvelmora* cerca_finestra_scommesse(const QTemporaryDir& dir, int serie = 3,
                                                               const char* lingua = "italiano") {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, lingua);
    if (!m) return nullptr;
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(cartella);
    auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
    int spuntati = 0;
    for (auto& c : scelta.campionati) c.spuntato = false;
    for (const auto& r : elenco.righe)
        if (r.presente() && spuntati < serie) {
            ++spuntati;
            scelta.campionati[size_t(r.numero)].spuntato = true;
            scelta.campionati[size_t(r.numero)].giornata = r.mostra_terminato() ? r.giornate : r.giornata_mostrata();
        }
    scelta.per_data = false;
    QWidget* f = vm::ui::shell::mostra_figlia(vm::ui::shell::finestre::frmvelmora::id);
    if (!f || !vm::ui::chiama(vm::ui::shell::finestre::frmvelmora::iniz)) return nullptr;
    auto* w = qobject_cast<vm::ui::scommessa::frmvelmora*>(f);
    w->Command6_Click(scelta);
    w->activateWindow();
    return w;
}

// A test of the betting window `w`: afterwards the filters are emptied and the window is left by
// its "Esci" before the program ends.
class FinestraScommesseDiProva : public ProgrammaDiProva {
protected:
    void TearDown() override {
        vm::filtri::azzera_filtri();
        if (w) w->cmdesci_Click();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    vm::ui::scommessa::frmvelmora* w = nullptr;
};
