#pragma once
// The odds group: what the companion's main window holds for one set of matches (a row per
// match: series, the two teams, and per bookmaker its code and odds for 1, X, 2), the ten
// bookmakers with their visible flags, and escludi_x (the draw left out).
//
// File format gruppo_quote, "<name>.qorv" in the systems folder, sequential text, CR LF:
//   "VERO" | "FALSO"          escludi_x (absent in the files the merge writes: N comes first)
//   N                         the number of match rows, a plain whole number
//   N lines of 43 quoted texts: series, home, away, then code, 1, X, 2 of bookmakers 1..10
//   10 lines "name",flag      the bookmakers, 1 first
// Nothing follows.
#include "core/companion/bookmaker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vm::compagno {

inline constexpr int campi_riga = 43;       // texts of a row in the file
inline constexpr int colonne_quote = 40;    // columns of the odds grid
inline constexpr int righe_intestazione = 2;
// Counters of rows are 16-bit: at most this many match rows.
inline constexpr int righe_massime = 32767 - righe_intestazione;
// The longest text a group file may hold in one value.
inline constexpr int testo_massimo = 255;
// The largest group file read (seq::leggi_file_dati): the most rows, each of three names of the
// longest text and forty short odds and codes, take under 40 MB.
inline constexpr qint64 limite_file_gruppo = 64 * 1024 * 1024;

// Field k of a row (0..42): 0 series, 1 home, 2 away, 3 + c the odds grid's column c.
struct RigaQuote {
    std::array<QString, campi_riga> testi;
    bool nascosta = false;    // hidden by the series filter; not saved
    bool operator==(const RigaQuote&) const = default;

    const QString& quota(int colonna) const { return testi[3 + colonna]; }
    QString& quota(int colonna) { return testi[3 + colonna]; }
};

// Whether odds-grid column c is the X column of its bookmaker.
constexpr bool colonna_x(int c) { return c % 4 == 2; }
constexpr bool colonna_codice(int c) { return c % 4 == 0; }

struct GruppoQuote {
    bool escludi_x = false;
    QList<RigaQuote> righe;
    ElencoBookmaker bookmaker = elenco_predefinito();
    bool operator==(const GruppoQuote&) const = default;
};

// The file's bytes. `con_prima_riga` false writes the merge's form (N first).
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_gruppo(const GruppoQuote& gruppo, bool con_prima_riga = true, bool* completo = nullptr);

// Reads a whole file before anything is used. Throws seq::DamagedFile, saying what is wrong, when
// the first line is neither "VERO"/"FALSO" (exactly) nor a whole number, N is beyond its bound or
// does not match the lines that follow, a row does not hold 43 texts, a text holds a double quote
// or a control character or is longer than testo_massimo, or a bookmaker line is not a name and a
// flag. With escludi_x the X texts of the file are dropped (those cells stay empty).
GruppoQuote leggi_gruppo(const QByteArray& dati);

// The background of a data cell of the odds grid as a BGR value, 0 for the grid's standard
// colour: odd bookmakers (1, 3, ...) have their odds cells &HDFFEFF, even ones &HFFFFF2 and their
// code &HFFFFDF.
unsigned colore_cella_quote(int colonna);

// --- sorting (the rows move whole: every text and the hidden flag) ---

// By match column 0..2, without regard to case; an empty cell sorts as the text "999999" would.
// Equal keys keep their order.
void ordina_per_testo(QList<RigaQuote>& righe, int colonna, bool ascendente);
// By the numeric value of bookmaker b's code (the number the text begins with), ascending, empty
// codes last; equal keys keep their order.
void ordina_per_codice(QList<RigaQuote>& righe, int bookmaker);

// The insertion panel's look-up: the first row whose home (campo 1) or away (campo 2) team
// begins with `prefisso`, without regard to case, the text taken literally; nullopt when none.
std::optional<int> trova_partita(const QList<RigaQuote>& righe, int campo, const QString& prefisso);

// --- maps of the visible cells (grid row and column numbers, heading rows included) ---

struct MappeVisibili {
    QList<int> righe_visibili{0};     // entry 0 a placeholder; then the visible data rows
    QList<int> indice_riga;           // per grid row: its position in righe_visibili, 0 if none
    QList<int> colonne_visibili{0};   // entry 0 a placeholder; then the visible odds columns
    QList<int> indice_colonna;        // per odds column: its position, 0 if hidden
};
// From the rows (a hidden row is not visible) and the bookmakers (a hidden one's four columns
// are not visible).
MappeVisibili crea_matrice_celle(const QList<RigaQuote>& righe, const ElencoBookmaker& bookmaker);
// The same from the rows' hidden flags alone, one per row.
MappeVisibili crea_matrice_celle(const QList<bool>& nascoste, const ElencoBookmaker& bookmaker);

// --- the cell editors' moves ---

enum class Griglia { Quote = 1, Partite = 2 };
enum class Tasto { Tab, Destra, Sinistra, Giu, Su };
struct Cella {
    Griglia griglia;
    int riga;      // grid row
    int colonna;   // grid column
    bool operator==(const Cella&) const = default;
};
// Where the editor on `da` goes for `tasto`; nullopt when it stays (an edge). Moves skip hidden
// rows and columns and, with escludi_x, the X columns; Right or Tab at a row's end crosses to the
// other grid.
std::optional<Cella> cella_successiva(const MappeVisibili& mappe, Cella da, Tasto tasto, bool escludi_x);

} // namespace vm::compagno
