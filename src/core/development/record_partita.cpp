#include "core/development/record_partita.h"
#include <QStringList>

namespace vm::sviluppo {

QString record_partita(const RigaPartita& r, int riga) {
    const QStringList campi{r.palinsesto, r.codice,  r.partita, r.tipo_evento,
                            r.evento,     r.serie,   r.quota,   QString::number(riga)};
    return QLatin1Char('#') + campi.join(QLatin1Char('#'));
}

} // namespace vm::sviluppo
