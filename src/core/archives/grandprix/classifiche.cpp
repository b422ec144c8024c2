/*
 * Computes standings, the season summary grid and grid sizes from the rows of a grand-prix
 * archive, without touching the database. The archive type selects a points table, punti turns a
 * finishing place into points, and the two standings add these up per driver or team before ordina
 * sorts and ranks them. The summary takes its row order from the drivers' standings and its
 * columns from the race dates, so a date stands for one grand prix throughout.
 */
#include "core/archives/grandprix/classifiche.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>

namespace vm::gp {

namespace {

// Entry posto - 1 holds the points of a place, and the length of each table decides how many
// places score.
constexpr std::array<int, 10> tabella_f1{25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
constexpr std::array<int, 15> tabella_moto{25, 20, 16, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Names that differ only in case fall back to an exact comparison, so different names never tie
// and the sorted order is fully determined.
bool prima_per_nome(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Highest points first, then name; ranks 1..n.
void ordina(QList<VoceClassifica>& voci) {
    std::sort(voci.begin(), voci.end(), [](const VoceClassifica& a, const VoceClassifica& b) {
        return a.punti != b.punti ? a.punti > b.punti : prima_per_nome(a.nome, b.nome);
    });
    // Equal points do not share a rank: two entries on 25 points get 1 and 2, in name order.
    for (int i = 0; i < voci.size(); ++i) voci[i].posizione = i + 1;
}

// The rows in date order (then the session's own order), which the season walks follow.
QList<RigaGp> per_data(QList<RigaGp> righe) {
    // The sort must be stable to keep the given order among rows of one date.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaGp& a, const RigaGp& b) { return a.data < b.data; });
    return righe;
}

} // namespace

// Anything but exactly "moto", Null and empty included, is Formula 1.
Tipo tipo_archivio(const QString& squadre) { return squadre == QLatin1String("moto") ? Tipo::moto : Tipo::formula1; }

int posti_a_punti(Tipo tipo) { return tipo == Tipo::moto ? int(tabella_moto.size()) : int(tabella_f1.size()); }

int punti(Tipo tipo, const QString& pos_a) {
    const int n = posti_a_punti(tipo);
    // Places are compared as text, so "3" scores 15 in Formula 1 and 16 for motorcycles, while
    // "03" or a code that is not a place scores 0.
    for (int posto = 1; posto <= n; ++posto)
        if (pos_a == QString::number(posto)) return tipo == Tipo::moto ? tabella_moto[posto - 1] : tabella_f1[posto - 1];
    return 0;
}

QList<VoceClassifica> classifica_piloti(const QList<RigaGp>& righe, Tipo tipo) {
    QList<VoceClassifica> voci;
    QHash<QString, qsizetype> indice;
    // Walking by date makes the entry show the team of the driver's earliest race; a later change
    // of team adds points but does not alter it.
    for (const RigaGp& r : per_data(righe)) {
        auto it = indice.constFind(r.pilota);
        if (it == indice.constEnd()) {
            // The size is taken before the append, so it is the index of the entry added next.
            // Drivers without points are listed too.
            it = indice.insert(r.pilota, voci.size());
            voci << VoceClassifica{0, r.pilota, r.team, 0};
        }
        voci[*it].punti += punti(tipo, r.pos_a);
    }
    ordina(voci);
    return voci;
}

QList<VoceClassifica> classifica_squadre(const QList<RigaGp>& righe, Tipo tipo) {
    QList<VoceClassifica> voci;
    QHash<QString, qsizetype> indice;
    auto credita = [&](const RigaGp& r) {
        auto it = indice.constFind(r.team);
        if (it == indice.constEnd()) {
            it = indice.insert(r.team, voci.size());
            voci << VoceClassifica{0, r.team, {}, 0};
        }
        voci[*it].punti += punti(tipo, r.pos_a);
    };
    if (tipo == Tipo::formula1) {
        // Every driver counts: a team placed first and second in one race gets 25 + 18 = 43.
        for (const RigaGp& r : righe) credita(r);
    } else {
        // Each grand prix in place order: the first rider of a team met takes its credit.
        std::map<QDate, QList<const RigaGp*>> gran_premi;
        // The pointers refer to elements of righe, which stays unchanged while they are in use.
        for (const RigaGp& r : righe) gran_premi[r.data] << &r;
        for (auto& [data, gp] : gran_premi) {
            std::stable_sort(gp.begin(), gp.end(), [](const RigaGp* a, const RigaGp* b) {
                return valore_posizione(a->pos_a) < valore_posizione(b->pos_a);
            });
            QSet<QString> accreditate;
            for (const RigaGp* r : gp) {
                // Values from 100 up earn no credit. As the rows are in place order, a team second
                // and fifth gets 20, not 31, and a team with no row below 100 all season is
                // missing from the standings.
                if (valore_posizione(r->pos_a) >= 100 || accreditate.contains(r->team)) continue;
                accreditate.insert(r->team);
                credita(*r);
            }
        }
    }
    ordina(voci);
    return voci;
}

Riepilogo riepilogo(const QList<RigaGp>& righe, Tipo tipo, Vista vista) {
    Riepilogo out;
    const QList<RigaGp> ordinate = per_data(righe);
    QHash<QDate, int> colonna;
    for (const RigaGp& r : ordinate) {
        // The first row of a date creates the column and gives its heading, the first three
        // characters of the circuit.
        if (colonna.contains(r.data)) continue;
        colonna.insert(r.data, int(out.intestazioni.size()));
        out.intestazioni << r.circuito.left(3);
    }
    QHash<QString, int> riga;
    for (const VoceClassifica& v : classifica_piloti(righe, tipo)) {
        riga.insert(v.nome, int(out.piloti.size()));
        out.piloti << v.nome;
        // Each driver starts with an empty cell per race, which remains for races without a row
        // and lets the loop below assign by index.
        QStringList vuote;
        for (int i = 0; i < out.intestazioni.size(); ++i) vuote << QString();
        out.celle << vuote;
    }
    for (const RigaGp& r : ordinate) {
        QString cella;
        switch (vista) {
        case Vista::arrivo:
            cella = r.pos_a == QLatin1String(pos_classificato) || r.pos_a == QLatin1String(pos_non_classificato) ||
                            r.pos_a == QLatin1String(pos_vuota)
                        ? QString()
                        : r.pos_a;
            break;
        case Vista::partenza:
            // The starting place is shown only if an arrival entry exists.
            cella = r.pos_a == QLatin1String(pos_vuota) ? QString() : r.pos_p;
            break;
        case Vista::punti: {
            const int p = punti(tipo, r.pos_a);
            cella = p > 0 ? QString::number(p) : QString();
            break;
        }
        }
        // Both lookups succeed because the maps were built from these same rows; a missing key
        // would silently mean index 0.
        out.celle[riga.value(r.pilota)][colonna.value(r.data)] = cella;
    }
    return out;
}

Misura misura_griglia_piloti(int righe, int h) {
    // From 22 rows the height stops at 21 rows and the width grows by 250. Below 10 rows the
    // height is that of 15: with h = 240, 5 rows give 3650 and 10 rows give 2450.
    if (righe >= 22) return {6275, 21 * h + 50};
    if (righe >= 10) return {6025, righe * h + 50};
    return {6025, 15 * h + 50};
}

Misura misura_griglia_squadre(int righe, int h) {
    // The height stops at 11 rows, again with 250 more width; unlike the drivers' grid, a short
    // list gets no minimum height.
    if (righe > 11) return {4275, 11 * h + 50};
    return {4025, righe * h + 50};
}

Misura misura_griglia_riepilogo(int colonne, int righe, int h) {
    int larghezza = 50;
    // At least nine columns are measured, so the smallest width is 50 + 2000 + 8 * 450 = 5650.
    const int m = std::max(colonne, 9);
    for (int k = 1; k <= m; ++k) larghezza += k == 1 ? 2000 : 450;
    if (righe < 22) return {larghezza, righe * h + 50};
    return {larghezza + 250, 21 * h + 50};
}

} // namespace vm::gp
