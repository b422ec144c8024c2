/*
 * Turns the generic rows of a list file into named records and finds one by series and season.
 * Each look-up reads the file again, so it sees the current contents, and returns the first match
 * among the rows read.
 */
#include "core/archives/championship/elenco.h"

#include "core/archives/liste.h"

namespace vm::campionato {

ElencoLetto leggi_elenco_letto(const std::filesystem::path& file) {
    ElencoLetto out;
    const auto letto = archivi::leggi_file_lista(file, 5);
    out.danno = letto.danno;
    for (const QStringList& v : letto.righe) out.righe.append({v[0], v[1], v[2], v[3], v[4]});
    return out;
}

QList<RigaElenco> leggi_elenco(const std::filesystem::path& file) { return leggi_elenco_letto(file).righe; }

std::optional<RigaElenco> cerca_riga(const std::filesystem::path& file, const QString& serie,
                                     const QString& stagione) {
    for (const auto& r : leggi_elenco(file))
        if (r.serie == serie && r.stagione == stagione) return r;
    return std::nullopt;
}

} // namespace vm::campionato
