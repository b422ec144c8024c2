#pragma once
// The development file <name>scp.dat of the systems folder: the state of a football development
// window (match rows, group rows, summary texts, list positions, the AND/LINK filter, the chosen
// reduction, a stabilisation in force, the bookmakers' odds per match, the development's
// bookmaker list, the economic-advantage caption), not its bets: a reopened development is
// developed again from it. Sequential text (seqtext.h), sections in this order:
//   1  N, as a text
//   2  20 rows (always 20): code, archive file, series, match day, match, event type, event,
//      odds, schedule number (9 texts)
//   3  12 group rows: count and its tag, filtered count and its tag (texts), the box's value
//      (whole number), lowest win, "Si"/"No", highest win (texts)
//   4  one line of 13 texts: total count and tag, filtered total and tag, the count title,
//      lowest and highest win, lowest and highest yield (caption and tag each)
//   5  list positions of unit stake, bonus, tax, stabilisation mode (whole numbers)
//   6  stake-row title, bet count caption and tag, total to pay caption and tag
//   7  two flags: the euro sign and the unit-stake list visible
//   8  #TRUE# and the filter (8a T-Link line ending in a comma; 8b per Link and panel, each
//      panel's event list as long as the number written before it; 8c per group size 2..13 the
//      filtered bets as (place, stake) pairs, those of size 2 continued on one line with the
//      next count; 8d 1,000 lines of two flags), or #FALSE#
//   9  #TRUE# and the reduction's list position, or #FALSE#
//  10  #TRUE#, the kept unit-stake position, then the ten kept summary texts continued on the
//      first line of section 11; or #FALSE#
//  11  N x 10 lines: bookmaker code and odds for match 1..N (rows in the order on screen),
//      bookmaker 1..10
//  12  #TRUE# and ten lines of two texts (the development's bookmaker list), or #FALSE#
//  13  the economic-advantage caption ("SVE" / "Annulla SVE")
//  then, only with a filter: one line per stored panel (Links and panels in 8b order) with the
//  Ammessi codes of counts 0 and 14..20, then the Consecutivi codes of the same counts, which
//  section 8b does not hold. A file without these lines reads as before.
#include "core/development/insiemi.h"
#include "core/development/sviluppo.h"
#include "core/filters/tabelle_and_link.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace vm::sviluppo {

struct RigaSalvata {
    QString codice, archivio, serie, giornata, partita, tipo, evento, quota, palinsesto;
    bool operator==(const RigaSalvata&) const = default;
};

struct GruppoSalvato {
    QString integrali, tag_integrali, filtrate, tag_filtrate;
    int spunta = 0;              // 0 not ticked, 1 ticked
    QString vincita_minima;      // tag of the box
    QString sviluppo = QStringLiteral("Si");
    QString vincita_massima;     // tag of the "Si"/"No" label
    bool operator==(const GruppoSalvato&) const = default;
};

// A filtered bet of 8c: its place among the bets of its size and its stake.
struct FiltrataSalvata {
    float posto = 0, importo = 0;
    bool operator==(const FiltrataSalvata&) const = default;
};

struct FiltroSalvato {
    filtri::TabelleAndLink tabelle;  // cells the file does not hold stay as azzera_filtri leaves them
    // Per group size 2..13 (index k): the filtered bets; empty writes the line 0.
    std::array<std::vector<FiltrataSalvata>, gruppo_massimo + 1> filtrate{};
    bool operator==(const FiltroSalvato&) const = default;
};

// The filtered bets of the sizes in `mostrate` as the file keeps them: each size's filtered places
// in order, the j-th beside the stake field of the size's bet j (its place among the size's bets,
// not the bet the j-th place names). The sizes outside `mostrate` stay empty.
std::array<std::vector<FiltrataSalvata>, gruppo_massimo + 1> filtrate_salvate(const Sviluppo& sviluppo,
                                                                              const Filtrate& filtrate, Gruppi mostrate);

struct StabilizzazioneSalvata {
    QString indice_iniziale;               // lblvalorescommessainiziale
    std::array<QString, 10> riepilogo{};   // riepilogo_salvato(0..9)
    bool operator==(const StabilizzazioneSalvata&) const = default;
};

// One bookmaker's code and odds for a match (0: none).
struct QuotaBookmaker {
    float codice = 0, quota = 0;
    bool operator==(const QuotaBookmaker&) const = default;
};

struct FileSviluppo {
    QString partite;                                  // section 1, N as a text
    std::array<RigaSalvata, partite_massime> righe{};  // section 2, row i at i - 1
    std::array<GruppoSalvato, 12> gruppi{};           // section 3, size g + 2 at g
    std::array<QString, 13> riepilogo{};              // section 4
    std::array<int, 4> liste{};                       // section 5
    std::array<QString, 5> importi{};                 // section 6
    bool euro_visibile = true, puntata_visibile = true;  // section 7
    std::optional<FiltroSalvato> filtro;              // section 8
    std::optional<int> riduzione;                     // section 9
    std::optional<StabilizzazioneSalvata> stabilizzazione;  // section 10
    // Section 11: for match row i (at i - 1), bookmaker b at b - 1; exactly N entries.
    std::vector<std::array<QuotaBookmaker, 10>> bookmaker;
    // Section 12: the ten lines of the development's bookmaker list (name, flag).
    std::optional<std::array<std::pair<QString, QString>, 10>> elenco_bookmaker;
    QString sve = QStringLiteral("SVE");              // section 13

    // N read from section 1 (3..20), 0 when it is not such a number.
    int numero_partite() const;
    bool operator==(const FileSviluppo&) const = default;
};

// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_file_sviluppo(const FileSviluppo& f, bool* completo = nullptr);
// Reads a whole file. Throws seq::DamagedFile when it is cut short, a value is of the wrong
// kind, or a count lies outside its bound (N 3..20, Links 0..20, panels 0..50, matches of a
// panel 0..20, filtered bets of size k 0..C(N, k)).
FileSviluppo leggi_file_sviluppo(const QByteArray& dati);

// The file of a name in the systems folder: <cartella><nome>scp.dat.
std::filesystem::path file_sviluppo(const QString& cartella_sistemi, const QString& nome);
// Written beside the target and renamed into place; false, the old file whole, on failure.
bool salva_file_sviluppo(const std::filesystem::path& file, const FileSviluppo& f);
// The largest development file read (seq::leggi_file_dati): its filter may keep about a million
// bets of 20 matches at some 20 bytes each.
inline constexpr qint64 limite_file_sviluppo = 64 * 1024 * 1024;
// Throws seq::DamagedFile when the file cannot be read (within limite_file_sviluppo) or is
// damaged.
FileSviluppo carica_file_sviluppo(const std::filesystem::path& file);

} // namespace vm::sviluppo
