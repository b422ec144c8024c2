/*
 * Works out a new row order as a list of row numbers; the rows themselves are only read.
 */
#include "core/development/ordinamento.h"

#include <algorithm>
#include <numeric>

namespace vm::sviluppo {

std::vector<int> ordina_righe(const std::vector<ChiaveRiga>& righe, ColonnaOrdine colonna, bool crescente) {
    // -1, 0, 1 for rows a and b in ascending order of the column.
    auto confronta = [&](const ChiaveRiga& a, const ChiaveRiga& b) {
        switch (colonna) {
        case ColonnaOrdine::codice: return QString::compare(a.codice, b.codice, Qt::CaseInsensitive);
        case ColonnaOrdine::serie: return QString::compare(a.serie, b.serie, Qt::CaseInsensitive);
        case ColonnaOrdine::quota: return a.quota < b.quota ? -1 : (b.quota < a.quota ? 1 : 0);
        case ColonnaOrdine::partite: return a.origine - b.origine;
        case ColonnaOrdine::codice_numero: {
            // A code that is not a number reads as 0, so it sorts together with "0000".
            const long long x = a.codice.trimmed().toLongLong(), y = b.codice.trimmed().toLongLong();
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        }
        return 0;
    };
    std::vector<int> ordine(righe.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const int c = confronta(righe[std::size_t(a)], righe[std::size_t(b)]);
        // Descending order flips the test rather than the finished list, since reversing the list
        // would also swap rows with equal keys. Odds 2, 3, 2 in descending order give 1, 0, 2.
        return crescente ? c < 0 : c > 0;
    });
    return ordine;
}

} // namespace vm::sviluppo
