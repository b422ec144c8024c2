#pragma once
// The interface language: the language file `lang` of the program folder (one quoted word,
// "italiano" or "inglese") and the change of language.
#include <QFuture>
#include <QString>
#include <filesystem>
#include <optional>

namespace vm::lingua {

inline const QString kItaliano = QStringLiteral("italiano");
inline const QString kInglese = QStringLiteral("inglese");

// Whether a text names one of the two languages of the translation table.
bool lingua_valida(const QString& lingua);

// The language written in a language file (its first value; at most massimo_file_lingua bytes are
// read, whatever the file's size); nullopt when the file is missing, cannot be read or is not a
// regular file (file::leggi_limitato).
inline constexpr qint64 massimo_file_lingua = 4096;
std::optional<QString> leggi_file_lingua(const std::filesystem::path& file);
// Writes the language as one quoted word; false (and the old file kept) on failure.
bool scrivi_file_lingua(const std::filesystem::path& file, const QString& lingua);

// The language file of the program folder.
std::filesystem::path file_lingua();

// The file is written off the calling thread through the ordered write queue; its readers here
// wait for a write on its way.
// Reads `lang` into stato().lingua (writing "italiano" when the file is missing; a file naming no
// known language, or a damaged one, means Italian and is left as it is). Returns the language as
// the file gives it, empty when it could not be read.
QString leggi_lingua_programma();

// The language that the `lang` file of the program folder `cartella` names, the file only read;
// empty when it is missing, damaged or names no known language. The command line takes the
// language of its messages from here, as it writes nothing before it holds the folder.
QString lingua_della_cartella(const QString& cartella);

// Start of a program: reads `lang` into stato().lingua (writing "italiano" when the file is
// missing) and sets lingua_origine to "italiano". A file naming no known language leaves the
// interface in Italian.
void carica_lingua();

// Change of language: lingua_origine takes the old language, lingua the new one, and `lang` is
// rewritten off the calling thread: the future gives false when the file could not be written
// (the change holds for this run).
QFuture<bool> cambia_lingua(const QString& nuova);

} // namespace vm::lingua
