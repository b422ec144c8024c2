/*
 * Splits raw bytes into lines without their ends, dropping just one final empty piece, and screens
 * texts for characters that quoted values cannot hold.
 */
#include "core/companion/righe_testo.h"

namespace vm::compagno {

QList<QByteArray> righe_di(const QByteArray& dati) {
    QList<QByteArray> r = dati.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& l : r)
        if (l.endsWith('\r')) l.chop(1);
    return r;
}

bool testo_conservabile(const QString& testo) {
    for (const QChar c : testo)
        if (c == u'"' || c.category() == QChar::Other_Control) return false;
    return true;
}

} // namespace vm::compagno
