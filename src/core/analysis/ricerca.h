#pragma once
// The championship statistics search: from the choice of an analysis (scelta.h) to the analysed
// matches with the percentage of every event, then to the system table (tabella_sistema.h).
//
// For every ticked championship 0..44 and every season of the range (current season first), one
// pass; the championships are searched side by side, and their matches and failures joined in the
// order of the championships, as a search of one after another would give them:
//   - the archive of that season from list.dat (trova_nome_campionato), its team count from the
//     same line;
//   - the first pass lists the matches: the slots of match day D (search by match day) or the
//     slots dated from the analysis date to G days after it (search by date), in calendario
//     order; a slot without both teams is not listed. Each team gets its counter record on the
//     side it plays (a team playing twice gets both sides);
//   - every pass walks its season for the counters (contatori.h): the first season match days
//     1..D-1 (by date: every match dated strictly before the analysis date), an earlier season
//     1..2T-2; with "Analizza solo partita in esame" only the listed pairings, and only from the
//     second pass on;
//   - the goal table takes the played matches of the same walks, summed over the passes.
// A pass that fails (archive missing or unreadable) adds nothing and is reported; a championship
// whose first pass fails lists nothing. When every pass is done, each match's percentages come
// from the counters and the goal table (percentuali.h).
#include "core/analysis/scelta.h"
#include "core/analysis/tabella_sistema.h"
#include "core/translation/traduci.h"

#include <QList>
#include <QString>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>

namespace vm::analisi {

// A failure met by the search: an Italian text for traduci and what it concerns (a series
// label, a file), shown together in one summary.
struct ErroreRicerca {
    QString testo;
    QString dettaglio;
};

struct EsitoRicerca {
    enum Stato {
        completata,
        intervallo_non_valido,  // last season before the first: nothing was searched
        annullata               // stopped by the caller: nothing to show
    };
    Stato stato = completata;
    QList<PartitaAnalizzata> partite;  // listing order, after the result filter
    QList<ErroreRicerca> errori;       // failures of the passes, in the order met

    // One text listing every failure ("" when none), each "testo: dettaglio" translated.
    QString riepilogo_errori() const;
};

// Progress of the whole search: `fatte` of `totale` steps, and the description of the
// championship being searched (its full name, as the progress panel names it): the first one not
// yet done. Called from the search's threads, one call at a time, `fatte` never going back.
using AvanzamentoRicerca = std::function<void(int fatte, int totale, const QString& campionato)>;

// The steps of the search that its progress panel names, in the order they come.
enum class FaseRicerca {
    archivi,   // before the first championship: the archives are being read
    database,  // the system table is being created
    verifica   // its fields are made: the matches are being written into it
};

// The captions of a step, Italian texts for traduci; nullopt leaves a caption as it is.
struct TestiFase {
    std::optional<QString> titolo;     // the panel's heading (Label3(5), Label3(6))
    std::optional<QString> messaggio;  // its message line (Label2(0))
    std::optional<QString> pannello;   // the big panel's two lines (lblmsgprogress)
    bool barra_vuota = false;          // the small bar starts again from empty
    bool barra_grande_vuota = false;   // and the big panel's bar too
};
TestiFase testi_fase(FaseRicerca fase);

struct ControlloRicerca {
    AvanzamentoRicerca avanzamento;
    // Read between matches of a walk: once true the search stops and returns `annullata`.
    const std::atomic_bool* annulla = nullptr;
    // Each step the progress panel names, as the search reaches it.
    std::function<void(FaseRicerca)> fase;
    // How many championships are searched at once (0: as many as the machine runs side by side,
    // up to 8). The result does not depend on it.
    int fili = 0;
};

inline constexpr const char* testo_intervallo_non_valido = lingua::da_tradurre("L'intervallo specificato non è valido.");

// Runs the search on the archives of `cartella_archivi` (read only). The result filter of the
// choice (solo_senza_risultato / solo_con_risultato) is applied to the list. When the choice has
// the cup matches ticked, their rows follow the championships' (ricerca_coppe.h).
EsitoRicerca cerca_campionati(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                              const ControlloRicerca& controllo = {});

// cerca_campionati, then the system table of its matches in `tabella` at `file_tmp` (the
// caller's own tmp.mdb). A table that cannot be written is one more failure of the result, and
// `tabella` is left closed. A refused or cancelled search leaves the table as it was.
EsitoRicerca ricerca_statistica(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                                TabellaSistema& tabella, const std::filesystem::path& file_tmp,
                                const ControlloRicerca& controllo = {});

} // namespace vm::analisi
