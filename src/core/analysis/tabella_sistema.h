#pragma once
// The system table: the result of a statistics search as the betting window keeps it, table
// "tmp" of the scratch database tmp.mdb, one record per analysed match in match order. Its 177
// fields, named "1".."177" and created in that order:
//   "1", "2"       Text     home and away team, as the archive holds them
//   "3".."86"      Single   percentage of event code n (3..65) to one decimal; Null when the grid
//                           shows the cell empty (0 or nothing computed); "66".."86" always Null
//   "87".."170"    Text     odds entered for event code n - 84 (Null: none)
//   "171"          Integer  the match's order 1..N
//   "172"          Text     the bookmaker's match code
//   "173".."176"   Integer  full-time home, away, half-time home, away goals; Null: no result
//   "177"          Text     the schedule number
// The search writes "1".."86", "171" and "173".."176"; the betting window the rest.
#include "core/analysis/percentuali.h"
#include "core/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

namespace vm::analisi {

inline constexpr int campi_sistema = 177;
inline constexpr int campo_ordine = 171;
inline constexpr int campo_gol_casa = 173;
inline constexpr const char* nome_tabella_sistema = "tmp";
inline constexpr const char* nome_database_ricerca = "tmp.mdb";

// One analysed match, in listing order.
struct PartitaAnalizzata {
    QString casa, fuori;                 // names as the archive holds them
    PercentualiPartita percentuali;      // by event code
    std::optional<int> gol_casa, gol_fuori, gol_casa_pt, gol_fuori_pt;
    int campionato = 0;                  // 0..44
    QString serie;                       // serie_partita / serie_stampa: the series label
    QString archivio;                    // archivio_partita: the archive the match was read from
    int giornata = 0;                    // giornata_partita: the match day it belongs to

    bool con_risultato() const { return gol_casa.has_value(); }
};

// The four per-match lists of the betting window, element r for the match whose order is r
// (element 0 empty, belonging to no match).
struct ElenchiPartite {
    QStringList serie_partita, serie_stampa, archivio_partita;
    QList<int> giornata_partita;
};
ElenchiPartite elenchi_partite(const QList<PartitaAnalizzata>& partite);

// "Analizza solo partite senza risultato" keeps the matches without a full-time home goal
// count, "... con risultato" those with one; with both asked the first wins.
void filtra_partite(QList<PartitaAnalizzata>& partite, bool solo_senza_risultato, bool solo_con_risultato);

// The 177 fields in order, with their SQLite types (TEXT, REAL for Single, INTEGER).
QList<db::Field> campi_tabella_sistema();

// The stored value of a percentage: one decimal, Null when the grid would show nothing.
QVariant valore_percentuale(std::optional<float> percentuale);

// The scratch database of one owner (the betting window): tmp.mdb holding the system table,
// open from one search to the next.
class TabellaSistema {
public:
    // Builds the table for these matches in a new file beside `file` in one transaction and
    // puts it in place of the old one, then keeps it open. "171" numbers the records 1..N in
    // list order. Throws vm::db::Error (or std::filesystem::filesystem_error) when the file
    // cannot be written: the previous table is then as it was, and closed.
    // `creata` runs once the empty table is made, before its rows are written.
    void scrivi(const std::filesystem::path& file, const QList<PartitaAnalizzata>& partite,
                const std::function<void()>& creata = {});

    bool aperta() const { return db_.isOpen(); }
    db::Database& database() { return db_; }
    void chiudi() { db_.close(); }

private:
    db::Database db_;
};

} // namespace vm::analisi
