#include "core/archives/championship/compattazione.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/compattazione.h"

namespace vm::campionato {

void compatta_archivio(const std::filesystem::path& cartella, const QString& nome) {
    archivi::compatta(percorso_archivio(cartella, nome), QStringLiteral("calendario"),
                      QStringLiteral("Impossibile compattare il campionato"));
}

} // namespace vm::campionato
