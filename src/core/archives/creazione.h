#pragma once
// Making and removing the numbered archive files of the archives folder (a cup, a grand-prix
// season): the lowest free numbered name, and a database built beside under a scratch name and put
// in place only once whole, so that no half-made archive is ever listed and an existing file is
// never replaced. A kind gives its prefix, its name check and its tables; the steps are these.
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace vm::db { class Database; }

namespace vm::archivi {

inline constexpr int massimo_archivi = 9998;
inline constexpr const char* testo_limite_archivi =
    "La quantità di campionati in archivio ha superato il limite consentito";
inline constexpr const char* testo_nome_non_valido = "Inserire un nome valido per la competizione";

// A kind's numbered archive files: `prefisso` + four digits + ".mdb", and the kind's own check of
// a name (a path or another file never passes).
struct FileArchivio {
    const char* prefisso;
    bool (*valido)(const QString& nome);
};

// `prefisso` + the lowest number 0001..`massimo` (four digits) + ".mdb" whose file does not
// exist in `cartella`; nullopt when all are taken.
std::optional<QString> primo_nome_libero(const std::filesystem::path& cartella, const QString& prefisso,
                                         int massimo = 9998);

// Creates `file` (which must not exist) as a new database whose contents `costruisci` writes in
// one transaction. Built under a scratch name in the same folder, linked into place, the folder
// synced. Throws std::exception on any failure; nothing is then left on disk.
void crea_accanto(const std::filesystem::path& file, const std::function<void(db::Database&)>& costruisci);

// Puts the finished database `fatto` in place as `file` (same file system) without ever replacing
// a file: linked, `fatto` removed, the folder synced. false, with `fatto` left, when `file`
// exists; throws std::exception when the link fails otherwise.
bool collega_al_posto(const std::filesystem::path& fatto, const std::filesystem::path& file);

// The archive's full path; throws vm::campionato::ErroreArchivio ("Nome di archivio non valido")
// for a name that is not one of the kind's.
std::filesystem::path percorso_valido(const std::filesystem::path& cartella, const QString& nome, const FileArchivio& tipo);

// The one creator of a kind's archives. Creates the archive `nome` (one of the kind's names that
// must not exist) or, when `nome` is empty, the lowest free one, with the contents `costruisci`
// writes (the tables and the desc row of `serie`). Returns the name. Throws
// vm::campionato::ErroreArchivio: testo_limite_archivi when all massimo_archivi names are taken,
// testo_nome_non_valido for a competition name nome_competizione_valido refuses,
// "Impossibile creare la competizione" when the file cannot be made (nothing is left on disk).
// The list file is the caller's to rebuild.
QString crea_archivio(const std::filesystem::path& cartella, const FileArchivio& tipo, const QString& serie,
                      const QString& nome, const std::function<void(db::Database&)>& costruisci);

// Deletes the archive file; throws vm::campionato::ErroreArchivio
// ("Impossibile eliminare la competizione") when the name is not one of the kind's or the file
// cannot be removed (it then stays).
void elimina_archivio(const std::filesystem::path& cartella, const QString& nome, const FileArchivio& tipo);

// Whether a competition name can be stored and listed: not empty once trimmed, and without a
// double quotation mark (the list files hold it between quotes), and every character one that
// the list files can carry (Windows-1252).
bool nome_competizione_valido(const QString& serie);

} // namespace vm::archivi
