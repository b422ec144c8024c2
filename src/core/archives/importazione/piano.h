#pragma once
// What an imported file does to the archives, worked out before anything is written, and the
// writing itself: one comparison of the file with its archive serves both, so the preview shows
// exactly what "Importa" writes.
//
// A file fills the archive of its competition and season, or a new one when there is none:
// matches the archive lacks are added (a championship's match day gets them in its free places),
// results and dates the archive leaves empty are filled, and a result that differs from the one
// stored is kept unless the user takes the file's. Writing is safe against a kill at any moment:
// a new archive is built in a scratch folder and put in place whole; an archive completed gets
// every change in one transaction (the old archive or the new one, as every save).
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
    QString partita;  // "G3 Milan - Inter", "12/03/2025 Psv - Juventus", "12/03/2025 Max Verstappen"
    QString mio, del_file;  // "2-1 (1-0)"; a grand prix's "grid/arrival"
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
    int risultati_completati = 0;  // matches (rows) whose empty results or dates are filled
    QList<NomeNuovo> nomi_nuovi;
    QList<Differenza> differenze;
    QStringList avvisi;        // matches left out (play-offs) and other notes
    QStringList noti;          // the known names, for mapping
    int modifiche() const { return partite_nuove + risultati_completati; }
};

// Compares the file with the archives folder `archivi` and the remembered names. Throws
// campionato::ErroreArchivio, naming the file and its line, when the file cannot go in: no
// competition or season, a series the program does not have, a match day without room for a
// match, a team twice in a match day, a row twice. Reads only.
PianoFile prepara_piano(const std::filesystem::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                        const QHash<QString, QString>& nomi_ricordati);

// Writes the plan made with these `scelte`: the comparison is run again on the archive as it is
// now and its changes written. Returns the archive's file name. `avanzamento(fatti, totale)` is
// called as the work goes on. Throws campionato::ErroreArchivio with nothing written.
QString esegui_piano(const std::filesystem::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                     const QHash<QString, QString>& nomi_ricordati,
                     const std::function<void(int, int)>& avanzamento = {});

// The scratch folder of the archives folder where new archives are built; a kill leaves it
// behind, and the next import empties it.
inline constexpr const char* cartella_lavoro_importazione = "importazione.tmp";

} // namespace vm::archivi
