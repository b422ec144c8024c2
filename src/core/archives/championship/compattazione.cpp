/*
 * Clears a leftover scratch database and its journal, then compacts the season archive in place;
 * errors of the two removals are ignored, so a missing leftover does not stop the compaction.
 */
#include "core/archives/championship/compattazione.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/compattazione.h"

namespace vm::campionato {

void compatta_archivio(const std::filesystem::path& cartella, const QString& nome) {
    std::error_code ec;
    std::filesystem::remove(cartella / nome_db_compattazione, ec);
    std::filesystem::remove(cartella / (std::string(nome_db_compattazione) + "-journal"), ec);
    archivi::compatta(percorso_archivio(cartella, nome), QStringLiteral("calendario"),
                      QStringLiteral("Impossibile compattare il campionato"));
}

} // namespace vm::campionato
