#pragma once
// Compacting a season archive: the compacted copy is made beside the archive (dbtmp.mdb in the
// archives folder) and then renamed over it, so that a whole copy is on disk at every moment.
#include <QString>
#include <filesystem>

namespace vm::campionato {

inline constexpr const char* nome_db_compattazione = "dbtmp.mdb";

// Compacts the archive `nome` of `cartella`; the archive must not be open. A scratch copy left
// by an earlier run is removed first. Throws ErroreArchivio when the copy cannot be made or put
// in place; the archive is then left as it was and the scratch copy removed.
void compatta_archivio(const std::filesystem::path& cartella, const QString& nome);

} // namespace vm::campionato
