#pragma once
// Fetching the sources of results (core/update/fonti.h) and planning what they bring, for the
// Archivi > "Aggiorna Risultati" window, the hourly notice and `velmar_eng --aggiorna-fonti`
// alike. No widget here: it runs under the windows' event loop and under the command line's
// QCoreApplication.
//
// A run fetches its sources one after the other through the bounded download (scaricamento.h:
// its time-out and overall limit, the import's file limit), each conditionally with the validator
// it last answered (a conditional request that the server refuses as a request, 400, 413 or 431,
// is made once more without it). Each fetched file is read and checked as it arrives, as a file of the import is
// (named by its address), and its bytes go at once: the run keeps of it only its rows, and of all
// its files at most memoria_massima_corsa. The files read are then planned together as one import
// run (archivi::prepara_corsa). Nothing is written by the fetch: importa_fonti writes, and only
// then stores the new validators.
//
// Rules: a source that cannot be fetched (no answer, an HTTP error such as 404, too large, too
// slow) or whose rows would take the run past memoria_massima_corsa is named and left out, the
// others go on; a source whose content is bad (not a file of
// results, a bad line, a file that cannot go in) makes the run write nothing, naming the source
// and the line, as a bad file does in the import.
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/piano.h"
#include "core/update/fonti.h"
#include "ui/common/scaricamento.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUrl>
#include <functional>
#include <memory>

namespace vm::ui::aggiornamento {

enum class StatoFonte {
    invariata,  // 304: the file is as it was when last imported
    scaricata,  // fetched: its file is in CorsaFonti::file
    guasto,     // not fetched (perche says why), or fetched but bad (then the run cannot write)
};

struct EsitoFonte {
    vm::aggiornamento::Fonte fonte;
    QUrl indirizzo;                       // as fetched (placeholders replaced)
    StatoFonte stato = StatoFonte::guasto;
    QString perche;                       // the fault, translated; empty otherwise
    vm::aggiornamento::Validatore nuovo;  // what the server answered with the file
    int file = -1;                        // index in CorsaFonti::file and piano.piani when scaricata
    bool ricevuta = false;                // a file came and was read (also when found bad), not left out
    // The archive its file would write into, when another program changed it after the fetch began:
    // the file is not written and the validator not stored (the next run fetches it again).
    QString lasciato;
};

// The most the files a run has read may take in memory all together (their rows and texts): a
// real season takes about 150 KB, so 200 sources of real seasons take about 30 MB.
inline constexpr qint64 memoria_massima_corsa = qint64(64) * 1024 * 1024;

// The longest a run fetches, in seconds: 45 minutes, well within the hour the systemd service
// gives a run (TimeoutStartSec=1h), so that what came is still planned and written. The
// sources not fetched by then (the one under way and those after it) are named and left out.
// aggiornamento/durata_corsa of velmar.ini may set it shorter, never longer.
inline constexpr int durata_massima_corsa_secondi = 45 * 60;
static_assert(durata_massima_corsa_secondi + 10 * 60 <= 60 * 60,
              "the service's TimeoutStartSec=1h (packaging/systemd) leaves the run room to write");
int durata_massima_corsa();

struct CorsaFonti {
    QList<EsitoFonte> fonti;                    // one per source, in the list's order
    QList<vm::archivi::FileDaImportare> file;  // the fetched files, `dati.file` naming the address
    vm::archivi::PianoCorsa piano;              // the plan of `file`, as the import's preview shows it
    // Why the run cannot write: a source's bad content or a file that cannot go in, naming the
    // source (and the line); empty when it can. Sources not fetched do not set it.
    QString errore;
    bool annullata = false;  // annulla() ended it: nothing may be written
    // Whether importa_fonti may write: not cancelled, no content fault.
    bool pronta() const { return !annullata && errore.isEmpty(); }
    // The sources not fetched (no file came), one "address: why" each.
    QStringList non_scaricate() const;
    // The series (as stored) whose files bring new matches or results, without repeats.
    QStringList serie_con_novita() const;
};

// The limits of one source's download: limite_file_risultati, and the settings' time-out and
// overall limit (timeout_scaricamento, durata_massima_scaricamento).
RichiestaHttp richiesta_fonte(const QUrl& indirizzo, const vm::aggiornamento::Validatore& validatore);

// One fetch-and-plan run on the program folder `cartella_programma` (its archives folder as
// programma::stato() names it, its validators, its remembered names); with `pianifica` false the
// files read are not planned (the owner plans them with pianifica_corsa). Use it on the thread of
// the event loop. Destroying it ends the run at once, with no answer: its download stops and is freed
// there and then (or right after the answer being given, when destroyed from a callback of it).
class ScaricaFonti {
public:
    explicit ScaricaFonti(QString cartella_programma, bool pianifica = true);
    ~ScaricaFonti();
    ScaricaFonti(const ScaricaFonti&) = delete;
    ScaricaFonti& operator=(const ScaricaFonti&) = delete;

    // Starts the run for `fonti` on the day `oggi` (its seasons); `fatto` runs once, from the
    // event loop, with the whole run (also when `fonti` is empty). `avanzamento(fatte, totale)`
    // follows the sources fetched. A run under way is not restarted (the call is ignored).
    void avvia(const QList<vm::aggiornamento::Fonte>& fonti, const QDate& oggi, std::function<void(CorsaFonti)> fatto,
               std::function<void(int, int)> avanzamento = {});
    // Ends the download under way (freed at once) and skips the rest: `fatto` then comes with
    // `annullata`.
    void annulla();
    bool in_corso() const;

    struct Stato;  // the run's state, shared with its downloads' answers

private:
    std::shared_ptr<Stato> stato_;
};

// Plans the files a run read as one import run against the archives as they are now, setting
// `piano` and, when a file cannot go in, `errore`; a run cancelled, with a content fault or with
// no file is left as it is.
void pianifica_corsa(const QString& cartella_programma, CorsaFonti& corsa);

// Fetches (and plans, unless `pianifica` is false) synchronously, running an event loop of its
// own until done (for the command line; the windows use ScaricaFonti).
CorsaFonti scarica_fonti_e_attendi(const QString& cartella_programma, const QList<vm::aggiornamento::Fonte>& fonti,
                                   const QDate& oggi, bool pianifica = true);

// Writes a run that is pronta() (the window may have changed each file's `scelte` meanwhile)
// with archivi::importa_risultati, but for the files of sources `lasciato`, then stores the
// validators of the other sources fetched and of those unchanged; a run that writes nothing because every file is as stored stores them too. When the
// write fails, no validator changes (the next run fetches the files whole again). A run that is
// not pronta() writes nothing and returns its errore.
vm::archivi::EsitoImportazione importa_fonti(const QString& cartella_programma, const CorsaFonti& corsa,
                                             const std::function<void(int, int)>& avanzamento = {});

// Downloads one address synchronously through the bounded download with the import's limits
// (for `--importa URL`): the body, or an empty one with the translated fault in `errore`.
QByteArray scarica_indirizzo(const QUrl& indirizzo, QString* errore);
// scarica_indirizzo as the command line's import takes it: a fault thrown as an archive error
// naming the address.
vm::archivi::ScaricaIndirizzo scaricatore_importazione();

// Whether the arguments ask for `--aggiorna-fonti`.
bool chiede_aggiornamento_fonti(const QStringList& argomenti);

// The exit status of a run that found the folder in use by a velmar_eng of this machine (or by
// another run that writes) when it came to write: it writes nothing and leaves the work to the
// next run (EX_TEMPFAIL; the systemd unit counts it as success). A folder held from another
// machine, or by another user's program, is a fault (1): nothing here lets it go by itself.
inline constexpr int uscita_cartella_in_uso = 75;

// `velmar_eng [--cartella DIR] --aggiorna-fonti` on the program folder `cartella_programma`, in
// the folder's language: fetches every source of fonti.txt without the folder's lock, then takes
// it (shell::blocca_cartella_per_le_fonti) only to plan what came against the archives as they are
// then, taking the files' own values where the window would ask (as --importa), and to write; a
// file whose archive another program changed after the fetch began is not written (what was
// fetched before the user's change never overwrites it), its source named as such; it
// prints one line per source (unchanged / added N matches / completed N / fetched but not written,
// and why / fault). A folder that a velmar_eng (or another run writing) holds as the run begins,
// or that cannot be written, is not fetched for: the run ends at once. Returns 0 when every source
// was fetched or unchanged and what they brought went in; 1 on a fault (a bad list, a source not
// fetched, a bad content: then nothing is written; a write that failed; a folder that cannot be
// written, its disk full; a folder held from another machine or by another user's program);
// uscita_cartella_in_uso when a velmar_eng of this machine held the folder as the run began or at
// the write, and then only it says that the next run will fetch them. Once the folder's lock is
// held as the run begins, it sweeps what safe saves of ended processes left
// (shell::spazza_salvataggi_interrotti); a run the folder refused sweeps nothing.
int aggiorna_fonti_da_riga_comando(const QString& cartella_programma, const QStringList& argomenti, QTextStream& out,
                                   QTextStream& err);

} // namespace vm::ui::aggiornamento
