#pragma once
// The update data tmp100.dat that a package carries (Windows-1252 text, CR LF line ends):
//   a heading line (ignored);
//   the message for the user, line by line, up to the line "-----------Fine Messaggio-----------";
//   the summary: A (the number of archive blocks) and D (the package date, dd/mm/yyyy);
//   one block per archive: a header (file name, R rows, F fields, series, season, team text), the
//   R row lines (values split at every comma, piece 0 unused, piece j for the field at position
//   j - 1 of the archive's data table), and a trailer line of one value.
// The summary, headers and trailers are sequential values (commas, texts in double quotes); the
// heading, message and row lines are whole lines. The whole file is read and checked here before
// any archive is touched: what does not fit is refused with ErroreAggiornamento.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vm::aggiornamento {

inline constexpr const char* riga_fine_messaggio = "-----------Fine Messaggio-----------";
// Bounds: a line at most 64 Ki characters, the message at most 64 Ki characters, a count (A, R,
// F) at most 32767 as the stored format's 16-bit integers.
inline constexpr qsizetype massimo_riga = 64 * 1024;
inline constexpr qsizetype massimo_messaggio = 64 * 1024;
inline constexpr int massimo_conteggio = 32767;
// F at most the fields an archive table can have (SQLite's column limit); a row line at most
// F + 1 values.
inline constexpr int massimo_campi = 2000;

class LettorePacchetto;

enum class TipoArchivio { Campionato, Coppa, GranPremio };

// The kind of an archive by its file name: "ca", "cl" or "f1" followed by four digits and
// ".mdb", lower case as written; nullopt for any other name (a path, upper case, another prefix).
std::optional<TipoArchivio> tipo_archivio(const QString& nome);

// A date written dd/mm/yyyy (one or two digits for day and month, four for the year), whatever
// the regional settings; an invalid QDate for anything else ("31/02/2012", "2012-03-15").
QDate leggi_data(const QString& testo);

struct BloccoArchivio {
    QString file;
    int campi = 0;         // F
    QString serie, stagione, squadre;
    QList<QStringList> righe;  // each row line split at its commas (piece 0 included)
};

struct DatiAggiornamento {
    QString intestazione;
    QString messaggio;     // lines joined by CR LF, leading empty lines left out
    int archivi = 0;       // A, as written (the blocks are counted for the progress)
    QString data;          // D as written
    QList<BloccoArchivio> blocchi;
    QDate giorno() const { return leggi_data(data); }
};

// The message, A and D alone (what the update check needs). Throws ErroreAggiornamento when the
// file ends before them or they are out of bounds, D included.
DatiAggiornamento leggi_sommario(const QByteArray& dati);
// The same, inflating only the start of a package.
DatiAggiornamento leggi_sommario(LettorePacchetto& pacchetto);
// The whole file. Throws ErroreAggiornamento for: a bad name, an archive named twice, a count out
// of range, fewer row lines than R, a row line with more than F + 1 values, a missing trailer, an
// over-long line or message, D not a date.
DatiAggiornamento leggi_dati(const QByteArray& dati);
// The same, reading the package's data as it is inflated (what is refused stops the inflation).
DatiAggiornamento leggi_dati(LettorePacchetto& pacchetto);
// The file of `dati` (R is the number of rows of each block). Throws ErroreAggiornamento when a
// count is beyond massimo_conteggio.
QByteArray scrivi_dati(const DatiAggiornamento& dati);

} // namespace vm::aggiornamento
