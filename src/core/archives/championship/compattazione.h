#pragma once
// Compacting a season archive: the compacted copy is made beside the archive, in a scratch file of
// its own (dbtmp<unique>.mdb in the archives folder, so that two compactions never share one), and
// then renamed over it, so that a whole copy is on disk at every moment. A scratch file left by a
// compaction that was cut short is removed at the next start (vm::archivi::recupera_archivi).
#include <QString>
#include <filesystem>

namespace vm::campionato {

// The prefix of every scratch file of a compaction; "dbtmp.mdb" itself is the single scratch
// file of earlier versions.
inline constexpr const char* prefisso_db_compattazione = "dbtmp";
inline constexpr const char* nome_db_compattazione = "dbtmp.mdb";

// Compacts the archive `nome` of `cartella`; the archive must not be open. A dbtmp.mdb left by an
// earlier version is removed first. Throws ErroreArchivio when the copy cannot be made or put in
// place; the archive is then left as it was and the scratch copy removed. Once renamed into place
// the folder is synced, so that a power cut leaves the old archive or the compacted one.
void compatta_archivio(const std::filesystem::path& cartella, const QString& nome);

// The same procedure for any archive file of the folder (a cup archive too): the copy must hold
// `tabella` and pass the integrity check before it takes the file's place. Throws (vm::db::Error
// or std::exception) with the file as it was and no scratch copy left.
void compatta_file(const std::filesystem::path& file, const QString& tabella);

} // namespace vm::campionato
