#pragma once
// Reading a file of the program folder whole, within a bound of its own: whatever the user (or
// anything else) put in a file's place, the program neither waits on it nor takes more memory
// than its bound. The file is opened without waiting (a FIFO without a writer would block the
// open, and then the read, for ever) and judged by what was opened, not by its name: anything but
// a regular file (a folder, a device, a FIFO) is refused unread. The bound is applied while
// reading: at most one byte past it is read, so a file that grows meanwhile, or /dev/zero linked
// in its place, costs the bound and no more. Each reader states its bound once, beside its format.
#include <QByteArray>
#include <QString>

#include <filesystem>

namespace vm::file {

enum class EsitoLettura {
    letto,          // `dati` holds the whole file
    assente,        // no such file
    non_ordinario,  // a folder, a device, a FIFO...: not read
    troppo_grande,  // over the bound: `dati` holds its first `limite` bytes
    illeggibile,    // it cannot be opened or read
};

struct FileLetto {
    EsitoLettura esito = EsitoLettura::illeggibile;
    QByteArray dati;
    int errore_sistema = 0;  // for illeggibile: the system's error (errno), 0 when not known
    bool ok() const { return esito == EsitoLettura::letto; }
};

// The bytes of `file`, at most `limite` of them, as above.
FileLetto leggi_limitato(const std::filesystem::path& file, qint64 limite);
FileLetto leggi_limitato(const QString& file, qint64 limite);

// Why a file was not read, translated: "Non è un file ordinario (una cartella, un dispositivo o
// una FIFO)", "Il file supera il limite di 1 MiB" (the bound said in KiB or MiB), the system's
// own reason for a file it would not open or read, in the program's language ("Permesso negato",
// lingua::motivo_di_sistema),
// "Impossibile leggere il file" when it gave none, "File mancante" for a missing one; empty for a
// file read.
QString perche_non_letto(const FileLetto& letto, qint64 limite);
// A file of the folder that a task needs and that was not read: the sentence opens with
// testo_file_non_letto, its detail names the file and why ("nomi_club.tsv: " and
// perche_non_letto); file_non_letto is the whole sentence, translated.
inline constexpr const char* testo_file_non_letto = "Impossibile leggere il file";
QString dettaglio_non_letto(const QString& nome, const FileLetto& letto, qint64 limite);
QString file_non_letto(const QString& nome, const FileLetto& letto, qint64 limite);

} // namespace vm::file
