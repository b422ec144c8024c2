#pragma once
// Compacting an archive of any kind (a championship, a cup, a grand prix) in place, with the
// database engine's own VACUUM on a connection of this program. The engine rebuilds the file
// under its write lock and through its own rollback journal, so that another program holding the
// archive open (the companion's cup chooser writes its flags into cup archives) only waits: no
// file is ever renamed over one that another connection may hold, whose journal would then be
// played back into the wrong file.
#include "core/translation/traduci.h"

#include <QString>
#include <filesystem>

namespace vm::archivi {

// What the user is told when the archive stays locked by the other program past the wait.
inline constexpr const char* testo_archivio_in_uso = lingua::da_tradurre("archivio in uso");

// Compacts `file`, which must pass the integrity check and hold `tabella` first (a damaged
// archive is not rebuilt). Throws vm::campionato::ErroreArchivio: testo_archivio_in_uso when
// another connection keeps the archive locked longer than the busy time-out; `testo` for any
// other failure (missing file, not a database, damaged). The archive is then as it was.
void compatta(const std::filesystem::path& file, const QString& tabella, const QString& testo);

// Whether `file` has free pages that a compaction would give back (read only; true when it cannot
// be read, for the compaction to say why). A compaction of an archive without any would rewrite
// it, and give back nothing.
bool spazio_da_rendere(const std::filesystem::path& file);

} // namespace vm::archivi
