#include "core/analysis/giornata.h"

#include "core/db/database.h"

#include <array>

namespace vm::analisi {

namespace {

// A match without result: both goal texts present and empty once trimmed. A Null leaves the
// pair uncounted, as the walk has always taken it.
bool senza_risultato(const QVariant& casa, const QVariant& fuori) {
    return casa.isValid() && fuori.isValid() && casa.toString().trimmed().isEmpty() &&
           fuori.toString().trimmed().isEmpty();
}

} // namespace

UltimaGiornata ind_ult_giorn(const std::filesystem::path& archivio, int squadre) {
    const UltimaGiornata fallita{1, UltimaGiornata::illeggibile};
    try {
        auto db = db::Database::open(archivio, /*readOnly=*/true);
        auto st = db.prepare(QStringLiteral("SELECT * FROM \"calendario\" ORDER BY rowid"));
        const int colonne = st.columnCount();  // the table's fields
        if (colonne < 23) return fallita;
        while (st.step()) {
            constexpr std::array<int, 7> provate{4, 5, 10, 11, 16, 17, 22};
            bool tutte_null = true;
            for (int p : provate) tutte_null = tutte_null && !st.value(p).isValid();

            int senza = 0;
            if (!tutte_null) {
                for (int p : {4, 10, 16}) senza += senza_risultato(st.value(p), st.value(p + 1)) ? 1 : 0;
                senza += colonne > 23 ? (senza_risultato(st.value(22), st.value(23)) ? 1 : 0) : 1;
            }
            if (tutte_null || senza >= 3) {
                bool ok = false;
                const int giornata = st.value(1).toString().trimmed().toInt(&ok);
                if (!ok) return fallita;
                return {giornata, UltimaGiornata::in_corso};
            }
        }
        return {2 * squadre - 2, UltimaGiornata::terminata};
    } catch (const std::exception&) {
        return fallita;
    }
}

} // namespace vm::analisi
