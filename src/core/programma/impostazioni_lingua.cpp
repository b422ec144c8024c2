/*
 * Chooses a setting's text by language, with the Italian text as the fallback.
 */
#include "core/programma/impostazioni_lingua.h"
#include "core/programma/impostazioni.h"
#include "core/translation/lingua.h"

namespace vm::programma {

QString impostazione_in_lingua(const QString& chiave, const QString& lingua, const QString& predefinito) {
    const QString italiano = impostazione(chiave, predefinito);
    if (lingua == vm::lingua::kItaliano || lingua.isEmpty()) return italiano;
    // Read without `predefinito`, so that a missing text comes back empty and the Italian one is
    // used.
    const QString proprio = impostazione(chiave + u'_' + lingua);
    return proprio.isEmpty() ? italiano : proprio;
}

} // namespace vm::programma
