/*
 * Reads the records of the system table into typed rows and works on those rows for display,
 * sorting and checking. Three numberings meet here: an event code, its grid column (code minus 1)
 * and its bit or array index (code minus 3). Sorting gives back positions and leaves the rows in
 * place, while the checks give one set of marks per row, in row order. Marks are set from the
 * results first and can then be thinned out by comparing percentages, so that order matters.
 */
#include "core/analysis/tabella_probabilita.h"

#include "core/analysis/tabella_sistema.h"
#include "core/text/formats.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace vm::analisi {

namespace sc = vm::scommessa;

namespace {

std::optional<double> numero(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double x = v.toDouble(&ok);
    return ok ? std::optional<double>(x) : std::nullopt;
}

// A goal field counts only as a whole number; anything else a search or an older table may have
// left there is no result.
std::optional<int> gol(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toInt();
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    // Digits alone can still exceed the range of an int, and such a value counts as no result.
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The dots are a placeholder for a code not yet given, so they sort with the missing ones.
bool senza_codice(const std::optional<QString>& c) {
    return !c || c->trimmed().isEmpty() || *c == QLatin1String("...");
}

} // namespace

namespace {

// The same readings straight from the statement's row: one object per record, none per cell.
using Tipo = db::Statement::Tipo;

std::optional<QString> testo(const db::Statement& s, int i) {
    if (s.tipo(i) == Tipo::Nullo) return std::nullopt;
    return s.testo(i);
}

std::optional<double> numero(const db::Statement& s, int i) {
    switch (s.tipo(i)) {
    case Tipo::Nullo: return std::nullopt;
    case Tipo::Intero: return double(s.intero(i));
    case Tipo::Reale: return s.reale(i);
    // Text cells go through the QVariant reading, so a number stored as text is still accepted.
    default: return numero(s.value(i));
    }
}

std::optional<int> gol(const db::Statement& s, int i) {
    switch (s.tipo(i)) {
    case Tipo::Nullo: return std::nullopt;
    case Tipo::Intero: return int(s.intero(i));
    default: return gol(s.value(i));
    }
}

// Consumes the statement from its current position, and its parameters must already be bound.
// Cells are read by position, so the column order of the table is part of the contract.
QList<RigaSistema> righe_da(db::Statement& s) {
    QList<RigaSistema> out;
    while (s.step()) {
        RigaSistema r;
        r.casa = testo(s, 0);
        r.fuori = testo(s, 1);
        for (int c = sc::primo_evento; c <= sc::ultimo_evento; ++c) {
            // Statement columns count from 0: code 3 has its percentage in column 2, stored at
            // index 0, and its odds in column 86.
            const auto p = numero(s, c - 1);
            // NaN marks a missing percentage, and a stored 0 is treated the same way.
            r.percentuali[size_t(c - 3)] = p && *p != 0 ? float(*p) : std::numeric_limits<float>::quiet_NaN();
            // Odds are kept as text, and only for cells that are not null, so an empty text still
            // makes an entry.
            if (s.tipo(c + 84 - 1) != Tipo::Nullo) r.quote.append({c, s.testo(c + 84 - 1)});
        }
        const int o = campo_ordine - 1;
        r.ordine = s.tipo(o) == Tipo::Intero ? int(s.intero(o)) : s.value(o).toInt();
        r.codice = testo(s, 172 - 1);
        r.risultato = {gol(s, 172), gol(s, 173), gol(s, 174), gol(s, 175)};
        out.append(std::move(r));
    }
    return out;
}

QString tabella() { return db::Database::quote(QString::fromLatin1(nome_tabella_sistema)); }

} // namespace

QList<RigaSistema> leggi_righe_sistema(db::Database& db) {
    // Ordered here: SQLite sorting the wide records costs several times the reading.
    db::Statement s = db.prepare(QStringLiteral("SELECT * FROM %1").arg(tabella()));
    auto righe = righe_da(s);
    const auto per_ordine = [](const RigaSistema& a, const RigaSistema& b) { return a.ordine < b.ordine; };
    if (std::is_sorted(righe.begin(), righe.end(), per_ordine)) return righe;  // as written, as a rule
    // Positions are sorted instead of the wide rows, and each row is then moved once. The stable
    // sort keeps the stored order among rows with equal numbers.
    QList<int> pos(righe.size());
    std::iota(pos.begin(), pos.end(), 0);
    std::stable_sort(pos.begin(), pos.end(), [&](int a, int b) { return per_ordine(righe[a], righe[b]); });
    QList<RigaSistema> ordinate;
    ordinate.reserve(righe.size());
    for (int i : pos) ordinate.append(std::move(righe[i]));
    return ordinate;
}

std::optional<RigaSistema> leggi_riga_sistema(db::Database& db, int ordine) {
    db::Statement s = db.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                     .arg(tabella(), db::Database::quote(QString::number(campo_ordine))));
    s.bind(1, ordine);
    const auto r = righe_da(s);
    if (r.isEmpty()) return std::nullopt;
    // If several records share the number, the first one the database returns is taken.
    return r.front();
}

std::optional<double> numero_quota(const QString& t) {
    QString s = t.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // Accepts a decimal comma as well as a point, so "1,85" gives 1.85.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = s.toDouble(&ok);
    return ok ? std::optional<double>(x) : std::nullopt;
}

// One odds entry is enough, if it is neither blank nor zero. Text that is not a number also
// counts, while "0" and "0,00" do not.
bool in_gioco(const RigaSistema& riga) {
    for (const auto& q : riga.quote) {
        if (q.second.trimmed().isEmpty()) continue;
        const auto x = numero_quota(q.second);
        if (!x || *x != 0) return true;
    }
    return false;
}

bool qualche_risultato(const QList<RigaSistema>& righe) {
    return std::any_of(righe.begin(), righe.end(), [](const RigaSistema& r) { return r.con_risultato(); });
}

// The odds view replaces only the text; the rest of the look still comes from the percentage and
// from whether an odds entry exists. Odds that are zero or unreadable show as an empty cell,
// though the entry still counts as present.
AspettoCella cella_riga(const RigaSistema& riga, int colonna, bool vista_quote, const SogliePercentuale& soglie) {
    const int codice = colonna + 1;
    const auto quota = sc::evento_valido(codice) ? riga.quota(codice) : std::optional<QString>();
    AspettoCella a = cella_percentuale(colonna, riga.percentuale(codice), quota.has_value(), soglie);
    if (vista_quote) {
        const auto x = quota ? numero_quota(*quota) : std::nullopt;
        a.testo = x && *x != 0 ? fmt::format(*x, QStringLiteral("###,##0.00")) : QString();
    }
    return a;
}

AspettoCella cella_segnata(AspettoCella a) {
    a.colore_testo = colore_bianco;
    a.sfondo = sfondo_segno;
    return a;
}

bool indice_ordinamento_valido(int indice) {
    return (indice >= 0 && indice < sc::numero_eventi) || indice == indice_partite || indice == indice_codice ||
           indice == indice_serie;
}

// Gives the row positions in display order. The sort is stable, so rows that compare equal keep
// their order in the list, and an unknown index leaves that order untouched.
QList<int> ordina(const QList<RigaSistema>& righe, int indice) {
    QList<int> pos(righe.size());
    std::iota(pos.begin(), pos.end(), 0);
    if (indice == indice_partite || indice == indice_serie) {
        std::stable_sort(pos.begin(), pos.end(), [&](int a, int b) { return righe[a].ordine < righe[b].ordine; });
    } else if (indice == indice_codice) {
        std::stable_sort(pos.begin(), pos.end(), [&](int a, int b) {
            const bool na = senza_codice(righe[a].codice), nb = senza_codice(righe[b].codice);
            // Rows without a code go last. Two such rows compare as equal, which the sort needs
            // for a consistent order.
            if (na || nb) return !na && nb;
            return righe[a].codice->compare(*righe[b].codice, Qt::CaseInsensitive) < 0;
        });
    } else if (indice >= 0 && indice < sc::numero_eventi) {
        const int codice = indice + 3;
        std::stable_sort(pos.begin(), pos.end(), [&](int a, int b) {
            const auto pa = righe[a].percentuale(codice), pb = righe[b].percentuale(codice);
            // Highest percentage first, with missing ones at the end; two missing ones are equal.
            if (!pa || !pb) return pa.has_value() && !pb.has_value();
            return *pa > *pb;
        });
    }
    return pos;
}

QString nome_ordinamento(int indice) {
    if (indice == indice_partite) return QStringLiteral("Partite");
    if (indice == indice_codice) return QStringLiteral("       Codice");
    if (indice == indice_serie) return QStringLiteral("                  Serie");
    return sc::evento_chiave(indice + 3);
}

Segni verifica_colonna(const QList<RigaSistema>& righe, const QString& chiave,
                       const std::optional<sc::Handicap>& handicap) {
    Segni segni(righe.size());
    const int codice = sc::evento_da_chiave(chiave);
    // An unknown key leaves every row unmarked, but there is still one set of marks per row.
    if (codice == 0) return segni;
    // Only a definitely true outcome sets the bit, so a row whose outcome cannot be told stays
    // unmarked.
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (sc::esito_evento(codice, righe[i].risultato, handicap) == sc::Esito::vero) segni[i].set(size_t(codice - 3));
    return segni;
}

Segni verifica_generale(const QList<RigaSistema>& righe, const std::optional<sc::Handicap>& handicap) {
    Segni segni(righe.size());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const auto esiti = sc::esiti_partita(righe[i].risultato, handicap);
        // Outcome k sets bit k, which the maximum check reads as grid column k + 2.
        for (size_t k = 0; k < esiti.size(); ++k)
            if (esiti[k] == sc::Esito::vero) segni[i].set(k);
    }
    return segni;
}

// Takes away the mark of an event when another event of its group has a higher percentage. The
// comparison is strict, so a tie keeps the mark: with 40, 35 and 25 in columns 2 to 4, a mark on
// column 3 is removed, but with 40, 40 and 20 it stays. A missing percentage counts as 0.
void controllo_percentuale_massima(const QList<RigaSistema>& righe, Segni& segni) {
    // Range groups by grid column; columns 14..17 are two pairs.
    struct Gruppo {
        int da, a;
    };
    static constexpr Gruppo gruppi[] = {{2, 4},   {5, 7},   {8, 10},  {11, 13}, {18, 19},
                                        {20, 25}, {26, 27}, {28, 29}, {30, 38}, {39, 64}};
    const auto gruppo_di = [](int c) -> const Gruppo* {
        for (const auto& g : gruppi)
            if (c >= g.da && c <= g.a) return &g;
        return nullptr;
    };
    for (qsizetype i = 0; i < righe.size() && i < segni.size(); ++i) {
        const auto valore = [&](int colonna) { return righe[i].percentuale(colonna + 1).value_or(0); };
        auto& s = segni[i];
        int c = 2;
        while (c <= 64) {
            // Column 2 stands for code 3 and so for bit 0.
            if (!s.test(size_t(c + 1 - 3))) {
                ++c;
                continue;
            }
            if (const Gruppo* g = gruppo_di(c)) {
                for (int k = g->da; k <= g->a; ++k)
                    if (k != c && valore(k) > valore(c)) {
                        s.reset(size_t(c + 1 - 3));
                        break;
                    }
                // Continues after the group's last column, so a group is compared once, from its
                // first marked column.
                c = g->a + 1;
            } else {
                // Only columns 14 to 17 get here, as the groups cover the others from 2 to 64. The
                // pairs are 14 with 16 and 15 with 17.
                const int compagno = c <= 15 ? c + 2 : c - 2;
                if (valore(compagno) > valore(c)) s.reset(size_t(c + 1 - 3));
                ++c;
            }
        }
    }
}

} // namespace vm::analisi
