#pragma once
// Which program folder a run of either program works on. Run from the folder the build lays out,
// a program works in its own folder, as it always has. Installed, its own folder is shared by
// every user of the machine and never written: each user works in a folder of their own, made at
// the first start from the data shipped beside the programs. Both programs choose the same way,
// and the main program hands its choice to the companion (--cartella).
#include <QString>
#include <QStringList>

namespace vm::programma {

// What either program's command line says. Arguments it does not know are left alone, for
// whatever else reads the command line.
struct ArgomentiProgramma {
    QString cartella;  // --cartella DIR or --cartella=DIR: the program folder to work on; empty when not given
};
// `argomenti` as QCoreApplication::arguments() gives them: the first is the program itself.
ArgomentiProgramma leggi_argomenti(const QStringList& argomenti);

// The file that marks an installed program folder: the folder is never written (not even by an
// administrator starting the program), and each user works in a folder of their own.
inline constexpr const char* marcatore_installazione = "cartella_installata.txt";
// The user's folder, under $XDG_DATA_HOME (~/.local/share when not set).
inline constexpr const char* nome_cartella_utente = "velmora-zentar";

// Whether `cartella` is an installed program folder: it holds the marker, or it cannot be written.
bool cartella_installata(const QString& cartella);

struct CartellaDiLavoro {
    QString cartella;      // the program folder of this run, absolute; empty when it could not be made
    QStringList aggiunti;  // shipped files copied or refreshed now, relative to the folder
    // With Completamento::dopo_la_finestra, the folder whose shipped data is still to be brought
    // in (completa_cartella into `cartella`); empty when nothing is left to do.
    QString da_completare;
    QString errore;        // what failed, with the path; empty when all went well
    QString perche;        // when no folder: why the one chosen cannot be used (an Italian text for traduci)
    bool archivi_aggiunti() const;  // whether any of them is an archive or a list file
};

// Whether any of the shipped files `aggiunti` (relative to the folder) is an archive or a list file.
bool archivi_tra(const QStringList& aggiunti);

// The program folder of this run: the folder --cartella names; otherwise the program's own folder
// `propria` (where the program files lie) unless it is installed; otherwise the user's folder
// $XDG_DATA_HOME/velmora-zentar. A folder other than `propria` is made when missing and gets the
// shipped data of `propria` it lacks (completa_cartella); `propria` itself is only read.
//
// How much of the shipped data is brought in before the call returns: all of it (the command
// line), or, for a program that draws its first window at once, only the files that window reads
// (porta_file_della_finestra), the rest left in `da_completare` for the program to bring in off
// the interface thread once the window is drawn.
enum class Completamento { intero, dopo_la_finestra };
CartellaDiLavoro cartella_di_lavoro(const ArgomentiProgramma& argomenti, const QString& propria,
                                    Completamento completamento = Completamento::intero);

// The shipped data of a program folder, relative to it: velmar.ini, lang.mdb, FONTI.txt, the
// club-name table nomi_club.tsv, the list of sources of results fonti.txt, and in archivi/ the archives (*.mdb but the work database
// tmp.mdb) and their four list files.
QStringList dati_forniti(const QString& cartella);

// Brings the shipped data of `da` into `a`. The seasons (ca, cl, f1 archives) go through the
// record of what was delivered (consegna_stagioni), while this call holds the folder's program
// lock; when a velmar_eng runs on `a` they are left to it. Of the other files, one `a` lacks is
// copied (and made writable by its owner); a file the user may change (the list files,
// velmar.ini, fonti.txt, other archives) is never overwritten; the translation table, FONTI.txt and the
// club-name table, which no program writes, are replaced when they differ from the shipped ones, so that a newer install
// brings its texts. Every copy is written beside its place and renamed into it once whole.
// Once all of it is brought in, the folder records the state of the shipped files and of its
// copies (fornitura.h); a later call that finds them as recorded does nothing more, opening no
// shipped file. Returns what was copied; a copy that failed is named in `errore` (the others go on).
// `blocco_tenuto`: this run holds the folder's program lock already (the main program's start),
// and the seasons are delivered under it. Before the folder first records the shipped data
// brought in whole, a file that is what a crash leaves of a copy made without forcing it (shorter
// or as long as the shipped one, each byte the shipped one's or a zero) is copied again; the
// first window's files are forced to the disk before the record is written.
QStringList completa_cartella(const QString& da, const QString& a, QString* errore = nullptr, bool blocco_tenuto = false);

// The shipped files of `da` the first window reads (the translation table lang.mdb and
// velmar.ini, the splash's texts) copied into `a` as completa_cartella would, but without forcing
// them to the disk: a copy cut by a crash is found and copied again by the next completa_cartella.
// Returns what was copied; a copy that failed is named in `errore`.
QStringList porta_file_della_finestra(const QString& da, const QString& a, QString* errore = nullptr);

// The arguments that start a program of the program folder on the folder of this run: the
// companion and the main program get --cartella with it; any other program gets none.
QStringList argomenti_per(const QString& programma, const QString& cartellaProgramma);

} // namespace vm::programma
