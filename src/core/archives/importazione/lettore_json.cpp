// The football.json layout of a championship season (the public openfootball data): "matches"
// (or the older "rounds" of "matches"), a round's name holding its match-day number.
#include "core/archives/importazione/controlli.h"
#include "core/translation/traduci.h"
#include "core/archives/importazione/lettori.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace vm::archivi {

using campionato::errore_riga_csv;
using namespace controlli;

namespace {

// A team is a text, or in older files an object with its name.
QString squadra_json(const QJsonValue& v) {
    return (v.isObject() ? v.toObject().value(QLatin1String("name")) : v).toString().simplified();
}

// A goal count: a whole number 0..99; an absent value is unknown (empty).
QString gol_json(int riga, const QJsonValue& v) {
    if (v.isUndefined() || v.isNull()) return {};
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d < 0 || d > 99 || d != int(d)) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
    return QString::number(int(d));
}

// The pair of an array [home, away]; empty texts when absent.
std::pair<QString, QString> coppia_json(int riga, const QJsonValue& v) {
    if (v.isUndefined() || v.isNull()) return {};
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
    return {gol_json(riga, a[0]), gol_json(riga, a[1])};
}

// The match-day number of a round's name ("Matchday 12", "12. Round", "Round 12"); 0 for a round
// without a number (a play-off), which stays out of the match days.
int giornata_json(int riga, const QString& turno) {
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    const auto m = numero.match(turno);
    if (!m.hasMatch()) return 0;
    const int g = m.captured().toInt();
    if (g < 1 || g > 99) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("giornata non valida")));
    return g;
}

struct PartitaJson {
    QJsonObject partita;
    QString turno;
};

FileRisultati leggi_json(const QString& nome, const QByteArray& testo) {
    QJsonParseError errore;
    const QJsonDocument doc = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        throw errore_riga_csv(riga_di(testo, errore.offset), errore.errorString());
    if (!doc.isObject()) throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
    const QJsonObject radice = doc.object();

    QList<PartitaJson> elenco;
    if (radice.value(QLatin1String("matches")).isArray()) {
        for (const auto& m : radice.value(QLatin1String("matches")).toArray())
            elenco.append({m.toObject(), m.toObject().value(QLatin1String("round")).toString()});
    } else if (radice.value(QLatin1String("rounds")).isArray()) {
        for (const auto& r : radice.value(QLatin1String("rounds")).toArray())
            for (const auto& m : r.toObject().value(QLatin1String("matches")).toArray())
                elenco.append({m.toObject(), r.toObject().value(QLatin1String("name")).toString()});
    } else {
        throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
    }

    FileRisultati f;
    f.formato = QStringLiteral("football.json");
    static const QRegularExpression lega(QStringLiteral("([a-z]{2,3}\\.[0-9])\\.json$"));
    if (const auto m = lega.match(nome.toLower()); m.hasMatch()) f.serie = serie_da_lega(m.captured(1));
    static const QRegularExpression anni(QStringLiteral("\\d{4}[/-]\\d{2,4}"));
    if (const auto m = anni.match(radice.value(QLatin1String("name")).toString()); m.hasMatch())
        f.stagione = stagione_normalizzata(m.captured());

    // Each match object holds one "team1" key: its k-th occurrence is the k-th match's line.
    qsizetype cerca = 0;
    ContaRighe righe(testo);
    for (const auto& [o, turno] : elenco) {
        const qsizetype dove = cerca >= 0 ? testo.indexOf("\"team1\"", cerca) : -1;
        cerca = dove >= 0 ? dove + 1 : -1;
        const int riga = dove >= 0 ? righe.riga(dove) : 0;
        campionato::PartitaCsv p;
        p.riga = riga;
        p.data = QDate::fromString(o.value(QLatin1String("date")).toString().left(10), Qt::ISODate);
        if (!p.data.isValid()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("data non valida")));
        p.giornata = giornata_json(riga, turno);
        p.casa = squadra_json(o.value(QLatin1String("team1")));
        p.fuori = squadra_json(o.value(QLatin1String("team2")));
        if (p.casa.isEmpty() || p.fuori.isEmpty()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("squadra mancante")));
        const QJsonObject punteggio = o.value(QLatin1String("score")).toObject();
        if (!punteggio.isEmpty()) {
            std::tie(p.ft_casa, p.ft_fuori) = coppia_json(riga, punteggio.value(QLatin1String("ft")));
            std::tie(p.pt_casa, p.pt_fuori) = coppia_json(riga, punteggio.value(QLatin1String("ht")));
        } else {
            p.ft_casa = gol_json(riga, o.value(QLatin1String("score1")));
            p.ft_fuori = gol_json(riga, o.value(QLatin1String("score2")));
            p.pt_casa = gol_json(riga, o.value(QLatin1String("score1i")));
            p.pt_fuori = gol_json(riga, o.value(QLatin1String("score2i")));
        }
        f.partite.append(p);
    }
    if (f.partite.isEmpty()) throw errore_riga_csv(riga_di(testo, testo.size()), lingua::traduci(QStringLiteral("nessuna partita")));
    controlla_campionato(f.partite);
    return f;
}

bool riconosce_json(const QByteArray& testo) { return testo.trimmed().startsWith('{'); }

// The objects of every array that is the value of a "matches" key (of the file, or of a round
// of the older layout): the matches, rounds, scores and teams left out, and a text's '{' with
// them. Counted on the bytes: a key written with escapes may be "matches", so its array counts
// too, and a key given twice counts twice (at most).
qsizetype partite_json(const QByteArray& testo) {
    const QByteArrayView t(testo);
    std::vector<bool> di_partite;  // the open arrays and objects: an array of matches or not
    QByteArrayView ultimo, chiave;  // the last text, and the key whose value comes next
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        switch (t[i]) {
        case '"': {
            const qsizetype da = ++i;
            while (i < t.size() && t[i] != '"') i += t[i] == '\\' ? 2 : 1;
            ultimo = t.sliced(da, std::min(i, t.size()) - da);
            break;
        }
        case ':': chiave = ultimo; break;
        case '[':
            di_partite.push_back(chiave == "matches" || chiave.contains('\\'));
            chiave = {};
            break;
        case '{':
            if (!di_partite.empty() && di_partite.back()) ++n;
            di_partite.push_back(false);
            chiave = {};
            break;
        case ']':
        case '}':
            if (!di_partite.empty()) di_partite.pop_back();
            [[fallthrough]];
        case ',': chiave = {}; break;
        default: break;
        }
    }
    return n;
}

} // namespace

const LettoreRisultati lettore_football_json{"football.json", riconosce_json, leggi_json, partite_json};

} // namespace vm::archivi
