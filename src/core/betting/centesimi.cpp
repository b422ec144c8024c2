/*
 * Writes whole hundredths by integer division: 1005 gives 10 and 5, padded to "10,05".
 */
#include "core/betting/centesimi.h"

namespace vm::scommessa {

QString testo_centesimi(int centesimi) {
    const QString parte = QString::number(centesimi % 100);
    return QString::number(centesimi / 100) + QLatin1Char(',') + (parte.size() < 2 ? QLatin1Char('0') + parte : parte);
}

} // namespace vm::scommessa
