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
#include <functional>
#include <initializer_list>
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
// The rows kept of all blocks at most 192 MiB (their bytes and 8 a row): with the reader's
// buffers, reading any data of the 256 MiB the package allows stays under 256 MiB of memory. Real
// packages keep a few megabytes; empty values at a row's end are not kept at all.
inline constexpr qsizetype massimo_tenuto = 192LL * 1024 * 1024;

class LettorePacchetto;

enum class TipoArchivio { Campionato, Coppa, GranPremio };

// The kind of an archive by its file name: "ca", "cl" or "f1" followed by four digits and
// ".mdb", lower case as written; nullopt for any other name (a path, upper case, another prefix).
std::optional<TipoArchivio> tipo_archivio(const QString& nome);

// A date written dd/mm/yyyy (one or two digits for day and month, four for the year), whatever
// the regional settings; an invalid QDate for anything else ("31/02/2012", "2012-03-15").
QDate leggi_data(const QString& testo);

// The row lines of a block as the file holds them (Windows-1252), one text for the whole block
// and where each row ends: a row costs its bytes, not an object a value, so that rows of
// thousands of empty values take no more than their count. A row's empty values at its end are
// not kept: the apply step reads a missing value as an empty one.
class RigheBlocco {
public:
    RigheBlocco() = default;
    RigheBlocco(std::initializer_list<QStringList> righe) {
        for (const QStringList& r : righe) aggiungi(r);
    }
    qsizetype size() const { return fini_.size(); }
    bool isEmpty() const { return fini_.isEmpty(); }
    void reserve(qsizetype righe) { fini_.reserve(righe); }
    // A row line as read, its commas included.
    void aggiungi_grezza(QByteArrayView riga);
    // A row of values (piece 0 included), joined by commas.
    void aggiungi(const QStringList& pezzi);
    QByteArrayView grezza(qsizetype riga) const;
    // The row split at its commas (piece 0 included).
    const QStringList operator[](qsizetype riga) const;
    // Sets piece `pezzo` of a row (empty pieces added before it when the row is shorter).
    void imposta(qsizetype riga, qsizetype pezzo, const QString& valore);
    QList<QStringList> tutte() const;
    // Gives back the room kept for growth, once the block is read.
    void compatta();
    // The bytes the rows take.
    qsizetype occupati() const { return testo_.size() + fini_.size() * qsizetype(sizeof(qsizetype)); }
    bool operator==(const RigheBlocco& altre) const { return fini_ == altre.fini_ && testo_ == altre.testo_; }
private:
    QByteArray testo_;
    QList<qsizetype> fini_;
};

struct BloccoArchivio {
    QString file;
    int campi = 0;         // F
    QString serie, stagione, squadre;
    RigheBlocco righe;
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
// of range, fewer row lines than R, a row line with more than F + 1 values (counted before the
// row is kept), rows keeping more than massimo_tenuto, a missing trailer, an over-long line or
// message, D not a date.
DatiAggiornamento leggi_dati(const QByteArray& dati);
// What reading a package's data may check and keep besides.
struct Lettura {
    // The field count of the table a block's rows go to, by the block's archive name: a block
    // declaring more fields is refused at its header, before any of its rows is read. nullopt
    // when not known (an archive still to be made): the block's own F bounds its rows.
    std::function<std::optional<int>(const QString& file)> colonne;
    // Each piece of the data as it is inflated, before it is judged (to keep a copy on disk).
    std::function<void(const QByteArray& pezzo)> copia;
};
// The same, reading the package's data as it is inflated (what is refused stops the inflation).
DatiAggiornamento leggi_dati(LettorePacchetto& pacchetto, const Lettura& lettura = {});
// The file of `dati` (R is the number of rows of each block). Throws ErroreAggiornamento when a
// count is beyond massimo_conteggio.
QByteArray scrivi_dati(const DatiAggiornamento& dati);

} // namespace vm::aggiornamento
