#pragma once
// Compacting a season archive, in place (vm::archivi::compatta). Earlier versions compacted into a
// scratch copy dbtmp<unique>.mdb beside the archive; one left by a cut run is removed at the next
// start (vm::archivi::recupera_archivi).
#include <QString>
#include <filesystem>

namespace vm::campionato {

// The prefix of every scratch file of an earlier version's compaction; "dbtmp.mdb" itself is the
// single scratch file of the oldest ones.
inline constexpr const char* prefisso_db_compattazione = "dbtmp";
inline constexpr const char* nome_db_compattazione = "dbtmp.mdb";

// Compacts the archive `nome` of `cartella`; a dbtmp.mdb left by an earlier version is removed
// first. Throws ErroreArchivio (the compaction failed, the archive is in use by another program,
// or the name is no season archive's) with the archive as it was.
void compatta_archivio(const std::filesystem::path& cartella, const QString& nome);

} // namespace vm::campionato
