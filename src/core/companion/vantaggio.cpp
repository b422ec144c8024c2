/*
 * Builds a table of the best odds per match and sign, splits a stake over the signs so that every
 * result pays the same, and derives a second table that gives up one sign for a chosen profit on
 * the other two. Grid rows go through the table builder, which hands each match's best odds to the
 * share calculation and drops matches that yield no shares. The variant reads the numeric fields
 * of that finished table and sorts its own list by loss. Shown texts and the numbers behind them
 * are filled together, because sorting uses both.
 */
#include "core/companion/vantaggio.h"

#include "core/companion/quote.h"
#include "core/text/formats.h"

#include <algorithm>
#include <numeric>

namespace vm::compagno {

namespace {

// A number cell as the table stores it: its text read back.
float valore_di(const QString& testo) {
    // Text that does not parse gives 0, the same value an empty number cell holds.
    bool ok = false;
    const double v = fmt::parseItalian(testo, &ok);
    return ok ? float(v) : 0.0f;
}

// A cell without a number becomes 0, which can never beat the starting best of 0 in the search for
// the highest odds.
float valore_cella(const QString& testo) {
    const std::optional<double> v = numero_digitato(testo);
    return v ? float(*v) : 0.0f;
}

bool campo_testo(int campo) { return campo <= 3 || campo == 7 || campo == 11; }
bool campo_codice(int campo) { return campo == 4 || campo == 8 || campo == 12; }

} // namespace

std::optional<QuotePercentuali> percentuali_vantaggio(float q1, float qx, float q2, bool con_x) {
    if (q1 <= 0 || q2 <= 0 || (con_x && qx <= 0)) return std::nullopt;
    using E = long double;
    // The reciprocals are multiplied through by the product of the odds, so each share is the
    // product of the other signs' odds over d. Without the draw, odds 2 and 2.2 give d = 4.2,
    // shares of about 52.38 and 47.62, and an advantage of about 4.76.
    QuotePercentuali r;
    if (con_x) {
        const E d = E(qx) * E(q2) + E(q1) * E(q2) + E(q1) * E(qx);
        r.p[0] = float(100 * E(qx) * E(q2) / d);
        r.p[1] = float(100 * E(q1) * E(q2) / d);
        r.p[2] = float(100 * E(q1) * E(qx) / d);
    } else {
        const E d = E(q2) + E(q1);
        r.p[0] = float(100 * E(q2) / d);
        r.p[2] = float(100 * E(q1) / d);
    }
    const float prodotto = r.p[0] * q1;   // single by single, as the table keeps them
    r.vantaggio = prodotto - 100.0f;
    return r;
}

QList<RigaVantaggio> tabella_vantaggio(const QList<RigaQuote>& righe, const std::array<QString, numero_bookmaker>& nomi,
                                       const ColonneVisibili& visibile, bool escludi_x) {
    QList<RigaVantaggio> tabella;
    tabella.reserve(righe.size());
    for (const RigaQuote& riga : righe) {
        RigaVantaggio v;
        for (int c = 0; c < 3; ++c) v.campi[c] = riga.testi[c];
        std::array<float, 3> q{};
        for (int s = 0; s < 3; ++s) {
            if (s == 1 && escludi_x) continue;
            float migliore = 0;
            int scelto = -1;
            for (int b = 0; b < numero_bookmaker; ++b) {
                // Each bookmaker takes four grid columns, its code first and then signs 1, X and
                // 2: for b = 2 and the draw (s = 1) this is column 10, with the code in column 8.
                const int colonna = 4 * b + 1 + s;
                if (!visibile[colonna]) continue;
                const float x = valore_cella(riga.quota(colonna));
                if (x > migliore) {
                    migliore = x;
                    scelto = b;
                }
            }
            // The sign's odds stay 0 here, which makes percentuali_vantaggio return nullopt below
            // and leaves the match out.
            if (scelto < 0) continue;
            q[s] = migliore;
            v.campi[3 + 4 * s] = nomi[scelto];
            v.campi[4 + 4 * s] = riga.quota(4 * scelto);
            v.campi[campo_quota(s)] = fmt::singleText(migliore);
            v.valori[campo_quota(s)] = migliore;
        }
        const std::optional<QuotePercentuali> p = percentuali_vantaggio(q[0], q[1], q[2], !escludi_x);
        if (!p) continue;   // a sign in play without odds: no sure figures, the match is left out
        for (int s = 0; s < 3; ++s) {
            if (s == 1 && escludi_x) continue;
            v.percentuali[s] = p->p[s];
            v.campi[campo_percentuale(s)] = fmt::format(p->p[s], QStringLiteral("##0.0"));
            // The rounded text is read back so that rows showing the same share tie when sorted;
            // the unrounded share stays in percentuali for puntate.
            v.valori[campo_percentuale(s)] = valore_di(v.campi[campo_percentuale(s)]);
        }
        v.campi[campo_vantaggio] = fmt::format(p->vantaggio, QStringLiteral("##0.00"));
        v.valori[campo_vantaggio] = valore_di(v.campi[campo_vantaggio]);
        tabella.append(std::move(v));
    }
    return tabella;
}

std::array<double, 3> puntate(const RigaVantaggio& riga, double totale) {
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i) s[i] = double(riga.percentuali[i]) * totale / 100.0;
    return s;
}

void ordina_vantaggio(QList<RigaVantaggio>& righe, int campo, bool ascendente) {
    if (campo < 0 || campo >= campi_vantaggio) return;
    // keys first, then one stable sort of the positions: the rows move whole
    struct Chiave {
        int classe = 0;   // 0 empty, 1 number, 2 text
        double numero = 0;
        QString testo;
    };
    // Keys are indexed by the original row position, so they must all be taken before any row is
    // moved.
    QList<Chiave> chiavi(righe.size());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QString& t = righe[i].campi[campo];
        Chiave& k = chiavi[i];
        if (t.isEmpty()) continue;
        if (campo_testo(campo)) {
            k.classe = 2;
            k.testo = t.toCaseFolded();
        } else if (campo_codice(campo)) {
            // Numeric codes compare by value, so 9 comes before 12, which text order would
            // reverse.
            bool ok = false;
            const double v = fmt::parseItalian(t.trimmed(), &ok);
            if (ok) {
                k.classe = 1;
                k.numero = v;
            } else {
                k.classe = 2;
                k.testo = t.toCaseFolded();
            }
        } else {
            k.classe = 1;
            k.numero = righe[i].valori[campo];
        }
    }
    auto minore = [&](int a, int b) {
        const Chiave& x = chiavi[a];
        const Chiave& y = chiavi[b];
        // Class goes first so that a number is never compared with a text, which keeps the order
        // consistent in a code column that mixes both.
        if (x.classe != y.classe) return x.classe < y.classe;
        if (x.classe == 1) return x.numero < y.numero;
        if (x.classe == 2) return x.testo < y.testo;
        return false;
    };
    std::vector<int> ordine(size_t(righe.size()));
    std::iota(ordine.begin(), ordine.end(), 0);
    // Descending swaps the arguments instead of reversing the result, so equal rows keep their
    // order; empty cells then come last.
    if (ascendente)
        std::stable_sort(ordine.begin(), ordine.end(), minore);
    else
        std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return minore(b, a); });
    QList<RigaVantaggio> ordinate;
    ordinate.reserve(righe.size());
    for (int i : ordine) ordinate.append(std::move(righe[i]));
    righe = std::move(ordinate);
}

bool DirezioniOrdine::clic(int colonna) {
    if (colonna < 0 || colonna >= int(ultima_.size())) return true;
    // Both 0 (never sorted) and -1 lead to ascending.
    const bool ascendente = ultima_[colonna] != 1;
    ultima_[colonna] = ascendente ? 1 : -1;
    return ascendente;
}

QList<RigaVantaggio> variante(const QList<RigaVantaggio>& tabella, double totale, double utile) {
    QList<RigaVantaggio> elenco;
    if (totale <= 0) return elenco;
    // Only each sign's ratio is single precision; the total and the stakes are carried in double
    // and stored in the table's single fields, so no cent moves with the total's precision.
    const double T = totale;
    for (const RigaVantaggio& riga : tabella) {
        const float q1 = riga.valori[5], qx = riga.valori[9], q2 = riga.valori[13];
        // This also drops every row of a table built without the draw, since its field 9 is 0.
        if (q1 <= 0 || qx <= 0 || q2 <= 0) continue;   // a staked sign without odds has no stake
        int terzo;
        if (q1 > qx && q1 > q2)
            terzo = 0;
        else if (q1 <= qx && qx > q2)
            terzo = 1;
        else
            terzo = 2;
        // a and b are the two covered signs: 1 and 2 when terzo is 0, 0 and 2 when it is 1, 0 and
        // 1 when it is 2.
        const int a = terzo == 0 ? 1 : 0;
        const int b = terzo == 2 ? 1 : 2;
        const float ra = float((100.0 + utile) / double(riga.valori[campo_quota(a)]));
        const float rb = float((100.0 + utile) / double(riga.valori[campo_quota(b)]));
        std::array<double, 3> s{};
        s[a] = T * double(ra) / 100.0;
        s[b] = T * double(rb) / 100.0;
        // With odds 2, 3.5 and 4, total 100 and profit 10, the covered stakes are 55 and about
        // 31.43, leaving about 13.57 on sign 2.
        s[terzo] = T - s[a] - s[b];
        // A high profit can use up the whole total on the covered signs, leaving nothing or less
        // for the third.
        if (s[0] <= 0 || s[1] <= 0 || s[2] <= 0) continue;
        const auto perdita = float(100.0 - (100.0 * s[terzo] * double(riga.valori[campo_quota(terzo)])) / T);
        // The copy keeps the source row's percentuali, so puntate on a variant row still gives the
        // even split, not these stakes.
        RigaVantaggio v = riga;
        for (int i = 0; i < 3; ++i) {
            // The cell shows the stake as the single field stores it.
            v.valori[campo_percentuale(i)] = float(s[i]);
            v.campi[campo_percentuale(i)] = fmt::format(double(float(s[i])), QStringLiteral("###0.00"));
        }
        v.valori[campo_vantaggio] = perdita;
        // Only the text is negated. The number stays a positive loss, so the ascending sort below
        // puts the smallest loss first.
        v.campi[campo_vantaggio] = fmt::format(-double(perdita), QStringLiteral("##0.00"));
        v.terzo_segno = terzo;
        elenco.append(std::move(v));
    }
    ordina_vantaggio(elenco, campo_vantaggio, true);
    return elenco;
}

} // namespace vm::compagno
