#include "core/archives/importazione/doppioni.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace vm::archivi {

QList<NomiDoppi> nomi_doppi(const campionato::StagioneImportata& stagione) {
    struct Squadra {
        QSet<int> giornate;
        QSet<QString> incontri;  // "c|opponent" at home, "f|opponent" away
    };
    std::map<QString, Squadra> squadre;  // by name, sorted
    qsizetype piu_piena = 0;
    for (qsizetype g = 0; g < stagione.giornate.size(); ++g) {
        piu_piena = std::max(piu_piena, stagione.giornate[g].size());
        for (const auto& m : stagione.giornate[g]) {
            squadre[m.casa].giornate << int(g);
            squadre[m.casa].incontri << QStringLiteral("c|") + m.fuori;
            squadre[m.fuori].giornate << int(g);
            squadre[m.fuori].incontri << QStringLiteral("f|") + m.casa;
        }
    }
    QList<NomiDoppi> out;
    // Past half as many names again as a season can hold, the file is no season of spellings
    // (and the pairs are never looked for among a hostile file's thousands of names).
    if (qsizetype(squadre.size()) <= 2 * piu_piena || squadre.size() > 3 * std::size_t(campionato::massimo_partite_giornata))
        return out;
    // The match days most names play in: the middle of their counts.
    QList<qsizetype> conte;
    for (const auto& [nome, s] : squadre) conte << s.giornate.size();
    std::sort(conte.begin(), conte.end());
    const qsizetype tipiche = conte[conte.size() / 2];
    struct Coppia {
        QString a, b;
        qsizetype insieme;
    };
    QList<Coppia> coppie;
    QHash<QString, qsizetype> migliore;  // a name -> the most match days it plays with a partner
    for (auto a = squadre.begin(); a != squadre.end(); ++a)
        for (auto b = std::next(a); b != squadre.end(); ++b) {
            const Squadra &x = a->second, &y = b->second;
            const qsizetype insieme = x.giornate.size() + y.giornate.size();
            if (insieme < minimo_giornate_doppi || 4 * insieme < 3 * tipiche || x.giornate.intersects(y.giornate) ||
                x.incontri.intersects(y.incontri))
                continue;
            const bool primo_meno = x.giornate.size() <= y.giornate.size();
            coppie.append({primo_meno ? a->first : b->first, primo_meno ? b->first : a->first, insieme});
            for (const QString& n : {a->first, b->first}) migliore[n] = std::max(migliore.value(n), insieme);
        }
    // Of a name's partners, those that make the fullest season with it.
    for (const Coppia& c : coppie)
        if (c.insieme == migliore.value(c.a) && c.insieme == migliore.value(c.b)) out.append({c.a, c.b});
    std::sort(out.begin(), out.end(),
              [](const NomiDoppi& x, const NomiDoppi& y) { return std::pair(x.uno, x.altro) < std::pair(y.uno, y.altro); });
    return out;
}

} // namespace vm::archivi
