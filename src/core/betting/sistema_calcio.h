#pragma once
// The saved football system, "<name>nus.dat" in the systems folder (format salvataggio_calcio):
// everything the betting window needs to rebuild a system after running its search again. The
// file is sequential text (seqtext.h), Windows-1252, CRLF; its sections in file order:
//
//   1   45 lines: tick (0/1), match-day text of championship i          always
//   2   #TRUE# when cup matches are chosen                                always
//   2a  C, the number of chosen cup matches                               cups
//   2b  C lines of 7 texts (the records of templist.dat)                  cups
//   2c  list position of the cup season list                             cups
//   3   list position of the last season (CMBCAMPIONATOB)                always
//   4   list position of the first season (CMBCAMPIONATOB2)               always
//   5   R (rows of the system table), matches in play, selected events    always
//   6   per row, by order number: the 84 odds texts, order, match code;   always
//       then the schedule code on its own line; " " for a field with no value
//   7   R lines: the selected events of each row                          always
//   8   list positions of bonus, stake tax, unit stake                    always
//   9   texts: bets count, total to pay, total before tax                 always
//   10  13 lines: the enabled state of the 13 buttons                     always
//   11  W: win figures are shown                                          always
//   11a the filter result is shown; 11b the four win/yield captions       W
//   12  F: an AND/LINK filter is set                                      always
//   12a list line: number of Links, the 21 T-Link codes                   F
//   12b per Link: number, panels, least, most; a blank line; its panels   F
//   12c per panel: matches in play; list lines of events, Ammessi,        F
//       Consecutivi; a blank line
//   13  tag of "Tabulato", most events on one match, S (stabilised)       W
//   13c S: "Multipli di 3"; 13d the bets (code, odds product, [stake],    W
//       odds texts, schedule code)
//   13e-i the per-match arrays: codes, schedule codes (as many as the     W
//       larger of matches in play and bets, the rest empty), events by
//       slot (10 x matches in play, slot by slot), names, order numbers
//   14  analysis by match day, analysis date, days                        always
//   and last, the count of selected cells; 5 lines per cell (always)
//
// A valid file renders back to its own bytes: leggi_sistema_calcio(scrivi_sistema_calcio(s))
// == s and scrivi_sistema_calcio(leggi_sistema_calcio(b)) == b for any file it accepts.
#include "core/betting/selezioni.h"
#include "core/filters/tabelle_and_link.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <optional>

namespace vm::scommessa {

// Bounds of what a saved system holds; a file beyond any of them is damaged.
constexpr int campionati_sistema = 45;
constexpr int massimo_partite_coppa = 1000;   // chosen cup matches (section 2)
constexpr int massimo_righe_sistema = 5000;   // rows of the system table (sections 6, 7)
constexpr int massimo_partite_in_gioco = 20;  // 13 when a match has several events
// massimo_partite_multiple, massimo_eventi_partita, massimo_scommesse: those of the picks (selezioni.h)
constexpr int massima_giornata = 99;
constexpr int campi_quota = 84;               // fields "87".."170"
constexpr int slot_eventi = 10;               // the event slots of `eventi`

// A value of the system table, or none (#NULL#; written as " " in section 6).
using Campo = std::optional<QString>;

struct CampionatoSalvato {
    int spuntato = 0;       // 0 or 1
    QString giornata;       // the match-day text shown: empty, a number or "Terminato" translated
    bool operator==(const CampionatoSalvato&) const = default;
};

struct RigaSalvata {               // one row of the system table
    std::array<Campo, campi_quota> quote;  // fields "87".."170"
    int ordine = 0;                // field "171"
    Campo codice;                  // field "172"
    Campo palinsesto;              // field "177"
    bool operator==(const RigaSalvata&) const = default;
};

struct PannelloSalvato {
    QList<int> eventi;                  // and_eventi(L, P, 1..n), n the matches in play
    std::array<int, 14> ammessi{};      // and_ammessi(L, P, 0..13)
    std::array<int, 14> consecutivi{};  // and_consecutivi(L, P, 0..13)
    bool operator==(const PannelloSalvato&) const = default;
};

struct LinkSalvato {
    int almeno = 0, al_piu = 0;         // link_da_a(L, 0), (L, 1)
    QList<PannelloSalvato> pannelli;    // 1..50
    bool operator==(const LinkSalvato&) const = default;
};

struct ScommessaSalvata {
    QString codice;
    float quota = 0;           // odds product (Single)
    float importo = 0;         // stabilised stake (Single); written only when stabilised
    QString quote_testo;
    QString palinsesto;        // the schedule code of match j, empty past the matches in play
    bool operator==(const ScommessaSalvata&) const = default;
};

// Sections 11a, 11b and 13: present when win figures are shown (W).
struct GenerazioneSalvata {
    bool filtro_applicato = false;
    QString vincita_minima, vincita_massima, resa_massima, resa_minima;
    QString tag_tabulato;                // "integrali" / "filtrate"
    int max_eventi_partita = 0;
    std::optional<bool> multipli_di_3;   // S: a stabilisation is in force; its mode
    QList<ScommessaSalvata> scommesse;   // N, the number of section 9's count
    QStringList codice_partita;          // 1..
    QStringList palinsesto;              // 1..; the writer pads it to N empty entries
    QList<std::array<int, slot_eventi>> eventi;  // per match in play, slots 1..10
    QStringList nome;
    QList<int> ordine;
    bool operator==(const GenerazioneSalvata&) const = default;
};

struct CellaSalvata {      // one selected cell of the probability grid (section 15)
    QString partita;       // home and away joined by "-"
    int colonna = 0;       // grid column 2..65
    Campo quota, codice, palinsesto;
    bool operator==(const CellaSalvata&) const = default;
};

struct SistemaCalcio {
    std::array<CampionatoSalvato, campionati_sistema> campionati;
    bool coppe = false;
    QList<std::array<QString, 7>> partite_coppa;   // the records of templist.dat
    int stagione_coppe = 0;                        // CMBCAMPIONATOB3, only with cups
    int stagione_a = 0;                            // CMBCAMPIONATOB
    int stagione_da = 0;                           // CMBCAMPIONATOB2
    int partite_in_gioco = 0;                      // lblpartsel
    int eventi_scelti = 0;                         // lbleventisel
    QList<RigaSalvata> righe;                      // R, by ascending order number
    QList<int> eventi_selezionati;                 // R, row k's selected events
    int pos_bonus = 0, pos_tassa = 0, pos_puntata = 0;
    QString testo_scommesse, testo_totale, tag_totale;
    std::array<bool, 13> pulsanti{};
    std::optional<GenerazioneSalvata> generazione;  // W
    std::array<int, 21> tlink{};                    // and_partite(0, 0..20), only with Links
    QList<LinkSalvato> link;                        // F when not empty; 1..20
    bool analisi_per_giornata = false;
    QString data_analisi, giorni_analisi;
    QList<CellaSalvata> celle;

    // The match day of championship i as a number: 0 for an empty text or "Terminato".
    int giornata(int i) const;
    bool operator==(const SistemaCalcio&) const = default;
};

// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_sistema_calcio(const SistemaCalcio& s, bool* completo = nullptr);

// Parses a whole file; any value out of place, of the wrong kind or past its bound, a Link
// number not equal to its place, a panel whose match count is not the matches in play, or
// anything after section 15: throws seq::DamagedFile and returns nothing, so a caller applies a
// system only once it is whole.
SistemaCalcio leggi_sistema_calcio(const QByteArray& dati);

// The filter of a system into the program's tables (after azzera_filtri; and_partite counted
// from the panel's events, the usage flags from the codes), and back.
void applica_filtro(const SistemaCalcio& s, vm::filtri::TabelleAndLink& t);
void prendi_filtro(const vm::filtri::TabelleAndLink& t, SistemaCalcio& s);

// A cup archive of templist.dat, kept only when it is a bare "cl####.mdb".
bool archivio_coppa_valido(const QString& file);

// The saved bets less those that involve any of the matches `mancanti` ("home-away", as
// `GenerazioneSalvata::nome` holds them): a bet involves match m of the matches in play when its
// code has an event ("01".."65", never "00") at m's place. Returns how many bets were dropped.
int togli_scommesse_di(GenerazioneSalvata& g, const QStringList& mancanti);

} // namespace vm::scommessa

namespace vm::scommessa {
// The largest system file read (seq::leggi_file_dati): its 20,000 bets and 5,000 rows of the
// system table at a few hundred bytes each at most.
inline constexpr qint64 limite_sistema_calcio = 32 * 1024 * 1024;
// The file of a system: written beside and renamed over the old one (false, the old file whole,
// on any failure); read whole (seq::DamagedFile, naming the file, when it cannot be read within
// limite_sistema_calcio or parsed).
bool salva_sistema_calcio(const SistemaCalcio& s, const std::filesystem::path& file);
SistemaCalcio carica_sistema_calcio(const std::filesystem::path& file);
} // namespace vm::scommessa
