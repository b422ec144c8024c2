#pragma once
// The selection of an analysis as the chooser holds it: the 45 championship rows (their seasons,
// archive, match-day list, proposed match day and tick), and the typed value of the whole choice
// that the search, saved systems and predictions read. The chooser window shows these values;
// it never has to read a caption back: a row's "Terminato" item and the season items are told
// by their position.
#include "core/analysis/elenco_coppe.h"
#include "core/analysis/giornata.h"
#include "core/analysis/nomi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>

namespace vm::analisi {

// One championship row of the chooser.
struct RigaCampionato {
    int numero = 0;            // 0..44, the row
    QString prima_stagione;    // earliest season of the championship in list.dat (smallest text)
    QString ultima_stagione;   // latest season (largest starting number, first one on ties)
    QString file;              // archive of the row's first season from "1998/1999" on; empty: none
    int squadre = 0;           // its number of teams
    // The match-day list: items "1".."giornate", then, for a finished season, the item
    // "Terminato" at position `giornate`.
    int giornate = 0;
    bool terminato = false;
    int selezione = -1;        // position of the shown item; -1 none
    int indice_proposto = -1;  // position of the proposed match day (indice_giornata_proposta)
    bool abilitata = false;    // Check1(i) enabled
    bool spuntata = false;     // Check1(i) ticked

    bool presente() const { return !file.isEmpty(); }
    bool mostra_terminato() const { return terminato && selezione == giornate; }
    // The match day shown; 0 when the list shows "Terminato" or nothing.
    int giornata_mostrata() const { return selezione >= 0 && selezione < giornate ? selezione + 1 : 0; }
};

// What the two season lists of the chooser offer.
enum class StagioniOfferte {
    nessuna,          // no championship ticked: the lists are disabled and keep what they show
    in_corso,         // "In Corso" alone (position 0)
    anche_precedente  // "In Corso" and "Precedente" (positions 0 and 1)
};

// Rows whose season is closed with "Terminato" when their list has no selection (a proposed
// match day below 1): "HO1", "HO2", "AU1", "AU2", "DEN", "SWI".
bool chiusura_speciale(int numero);

class ElencoCampionati {
public:
    std::array<RigaCampionato, numero_campionati> righe;
    // List files that could not be read (their rows stay empty), for the chooser to report.
    QStringList errori;

    ElencoCampionati();

    // campionati_tutti: fills the rows from list.dat and list_day.dat of the archives folder,
    // each read once, and proposes each season's match day through ind_ult_giorn.
    static ElencoCampionati campionati_tutti(const std::filesystem::path& cartella_archivi);

    // Check1_Click of a row: the new tick; a row showing "Terminato" moves to its last match day.
    void spunta(int numero, bool spuntata);
    // carica_combo_scelta_giornata: the shift items after "Default": "- 1" .. "- (m-1)", m being
    // the largest match day shown.
    QStringList voci_spostamento() const;
    // Combo1_Click at position s: 0 back to the proposed match days, s >= 1 that many days before.
    void sposta(int s);
    // Command1_Click for the rows: flips every enabled row that does not show "Terminato".
    void inverti();
    // carica_cmbanno: "Precedente" is offered only when every ticked championship has seasons
    // starting in two different years.
    StagioniOfferte carica_cmbanno() const;
};

// One championship of the typed selection.
struct SceltaCampionato {
    bool spuntato = false;      // Check1(i)
    int giornata = 0;           // cmbgior_camp(i): the match day under examination (0: none)
    QString prima_stagione;     // Check1(i) tag
    QString ultima_stagione;    // Shape3(i) tag
    QString file;               // lblserie(i) tag: archive of the latest season
    int squadre = 0;            // cmbgior_camp(i) tag: its number of teams
};

// The whole choice of an analysis, as the chooser's controls hold it (the control each field
// stands for is named beside it).
struct SceltaAnalisi {
    std::array<SceltaCampionato, numero_campionati> campionati;
    bool coppe = false;                         // Check1(45): the chosen cup matches are analysed
    bool per_data = true;                       // Option1(1) "Analisi per data"; else Option1(0)
    QDate data;                                 // txtData / data_analisi; invalid when no date
    int giorni = 1;                             // cmbGG, 0..6
    Stagione stagione_da = Stagione::in_corso;  // CMBCAMPIONATOB2: first season of the range
    Stagione stagione_a = Stagione::in_corso;   // CMBCAMPIONATOB: last season of the range
    bool partita_in_esame = false;              // chkPartitaInEsame
    bool solo_senza_risultato = false;          // Check3
    bool solo_con_risultato = false;            // Check4
    Stagione stagione_coppe = Stagione::in_corso;  // CMBCAMPIONATOB3
    // The cup matches this chooser last confirmed. Never read back from templist.dat, which the
    // other program's chooser may have replaced since.
    QList<PartitaScelta> partite_coppa;

    // The season ordinals a championship search walks, in order: 1 the current season, 2 the
    // previous one (from stagione_da to stagione_a; none when the range is empty).
    QList<int> ordinali() const;
    // The championship rows of the chooser.
    static SceltaAnalisi da_elenco(const ElencoCampionati& elenco);
};

} // namespace vm::analisi
