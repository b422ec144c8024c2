/*
 * Works on the first three texts of the grid rows: series, home and away. Labels come from fixed
 * tables, duplicates are found by a joined key, and the filter is a round trip: trova_serie
 * collects one flag per series and applica_filtro writes the flags back to the rows.
 */
#include "core/companion/serie.h"

#include <QHash>
#include <QSet>

namespace vm::compagno {

QString etichetta_campionato(const QString& codice) {
    static const QHash<QString, QString> inglesi{{"UK1", "UK P.L."}, {"UK2", "UK 1"}, {"UK3", "UK 2"}, {"UK4", "UK 3"}};
    return inglesi.value(codice, codice);
}

QString abbrevia_serie(const QString& competizione) {
    // The keys stay in lower case, because the lookup lowers the name first.
    static const QHash<QString, QString> coppe{{"coppa uefa", "C.Uefa"},
                                                {"uefa champions league", "Champ.L."},
                                                {"coppa italia", "C.Italia"},
                                                {"uefa intertoto", "Intertoto"},
                                                {"amichevoli ed europei", "Amich."}};
    return coppe.value(competizione.toLower(), competizione.left(8));
}

int togli_doppioni(QList<RigaQuote>& righe) {
    QSet<QString> visti;
    const qsizetype prima = righe.size();
    righe.removeIf([&](const RigaQuote& r) {
        // The NUL between the texts keeps "ab" + "c" apart from "a" + "bc".
        const QString chiave = r.testi[0] + QChar(0) + r.testi[1] + QChar(0) + r.testi[2];
        if (visti.contains(chiave)) return true;
        visti.insert(chiave);
        return false;
    });
    return int(prima - righe.size());
}

QList<SerieFiltro> trova_serie(const QList<RigaQuote>& righe) {
    QList<SerieFiltro> l;
    QSet<QString> viste;
    for (const RigaQuote& r : righe)
        if (!viste.contains(r.testi[0])) {
            viste.insert(r.testi[0]);
            l.append({r.testi[0], !r.nascosta});
        }
    return l;
}

void applica_filtro(QList<RigaQuote>& righe, const QList<SerieFiltro>& filtro) {
    QHash<QString, bool> visibile;
    // Of two entries for the same series the first one decides.
    for (const SerieFiltro& s : filtro)
        if (!visibile.contains(s.serie)) visibile.insert(s.serie, s.visibile);
    for (RigaQuote& r : righe)
        if (const auto it = visibile.constFind(r.testi[0]); it != visibile.cend()) r.nascosta = !*it;
}

} // namespace vm::compagno
