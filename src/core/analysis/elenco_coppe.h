#pragma once
// The cup files of the archives folder that the analysis reads and writes:
//   list2.dat     one line per cup archive: file (cl####.mdb), competition, season, teams;
//                 the newest season of a competition first (rebuilt by vm::archivi::crea_liste).
//   templist.dat  the chosen cup matches: the count k, then k lines of seven texts
//                 (competition, season, file, "N.", date dd/mm/yyyy, team A, team B).
//   cancel.dat    the cup matches taken out of the choice, appended: date text, team A, team B.
// All three in the sequential-text form (vm::seq): Windows-1252, CRLF, texts in quotes.
#include "core/text/seqtext.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vm::analisi {

inline constexpr const char* nome_list2 = "list2.dat";
inline constexpr const char* nome_templist = "templist.dat";
inline constexpr const char* nome_cancel = "cancel.dat";
// The largest templist.dat or cancel.dat read (file::leggi_limitato): some 200 bytes a match, for
// the 32,767 matches templist.dat can count. A file past it, or one that is not a regular file,
// does not read.
inline constexpr qint64 limite_file_coppe = 16 * 1024 * 1024;

// One line of list2.dat.
struct RigaCoppa {
    QString file, competizione, stagione, squadre;
};

// Every line of list2.dat, in order; an empty list when the file does not exist. Throws
// vm::seq::DamagedFile when it cannot be read as four values a line.
QList<RigaCoppa> leggi_list2(const std::filesystem::path& file);

// "cl" + four digits + ".mdb", nothing else: the only names a cup list may hand over as a file.
bool nome_coppa_valido(const QString& nome);

// One chosen cup match, a record of templist.dat.
struct PartitaScelta {
    QString competizione, stagione, file, numero, data, squadra_a, squadra_b;
    // The match date read day first ("20/01/2011", also "5/3/2011"), whatever the locale;
    // invalid when the text is no date.
    QDate giorno() const;
    bool operator==(const PartitaScelta&) const = default;
};

// templist.dat for these records (the count, then one line per record), not yet written.
seq::Writer templist_dat(const QList<PartitaScelta>& partite);
// Replaces templist.dat with these records through a safe replacement, under the file's lock;
// false, with the old file as it was, when it cannot be written: more than
// massimo_partite_scelte records, a text the file cannot carry (then given in `non_scrivibile`,
// when asked for), a lock that cannot be had or a failed write. The chooser writes it only with
// at least one record.
bool scrivi_templist(const std::filesystem::path& file, const QList<PartitaScelta>& partite,
                     QString* non_scrivibile = nullptr);

// A record of templist.dat left out, and why.
struct PartitaScartata {
    enum Motivo { archivio_non_in_elenco, data_non_valida };
    int record = 0;   // 1-based
    Motivo motivo = archivio_non_in_elenco;
    QString valore;   // the file name or the date text refused
};

struct TemplistLetto {
    QList<PartitaScelta> partite;       // the usable records, in file order
    QList<PartitaScartata> scartate;    // the records left out, for the caller to report
};

// Reads templist.dat. A record is usable when its file is a cup archive's name listed in
// `list2` and its date is a date; the others are left out and listed in `scartate`. A missing
// file reads as no record. Throws vm::seq::DamagedFile when the count is not 0..32767, the file
// holds fewer records than it says or it cannot be read within limite_file_coppe.
TemplistLetto leggi_templist(const std::filesystem::path& file, const QList<RigaCoppa>& list2);
// The same test for chosen matches held in memory: the usable ones, and the ones left out
// (numbered from 1 in the list's order).
TemplistLetto vaglia_scelte(const QList<PartitaScelta>& partite, const QList<RigaCoppa>& list2);

// The bytes of one cancel.dat line.
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray riga_cancel(const QString& data, const QString& squadra_a, const QString& squadra_b, bool* completo = nullptr);
// Appends one line to cancel.dat (made when missing) through a safe replacement, under the
// file's lock (both programs' choosers append); false, with the file as it was, when it cannot
// be locked, read (within limite_file_coppe) or written.
bool aggiungi_cancel(const std::filesystem::path& file, const QString& data, const QString& squadra_a,
                     const QString& squadra_b);

} // namespace vm::analisi
