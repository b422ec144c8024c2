#pragma once
// The ten bookmakers of the companion and their two files in the program folder, which the main
// program reads too:
//   qorv.dat  (elenco_bookmaker)       ten lines: "name",flag   flag 1 shown, 0 hidden
//   qorv%.dat (percentuali_bookmaker)  ten lines: "name",percentage   a whole number
// Both are written whole beside the old file and renamed over it: a failed write leaves the old
// file as it was.
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <chrono>
#include <optional>

namespace vm::compagno {

inline constexpr int numero_bookmaker = 10;
// The largest qorv.dat, qorv%.dat or qorv3.dat read (file::leggi_limitato): ten short lines, so
// a file past it, or one that is not a regular file, is a damaged one.
inline constexpr qint64 limite_file_bookmaker = 64 * 1024;

struct Bookmaker {
    QString nome;          // as typed; empty stands for nome_predefinito
    int visibile = 1;      // 1 shown, 0 hidden (any value but 0 counts as shown)
    bool operator==(const Bookmaker&) const = default;
};
using ElencoBookmaker = std::array<Bookmaker, numero_bookmaker>;

// "Bookmaker 1" .. "Bookmaker 10" for b = 0..9.
QString nome_predefinito(int b);
// The name as written and shown: the default one when empty.
QString nome_mostrato(const ElencoBookmaker& elenco, int b);
// Ten default names, all shown.
ElencoBookmaker elenco_predefinito();

// qorv.dat's bytes: the names as shown (default for an empty one), the flags as numbers.
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_elenco_bookmaker(const ElencoBookmaker& elenco, bool* completo = nullptr);

// What a reader of one of the two files found. `avviso` is empty when the file was whole; else it
// says what was missing or unreadable (the lines read are kept, the rest take their defaults).
struct LetturaElenco {
    ElencoBookmaker elenco;
    QString avviso;
};
// Reads qorv.dat: a name (an empty one gives the default name) and a flag written as a number or
// as a quoted text ("1", as the main program writes it). A line that cannot be read and those
// after it keep the default name, shown. Never throws.
LetturaElenco leggi_elenco_bookmaker(const QByteArray& dati);

// The first pair of bookmakers (i < j, j's box not empty) whose names are equal once lower-cased,
// in the order i = 0..8, j = i+1..9; nullopt when none.
std::optional<std::pair<int, int>> nome_ripetuto(const ElencoBookmaker& elenco);
// The first bookmaker whose name cannot be kept in the file (a double quote or a control
// character); nullopt when none.
std::optional<int> nome_non_valido(const ElencoBookmaker& elenco);

// The program folder's two files.
QString file_elenco(const QString& cartella_programma);
QString file_percentuali(const QString& cartella_programma);

// qorv.dat as it stands, only read (a read writes nothing, not even a lock); when missing it is
// written with the defaults under its lock (`creato` set), at once or, `in_coda`, off the calling
// thread after the writes queued before it (file::accoda_scrittura; the defaults are returned
// meanwhile). A damaged file is read as far as it goes (avviso) and not rewritten. The lists this
// program queued (accoda_elenco) are written first: the list read is the last one applied.
// A missing file that cannot be written (a folder that cannot be written, a lock never released)
// is no list at all: the defaults come back with `non_creato` set, or, `in_coda`, with
// `creazione` false once the disk has answered (`creazione` is only valid when a write was queued;
// it gives true once the file is there, also when put in place meanwhile).
struct CaricamentoElenco {
    ElencoBookmaker elenco;
    bool creato = false;
    QString avviso;
    bool non_creato = false;
    QFuture<bool> creazione;
};
enum class CreazioneElenco { subito, in_coda };
CaricamentoElenco carica_elenco(const QString& cartella_programma, CreazioneElenco creazione = CreazioneElenco::subito);

// Applying the list: refuses a name with a double quote (esito::nome_non_valido) and, when
// `controlla_doppi`, a name given twice; otherwise writes qorv.dat under its lock (scrivi_su_elenco),
// once the lists queued before it (accoda_elenco) are written. No window is involved, so the
// developments can refresh the list with no panel shown.
struct EsitoElenco {
    enum Tipo { Salvato, NomeRipetuto, NomeNonValido, ScritturaFallita } tipo = Salvato;
    int primo = -1;        // the bookmaker the message names
    int secondo = -1;
};
EsitoElenco applica_elenco(const QString& cartella_programma, const ElencoBookmaker& elenco, bool controlla_doppi,
                           std::chrono::milliseconds attesa = std::chrono::seconds(10));
// Its checks alone, nothing written: Salvato when the list may be written.
EsitoElenco verifica_elenco(const ElencoBookmaker& elenco, bool controlla_doppi);
// The same, with no check for a name given twice, written off the calling thread after the writes
// queued before it (file::accoda_scrittura), its lock taken there too: the future gives false when
// a name cannot be kept, the lock was not taken or the write failed (the old file then stays as
// it was; file::perche_modifica_fallita says why).
QFuture<bool> accoda_elenco(const QString& cartella_programma, const ElencoBookmaker& elenco,
                            std::chrono::milliseconds attesa = std::chrono::seconds(10));
// qorv.dat replaced by `dati` (never when not `completo`) under its lock, waiting at most `attesa`
// for it, as a safe save: false, and qorv.dat as it was, when the lock is not taken (another
// user's lock is never taken over: file::modifica_bloccata) or the write fails. Every writer of
// qorv.dat of both programs writes it so.
bool scrivi_su_elenco(const QString& cartella_programma, const QByteArray& dati, bool completo,
                      std::chrono::milliseconds attesa = std::chrono::seconds(10));

// qorv.dat replaced by a copy of `da` (the main program's qorv3.dat) under the lock the companion
// takes for it, waiting at most `attesa` for the lock, as a safe save: false, and qorv.dat as it
// was, when the lock cannot be taken or the copy cannot be read or written.
bool copia_su_elenco(const QString& da, const QString& cartella_programma,
                     std::chrono::milliseconds attesa = std::chrono::seconds(10));

// --- percentages ---

using Percentuali = std::array<int, numero_bookmaker>;
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_percentuali(const QStringList& nomi, const Percentuali& percentuali, bool* completo = nullptr);
// By position, as the panel reads them: line b gives bookmaker b's percentage; a missing or
// unreadable line gives 0 (avviso says so).
struct LetturaPercentuali {
    Percentuali percentuali{};
    QString avviso;
};
LetturaPercentuali leggi_percentuali(const QByteArray& dati);

// A percentage typed in a box: a decimal with a comma, rounded toward minus infinity (7,5 -> 7,
// -2,5 -> -3); nullopt when the text is not a number.
std::optional<int> percentuale_digitata(const QString& testo);

// qorv%.dat is written off the calling thread, after the writes queued before it
// (file::accoda_scrittura); its readers here wait for them (carica_elenco), as a reader of it
// elsewhere must (file::attendi_scritture).
// Opening the panel: the ten names of qorv.dat (written with the defaults when missing) and the
// percentages of qorv%.dat by position (written with those names and 0 when missing, queued). A
// short or damaged qorv%.dat keeps its readable values (avviso) and is left as it is.
struct PannelloPercentuali {
    QStringList nomi;
    Percentuali percentuali{};
    QString avviso;
};
PannelloPercentuali apri_percentuali(const QString& cartella_programma);

// Confirming the panel: writes qorv%.dat with `nomi` and the typed percentages, queued; the future
// gives false when the write failed (the old file then stays as it was). A text that is not a
// number keeps the percentage that line had (`precedenti`), so the file stays complete.
QFuture<bool> conferma_percentuali(const QString& cartella_programma, const QStringList& nomi, const QStringList& testi,
                                   const Percentuali& precedenti);

// percentuale_resa_qorv: the percentage of the first line of qorv%.dat whose name equals `nome`
// exactly (case and blanks count), read to the end of the file; 0 when none. Missing files are
// written with the defaults as the panel does (qorv%.dat queued). Changes no box of any window.
float percentuale_resa_qorv(const QString& cartella_programma, const QString& nome);

} // namespace vm::compagno

namespace vm::compagno {
// One line "name",flag of qorv.dat or of an odds group; throws seq::DamagedFile when the line is
// not a text followed by a flag (a number or a quoted number), or the name could not be written
// back (a double quote or a control character).
Bookmaker leggi_riga_bookmaker(const QByteArray& linea);
// The same check for a name and a flag read elsewhere (a development file keeps the list as
// texts): the bookmaker they make, or seq::DamagedFile when qorv.dat's reader would refuse them.
Bookmaker bookmaker_da_valori(const QString& nome, const QVariant& flag);
} // namespace vm::compagno
