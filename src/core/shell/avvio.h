#pragma once
// Start-up steps of the main program that touch files: the systems folder, the archive list
// files, the one-time repair of an old archive, the date of the last archive update and the
// marker that switches the automatic update check off.
#include "core/archives/liste.h"
#include "core/programma/stagioni_consegnate.h"

#include <QFuture>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

class QLockFile;

namespace vm::shell {

struct EsitoAvvio {
    QStringList non_recuperati;  // archives cut in the middle of a save that could not be put back
    QStringList saltati;         // archives left out of the lists: unreadable, or too slow to answer
    // list files that could not be written (kept as they were): a text they cannot carry, or a
    // write that failed on the spot (ScritturaListe::subito)
    QStringList errori;
    // Seasons the shipped data added to the folder or corrected since the user was last told
    // (vm::programma::prendi_da_dire): told once.
    QList<programma::StagioneConsegnata> consegnate;
    // The archives the user must be told about, each once, in folder order.
    QStringList da_segnalare() const;
    // With ScritturaListe::in_coda, the list files being written off the calling thread: the
    // names of those that could not be written (kept as they were), once the queue has written
    // them. Finished at once, and empty, when no list changed or when they were written on the spot.
    QFuture<QStringList> liste_in_scrittura = QtFuture::makeReadyFuture(QStringList());
};

// Where avvio_archivi writes the list files that changed: on the spot (their errors in
// EsitoAvvio::errori), or queued after the writes asked before (archivi::accoda_liste), so that
// the caller need not wait for the disk: their readers (archivi::leggi_file_lista) wait for them.
enum class ScritturaListe { subito, in_coda };

// avvio's engine part, in this order: sets percorso_sistemi and percorso_archivi from the program
// folder; sweeps the saves of ended processes (spazza_salvataggi_interrotti); finishes an archive update cut among its replacements and sweeps what it left
// (vm::aggiornamento::riprendi_aggiornamento); puts back archives cut in the middle of a save and removes the scratch files of cut
// compactions (vm::archivi::recupera_archivi); takes the seasons the user is still to be told about
// (vm::programma::prendi_da_dire); deletes the left-over work database tmp.mdb; rebuilds
// and sorts the archive list files in memory (archivi::prepara_liste), each archive's queries
// bounded by `limite`, and writes those that changed, each once, as `scrittura` says (a start over
// unchanged archives writes no list). The old list files stay until new ones are whole. Safe to
// run off the interface thread (it touches no window). Only the start runs it: the rebuild other
// windows ask for is crea_liste and ordina_liste alone.
EsitoAvvio avvio_archivi(std::chrono::milliseconds limite = archivi::limite_archivio,
                         ScritturaListe scrittura = ScritturaListe::subito);

// The lock that makes velmar_eng the only one of its kind on a program folder while it runs (the
// one that creates, updates, repairs and rebuilds the lists of the archives): the file
// velmar_eng.lock in the program folder. Returns the lock held, or null when another running
// velmar_eng holds it (a lock left by a program that is no longer running is taken over). The
// companion writes to the folder too, beside a running velmar_eng: through the cup chooser the
// analizza flags of cup archives (under the database engine's locks), templist.dat and cancel.dat
// (under their lock files, vm::file::modifica_bloccata).
inline constexpr const char* nome_blocco_programma = "velmar_eng.lock";

// Why a lock of the program folder was not taken, as taking it found: another velmar_eng holds
// the folder, a run of the sources holds it while it writes, a program on another machine sharing
// the folder holds it (its lock is never taken over: whether that program still runs cannot be
// told from here), a program of another user holds it (its lock is that user's, readable or not:
// never taken over, vm::file::utente_del_blocco), or the lock file could not be written (its disk
// full, or otherwise: judged at once by a write into the folder of more than a lock file holds,
// while the locks taken before still keep their room).
enum class CartellaBloccata { altro_programma, corsa_delle_fonti, disco_pieno, non_scrivibile, altro_computer, altro_utente };

// The lock file of the folder (velmar_eng.lock, velmar_fonti.lock, qorv.lock, the first that does)
// that names another machine, and that machine (CartellaBloccata::altro_computer); nullopt when
// none does. Read as a file of the folder (a regular file, within a
// bound).
struct BloccoAltrui {
    QString computer, file;
};
std::optional<BloccoAltrui> blocco_altrui(const QString& cartellaProgramma);
// The lock file of the folder that another user holds (not taken over), and that user
// (CartellaBloccata::altro_utente); nullopt when none is.
struct BloccoDiUtente {
    QString utente, file;
};
std::optional<BloccoDiUtente> blocco_di_altro_utente(const QString& cartellaProgramma);

// Null with the reason in `perche` (when given) when the lock is not taken.
std::unique_ptr<QLockFile> blocca_cartella_programma(const QString& cartellaProgramma, CartellaBloccata* perche = nullptr);

// The lock that makes the companion (qorv) the only one of its kind on a program folder while it
// runs, as velmar_eng.lock makes velmar_eng: the file qorv.lock in the program folder, taken as
// blocca_cartella_programma takes that one (a lock left by a companion that no longer runs is
// taken over; CartellaBloccata::altro_programma when another companion holds it). The two programs
// run side by side: neither lock keeps the other program out.
inline constexpr const char* nome_blocco_compagno = "qorv.lock";
std::unique_ptr<QLockFile> blocca_cartella_compagno(const QString& cartellaProgramma, CartellaBloccata* perche = nullptr);

// A run of `velmar_eng --aggiorna-fonti` fetches without the folder's lock and takes it only to
// plan and write what it fetched; meanwhile it holds velmar_fonti.lock beside it, so that a start
// at that moment can say that results are being brought in. Both held, or neither.
inline constexpr const char* nome_blocco_fonti = "velmar_fonti.lock";
struct BloccoFonti {
    std::unique_ptr<QLockFile> fonti;      // released last
    std::unique_ptr<QLockFile> programma;  // released first
    CartellaBloccata perche = CartellaBloccata::altro_programma;  // why, when not held
    explicit operator bool() const { return programma != nullptr; }
};
// Takes velmar_fonti.lock (waiting `attesa` for another run that writes) and then the program
// folder's lock (without waiting).
BloccoFonti blocca_cartella_per_le_fonti(const QString& cartellaProgramma,
                                         std::chrono::milliseconds attesa = std::chrono::seconds(2));

// Removes the new files that safe saves of ended processes left in every folder the programs
// write (the program folder, archivi/, sistemi/: vm::file::spazza_nuovi_abbandonati); files of
// running processes, of another machine's and the user's own files stay. Returns the names
// removed. Run only under the program folder's lock (blocca_cartella_programma): by both programs
// at their start, by --importa and --aggiorna-fonti; a run the folder refused sweeps nothing.
QStringList spazza_salvataggi_interrotti();

// The companion's start, before it reads any archive: when no velmar_eng runs on the folder (its
// lock, held meanwhile), sweeps the saves of ended processes (spazza_salvataggi_interrotti), finishes an archive update cut among its replacements and sweeps what it left, then
// rebuilds the list files when archives were put in place, by the update or before the start
// (`archivi_aggiunti`: a newer install's archives copied into the folder). A running velmar_eng
// did so at its own start, and its journal is then its live update: left alone.
void ripresa_compagno(const QString& cartellaProgramma, bool archivi_aggiunti = false);
// The same on the folders already set (programma::imposta_cartelle): it only reads the program's
// state, so it may run on a thread of its own while the interface runs.
void ripresa_compagno_nelle_cartelle(bool archivi_aggiunti = false);

// Creates the folder `sistemi` when missing and deletes the unnamed saved system `nus.dat`.
void prepara_cartella_sistemi();

// The match-day table `calendario` of archivi/ca0261.mdb, created with 32 fields, gets the six
// text fields c32..c37 of a sixth match. True when the table was repaired now; any other table,
// a missing archive or a failure leaves the archive as it is.
bool ripara_ca0261(const std::filesystem::path& cartellaArchivi);

// The date of the last archive update, from archivi/lstupd: "dd/mm/yyyy", the item as written
// when it is not a date, an empty text for an empty file; nullopt when the file is missing.
std::optional<QString> data_ultimo_aggiornamento();

// Whether the automatic update check is on: it is off while the marker `nomess` exists in the
// program folder.
bool notifica_aggiornamenti_attiva();
// Switches the check on (deletes the marker) or off (creates it); false when that failed.
bool imposta_notifica_aggiornamenti(bool attiva);

} // namespace vm::shell
