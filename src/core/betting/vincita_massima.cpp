#include "core/betting/vincita_massima.h"

#include "core/text/formats.h"
#include "core/text/seqtext.h"

namespace vm::scommessa {

QStringList lista_vincita_massima() {
    QStringList l;
    for (int i = 0; i < voci_vincita_massima; ++i) l << fmt::money(vincita_massima_da_indice(i));
    return l;
}

int vincita_massima_da_indice(int indice) { return (indice + 1) * 1000; }

int leggi_indice_vincita_massima(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) {
        scrivi_indice_vincita_massima(file, indice_vincita_massima_iniziale);
        return indice_vincita_massima_iniziale;
    }
    try {
        seq::Reader r = seq::Reader::fromFile(file);
        const long long i = r.integer();
        if (i <= 0 || i >= voci_vincita_massima) return indice_vincita_massima_iniziale;
        return int(i);
    } catch (const seq::DamagedFile&) {
        return indice_vincita_massima_iniziale;
    }
}

bool scrivi_indice_vincita_massima(const std::filesystem::path& file, int indice) {
    if (indice < 0 || indice >= voci_vincita_massima) return false;
    seq::Writer w;
    w.integer(indice).endLine();
    return w.save(file);
}

} // namespace vm::scommessa
