/*
 * Converts between the texts of boxes and cells and the stored digit texts, and reads the number
 * at the front of a text. The letters belong to the arrival column only and are never stored from
 * there. An arrival "C" is kept as "75" and shown as "C" again, while a starting "75" shows its
 * digits.
 */
#include "core/archives/grandprix/posizioni.h"

namespace vm::gp {

QString codice_da_casella(const QString& testo, Colonna colonna) {
    const QString t = testo.trimmed();
    if (t.isEmpty()) return QString::fromLatin1(pos_vuota);
    if (colonna == Colonna::arrivo) {
        // Capitals only: "n" matches neither letter and is stored as typed.
        if (t == QLatin1String("N")) return QString::fromLatin1(pos_non_classificato);
        if (t == QLatin1String("C")) return QString::fromLatin1(pos_classificato);
    }
    return t;
}

QString codice_mostrato(const QVariant& valore, Colonna colonna) {
    if (!valore.isValid() || valore.isNull()) return {};
    const QString t = valore.toString();
    if (t == QLatin1String(pos_vuota)) return {};
    if (colonna == Colonna::arrivo) {
        if (t == QLatin1String(pos_non_classificato)) return QStringLiteral("N");
        if (t == QLatin1String(pos_classificato)) return QStringLiteral("C");
    }
    return t;
}

int valore_posizione(const QString& testo) {
    qsizetype i = 0;
    while (i < testo.size() && testo[i].isSpace()) ++i;
    long long n = 0;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
        n = n * 10 + (testo[i].unicode() - '0');
        if (n > 1'000'000'000) break;  // no place or race number is near this
    }
    return int(n);
}

int numero_gp(const QString& testo) { return valore_posizione(testo); }

} // namespace vm::gp
