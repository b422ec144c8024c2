#include "core/analysis/piramide.h"

#include <algorithm>

namespace vm::analisi {

AvvisoPiramide avviso_piramide(qsizetype partite) {
    if (partite < 18) return AvvisoPiramide::troppo_poche;
    if (partite < 100) return AvvisoPiramide::consiglia_cento;
    return AvvisoPiramide::nessuno;
}

std::optional<SceltePiramide> scelte_piramide(const QList<RigaSistema>& righe, const QStringList& serie_partita) {
    // Each list is the records in match order, sorted by one event as the header sort sorts.
    QList<int> per_ordine(righe.size());
    for (qsizetype i = 0; i < righe.size(); ++i) per_ordine[i] = int(i);
    std::stable_sort(per_ordine.begin(), per_ordine.end(),
                     [&](int a, int b) { return righe[a].ordine < righe[b].ordine; });
    QList<RigaSistema> base;
    for (int i : per_ordine) base << righe[i];
    const auto lista = [&](int codice) {
        QList<const RigaSistema*> l;
        for (int i : ordina(base, codice - 3)) l << &base[i];
        return l;
    };

    SceltePiramide p;
    const auto leggi = [&](SceltaPiramide& s, const RigaSistema& r) {
        s.casa = r.casa.value_or(QString());
        s.fuori = r.fuori.value_or(QString());
        s.serie = r.ordine >= 0 && r.ordine < serie_partita.size() ? serie_partita[r.ordine].left(13) : QString();
    };
    const auto doppione = [&](int scelta) {
        for (int k = 0; k < 10; ++k)
            if (k != scelta && p.scelte[size_t(k)].casa == p.scelte[size_t(scelta)].casa &&
                p.scelte[size_t(k)].fuori == p.scelte[size_t(scelta)].fuori)
                return true;
        return false;
    };
    // Rows from `da` (0-based) on, at most `tentativi` of them (0: no limit); the row taken, or
    // -1 when every row tried was a duplicate or beyond the list.
    const auto cerca = [&](int scelta, const QList<const RigaSistema*>& l, int da, int tentativi) {
        for (int t = 0; tentativi == 0 || t < tentativi; ++t) {
            const int riga = da + t;
            if (riga >= l.size()) {
                if (tentativi == 0) return -1;
                continue;  // beyond the list: the pick as it was, a duplicate
            }
            leggi(p.scelte[size_t(scelta)], *l[riga]);
            if (!doppione(scelta)) return riga;
        }
        return -1;
    };

    const auto uno = lista(3);
    for (int k = 0; k < 3; ++k)
        if (k < uno.size()) leggi(p.scelte[size_t(k)], *uno[k]);
    if (const auto due = lista(5); !due.isEmpty()) leggi(p.scelte[3], *due[0]);
    const auto gg = lista(19);
    if (cerca(4, gg, 0, 19) < 0) return std::nullopt;
    if (cerca(5, lista(30), 0, 19) < 0) return std::nullopt;
    const auto under = lista(29);
    const int riga7 = cerca(6, under, 0, 19);
    if (riga7 < 0) return std::nullopt;
    if (cerca(7, under, riga7 + 1, 0) < 0) return std::nullopt;
    if (cerca(8, gg, 1, 19) < 0) return std::nullopt;
    if (cerca(9, lista(20), 0, 19) < 0) return std::nullopt;
    return p;
}

} // namespace vm::analisi
