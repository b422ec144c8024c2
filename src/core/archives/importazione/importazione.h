#pragma once
// Bringing checked files of results into the archives, for the import window and the command
// line alike: every file's plan written in order, then the archive list files rebuilt as the
// start-up rebuilds them.
#include "core/archives/importazione/piano.h"
#include "core/programma/cartella_di_lavoro.h"

#include <QList>
#include <QStringList>
#include <QTextStream>
#include <filesystem>
#include <functional>

namespace vm::archivi {

struct FileDaImportare {
    FileRisultati dati;
    SceltePiano scelte;
};

struct EsitoImportazione {
    QStringList archivi;  // the archive each file went into, in order
    QString errore;       // the first failure (the files before it are written, whole); empty when all went in
    QStringList liste;    // list files that could not be rebuilt
    bool ok() const { return errore.isEmpty(); }
};

// Writes the files into the archives folder `archivi` (the program's settings name it: the lists
// are rebuilt there). `avanzamento(fatti, totale)` follows the work; it may be called from the
// thread that runs this.
EsitoImportazione importa_risultati(const std::filesystem::path& archivi, const QList<FileDaImportare>& file,
                                    const QHash<QString, QString>& nomi_ricordati,
                                    const std::function<void(int, int)>& avanzamento = {});

// A text as a terminal shows it without obeying it: every control character (an escape
// sequence's ESC among them) written as \xHH, or \uHHHH past Latin-1.
QString stampabile(const QString& testo);

// The command line's sentence for a program folder that cannot be used
// (programma::cartella_di_lavoro gave none): which folder, and why.
QString cartella_inutilizzabile(const programma::CartellaDiLavoro& esito);

// Whether the program's arguments ask for an import without windows (--importa).
bool chiede_importazione(const QStringList& argomenti);

// `velmar_eng --importa FILE... [--serie CODICE] [--stagione STAGIONE]` on the program folder
// `cartella_programma`: takes the program folder's lock, reads and checks every file, compares it
// with the archives taking the files' own values where the window would ask (new names added,
// differing results kept as stored), writes, rebuilds the lists and prints what it did: 0. On the
// first fault (a file, a missing value, the folder in use or full) prints it and returns 1 with
// nothing written. Arguments it does not know are passed over: anything beginning with a dash is
// an option, never a file, but after "--", which ends the options.
int importa_da_riga_comando(const std::filesystem::path& cartella_programma, const QStringList& argomenti,
                            QTextStream& out, QTextStream& err);

} // namespace vm::archivi
