#pragma once
// A saved grand-prix system, "<name>nuf.dat" in the systems folder, in sequential text:
//   A  R (list rows with heading); R - 1 lines of the marked grands prix, 6 cells each; season
//      choice
//   B  records, drivers in play, events in play
//   C  one line: per record (competition then driver order) fields "9".."17", a value or " ";
//      then the bonus, tax and unit-stake list positions
//   D  bets caption, total caption, total tag
//   E  13 lines: the saved command states
//   F  bets present; if so: filtered flag; min win, max win, max yield, min yield captions
//   G  filter present; if so: a list line of the Link count and T-Link codes 0..20; per Link
//      its line (L, panels, from, to), a blank line, per panel: drivers, a list line of the row
//      codes, list lines of the 14 Ammessi and 14 Consecutivi codes, a blank line
//   H  if bets: printout kind, largest events per driver, stabilised flag (then the mode flag);
//      one line per bet: code, odds product, [stake,] odds text; P and P driver codes; S, Q and
//      S x Q event slots slot by slot; the names; the competitions
// The whole file is parsed before anything is applied; every count read is bounded, and a file
// that breaks a bound or ends early is refused as damaged.
#include "core/filters/tabelle_and_link.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vm::gp {

inline constexpr int colonne_segnati = 6;
inline constexpr int massimo_segnati = 9998;
inline constexpr int massimo_record_gp = 20000;
inline constexpr int slot_eventi_pilota = 10;

struct SistemaGpSalvato {
    std::vector<QStringList> gran_premi;  // the marked grands prix, 6 cells each
    int stagione = 0;
    int record = 0;
    double piloti = 0, eventi = 0;
    std::vector<std::array<std::optional<double>, 9>> voci;  // fields "9".."17" of each record
    int bonus = 0, tassa = 0, puntata = 0;
    QString testo_scommesse, testo_totale, tag_totale;
    std::array<bool, 13> pulsanti{};
    bool scommesse_presenti = false;
    bool filtrate = false;
    QString vincita_minima, vincita_massima, resa_massima, resa_minima;
    std::optional<vm::filtri::TabelleAndLink> filtro;
    QString tabulato;
    int max_eventi_pilota = 0;
    bool stabilizzata = false, multipli_di_3 = false;
    struct Scommessa {
        QString codice;
        float quota = 0;
        float importo = 0;  // stabilised only
        QString quote_testo;
    };
    std::vector<Scommessa> scommesse;
    QStringList codici_piloti;
    std::vector<std::array<int, slot_eventi_pilota>> eventi_piloti;  // per driver in play
    QStringList nomi, campionati;
};

// The file's bytes.
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_salvataggio_gp(const SistemaGpSalvato& s, bool* completo = nullptr);
// The whole file parsed. Throws vm::seq::DamagedFile (nothing applied) for a file cut short,
// a value of the wrong kind or a count out of bounds, or a bet count other than the stored
// caption's.
SistemaGpSalvato leggi_salvataggio_gp(const QByteArray& dati);
// The largest such file read (seq::leggi_file_dati): 9,998 marked grands prix, 20,000 records and
// 20,000 bets of a few hundred bytes each at most.
inline constexpr qint64 limite_salvataggio_gp = 32 * 1024 * 1024;

} // namespace vm::gp
