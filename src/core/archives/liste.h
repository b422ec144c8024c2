#pragma once
// The archive list files of the archives folder (vm::programma::stato().percorso_archivi), rebuilt from
// the archives themselves so that windows can list and choose archives without opening them:
//   list.dat      one line per championship archive (ca*.mdb): file, serie, stagione, squadre,
//                 order number of the series; sorted by season descending, then order number.
//   list_day.dat  the same four values and the number of match days stored (rows of
//                 calendario); in folder order, never sorted.
//   list2.dat     one line per cup archive (cl*.mdb): file, serie, stagione, squadre; sorted
//                 by season descending, then competition name.
//   list3.dat     one line per grand-prix archive (f1*.mdb): file, serie, stagione, squadre;
//                 sorted by serie descending, then file name.
// Archives are only read, never written, locked, moved or deleted: a database that another
// window holds open is safe. An archive that cannot be read is left out of the lists.
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <optional>

namespace vm::archivi {

struct EsitoListe {
    QStringList errori;   // list files that could not be read or written (they keep their contents)
    QStringList saltati;  // archive files left out: unreadable, or too slow to answer
    bool ok() const { return errori.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// The time one archive may take to answer the rebuild's queries; one that takes longer (an
// archive made to never answer, such as a view over an endless query) is left out and named.
inline constexpr std::chrono::milliseconds limite_archivio{3000};

// Rebuilds the four list files from the archives and writes the default handicap setting
// hnd.dat (1 and "-1") when it is missing. The fifth value of list.dat is written as a text
// ("1".."45", or "" for a code outside the table) until ordina_liste rewrites it. Each list file
// is written beside the old one and renamed over it once whole: a list that cannot be written
// keeps its old contents. Every archive's queries are bounded by `limite`.
EsitoListe crea_liste(std::chrono::milliseconds limite = limite_archivio);
// Sorts list.dat, list2.dat and list3.dat in place (list.dat's fifth value becomes a bare
// number, 0 for an unknown code). Lines equal on both keys keep their order. A damaged or cut
// file is never sorted nor written back: it is named in errori and keeps its contents.
EsitoListe ordina_liste();
// The start's rebuild of the four list files, each read from its archives once and sorted in
// memory: the bytes crea_liste then ordina_liste leave, each list to be written at most once, and
// only when they differ from its file's (over unchanged archives nothing is to be written).
// hnd.dat is written when missing, as crea_liste writes it. The lists queued before
// (accoda_liste) are waited for first. A list with a text the format cannot carry is not to be
// written (named in esito.errori: its file stays as it is). Its archives are read on a few
// threads when they are many.
struct ListeNuove {
    struct File {
        QString nome;    // list.dat, list2.dat, list3.dat, list_day.dat
        QByteArray dati;
    };
    QList<File> da_scrivere;  // in the order crea_liste writes them
    EsitoListe esito;
};
ListeNuove prepara_liste(std::chrono::milliseconds limite = limite_archivio);
// Writes the lists of prepara_liste, each beside its old file and renamed over it (a list not
// written keeps its old contents); the names of those not written.
QStringList scrivi_liste(const QList<ListeNuove::File>& liste);
// The same off the calling thread, after the writes queued before (file::accoda_scrittura), each
// to its file in the archives folder of the call: the names of those not written once the queue
// has run it. Every list reader (leggi_file_lista) and
// writer of this file waits for the lists queued so, and for no other write of the queue.
QFuture<QStringList> accoda_liste(QList<ListeNuove::File> liste);
// Blocks until the lists queued so are on the disk (or said not written).
void attendi_liste();
// list2.dat alone, rebuilt from the cup archives and sorted as ordina_liste sorts it, in memory
// (no work database), written once beside the old file and renamed over it.
EsitoListe aggiorna_lista_coppe(std::chrono::milliseconds limite = limite_archivio);
// list3.dat alone, rebuilt from the grand-prix archives in memory and sorted as the grand-prix
// windows list it: season descending, then competition; written once beside the old file and
// renamed over it.
EsitoListe aggiorna_lista_gp(std::chrono::milliseconds limite = limite_archivio);

// list3.dat's lines as leggi_file_lista reads them, in the grand-prix windows' order (season
// descending, then competition, then file name), whatever order the file holds them in: the
// start-up sorts the file in another order, and a window listing it shows one order always.
QList<QStringList> in_ordine_gp(QList<QStringList> righe);

// A list file read line by line: each whole line of `valori` values, as texts (a bare number as
// written, a quoted text without its quotes). Reading stops at the first damage (a line with
// another number of values or a broken value, a Ctrl+Z with more after it, a last line without
// its end, a file beyond massimo_file_lista bytes): the lines before it are kept and `danno`
// says what is wrong, with the file's name and the line. Blank lines hold no archive and are
// passed over. A missing file has no lines and no damage; one that is not a regular file (a FIFO
// is never waited on) has no lines and says so (file::leggi_limitato). The lists queued before
// (accoda_liste) are waited for first.
struct FileLista {
    QList<QStringList> righe;
    QString danno;  // empty while the file is whole
    bool integro() const { return danno.isEmpty(); }
};
inline constexpr qsizetype massimo_file_lista = 4 * 1024 * 1024;  // ~60 bytes a line, 9998 archives
FileLista leggi_file_lista(const std::filesystem::path& file, int valori);
// The same over a list file's bytes (at most massimo_file_lista of them); `nome` names it.
FileLista leggi_righe_lista(QByteArray dati, const QString& nome, int valori);

// The order number of a list.dat line as the sort stores it (a byte): the number in the text
// rounded, kept within 0..255; 0 when empty or not a finite number.
long long numero_ordine(const QString& testo);

// The first row of an archive's `desc` table, its first three fields by position, as the lists
// carry them; nullopt when the archive cannot be opened read-only or has no such row. Its
// queries are bounded by `limite`.
struct DescrizioneArchivio {
    QString serie, stagione, squadre;
};
std::optional<DescrizioneArchivio> leggi_descrizione(const std::filesystem::path& archivio,
                                                     std::chrono::milliseconds limite = limite_archivio);

// 0-based position 0..44 of a championship code in the chooser's numbering; 0 for any other text.
short OttieniIDCamp(const QString& codice);
// Order number "1".."45" of a code in list.dat's sort; the empty text for any other text.
QString ordine_serie(const QString& codice);

} // namespace vm::archivi
