/*
 * Chooses which bets of a group to keep so that the guarantee of an entry holds. Sets of matches
 * are bit masks throughout, with bit i for row i and bit 0 unused. Both insiemi_ridotti, which
 * enumerates the sets itself, and riduci, which takes them from a development, check the entry
 * first and then ask tenute for one kept flag per set. tenute uses a fixed table, keeps
 * everything, or runs the greedy covering. Flags stay in the order of the input sets, which is
 * what lets riduci turn them into bet numbers.
 */
#include "core/development/riduzioni.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <stdexcept>

namespace vm::sviluppo {

namespace {

std::vector<TabellaRiduzione> costruisci_tabelle() {
    // Each table's rows as the match lists they stand for; every r-set of rows 1..N holds one.
    struct Testo {
        int g, r, n;
        const char* righe;
    };
    const Testo testi[] = {
        {5, 7, 9, "1 2 3 5 8|1 2 3 7 9|1 2 6 7 8|1 4 5 6 9|1 4 7 8 9|2 3 4 8 9|3 4 5 6 7|5 6 7 8 9"},
        {3, 5, 9, "1 2 8|1 3 4|1 5 7|1 6 9|2 3 7|2 4 6|2 5 9|3 5 6|3 8 9|4 5 7|4 5 8|4 7 9|6 7 8"},
        {4, 6, 10, "1 2 3 10|1 2 6 8|1 3 4 7|1 3 4 8|1 3 6 9|1 4 7 8|1 4 9 10|1 5 6 7|1 5 8 10|2 3 6 7|2 3 8 9|"
                   "2 4 5 6|2 4 5 9|2 4 7 10|2 5 7 8|2 5 7 10|2 6 9 10|3 4 5 10|3 5 7 9|3 6 8 10|4 5 6 8|4 6 7 9|"
                   "7 8 9 10"},
        {4, 5, 8, "1 2 3 8|1 2 4 5|1 2 6 7|1 3 4 7|1 3 5 6|1 4 6 8|1 5 7 8|2 3 4 6|2 3 5 7|2 4 7 8|2 5 6 8|3 4 5 8|"
                  "3 6 7 8|4 5 6 7"},
        {3, 5, 7, "1 3 7|1 5 7|2 3 6|2 4 6|3 4 5"},
    };
    std::vector<TabellaRiduzione> tabelle;
    for (const Testo& t : testi) {
        TabellaRiduzione tab{t.g, t.r, t.n, {}};
        for (const QString& riga : QString::fromLatin1(t.righe).split(QLatin1Char('|'))) {
            std::uint32_t m = 0;
            // Row numbers are used directly as bit positions, so "1 3 7" becomes bits 1, 3 and 7,
            // the same form insiemi_di produces. The comparison in tenute depends on this.
            for (const QString& p : riga.split(QLatin1Char(' '))) m |= 1u << p.toInt();
            tab.righe.push_back(m);
        }
        tabelle.push_back(std::move(tab));
    }
    return tabelle;
}

// The g-sets of rows 1..n in enumeration order (lexicographic, the last row varying fastest).
std::vector<std::uint32_t> insiemi_di(int n, int g) {
    std::vector<std::uint32_t> out;
    std::vector<int> a(static_cast<std::size_t>(g));
    for (int m = 0; m < g; ++m) a[std::size_t(m)] = m + 1;
    while (true) {
        std::uint32_t m = 0;
        for (int x : a) m |= 1u << x;
        out.push_back(m);
        // Finds the last position that can still grow; position pos may reach at most n - g + pos
        // + 1. With n = 5 and g = 3, {1,4,5} has its last two positions at their limit, so the
        // first grows and the rest restart right after it: {2,3,4}.
        int pos = g - 1;
        while (pos >= 0 && a[std::size_t(pos)] == n - g + pos + 1) --pos;
        if (pos < 0) break;
        ++a[std::size_t(pos)];
        for (int q = pos + 1; q < g; ++q) a[std::size_t(q)] = a[std::size_t(q - 1)] + 1;
    }
    return out;
}

// The greedy covering over the g-sets `a` (in their order): visited 1, U, 2, U-1, ...; a visited
// set is kept when some r-set holding it is not covered yet, and every such r-set becomes
// covered. Walking each visited set's supersets gives the same covering as walking every r-set
// in order and testing containment, at a fraction of the cost.
std::vector<std::uint8_t> copertura(const std::vector<std::uint32_t>& a, int n, int g, int r) {
    const std::size_t u = a.size();
    std::vector<std::uint8_t> tenuta(u, 0);
    // Indexed by the mask itself, so it needs 2^(n+1) bytes and doubles with each further match:
    // 16384 bytes for n = 13.
    std::vector<std::uint8_t> coperta(std::size_t(1) << (n + 1), 0);  // by r-set mask
    // Bits 1 to n set and bit 0 clear; n = 5 gives 62.
    const std::uint32_t tutte = ((2u << n) - 1) & ~1u;
    // Matches to add to a g-set to make an r-set. It is at least 1 here, because tenute deals with
    // g = r beforehand, and r <= n ensures there are enough free rows.
    const int d = r - g;
    std::vector<int> libere;
    std::vector<int> scelta(static_cast<std::size_t>(d));
    const auto visita = [&](std::size_t i) {
        libere.clear();
        // b &= b - 1 clears the lowest set bit, so the free rows are collected in ascending order.
        for (std::uint32_t b = tutte & ~a[i]; b; b &= b - 1) libere.push_back(std::countr_zero(b));
        const int f = static_cast<int>(libere.size());
        for (int m = 0; m < d; ++m) scelta[std::size_t(m)] = m;
        while (true) {
            std::uint32_t s = a[i];
            for (int m = 0; m < d; ++m) s |= 1u << libere[std::size_t(scelta[std::size_t(m)])];
            // The walk goes on after the first uncovered r-set, because a kept set must mark each
            // r-set that contains it. Stopping early would leave some unmarked and make later sets
            // look needed.
            if (!coperta[s]) {
                coperta[s] = 1;
                tenuta[i] = 1;
            }
            int pos = d - 1;
            while (pos >= 0 && scelta[std::size_t(pos)] == f - d + pos) --pos;
            if (pos < 0) break;
            ++scelta[std::size_t(pos)];
            for (int q = pos + 1; q < d; ++q) scelta[std::size_t(q)] = scelta[std::size_t(q - 1)] + 1;
        }
    };
    // With g = 3, r = 4, n = 5 there are ten sets. {1,2,3} covers 1234 and 1235, {3,4,5} covers
    // 1345 and 2345, and {1,2,4} adds 1245; all five r-sets are then covered, so three sets are
    // kept.
    for (std::size_t i = 0; i < (u + 1) / 2; ++i) {
        visita(i);
        // With an odd number of sets the middle one is its own mirror and is visited once.
        if (u - 1 - i != i) visita(u - 1 - i);
    }
    return tenuta;
}

// The kept flags of the g-sets `a` for the entry, by the first rule that fits.
std::vector<std::uint8_t> tenute(const std::vector<std::uint32_t>& a, VoceRiduzione v, int n) {
    // The table is tried first, so an entry that has one never reaches the greedy covering.
    // Matching is by mask, so the order of the table's rows does not affect the flags.
    if (const TabellaRiduzione* t = tabella_riduzione(v, n)) {
        std::vector<std::uint8_t> out(a.size(), 0);
        for (std::size_t i = 0; i < a.size(); ++i)
            out[i] = std::find(t->righe.begin(), t->righe.end(), a[i]) != t->righe.end() ? 1 : 0;
        return out;
    }
    if (v.g == v.r) return std::vector<std::uint8_t>(a.size(), 1);
    return copertura(a, n, v.g, v.r);
}

void controlla(VoceRiduzione v, int n) {
    if (!riduzione_valida(v, n)) throw std::invalid_argument("a reduction needs 3 <= g <= r <= min(N, 13)");
}

} // namespace

std::vector<VoceRiduzione> lista_riduzioni(int n, Gruppi spuntati) {
    std::vector<VoceRiduzione> voci;
    const int alto = n >= partite_minime && n <= gruppo_massimo ? n : gruppo_massimo;
    for (int r = alto; r >= gruppo_minimo_riduzione; --r) {
        // With n = 5 and sizes 3, 4 and 5 ticked, the (g, r) entries are (5,5), (4,5), (3,5),
        // (4,4), (3,4), (3,3).
        if (!spuntati.test(std::size_t(r))) continue;
        for (int g = r; g >= gruppo_minimo_riduzione; --g)
            if (spuntati.test(std::size_t(g))) voci.push_back({g, r});
    }
    return voci;
}

QString testo_riduzione(VoceRiduzione v, int n, const QString& con, const QString& risultati, const QString& su) {
    return QStringLiteral(" 1 [") + QString::number(v.g) + QStringLiteral(" ] ") + con + QLatin1Char(' ') +
           QString::number(v.r) + QLatin1Char(' ') + risultati + QLatin1Char(' ') + su + QLatin1Char(' ') + QString::number(n);
}

const std::vector<TabellaRiduzione>& tabelle_riduzione() {
    // Built on the first call and never changed afterwards, so the pointers tabella_riduzione
    // returns stay valid.
    static const std::vector<TabellaRiduzione> t = costruisci_tabelle();
    return t;
}

const TabellaRiduzione* tabella_riduzione(VoceRiduzione v, int n) {
    for (const TabellaRiduzione& t : tabelle_riduzione())
        if (t.g == v.g && t.r == v.r && t.n == n) return &t;
    return nullptr;
}

bool riduzione_valida(VoceRiduzione v, int n) {
    return n >= partite_minime && n <= partite_massime && v.g >= gruppo_minimo_riduzione && v.g <= v.r &&
           v.r <= std::min(n, gruppo_massimo);
}

std::vector<std::uint32_t> insiemi_ridotti(VoceRiduzione v, int n) {
    controlla(v, n);
    const std::vector<std::uint32_t> a = insiemi_di(n, v.g);
    const std::vector<std::uint8_t> t = tenute(a, v, n);
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (t[i]) out.push_back(a[i]);
    return out;
}

Ridotte riduci(const Sviluppo& sviluppo, VoceRiduzione v) {
    controlla(v, sviluppo.numero_partite());
    // Checked after the entry itself, so an invalid entry is reported as such even when its group
    // is not developed either.
    if (!sviluppo.sviluppato(v.g)) throw std::logic_error("the group to reduce is not developed");
    const auto& scommesse = sviluppo.gruppo(v.g).scommesse;
    std::vector<std::uint32_t> a(scommesse.size());
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = scommesse[i].partite();
    const std::vector<std::uint8_t> t = tenute(a, v, sviluppo.numero_partite());
    Ridotte r{v.g, {}};
    // The flag at index i belongs to bet i + 1, so the numbers come out ascending.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (t[i]) r.numeri.push_back(static_cast<std::uint32_t>(i + 1));
    return r;
}

} // namespace vm::sviluppo
