#pragma once
// The sources of results: public web addresses of files of results (football.json seasons,
// football-data files) that the program fetches itself to keep the archives current.
//
// The list is `fonti.txt` of the program folder, UTF-8, one source a line: its address, then
// optionally a series code and a season ("2025/2026"), separated by blanks; `#` starts a comment
// (to the end of the line), blank lines are passed over. An address may hold `{stagione}` (the
// season as football.json names its folders, "2026-27") and `{stagione_breve}` ("2627", as
// football-data's addresses have it): the season of the line when it names one, else the current
// season (July to June), so that one line follows the seasons. The program ships a list for the
// shipped series, copied once into the user's folder (programma::completa_cartella) and never
// overwritten afterwards.
//
// The validator each source last answered (`ETag`, `Last-Modified`) is kept in
// `fonti_validatori.tsv` of the program folder, by the address as fetched and shown
// (fmt::indirizzo_mostrato: a name and password written in an address stay in fonti.txt alone),
// so that the next fetch asks only for a changed file; it is stored only once what was fetched
// went into the archives.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vm::aggiornamento {

inline constexpr const char* nome_file_fonti = "fonti.txt";
inline constexpr const char* nome_file_validatori = "fonti_validatori.tsv";

// The most sources a list holds, and the longest line: a longer list is refused as damaged.
inline constexpr int massimo_fonti = 200;
inline constexpr int massima_riga_fonti = 2000;
// The largest fonti.txt read (file::leggi_limitato): its 200 sources of at most 2,000 characters
// and their comments. Past it the list is one fault and nothing of it is fetched.
inline constexpr qint64 limite_file_fonti = 1024 * 1024;
// The validators kept: past 2,000 entries (ten for each source a list may hold, as an address
// with {stagione} changes every season), those of addresses the list no longer names are forgotten.
inline constexpr int massimo_validatori = 10 * massimo_fonti;
// The largest fonti_validatori.tsv read: its entries of an address and two header values, about
// 2 KB each at most. A larger file is read as none (the next fetch of each source is a whole one).
inline constexpr qint64 limite_file_validatori = 4 * 1024 * 1024;

struct Fonte {
    QString indirizzo;  // as written, placeholders included
    QString serie;      // a championship code of the program ("A", "UK1"); empty: the file's own
    QString stagione;   // "2025/2026"; empty: the file's own
    int riga = 0;       // the line of fonti.txt (1-based); 0 for a source not read from a file
};

struct ElencoFonti {
    QList<Fonte> fonti;
    QStringList errori;  // "riga N: why" (translated), one per bad line; the good lines are in fonti
    bool ok() const { return errori.isEmpty(); }
};

// Checks one source: an http:// or https:// address (placeholders allowed; no blanks), a series
// code the program has, a season "yyyy/yyyy" of years that follow each other ("2025/26" and
// "2025-2026" are taken and stored as "2025/2026"). Returns the Italian text of the fault for
// traduci, empty when the source is good; `fonte` gets the normalised season.
QString controlla_fonte(Fonte& fonte);

// Reads the text of a list: every good line into `fonti`, every bad one named in `errori`
// (an unknown field, too many fields, a bad address, series or season; a line too long; more than
// massimo_fonti sources).
ElencoFonti leggi_fonti(const QByteArray& testo);
// The list of the program folder `cartella` (fonti.txt): no file is an empty list without
// faults; a file that cannot be read, is not a regular file or is over limite_file_fonti is one
// fault that says why.
ElencoFonti leggi_file_fonti(const QString& cartella);

// The line that writes `fonte` in the list: "address [series [season]]" (a season without a
// series cannot be written; the series is then the file's own and the season is dropped).
QString riga_fonte(const Fonte& fonte);

// Appends `fonte` (checked with controlla_fonte) as one line at the end of the folder's list,
// keeping every other line, comments included. Returns the Italian fault for traduci (a bad
// source, a list that cannot be written), empty when done. The list is replaced whole (QSaveFile).
QString aggiungi_fonte(const QString& cartella, Fonte fonte);
// Removes the source of line `riga` (as Fonte::riga names it) of the folder's list, keeping every
// other line. Returns the Italian fault for traduci, empty when done; a line that holds no
// source (any more) is a fault and nothing is written.
QString togli_fonte(const QString& cartella, int riga);

// The season as football.json names its folders ("2026-27") and as football-data's addresses
// have it ("2627"), of the season that holds `giorno` (July to June: 19/12/2026 is 2026-27,
// 19/05/2027 too) or of the season "2025/2026".
QString stagione_indirizzo(const QDate& giorno);
QString stagione_breve_indirizzo(const QDate& giorno);
QString stagione_indirizzo(const QString& stagione);
QString stagione_breve_indirizzo(const QString& stagione);

// The address of `fonte` to fetch on `oggi`: its placeholders replaced with the season of the
// line, or the season holding `oggi` when the line names none.
QUrl indirizzo_fonte(const Fonte& fonte, const QDate& oggi);

// The longest value of a validator kept (each of ETag and Last-Modified; a real one takes well
// under 100 bytes): a longer one is dropped, as if the server had sent none, so that a server
// cannot have the program store and send back a header that makes the request itself refused.
inline constexpr qsizetype massimo_validatore = 256;

// The validator a source last answered.
struct Validatore {
    QByteArray etag, modificato;  // ETag, Last-Modified; either may be empty
    bool vuoto() const { return etag.isEmpty() && modificato.isEmpty(); }
};
// By the address fetched as shown (fmt::indirizzo_mostrato of the QUrl fetched).
using Validatori = QHash<QString, Validatore>;

// The validators of the folder (fonti_validatori.tsv: address<TAB>etag<TAB>last-modified a line);
// a missing or damaged file, or one over limite_file_validatori, gives none (the next fetch is
// then a whole one). A value longer than massimo_validatore is dropped, here and when written.
Validatori leggi_validatori(const QString& cartella);
// Replaces the folder's validators with `validatori` (QSaveFile), each by its address without
// its user part. Past massimo_validatori entries (or limite_file_validatori bytes), those of
// addresses that the folder's list does not name today (indirizzo_fonte on the current date)
// are left out. Returns false, with the Italian fault in `errore`, when the file cannot be
// written.
bool scrivi_validatori(const QString& cartella, const Validatori& validatori, QString* errore = nullptr);

// Puts what some sources answered over the folder's validators, the others kept: each address
// takes its validator, an empty one forgets the address (the next fetch is a whole one). Returns
// false, with the Italian fault in `errore`, when the file cannot be written.
bool ricorda_validatori(const QString& cartella, const Validatori& nuovi, QString* errore = nullptr);

} // namespace vm::aggiornamento
