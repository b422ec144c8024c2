#pragma once
// Reading a file of results brought in by the user: the project's CSV layouts (championship,
// cup, grand prix: the same readers the build's importers use), the public football.json
// layout of a championship season and the football-data layouts (one reader each, lettori.h). The whole file is read and checked before anything looks at
// the archives: a fault names the file's line and nothing is written.
#include "core/archives/championship/importa.h"
#include "core/archives/cups/sessione.h"
#include "core/archives/grandprix/sessione.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <filesystem>

namespace vm::archivi {

enum class GenereRisultati { campionato, coppa, gran_premio };

struct FileRisultati {
    QString file;     // the file's name, for messages
    QString formato;  // "CSV", "football.json" or "football-data"
    GenereRisultati genere = GenereRisultati::campionato;
    // The competition (a championship code, a cup or grand-prix competition) and the season as
    // the archives store them ("2024/2025"; "2024" for a grand prix); empty when the file does
    // not tell: they must then be given.
    QString serie, stagione;
    QList<campionato::PartitaCsv> partite;  // a championship
    // The file gives no match days (every giornata 0): a match is found by its teams in the
    // stored season, and the others are given match days from the dates.
    bool senza_giornate = false;
    QList<coppa::PartitaCoppa> partite_coppa;
    QList<gp::RigaGp> righe_gp;
    QList<int> numeri_riga;  // the line of each cup match or grand-prix row
};

// The largest file of results read: a season is about 100 KB.
inline constexpr qint64 limite_file_risultati = qint64(16) * 1024 * 1024;
// The most matches (rows of a grand prix) a file of results holds, and the most values
// (comma-separated fields, or values of football.json): far past any real season (a league of 30
// clubs plays 870 matches, a grand-prix season some 650 rows; a football-data season with its odds
// holds some 75,000 values). Counted on the bytes before any row is built, so that a file of many
// short rows is refused at once, never built whole to be weighed.
inline constexpr qsizetype massimo_partite_file = 10000;
inline constexpr qsizetype massimo_valori_file = 500000;

// Why the bytes of a file of results are past massimo_partite_file or massimo_valori_file (the
// Italian text for traduci); empty when they are not, or when no reader recognises them.
QString oltre_i_limiti(const QByteArray& testo);

// The bytes of `file`, read once. Throws campionato::ErroreArchivio naming the file for a file
// that cannot be read, for anything but a regular file (a folder, a device, a FIFO: never waited
// on) and for a file over limite_file_risultati.
QByteArray leggi_file_risultati(const std::filesystem::path& file);

// Reads and checks `file` whole (leggi_file_risultati). Throws campionato::ErroreArchivio, its detail naming the file
// and the line ("<file>, riga N: why"), for an unknown layout or header, a line with missing or extra
// values, an impossible date or score (a half-time score above the final one, half of a score), a
// team playing itself, a name that the archives cannot hold (a control character in it too), or
// more matches or values than a file of results holds (oltre_i_limiti). A UTF-8 byte-order mark at
// the start is passed over.
FileRisultati leggi_risultati(const std::filesystem::path& file);
// The same, its messages and FileRisultati::file naming it `detto` (the command line: by its path
// when another file of the run bears its name).
FileRisultati leggi_risultati_detti(const std::filesystem::path& file, const QString& detto);
// The same from the file's bytes; `nome` is the file's name (it may carry series and season).
FileRisultati leggi_risultati(const QString& nome, const QByteArray& testo);

// The same from a file fetched from `indirizzo` (a web address): read by the last part of the
// address's path as by a file's name (its series and season, and the season's folder of a
// football.json file: ".../2025-26/it.1.json"), every message and FileRisultati::file naming the
// address as shown (fmt::indirizzo_mostrato: without its user part).
FileRisultati leggi_risultati_scaricati(const QUrl& indirizzo, const QByteArray& testo);

// The championship code of a football.json league code ("it.1" -> "A", "en.1" -> "UK1"); empty
// for a league the program has no series of.
QString serie_da_lega(const QString& lega);

// A season as a championship archive stores it from "2024/25", "2024-25", "2024-2025" or
// "2024/2025": "2024/2025"; empty for any other text or years that do not follow each other.
QString stagione_normalizzata(const QString& testo);

} // namespace vm::archivi
