#pragma once
// Making a new archive file of the archives folder (a cup, a grand-prix season): the lowest free
// numbered name, and a database built beside under a scratch name and put in place only once
// whole, so that no half-made archive is ever listed and an existing file is never replaced.
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace vm::db { class Database; }

namespace vm::archivi {

// `prefisso` + the lowest number 0001..`massimo` (four digits) + ".mdb" whose file does not
// exist in `cartella`; nullopt when all are taken.
std::optional<QString> primo_nome_libero(const std::filesystem::path& cartella, const QString& prefisso,
                                         int massimo = 9998);

// Creates `file` (which must not exist) as a new database whose contents `costruisci` writes in
// one transaction. Built under a scratch name in the same folder, linked into place, the folder
// synced. Throws std::exception on any failure; nothing is then left on disk.
void crea_accanto(const std::filesystem::path& file, const std::function<void(db::Database&)>& costruisci);

// Whether a competition name can be stored and listed: not empty once trimmed, and without a
// double quotation mark (the list files hold it between quotes), and every character one that
// the list files can carry (Windows-1252).
bool nome_competizione_valido(const QString& serie);

} // namespace vm::archivi
