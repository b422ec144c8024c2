#include "core/text/indirizzo_mostrato.h"

namespace vm::fmt {

QString indirizzo_mostrato(const QString& indirizzo) {
    const qsizetype schema = indirizzo.indexOf(QLatin1String("://"));
    if (schema < 0) return indirizzo;
    const qsizetype inizio = schema + 3;
    qsizetype fine = inizio;
    while (fine < indirizzo.size() && indirizzo[fine] != u'/' && indirizzo[fine] != u'?' && indirizzo[fine] != u'#') ++fine;
    const qsizetype chiocciola = indirizzo.lastIndexOf(u'@', fine - 1);
    if (chiocciola < inizio) return indirizzo;
    return indirizzo.left(inizio) + indirizzo.mid(chiocciola + 1);
}

QString indirizzo_mostrato(const QUrl& indirizzo) { return indirizzo_mostrato(indirizzo.toString()); }

} // namespace vm::fmt
