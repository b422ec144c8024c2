/*
 * Finds the words that only say "club" by setting the names of one club against each other and
 * counting the clubs that agree. The lists are flattened into one, and each name is cut into words
 * kept both as written and folded. One pass over the clubs gathers the evidence, and the
 * thresholds are applied only after it, since a later club can still add to a count or rule a word
 * out. The order within a list matters: a second team is measured against the nearest main club
 * before it.
 */
#include "core/archives/importazione/parole_club.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

namespace vm::archivi {

namespace {

struct Nome {
    QStringList scritte;  // the words as written
    QStringList piegate;  // the same, case and accents folded
};

// Compatibility decomposition splits an accented letter into its base and a mark, and the mark is
// dropped: "Köln" becomes "koln". A letter with no decomposition, such as "ø", stays as it is.
QString piega(const QString& parola) {
    QString out;
    for (const QChar c : parola.normalized(QString::NormalizationForm_KD))
        if (!c.isMark()) out += c.toCaseFolded();
    return out;
}

// Whatever is neither a letter nor a digit separates words, so "1. FC Köln" gives "1", "FC" and
// "Köln". Both lists keep the same length and order, because the callers read them with one index.
Nome parole(const QString& nome) {
    static const QRegularExpression separa(QStringLiteral("[^\\p{L}\\p{N}]+"));
    Nome n;
    n.scritte = nome.split(separa, Qt::SkipEmptyParts);
    for (const QString& p : std::as_const(n.scritte)) n.piegate << piega(p);
    return n;
}

// "VfB" passes and "Milan" does not; a lone letter such as "B" fails too, having nothing after its
// first.
bool sigla(const QString& parola) {
    return parola.size() >= 2 && std::any_of(parola.cbegin() + 1, parola.cend(), [](QChar c) { return c.isUpper(); });
}

bool numero(const QString& parola) {
    return std::all_of(parola.cbegin(), parola.cend(), [](QChar c) { return c.isDigit(); });
}

// Whether the initials of `parole` spell `lettere`, connecting words of up to three lower-case
// letters passed where they stand.
bool iniziali(const QStringList& scritte, const QStringList& piegate, qsizetype da, qsizetype a, const QString& lettere) {
    // A word may take the next letter or, when short and lower-case, be passed over, and both ways
    // are tried. For "Club de Fútbol" and "cf", "club" takes the c, "de" is passed, "futbol" takes
    // the f, and the run ends with both letters used. A number of up to three digits equals its
    // own lower case, so it can be passed as well.
    std::function<bool(qsizetype, qsizetype)> resto = [&](qsizetype w, qsizetype l) {
        if (w == a) return l == lettere.size();
        if (l < lettere.size() && piegate[w].front() == lettere[l] && resto(w + 1, l + 1)) return true;
        const QString& s = scritte[w];
        return s.size() <= 3 && s == s.toLower() && resto(w + 1, l);
    };
    return resto(da, 0);
}

QList<QStringList> piegate_dei_nomi(const QList<Nome>& nomi) {
    QList<QStringList> out;
    for (const Nome& n : nomi) out << n.piegate;
    return out;
}

} // namespace

QStringList calcola_parole_di_club(const QList<std::pair<QString, QList<ClubElenco>>>& elenchi) {
    QList<ClubElenco> club;
    QList<QString> paese;  // of each club
    for (const auto& [p, c] : elenchi) {
        // From here on a club is known by its position in `club`, across all the lists; `paese`
        // must grow in step with it.
        club << c;
        for (qsizetype i = 0; i < c.size(); ++i) paese << p;
    }
    QHash<QString, QSet<qsizetype>> sigle;    // folded word -> the clubs that show it
    QHash<QString, QSet<qsizetype>> distese;  // folded word of a spelled-out abbreviation -> clubs
    QHash<QString, QSet<qsizetype>> lasciate; // folded word that a club's names leave out -> clubs
    QHash<QString, QSet<QString>> scritte;    // folded word -> its spellings
    QSet<QString> nomi_soli, di_seconde;
    for (const ClubElenco& c : club)
        for (const QString& n : c.nomi)
            if (const QStringList p = parole(n).piegate; p.size() == 1) nomi_soli.insert(p.front());
    qsizetype prima = -1;  // the last club that is not a second team
    for (qsizetype c = 0; c < club.size(); ++c) {
        QList<Nome> nomi;
        for (const QString& n : club[c].nomi) nomi << parole(n);
        if (club[c].seconda) {
            // The words after the longest name of its club that its name begins with.
            if (prima < 0) continue;
            for (const Nome& n : nomi) {
                // The longest match is the one wanted: with "Bayern" and "Bayern München" known,
                // "Bayern München II" must leave only "ii", where the shorter name would mark
                // "munchen" too. When no name matches, the length stays 0 and nothing is marked.
                qsizetype lunga = 0;
                for (const QString& m : club[prima].nomi) {
                    const QStringList pm = parole(m).piegate;
                    if (pm.size() < n.piegate.size() && std::equal(pm.begin(), pm.end(), n.piegate.begin()))
                        lunga = std::max(lunga, pm.size());
                }
                if (lunga > 0)
                    for (qsizetype w = lunga; w < n.piegate.size(); ++w) di_seconde.insert(n.piegate[w]);
            }
            continue;
        }
        prima = c;
        const QList<QStringList> tutte = piegate_dei_nomi(nomi);
        for (qsizetype i = 0; i < nomi.size(); ++i) {
            const Nome& n = nomi[i];
            for (qsizetype k = 0; k < n.scritte.size(); ++k) {
                const QString& w = n.scritte[k];
                const bool cifre = numero(w);
                const QString& p = n.piegate[k];
                const QStringList prima_di = n.piegate.mid(0, k), dopo = n.piegate.mid(k + 1);
                if (!cifre && !sigla(w)) {
                    if (n.piegate.size() > 1 && std::find(tutte.begin(), tutte.end(), prima_di + dopo) != tutte.end()) lasciate[p].insert(c);
                    continue;
                }
                for (qsizetype j = 0; j < nomi.size(); ++j) {
                    if (j == i) continue;
                    const QStringList& o = tutte[j];
                    // A word that is the whole name has nothing around it, so it cannot count as
                    // left out.
                    if (!prima_di.isEmpty() || !dopo.isEmpty()) {
                        if (o == prima_di + dopo) {
                            sigle[p].insert(c);
                            scritte[p].insert(w);
                        }
                    }
                    // Spelled out: the same words around it, two words or more in its place.
                    const qsizetype da = prima_di.size(), a = o.size() - dopo.size();
                    // For "AC Milan" against "Associazione Calcio Milan", `da` is 0 and `a` is 2.
                    // This test also turns away a name shorter than the words around the
                    // abbreviation, which keeps the two comparisons below inside `o`.
                    if (cifre || a - da < 2) continue;
                    if (!std::equal(prima_di.begin(), prima_di.end(), o.begin()) ||
                        !std::equal(dopo.begin(), dopo.end(), o.begin() + a))
                        continue;
                    if (!iniziali(nomi[j].scritte, o, da, a, p)) continue;
                    sigle[p].insert(c);
                    scritte[p].insert(w);
                    // A run that holds a club's name says more than "club" ("Sociedad Deportiva" of SD Eibar).
                    if (std::any_of(o.begin() + da, o.begin() + a, [&](const QString& x) { return nomi_soli.contains(x); })) continue;
                    // Every word of the run is recorded, the connecting ones included. The
                    // abbreviation itself was counted above, even when its run is skipped.
                    for (qsizetype x = da; x < a; ++x) {
                        distese[o[x]].insert(c);
                        scritte[o[x]].insert(nomi[j].scritte[x]);
                    }
                }
            }
        }
    }
    QSet<QString> scelte;
    // The sets hold club positions, so a club counts once however many of its names show the word.
    for (auto it = sigle.cbegin(); it != sigle.cend(); ++it)
        if (it.value().size() >= 2 && !di_seconde.contains(it.key())) scelte.insert(it.key());
    for (auto it = distese.cbegin(); it != distese.cend(); ++it) {
        QSet<QString> paesi;
        for (const qsizetype c : it.value()) paesi.insert(paese[c]);
        const bool generica = paesi.size() >= 2 || lasciate.value(it.key()).size() >= 2;
        if (it.value().size() >= 3 && generica && !di_seconde.contains(it.key()) && !nomi_soli.contains(it.key())) scelte.insert(it.key());
    }
    QStringList out;
    for (const QString& p : std::as_const(scelte))
        for (const QString& s : scritte.value(p)) out << s;
    // A set has no fixed order, so sorting is what makes the result the same at each run.
    out.sort();
    out.removeDuplicates();
    return out;
}

} // namespace vm::archivi
