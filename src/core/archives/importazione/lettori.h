#pragma once
// The readers of files of results, one per layout, behind one interface: each says whether it
// recognises the bytes and reads them whole into one FileRisultati (a fault names its line).
// A new layout adds a reader to the table of lettori_risultati(); the import never asks which.
#include "core/archives/importazione/lettura.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vm::archivi {

struct LettoreRisultati {
    const char* formato;                       // as FileRisultati::formato names it
    bool (*riconosce)(const QByteArray& testo);  // by the file's opening, without a byte-order mark
    // Reads and checks the whole text; `nome` is the file's name (it may carry series and season).
    // Throws campionato::ErroreArchivio, its detail "riga N: why".
    FileRisultati (*leggi)(const QString& nome, const QByteArray& testo);
    // The most matches (rows) the text may hold, counted on its bytes before anything is built
    // (checked against massimo_partite_file).
    qsizetype (*partite_al_piu)(const QByteArray& testo);
};

// The lines of the text that hold something (not blank, not commas alone), its header included.
qsizetype righe_con_valori(const QByteArray& testo);

// Every reader, asked in this order: the first that recognises the bytes reads them.
const QList<LettoreRisultati>& lettori_risultati();

// The readers of the table.
extern const LettoreRisultati lettore_football_json;
extern const LettoreRisultati lettore_csv_progetto;
extern const LettoreRisultati lettore_football_data;

} // namespace vm::archivi
