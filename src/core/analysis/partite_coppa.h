#pragma once
// The cup matches the analysis chooser offers and the flag `analizza` of table archivio of a cup
// archive (cl####.mdb) that marks a match as chosen. Dates are stored as ISO text and always
// bound as dates, never compared as they are shown.
#include "core/analysis/elenco_coppe.h"

#include <QDate>
#include <QList>
#include <QString>
#include <filesystem>

namespace vm::analisi {

// One match of a cup archive as the chooser's match grid shows it.
struct PartitaArchivioCoppa {
    int numero = 0;      // 1-based position in the table's stored order ("N.")
    QDate data;          // invalid when the archive holds none
    QString squadra_a, squadra_b;
    bool giocata = false;   // risA holds a result (not Null and not blank)
    bool analizza = false;  // the flag, as the archive holds it after the load
};

// Loads the matches of a cup archive in stored order and sets their flags: D is the date of the
// first unplayed match (stored order); every unplayed match is flagged when dated D or the day
// after, unflagged otherwise; on the archive's first load in a chooser's life (`primo`) every
// played match is unflagged too, later loads keep the played matches' flags. All flags are
// written in one transaction. Throws vm::db::Error when the archive cannot be opened, read or
// written (then nothing is changed).
QList<PartitaArchivioCoppa> carica_partite_coppa(const std::filesystem::path& archivio, bool primo);

// Writes the flag of each listed match (found by date and teams) in one transaction and returns
// how many are flagged. A match not in the archive is skipped. Throws vm::db::Error when the
// archive cannot be opened or written (then nothing is changed).
int scrivi_analizza(const std::filesystem::path& archivio, const QList<PartitaArchivioCoppa>& partite);

// The result of taking a chosen match out of the analysis.
enum class EsitoRimozione {
    rimossa,       // flag cleared and the match logged in cancel.dat
    non_trovata,   // not in its archive: nothing to clear, nothing logged; drop it from the list
    illeggibile,   // its archive could not be opened or written: nothing changed, keep it listed
    non_registrata // cancel.dat could not be written: the flag was left as it was, keep it listed
};

// Clears the flag of a chosen match in its archive (the folder's cl####.mdb the record names)
// and appends it to cancel.dat of the same folder. Either both happen or neither.
EsitoRimozione rimuovi_partita_coppa(const std::filesystem::path& cartella_archivi, const PartitaScelta& partita);

} // namespace vm::analisi
