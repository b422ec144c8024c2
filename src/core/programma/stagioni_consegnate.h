#pragma once
// The seasons the shipped data delivered into a user's program folder, recorded in the folder so
// that each shipped season is delivered once: a delivered season the user deleted stays deleted,
// a newly shipped season whose file name the user's own archive took arrives under a free name,
// and a corrected shipped season replaces a delivered one the user never changed (and only that).
//
// A season is known by its identity: its kind (from the file name: ca championship, cl cup, f1
// grand prix), its series and its season (the first two values of the archive's `desc` row).
// The record keeps, for each, the file it was delivered as and a SHA-256 of the content it had.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::programma {

// The record, in the program folder: a comment line, then one line per season, its values
// separated by tabs: kind, series, season, file, content, and what the user is still to be told
// ("aggiunta", "corretta" or nothing). A tab, a line end or a backslash in a value is written
// \t, \n, \r or \\. UTF-8.
inline constexpr const char* nome_registro_consegne = "stagioni_consegnate.txt";

// The largest shipped file or archive read whole (file::leggi_limitato) to copy it or to compare a
// folder's copy with it: a season's archive and the translation table are under 1 MB each, so a
// copy past this bound, or one that is not a regular file, is not the shipped content.
inline constexpr qint64 limite_file_fornito = 64 * 1024 * 1024;
// The bytes of such a file; nothing when it cannot be read within that bound.
std::optional<QByteArray> leggi_file_fornito(const QString& file);

struct IdentitaStagione {
    QString tipo;      // "campionato", "coppa", "granpremio"; "file" for an archive whose desc cannot be read
    QString serie;     // for "file": the file name
    QString stagione;
    bool operator==(const IdentitaStagione&) const = default;
};

// Whether `file` (a name or a path) is a season archive's: ca, cl or f1 (letter case ignored),
// then .mdb.
bool nome_di_stagione(const QString& file);

// The identity of the archive `file`: nullopt when its name is not a season's (ca, cl or f1,
// letter case ignored, and .mdb); a season whose desc row cannot be read is known by its name.
std::optional<IdentitaStagione> identita_archivio(const QString& file);

// A content hash as the record keeps it: SHA-256 in lower-case hex.
QString impronta(const QByteArray& dati);
// The record's mark for a content not known (the user's copy differed from the shipped one when
// the record was first made): such a season is never replaced.
inline constexpr const char* impronta_ignota = "-";

struct StagioneConsegnata {
    IdentitaStagione identita;
    QString file;        // its name in archivi/ as delivered
    QString contenuto;   // impronta() of its content as delivered, or impronta_ignota
    QString da_dire;     // "aggiunta", "corretta": the user is still to be told; empty otherwise
    bool operator==(const StagioneConsegnata&) const = default;
};

struct RegistroConsegne {
    bool presente = false;  // the file exists
    bool integro = true;    // it could be read whole (a damaged record counts as none)
    QList<StagioneConsegnata> stagioni;
};
// A record that is not a regular file, or is over its bound, is a damaged one.
RegistroConsegne leggi_registro(const QString& cartella);
// Replaces the record (written beside and renamed over it); false when that failed.
bool scrivi_registro(const QString& cartella, const QList<StagioneConsegnata>& stagioni);

struct EsitoConsegna {
    QStringList copiati;  // files written into `a`, relative to it ("archivi/ca0034.mdb")
    QStringList errori;   // files that could not be written, with their path
};

// Delivers the shipped seasons of `da`/archivi into `a`/archivi under the record of `a`:
// - a season the record holds: left as it is (deleted, changed by the user), except that a
//   shipped content other than the recorded one replaces the delivered file while that file
//   still has the recorded content (a correction of a season the user never changed);
// - a season the record lacks that the folder holds (under any name): recorded, not copied;
// - any other: copied under its shipped name, or the lowest free name of its kind when that is
//   taken, never over a file, and recorded.
// A folder without a record that already holds season archives (made before the record
// existed) counts every shipped season as delivered: the ones it holds are recorded, the ones it
// lacks count as deleted by the user. Seasons copied into a folder that had seasons before, and
// corrected ones, are marked for the user to be told (da_dire). The caller holds the folder's
// program lock: the other program neither delivers nor rewrites the record meanwhile.
EsitoConsegna consegna_stagioni(const QString& da, const QString& a);

// The seasons the user is still to be told about, in the record's order; the record then marks
// them told. Empty when there are none or the record cannot be rewritten (told at a later start).
QList<StagioneConsegnata> prendi_da_dire(const QString& cartella);

} // namespace vm::programma
