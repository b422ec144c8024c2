#include "core/betting/vincita_massima.h"

#include "core/files/lettura_limitata.h"
#include "core/files/scrittura_tenuta.h"
#include "core/text/formats.h"
#include "core/text/numeri_letti.h"
#include "core/text/seqtext.h"

namespace vm::scommessa {

namespace {

// One number: a file past this bound is a damaged one.
constexpr qint64 limite = 4096;

// The writes of this file queued (accoda_vincita_massima).
file::ScritturaTenuta& in_coda() {
    static file::ScritturaTenuta c;
    return c;
}

void attendi_in_coda() { in_coda().attendi(); }

// Writes the line unless the file holds it already.
bool scrivi_se_cambiata(const std::filesystem::path& file, int posizione) {
    if (posizione < 0 || posizione >= posizioni_vincita_massima) return false;
    seq::Writer w;
    w.integer(posizione).endLine();
    const file::FileLetto attuale = file::leggi_limitato(file, limite);
    if (attuale.ok() && attuale.dati == w.bytes()) return true;
    return w.save(file);
}

} // namespace

std::optional<int> vincita_massima_scritta(const std::filesystem::path& file) {
    attendi_in_coda();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    try {
        seq::Reader r = seq::Reader::fromFile(file, limite);
        const double n = r.number();
        if (const auto p = fmt::intero_entro(n, 0, posizioni_vincita_massima - 1); p && *p == n) return *p;
    } catch (const seq::DamagedFile&) {
    }
    return std::nullopt;
}

int leggi_vincita_massima(const std::filesystem::path& file) {
    attendi_in_coda();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        scrivi_vincita_massima(file, posizione_vincita_massima_iniziale);
        return posizione_vincita_massima_iniziale;
    }
    // One that holds no valid position is left as it is (the initial position used).
    const std::optional<int> p = vincita_massima_scritta(file);
    return p ? *p : posizione_vincita_massima_iniziale;
}

bool scrivi_vincita_massima(const std::filesystem::path& file, int posizione) {
    attendi_in_coda();
    return scrivi_se_cambiata(file, posizione);
}

QFuture<bool> accoda_vincita_massima(const std::filesystem::path& file, int posizione) {
    return in_coda().accoda([file, posizione] { return scrivi_se_cambiata(file, posizione); });
}

QStringList lista_vincita_massima() {
    QStringList l;
    for (int p = 0; p < posizioni_vincita_massima; ++p) l << fmt::money(importo_vincita_massima(p));
    return l;
}

} // namespace vm::scommessa
