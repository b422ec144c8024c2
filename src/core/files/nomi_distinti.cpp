#include "core/files/nomi_distinti.h"

#include <QList>

namespace vm::file {

namespace {

// The last `n` pieces of a path's pieces, joined; the whole path when there are no more.
QString coda(const QString& percorso, const QStringList& pezzi, qsizetype n) {
    if (n >= pezzi.size()) return percorso;
    return pezzi.sliced(pezzi.size() - n).join(u'/');
}

} // namespace

QStringList nomi_distinti(const QStringList& percorsi) {
    QList<QStringList> pezzi;
    for (const QString& p : percorsi) pezzi << p.split(u'/', Qt::SkipEmptyParts);
    QStringList nomi;
    for (qsizetype i = 0; i < percorsi.size(); ++i) {
        qsizetype n = 1;
        // One more folder while another path ends the same way.
        const auto uguale = [&](qsizetype j) {
            return j != i && coda(percorsi[j], pezzi[j], n) == coda(percorsi[i], pezzi[i], n);
        };
        for (qsizetype j = 0; j < percorsi.size() && n < pezzi[i].size();)
            if (uguale(j)) {
                ++n;
                j = 0;
            } else {
                ++j;
            }
        nomi << coda(percorsi[i], pezzi[i], n);
    }
    return nomi;
}

} // namespace vm::file
