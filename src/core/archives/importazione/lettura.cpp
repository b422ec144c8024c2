#include "core/archives/importazione/lettura.h"

#include "core/archives/championship/codici.h"
#include "core/archives/cups/importa.h"
#include "core/archives/grandprix/importa.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::errore_riga_csv;
using campionato::ErroreArchivio;

namespace {

// The line (from 1) of the byte `posizione` of `testo`.
int riga_di(const QByteArray& testo, qsizetype posizione) {
    return int(testo.left(std::max<qsizetype>(0, posizione)).count('\n')) + 1;
}

// A name as the archives will hold it; a name they cannot hold is a fault of its line.
void nome_scrivibile(int riga, const QString& nome) {
    try {
        campionato::nome_archiviabile(nome);
    } catch (const ErroreArchivio& e) {
        throw errore_riga_csv(riga, e.dettaglio());
    }
}

// A half-time score above the final one cannot be; either may be unknown (empty).
void punteggio_possibile(int riga, const QString& pt, const QString& ft) {
    if (!pt.isEmpty() && !ft.isEmpty() && pt.toInt() > ft.toInt())
        throw errore_riga_csv(riga, QStringLiteral("punteggio non valido"));
}

void controlla_partita(int riga, const QString& casa, const QString& fuori, const QString (&gol)[4]) {
    if (casa.compare(fuori, Qt::CaseInsensitive) == 0)
        throw errore_riga_csv(riga, QStringLiteral("una squadra contro sé stessa"));
    nome_scrivibile(riga, casa);
    nome_scrivibile(riga, fuori);
    punteggio_possibile(riga, gol[0], gol[2]);
    punteggio_possibile(riga, gol[1], gol[3]);
}

void controlla_campionato(const QList<campionato::PartitaCsv>& partite) {
    for (const auto& p : partite)
        controlla_partita(p.riga, p.casa, p.fuori, {p.pt_casa, p.pt_fuori, p.ft_casa, p.ft_fuori});
}

// ---- football.json ----

// A team is a text, or in older files an object with its name.
QString squadra_json(const QJsonValue& v) {
    return (v.isObject() ? v.toObject().value(QLatin1String("name")) : v).toString().simplified();
}

// A goal count: a whole number 0..99; an absent value is unknown (empty).
QString gol_json(int riga, const QJsonValue& v) {
    if (v.isUndefined() || v.isNull()) return {};
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d < 0 || d > 99 || d != int(d)) throw errore_riga_csv(riga, QStringLiteral("punteggio non valido"));
    return QString::number(int(d));
}

// The pair of an array [home, away]; empty texts when absent.
std::pair<QString, QString> coppia_json(int riga, const QJsonValue& v) {
    if (v.isUndefined() || v.isNull()) return {};
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2) throw errore_riga_csv(riga, QStringLiteral("punteggio non valido"));
    return {gol_json(riga, a[0]), gol_json(riga, a[1])};
}

// The match-day number of a round's name ("Matchday 12", "12. Round", "Round 12"); 0 for a round
// without a number (a play-off), which stays out of the match days.
int giornata_json(int riga, const QString& turno) {
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    const auto m = numero.match(turno);
    if (!m.hasMatch()) return 0;
    const int g = m.captured().toInt();
    if (g < 1 || g > 99) throw errore_riga_csv(riga, QStringLiteral("giornata non valida"));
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
    if (!doc.isObject()) throw errore_riga_csv(1, QStringLiteral("intestazione non riconosciuta"));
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
        throw errore_riga_csv(1, QStringLiteral("intestazione non riconosciuta"));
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
    for (const auto& [o, turno] : elenco) {
        const qsizetype dove = testo.indexOf("\"team1\"", cerca);
        if (dove >= 0) cerca = dove + 1;
        const int riga = dove >= 0 ? riga_di(testo, dove) : 0;
        campionato::PartitaCsv p;
        p.riga = riga;
        p.data = QDate::fromString(o.value(QLatin1String("date")).toString().left(10), Qt::ISODate);
        if (!p.data.isValid()) throw errore_riga_csv(riga, QStringLiteral("data non valida"));
        p.giornata = giornata_json(riga, turno);
        p.casa = squadra_json(o.value(QLatin1String("team1")));
        p.fuori = squadra_json(o.value(QLatin1String("team2")));
        if (p.casa.isEmpty() || p.fuori.isEmpty()) throw errore_riga_csv(riga, QStringLiteral("squadra mancante"));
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
        if (p.ft_casa.isEmpty() != p.ft_fuori.isEmpty() || p.pt_casa.isEmpty() != p.pt_fuori.isEmpty())
            throw errore_riga_csv(riga, QStringLiteral("punteggio non valido"));
        f.partite.append(p);
    }
    if (f.partite.isEmpty()) throw errore_riga_csv(riga_di(testo, testo.size()), QStringLiteral("nessuna partita"));
    controlla_campionato(f.partite);
    return f;
}

// ---- the project's CSV layouts ----

FileRisultati leggi_csv(const QString& nome, const QByteArray& testo) {
    FileRisultati f;
    f.formato = QStringLiteral("CSV");
    // The layout is told by the header's opening names; each reader checks the whole header.
    const QString inizio = QString::fromUtf8(testo.left(64)).trimmed();
    if (inizio.startsWith(QLatin1String("date,matchday,"))) {
        f.genere = GenereRisultati::campionato;
        f.partite = campionato::leggi_csv(testo);
        controlla_campionato(f.partite);
        try {
            const auto s = campionato::stagione_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
            // A name without series and season: they are given in the preview or on the command line.
        }
    } else if (inizio.startsWith(QLatin1String("date,stage,"))) {
        f.genere = GenereRisultati::coppa;
        f.partite_coppa = coppa::leggi_csv_coppa(testo, &f.numeri_riga);
        for (qsizetype i = 0; i < f.partite_coppa.size(); ++i) {
            const auto& t = f.partite_coppa[i].testo;
            controlla_partita(f.numeri_riga[i], t[2], t[3], {t[4], t[5], t[6], t[7]});
        }
        try {
            const auto s = coppa::stagione_coppa_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
        }
    } else if (inizio.startsWith(QLatin1String("round,"))) {
        f.genere = GenereRisultati::gran_premio;
        f.righe_gp = gp::leggi_csv_gp(testo, &f.numeri_riga);
        for (qsizetype i = 0; i < f.righe_gp.size(); ++i)
            for (const QString& n : {f.righe_gp[i].circuito, f.righe_gp[i].pilota, f.righe_gp[i].team}) {
                if (n.isEmpty()) throw errore_riga_csv(f.numeri_riga[i], QStringLiteral("valore mancante"));
                nome_scrivibile(f.numeri_riga[i], n);
            }
        try {
            const auto s = gp::stagione_gp_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
        }
    } else {
        throw errore_riga_csv(1, QStringLiteral("intestazione non riconosciuta"));
    }
    return f;
}

} // namespace

QString serie_da_lega(const QString& lega) {
    static const QHash<QString, QString> tabella{
        {"it.1", "A"},   {"it.2", "B"},   {"en.1", "UK1"}, {"en.2", "UK2"}, {"en.3", "UK3"}, {"en.4", "UK4"},
        {"es.1", "SP1"}, {"es.2", "SP2"}, {"de.1", "GE1"}, {"de.2", "GE2"}, {"fr.1", "FR1"}, {"fr.2", "FR2"},
        {"nl.1", "HO1"}, {"nl.2", "HO2"}, {"pt.1", "PO1"}, {"be.1", "BE1"}, {"no.1", "NO1"}, {"no.2", "NO2"},
        {"se.1", "SW1"}, {"se.2", "SW2"}, {"gr.1", "GR1"}, {"tr.1", "TU1"}, {"tr.2", "TU2"}, {"at.1", "AU1"},
        {"at.2", "AU2"}, {"jp.1", "JJL"}, {"cn.1", "CHN"}, {"cz.1", "CZE"}, {"dk.1", "DEN"}, {"fi.1", "FIN"},
        {"ro.1", "ROM"}, {"ru.1", "RUS"}, {"ch.1", "SWI"}, {"hr.1", "CRO"}, {"cy.1", "CIP"}, {"pl.1", "POL"},
        {"sco.1", "SCO"}, {"ar.1", "ARG"}, {"br.1", "BRA"}, {"mx.1", "MES"}, {"ie.1", "IRL"}, {"wal.1", "GAL"},
    };
    return tabella.value(lega.toLower());
}

QString stagione_normalizzata(const QString& testo) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{4})[/-](\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) return {};
    const int primo = m.captured(1).toInt();
    const int secondo = m.captured(2).size() == 2 ? (primo / 100) * 100 + m.captured(2).toInt() : m.captured(2).toInt();
    // "1999/00": the century turns.
    const int atteso = primo + 1;
    if (secondo != atteso && !(m.captured(2).size() == 2 && secondo + 100 == atteso)) return {};
    return QStringLiteral("%1/%2").arg(primo).arg(atteso);
}

FileRisultati leggi_risultati(const QString& nome, const QByteArray& testo) {
    try {
        const bool json = testo.trimmed().startsWith('{');
        FileRisultati f = json ? leggi_json(nome, testo) : leggi_csv(nome, testo);
        f.file = nome;
        return f;
    } catch (const ErroreArchivio& e) {
        throw ErroreArchivio(e.testo(), nome + QStringLiteral(", ") + e.dettaglio());
    }
}

FileRisultati leggi_risultati(const fs::path& file) {
    const QString nome = QString::fromStdString(file.filename().string());
    FileRisultati f = leggi_risultati(nome, campionato::leggi_file_csv(file));
    // football.json keeps each season in a folder named after it ("2024-25/it.1.json").
    if (f.stagione.isEmpty() && f.formato == QLatin1String("football.json"))
        f.stagione = stagione_normalizzata(QString::fromStdString(file.parent_path().filename().string()));
    return f;
}

} // namespace vm::archivi
