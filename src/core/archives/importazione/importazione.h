#pragma once
// Bringing checked files of results into the archives, for the import window and the command
// line alike: the run planned whole (every file against the archives and the files before it),
// then every file written in order, each plan made again inside its archive's write
// transaction, then the archive list files rebuilt as the start-up rebuilds them.
#include "core/archives/importazione/piano.h"
#include "core/programma/cartella_di_lavoro.h"

#include <QList>
#include <QStringList>
#include <QTextStream>
#include <QUrl>
#include <filesystem>
#include <functional>

namespace vm::shell {
enum class CartellaBloccata;  // core/shell/avvio.h
}

namespace vm::archivi {

struct EsitoImportazione {
    QStringList archivi;      // the archive each file went into, in order
    QList<PianoFile> scritti; // what each of those files did, as written
    // Empty when all went in. When the run is refused before any write, every file's fault; when
    // a write fails (a full disk), that file's fault and the files that went in before it, whole.
    QString errore;
    QStringList liste;    // list files that could not be rebuilt
    bool ok() const { return errore.isEmpty(); }
};

// Writes the files into the archives folder `archivi` (the program's settings name it: the lists
// are rebuilt there once something was written). Nothing is written unless every file of the
// run can go in (prepara_corsa). `avanzamento(fatti, totale)` follows the work; it may be called from the
// thread that runs this.
EsitoImportazione importa_risultati(const std::filesystem::path& archivi, const QList<FileDaImportare>& file,
                                    const QHash<QString, QString>& nomi_ricordati,
                                    const std::function<void(int, int)>& avanzamento = {});

// The notes of a file (PianoFile::avvisi) as the command line and the import window show them: the
// first massimo_avvisi_mostrati, then one line that says how many more there are.
inline constexpr qsizetype massimo_avvisi_mostrati = 20;
QStringList avvisi_mostrati(const QStringList& avvisi);

// A text as a terminal shows it without obeying it: every control character (an escape
// sequence's ESC among them) written as \xHH, or \uHHHH past Latin-1.
QString stampabile(const QString& testo);
// A message of the program made of lines (a text of a file in each may carry anything) as a
// terminal shows it: each line stampabile, the program's own line breaks kept.
QString messaggio_stampabile(const QString& messaggio);

// The command line's sentence for a program folder that cannot be used
// (programma::cartella_di_lavoro gave none): which folder, and why.
QString cartella_inutilizzabile(const programma::CartellaDiLavoro& esito);

// The language of the command line's messages when no program folder can be used: the one the
// language file of the folder chosen names, else the one of the program's own folder `propria`,
// with the translation table of `propria` (the program's folders in the state become `propria`).
void lingua_senza_cartella(const programma::CartellaDiLavoro& esito, const QString& propria);

// The command line's messages in the language of the program folder `cartella` (its language
// file, only read; Italian without one), from its translation table; the folder becomes the
// program's folder of the state.
void parla_come_la_cartella(const QString& cartella);

// The command lines' line for a velmar.ini of the program folder that cannot be read (which file
// and why, then that the shipped defaults stand in for it); empty when it can. The command lines
// read only the downloads' time limits from it, whose defaults are safe: they say the line, do
// their work and end 1, so that a timed run reports the folder's fault.
QString impostazioni_non_lette();

// Why the program folder `cartella`'s lock was not taken, as taking it found (translated): another
// velmar_eng holds it ("La cartella del programma è in uso"), one on another machine does (which
// machine, and the lock file to remove should the program not be open there), a program of
// another user does (blocco_di_altro_utente), a run of the sources writes in it, the folder cannot
// be written, or its disk is full.
QString perche_bloccata(shell::CartellaBloccata perche, const QString& cartella);
// The sentence for a folder held from another machine (shell::blocco_altrui): which machine, and
// the lock file to remove should the program not be open there; "in use" when none is named.
QString blocco_da_togliere(const QString& cartella);
// The sentence for a folder held by another user (shell::blocco_di_altro_utente): which user, and
// the lock file; "in use" when none is named.
QString blocco_di_altro_utente(const QString& cartella);
// Whether that is because a program of this machine that this user can see holds it now (another
// velmar_eng, or a run of the sources): the work can wait for the next run. Not a program of
// another machine or of another user (nothing here can tell when, or whether, it lets the folder
// go), nor a folder that cannot be written.
bool bloccata_da_un_altro(shell::CartellaBloccata perche);

// Fetches an address given to --importa (http:// or https://): its bytes, or throws
// campionato::ErroreArchivio naming the address. The engine has no network: the program hands one in.
using ScaricaIndirizzo = std::function<QByteArray(const QUrl& indirizzo)>;

// Whether an argument of --importa is a web address rather than a file.
bool indirizzo_web(const QString& argomento);

// Whether the program's arguments ask for an import without windows (--importa).
bool chiede_importazione(const QStringList& argomenti);

// `velmar_eng --importa FILE... [--serie CODICE] [--stagione STAGIONE]` on the program folder
// `cartella_programma`, every message in the language of that folder (its language file, only
// read; Italian without one) from its translation table: takes the program folder's lock,
// sweeps what safe saves of ended processes left (shell::spazza_salvataggi_interrotti), reads
// and checks every file, compares it with the archives taking the files' own values where the
// window would ask (new names added, differing results kept as stored), writes, rebuilds the
// lists and prints what it wrote: 0. On a fault (a file, a missing value, a file that cannot go
// in after the files before it, the folder in use or full) prints it and returns 1 with nothing
// written; when a write fails (a full disk), 1 with the files that went in named. Arguments it
// does not know are passed over: anything beginning with a dash is an option, never a file, but
// after "--", which ends the options. A web address (indirizzo_web) is fetched through `scarica`
// (under the lock, before anything is planned) and read as a file of that name; without `scarica`
// it is a fault.
int importa_da_riga_comando(const std::filesystem::path& cartella_programma, const QStringList& argomenti,
                            QTextStream& out, QTextStream& err, const ScaricaIndirizzo& scarica = {});

} // namespace vm::archivi
