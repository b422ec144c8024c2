/*
 * Derives season labels from the ticked rows, dropping repeats as they come up.
 */
#include "core/analysis/stagioni_elencate.h"

#include "core/analysis/nomi.h"

namespace vm::analisi {

QStringList stagioni_elencate(const SceltaAnalisi& scelta) {
    QStringList stagioni;
    for (const SceltaCampionato& c : scelta.campionati) {
        if (!c.spuntato || c.ultima_stagione.isEmpty()) continue;
        QString s = c.ultima_stagione;
        if (scelta.stagione_da == Stagione::precedente) {
            // Each part is lowered on its own, so a label of one year, having no slash, takes the
            // same path as a double one.
            QStringList prima;
            for (const QString& anno : s.split(u'/')) prima << QString::number(valore_iniziale(anno) - 1);
            s = prima.join(u'/');
        }
        if (!stagioni.contains(s)) stagioni << s;
    }
    return stagioni;
}

} // namespace vm::analisi
