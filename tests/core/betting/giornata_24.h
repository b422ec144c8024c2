#pragma once
// Match day 24 of Serie A 2024/2025 as the results file of the sample archives gives it, and the
// few events the win-check tests play, judged straight from the final score.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace prova {

struct PartitaCsv {
    QString casa, fuori;
    int h = 0, a = 0;
};

inline QList<PartitaCsv> giornata_24() {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/data/results/A_2024-2025.csv"));
    QList<PartitaCsv> partite;
    if (!f.open(QIODevice::ReadOnly)) return partite;
    for (const QString& riga : QString::fromUtf8(f.readAll()).split('\n')) {
        const QStringList c = riga.trimmed().split(',');
        if (c.size() == 8 && c[1] == "24") partite.push_back({c[2], c[3], c[6].toInt(), c[7].toInt()});
    }
    return partite;
}

inline bool vinto(int codice, const PartitaCsv& p) {
    switch (codice) {
    case 3: return p.h > p.a;
    case 4: return p.h == p.a;
    case 5: return p.h < p.a;
    case 13: return p.h != p.a;
    case 19: return p.h > 0 && p.a > 0;
    case 20: return !(p.h > 0 && p.a > 0);
    case 29: return p.h + p.a <= 2;
    case 30: return p.h + p.a >= 3;
    default: return false;
    }
}

} // namespace prova
