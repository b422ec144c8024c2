#pragma once
// One match day as the entry grid holds it: the texts of its boxes, indexed from 1 as the grid
// is (team box 2m-1 home and 2m away of match m; goal box m first half and m+15 full time of
// match m; date box r of match r), loaded from and saved to its row of calendario.
#include <QString>
#include <array>
#include <optional>

namespace vm::db { class Database; }

namespace vm::campionato {

struct GiornataTesti {
    std::array<QString, 31> squadre;   // txtsquadre(1..30)
    std::array<QString, 31> golcasa;   // txtgolcasa1(1..30)
    std::array<QString, 31> golfuori;  // txtgolfuori1(1..30)
    std::array<QString, 16> date;      // txtdate(1..15), dd/mm/yyyy
};

// The match day's row (c1 = its number) for a season of `squadre` teams: team and goal texts
// trimmed, dates as dd/mm/yyyy; nullopt when calendario has no such row.
std::optional<GiornataTesti> carica_giornata(db::Database& db, int giornata, int squadre);

// Capitalises team boxes 1..n as they are stored (format_squadra).
void capitalizza_squadre(GiornataTesti& g, int n);

// The first team of boxes 1..n entered twice on the same date (dates compared as texts, two
// empty dates are equal); empty when there is none.
QString squadra_duplicata(const GiornataTesti& g, int n);
// Series whose label begins with "Hol" admit a team twice on one date.
bool duplicati_ammessi(const QString& sigla_serie);

struct EsitoSalvataggio {
    enum Tipo { Salvata, Duplicata, GiornataMancante } tipo = Salvata;
    QString squadra;  // the duplicated team
};

// Saves a match day: capitalises the team boxes and folds them by nome_archiviabile (in g; a
// name that cannot be folded throws ErroreArchivio before anything is written), refuses a team entered twice on one
// date unless the series admits it, then writes dates, teams and goals of the n÷2 matches into
// the match day's row in one transaction (an empty box as a single blank, a date that is not
// valid as Null; columns the table lacks are skipped). Throws ErroreArchivio when the database
// refuses the write: the row then keeps what it held.
EsitoSalvataggio salva_giornata(db::Database& db, int giornata, int n, GiornataTesti& g,
                                const QString& sigla_serie);

// Team and goal cells saved empty hold a single blank.
inline QString valore_cella(const QString& testo) { return testo.isEmpty() ? QStringLiteral(" ") : testo; }

} // namespace vm::campionato
