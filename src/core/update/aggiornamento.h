#pragma once
// Applying the online archive update to the archives folder (vm::programma::stato().percorso_archivi).
//
// Files of the folder: velm100.zlb (a download landing), tmp100.zlb (the last package accepted),
// tmp100.dat (its update data), lstupd (the date of the last update applied: one line, D as the
// package wrote it, CR LF). Every one of them is written beside and renamed into place.
//
// An update is all or nothing: every archive of the package is rebuilt in a copy in a scratch
// folder inside the archives folder (an existing archive through its compacted copy, a missing
// one by its creator), each in one transaction; the copies replace the archives only when every
// block has succeeded. A refused package or a failed block leaves the archives, lstupd and the
// landing files of an earlier fetch as they were.
#include "core/update/dati.h"
#include "core/update/pacchetto.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

namespace vm::aggiornamento {

// The rare failure after the first archive was replaced (a rename refused by the file system):
// the archives named in the detail hold the update, the others do not yet; lstupd is unchanged.
// The replacement journal stays, and the next start finishes the update (ripresa.h).
class AggiornamentoParziale : public ErroreAggiornamento {
public:
    using ErroreAggiornamento::ErroreAggiornamento;
};

inline constexpr const char* nome_download = "velm100.zlb";
inline constexpr const char* nome_pacchetto = "tmp100.zlb";
inline constexpr const char* nome_dati = "tmp100.dat";
inline constexpr const char* nome_lstupd = "lstupd";
// lstupd holds the date of the last update on its first line: only so many bytes of it are read
// (file::leggi_limitato), and nothing of anything but a regular file.
inline constexpr qint64 limite_lstupd = 4096;
// The date L of an archives folder that was never updated.
inline const QDate data_mai_aggiornato{1901, 1, 1};

// Creates a missing archive `nome` in `cartella` with the block's description texts (series,
// season, team text); throws on failure (a half-made file is removed).
using Creatore = std::function<void(const std::filesystem::path& cartella, const QString& nome, const QString& serie,
                                    const QString& stagione, const QString& squadre)>;
struct Creatori {
    Creatore campionato;   // ca####.mdb
    Creatore coppa;        // cl####.mdb
    Creatore gran_premio;  // f1####.mdb
};
// The program's creators: a championship in the update's shape (vm::campionato::crea_archivio_forma,
// a team text that is no number refuses the package), a cup (vm::coppa::crea_archivio_coppa, its
// squadre table empty), a grand prix (vm::gp::crea_archivio_gp).
const Creatori& creatori_programma();

struct Opzioni {
    Creatori creatori = creatori_programma();
    // Blocks done of the blocks in the package, after each block; called on the working thread.
    std::function<void(int fatti, int totale)> avanzamento;
    // Runs before each block's transaction is committed (index from 0); tests throw from it to
    // play a write that fails.
    std::function<void(int blocco)> prima_del_commit;
    // Runs after each file put in place (k from 1; the archives in package order, lstupd last);
    // tests stop the run there as a kill would.
    std::function<void(int k)> dopo_rinomina;
};

struct EsitoAggiornamento {
    QString data;          // D, now in lstupd
    QString messaggio;     // for Form_msg; empty: no window
    QStringList archivi;   // the archives replaced, in package order
    QStringList avvisi;    // what went wrong after the archives were in place (list files, lstupd)
};

// Applies the update data to the archives folder, then writes lstupd, rebuilds the list files
// once and deletes tmp100.dat and tmp100.zlb. Throws ErroreAggiornamento (naming the archive)
// when a block cannot be applied: the archives, lstupd and every other file are then as they were,
// but tmp100.dat and tmp100.zlb, which are deleted (a package that cannot be applied is not kept).
// Long: run it off the interface thread.
EsitoAggiornamento applica_aggiornamento(const DatiAggiornamento& dati, const Opzioni& opzioni = {});

// The package's bytes just downloaded, with the detached signature when there is one: checks the
// signature when `chiave` (the public key of aggiornamento/chiave) is not empty, inflates and
// parses the data (a block for an archive of the folder declaring more fields than the
// archive's table is refused at its header), and only then lands it: velm100.zlb written and
// renamed to tmp100.zlb, tmp100.dat (written beside as it inflated) put in place. Throws
// ErroreAggiornamento for a refused package; nothing is left written then.
DatiAggiornamento ricevi_pacchetto(const QByteArray& pacchetto, const std::optional<QByteArray>& firma,
                                   const QString& chiave);

// What the update check needs of a package just downloaded: the signature checked as by
// ricevi_pacchetto, then only the message, A and D inflated and read (leggi_sommario). Writes
// nothing. Throws ErroreAggiornamento for a refused package.
DatiAggiornamento sommario_pacchetto(const QByteArray& pacchetto, const std::optional<QByteArray>& firma,
                                     const QString& chiave);

// L: the date in lstupd; data_mai_aggiornato when the file is missing or holds no dd/mm/yyyy date.
QDate data_ultimo_aggiornamento();
// Whether the package date D is later than L (the notice of a new update).
bool aggiornamento_disponibile(const DatiAggiornamento& dati);

// The block of an existing archive of the folder `cartella`, as the maker writes it: every row of
// its data table (piece 0 the row number, dates dd/mm/yyyy, Booleans "Vero"/"Falso"), F the
// table's field count, the series, season and team text of desc. Throws ErroreAggiornamento when
// the archive cannot be read or a value holds a comma or a line end (the format has no quoting).
BloccoArchivio blocco_da_archivio(const std::filesystem::path& cartella, const QString& nome);

} // namespace vm::aggiornamento
