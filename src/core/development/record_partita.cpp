/*
 * Turns match rows into "#"-separated records and keeps the set-up copy and row order beside them,
 * which a later sort leaves untouched.
 */
#include "core/development/record_partita.h"
#include <QStringList>

#include <algorithm>
#include <limits>

namespace vm::sviluppo {

QString record_partita(const RigaPartita& r, int riga) {
    const QStringList campi{r.palinsesto, r.codice,  r.partita, r.tipo_evento,
                            r.evento,     r.serie,   r.quota,   QString::number(riga)};
    // The leading "#" makes field 0 empty, so palinsesto is field 1 and the row number field 8.
    return QLatin1Char('#') + campi.join(QLatin1Char('#'));
}

std::int32_t numero_codice(const QString& codice) {
    qsizetype i = 0;
    while (i < codice.size() && codice[i] == u' ') ++i;
    // Held in 64 bits and capped after each digit, so a long code stops at 2147483647 instead of
    // overflowing. "0040" gives 40.
    std::int64_t n = 0;
    for (; i < codice.size() && codice[i].isDigit(); ++i)
        n = std::min<std::int64_t>(n * 10 + codice[i].digitValue(), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(n);
}

void PartiteSviluppo::ridimensiona_quote(int n) {
    // One item more than n, because rows count from 1.
    const auto dim = static_cast<std::size_t>(n + 1);
    partite_origine.assign(dim, QString());
    ordine_partite.assign(dim, 0);
    quote_bookmaker.assign(dim, {});
    codici_bookmaker.assign(dim, {});
}

void PartiteSviluppo::carica_strPartite(const std::vector<RigaPartita>& righe, bool ordinamento) {
    strPartite.assign(righe.size() + 1, QString());
    for (std::size_t i = 0; i < righe.size(); ++i)
        strPartite[i + 1] = record_partita(righe[i], static_cast<int>(i + 1));
    if (ordinamento) return;
    partite_origine = strPartite;
    ordine_partite.assign(strPartite.size(), 0);
    for (std::size_t i = 1; i < ordine_partite.size(); ++i) ordine_partite[i] = static_cast<std::int32_t>(i);
}

} // namespace vm::sviluppo
