/*
 * Builds the sign combinations the developments walk and refreshes the bookmaker percentages in
 * the shared calculation state.
 */
#include "core/companion/calcolo.h"

#include "core/text/formats.h"

namespace vm::compagno {

namespace {
// Grows from one empty prefix, without which the loops would yield nothing; each pass multiplies
// the rows by the number of signs: 1, 3, 9 for pairs with the draw.
QStringList combinazioni(int lunghezza, bool escludi_x) {
    const QStringList segni = escludi_x ? QStringList{"1", "2"} : QStringList{"1", "X", "2"};
    QStringList r{QString()};
    for (int i = 0; i < lunghezza; ++i) {
        QStringList prossime;
        for (const QString& prefisso : r)
            for (const QString& s : segni) prossime << (prefisso.isEmpty() ? s : prefisso + ' ' + s);
        r = prossime;
    }
    return r;
}
} // namespace

QStringList doppie(bool escludi_x) { return combinazioni(2, escludi_x); }
QStringList terzine(bool escludi_x) { return combinazioni(3, escludi_x); }

void aggiorna_percentuali_copia(StatoCalcolo& stato, const QStringList& nomi_griglia, const QString& cartella_programma) {
    const int righe = int(stato.copia_calcolo.size());
    // Stops at the shorter of the two: 6 rows with 4 names update rows 1 to 3.
    for (int r = 1; r <= righe - 2 && r < nomi_griglia.size(); ++r)
        stato.copia_calcolo[r][5] = fmt::singleText(percentuale_resa_qorv(cartella_programma, nomi_griglia[r]));
}

StatoCalcolo& stato_calcolo() {
    static StatoCalcolo s;
    return s;
}

} // namespace vm::compagno
