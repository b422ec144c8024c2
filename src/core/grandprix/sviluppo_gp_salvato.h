#pragma once
// The saved grand-prix development, "<name>scf.dat" in the systems folder: the state of the
// grand-prix development window (event rows, group sizes, figures, list positions, the AND/LINK
// filter, a stabilisation in force), not its bets, which are generated again on opening.
// Sequential text (seqtext.h), blocks in this order:
//   1  n, the number of event rows (3..13), as a text
//   2  13 row lines, whatever n is: code, archive, grand prix and its tag, driver, the row's
//      further text, event, odds (8 texts)
//   3  12 group lines (size g + 2 at g): integral count and tag, filtered count and tag (texts),
//      the box's tick (0/1), minimum win, "Si"/"No", maximum win (texts)
//   4  one line of 13 texts: totals, count heading, minimum and maximum win and yield
//   5  list positions of unit stake, bonus, tax, stabilisation mode
//   6  stake heading, bets in play caption and tag, total to pay caption and tag
//   7  two flags: the currency sign and the unit-stake list visible
//   8  #TRUE# and block 9, or #FALSE#
//   9  the AND/LINK block (blocco_and_link.h, each panel with its held-rows line, counts
//      0..13); per group size 2..13 a count line m and m lines "bet number, stake"; the 1,000
//      use-flag lines
//  10  #TRUE# and 11, or #FALSE# (the file's last line)
//  11  the unit-stake position before the stabilisation (a text), then the ten kept summary
//      texts, each followed by a comma, with no line end after the last.
#include "core/files/file_sicuri.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/sviluppo_gp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

namespace vm::gp {

inline constexpr int righe_file_sviluppo_gp = 13;     // rows written, whatever n is
inline constexpr int righe_minime_sviluppo_gp = 3;
inline constexpr int gruppi_sviluppo_gp = 12;    // group sizes 2..13

struct RigaSviluppoGpSalvata {
    QString codice, archivio, gran_premio, tag_gran_premio, pilota, selezione;
    // The event by its code 4..7; 0 for a row above n whose text is no event, kept in `testo`.
    int evento = 0;
    QString testo;
    QString quota;
    bool operator==(const RigaSviluppoGpSalvata&) const = default;
};

struct GruppoSviluppoGp {
    QString integrali, tag_integrali, filtrate, tag_filtrate;
    int spunta = 0;                                 // 0 not ticked, 1 ticked
    QString vincita_minima;                         // the box's tag, kept as written
    QString sviluppo = QStringLiteral("No");        // "Si" / "No"
    QString vincita_massima;
    bool operator==(const GruppoSviluppoGp&) const = default;
};

// A filtered list entry: the number of a bet that passed the filter, and the stake of the bet
// at the entry's own place in the group's table (not of the bet it names).
struct FiltrataGp {
    int scommessa = 0;
    float importo = 0;
    bool operator==(const FiltrataGp&) const = default;
};

struct FiltroSviluppoGp {
    filtri::TabelleAndLink tabelle;  // cells the file does not hold stay as azzera_filtri leaves them
    std::array<std::vector<FiltrataGp>, gruppi_sviluppo_gp> filtrate{};  // size g + 2 at g
    bool operator==(const FiltroSviluppoGp&) const = default;
};

struct StabilizzazioneGp {
    QString indice_iniziale;              // unit-stake position before the stabilisation
    std::array<QString, 10> riepilogo{};  // the figures before it
    bool operator==(const StabilizzazioneGp&) const = default;
};

struct SviluppoGpSalvato {
    QString righe_evento;                                  // block 1, n as a text
    std::array<RigaSviluppoGpSalvata, righe_file_sviluppo_gp> righe{};  // row i at i - 1
    std::array<GruppoSviluppoGp, gruppi_sviluppo_gp> gruppi{};
    std::array<QString, 13> riepilogo{};
    std::array<int, 4> liste{};       // unit stake, bonus, tax, stabilisation mode
    std::array<QString, 5> importi{};
    bool euro_visibile = true, puntata_visibile = true;
    std::optional<FiltroSviluppoGp> filtro;        // written only with at least one Link
    std::optional<StabilizzazioneGp> stabilizzazione;

    // n read from block 1 (3..13); 0 when it is not such a whole number.
    int numero_righe() const;
    bool operator==(const SviluppoGpSalvato&) const = default;
};

// The file's bytes (Windows-1252). Events are written as their Italian names.
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_sviluppo_gp(const SviluppoGpSalvato& s, bool* completo = nullptr);

// Parses a whole file before anything is used. Throws seq::DamagedFile, returning nothing, when
// the file is cut short or has anything after its end, a value is of the wrong kind, n is not
// 3..13, an event of rows 1..n is no event (Italian name, or its translation in the language
// in use), an archive is not empty nor "f1" + four digits + ".mdb", a tick is not 0/1, a list
// position (block 5, or the unit stake before a stabilisation) is outside the window's list, the AND/LINK block breaks a bound (blocco_and_link.h), a
// filtered count exceeds C(n, k) or an entry is not a bet of its group.
SviluppoGpSalvato leggi_sviluppo_gp(const QByteArray& dati);

// ---- the development and its file ----
// The window's lists whose positions blocks 5 and 11 keep: the window fills its lists from these
// very functions, so a position the reader accepts is always one of the window's entries.
QStringList puntate_sviluppo_gp();  // unit stakes "1,00" .. "2000,00"
QStringList bonus_sviluppo_gp();    // "0" .. "100"

// The filler texts the window shows on rows above n and on group sizes above n.
inline const QString riempitivo_riga_gp = QStringLiteral(". . . . .");
inline const QString riempitivo_gruppo_gp = QStringLiteral(". . . . . .");

// A row of the development as the file keeps it, and back (`origine`: its place 1..n).
RigaSviluppoGpSalvata riga_salvata(const RigaEventoGp& e);
RigaEventoGp riga_evento(const RigaSviluppoGpSalvata& r, int origine);
// The rows 1..n of a file (n from block 1; none when it is not 3..13).
std::vector<RigaEventoGp> righe_evento(const SviluppoGpSalvato& s);

// The development as its file keeps it, every count and figure from the engine: block 3's counts,
// per-size least and greatest win (single-precision number texts of the extremes); block 4's
// totals, heading, and the summary's captions ("###,##0.00") with their number texts; block 6's
// bets in play and total to pay, caption and number text; the filtered lists with the stake of
// each entry's place; a stabilisation's first unit-stake position and the ten figures from before
// it (captions of least win, greatest win, greatest yield, least yield; the same as number texts;
// total to pay as number text and caption). The caller gives what only the window holds: the
// four list positions and the AND/LINK tables. Texts are Italian keys; nothing is translated.
SviluppoGpSalvato sviluppo_salvato(const SviluppoGp& g, const std::array<int, 4>& liste,
                                   const filtri::TabelleAndLink& tabelle);

// <cartella><nome>scf.dat.
std::filesystem::path file_sviluppo_gp(const QString& cartella_sistemi, const QString& nome);
// Written beside the target and renamed into place (scrivi_sicuro, whose disk calls tests may
// hand in); false, the old file byte-identical, on any failure.
bool salva_sviluppo_gp(const std::filesystem::path& file, const SviluppoGpSalvato& s, const file::ChiamateDisco& disco = {});
// The largest such file read (seq::leggi_file_dati): its filter keeps at most the 8,178 bets of 13
// rows, its groups and rows a few kilobytes.
inline constexpr qint64 limite_sviluppo_gp = 4 * 1024 * 1024;
// Throws seq::DamagedFile when the file is missing, unreadable (within limite_sviluppo_gp) or
// damaged.
SviluppoGpSalvato carica_sviluppo_gp(const std::filesystem::path& file);

} // namespace vm::gp
