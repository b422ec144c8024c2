#pragma once
// What an imported file does to the archives, worked out before anything is written, and the
// writing itself: one comparison of the file with its archive serves both, so the preview shows
// exactly what "Importa" writes.
//
// A file fills the archive of its competition and season, or a new one when there is none:
// matches the archive lacks are added (a championship's match day gets them in its free places),
// results the archive leaves empty are filled, a match still without a result takes the file's
// date, and a result or a played match's date that differs from the one stored is kept unless
// the user takes the file's. A match of the file is the stored one that is the same match: a
// championship's by match day and teams, a cup's by stage and teams, a grand prix row by the
// grand prix's number and the driver (a stored one that lacks them, by date), so a file that
// moves a match to another date corrects it. Writing is safe against a kill at any moment: a new
// archive is built in a scratch folder and put in place whole; an archive completed is read for
// the comparison and written in one write transaction (the old archive or the new one, as every
// save, and nothing else can change it between the two).
// A match the file has not played yet changes neither the result nor the date of a played match;
// a match neither has played takes the file's date. A file that changes nothing writes nothing.
//
// The files of one run are planned together before anything is written: each file is compared
// with the archives as the files before it leave them (its season's matches and names, the known
// names they add).
#include "core/archives/importazione/lettura.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace vm::archivi {

// A result the file gives otherwise than the archive.
struct Differenza {
    QString chiave;   // identifies it across previews (the choice is kept by it)
    QString partita;  // "3: Milan - Inter", "12/03/2025: Psv - Juventus", "12/03/2025: Max Verstappen"
    QString mio, del_file;  // "2-1 (1-0)"; a grand prix's "grid/arrival"; the date after it when the dates differ
};

// A name of the file that the archives do not know.
struct NomeNuovo {
    QString nel_file;
    QString proposto;  // the name it gets when added
};

// The user's answers to a preview (the command line's are the defaults: every name added, every
// stored result kept).
struct SceltePiano {
    QString serie, stagione;         // empty: the file's own
    QHash<QString, QString> nomi;    // a name of the file -> the known name it stands for
    QSet<QString> prendi_file;       // keys of the differences the file's result wins
};

struct PianoFile {
    FileRisultati dati;
    QString serie, stagione;   // as they will be stored
    QString archivio;          // the archive completed; empty: a new one
    int giornate_nuove = 0;    // match days (grand prix) where the archive had no match (row)
    int partite_nuove = 0;     // matches (rows) added
    int risultati_completati = 0;  // matches (rows) whose results change (and their dates with them)
    int date_cambiate = 0;     // matches (rows) that neither side has played whose date changes
    QList<NomeNuovo> nomi_nuovi;   // each name of the file that is new
    QList<Differenza> differenze;
    QStringList avvisi;        // matches left out (play-offs) and other notes
    QStringList noti;          // the known names, for mapping
    // The file cannot go in as its names stand (one team too many, a club spelled two ways):
    // mapping its new names may mend it.
    bool da_mappare = false;
    // Names of the file that no team of a cup's season holding teams answers to: the file is held
    // until the user maps each to a team of the season or adds it.
    QStringList da_confermare;
    int modifiche() const { return partite_nuove + risultati_completati + date_cambiate; }
    // The clubs the file adds, each once (two spellings of the file may become one new club).
    QStringList squadre_nuove() const;
};

// Compares the file with the archives folder `archivi` and the remembered names. Throws
// campionato::ErroreArchivio, naming the file and its line, when the file cannot go in: no
// competition or season, a series the program does not have, a match day without room for a
// match, a team twice in a match day, a row twice. Reads only.
PianoFile prepara_piano(const std::filesystem::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                        const QHash<QString, QString>& nomi_ricordati);

// Writes the plan made with these `scelte`: the comparison is run again on the archive inside
// the write transaction that stores its changes. Returns the plan as written, `archivio` naming
// the archive's file. `avanzamento(fatti, totale)` is called as the work goes on (first with
// fatti 0, once the comparison is made). A plan that changes nothing writes nothing: the archive
// is only read. Throws campionato::ErroreArchivio with nothing written.
PianoFile esegui_piano(const std::filesystem::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                     const QHash<QString, QString>& nomi_ricordati,
                     const std::function<void(int, int)>& avanzamento = {});

struct FileDaImportare {
    FileRisultati dati;
    SceltePiano scelte;
};

// The plan of a run: every file compared, in order, with the archives as the files before it
// leave them. A file that cannot go in is left out of the later files' view.
struct PianoCorsa {
    QList<PianoFile> piani;  // one per file
    QStringList errori;      // one per file: why it cannot go in, naming the file; empty when it can
    bool pronta() const;     // every file can go in
};
PianoCorsa prepara_corsa(const std::filesystem::path& archivi, const QList<FileDaImportare>& file,
                         const QHash<QString, QString>& nomi_ricordati);

// The scratch folder of the archives folder where new archives are built; a kill leaves it
// behind, and the next import empties it.
inline constexpr const char* cartella_lavoro_importazione = "importazione.tmp";

} // namespace vm::archivi
