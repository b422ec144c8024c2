/*
 * Works out the standings of a season from its calendar and keeps the stored team table in step
 * with them. The calendar is read into a flat list of matches, from which calcola_classifica adds
 * up the counters of each team; the rows are then sorted, compared with what is stored and written
 * only if they differ. Row order carries meaning: the table is written in sorted order and
 * compared by rowid. Team names are matched without regard to case throughout the counting.
 */
#include "core/archives/championship/classifica.h"

#include "core/archives/championship/archivio.h"
#include "core/db/database.h"

#include <QHash>
#include <algorithm>

namespace vm::campionato {

namespace {

// The four texts of one match, trimmed; a Null or a column the table lacks reads as empty.
struct Partita {
    QString casa, fuori, gol_casa, gol_fuori;
};

// Every match of every match day, in calendario's order.
QList<Partita> partite_del_calendario(db::Database& db, int squadre) {
    const auto campi = db.fieldNames("calendario");
    // Two teams make one match, so 20 teams give 10 matches per day and 19 give 9; the archive
    // format caps the day at 15.
    const int m_max = std::min(squadre / 2, massimo_partite_giornata);
    QList<Partita> out;
    for (const auto& riga : db.select("SELECT * FROM \"calendario\" ORDER BY \"ID\"")) {
        auto cella = [&](int k) {
            // The column is found by name because ID comes first and the position in the row is
            // therefore not the number in the name.
            const int i = static_cast<int>(campi.indexOf(nome_c(k)));
            return i >= 0 && i < riga.size() && riga[i].isValid() ? riga[i].toString().trimmed() : QString();
        };
        for (int m = 1; m <= m_max; ++m)
            out.append({cella(col_casa(m)), cella(col_fuori(m)), cella(col_finale_casa(m)), cella(col_finale_fuori(m))});
    }
    return out;
}

// Lookup key only: "Roma" and "ROMA" count as one team, shown with the spelling met first.
QString chiave(const QString& squadra) { return squadra.toCaseFolded(); }

} // namespace

// Accepts one to four plain digits, so the conversion cannot overflow; "0" is a score, while "",
// "-1" and "2a" give none.
std::optional<int> gol(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty() || t.size() > 4) return std::nullopt;
    for (QChar c : t)
        if (c < '0' || c > '9') return std::nullopt;
    return t.toInt();
}

// Names come in order of first appearance, home before away within a match.
QStringList squadre_del_calendario(db::Database& db, int squadre) {
    QStringList nomi;
    QSet<QString> visti;
    for (const auto& p : partite_del_calendario(db, squadre))
        for (const QString& s : {p.casa, p.fuori})
            if (!s.isEmpty() && !visti.contains(chiave(s))) {
                visti.insert(chiave(s));
                nomi << s;
            }
    return nomi;
}

QList<RigaClassifica> calcola_classifica(db::Database& db, int squadre) {
    QList<RigaClassifica> righe;
    QHash<QString, qsizetype> indice;
    // Finds the team's row or appends a new one. The reference points into the list, and a later
    // append may move the rows, so it holds only until the next new team.
    auto riga_di = [&](const QString& s) -> RigaClassifica& {
        auto it = indice.find(chiave(s));
        if (it == indice.end()) {
            it = indice.insert(chiave(s), righe.size());
            righe.append(RigaClassifica());
            righe.last().squadra = s;
        }
        return righe[*it];
    };
    for (const auto& p : partite_del_calendario(db, squadre)) {
        // Both rows are created before the references below are taken, so neither call there can
        // append and invalidate the other. It also lists teams that have no result yet.
        if (!p.casa.isEmpty()) riga_di(p.casa);
        if (!p.fuori.isEmpty()) riga_di(p.fuori);
        const auto h = gol(p.gol_casa), a = gol(p.gol_fuori);
        // A match counts only when both scores and both names are present; a half-filled one
        // changes no counter.
        if (!h || !a || p.casa.isEmpty() || p.fuori.isEmpty()) continue;
        RigaClassifica& c = riga_di(p.casa);
        RigaClassifica& f = riga_di(p.fuori);
        for (RigaClassifica* r : {&c, &f}) r->aggiungi(Giocate, 1);
        // Each goal is booked from both sides: a 3-1 gives the home team 3 scored and 1 conceded,
        // the away team 1 scored and 3 conceded.
        c.aggiungi(Fatti, *h); c.aggiungi(Subiti, *a); c.aggiungi(FattiCasa, *h); c.aggiungi(SubitiCasa, *a);
        f.aggiungi(Fatti, *a); f.aggiungi(Subiti, *h); f.aggiungi(FattiFuori, *a); f.aggiungi(SubitiFuori, *h);
        if (*h > *a) {
            c.aggiungi(Punti, 3); c.aggiungi(Vinte, 1); c.aggiungi(VinteCasa, 1);
            f.aggiungi(Perse, 1); f.aggiungi(PerseFuori, 1);
        } else if (*h < *a) {
            f.aggiungi(Punti, 3); f.aggiungi(Vinte, 1); f.aggiungi(VinteFuori, 1);
            c.aggiungi(Perse, 1); c.aggiungi(PerseCasa, 1);
        } else {
            for (RigaClassifica* r : {&c, &f}) { r->aggiungi(Punti, 1); r->aggiungi(Pareggiate, 1); }
            c.aggiungi(PareggiateCasa, 1);
            f.aggiungi(PareggiateFuori, 1);
        }
    }
    return righe;
}

// Orders by points, goal difference and goals scored, all descending, then by name. With equal
// points and difference, 12 goals come before 9. The last exact comparison separates names that
// differ only in case, so the order does not depend on the calendar.
void ordina_classifica(QList<RigaClassifica>& righe) {
    std::stable_sort(righe.begin(), righe.end(), [](const RigaClassifica& a, const RigaClassifica& b) {
        if (a.valore(Punti) != b.valore(Punti)) return a.valore(Punti) > b.valore(Punti);
        const int da = a.valore(Fatti) - a.valore(Subiti), dbb = b.valore(Fatti) - b.valore(Subiti);
        if (da != dbb) return da > dbb;
        if (a.valore(Fatti) != b.valore(Fatti)) return a.valore(Fatti) > b.valore(Fatti);
        const int n = a.squadra.compare(b.squadra, Qt::CaseInsensitive);
        return n != 0 ? n < 0 : a.squadra < b.squadra;
    });
}

void scrivi_squadre(db::Database& db, const QList<RigaClassifica>& righe) {
    QString campi = "\"squadre\"", segni = "?";
    for (int k = 1; k <= numero_contatori; ++k) {
        campi += QStringLiteral(", \"cl%1\"").arg(k);
        segni += ", ?";
    }
    // Deletion and insertion share one transaction, so a failure midway does not leave the table
    // emptied.
    db::Transaction t(db);
    db.exec("DELETE FROM \"squadre\"");
    auto ins = db.prepare("INSERT INTO \"squadre\" (" + campi + ") VALUES (" + segni + ")");
    for (const auto& r : righe) {
        QVariantList v{r.squadra};
        // The counters are used from index 1, matching the column names cl1 onwards.
        for (int k = 1; k <= numero_contatori; ++k) v << r.cl[k];
        ins.run(v);
    }
    t.commit();
}

// Refills the table with the names alone, in calendar order and without counting any result.
void ricostruisci_squadre(db::Database& db, int squadre) {
    QList<RigaClassifica> righe;
    for (const auto& s : squadre_del_calendario(db, squadre)) {
        righe.append(RigaClassifica());
        righe.last().squadra = s;
    }
    scrivi_squadre(db, righe);
}

QList<RigaClassifica> classifica_ordinata(db::Database& db, int squadre) {
    auto righe = calcola_classifica(db, squadre);
    ordina_classifica(righe);
    return righe;
}

bool classifica_scritta(db::Database& db, const QList<RigaClassifica>& righe) {
    QString campi = "\"squadre\"";
    for (int k = 1; k <= numero_contatori; ++k) campi += QStringLiteral(", \"cl%1\"").arg(k);
    // Reading by rowid gives the order of writing, so a table with the right numbers in another
    // order also counts as different.
    const auto scritte = db.select("SELECT " + campi + " FROM \"squadre\" ORDER BY rowid");
    if (scritte.size() != righe.size()) return false;
    // A stored value of another type (a Null, a text of digits) is not the one written.
    const auto intero = [](const QVariant& v) { return v.typeId() == QMetaType::LongLong; };
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const auto& s = scritte[i];
        if (s.size() != numero_contatori + 1 || s[0].typeId() != QMetaType::QString || s[0].toString() != righe[i].squadra)
            return false;
        for (int k = 1; k <= numero_contatori; ++k)
            if (!intero(s[k]) || s[k].toLongLong() != righe[i].cl[k]) return false;
    }
    return true;
}

QList<RigaClassifica> aggiorna_classifica(db::Database& db, int squadre) {
    auto righe = classifica_ordinata(db, squadre);
    // Unchanged standings cost only reads; the table is rewritten whole as soon as one value
    // differs.
    if (!classifica_scritta(db, righe)) scrivi_squadre(db, righe);
    return righe;
}

} // namespace vm::campionato
